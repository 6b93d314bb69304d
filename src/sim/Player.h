// The pilot record: one per slot, human or computer, with the ship it flies.
#ifndef PLAYER_H
#define PLAYER_H

#include "Alus.h"
#include "Define.h"
#include "Kaasujalki.h"
#include "Pati.h"
#include "Sirpale.h"
#include "Viivakasa.h"

class Sound;

class Player {
public:
    // Own copies of the ship's sounds (owned by the pilot, null = none).
    Sound* ampumisaani;
    Sound* osumisaani;
    Sound* eampumisaani;
    Sound* eosumisaani;
    float uusx, uusy;        // pending teleport target
    bool teleportattu;       // the teleport is applied at the end of the next flight step
    float propelli;          // rotor angle, degrees
    int ampumispuoli;        // firing side or weapon phase
    Viivakasa* viivat;       // VIIVOJA line segments
    float pisteet;           // score, or credits in a credit match
    float x, y;
    float kulma;             // heading, degrees, kept within -180..180
    float xvauhti, yvauhti;
    float alpha;             // opacity, 1 = opaque
    float asekulma;          // gun turret angle
    float energia;
    float fuel;
    int kaasujalkiaika;      // frames until the next exhaust puff
    // Buttons, written by the keyboard, the computer pilot or the network.
    bool pylos, palas, pleft, pright, pfire, pease;
    Alus alus;               // the pilot's own copy of its ship type
    int numero;              // slot 0..15
    int ampumisviive;        // frames until the next shot
    int limacount;           // slime blobs stuck on the ship, 0..LIMOJA
    Pati* pati;              // maksimipadit primary projectiles
    Pati* epati;             // maksimiepadit special projectiles
    Pati* lima;              // LIMOJA slime blobs
    Sirpale* alkusirpale;    // alkusirpaleita break-up fragments
    Kaasujalki* kaasujalki;  // KAASUJALKIA puffs
    Kaasujalki* kaasujalki2; // second trail of twin-engine ships
    bool suojapaalla;        // a lasting special is switched on
    float easekesto;         // frames the running special still lasts
    float easeviive;         // frames until the special may be used again
    bool laseraani;          // the looping fire sound is playing
    short kuolema;           // death clock: 0 alive, 350 at destruction, placed at 200, alive at 1
    float ampumisjuttu;      // weapon heat of ship 19
    float xhanta[HANTAA], yhanta[HANTAA], kulmahanta[HANTAA];
    bool ihmispelaaja;       // human pilot
    int tiimi;               // team
    // Buttons of a remote pilot, as a network client last reported them.
    bool kaasu, joinease, joinase, joinleft, joinright;

    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Drawing (Player_piirra.cpp): the ship where the pilot flies, or at a given place.
    void piirra();
    void piirra(int x, int y, int z, int kulma, int asekulma);
    void piirraAlkuSirpaleet();

    // Life cycle: a ship type with fresh arrays and sounds, a new place, the assembly effect.
    void asetaAlus(Alus alus2);
    void uudestaan(Alus alus2);
    void laitaAlkuSirpaleet();
    void laskeAlkuSirpaleet();
    // Fresh own copies of a ship type's four sounds; the old copies are released.
    void annaAanet(const Alus& alus2);

    // One frame of flight: buttons, thrust, turning, fuel, walls, sparks, contacts.
    void liiku();
    // Contact between this pilot and pilot i, whose next position is (x2, y2).
    bool tormaa(double x2, double y2, double sade2, int i);

    // The computer pilot's choice of keys for this frame (pylos, pleft, pright, pfire, pease).
    void ailiiku();

    // Firing: one pull of the trigger as this ship's primary weapon.
    void ammu();
    // One frame of the primary projectiles: flight laws, hits on pilots, lifetime.
    void liikutaPadit();
    // Projectile-against-projectile contacts with this and every later pilot (masters only).
    void tarkistaHajosikoPadit();
    // Does a projectile (a copy) of a ship of type alus2 hit this pilot?
    bool tormaa(Pati pati2, Alus alus2);
    // One frame of the special projectiles: each ship's own law, its hits and the planet.
    void liikutaePadit();
    // One more slime blob stuck on this pilot (none past LIMOJA).
    void lisaalima();

    // One use of the special ability (the flight step calls it while the key is held and the
    // fuel and the delay allow).
    void ease();

    // Exhaust trail, line segments and status panel.
    void laskeKaasujaljet();
    void laskeViivat();
    // Drawing of projectiles, trail, lines and panel (drawing files only).
    void piirraPadit();
    void piirraePadit();
    void piirraLimat();
    void piirraKaasujaljet();
    void piirraViivat();
    void piirraGraffat();
};

#endif

// How each ship type flies: one row of traits per ship, read by the flight step,
// ship contacts and the planet.
#ifndef PLAYER_LIIKU_H
#define PLAYER_LIIKU_H

#include "Alus.h"

class Player;

// Trait bits of a ship's row.
enum Lentopiirre : unsigned {
    VAKIONOPEUS = 1u << 0,    // nopeus is a speed, not a push: no drag, no planet pull,
                              // walls and contacts move the ship itself
    PYSAHTYY = 1u << 1,       // stops dead when the thrust key is released
    AINAKAASU = 1u << 2,      // the thrust key is held for the pilot
    KAASUKAANTAA = 1u << 3,   // always flies; each press of thrust reverses the heading
    EIKIPINOITA = 1u << 4,    // no exhaust sparks
    HANTASEURAA = 1u << 5,    // tail joint 0 follows the ship
    ROOTTORI = 1u << 6,       // a rotor that spins with the forward speed
    KAKSOISJALKI = 1u << 7,   // a second exhaust trail
    OHJATTAVAT = 1u << 8,     // its primary shots turn with the ship
    LATAUSPAASTAA = 1u << 9,  // releasing the trigger fires the charged shot, and
                              // charging stops refuelling
    KILPI = 1u << 10,         // the special is a timed shield that also stops ramming
    TELEPORTTI = 1u << 11,    // the special moves the ship at the end of the step
};

// How a lasting special (suojapaalla) changes flight; normaaliLento when it is off.
struct Suojalento {
    bool tyontaa;           // the ship thrusts all the while the mode is on
    bool kuluttaa;          // the mode burns easefuel every frame
    bool aseetVaiti;        // the weapon cannot be fired while the mode is on
    double tyonto;          // thrust multiplier
    double kitka;           // drag factor after a thrust
    double kaantokerroin;   // turning rate multiplied by this...
    double kaantojakaja;    // ...and divided by this
    double seina;           // velocity pushed back per frame outside a wall
    double tankkaus;        // refuelling multiplier
};

extern const Suojalento normaaliLento;

struct Lentotapa {
    unsigned piirteet;              // Lentopiirre bits
    float suutin1, suutin2;         // exhaust nozzle at heading minus this, degrees;
                                    // two values pick one of two nozzles at random
    const Suojalento* suoja;        // flight while suojapaalla is on, or null
    // Ramming damage this ship deals on contact (with a ship or an asteroid), whether its
    // special is on or not; it may use up what rams (ship 14's tank).
    double (*rynnays)(Player& tekija);
    // The ship's own special effect that runs inside the flight step.
    void (*erikoisliike)(Player& p);
};

const Lentotapa& lentotapa(const Alus& a);

// A network client's guess of its own ship's next frame from its own keys: the thrust, turning,
// drag and walls of the flight step on x, y, the speed and the heading, nothing else (no shots,
// contacts, planet or special); the host's state corrects it.
void ennustaLento(Player& p, bool kaasunappi, bool vasen, bool oikea);

inline bool onPiirre(const Alus& a, unsigned piirre)
{
    return (lentotapa(a).piirteet & piirre) != 0;
}

// The planet and the walls do not move these ships by their velocity.
inline bool planeetanKestava(const Alus& a)
{
    return onPiirre(a, VAKIONOPEUS);
}

// The flight mode now in force for the pilot (its lasting special, or normal flight).
const Suojalento& lentomuoto(const Player& p);

// Slime factor: each stuck blob takes 1/30 of 80 % of thrust and turning.
double limakerroin(const Player& p);

// The flight step's fuel rules: may the special be used / the weapon be fired now.
bool saaKayttaaErikoista(const Player& p, bool nappi);
bool saaAmpua(const Player& p, bool liipaisin);

// Thrust as the ship flies it: the pilot's key, or always for a ship that never stops.
// The key flag stays the key's, so the next ship after a respawn does not inherit the rule.
bool kaasuPohjassa(const Player& p);

#endif

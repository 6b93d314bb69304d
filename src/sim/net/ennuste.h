// The client's own picture of a network match: which pilot is its own, its own ship flown
// at once by its keys, and the other pilots carried on between late state messages and eased
// to the host's state when it comes. Nothing here goes on the wire: it works with any host.
// The pilot records stay the host's state; only the picture is moved (ennustePiirtoon before
// drawing, ennusteTakaisin after).
#ifndef ENNUSTE_H
#define ENNUSTE_H

#include "Define.h"

// Own buttons kept for replaying them on the host's state; more than any round trip counted.
const int ENNUSTEHISTORIA = 128;
// A pilot is carried on past its newest state at most this many frames; then it waits.
const int KANTORAJA = 25;
// Each frame the picture's distance from the carried-on state shrinks to this share.
const float PEHMEYS = 0.85f;
// A correction this long or longer is a jump of the host's (a respawn, a teleport): taken at once.
const float HYPPY = 20;
// A host step this long is no flight either: the pilot is not carried on by it.
const float ASKELRAJA = 10;

// Buttons of the own ship in one frame.
enum { NAPPI_KAASU = 1, NAPPI_VASEN = 2, NAPPI_OIKEA = 4 };

// One pilot in the client's picture.
struct NakyvaPilotti {
    float x, y, kulma;        // carried-on state: the host's newest, moved on by its step
    float vx, vy;             // the host's step per frame
    float ex, ey, ekulma;     // the picture's distance from the carried-on state
    int ika;                  // frames carried on since the newest state
    bool tunnettu;            // a state has come
};

struct Ennuste {
    NakyvaPilotti p[PELAAJIA];
    int oma;                              // the own pilot, -1: none known (no prediction)
    float ovx, ovy;                       // own ship's predicted speed
    unsigned char napit[ENNUSTEHISTORIA]; // own buttons by frame (ring)
    int freimi;                           // client frames run
    int kannettu;                         // frames carried on past the newest state, at most KANTORAJA
    int viive;                            // frames from a button's frame to its echo in a state
    int muutos;                           // frame of the last button change not yet echoed, -1
    unsigned char muutosNapit;            // the buttons then
};

// The match pilot local player `paikallinen` steers, worked out from the lobby state the way
// the host numbers its pilots (every computer or human slot in slot order): the human slot
// whose nickname is this player's. -1 when none or more than one slot has that nickname.
int omaPilotti(int paikallinen);

void aloitaEnnuste(Ennuste& e, int oma);
// The host's newest state is in the pilot records (after one or more state messages): each
// pilot is carried on from it, and the picture keeps its place, to be eased in.
void ennusteTila(Ennuste& e);
// One client frame on the clock with the own buttons `napit`: the other pilots carried on a
// step, the own ship flown by the buttons, every picture eased a step.
void ennusteFreimi(Ennuste& e, unsigned char napit);
// Where pilot k is drawn.
float piirtoX(const Ennuste& e, int k);
float piirtoY(const Ennuste& e, int k);
float piirtoKulma(const Ennuste& e, int k);

// The pilot records' places while the picture is drawn.
struct Paikat {
    float x[PELAAJIA], y[PELAAJIA], kulma[PELAAJIA];
    bool kaasu;
};
// Puts the picture into the pilot records (the own ship's flame follows its own key), and back.
void ennustePiirtoon(const Ennuste& e, Paikat& talteen);
void ennusteTakaisin(const Ennuste& e, const Paikat& talteen);

// Frame steps one pass of the client runs: the state messages not yet stepped (at most
// `raja`), or while none is new the clock's frames, at most `etuRaja` ahead of the messages;
// `simuloituja` (the client's netframe2) moves on by them. The 16-bit counters wrap.
int klientinAskeleet(unsigned short saapuneita, unsigned short& simuloituja, int kellonFreimit,
                     int etuRaja, int raja);

#endif

// Match statistics: kills, deaths, deaths by the planet, shots, hits and damage per slot, and
// how each pilot last died for the panels, the kill feed and the scoreboard. Tools that judge
// how pilots fare (the headless arena) point `tilasto` at a record of their own; a match of
// the game points it at `ottelunTilasto`. With no record a hook is one null test.
#ifndef TILASTO_H
#define TILASTO_H

#include "Define.h"

class Player;

// Who hurt a pilot last: a slot, the planet, or nobody yet.
const int OSUJA_PLANEETTA = -2;
const int OSUJA_EI = -1;

// What destroyed a pilot: another pilot (`tappaja`), the planet, its own shot, or nothing known
// (a network client is not told who hit whom).
enum Kuolinsyy { SYY_TUNTEMATON, SYY_PILOTTI, SYY_PLANEETTA, SYY_OMA };

struct Kuolinilmoitus {
    int kuollut;      // slot, -1 for an empty entry
    int tappaja;      // slot, for SYY_PILOTTI
    Kuolinsyy syy;
    int freimi;       // the simulation frame of the death
};

// The kill feed keeps the last four deaths.
const int SYOTTEEN_PITUUS = 4;

struct Ottelutilasto {
    long tapot[PELAAJIA];
    long kuolemat[PELAAJIA];
    long planeettakuolemat[PELAAJIA];
    long laukaukset[PELAAJIA];
    long osumat[PELAAJIA];          // hits on other pilots
    double vahinko[PELAAJIA];       // energy those hits took
    int viimeinenOsuja[PELAAJIA];   // decides whose kill a death is; the pilot itself: its own shot
    Kuolinilmoitus viimeisin[PELAAJIA];    // each pilot's last death
    Kuolinilmoitus syote[SYOTTEEN_PITUUS]; // the last deaths, newest first
    int alkufreimi;                         // the simulation frame the match started at
};

extern Ottelutilasto* tilasto;
// The record of the match being played (local or network), and its start: zeroed, nobody hit.
extern Ottelutilasto ottelunTilasto;
void aloitaOttelunTilasto();
// Nothing counted any more (a tool's run is over).
void lopetaTilasto();

// A pull of the trigger that fired.
void tilastoiLaukausSuoraan(const Player& ampuja);
// Pilot `ampuja` took `vahinko` energy from pilot `kohde`.
void tilastoiOsumaSuoraan(const Player& ampuja, const Player& kohde, double vahinko);
void tilastoiPlaneettaSuoraan(const Player& kohde);
void tilastoiKuolemaSuoraan(const Player& kuollut);

inline void tilastoiLaukaus(const Player& ampuja)
{
    if (tilasto)
        tilastoiLaukausSuoraan(ampuja);
}

inline void tilastoiOsuma(const Player& ampuja, const Player& kohde, double vahinko)
{
    if (tilasto)
        tilastoiOsumaSuoraan(ampuja, kohde, vahinko);
}

inline void tilastoiPlaneetta(const Player& kohde)
{
    if (tilasto)
        tilastoiPlaneettaSuoraan(kohde);
}

inline void tilastoiKuolema(const Player& kuollut)
{
    if (tilasto)
        tilastoiKuolemaSuoraan(kuollut);
}

#endif

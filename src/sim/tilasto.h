// Match statistics for tools that judge how pilots fare (the headless arena): kills, deaths,
// deaths by the planet, shots, hits and damage per slot. Nothing is counted unless a tool
// points `tilasto` at a record, so a normal match pays one null test at each hook.
#ifndef TILASTO_H
#define TILASTO_H

#include "Define.h"

class Player;

// Who hurt a pilot last: a slot, the planet, or nobody yet.
const int OSUJA_PLANEETTA = -2;
const int OSUJA_EI = -1;

struct Ottelutilasto {
    long tapot[PELAAJIA];
    long kuolemat[PELAAJIA];
    long planeettakuolemat[PELAAJIA];
    long laukaukset[PELAAJIA];
    long osumat[PELAAJIA];          // hits on other pilots
    double vahinko[PELAAJIA];       // energy those hits took
    int viimeinenOsuja[PELAAJIA];   // decides whose kill a death is
};

extern Ottelutilasto* tilasto;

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

// Shared by the match fuzz targets: the match records, built once, and a match of the pilot
// count and mode the input asks for.
#ifndef FUZZ_OTTELU_H
#define FUZZ_OTTELU_H

#include "fuzz_lobby.h"
#include "netav.h"
#include "netpeli.h"
#include "ottelun_tietueet.h"

inline void fuzzOttelu(const uint8_t* data, size_t size)
{
    static bool luotu = false;
    if (!luotu) {
        luoOttelu(0, 2);
        alota();
        for (int k = 0; k < PELAAJIA; k++)
            player[k].asetaAlus(alus[k % ALUKSIA]);
        luotu = true;
    }
    fuzzAlusta();
    players = size > 2 ? 2 + data[2] % 15 : 2;
    gamemode = size > 3 ? data[3] % 5 : 1;
    mpcredits = 200;
    for (int k = 0; k < PELAAJIA; k++) {
        player[k].numero = k;
        player[k].tiimi = k % 3;
        player[k].pisteet = 100;
    }
}

#endif

// The client's prediction and smoothing of a network match.
#include "ennuste.h"

#include <cstring>

#include "Sets.h"
#include "main.h"
#include "netav.h"

int omaPilotti(int paikallinen)
{
    if (!sets || paikallinen < 0 || paikallinen >= 4)
        return -1;
    char nikki[11] = {};
    std::memcpy(nikki, sets->nick[paikallinen], strnlen(sets->nick[paikallinen], 10));
    int loydetty = -1, pilotti = 0;
    for (int s = 0; s < playerslots && s < PELAAJIA; s++) {
        if (mpstatus[s] != SLOT_CPU && mpstatus[s] != SLOT_IHMINEN)
            continue;
        if (mpstatus[s] == SLOT_IHMINEN && std::strncmp(netnick[s], nikki, 10) == 0) {
            if (loydetty >= 0)
                return -1;
            loydetty = pilotti;
        }
        pilotti++;
    }
    return loydetty;
}

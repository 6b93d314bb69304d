// Match statistics: what the hooks in firing, hits, the planet and deaths record.
#include "tilasto.h"

#include "Player.h"

Ottelutilasto* tilasto = nullptr;

void tilastoiLaukausSuoraan(const Player& ampuja)
{
    tilasto->laukaukset[ampuja.numero]++;
}

void tilastoiOsumaSuoraan(const Player& ampuja, const Player& kohde, double vahinko)
{
    // A pilot's own shots and hits that took nothing are no hits.
    if (ampuja.numero == kohde.numero || !(vahinko > 0))
        return;
    tilasto->osumat[ampuja.numero]++;
    tilasto->vahinko[ampuja.numero] += vahinko;
    tilasto->viimeinenOsuja[kohde.numero] = ampuja.numero;
}

void tilastoiPlaneettaSuoraan(const Player& kohde)
{
    tilasto->viimeinenOsuja[kohde.numero] = OSUJA_PLANEETTA;
}

void tilastoiKuolemaSuoraan(const Player& kuollut)
{
    const int i = kuollut.numero;
    tilasto->kuolemat[i]++;
    const int osuja = tilasto->viimeinenOsuja[i];
    if (osuja == OSUJA_PLANEETTA)
        tilasto->planeettakuolemat[i]++;
    else if (osuja >= 0 && osuja != i)
        tilasto->tapot[osuja]++;
    tilasto->viimeinenOsuja[i] = OSUJA_EI;
}

// Match statistics: what the hooks in firing, hits, the planet and deaths record.
#include "tilasto.h"

#include "Player.h"
#include "main.h"

Ottelutilasto* tilasto = nullptr;
Ottelutilasto ottelunTilasto;

namespace {

const Kuolinilmoitus TYHJA = {-1, -1, SYY_TUNTEMATON, 0};

} // namespace

void aloitaOttelunTilasto()
{
    ottelunTilasto = Ottelutilasto{};
    for (int i = 0; i < PELAAJIA; i++) {
        ottelunTilasto.viimeinenOsuja[i] = OSUJA_EI;
        ottelunTilasto.viimeisin[i] = TYHJA;
    }
    for (Kuolinilmoitus& k : ottelunTilasto.syote)
        k = TYHJA;
    ottelunTilasto.alkufreimi = oldframecounter;
    tilasto = &ottelunTilasto;
}

void lopetaTilasto()
{
    tilasto = nullptr;
}

void tilastoiLaukausSuoraan(const Player& ampuja)
{
    tilasto->laukaukset[ampuja.numero]++;
}

void tilastoiOsumaSuoraan(const Player& ampuja, const Player& kohde, double vahinko)
{
    // Hits that took nothing are no hits; a pilot's own shot counts no hit but is what it
    // dies of if nothing else hits it first.
    if (!(vahinko > 0))
        return;
    if (ampuja.numero == kohde.numero) {
        tilasto->viimeinenOsuja[kohde.numero] = kohde.numero;
        return;
    }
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

    Kuolinilmoitus k = {i, -1, SYY_TUNTEMATON, oldframecounter};
    if (osuja == OSUJA_PLANEETTA)
        k.syy = SYY_PLANEETTA;
    else if (osuja == i)
        k.syy = SYY_OMA;
    else if (osuja >= 0 && osuja < PELAAJIA) {
        k.syy = SYY_PILOTTI;
        k.tappaja = osuja;
    }
    tilasto->viimeisin[i] = k;
    for (int n = SYOTTEEN_PITUUS - 1; n > 0; n--)
        tilasto->syote[n] = tilasto->syote[n - 1];
    tilasto->syote[0] = k;
}

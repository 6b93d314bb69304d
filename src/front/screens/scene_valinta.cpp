// Ship selection: a pilot browses the 24 ships and the random entry and buys one; a computer
// pilot picks a counter to its opponent and is shown walking to it when few pilots play.
#include "scene_valinta.h"

#include <SDL/SDL.h>

#include "alusosto.h"
#include "audio.h"
#include "main.h"
#include "ohjaimet.h"
#include "scene.h"

namespace {

// The buttons a computer pilot presses this pass; frametemp paces it when it is shown.
void tietokoneenNapit(Player& p, int& tavoite, int& frametemp, bool naytetaan)
{
    entterpressed = false;
    // Keys pressed on its slot are not its buttons.
    unohdaPainallukset(p);
    p.pylos = p.palas = p.pfire = p.pright = p.pleft = false;
    if (naytetaan && framecounter - frametemp <= 5)
        return;
    if (tavoite != 0) {
        if (tavoite < 0) {
            tavoite++;
            p.pylos = true;
        } else {
            tavoite--;
            p.palas = true;
        }
        frametemp = framecounter;
    } else if (!naytetaan || framecounter - frametemp > 50) {
        p.pfire = true;
    }
}

} // namespace

bool vahvistaValinta(Player& p, int& valinta)
{
    escpressed = false;
    const int k = valinnanAlus(valinta, p.pisteet);
    if (k < 0)
        return false;
    ostaAlus(p, k);
    return true;
}

// Every press of the pass counts, also one released within it (the held flag alone would
// miss such a tap).
bool valinnanNapit(Player& p, int& valinta)
{
    const int ampu = otaNapinPainallukset(p, NAPPI_AMPU);
    if (entterpressed || ampu > 0) {
        entterpressed = false;
        return true;
    }
    // Both ways are counted in one pass: a back and a forward press together leave the entry.
    for (int n = otaNapinPainallukset(p, NAPPI_KAASU) + otaNapinPainallukset(p, NAPPI_OIKEA); n > 0; n--)
        valinta = valinta == 0 ? SATUNNAINEN_VALINTA : valinta - 1;
    for (int n = otaNapinPainallukset(p, NAPPI_ALAS) + otaNapinPainallukset(p, NAPPI_VASEN); n > 0; n--)
        valinta = valinta == SATUNNAINEN_VALINTA ? 0 : valinta + 1;
    return false;
}

int vastustaja(int numero)
{
    for (int i = 0; i < players; i++)
        if (player[i].tiimi != player[numero].tiimi)
            return i;
    return -1;
}

int tietokoneenTavoite(int numero)
{
    const int v = vastustaja(numero);
    return varattavaTavoite(v >= 0 ? suosikkiAlus(player[v].alus) : -1, player[numero].pisteet);
}

void valitseAlus(int numero)
{
    Player& p = player[numero];
    p.pfire = p.palas = p.pylos = false;
    int tavoite = static_cast<int>(random(24));
    const bool tietokone = !p.ihmispelaaja;
    if (tietokone)
        tavoite = tietokoneenTavoite(numero);
    // Nothing to buy: the loop could never end (the frame step sends no such pilot here).
    if (!jokinVaraa(p.pisteet))
        return;
    int valinta = 0;
    int frametemp = framecounter;
    const bool naytetaan = !tietokone || players < 4;
    for (;;) {
        processEvents();
        currenttime = static_cast<int>(SDL_GetTicks()) - starttime;
        if (tietokone)
            tietokoneenNapit(p, tavoite, frametemp, players < 4);
        if (valinnanNapit(p, valinta) && vahvistaValinta(p, valinta))
            return;
        if (naytetaan) {
            // The next tick without sleeping: the screen is all that runs.
            do {
                currenttime = static_cast<int>(SDL_GetTicks()) - starttime;
                framecounter = static_cast<int>(currenttime * calculatefps / 1000.0);
            } while (framecounter == oldframecounter);
            drawAlusValinta(numero, valinta);
        }
        oldframecounter = framecounter;
        updateAudio();
        if (tietokone)
            p.pylos = p.palas = p.pfire = p.pright = p.pleft = false;
    }
}

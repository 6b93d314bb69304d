// Ship selection: a pilot browses the 24 ships and the random entry and buys one; a computer
// pilot picks a counter to its opponent and is shown walking to it when few pilots play.
#include "scene_valinta.h"

#include <SDL/SDL.h>

#include "audio.h"
#include "main.h"
#include "scene.h"

namespace {

// What a computer pilot picks against an opponent's ship: u = trunc(random(100)) falls in
// the first band whose limit it is below; -1 is the random entry.
struct Vastavalinta {
    int aselaji;     // the opponent's weapon kind, or -1 when the row matches its ship type
    int alusnumero;  // the opponent's ship type, or -1
    struct Kaista {
        int raja;
        int tavoite;
    } kaistat[3];
};

const Vastavalinta vastavalinnat[] = {
    {6, -1, {{40, 6}, {80, 12}, {101, -1}}},
    {-1, 5, {{50, 4}, {70, 2}, {101, -1}}},
    {13, -1, {{50, 4}, {101, -1}, {101, -1}}},
    {16, -1, {{50, 0}, {101, -1}, {101, -1}}},
};

int arvoAlus()
{
    int k;
    // random(24) can return 24 itself, which is no ship.
    do
        k = static_cast<int>(random(24));
    while (k >= ALUKSIA);
    return k;
}

bool varaa(const Player& p, int k)
{
    return p.pisteet >= alus[k].pistemaara;
}

bool jokinVaraa(const Player& p)
{
    for (int k = 0; k < ALUKSIA; k++)
        if (varaa(p, k))
            return true;
    return false;
}

void osta(Player& p, int k)
{
    p.uudestaan(alus[k]);
    p.pisteet -= static_cast<float>(alus[k].pistemaara);
}

// The buttons a computer pilot presses this pass; frametemp paces it when it is shown.
void tietokoneenNapit(Player& p, int& tavoite, int& frametemp, bool naytetaan)
{
    entterpressed = false;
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
    if (valinta == SATUNNAINEN_VALINTA) {
        if (!jokinVaraa(p))
            return false;
        int k;
        do
            k = arvoAlus();
        while (!varaa(p, k));
        osta(p, k);
        return true;
    }
    if (valinta < 0 || valinta >= ALUKSIA || !varaa(p, valinta)) {
        valinta = EIVARAA_VALINTA;
        return false;
    }
    osta(p, valinta);
    return true;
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
    const Player& p = player[numero];
    int tavoite = -1;
    const int v = vastustaja(numero);
    if (v >= 0) {
        const Alus& a = player[v].alus;
        for (const Vastavalinta& r : vastavalinnat) {
            if (r.aselaji >= 0 ? a.aselaji != r.aselaji : a.numero != r.alusnumero)
                continue;
            const int u = static_cast<int>(random(100));
            for (const Vastavalinta::Kaista& k : r.kaistat)
                if (u < k.raja) {
                    tavoite = k.tavoite;
                    break;
                }
            break;
        }
    }
    if (p.pisteet < 50 && jokinVaraa(p)) {
        if (tavoite < 0 || tavoite >= ALUKSIA)
            tavoite = arvoAlus();
        while (!varaa(p, tavoite))
            tavoite = arvoAlus();
    }
    return tavoite;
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
    if (!jokinVaraa(p))
        return;
    int valinta = 0;
    int frametemp = framecounter;
    const bool naytetaan = !tietokone || players < 4;
    for (;;) {
        processEvents();
        currenttime = static_cast<int>(SDL_GetTicks()) - starttime;
        if (tietokone)
            tietokoneenNapit(p, tavoite, frametemp, players < 4);
        if (entterpressed || p.pfire) {
            entterpressed = false;
            p.pfire = false;
            if (vahvistaValinta(p, valinta))
                return;
        } else if (p.pylos || p.pright) {
            valinta = valinta == 0 ? SATUNNAINEN_VALINTA : valinta - 1;
            p.pylos = p.pright = false;
        } else if (p.palas || p.pleft) {
            valinta = valinta == SATUNNAINEN_VALINTA ? 0 : valinta + 1;
            p.palas = p.pleft = false;
        }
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

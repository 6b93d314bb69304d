// Ship prices, random ships and the computer pilots' preferences.
#include "alusosto.h"

#include "main.h"

namespace {

// What a computer pilot prefers by a ship: u = trunc(random(100)) falls in the first band
// whose limit it is above; -1 is a random ship. A row matches the ship's weapon kind, or its
// type where the weapon kind is -1.
struct Suosikki {
    int aselaji;
    int alusnumero;
    struct Kaista {
        int raja;
        int alus;
    } kaistat[3];
};

const Suosikki suosikit[] = {
    {6, -1, {{40, 6}, {80, 12}, {101, -1}}},
    {-1, 5, {{50, 4}, {70, 2}, {101, -1}}},
    {13, -1, {{50, 4}, {101, -1}, {101, -1}}},
    {16, -1, {{50, 0}, {101, -1}, {101, -1}}},
};

} // namespace

int arvoAlus()
{
    int k;
    do
        k = static_cast<int>(random(24));
    while (k >= ALUKSIA);
    return k;
}

bool varaa(float pisteet, int k)
{
    return k >= 0 && k < ALUKSIA && pisteet >= alus[k].pistemaara;
}

bool jokinVaraa(float pisteet)
{
    for (int k = 0; k < ALUKSIA; k++)
        if (varaa(pisteet, k))
            return true;
    return false;
}

int arvoVarattava(float pisteet)
{
    if (!jokinVaraa(pisteet))
        return -1;
    int k;
    do
        k = arvoAlus();
    while (!varaa(pisteet, k));
    return k;
}

int valinnanAlus(int& valinta, float pisteet)
{
    if (valinta == SATUNNAINEN_VALINTA)
        return arvoVarattava(pisteet);
    if (!varaa(pisteet, valinta)) {
        valinta = EIVARAA_VALINTA;
        return -1;
    }
    return valinta;
}

int suosikkiAlus(const Alus& a)
{
    for (const Suosikki& s : suosikit) {
        if (s.aselaji >= 0 ? a.aselaji != s.aselaji : a.numero != s.alusnumero)
            continue;
        const int u = static_cast<int>(random(100));
        for (const Suosikki::Kaista& k : s.kaistat)
            if (u < k.raja)
                return k.alus;
        return -1;
    }
    return -1;
}

int varattavaTavoite(int tavoite, float pisteet)
{
    if (pisteet >= 50 || !jokinVaraa(pisteet))
        return tavoite;
    if (tavoite < 0 || tavoite >= ALUKSIA)
        tavoite = arvoAlus();
    while (!varaa(pisteet, tavoite))
        tavoite = arvoAlus();
    return tavoite;
}

int tietokoneenNetAlus(const Alus& nykyinen, float pisteet)
{
    int k = varattavaTavoite(suosikkiAlus(nykyinen), pisteet);
    // Every ship costs below 50, so a preference kept at 50 credits or more is payable.
    if (!varaa(pisteet, k))
        k = arvoVarattava(pisteet);
    return k;
}

void ostaAlus(Player& p, int k)
{
    p.uudestaan(alus[k]);
    p.pisteet -= static_cast<float>(alus[k].pistemaara);
}

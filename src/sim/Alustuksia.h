// The ship catalogue and the match world that exists from start-up: tables, alota() and its steps.
#ifndef ALUSTUKSIA_H
#define ALUSTUKSIA_H

#include "Alus.h"
#include "Define.h"

class Sound;

// Body and flight values of one ship type.
struct RunkoRivi {
    double nopeus, paino, kaantonopeus, sade, energia, fuel, tankkaus, jalkikoko, pistemaara;
};

// Primary weapon values of one ship type.
struct AseRivi {
    double damage, patienergia, patinopeus, patisade, patiaika, ampumisnopeus, maxpadit, patifuel, patipotkasu;
    bool patihajottaa, patiVoiHajota;
};

// Special weapon and ability values of one ship type.
struct EaseRivi {
    double edamage, epatienergia, epatisade, maxepadit, epatipotkasu;
    bool epatihajottaa, epatiVoiHajota;
    double easefuel, easekesto, easenopeus, easevauhti;
};

// Slots of the texture table a ship type uses (0 = none); the texture loader
// turns them into GL names in the catalogue whenever textures are (re)loaded.
struct TekstuuriRivi {
    int texture, patitexture, texture2, epatitexture;
};

// The four sound slots of a ship, in the column order of the sound table.
enum AaniPaikka { AMPUMIS, OSUMIS, EAMPUMIS, EOSUMIS, AANIPAIKKOJA };

// One sound slot: a file of its own, a copy of a slot of an earlier ship, or
// nothing (tiedosto null and kopioAlus -1). kerroin scales the sound volume.
struct AaniSolu {
    const char* tiedosto;
    bool looppaa;
    int kopioAlus;
    int kopioPaikka;
    double kerroin;
};

struct AaniRivi {
    AaniSolu paikka[AANIPAIKKOJA];
};

extern const RunkoRivi alusrungot[ALUKSIA];
extern const AseRivi alusaseet[ALUKSIA];
extern const EaseRivi aluseaseet[ALUKSIA];
extern const TekstuuriRivi alustekstuurit[ALUKSIA];
extern const AaniRivi alusaanet[ALUKSIA];

// Network send marks, one byte per pilot and projectile slot.
extern unsigned char* netpatilahetetaan;   // maksimipadit x PELAAJIA
extern unsigned char* netepatilahetetaan;  // maksimiepadit x PELAAJIA

// The sound slot `paikka` (AaniPaikka) of a ship record.
Sound*& alusAani(Alus& a, int paikka);

// Set by the drawing side to its display-list builder, which alota() runs at the end when a
// window exists; headless programs leave it null.
extern void (*rakennaListat)();

// The records start-up creates once the settings are read: the catalogue, the debris pool,
// the stars (the pilots are created before).
void luoTietueet();
// Fills the catalogue and the start-up world (pilots in play, stars, asteroids, little men).
void alota();
// After alota(): every pilot on a random ship, and the network names "player 1".. until a
// lobby gives others.
void alustaPilotitJaNimet();
// Every catalogue sound to its factor times the sound volume setting.
void setSoundVolumes();
// The 500 background stars: the letters RWZ from stars 0..74, the rest scattered far behind.
void alustaTahdet();
// The 20 asteroids: size, spin, away from the centre and never flying straight out.
void alustaAsteroidit();

#endif

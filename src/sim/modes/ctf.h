// Capture the flower: one flower per team at its home point; carry an enemy flower home.
#ifndef CTF_H
#define CTF_H

#define CPISTEITA 16

// One flower: at home (player 100), dropped in the field (101) or carried by a pilot slot.
struct CPiste {
    float x, y;
    char player;
    char numero;     // its index, which is also the team that owns it
    bool enabled;    // a team with pilots in the match
};

const char KOTONA = 100;
const char PUDONNUT = 101;

extern int cpisteita;
extern CPiste cpiste[CPISTEITA];
extern CPiste alkupiste[CPISTEITA];
extern float ctfpisteet;

void alustaCPisteet();
void laskeCPisteet();
// The local menu's start of a match: only the pilots' own teams play, every flower at home.
void aloitaCPisteet();
// Drawing (ctf_piirto.cpp).
void piirraCPisteet();
void piirraCGraffat();

#endif

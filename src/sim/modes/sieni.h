// Eat the mushroom: the first pilot to reach it scores for its team, and it jumps elsewhere.
#ifndef SIENI_H
#define SIENI_H

#define SPISTEITA 1

struct SPiste {
    int x, y;
    bool uusiks;   // it has jumped to a new place (news for the network clients)
};

extern int spisteita;
extern SPiste spiste[SPISTEITA];
extern float sienipisteet;

void alustaSPisteet();
void laskeSPisteet();
// Drawing (sieni_piirto.cpp).
void piirraSPisteet();
void piirraSGraffat();

#endif

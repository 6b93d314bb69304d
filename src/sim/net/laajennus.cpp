// Extensions both sides announce.
#include "laajennus.h"

unsigned omatLaajennukset = LAAJ_TAHTI | LAAJ_PALUU;
unsigned yhteydenLaajennukset[PELAAJIA];
unsigned hostinLaajennukset = 0;

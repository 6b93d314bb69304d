// Flower domination: two flowers; a team holding one scores every frame.
#ifndef DOMINATION_H
#define DOMINATION_H

#define DPISTEITA 2

struct DPiste {
    int x, y;
    int tiimi;   // holding team, -1 = nobody
};

extern int dpisteita;
extern DPiste dpiste[DPISTEITA];
extern float pisteetfreimissa;

void alustaDPisteet();
void laskeDPisteet();
// The local menu's start of a match: nobody holds a flower.
void aloitaDPisteet();
// Drawing (domination_piirto.cpp).
void piirraDPisteet();
void piirraDGraffat();

#endif

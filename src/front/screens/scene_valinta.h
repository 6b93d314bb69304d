// Ship selection of a credit match with chosen ships: the screen's loop and the computer
// pilots' choice.
#ifndef SCENE_VALINTA_H
#define SCENE_VALINTA_H

#include "alusosto.h"

class Player;

// Runs until pilot numero has bought a new ship (the match stands still meanwhile).
void valitseAlus(int numero);
// Draws the selection screen for pilot numero with entry alusnumero selected; swaps buffers.
void drawAlusValinta(int numero, int alusnumero);
// Its picture without the swap (for tools that read pixels).
void piirraAlusValinta(int numero, int alusnumero);

// A confirmed entry: buys the ship (or a random affordable one) and returns true; a ship the
// pilot cannot pay for moves the selection to EIVARAA_VALINTA and returns false.
bool vahvistaValinta(Player& p, int& valinta);
// One pass of the chooser's keys, each press of the event pass once (a tap released within
// it too): Enter or Fire asks to confirm (true); otherwise each press of Up or Right moves to
// the previous entry and of Down or Left to the next, wrapping 0 <-> 24. The presses and
// flags used are cleared.
bool valinnanNapit(Player& p, int& valinta);
// A computer pilot's aim as steps from entry 0: a ship number, or -1 for the random entry;
// counters the first opponent's ship. Draws from random() as the screen does.
int tietokoneenTavoite(int numero);
// The first slot of another team than pilot numero's, or -1.
int vastustaja(int numero);

#endif

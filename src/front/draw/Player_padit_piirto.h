// Drawing a pilot's projectiles, trail, lines and panel: what the frame drawing asks of them.
#ifndef PLAYER_PADIT_PIIRTO_H
#define PLAYER_PADIT_PIIRTO_H

#include "Alus.h"

// The ship's weapon or special leaves flying lines: the frame drawing moves them once per
// drawn frame (laskeViivat) right before it draws them (piirraViivat).
bool jattaaViivoja(const Alus& a);

// The keys of each human pilot at the keyboard beside its panel, fading out in the first
// seconds of a local match (nappiohjeenNakyvyys); in the panels' space of the frame's HUD.
void piirraNappiohjeet();

#endif

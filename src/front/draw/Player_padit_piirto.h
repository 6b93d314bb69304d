// Drawing a pilot's projectiles, trail, lines and panel: what the frame drawing asks of them.
#ifndef PLAYER_PADIT_PIIRTO_H
#define PLAYER_PADIT_PIIRTO_H

#include "Alus.h"

// The ship's weapon or special leaves flying lines: the frame drawing moves them once per
// drawn frame (laskeViivat) right before it draws them (piirraViivat).
bool jattaaViivoja(const Alus& a);
// A flat untextured rectangle in the plane z = 0 of the current matrix, in the current colour
// (the panels' bars, the dark band under the scoreboard and the goal line).
void palkki(float x0, float y0, float x1, float y1);

// The keys of each human pilot at the keyboard beside its panel, fading out in the first
// seconds of a local match (nappiohjeenNakyvyys), while it flies; in the panels' space of
// the frame's HUD.
void piirraNappiohjeet();

#endif

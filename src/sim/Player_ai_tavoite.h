// The objective layer of the computer pilot: in domination, capture the flower and eat the
// mushroom it picks a goal each frame (a place, or an enemy that must be shot down), and flies
// to a place by the ship's own flight traits. Plain and credit matches have no goal.
#ifndef PLAYER_AI_TAVOITE_H
#define PLAYER_AI_TAVOITE_H

#include "ohjaus.h"

class Player;

struct Aitavoite {
    bool paikka;     // fly to (x, y) instead of hunting
    double x, y;
    int kohde;       // the enemy to hunt instead of the nearest (a carrier of the own flower), or -1
};

// False when p has no goal of its mode (gamemode 0 and 1, a wreck, a team without a flower):
// it then hunts by the rules alone.
bool aitavoite(const Player& p, Aitavoite& g);

// p's ship as the steering sees it: where it is, how it flies, the planet's pull on it now.
OhjausRunko ohjausRunko(const Player& p);

// Thrust and turn keys that take p to (x, y), round the planet.
void lennaPaikkaan(Player& p, double x, double y);

#endif

// Eat the mushroom: placement, and each frame's eating and the jump to a new place.
#include "sieni.h"

#include <cmath>

#include "main.h"

int spisteita = SPISTEITA;
SPiste spiste[SPISTEITA];
float sienipisteet = 10;

void alustaSPisteet()
{
    for (int i = 0; i < spisteita; i++) {
        spiste[i].x = 0;
        spiste[i].y = 50;
    }
}

void laskeSPisteet()
{
    for (int i = 0; i < spisteita; i++) {
        SPiste& s = spiste[i];
        for (int k = 0; k < players; k++) {
            const double dx = player[k].x - s.x, dy = player[k].y - s.y;
            if (std::sqrt(dx * dx + dy * dy) >= 5)
                continue;
            const int tiimi = player[k].tiimi;
            for (int j = 0; j < players; j++)
                if (player[j].tiimi == tiimi)
                    player[j].pisteet += sienipisteet;
            s.uusiks = true;
            // Anywhere in the arena, but never next to the planet.
            do {
                s.x = static_cast<int>(random(320000) / 1000 - 160);
                s.y = static_cast<int>(random(240000) / 1000 - 120);
            } while (s.x * s.x + s.y * s.y < 500);
            break;
        }
    }
}

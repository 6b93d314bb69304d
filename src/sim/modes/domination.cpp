// Flower domination: placement, and each frame's holding and scoring.
#include "domination.h"

#include <cmath>

#include "main.h"

// Runs the flowers in two passes a frame: the first settles who holds each one, the second pays
// the holders, so a flower taken this frame pays at once. The places come from alustaDPisteet;
// aloitaDPisteet clears just the holders.
int dpisteita = DPISTEITA;
DPiste dpiste[DPISTEITA];
float pisteetfreimissa = 0.005f;

namespace {

bool lahella(const Player& p, const DPiste& d)
{
    const double dx = p.x - d.x, dy = p.y - d.y;
    return std::sqrt(dx * dx + dy * dy) < 10;
}

} // namespace

void alustaDPisteet()
{
    dpiste[0] = {140, 100, -1};
    dpiste[1] = {-140, -100, -1};
}

void aloitaDPisteet()
{
    for (int i = 0; i < dpisteita; i++)
        dpiste[i].tiimi = -1;
}

void laskeDPisteet()
{
    for (int i = 0; i < dpisteita; i++) {
        DPiste& d = dpiste[i];
        int ehdokas = -1;
        // The lowest slot within reach names the candidate team.
        for (int k = 0; k < players && ehdokas < 0; k++)
            if (lahella(player[k], d))
                ehdokas = player[k].tiimi;
        // With nobody near, the last holder keeps the flower and goes on scoring.
        if (ehdokas < 0)
            continue;
        // Anyone of another team at the flower contests it: the holder stays.
        bool kiistelty = false;
        for (int k = 0; k < players; k++)
            if (player[k].tiimi != ehdokas && lahella(player[k], d))
                kiistelty = true;
        if (!kiistelty)
            d.tiimi = ehdokas;
    }
    for (int i = 0; i < dpisteita; i++) {
        if (dpiste[i].tiimi < 0)
            continue;
        // Each pilot of the team gets the full amount per flower: holding both gives 0.01 a frame.
        for (int k = 0; k < players; k++)
            if (player[k].tiimi == dpiste[i].tiimi)
                player[k].pisteet += pisteetfreimissa;
    }
}

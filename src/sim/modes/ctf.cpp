// Capture the flower: placement, and each frame's pick-ups, drops, returns and captures.
#include "ctf.h"

#include <cmath>

#include "main.h"

int cpisteita = CPISTEITA;
CPiste cpiste[CPISTEITA];
CPiste alkupiste[CPISTEITA];
float ctfpisteet = 25;

namespace {

// A pilot and a flower closer than 7 touch.
bool lahella(const Player& p, float x, float y)
{
    const double dx = p.x - x, dy = p.y - y;
    return std::sqrt(dx * dx + dy * dy) < 7;
}

// Only a live pilot takes up or sends home a flower: a carrier's wreck lies where it dropped the
// flower, and would otherwise take it straight back, and keep it from the team mates coming to
// return it whenever its slot comes first.
bool tarttuu(const Player& p, float x, float y)
{
    return p.kuolema < 1 && p.energia >= 0 && lahella(p, x, y);
}

void kotiin(CPiste& c)
{
    c.player = KOTONA;
    c.x = alkupiste[static_cast<int>(c.numero)].x;
    c.y = alkupiste[static_cast<int>(c.numero)].y;
}

} // namespace

void alustaCPisteet()
{
    static const float paikat[4][2] = {{140, 100}, {-140, -100}, {140, -100}, {-140, 100}};
    for (int i = 0; i < cpisteita; i++) {
        CPiste& c = cpiste[i];
        c.player = KOTONA;
        c.numero = static_cast<char>(i);
        c.x = i < 4 ? paikat[i][0] : 0;
        c.y = i < 4 ? paikat[i][1] : 0;
        alkupiste[i] = c;
    }
}

// Every flower is put back, not only those of the first `players` indices: a flower of a team
// from an earlier match would otherwise stay in play, or lie "at home" where it was dropped.
void aloitaCPisteet()
{
    for (int i = 0; i < cpisteita; i++) {
        cpiste[i].enabled = false;
        cpiste[i].x = alkupiste[i].x;
        cpiste[i].y = alkupiste[i].y;
    }
    for (int i = 0; i < players; i++) {
        const int t = player[i].tiimi;
        if (t >= 0 && t < cpisteita) {
            cpiste[t].player = KOTONA;
            cpiste[t].enabled = true;
        }
    }
}

void laskeCPisteet()
{
    for (int i = 0; i < cpisteita; i++) {
        CPiste& c = cpiste[i];
        if (!c.enabled)
            continue;
        if (c.player >= 0 && c.player < KOTONA) {
            if (c.player >= players) {
                // A carrier slot no longer in play cannot hold it: it falls where it was.
                c.player = PUDONNUT;
                continue;
            }
            const Player& kantaja = player[static_cast<int>(c.player)];
            if (kantaja.energia >= 0 && kantaja.kuolema < 1) {
                const int oma = kantaja.tiimi;
                if (oma >= 0 && oma < cpisteita && cpiste[oma].player == KOTONA &&
                    lahella(kantaja, cpiste[oma].x, cpiste[oma].y)) {
                    kotiin(c);
                    for (int k = 0; k < players; k++)
                        if (player[k].tiimi == oma)
                            player[k].pisteet += ctfpisteet;
                }
            } else {
                c.x = kantaja.x;
                c.y = kantaja.y;
                c.player = PUDONNUT;
            }
        } else if (c.player == KOTONA) {
            for (int k = 0; k < players; k++)
                if (player[k].tiimi != i && tarttuu(player[k], c.x, c.y)) {
                    c.player = static_cast<char>(k);
                    break;
                }
        } else if (c.player == PUDONNUT) {
            for (int k = 0; k < players; k++) {
                if (!tarttuu(player[k], c.x, c.y))
                    continue;
                if (player[k].tiimi != i)
                    c.player = static_cast<char>(k);
                else
                    kotiin(c);
                break;
            }
        }
    }
}

// The computer pilot's goals in the objective modes. Roles come from a pilot's place among its
// team's pilots in slot order, so a team spreads without any memory beyond the match state.
#include "Player_ai_tavoite.h"

#include <cmath>

#include "Player.h"
#include "Player_liiku.h"
#include "ctf.h"
#include "domination.h"
#include "main.h"
#include "scene.h"
#include "sieni.h"

namespace {

const double VAHTI_SADE = 50;      // a guard fights enemies this near its home, else waits there
const double JAHTI_SADE = 60;      // attackers this near the carrier of the own flower turn on it
const double KIISTA_SADE = 30;     // an enemy this near a held flower contests it
const double KUKALLA = 10;         // on a domination flower (its touch distance)

double etaisyys(double x, double y, double x2, double y2)
{
    return std::hypot(x2 - x, y2 - y);
}

bool elossa(int i)
{
    return pelissa(i) && player[i].kuolema < 1 && player[i].energia >= 0;
}

// p's place among the live pilots of its team in slot order, and how many there are.
int sijaTiimissa(const Player& p, int& maara)
{
    int sija = 0;
    maara = 0;
    for (int i = 0; i < players; i++) {
        if (!elossa(i) || player[i].tiimi != p.tiimi)
            continue;
        if (i < p.numero)
            sija++;
        maara++;
    }
    return sija;
}

// The nearest live enemy's distance to (x, y).
double lahinVihollinen(const Player& p, double x, double y)
{
    double paras = 1e9;
    for (int i = 0; i < players; i++)
        if (elossa(i) && player[i].tiimi != p.tiimi)
            paras = std::fmin(paras, etaisyys(player[i].x, player[i].y, x, y));
    return paras;
}

// Is p the one of its live team nearest to (x, y)?
bool lahinTiimista(const Player& p, double x, double y)
{
    const double oma = etaisyys(p.x, p.y, x, y);
    for (int i = 0; i < players; i++)
        if (i != p.numero && elossa(i) && player[i].tiimi == p.tiimi &&
            etaisyys(player[i].x, player[i].y, x, y) < oma)
            return false;
    return true;
}

void paikka(Aitavoite& g, double x, double y)
{
    g.paikka = true;
    g.x = x;
    g.y = y;
}

// --- Capture the flower ---

// Does slot i carry an enemy flower?
bool kantaaKukkaa(int i)
{
    for (int k = 0; k < cpisteita; k++)
        if (cpiste[k].enabled && cpiste[k].player == i)
            return true;
    return false;
}

// p's place among the live pilots of its team who carry nothing, in slot order, and how many
// there are.
int sijaVapaista(const Player& p, int& maara)
{
    int sija = 0;
    maara = 0;
    for (int i = 0; i < players; i++) {
        if (!elossa(i) || player[i].tiimi != p.tiimi || kantaaKukkaa(i))
            continue;
        if (i < p.numero)
            sija++;
        maara++;
    }
    return sija;
}

// The nearest enemy flower lying at home or in the field, or -1.
int lahinVierasKukka(const Player& p)
{
    int paras = -1;
    double lahin = 1e9;
    for (int i = 0; i < cpisteita; i++) {
        const CPiste& c = cpiste[i];
        if (!c.enabled || i == p.tiimi || (c.player != KOTONA && c.player != PUDONNUT))
            continue;
        const double e = etaisyys(p.x, p.y, c.x, c.y);
        if (e < lahin) {
            lahin = e;
            paras = i;
        }
    }
    return paras;
}

bool kukkatavoite(const Player& p, Aitavoite& g)
{
    const int oma = p.tiimi;
    if (oma < 0 || oma >= cpisteita || !cpiste[oma].enabled)
        return false;
    const CPiste& kukka = cpiste[oma];
    const CPiste& koti = alkupiste[oma];
    int vapaita = 0;
    const int sija = sijaVapaista(p, vapaita);
    const bool kantaa = kantaaKukkaa(p.numero);
    const int ryostaja = kukka.player >= 0 && kukka.player < KOTONA && kukka.player < players ? kukka.player : -1;
    const int vieras = lahinVierasKukka(p);

    // A carrier runs home; while the own flower is away it waits there fighting, unless no
    // teammate is free to fetch the flower back.
    if (kantaa && (kukka.player == KOTONA || vapaita > 0)) {
        paikka(g, koti.x, koti.y);
        return true;
    }
    // Defence: the first free pilot of the team, and whoever is nearest, bring a dropped flower
    // back; the first, those near the carrier and those with nothing to attack hunt the carrier.
    if (kukka.player == PUDONNUT && (kantaa || sija == 0 || lahinTiimista(p, kukka.x, kukka.y))) {
        paikka(g, kukka.x, kukka.y);
        return true;
    }
    if (ryostaja >= 0 && (kantaa || sija == 0 || vieras < 0 ||
                          etaisyys(p.x, p.y, player[ryostaja].x, player[ryostaja].y) < JAHTI_SADE)) {
        g.kohde = ryostaja;
        return true;
    }
    // A team of three or more free pilots keeps its first at home: it fights whoever comes
    // near, else waits there.
    if (vapaita >= 3 && sija == 0 && kukka.player == KOTONA) {
        if (lahinVihollinen(p, koti.x, koti.y) < VAHTI_SADE)
            return false;
        paikka(g, koti.x, koti.y);
        return true;
    }
    if (vieras >= 0) {
        paikka(g, cpiste[vieras].x, cpiste[vieras].y);
        return true;
    }
    // Every enemy flower is on its way: escort the nearest carrier of the team.
    int saattaa = -1;
    for (int i = 0; i < players; i++)
        if (i != p.numero && elossa(i) && player[i].tiimi == oma && kantaaKukkaa(i) &&
            (saattaa < 0 || etaisyys(p.x, p.y, player[i].x, player[i].y) <
                                etaisyys(p.x, p.y, player[saattaa].x, player[saattaa].y)))
            saattaa = i;
    if (saattaa < 0)
        return false;
    paikka(g, player[saattaa].x, player[saattaa].y);
    return true;
}

// --- Flower domination ---

bool hallintatavoite(const Player& p, Aitavoite& g)
{
    if (dpisteita < 1)
        return false;
    // On a flower: hold it while it is not ours yet, or while an enemy contests it.
    for (int i = 0; i < dpisteita; i++) {
        const DPiste& d = dpiste[i];
        if (etaisyys(p.x, p.y, d.x, d.y) >= KUKALLA)
            continue;
        if (d.tiimi != p.tiimi || lahinVihollinen(p, d.x, d.y) < KIISTA_SADE) {
            paikka(g, d.x, d.y);
            return true;
        }
    }
    int maara = 0;
    const int sija = sijaTiimissa(p, maara);
    int vapaat[DPISTEITA], nVapaat = 0;
    for (int i = 0; i < dpisteita; i++)
        if (dpiste[i].tiimi != p.tiimi)
            vapaat[nVapaat++] = i;
    int kohde = -1;
    if (nVapaat == 0) {
        // Both ours: the team spreads over them.
        kohde = sija % dpisteita;
    } else if (nVapaat == 1) {
        // One to take: every other pilot of a team of two or more stays on the one it holds.
        kohde = vapaat[0];
        if (maara >= 2 && sija % 2 == 1)
            for (int i = 0; i < dpisteita; i++)
                if (i != vapaat[0])
                    kohde = i;
    } else {
        // Both to take: the nearest, and every other pilot of the team the other one.
        int lahin = vapaat[0];
        for (int k = 1; k < nVapaat; k++)
            if (etaisyys(p.x, p.y, dpiste[vapaat[k]].x, dpiste[vapaat[k]].y) <
                etaisyys(p.x, p.y, dpiste[lahin].x, dpiste[lahin].y))
                lahin = vapaat[k];
        kohde = lahin;
        if (maara >= 2 && sija % 2 == 1)
            kohde = vapaat[0] == lahin ? vapaat[1] : vapaat[0];
    }
    paikka(g, dpiste[kohde].x, dpiste[kohde].y);
    return true;
}

// --- Eat the mushroom ---

bool sienitavoite(Aitavoite& g)
{
    if (spisteita < 1)
        return false;
    paikka(g, spiste[0].x, spiste[0].y);
    return true;
}

} // namespace

bool aitavoite(const Player& p, Aitavoite& g)
{
    g.paikka = false;
    g.x = g.y = 0;
    g.kohde = -1;
    if (p.kuolema >= 1)
        return false;
    switch (gamemode) {
    case 2:
        return hallintatavoite(p, g);
    case 3:
        return kukkatavoite(p, g);
    case 4:
        return sienitavoite(g);
    default:
        return false;
    }
}

OhjausRunko ohjausRunko(const Player& p)
{
    double vx = 0, vy = 0;
    planeetanVeto(p, vx, vy);
    OhjausRunko r;
    r.x = p.x;
    r.y = p.y;
    r.xv = p.xvauhti;
    r.yv = p.yvauhti;
    r.kulma = p.kulma;
    r.nopeus = p.alus.nopeus;
    r.kaantonopeus = p.alus.kaantonopeus;
    r.vetox = vx;
    r.vetoy = vy;
    r.vakionopeus = onPiirre(p.alus, VAKIONOPEUS);
    r.pysahtyy = onPiirre(p.alus, PYSAHTYY);
    r.ainakaasu = onPiirre(p.alus, AINAKAASU);
    r.kaantyy = onPiirre(p.alus, KAASUKAANTAA);
    return r;
}

void lennaPaikkaan(Player& p, double x, double y)
{
    const OhjausRunko r = ohjausRunko(p);
    const OhjausNapit n = ohjaaPaikkaan(&r, x, y, p.pylos);
    p.pylos = n.ylos;
    p.pleft = n.vasen;
    p.pright = n.oikea;
}

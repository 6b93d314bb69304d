// Special abilities: one use of the pilot's special key. Most uses announce themselves, pay
// their fuel and start their delay, then do the ship's own thing: one small function per ship,
// reached through one row per ship.
//
// A network client plays the sounds, starts the delays and switches the states of a use, but
// launches nothing, pays nothing and hurts nobody: the host's messages bring all of that.
#include <cmath>

#include "Player.h"
#include "Player_liiku.h"
#include "Player_padit.h"
#include "main.h"
#include "scene.h"
#include "tilasto.h"

namespace {

// Ship 2's blast: pilots within this distance are hurt, less the further they are...
const double RAJAHDYS_ETAISYYS = 20;
const double RAJAHDYS_HEIKKENEE = 4.5;
// ...and projectiles within this one, which it weakens faster.
const double RAJAHDYS_PADIT = 12;
const double RAJAHDYS_PADIT_HEIKKENEE = 6;

// Ship 6 never lands this close to the planet.
const double TELEPORTTI_PLANEETASTA = 20;

// Ship 7's lines are cyan.
const double ZAP_R = 0, ZAP_G = 1, ZAP_B = 1;

// Ship 10: one chance at a little man for every one of these distances the target is within.
const double PUDOTUSRAJAT[] = {23, 19, 15, 11};
const double PUDOTUS_TODENNAKOISYYS = 75;  // percent per chance
const short PIKKUMIEHEN_VIIVE = 70;        // frames before it can be picked up

// Ship 14's puff of exhaust.
const int BOOSTIN_SIRPALEITA = 50;

// Ship 17's hop: below this speed it also gets a kick.
const double HYPPY_HIDAS = 0.4;

// Ship 22's burst from the tail's end.
const int HANTAPURSKE = 25;
const double HANTAPURSKEEN_ETAISYYS = 2;

bool master()
{
    return !joinpeli;
}

double rad(double kulma)
{
    return kulma / 180 * PI;
}

// Energy a special of pilot p takes from pilot t, also for the match statistics.
void vahingoita(const Player& p, Player& t, double maara)
{
    const float ennen = t.energia;
    t.energia = static_cast<float>(t.energia - maara);
    tilastoiOsuma(p, t, ennen - t.energia);
}

// Ship 0's raised shield.
bool kilpiYlhaalla(const Player& p)
{
    return onPiirre(p.alus, KILPI) && p.suojapaalla;
}

double etaisyys(double x1, double y1, double x2, double y2)
{
    const double dx = x1 - x2, dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

// A pilot the ability may touch: another slot, of another team, still in the match.
bool vihollinen(const Player& p, int j)
{
    return j != p.numero && player[j].tiimi != p.tiimi && pelissa(j);
}

// The steps of most uses: the ability's sound, the fuel on a master, the delay.
void maksa(Player& p)
{
    if (master())
        p.fuel = static_cast<float>(p.fuel - p.alus.easefuel);
    p.easeviive = static_cast<float>(p.alus.easenopeus);
}

void yhteiset(Player& p)
{
    soitaTehoste(p.eampumisaani);
    maksa(p);
}

// Lowest free special slot of the ship's own ones at or after `alku`, or -1.
int vapaaEPati(const Player& p, int alku)
{
    const int n = paikkoja(p.alus.maxepadit, maksimiepadit);
    for (int i = alku; i < n; i++)
        if (p.epati[i].aika <= 0)
            return i;
    return -1;
}

// Slot i takes a new special projectile at (x, y) with velocity (xv, yv), living as long as
// the special lasts.
void taytaEPati(Player& p, int i, double x, double y, double xv, double yv)
{
    Pati& e = p.epati[i];
    e.aika = static_cast<short>(p.alus.easekesto);
    e.x = static_cast<float>(x);
    e.y = static_cast<float>(y);
    e.xv = static_cast<float>(xv);
    e.yv = static_cast<float>(yv);
    e.energia = static_cast<float>(p.alus.epatienergia);
    e.kulma = 0;
}

// One launch into the lowest free slot, on a master only. Returns the slot, or -1.
int laukaise(Player& p, double x, double y, double xv, double yv)
{
    if (!master())
        return -1;
    const int i = vapaaEPati(p, 0);
    if (i >= 0)
        taytaEPati(p, i, x, y, xv, yv);
    return i;
}

// A launch f ship radii behind the ship, with velocity (xv, yv).
int laukaiseTakaa(Player& p, double f, double xv, double yv)
{
    const double k = rad(p.kulma + 180);
    return laukaise(p, p.x + f * p.alus.sade * std::cos(k), p.y + f * p.alus.sade * std::sin(k),
                    xv, yv);
}

// Velocity `nopeus` straight backwards.
double taaksePain(const Player& p, double nopeus, bool x)
{
    const double k = rad(p.kulma + 180);
    return nopeus * (x ? std::cos(k) : std::sin(k));
}

// Damage a blast or a zap deals to a projectile; `nollassa`: it dies at 0, else below 0.
void heikenna(Pati& q, double vahinko, bool nollassa)
{
    q.energia = static_cast<float>(q.energia - vahinko);
    if (nollassa ? q.energia <= 0 : q.energia < 0)
        q.aika = 0;
}

// --- The abilities, by ship ---

// Ship 0: a shield for easekesto frames.
void kilpi(Player& p)
{
    yhteiset(p);
    p.suojapaalla = true;
    p.easekesto = static_cast<float>(p.alus.easekesto);
}

// Ship 1: a ring of bolts flying out, in every slot of the pool whether live or not.
void pulttirengas(Player& p)
{
    yhteiset(p);
    if (!master())
        return;
    const int n = paikkoja(p.alus.maxepadit, maksimiepadit);
    const double maara = p.alus.maxepadit;
    for (int i = 0; i < n; i++) {
        const double a = 2 * PI * i / maara;
        const double ux = std::cos(a), uy = std::sin(a);
        taytaEPati(p, i, p.x + 5 * p.alus.sade * ux, p.y + 5 * p.alus.sade * uy,
                   p.xvauhti + p.alus.easevauhti * ux, p.yvauhti + p.alus.easevauhti * uy);
    }
}

// Ship 2: blows itself up, hurting pilots within 20 and weakening projectiles within 12.
void itsetuho(Player& p)
{
    maksa(p);
    if (!master())
        return;
    p.energia = 0;
    const double e = p.alus.edamage;
    for (int j = 0; j < players; j++) {
        Player& t = player[j];
        if (j == p.numero || !pelissa(j) || kilpiYlhaalla(t))
            continue;
        const double d = etaisyys(t.x, t.y, p.x, p.y);
        if (d < RAJAHDYS_ETAISYYS)
            vahingoita(p, t, e - RAJAHDYS_HEIKKENEE * d);
    }
    // Projectiles of every pilot still in the match, this one's own included.
    auto pooli = [&](Pati* padit, int maara) {
        for (int i = 0; i < maara; i++) {
            Pati& q = padit[i];
            if (q.aika <= 0)
                continue;
            const double d = etaisyys(q.x, q.y, p.x, p.y);
            if (d < RAJAHDYS_PADIT)
                heikenna(q, e - RAJAHDYS_PADIT_HEIKKENEE * d, true);
        }
    };
    for (int j = 0; j < players; j++) {
        Player& t = player[j];
        if (!pelissa(j))
            continue;
        if (t.alus.patiVoiHajota)
            pooli(t.pati, paikkoja(t.alus.maxpadit, maksimipadit));
        if (t.alus.epatiVoiHajota)
            pooli(t.epati, paikkoja(t.alus.maxepadit, maksimiepadit));
    }
}

// Ship 3: a creeper left behind, standing still.
void hiipija(Player& p)
{
    yhteiset(p);
    laukaiseTakaa(p, 1.1, 0, 0);
}

// Ship 4: a leech left behind with the ship's velocity, facing backwards; without a free slot
// the use costs nothing and can be tried again at once.
void imukala(Player& p)
{
    soitaTehoste(p.eampumisaani);
    const int i = laukaiseTakaa(p, 1.1, p.xvauhti, p.yvauhti);
    if (i < 0)
        return;
    p.epati[i].kulma = p.kulma - 180;
    maksa(p);
}

// Ship 5: two drones, behind left and behind right, each paid with a point of the pilot's
// energy and half the fuel; a pilot about to run out launches fewer.
void droonit(Player& p)
{
    soitaTehoste(p.eampumisaani);
    if (!master())
        return;
    for (int n = 0; n < 2; n++) {
        if (vapaaEPati(p, 0) < 0 || !(p.energia > 2 - n))
            continue;
        p.energia -= 1;
        const double a = rad(n * 40 + p.kulma + 160);
        laukaise(p, p.x + 1.1 * p.alus.sade * std::cos(a), p.y + 1.1 * p.alus.sade * std::sin(a),
                 0, 0);
        p.fuel = static_cast<float>(p.fuel - p.alus.easefuel * 0.5);
        p.easeviive = static_cast<float>(p.alus.easenopeus);
    }
}

// Ship 6: picks a random place away from the planet; the flight step jumps there.
void teleportti(Player& p)
{
    soitaTehoste(p.eampumisaani);
    p.easeviive = static_cast<float>(p.alus.easenopeus);
    if (!master())
        return;
    p.teleportattu = true;
    p.fuel = static_cast<float>(p.fuel - p.alus.easefuel);
    do {
        p.uusx = static_cast<float>(random(2 * AREENA_X) - AREENA_X);
        p.uusy = static_cast<float>(random(2 * AREENA_Y) - AREENA_Y);
    } while (etaisyys(p.uusx, p.uusy, 0, 0) < TELEPORTTI_PLANEETASTA);
}

// A cyan line of ship 7 from what it zapped to the pilot, in the first free entry; the
// entry's drift stays as it was.
void zapViiva(Player& p, double x1, double y1)
{
    for (int i = 0; i < VIIVOJA; i++) {
        Viivakasa& v = p.viivat[i];
        if (v.aika > 0)
            continue;
        v.x1 = x1;
        v.y1 = y1;
        v.x2 = p.x;
        v.y2 = p.y;
        v.r = ZAP_R;
        v.g = ZAP_G;
        v.b = ZAP_B;
        v.aika = p.alus.easekesto;
        return;
    }
}

// Ship 7: zaps every enemy in reach and every destroyable projectile of theirs in reach; with
// nothing in reach it costs nothing.
void zapKaikki(Player& p)
{
    const double e = p.alus.epatisade;
    bool osui = false;
    auto pooli = [&](Pati* padit, int maara, double sade) {
        for (int i = 0; i < maara; i++) {
            Pati& q = padit[i];
            if (q.aika <= 0 || !(etaisyys(q.x, q.y, p.x, p.y) < sade * 0.785 + e))
                continue;
            if (master())
                heikenna(q, p.alus.edamage, false);
            zapViiva(p, q.x, q.y);
            osui = true;
        }
    };
    for (int j = 0; j < players; j++) {
        Player& t = player[j];
        if (!vihollinen(p, j))
            continue;
        // Only a pilot in reach is zapped, and then the projectiles of its own that are in reach.
        if (!(etaisyys(t.x, t.y, p.x, p.y) < t.alus.sade * 0.785 + e))
            continue;
        if (master() && !kilpiYlhaalla(t))
            vahingoita(p, t, p.alus.edamage);
        zapViiva(p, t.x, t.y);
        osui = true;
        if (t.alus.patiVoiHajota)
            pooli(t.pati, paikkoja(t.alus.maxpadit, maksimipadit), t.alus.patisade);
        if (t.alus.epatiVoiHajota)
            pooli(t.epati, paikkoja(t.alus.maxepadit, maksimiepadit), t.alus.epatisade);
    }
    if (osui)
        yhteiset(p);
}

// Ship 8: a grenade thrown backwards, carried along by the ship.
void kranaatti(Player& p)
{
    yhteiset(p);
    const double v = p.alus.easevauhti;
    laukaiseTakaa(p, 1.1, taaksePain(p, v, true) + p.xvauhti, taaksePain(p, v, false) + p.yvauhti);
}

// Ship 9: a gravity well thrown backwards at its own speed only.
void painokaivo(Player& p)
{
    yhteiset(p);
    const double v = p.alus.easevauhti;
    laukaiseTakaa(p, 1.1, taaksePain(p, v, true), taaksePain(p, v, false));
}

// A little man knocked out of pilot t, in the first free record; the host tells the clients.
void pudotaPikkumies(const Player& p, const Player& t)
{
    for (int i = 0; i < PIKKUMIEHIA; i++) {
        Pati& m = pikkumies[i];
        if (m.aika >= 1)
            continue;
        m.x = static_cast<float>(t.x + (random(300) / 100 * 0.5 - 0.625) * t.alus.sade);
        m.y = static_cast<float>(t.y + (random(300) / 100 * 0.5 - 0.625) * t.alus.sade);
        m.xv = 0;
        m.yv = 0;
        m.aika = static_cast<short>(p.alus.easekesto);
        m.ampumisviive = PIKKUMIEHEN_VIIVE;
        m.energia = static_cast<float>(p.alus.epatienergia);
        if (hostpeli)
            ilmoitaPikkumies(i);
        return;
    }
}

// Ship 10: knocks little men out of nearby enemies, up to four each, the nearer the more
// likely, but never their last point of energy.
void pudotus(Player& p)
{
    yhteiset(p);
    if (!master())
        return;
    for (int j = 0; j < players; j++) {
        Player& t = player[j];
        if (!vihollinen(p, j))
            continue;
        const double d = etaisyys(t.x, t.y, p.x, p.y);
        for (const double raja : PUDOTUSRAJAT) {
            if (!(d < raja))
                continue;
            if (random(100) < PUDOTUS_TODENNAKOISYYS && t.energia > 1) {
                t.energia -= 1;
                tilastoiOsuma(p, t, 1);
                pudotaPikkumies(p, t);
            }
        }
    }
}

// Ship 11: switches between the beam pulse and the twin gun, on every machine.
void asetila(Player& p)
{
    soitaTehoste(p.eosumisaani);
    maksa(p);
    p.suojapaalla = !p.suojapaalla;
}

// Ship 12: a third of a tank back, free; the key must be pressed again for more.
void tankkaa(Player& p)
{
    soitaTehoste(p.eampumisaani);
    if (master())
        p.fuel = static_cast<float>(p.fuel + p.alus.fuel / 3);
    if (p.fuel > p.alus.fuel)
        p.fuel = static_cast<float>(p.alus.fuel);
    p.pease = false;
    p.easeviive = static_cast<float>(p.alus.easenopeus);
}

// Ship 13: a slime thrower left behind; without a free slot only the delay starts.
void limanheitin(Player& p)
{
    soitaTehoste(p.eampumisaani);
    p.easeviive = static_cast<float>(p.alus.easenopeus);
    if (laukaiseTakaa(p, 1.1, 0, 0) >= 0)
        p.fuel = static_cast<float>(p.fuel - p.alus.easefuel);
}

// Ship 14: a kick forward and a red puff of exhaust behind.
void boosti(Player& p)
{
    yhteiset(p);
    const double k = rad(p.kulma);
    if (master()) {
        p.xvauhti = static_cast<float>(p.xvauhti + p.alus.easevauhti * std::cos(k));
        p.yvauhti = static_cast<float>(p.yvauhti + p.alus.easevauhti * std::sin(k));
    }
    const double taakse = rad(p.kulma - 180);
    int n = BOOSTIN_SIRPALEITA;
    for (int i = vapaaSirpale(0); i >= 0 && n > 0; i = vapaaSirpale(i + 1), n--) {
        Sirpale& s = sirpale[i];
        s.x = p.x - std::cos(k);
        s.y = p.y - std::sin(k);
        s.z = 0;
        do {
            s.xv = random(25) / 50 - 0.25;
            s.yv = random(25) / 50 - 0.25;
        } while (s.xv * s.xv + s.yv * s.yv > 0.015);
        s.xv += (random(100) / 100 + 0.5) * std::cos(taakse) + p.xvauhti;
        s.yv += (random(100) / 100 + 0.5) * std::sin(taakse) + p.yvauhti;
        s.zv = 0;
        s.maxaika = 100;
        s.aika = static_cast<int>(random(100) + 50);
        s.koko = random(20) / 100 + 0.2;
        s.red = random(40) / 100 + 0.6;
        s.green = random(20) / 100;
        s.blue = random(20) / 100;
        s.muoto = 0;
    }
}

// Ship 15: a shield that burns fuel every frame; the flight step switches it off when the tank
// is empty, and pressing again while it is on does nothing.
void polttoainekilpi(Player& p)
{
    if (p.suojapaalla)
        return;
    yhteiset(p);
    p.suojapaalla = true;
}

// A red bomb of ship 16 or 21; ship 21's keeps its blue.
void punainen(Pati& e, bool sininenKin)
{
    e.r = 1;
    e.g = 0;
    if (sininenKin)
        e.b = 0;
}

// Ship 16: a cluster bomb thrown backwards at its own speed only.
void rypalepommi(Player& p)
{
    yhteiset(p);
    const double v = p.alus.easevauhti;
    const int i = laukaiseTakaa(p, 1.1, taaksePain(p, v, true), taaksePain(p, v, false));
    if (i >= 0)
        punainen(p.epati[i], true);
}

// Ship 17: a mine left behind, and a hop forward whether or not one was left.
void miinaJaHyppy(Player& p)
{
    yhteiset(p);
    laukaiseTakaa(p, 1.1, 0, 0);
    if (!master())
        return;
    const double v = p.alus.easevauhti;
    const double ux = std::cos(rad(p.kulma)), uy = std::sin(rad(p.kulma));
    p.x = static_cast<float>(p.x + v * ux);
    p.y = static_cast<float>(p.y + v * uy);
    if (etaisyys(p.xvauhti, p.yvauhti, 0, 0) < HYPPY_HIDAS) {
        p.xvauhti = static_cast<float>(p.xvauhti + v / 5 * ux);
        p.yvauhti = static_cast<float>(p.yvauhti + v / 5 * uy);
    }
    p.xvauhti = static_cast<float>(p.xvauhti + v / 30 * ux);
    p.yvauhti = static_cast<float>(p.yvauhti + v / 30 * uy);
}

// Ship 18: eats every asteroid in reach and fills its tank; with none in reach nothing happens.
void syoAsteroidi(Player& p)
{
    for (Pati& a : asteroidi) {
        if (!(etaisyys(a.x, a.y, p.x, p.y) < p.alus.epatisade))
            continue;
        soitaTehoste(p.eampumisaani);
        p.easeviive = static_cast<float>(p.alus.easenopeus);
        if (master()) {
            a.energia = 0;
            p.fuel = static_cast<float>(p.alus.fuel);
        }
    }
}

// Ship 19: the lunge, carried out by the flight step while the delay runs down.
void syoksy(Player& p)
{
    yhteiset(p);
    p.ampumispuoli = 2;
}

// Ship 20: the ring, one projectile a frame from the flight step; it makes no sound of its own
// here.
void rengas(Player& p)
{
    maksa(p);
    p.ampumispuoli = 3;
}

// Ship 21: a cluster bomb thrown backwards, carried along by the ship.
void rypalepommi2(Player& p)
{
    yhteiset(p);
    const double v = p.alus.easevauhti;
    const int i = laukaiseTakaa(p, 1.3, taaksePain(p, v, true) + p.xvauhti,
                                taaksePain(p, v, false) + p.yvauhti);
    if (i >= 0)
        punainen(p.epati[i], false);
}

// Ship 22: up to 25 bolts backwards from the end of the tail, each at a slightly different
// speed on each axis.
void hantapurske(Player& p)
{
    yhteiset(p);
    if (!master())
        return;
    const int h = HANTAA - 1;
    const double a = rad(p.kulmahanta[h] - 180);
    const double ux = std::cos(a), uy = std::sin(a);
    int n = HANTAPURSKE;
    for (int i = vapaaEPati(p, 0); i >= 0 && n > 0; i = vapaaEPati(p, i + 1), n--) {
        Pati& e = p.epati[i];
        const float kulma = e.kulma;
        const double xv = (random(100) / 200 + p.alus.easevauhti) * ux;
        const double yv = (random(100) / 200 + p.alus.easevauhti) * uy;
        taytaEPati(p, i, p.xhanta[h] + HANTAPURSKEEN_ETAISYYS * ux,
                   p.yhanta[h] + HANTAPURSKEEN_ETAISYYS * uy, xv, yv);
        e.kulma = kulma;
    }
}

// Ship 23: a timed bomb where the ship is.
void aikapommi(Player& p)
{
    yhteiset(p);
    laukaise(p, p.x, p.y, 0, 0);
}

typedef void (*Erikoiskyky)(Player& p);

// One row per ship: what its special key does.
const Erikoiskyky erikoiskyvyt[ALUKSIA] = {
    /*  0 */ kilpi,
    /*  1 */ pulttirengas,
    /*  2 */ itsetuho,
    /*  3 */ hiipija,
    /*  4 */ imukala,
    /*  5 */ droonit,
    /*  6 */ teleportti,
    /*  7 */ zapKaikki,
    /*  8 */ kranaatti,
    /*  9 */ painokaivo,
    /* 10 */ pudotus,
    /* 11 */ asetila,
    /* 12 */ tankkaa,
    /* 13 */ limanheitin,
    /* 14 */ boosti,
    /* 15 */ polttoainekilpi,
    /* 16 */ rypalepommi,
    /* 17 */ miinaJaHyppy,
    /* 18 */ syoAsteroidi,
    /* 19 */ syoksy,
    /* 20 */ rengas,
    /* 21 */ rypalepommi2,
    /* 22 */ hantapurske,
    /* 23 */ aikapommi,
};

} // namespace

void Player::ease()
{
    if (alus.numero < 0 || alus.numero >= ALUKSIA)
        return;
    erikoiskyvyt[alus.numero](*this);
}

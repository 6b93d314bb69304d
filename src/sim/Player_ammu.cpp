// Firing: one pull of the trigger as the pilot's primary weapon. One row per ship says what
// the trigger does, where the muzzle is and which slots count as free; the weapons that fire
// instant lines (the zaps and the beams) resolve their hits here at once and leave their
// lines in viivat.
//
// A network client spawns nothing and hurts nobody: the host's messages bring the
// projectiles and the damage. It still sets the delay, plays the sounds, draws the lines,
// takes the recoil and charges ship 13's ball, so the pilot sees its own gun at once.
#include <cmath>
#include <initializer_list>

#include "Player.h"
#include "Player_liiku.h"
#include "main.h"
#include "scene.h"
#include "tilasto.h"

namespace {

// Which slots of the primary pool a weapon may take.
enum Vapaa {
    TYHJA,     // aika exactly 0
    LOPPUNUT,  // aika 0 or below
};

struct Ase;
typedef void (*Laukaus)(Player& p, const Ase& a);

// One ship's primary weapon.
struct Ase {
    Laukaus laukaus;  // what one pull of the trigger does
    double K;         // muzzle distance, in ship radii
    double s;         // muzzle angle off the heading, degrees (the side step of twin guns)
    Vapaa vapaa;      // free-slot test
};

bool master()
{
    return !joinpeli;
}

double rad(double kulma)
{
    return kulma / 180 * PI;
}

// Lowest free primary slot at or after `alku`, or -1. The ship's own count of slots is a
// double, so a fractional count allows one more index; the pool itself is never overrun.
int vapaaPati(const Player& p, int alku, Vapaa vapaa)
{
    for (int i = alku; i < p.alus.maxpadit && i < maksimipadit; i++) {
        const short aika = p.pati[i].aika;
        if (vapaa == TYHJA ? aika == 0 : aika <= 0)
            return i;
    }
    return -1;
}

// The lowest free slot, announced by `aani` when there is one.
int haePati(const Player& p, const Ase& a, int alku, Sound* aani)
{
    const int i = vapaaPati(p, alku, a.vapaa);
    if (i >= 0)
        soitaTehoste(aani);
    return i;
}

// Every shot first sets the delay and, on a master, pays its fuel; a full pool changes
// neither.
void aloita(Player& p)
{
    p.ampumisviive = static_cast<int>(p.alus.ampumisnopeus);
    if (master())
        p.fuel -= p.alus.patifuel;
}

// A projectile in slot i: it leaves the muzzle K radii out at heading + s and flies at
// `nopeus` along heading + `lento`, with the ship's own velocity added.
void taytaPati(Player& p, int i, double K, double s, double lento, double nopeus, double energia)
{
    Pati& q = p.pati[i];
    q.aika = static_cast<short>(p.alus.patiaika);
    q.x = static_cast<float>(p.x + K * p.alus.sade * std::cos(rad(p.kulma + s)));
    q.y = static_cast<float>(p.y + K * p.alus.sade * std::sin(rad(p.kulma + s)));
    q.xv = static_cast<float>(nopeus * std::cos(rad(p.kulma + lento)) + p.xvauhti);
    q.yv = static_cast<float>(nopeus * std::sin(rad(p.kulma + lento)) + p.yvauhti);
    q.kulma = p.kulma;
    q.energia = static_cast<float>(energia);
}

// One common shot: the fire sound when a slot is free, the projectile there on a master.
int laukaise(Player& p, const Ase& a, double s, double lento, double nopeus, double energia)
{
    const int i = haePati(p, a, 0, p.ampumisaani);
    if (i >= 0 && master())
        taytaPati(p, i, a.K, s, lento, nopeus, energia);
    return i;
}

// The gun kicks the ship back along its heading.
void potkaise(Player& p, double voima)
{
    p.xvauhti = static_cast<float>(p.xvauhti - voima * std::cos(rad(p.kulma)));
    p.yvauhti = static_cast<float>(p.yvauhti - voima * std::sin(rad(p.kulma)));
}

void viiva(Viivakasa& v, double x1, double y1, double x2, double y2, double r, double g, double b,
           double aika)
{
    v.x1 = x1;
    v.y1 = y1;
    v.x2 = x2;
    v.y2 = y2;
    v.r = r;
    v.g = g;
    v.b = b;
    v.aika = aika;
    v.xv = 0;
    v.yv = 0;
}

// --- The common family of shots ---

// Ships 17, 20, 22: one shot along the heading.
void perusase(Player& p, const Ase& a)
{
    aloita(p);
    laukaise(p, a, a.s, 0, p.alus.patinopeus, p.alus.patienergia);
}

// Ship 10: the common shot, as durable as the ship's special projectiles.
void kestavaAse(Player& p, const Ase& a)
{
    aloita(p);
    laukaise(p, a, a.s, 0, p.alus.patinopeus, p.alus.epatienergia);
}

// Ships 7 and 14: a slow launch from the ship's own engine power; the projectile
// accelerates by itself afterwards.
void ohjusAse(Player& p, const Ase& a)
{
    aloita(p);
    laukaise(p, a, a.s, 0, p.alus.nopeus * 150, p.alus.patienergia);
}

// Ship 0: two shots at once from muzzles either side of the nose, both along the heading.
// A client does nothing but the delay, not even the sound.
void kaksoisAse(Player& p, const Ase& a)
{
    aloita(p);
    if (!master() || laukaise(p, a, a.s, 0, p.alus.patinopeus, p.alus.patienergia) < 0)
        return;
    const int i = vapaaPati(p, 0, a.vapaa);
    if (i >= 0)
        taytaPati(p, i, a.K, -a.s, 0, p.alus.patinopeus, p.alus.patienergia);
}

// Ship 1: a heavy shot that throws the ship back, on every machine; a client stays silent.
void rekyyliAse(Player& p, const Ase& a)
{
    aloita(p);
    if (master())
        laukaise(p, a, a.s, 0, p.alus.patinopeus, p.alus.patienergia);
    potkaise(p, 0.7);
}

// Ship 5: as ship 1 with a softer kick, and a client hears the shot.
void tykkiAse(Player& p, const Ase& a)
{
    aloita(p);
    laukaise(p, a, a.s, 0, p.alus.patinopeus, p.alus.patienergia);
    potkaise(p, 0.1);
}

// Ship 2: a rapid gun that rattles at every pull, shot or not.
void konetykki(Player& p, const Ase& a)
{
    aloita(p);
    soitaTehoste(p.ampumisaani);
    if (!master())
        return;
    const int i = vapaaPati(p, 0, a.vapaa);
    if (i >= 0)
        taytaPati(p, i, a.K, a.s, 0, p.alus.patinopeus, p.alus.patienergia);
}

// Ship 3: the muzzles take turns, switching after each projectile a master places.
void vuoroAse(Player& p, const Ase& a)
{
    soitaTehoste(p.ampumisaani);
    aloita(p);
    if (!master())
        return;
    const int i = vapaaPati(p, 0, a.vapaa);
    if (i < 0)
        return;
    taytaPati(p, i, a.K, p.ampumispuoli * a.s, 0, p.alus.patinopeus, p.alus.patienergia);
    p.ampumispuoli = -p.ampumispuoli;
}

// Ship 16: the muzzles take turns at every free slot, on every machine alike.
void kaksipiippu(Player& p, const Ase& a)
{
    aloita(p);
    if (laukaise(p, a, p.ampumispuoli * a.s, 0, p.alus.patinopeus, p.alus.patienergia) >= 0)
        p.ampumispuoli = -p.ampumispuoli;
}

// Ship 4: one shell at a time, always in slot 0; while it flies the trigger does nothing,
// and on a client it never does anything (the host's shell is what counts).
void kranaatti(Player& p, const Ase& a)
{
    if (p.pati[0].aika > 0 || !master())
        return;
    aloita(p);
    soitaTehoste(p.ampumisaani);
    taytaPati(p, 0, a.K, a.s, 0, p.alus.patinopeus, p.alus.patienergia);
}

// Ship 8: scatter shot, one random spread of up to 20 degrees per pull.
void haulikko(Player& p, const Ase& a)
{
    const double d = random(10000) / 250 - 20;
    aloita(p);
    laukaise(p, a, d, d, p.alus.patinopeus, p.alus.epatienergia);
}

// Ship 12: three shots, to the left, ahead and to the right, each into the lowest free slot.
void kolmoisAse(Player& p, const Ase& a)
{
    aloita(p);
    for (const double o : {-a.s, 0.0, a.s})
        laukaise(p, a, o, o, p.alus.patinopeus, p.alus.patienergia);
}

// Ship 15: a mine dropped where the ship is, give or take a unit; it does not inherit the
// ship's velocity.
void miina(Player& p, const Ase& a)
{
    aloita(p);
    const int i = haePati(p, a, 0, p.ampumisaani);
    if (i < 0 || !master())
        return;
    Pati& q = p.pati[i];
    q.aika = static_cast<short>(p.alus.patiaika);
    q.x = static_cast<float>(p.x + random(800) / 400 - 1);
    q.y = static_cast<float>(p.y + random(800) / 400 - 1);
    q.xv = 0;
    q.yv = 0;
    q.kulma = p.kulma;
    q.energia = static_cast<float>(p.alus.patienergia);
}

// Ship 23: a heavy ball whose recoil is its own full velocity, on a master only.
void pallotykki(Player& p, const Ase& a)
{
    aloita(p);
    const int i = laukaise(p, a, a.s, 0, p.alus.patinopeus, p.alus.patienergia);
    if (i < 0 || !master())
        return;
    p.xvauhti = static_cast<float>(p.xvauhti - p.alus.patipotkasu * p.pati[i].xv);
    p.yvauhti = static_cast<float>(p.yvauhti - p.alus.patipotkasu * p.pati[i].yv);
}

// Ship 19: two shots that spread wider, fly shorter and hit softer the hotter the gun is.
void kuumaPati(Player& p, const Ase& a, int i, double s)
{
    const double h = p.ampumisjuttu;
    Pati& q = p.pati[i];
    q.aika = static_cast<short>(static_cast<int>(p.alus.patiaika - random(h)));
    q.x = static_cast<float>(p.x + a.K * p.alus.sade * std::cos(rad(p.kulma + s)));
    q.y = static_cast<float>(p.y + a.K * p.alus.sade * std::sin(rad(p.kulma + s)));
    const double f1 = 1 + random(h) / 100 - h / 100;
    const double f2 = 1 + random(h) / 100 - h / 100;
    q.xv = static_cast<float>(p.alus.patinopeus * std::cos(rad(p.kulma)) * f1 + p.xvauhti);
    q.yv = static_cast<float>(p.alus.patinopeus * std::sin(rad(p.kulma)) * f2 + p.yvauhti);
    q.kulma = p.kulma;
    q.energia = static_cast<float>(p.alus.patienergia / (1 + random(h) / 100));
}

void lampoAse(Player& p, const Ase& a)
{
    aloita(p);
    if (p.ampumisjuttu < 100)
        p.ampumisjuttu += 7;
    const int i = haePati(p, a, 0, p.ampumisaani);
    if (i < 0)
        return;
    if (master())
        kuumaPati(p, a, i, a.s);
    const int j = haePati(p, a, i + 1, p.ampumisaani);
    if (j >= 0 && master())
        kuumaPati(p, a, j, -a.s);
}

// Ship 21: a fan of up to 18 shots across 120 degrees, fastest in the middle; with fewer
// free slots only its first part leaves.
void viuhka(Player& p, const Ase& a)
{
    aloita(p);
    soitaTehoste(p.ampumisaani);
    if (!master())
        return;
    int n = 18;
    for (int i = vapaaPati(p, 0, a.vapaa); i >= 0 && n > 0; i = vapaaPati(p, i + 1, a.vapaa)) {
        const double nopeus = p.alus.patinopeus * (std::sin(n * PI / 18) + 0.3);
        taytaPati(p, i, a.K, 60 - n * 120.0 / 18, 45 - n * 90.0 / 18, nopeus, p.alus.patienergia);
        n--;
    }
}

// Ship 13: slot 0 holds the ball that charges while the trigger is held; letting go sends
// it off from slot 1 up. Slot 0 also ends on a hit of the ball (projectile step).
void latausAse(Player& p, const Ase& a)
{
    const bool liipaisin = joinpeli ? p.joinase : p.pfire;
    Pati& pallo = p.pati[0];
    const double k = rad(p.kulma);
    if (liipaisin) {
        if (pallo.aika <= 0) {
            if (!master())
                return;
            pallo.energia = 100;
            pallo.r = 0;
            pallo.g = 1;
            pallo.b = 0;
        } else {
            // Charging: stronger and redder every frame it is held.
            if (pallo.energia < 2000)
                pallo.energia += 1;
            if (pallo.r < 1)
                pallo.r += 0.001f;
            if (pallo.g > 0)
                pallo.g -= 0.001f;
        }
        pallo.aika = static_cast<short>(p.alus.patiaika);
        pallo.x = static_cast<float>(p.x + a.K * p.alus.sade * std::cos(k));
        pallo.y = static_cast<float>(p.y + a.K * p.alus.sade * std::sin(k));
        pallo.xv = 0;
        pallo.yv = 0;
        return;
    }
    soitaTehoste(p.ampumisaani);
    if (!master())
        return;
    // Without a free slot the ball waits and the release is tried again next frame.
    const int i = vapaaPati(p, 1, a.vapaa);
    if (i < 0)
        return;
    p.ampumisviive = static_cast<int>(p.alus.ampumisnopeus);
    Pati& q = p.pati[i];
    q.aika = static_cast<short>(p.alus.patiaika);
    q.x = static_cast<float>(p.x + a.K * p.alus.sade * std::cos(k));
    q.y = static_cast<float>(p.y + a.K * p.alus.sade * std::sin(k));
    q.xv = static_cast<float>(p.alus.patinopeus * std::cos(k) + p.xvauhti);
    q.yv = static_cast<float>(p.alus.patinopeus * std::sin(k) + p.yvauhti);
    q.energia = pallo.energia;
    q.r = pallo.r;
    q.g = pallo.g;
    q.b = pallo.b;
    pallo.aika = 0;
}

// --- Instant lines ---

// A target the zap may pick: another slot of another team that is still in the match.
bool zapattava(const Player& p, int j)
{
    return j != p.numero && player[j].tiimi != p.tiimi && pelissa(j);
}

// Ship 0's shield stops the zaps' damage (not their line).
bool kilpiYlhaalla(const Player& p)
{
    return onPiirre(p.alus, KILPI) && p.suojapaalla;
}

double taysiVahinko(const Player& p)
{
    return p.alus.damage;
}

// Lightning hits with half to all of its damage.
double salamanVahinko(const Player& p)
{
    return (random(50) / 100 + 0.5) * p.alus.damage;
}

// A zap's search through the projectiles of pool `pool` (its first `maara` slots, reach
// `sade` · 0.785 + own patisade). On a master the first hit loses energy and dies at
// `nollassaKuolee` (0 or below) or else below 0. Returns the slot hit, or -1.
int zappaaPadit(Player& p, Pati* pool, double maara, double sade, bool nollassaKuolee)
{
    const double reach = sade * 0.785 + p.alus.patisade;
    for (int i = 0; i < maara; i++) {
        Pati& q = pool[i];
        if (q.aika <= 0)
            continue;
        const double dx = q.x - p.x, dy = q.y - p.y;
        if (dx * dx + dy * dy >= reach * reach)
            continue;
        if (master()) {
            q.energia = static_cast<float>(q.energia - p.alus.damage);
            if (nollassaKuolee ? q.energia <= 0 : q.energia < 0) {
                q.energia = 0;
                q.aika = 0;
            }
        }
        return i;
    }
    return -1;
}

// The zap: an instant hit on the first target within reach, pilots first (in slot order, not
// the nearest), then destroyable primary and then destroyable special projectiles. Line 0
// runs from the target, or from the miss point ahead of the nose, to the pilot. `tahtaa`:
// a hit turns the turret towards the target. Returns whether anything was hit.
bool zappaa(Player& p, double (*vahinko)(const Player&), bool tahtaa)
{
    const double ohi = p.alus.patisade + 10;  // nothing hit yet
    double d = ohi;
    double tx = 0, ty = 0;
    for (int j = 0; j < players && d >= ohi; j++) {
        Player& t = player[j];
        if (!zapattava(p, j))
            continue;
        const double dx = t.x - p.x, dy = t.y - p.y;
        const double reach = t.alus.sade * 0.785 + p.alus.patisade;
        if (dx * dx + dy * dy >= reach * reach)
            continue;
        if (master() && !kilpiYlhaalla(t)) {
            const double v = vahinko(p);
            t.energia = static_cast<float>(t.energia - v);
            tilastoiOsuma(p, t, v);
        }
        tx = t.x;
        ty = t.y;
        d = std::sqrt(dx * dx + dy * dy);
    }
    for (int j = 0; j < players && d >= ohi; j++) {
        Player& t = player[j];
        if (!zapattava(p, j) || !t.alus.patiVoiHajota)
            continue;
        const int i = zappaaPadit(p, t.pati, t.alus.maxpadit, t.alus.patisade, true);
        if (i >= 0) {
            tx = t.pati[i].x;
            ty = t.pati[i].y;
            d = std::hypot(tx - p.x, ty - p.y);
        }
    }
    for (int j = 0; j < players && d >= ohi; j++) {
        Player& t = player[j];
        if (!zapattava(p, j) || !t.alus.epatiVoiHajota)
            continue;
        const int i = zappaaPadit(p, t.epati, t.alus.maxepadit, t.alus.epatisade, false);
        if (i >= 0) {
            tx = t.epati[i].x;
            ty = t.epati[i].y;
            d = std::hypot(tx - p.x, ty - p.y);
        }
    }
    const double k = rad(p.kulma);
    const bool osui = d < ohi;
    if (osui) {
        if (tahtaa)
            p.asekulma = static_cast<float>(std::atan2(ty - p.y, tx - p.x) * 180 / PI);
    } else {
        tx = p.x + (p.alus.patisade + 1) * std::cos(k);
        ty = p.y + (p.alus.patisade + 1) * std::sin(k);
        p.asekulma = p.kulma;
    }
    viiva(p.viivat[0], tx, ty, p.x, p.y, 0, 1, 1, p.alus.patiaika);
    // A thrusting ship 6 is a step further on when the line is seen.
    if (p.pylos) {
        p.viivat[0].x2 += p.alus.nopeus * std::cos(k);
        p.viivat[0].y2 += p.alus.nopeus * std::sin(k);
    }
    return osui;
}

// Ship 6.
void zap(Player& p, const Ase&)
{
    soitaTehoste(p.ampumisaani);
    aloita(p);
    zappaa(p, taysiVahinko, true);
}

// Ship 18: the zap as lightning. It pays after the search (a miss a third, a hit half to all
// of its cost), on a client too, and shows two jagged bolts instead of line 0.
void salama(Player& p, const Ase&)
{
    soitaTehoste(p.ampumisaani);
    p.ampumisviive = static_cast<int>(p.alus.ampumisnopeus);
    const bool osui = zappaa(p, salamanVahinko, false);
    if (osui)
        p.fuel = static_cast<float>(p.fuel - (random(50) / 100 + 0.5) * p.alus.patifuel);
    else
        p.fuel = static_cast<float>(p.fuel - p.alus.patifuel / 3);

    Viivakasa* v = p.viivat;
    v[0].aika = 0;
    const double ax = v[0].x1, ay = v[0].y1, bx = v[0].x2, by = v[0].y2;
    for (int n = 0; n < 10; n++) {
        const double x1 = bx + n / 10.0 * (ax - bx), y1 = by + n / 10.0 * (ay - by);
        const double x2 = bx + (n + 1) / 10.0 * (ax - bx), y2 = by + (n + 1) / 10.0 * (ay - by);
        viiva(v[1 + n], x1, y1, x2, y2, 0.2, 1, 1, 2);
        viiva(v[11 + n], x1, y1, x2, y2, 0.2, 1, 1, 2);
    }
    // The inner joints jump aside, more the nearer the target; the bolts' ends stay put.
    for (int n = 1; n <= 9; n++) {
        for (int pultti = 0; pultti < 2; pultti++) {
            Viivakasa& ennen = v[10 * pultti + n];
            Viivakasa& jalkeen = v[10 * pultti + n + 1];
            const double dx = random(100) / 100 * 2.5 * n / 5;
            const double dy = random(100) / 100 * 2.5 * n / 5;
            ennen.x2 += dx;
            ennen.y2 += dy;
            jalkeen.x1 += dx;
            jalkeen.y1 += dy;
        }
    }
}

// A beam from A back towards B, sampled at ten points from A on over the length L. Every
// other pilot in the match, teammates included and shields ignored, near any sample loses
// `vahinko` once, and so does every live projectile of it near one; a primary dies at 0 or
// below when `nollassaKuolee`, else below 0 as the special ones do.
void sadeta(Player& p, double ax, double ay, double bx, double by, double L, double vahinko,
            bool nollassaKuolee)
{
    const double pituus = std::hypot(ax - bx, ay - by);
    const double wx = (ax - bx) / pituus, wy = (ay - by) / pituus;
    double nx[10], ny[10];
    for (int n = 0; n < 10; n++) {
        nx[n] = ax - n / 10.0 * L * wx;
        ny[n] = ay - n / 10.0 * L * wy;
    }
    auto lahella = [&](double x, double y, double raja) {
        for (int n = 0; n < 10; n++) {
            const double dx = x - nx[n], dy = y - ny[n];
            if (dx * dx + dy * dy < raja * raja)
                return true;
        }
        return false;
    };
    auto kuluta = [&](Pati& q, bool nollassa) {
        q.energia = static_cast<float>(q.energia - vahinko);
        if (nollassa ? q.energia <= 0 : q.energia < 0)
            q.aika = 0;
    };
    for (int j = 0; j < players; j++) {
        Player& t = player[j];
        if (j == p.numero || !pelissa(j))
            continue;
        if (lahella(t.x, t.y, t.alus.sade * 0.785 + 0.2)) {
            t.energia = static_cast<float>(t.energia - vahinko);
            tilastoiOsuma(p, t, vahinko);
        }
        for (int i = 0; i < t.alus.maxpadit; i++) {
            Pati& q = t.pati[i];
            if (q.aika > 0 && lahella(q.x, q.y, t.alus.patisade * 0.785 + 0.2))
                kuluta(q, nollassaKuolee);
        }
        for (int i = 0; i < t.alus.maxepadit; i++) {
            Pati& q = t.epati[i];
            if (q.aika > 0 && lahella(q.x, q.y, t.alus.epatisade * 0.785 + 0.2))
                kuluta(q, false);
        }
    }
}

// Ship 9: a continuous beam while the trigger is held, paid every frame; its looping sound
// starts once and the flight step stops it on release.
void jatkuvaSade(Player& p, const Ase&)
{
    if (!p.laseraani) {
        soitaTehoste(p.ampumisaani);
        p.laseraani = true;
    }
    if (master())
        p.fuel -= p.alus.patifuel;
    const double k = rad(p.kulma);
    const double ax = p.x + 1.6 * p.alus.sade * std::cos(k) + p.xvauhti;
    const double ay = p.y + 1.6 * p.alus.sade * std::sin(k) + p.yvauhti;
    const double bx = p.x + p.alus.patisade * std::cos(k) + p.xvauhti;
    const double by = p.y + p.alus.patisade * std::sin(k) + p.yvauhti;
    viiva(p.viivat[0], ax, ay, bx, by, 0, 1, 0, p.alus.patiaika);
    if (master())
        sadeta(p, ax, ay, bx, by, p.alus.patisade, p.alus.damage, false);
}

// Ship 11 with its twin-gun mode off: a short pulse that travels out from the nose, hurting
// as the special would.
void pulssi(Player& p)
{
    p.ampumisviive = static_cast<int>(p.alus.ampumisnopeus);
    soitaTehoste(p.ampumisaani);
    p.laseraani = true;
    if (master())
        p.fuel -= p.alus.patifuel;
    const double k = rad(p.kulma);
    const double e = p.alus.epatisade;
    const double ax = p.x + p.alus.sade * std::cos(k) + p.xvauhti;
    const double ay = p.y + p.alus.sade * std::sin(k) + p.yvauhti;
    const double bx = p.x + ((e - 1) * 0.25 + 1) * std::cos(k) + p.xvauhti;
    const double by = p.y + ((e - 1) * 0.25 + 1) * std::sin(k) + p.yvauhti;
    Viivakasa& v = p.viivat[0];
    viiva(v, ax, ay, bx, by, 0, 0, 1, 6);
    v.xv = (e - 1) / 6 * std::cos(k);
    v.yv = (e - 1) / 6 * std::sin(k);
    if (master())
        sadeta(p, ax, ay, bx, by, e, p.alus.edamage, true);
}

// Ship 11 with its twin-gun mode on: two shots either side of the nose, the first as durable
// as a special projectile and announced by the special's sound.
void kaksoistykki(Player& p, const Ase& a)
{
    aloita(p);
    const int i = haePati(p, a, 0, p.eampumisaani);
    if (i < 0 || !master())
        return;
    taytaPati(p, i, a.K, a.s, 0, p.alus.patinopeus, p.alus.epatienergia);
    const int j = vapaaPati(p, 0, a.vapaa);
    if (j >= 0)
        taytaPati(p, j, a.K, -a.s, 0, p.alus.patinopeus, p.alus.patienergia);
}

void pulssiTaiTykki(Player& p, const Ase& a)
{
    if (p.suojapaalla)
        kaksoistykki(p, a);
    else
        pulssi(p);
}

// One row per ship: weapon, muzzle (radii out, degrees off the nose), free-slot test.
const Ase aseet[ALUKSIA] = {
    /*  0 */ {kaksoisAse, 0.9, 45, TYHJA},
    /*  1 */ {rekyyliAse, 0.6, 0, TYHJA},
    /*  2 */ {konetykki, 0.6, 0, TYHJA},
    /*  3 */ {vuoroAse, 0.8, 55, LOPPUNUT},
    /*  4 */ {kranaatti, 0.7, 0, LOPPUNUT},
    /*  5 */ {tykkiAse, 0.6, 0, LOPPUNUT},
    /*  6 */ {zap, 0, 0, TYHJA},
    /*  7 */ {ohjusAse, 1.4, 0, TYHJA},
    /*  8 */ {haulikko, 0.8, 0, TYHJA},
    /*  9 */ {jatkuvaSade, 0, 0, TYHJA},
    /* 10 */ {kestavaAse, 0.8, 0, TYHJA},
    /* 11 */ {pulssiTaiTykki, 1.6, 15, TYHJA},
    /* 12 */ {kolmoisAse, 0.8, 90, TYHJA},
    /* 13 */ {latausAse, 1.5, 0, LOPPUNUT},
    /* 14 */ {ohjusAse, 1.4, 0, LOPPUNUT},
    /* 15 */ {miina, 0, 0, LOPPUNUT},
    /* 16 */ {kaksipiippu, 1.5, 26, LOPPUNUT},
    /* 17 */ {perusase, 0.6, 0, TYHJA},
    /* 18 */ {salama, 0, 0, TYHJA},
    /* 19 */ {lampoAse, 1.5, 26, LOPPUNUT},
    /* 20 */ {perusase, 1.6, 0, LOPPUNUT},
    /* 21 */ {viuhka, 3.5, 0, LOPPUNUT},
    /* 22 */ {perusase, 2.5, 0, LOPPUNUT},
    /* 23 */ {pallotykki, 1.5, 0, LOPPUNUT},
};

} // namespace

void Player::ammu()
{
    if (alus.numero < 0 || alus.numero >= ALUKSIA)
        return;
    const Ase& a = aseet[alus.numero];
    tilastoiLaukaus(*this);
    a.laukaus(*this, a);
}

// The computer pilot: each frame it picks the nearest enemy, leads its shots, and chooses its
// buttons by fixed rules, most of them per ship (one row per ship below); in the objective
// modes a goal of Player_ai_tavoite may take over its flight. It presses keys as a
// human would and keeps no memory but those keys: a key no rule touches this frame stays as it
// was, and identical situations give identical keys.
#include "Player_ai.h"

#include <cmath>

#include "Player.h"
#include "Player_ai_tavoite.h"
#include "Player_padit.h"
#include "Sets.h"
#include "main.h"
#include "scene.h"

namespace {

// Thrust rows.
enum Kaasu {
    KAASU_KOHTI,        // when roughly facing the target
    KAASU_KANTAMA,      // facing it and still beyond two thirds of own range
    KAASU_VASTAKANTAMA, // facing it and beyond the target's own range
    KAASU_AINA,         // always
    KAASU_RYNNAYS,      // only when close, and then only dead on
    KAASU_PIKKUMIEHET,  // chases the little men, or flies as KAASU_KANTAMA when there are none
    KAASU_EI,           // never: the ship flies by itself
};

// Steering rows.
enum Ohjaus {
    OHJAA_JOHTO,          // towards the lead angle
    OHJAA_SUORAAN,        // straight at the target, no lead
    OHJAA_SUORAAN_KAUKAA, // straight at it beyond own range, else the lead angle
    OHJAA_PERAAN,         // lead angle, but turns away from a target close behind
    OHJAA_ETAISYYS,       // keeps its distance: away when close
    OHJAA_ASTEROIDEILLE,  // at the target with fuel, at the nearest asteroid without
};

struct Tilanne;

// One ship's computer pilot.
struct Aitapa {
    Kaasu kaasu;
    Ohjaus ohjaus;
    double vaarasade;      // how near the planet it dares; 0: by its mass
    bool pakoerikoinen;    // flees the planet with its special
    bool (*ampuu)(const Tilanne& t);
    void (*erikoinen)(Tilanne& t);
};

// What one frame's decisions look at. Angles: ang, h and aim in radians, angd, aimd degrees.
struct Tilanne {
    Player& p;
    const Player& T;
    double dx, dy, dist, ang, angd, h, range, pv, aim, aimd;
    bool pako;  // the special was pressed to flee the planet this frame
};

const double HAKURAJA = 9e8;        // squared distance the target search starts from
const short LAHES_KOOTTU = 20;      // a pilot this far into assembling counts as alive

double asteina(double a)
{
    return a * 180 / PI;
}

// Does the ship face within `raja` degrees of direction `a` (degrees), without wrapping?
bool kohti(const Player& p, double a, double raja)
{
    return std::fabs(p.kulma - a) < raja;
}

// Left (true) or right to turn from heading `oma` towards `a`, both in the same unit, with
// `puoli` half a turn in it.
bool vasemmalle(double oma, double a, double puoli)
{
    return (a > oma && a < oma + puoli) || a < oma - puoli;
}

void kaanny(Player& p, bool vasen)
{
    p.pleft = vasen;
    p.pright = !vasen;
}

void ohjaaKohti(Player& p, double a)
{
    kaanny(p, vasemmalle(p.kulma, a, 180));
}

void ohjaaPois(Player& p, double a)
{
    kaanny(p, !vasemmalle(p.kulma, a, 180));
}

double kantama(const Alus& a)
{
    return a.patiaika * a.patinopeus;
}

// Does any live projectile of the first `maara` slots of `pool` lie nearer to (x, y) than `raja`?
bool pooliLahella(const Pati* pool, double maara, int koko, double x, double y, double raja)
{
    const int n = paikkoja(maara, koko);
    for (int i = 0; i < n; i++) {
        const Pati& q = pool[i];
        if (q.aika > 0 && std::hypot(q.x - x, q.y - y) < raja)
            return true;
    }
    return false;
}

// --- Thrust ---

void kaasuKantama(Tilanne& t)
{
    t.p.pylos = kohti(t.p, t.angd, 45) && t.dist > 2 * t.range / 3;
}

// The last live little man in slot order sets the keys. False when none is alive.
bool jahtaaPikkumiehia(Player& p)
{
    bool jahti = false;
    const double vauhti = std::hypot(p.xvauhti, p.yvauhti);
    const double vsuunta = asteina(std::atan2(p.yvauhti, p.xvauhti));
    for (int i = 0; i < PIKKUMIEHIA; i++) {
        const Pati& m = pikkumies[i];
        if (m.aika <= 0)
            continue;
        jahti = true;
        p.pylos = true;
        const double mx = m.x - p.x, my = m.y - p.y;
        const double suunta = asteina(std::atan2(my, mx));
        // Close and fast: steer the flight path, not the nose.
        if (std::hypot(mx, my) / 10 < vauhti)
            kaanny(p, vasemmalle(vsuunta, suunta, 180));
        else
            ohjaaKohti(p, suunta);
    }
    return jahti;
}

// Returns whether the little-man chase ran (it steers too).
bool kaasuta(Tilanne& t, const Aitapa& a)
{
    Player& p = t.p;
    switch (a.kaasu) {
    case KAASU_KOHTI:
        p.pylos = kohti(p, t.angd, 90);
        break;
    case KAASU_KANTAMA:
        kaasuKantama(t);
        break;
    case KAASU_VASTAKANTAMA:
        p.pylos = kohti(p, t.angd, 45) && t.dist > 1.2 * kantama(t.T.alus);
        break;
    case KAASU_AINA:
        p.pylos = true;
        break;
    case KAASU_RYNNAYS:
        if (t.dist >= kantama(t.T.alus) && t.dist >= 15)
            p.pylos = false;
        else
            p.pylos = kohti(p, t.angd, 10);
        break;
    case KAASU_PIKKUMIEHET:
        if (jahtaaPikkumiehia(p))
            return true;
        kaasuKantama(t);
        break;
    case KAASU_EI:
        p.pylos = false;
        break;
    }
    return false;
}

// --- Steering ---

// Direction (radians) to the nearest asteroid well inside the arena, 0 with none.
double lahinAsteroidi(const Player& p)
{
    double paras = 10000;
    double ax = 0, ay = 0;
    for (const Pati& a : asteroidi) {
        if (a.x < -150 || a.x > 150 || a.y < -110 || a.y > 110)
            continue;
        const double d = std::hypot(a.x - p.x, a.y - p.y);
        if (d < paras) {
            paras = d;
            ax = a.x - p.x;
            ay = a.y - p.y;
        }
    }
    return std::atan2(ay, ax);
}

void ohjaa(Tilanne& t, const Aitapa& a)
{
    Player& p = t.p;
    switch (a.ohjaus) {
    case OHJAA_ETAISYYS:
        if (t.dist < 50 || (std::fabs(t.h - t.aim) > PI / 2 && t.dist < 75))
            kaanny(p, (t.h > t.aim && t.h < t.aim + PI) || t.h < t.aim - PI);
        else
            kaanny(p, (t.aim - PI <= t.h && t.h <= t.aim) || t.h >= t.aim + PI);
        break;
    case OHJAA_ASTEROIDEILLE: {
        const double suunta = p.fuel >= p.alus.patifuel ? t.ang : lahinAsteroidi(p);
        kaanny(p, vasemmalle(t.h, suunta, PI));
        break;
    }
    case OHJAA_SUORAAN:
        ohjaaKohti(p, t.angd);
        break;
    case OHJAA_SUORAAN_KAUKAA:
        if (t.dist > t.range)
            ohjaaKohti(p, t.angd);
        else
            ohjaaKohti(p, t.aimd);
        break;
    case OHJAA_PERAAN:
        if (!kohti(p, t.angd, 90) && t.dist <= 40)
            ohjaaPois(p, t.aimd);
        else
            ohjaaKohti(p, t.aimd);
        break;
    case OHJAA_JOHTO:
        ohjaaKohti(p, t.aimd);
        break;
    }
}

// --- The planet ---

// Returns whether the special was pressed to flee.
bool valtaPlaneetta(Player& p, const Aitapa& a)
{
    const double R = a.vaarasade > 0 ? a.vaarasade : 35 + 10 - p.alus.paino / 50;
    const double r = std::sqrt(static_cast<double>(p.x) * p.x + static_cast<double>(p.y) * p.y);
    const double c = std::atan2(-p.y, -p.x);
    double vang = std::atan2(p.yvauhti, p.xvauhti);
    double h = p.kulma / 180 * PI;
    const double kierros = 2 * PI;
    if (vang - c > PI)
        vang -= kierros;
    else if (vang - c < -PI)
        vang += kierros;
    if (h - c > PI)
        h -= kierros;
    else if (h - c < -PI)
        h += kierros;
    // The velocity without this frame's pull of the planet; at the very centre there is none.
    double ux = p.xvauhti, uy = p.yvauhti;
    if (r > 0) {
        const double veto = 0.0004 * 50000 / p.alus.paino / std::pow(r, 2.3);
        ux += p.x * veto;
        uy += p.y * veto;
    }
    const double uero = std::fabs(std::atan2(uy, ux) - c);
    bool pako = false;

    if (r < R)
        p.pylos = true;
    if (r < R / 2 && std::fabs(h - c) > PI / 2) {
        if (std::fabs(h - vang) >= PI / 20 || uero <= PI / 2) {
            if (uero < PI / 2 && a.pakoerikoinen) {
                p.pease = true;
                pako = true;
            } else if (h - vang < 0 && uero < PI / 2) {
                kaanny(p, true);
            } else if (uero < PI / 2) {
                kaanny(p, false);
            }
        } else {
            p.pleft = p.pright = false;
        }
    }
    const double d = vang - c;
    if (r < R && std::fabs(d) < PI / 3) {
        const bool kaantyy = std::fabs(d) < PI / 4 && std::fabs(vang - h) < PI / 5;
        if (d > 0) {
            p.pleft = kaantyy;
            p.pright = false;
        } else {
            p.pright = kaantyy;
            p.pleft = false;
        }
    }
    return pako;
}

// --- Firing rows ---

bool ammuTahdaten(const Tilanne& t)
{
    return t.dist < t.range && kohti(t.p, t.aimd, 30);
}

// Ship 11: the twin guns fire while the tank holds both the mode and a shot; the pulse fires
// at what it reaches.
bool ammuKaksoistykki(const Tilanne& t)
{
    const Player& p = t.p;
    if (!p.suojapaalla)
        return t.dist < p.alus.epatisade;
    return ammuTahdaten(t) && p.fuel >= p.alus.easefuel + p.alus.patifuel;
}

// Zaps: at the target's projectiles in reach, or at the target itself; not when rammed and
// short of fuel.
bool ammuZap(const Tilanne& t)
{
    const Player& p = t.p;
    const Player& T = t.T;
    bool tuli = t.dist < p.alus.patisade + T.alus.sade;
    if (T.alus.patiVoiHajota && pooliLahella(T.pati, T.alus.maxpadit, maksimipadit, p.x, p.y, p.alus.patisade))
        tuli = true;
    if (T.alus.epatiVoiHajota &&
        pooliLahella(T.epati, T.alus.maxepadit, maksimiepadit, p.x, p.y, p.alus.patisade))
        tuli = true;
    if (t.dist < T.alus.sade + 1.5 && p.fuel < p.alus.easefuel + p.alus.patifuel)
        tuli = false;
    return tuli;
}

bool ammuSade(const Tilanne& t)
{
    return t.dist < t.p.alus.patisade + t.T.alus.sade && !(std::fabs(t.angd - t.p.kulma) > 35);
}

// Ship 4: a new shell only when well aimed; a live one is held while it still closes in.
bool ammuKranaatti(const Tilanne& t)
{
    const Pati& s = t.p.pati[0];
    if (s.aika < 1)
        return kohti(t.p, t.aimd, 7);
    const double lento = std::atan2(s.yv, s.xv);
    const double kohteeseen = std::atan2(t.T.y - s.y, t.T.x - s.x);
    return std::fabs(lento - kohteeseen) < PI / 3;
}

// Ship 13: keeps charging, and lets go only when aimed, in range and charged.
bool ammuLataus(const Tilanne& t)
{
    const Player& p = t.p;
    return !(p.pfire && kohti(p, t.aimd, 3) && t.dist < 0.8 * t.range && p.pati[0].energia > 250);
}

bool ammuRakettia(const Tilanne& t)
{
    return kohti(t.p, t.angd, 10);
}

bool ammuMiinoja(const Tilanne& t)
{
    return t.p.fuel >= t.p.alus.fuel - 1 || t.dist < 40;
}

bool ammuTaydella(const Tilanne& t)
{
    return t.dist < t.range && std::fabs(t.h - t.ang) < PI / 4 && t.p.fuel >= t.p.alus.fuel - 2;
}

bool ammuPuolella(const Tilanne& t)
{
    return t.dist < t.range && std::fabs(t.h - t.ang) < PI / 4 && t.p.fuel >= t.p.alus.fuel / 2;
}

// Ship 20 spends its last half tank only on sturdy targets.
bool ammuSaastaen(const Tilanne& t)
{
    if (!(t.dist < t.range && std::fabs(t.aim - t.ang) < PI / 4))
        return false;
    return t.p.fuel >= t.p.alus.fuel / 2 || t.T.alus.energia >= 30;
}

bool ammuLentaen(const Tilanne& t)
{
    const Player& p = t.p;
    if (p.alus.patisade > 4)
        return t.dist < p.alus.patisade && kohti(p, t.aimd, 30);
    if (t.pv < 0.03)
        return t.dist < 0.5 * p.alus.patiaika * p.alus.patiaika * t.pv && p.pylos;
    return t.dist < t.range && p.pylos;
}

// --- Special rows, one per ship ---

// Flags that must be released and pressed again for each use.
void vuorottele(Player& p, bool ehto)
{
    p.pease = ehto ? !p.pease : false;
}

// 0: the shield against anything about to hit.
void erikoinen0(Tilanne& t)
{
    const Player& p = t.p;
    const Player& T = t.T;
    bool suojaa = t.dist * t.dist < T.alus.patisade * T.alus.patisade ||
                  (T.alus.numero == 14 && t.dist < T.alus.sade + p.alus.sade + 1);
    if (!suojaa)
        suojaa = pooliLahella(T.pati, T.alus.maxpadit, maksimipadit, p.x, p.y,
                              p.alus.sade + T.alus.patisade + 1) ||
                 pooliLahella(T.epati, T.alus.maxepadit, maksimiepadit, p.x, p.y,
                              p.alus.sade + T.alus.epatisade + 2);
    t.p.pease = suojaa;
}

void erikoinen1(Tilanne& t)
{
    vuorottele(t.p, t.dist < t.p.alus.easekesto * t.p.alus.easevauhti && !t.p.pfire);
}

// 2: the self-destruct, when touching or rammed from the front; not into a raised shield.
void erikoinen2(Tilanne& t)
{
    const Player& T = t.T;
    bool rajahda = T.kuolema < 1 &&
                   (t.dist < 3 || (t.dist < 7 && std::fabs(T.kulma - t.angd) > 135));
    if (T.alus.numero == 0 && T.suojapaalla)
        rajahda = false;
    t.p.pease = rajahda;
}

void erikoinen3(Tilanne& t)
{
    vuorottele(t.p, std::fabs(t.angd - t.p.kulma) > 90 && t.dist < t.range && !t.p.pfire);
}

void erikoinen4(Tilanne& t)
{
    if (!t.p.pfire)
        t.p.pease = true;
}

void erikoinen5(Tilanne& t)
{
    const Player& p = t.p;
    t.p.pease = p.energia > p.alus.energia / 2 && t.dist > t.range && t.T.alus.easelaji != 7;
}

void erikoinen6(Tilanne& t)
{
    t.p.pease = t.dist < (t.p.alus.sade + t.T.alus.sade) * 0.25 * PI + 2.5;
}

void aina(Tilanne& t)
{
    t.p.pease = true;
}

void erikoinen8(Tilanne& t)
{
    vuorottele(t.p, std::fabs(t.angd - t.p.kulma) > 90 && !t.p.pfire);
}

void erikoinen9(Tilanne& t)
{
    t.p.pease = t.dist > t.p.alus.patisade && !t.p.pylos;
}

void erikoinen10(Tilanne& t)
{
    t.p.pease = t.dist < t.p.alus.epatisade;
}

void erikoinen11(Tilanne& t)
{
    const double e = t.p.alus.epatisade;
    t.p.pease = t.p.suojapaalla ? t.dist < e + 5 : t.dist > e + 15;
}

void erikoinen12(Tilanne& t)
{
    t.p.pease = t.p.fuel < t.p.alus.fuel;
}

void erikoinen13(Tilanne& t)
{
    t.p.pease = t.T.limacount < 30 && t.dist < t.p.alus.easevauhti * t.p.alus.easekesto;
}

void erikoinen14(Tilanne& t)
{
    t.p.pease = (t.dist < 15 && kohti(t.p, t.angd, 10)) || t.pako;
}

void erikoinen15(Tilanne& t)
{
    const Player& p = t.p;
    const bool ehto = !p.pease && t.dist < 30 && p.fuel < p.alus.fuel / 3 &&
                      std::fabs(t.h - t.ang) < PI / 6;
    t.p.pease = ehto || t.pako;
}

void erikoinen16(Tilanne& t)
{
    const Alus& a = t.p.alus;
    t.p.pease = t.dist < a.easekesto * a.easevauhti * 1.5 && std::fabs(t.h - t.ang) > 5 * PI / 6;
}

void erikoinen17(Tilanne& t)
{
    const bool takana = t.dist < 15 && std::fabs(t.h - t.ang) > 5 * PI / 6;
    t.p.pease = takana || t.dist < 10 || t.pako || t.p.fuel >= t.p.alus.fuel;
}

void erikoinen19(Tilanne& t)
{
    const bool kosketus = t.dist < (t.p.alus.sade + t.T.alus.sade) * 0.785;
    t.p.pease = kosketus && std::fabs(t.h - t.ang) < PI / 4;
}

void erikoinen20(Tilanne& t)
{
    const Alus& a = t.p.alus;
    t.p.pease = t.dist < a.easevauhti * a.easekesto / 1.75 && t.T.alus.energia < 30;
}

void erikoinen22(Tilanne& t)
{
    t.p.pease = std::fabs(t.aim - t.ang) < PI / 2 && (t.dist < 75 || t.p.fuel >= t.p.alus.fuel / 2);
}

void ei(Tilanne& t)
{
    t.p.pease = false;
}

// One row per ship: thrust, steering, danger radius, flees with its special, fire, special.
const Aitapa aitavat[ALUKSIA] = {
    /*  0 */ {KAASU_KANTAMA, OHJAA_JOHTO, 45, false, ammuTahdaten, erikoinen0},
    /*  1 */ {KAASU_KOHTI, OHJAA_JOHTO, 45, false, ammuTahdaten, erikoinen1},
    /*  2 */ {KAASU_KOHTI, OHJAA_JOHTO, 50, false, ammuTahdaten, erikoinen2},
    /*  3 */ {KAASU_KOHTI, OHJAA_JOHTO, 0, false, ammuTahdaten, erikoinen3},
    /*  4 */ {KAASU_VASTAKANTAMA, OHJAA_JOHTO, 0, false, ammuKranaatti, erikoinen4},
    /*  5 */ {KAASU_KOHTI, OHJAA_JOHTO, 0, false, ammuLentaen, erikoinen5},
    /*  6 */ {KAASU_KOHTI, OHJAA_SUORAAN, 35, false, ammuZap, erikoinen6},
    /*  7 */ {KAASU_KOHTI, OHJAA_JOHTO, 0, false, ammuLentaen, aina},
    /*  8 */ {KAASU_AINA, OHJAA_PERAAN, 0, false, ammuTahdaten, erikoinen8},
    /*  9 */ {KAASU_KOHTI, OHJAA_SUORAAN, 0, false, ammuSade, erikoinen9},
    /* 10 */ {KAASU_PIKKUMIEHET, OHJAA_JOHTO, 0, false, ammuTahdaten, erikoinen10},
    /* 11 */ {KAASU_KOHTI, OHJAA_JOHTO, 0, false, ammuKaksoistykki, erikoinen11},
    /* 12 */ {KAASU_KOHTI, OHJAA_SUORAAN_KAUKAA, 0, false, ammuLentaen, erikoinen12},
    /* 13 */ {KAASU_KOHTI, OHJAA_JOHTO, 0, false, ammuLataus, erikoinen13},
    /* 14 */ {KAASU_RYNNAYS, OHJAA_SUORAAN, 0, true, ammuRakettia, erikoinen14},
    /* 15 */ {KAASU_KOHTI, OHJAA_SUORAAN, 40, true, ammuMiinoja, erikoinen15},
    /* 16 */ {KAASU_KANTAMA, OHJAA_JOHTO, 0, false, ammuTahdaten, erikoinen16},
    /* 17 */ {KAASU_KOHTI, OHJAA_JOHTO, 50, true, ammuTaydella, erikoinen17},
    /* 18 */ {KAASU_EI, OHJAA_ASTEROIDEILLE, 35, false, ammuZap, aina},
    /* 19 */ {KAASU_KOHTI, OHJAA_JOHTO, 0, false, ammuPuolella, erikoinen19},
    /* 20 */ {KAASU_KOHTI, OHJAA_JOHTO, 0, false, ammuSaastaen, erikoinen20},
    /* 21 */ {KAASU_AINA, OHJAA_PERAAN, 0, false, ammuTahdaten, erikoinen8},
    /* 22 */ {KAASU_KOHTI, OHJAA_ETAISYYS, 35, false, ammuLentaen, erikoinen22},
    /* 23 */ {KAASU_KOHTI, OHJAA_JOHTO, 0, false, ammuLentaen, ei},
};

// A ship number outside the catalogue hunts the plain way and uses no special.
const Aitapa tavallinenTapa = {KAASU_KOHTI, OHJAA_JOHTO, 0, false, ammuTahdaten, ei};

const Aitapa& aitapa(const Alus& a)
{
    if (a.numero < 0 || a.numero >= ALUKSIA)
        return tavallinenTapa;
    return aitavat[a.numero];
}

} // namespace

int aikohde(const Player& p)
{
    int kohde = -1;
    double paras = HAKURAJA;
    for (int j = 0; j < players; j++) {
        const Player& t = player[j];
        if (j == p.numero || !pelissa(j) || t.kuolema >= LAHES_KOOTTU || t.tiimi == p.tiimi)
            continue;
        const double dx = t.x - p.x, dy = t.y - p.y;
        if (dx * dx + dy * dy < paras) {
            paras = dx * dx + dy * dy;
            kohde = j;
        }
    }
    if (kohde >= 0 || sets->aikohteet)
        return kohde;
    for (int j = 0; j < players; j++) {
        const Player& t = player[j];
        if (j == p.numero || !pelissa(j))
            continue;
        const double dx = t.x - p.x, dy = t.y - p.y;
        if (dx * dx + dy * dy < paras) {
            paras = dx * dx + dy * dy;
            kohde = j;
        }
    }
    return kohde;
}

double johtokulma(const Player& p, const Player& t)
{
    const double dx = t.x - p.x, dy = t.y - p.y;
    const double dist = std::sqrt(dx * dx + dy * dy);
    const double pv = p.alus.patinopeus;
    double aim = std::atan2(dy, dx);
    if (pv > 0.05 && pv < 4) {
        // Where the target will be when a shot gets there, each axis with its own closing speed.
        const double kx = t.xvauhti / (pv + p.xvauhti), ky = t.yvauhti / (pv + p.yvauhti);
        const double L = std::hypot(dist * kx + dx, dist * ky + dy);
        if (L <= kantama(p.alus))
            aim = std::atan2(dy + L * ky, dx + L * kx);
    } else if (pv < 0.05 && p.alus.patisade <= 2) {
        // Slow mines and shells: the time they take to cover the distance as they speed up.
        const double kiihtyvyys = pv * 0.5;
        const double L = std::sqrt(dist / kiihtyvyys) * std::hypot(t.xvauhti, t.yvauhti);
        const double k = std::sqrt(L / kiihtyvyys);
        aim = std::atan2(dy + k * t.yvauhti, dx + k * t.xvauhti);
    }
    return aim;
}

namespace {

// One frame of a computer pilot: the rules' own hunt, or with a goal of the objective layer a
// flight to its place (or a hunt of its chosen enemy) in place of the rules' thrust, steering
// and planet stages. Firing and the special stay the rules', at the nearest enemy in reach.
void ajattele(Player& p, const Aitavoite* g)
{
    const Aitapa& a = aitapa(p.alus);
    const bool paikka = g && g->paikka;
    const int kohde = g && g->kohde >= 0 ? g->kohde : aikohde(p);
    if (kohde < 0) {
        if (paikka)
            lennaPaikkaan(p, g->x, g->y);
        else
            valtaPlaneetta(p, a);
        p.pfire = false;
        p.pease = false;
        return;
    }
    const Player& T = player[kohde];
    Tilanne t = {p, T, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false};
    t.dx = T.x - p.x;
    t.dy = T.y - p.y;
    t.dist = std::sqrt(t.dx * t.dx + t.dy * t.dy);
    t.ang = std::atan2(t.dy, t.dx);
    t.angd = asteina(t.ang);
    t.h = p.kulma / 180 * PI;
    t.range = kantama(p.alus);
    t.pv = p.alus.patinopeus;
    t.aim = johtokulma(p, T);
    t.aimd = asteina(t.aim);

    if (paikka) {
        lennaPaikkaan(p, g->x, g->y);
    } else {
        const bool jahti = kaasuta(t, a);
        if (!jahti)
            ohjaa(t, a);
        t.pako = valtaPlaneetta(p, a);
    }
    p.pfire = a.ampuu(t);
    a.erikoinen(t);
}

} // namespace

void aisaannoilla(Player& p)
{
    ajattele(p, nullptr);
}

void Player::ailiiku()
{
    Aitavoite g;
    ajattele(*this, aitavoite(*this, g) ? &g : nullptr);
}

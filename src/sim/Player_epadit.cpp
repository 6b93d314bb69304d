// Special projectiles: one frame of each ship's own law (bolts, creepers, the fuel leech, drones,
// grenades, the gravity well, slime throwers, cluster bombs, mines, jitter bolts, the timed
// bomb), the planet's rules for them, the debris they throw, and slime stuck on a pilot.
#include "Player_epadit.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "Player.h"
#include "Player_liiku.h"
#include "Player_padit.h"
#include "Sets.h"
#include "main.h"
#include "scene.h"
#include "solut.h"
#include "tilasto.h"

bool limalaitetaan = false;
limajuttu netlima = {0, 0, 0, 0};

namespace {

const double PLANEETTA_NIELEE2 = 8 * 8;
const double PLANEETTA_VETAA2 = 40 * 40;
const double PLANEETAN_VETO = 0.1;

const double KOSKETUSKERROIN = 0.785;
// Creepers and slime throwers touch a little closer in.
const double LAHIKOSKETUS = 0.6;
// Seekers look this far for an enemy.
const double HAKURAJA = 560;

double rad(double asteet)
{
    return asteet / 180 * PI;
}

double asteina(double radiaanit)
{
    return radiaanit * 180 / PI;
}

bool kilpiYlhaalla(const Player& p)
{
    return onPiirre(p.alus, KILPI) && p.suojapaalla;
}

// Energy a special of pilot p takes from pilot t, also for the match statistics.
void vahingoita(const Player& p, Player& t, double maara)
{
    const float ennen = t.energia;
    t.energia = static_cast<float>(t.energia - maara);
    tilastoiOsuma(p, t, ennen - t.energia);
}

double etaisyys2(double x1, double y1, double x2, double y2)
{
    const double dx = x1 - x2, dy = y1 - y2;
    return dx * dx + dy * dy;
}

void liiku(Pati& s)
{
    s.x += s.xv;
    s.y += s.yv;
}

// Grenades and wells are nudged back towards the arena from beyond its walls.
void seinat(Pati& s)
{
    if (s.x > AREENA_X)
        s.xv -= 0.02f;
    if (s.x < -AREENA_X)
        s.xv += 0.02f;
    if (s.y > AREENA_Y)
        s.yv -= 0.02f;
    if (s.y < -AREENA_Y)
        s.yv += 0.02f;
}

void nyki(Pati& s)
{
    s.xv += static_cast<float>(random(100) / 1000 - 0.05);
    s.yv += static_cast<float>(random(100) / 1000 - 0.05);
}

// The planet: a master always lets it swallow what comes within 8; whether it pulls within 40
// depends on the kind, and so does whether a client sees the pull.
enum Planeetta {
    VETAA_MASTERILLA,  // a master pulls what it does not swallow
    VAIN_NIELEE,       // no pull at all
    VETAA_KAIKKIALLA,  // every machine pulls
};

void planeetta(Pati& s, Planeetta saanto, bool master)
{
    const double r2 = static_cast<double>(s.x) * s.x + static_cast<double>(s.y) * s.y;
    if (master && r2 < PLANEETTA_NIELEE2) {
        s.aika = 0;
        if (saanto == VETAA_MASTERILLA)
            return;
    }
    if (saanto == VAIN_NIELEE || (saanto == VETAA_MASTERILLA && !master))
        return;
    // Exactly at the centre there is no direction to pull in.
    if (r2 < PLANEETTA_VETAA2 && r2 > 0) {
        s.xv = static_cast<float>(s.xv - s.x / r2 * PLANEETAN_VETO);
        s.yv = static_cast<float>(s.yv - s.y / r2 * PLANEETAN_VETO);
    }
}

// --- Debris: the shared pool, free records in index order, up to the count ---

template <class Tayta>
void sirottele(int n, Tayta tayta)
{
    for (int i = vapaaSirpale(0); i >= 0 && n > 0; i = vapaaSirpale(i + 1), n--) {
        Sirpale& d = sirpale[i];
        d.z = 0;
        d.zv = 0;
        d.muoto = 0;
        tayta(d);
    }
}

// A planar velocity drawn per axis until its squared length is at most `raja`.
template <class Arvo>
void arvoNopeus(Sirpale& d, Arvo arvo, double raja)
{
    do {
        d.xv = arvo();
        d.yv = arvo();
    } while (d.xv * d.xv + d.yv * d.yv > raja);
}

// Ship 4's leech in the planet: a puff of coloured sparks. Their size is whatever the record
// last had.
void imijanSirpaleet(const Pati& s)
{
    sirottele(50, [&](Sirpale& d) {
        d.x = s.x;
        d.y = s.y;
        arvoNopeus(d, [] { return random(25) / 50 - 0.25; }, 0.09);
        d.maxaika = 150;
        d.aika = static_cast<int>(random(100) + 50);
        d.red = random(100) / 100;
        d.green = random(100) / 100;
        d.blue = random(100) / 100;
    });
}

// Ship 8's grenade: grey grit off the pilot it hit, carried on by the grenade.
void kranaatinSirpaleet(const Player& kohde, const Pati& s)
{
    sirottele(sets->detail * 50 + 150, [&](Sirpale& d) {
        d.x = kohde.x;
        d.y = kohde.y;
        arvoNopeus(d, [] { return random(200) / 1000 - 0.1; }, 0.01);
        d.xv += s.xv;
        d.yv += s.yv;
        d.maxaika = 75;
        d.aika = static_cast<int>(random(50) + 25);
        d.koko = random(40) / 100;
        const double harmaa = random(50) / 40 + 0.2;
        d.red = d.green = d.blue = harmaa;
    });
}

// Ship 23's bomb: a slow red cloud.
void pomminSirpaleet(const Pati& s)
{
    sirottele(sets->detail * 50 + 200, [&](Sirpale& d) {
        d.x = s.x;
        d.y = s.y;
        arvoNopeus(d, [] { return random(100) / 200 - 0.25; }, 0.0625);
        d.maxaika = 400;
        d.aika = static_cast<int>(random(300) + 100);
        d.koko = random(70) / 100;
        d.red = random(50) / 100 + 0.5;
        d.green = random(30) / 100;
        d.blue = random(30) / 100;
    });
}

// --- Pilots a pool can hit this frame ---

// Neither pilots' positions nor shields change during one pilot's special step (pushes change
// velocities only), so the pilots in reach are listed once, with a coarse grid over the arena
// that tells for each cell which of them could be touched there. A large pool then looks at
// one cell's few pilots instead of all sixteen.
enum Ulottuvuus {
    OSUMAETAISYYS,  // a projectile hit: the target's radius and the owner's primary radius
    MIINAETAISYYS,  // a mine: the target's radius and the mine's own
};

const int SOLUJA_X = 32, SOLUJA_Y = 24;
const double SOLU = 10;

struct Kohde {
    double x, y, raja2;
    int j;
};

// The cell of coordinate c along an axis of n cells of the given size from `alku`.
int soluAkselilla(double c, double alku, int n, double koko)
{
    return ::soluAkselilla((c - alku) * (1 / koko), n);
}

struct Kohteet {
    Kohde k[PELAAJIA];
    int n = 0;
    uint16_t solut[SOLUJA_Y][SOLUJA_X];  // bit m: k[m] can be touched in the cell

    static int sarake(double x) { return soluAkselilla(x, -AREENA_X, SOLUJA_X, SOLU); }
    static int rivi(double y) { return soluAkselilla(y, -AREENA_Y, SOLUJA_Y, SOLU); }

    void rakenna(const Player& p, Ulottuvuus u, bool omistajaan)
    {
        n = 0;
        for (auto& solurivi : solut)
            for (uint16_t& c : solurivi)
                c = 0;
        for (int j = 0; j < players; j++) {
            const Player& t = player[j];
            if ((j == p.numero && !omistajaan) || !pelissa(j) || kilpiYlhaalla(t))
                continue;
            Kohde& kohde = k[n];
            kohde.x = t.x;
            kohde.y = t.y;
            if (u == OSUMAETAISYYS) {
                kohde.raja2 = osumaraja2(t.alus, p.alus);
            } else {
                const double r = (p.alus.epatisade + t.alus.sade) * KOSKETUSKERROIN;
                kohde.raja2 = r * r;
            }
            kohde.j = j;
            // A hair wider than the reach, so the cells never turn away what the exact test allows.
            const double r = std::sqrt(kohde.raja2) * (1 + 1e-9) + 1e-9;
            for (int y = rivi(kohde.y - r); y <= rivi(kohde.y + r); y++)
                for (int x = sarake(kohde.x - r); x <= sarake(kohde.x + r); x++)
                    solut[y][x] |= static_cast<uint16_t>(1u << n);
            n++;
        }
    }

    // Calls f(pilot) for every listed pilot the projectile touches, in slot order.
    template <class F>
    void osumat(const Pati& s, F f) const
    {
        unsigned m = solut[rivi(s.y)][sarake(s.x)];
        while (m) {
            const int b = __builtin_ctz(m);
            m &= m - 1;
            const Kohde& kohde = k[b];
            if (etaisyys2(kohde.x, kohde.y, s.x, s.y) < kohde.raja2)
                f(player[kohde.j]);
        }
    }
};

// --- What a well can pull: the other pilots' projectiles in cells ---

const double KAIVON_ULOTTUVUUS = 40;
const double KAIVOSOLU = 10;
const int KAIVOSOLUJA_X = 32, KAIVOSOLUJA_Y = 24;

struct Kaivokohde {
    float x, y;
    Pati* pati;
    double sade;    // its pool's radius
};

// Other pilots' projectiles move only in their own steps, so while one pilot's wells act the
// places stay put and are kept here with the projectiles; the wells change only velocities and
// energies, which go to the pools themselves.
struct Kaivoruudukko {
    std::vector<Kaivokohde> kohteet;      // by cell, rows one after another
    std::vector<Kaivokohde> keratyt;
    std::vector<uint32_t> alku;           // cell c holds kohteet[alku[c] .. alku[c + 1])
    std::vector<uint32_t> paikka;

    static int sarake(double x) { return soluAkselilla(x, -AREENA_X, KAIVOSOLUJA_X, KAIVOSOLU); }
    static int rivi(double y) { return soluAkselilla(y, -AREENA_Y, KAIVOSOLUJA_Y, KAIVOSOLU); }
    static int soluNro(double x, double y) { return rivi(y) * KAIVOSOLUJA_X + sarake(x); }

    void rakenna(const Player& omistaja)
    {
        keratyt.clear();
        for (int j = 0; j < players; j++) {
            if (j == omistaja.numero || !pelissa(j))
                continue;
            Player& t = player[j];
            Pati* poolit[2] = {t.pati, t.epati};
            const int maarat[2] = {paikkoja(t.alus.maxpadit, maksimipadit), paikkoja(t.alus.maxepadit, maksimiepadit)};
            const double sateet[2] = {t.alus.patisade, t.alus.epatisade};
            for (int laji = 0; laji < 2; laji++)
                for (int i = 0; i < maarat[laji]; i++) {
                    Pati& q = poolit[laji][i];
                    if (q.aika > 0)
                        keratyt.push_back({q.x, q.y, &q, sateet[laji]});
                }
        }
        paikka.resize(keratyt.size());
        for (size_t k = 0; k < keratyt.size(); k++)
            paikka[k] = static_cast<uint32_t>(soluNro(keratyt[k].x, keratyt[k].y));
        jarjestaSoluihin(keratyt, paikka, KAIVOSOLUJA_X * KAIVOSOLUJA_Y, alku, kohteet);
    }

    // Every listed projectile in the cells the box of the reach around (x, y) touches: all
    // those within the reach are among them. A row of cells is one run of entries.
    template <class F>
    void lahella(double x, double y, F f) const
    {
        // A hair wider, so rounding never leaves out a cell.
        const double r = KAIVON_ULOTTUVUUS + 1e-3;
        const int x0 = sarake(x - r), x1 = sarake(x + r);
        const int y0 = rivi(y - r), y1 = rivi(y + r);
        for (int ry = y0; ry <= y1; ry++) {
            const uint32_t loppu = alku[ry * KAIVOSOLUJA_X + x1 + 1];
            for (uint32_t k = alku[ry * KAIVOSOLUJA_X + x0]; k < loppu; k++)
                f(kohteet[k]);
        }
    }
};

Kaivoruudukko kaivoruudukko;

// --- One pass over a pilot's special pool ---

struct Erikoislaki;

struct Kierros {
    Player& p;
    const Erikoislaki& laki;
    bool master;
    int paikat;          // slots in use
    // The offset to the nearest enemy a seeker last saw; one with no enemy of its own moves by it.
    double ex = 0, ey = 0;
    int vapaa = 0;       // where ship 16's bursts look for the next free slot this frame
    Kohteet kohteet;
    bool kohteetValmiit = false;
    bool kaivotValmiit = false;

    Kierros(Player& omistaja, const Erikoislaki& l)
        : p(omistaja), laki(l), master(!joinpeli), paikat(paikkoja(omistaja.alus.maxepadit, maksimiepadit))
    {
    }

    const Kohteet& kohteetNyt(Ulottuvuus u, bool omistajaan)
    {
        if (!kohteetValmiit) {
            kohteet.rakenna(p, u, omistajaan);
            kohteetValmiit = true;
        }
        return kohteet;
    }

    const Kaivoruudukko& kaivot()
    {
        if (!kaivotValmiit) {
            kaivoruudukko.rakenna(p);
            kaivotValmiit = true;
        }
        return kaivoruudukko;
    }
};

// Trait bits of a ship's row.
enum Erikoispiirre : unsigned {
    OMA_IKA = 1u << 0,          // the law counts the lifetime down itself (the cluster bombs)
    OSUU_OMISTAJAAN = 1u << 1,  // the projectiles can hit their own pilot
};

struct Erikoislaki {
    unsigned piirteet;
    // One frame of live slot i (after the common ageing unless OMA_IKA); null: no step at all.
    void (*askel)(Kierros& k, int i);
};

// The nearest pilot of another team closer than 560 (the first wins a tie), or -1 with d = 560.
int lahinVihollinen(const Player& p, const Pati& s, double& d)
{
    int paras = -1;
    d = HAKURAJA;
    for (int j = 0; j < players; j++) {
        const Player& t = player[j];
        if (j == p.numero || t.tiimi == p.tiimi || !pelissa(j))
            continue;
        const double e = std::sqrt(etaisyys2(s.x, s.y, t.x, t.y));
        if (e < d) {
            d = e;
            paras = j;
        }
    }
    return paras;
}

// A seeker remembers the offset from its enemy; with none it keeps the last one seen.
int etsi(Kierros& k, const Pati& s, double& d)
{
    const int j = lahinVihollinen(k.p, s, d);
    if (j >= 0) {
        k.ex = static_cast<double>(s.x) - player[j].x;
        k.ey = static_cast<double>(s.y) - player[j].y;
    }
    return j;
}

// A step of `v` against the remembered offset, scaled by the distance. Right on its target a
// seeker has no direction to go.
void kohti(Pati& s, double ex, double ey, double d, double v)
{
    if (!(d > 0))
        return;
    s.x = static_cast<float>(s.x - ex / d * v);
    s.y = static_cast<float>(s.y - ey / d * v);
}

// The standard hits, on a master: the projectile is gone, the pilot hurt and pushed. A removed
// projectile still hits the rest of those it touches this frame.
void tavallisetOsumat(Kierros& k, int i)
{
    if (!k.master)
        return;
    Pati& s = k.p.epati[i];
    const Alus& a = k.p.alus;
    k.kohteetNyt(OSUMAETAISYYS, (k.laki.piirteet & OSUU_OMISTAJAAN) != 0).osumat(s, [&](Player& t) {
        s.aika = 0;
        vahingoita(k.p, t, a.edamage);
        t.xvauhti = static_cast<float>(t.xvauhti + s.xv * a.epatipotkasu);
        t.yvauhti = static_cast<float>(t.yvauhti + s.yv * a.epatipotkasu);
    });
}

// --- The laws ---

// Ships 1, 2 and 20: straight bolts.
void pultti(Kierros& k, int i)
{
    Pati& s = k.p.epati[i];
    liiku(s);
    planeetta(s, VETAA_MASTERILLA, k.master);
    tavallisetOsumat(k, i);
}

// Ship 22: bolts that jitter.
void nykiva(Kierros& k, int i)
{
    Pati& s = k.p.epati[i];
    nyki(s);
    liiku(s);
    planeetta(s, VETAA_MASTERILLA, k.master);
    tavallisetOsumat(k, i);
}

// Ship 3: crawls straight at the nearest enemy and bursts on whatever it touches, its own
// pilot and team included.
void ryomija(Kierros& k, int i)
{
    Player& p = k.p;
    Pati& s = p.epati[i];
    planeetta(s, VAIN_NIELEE, k.master);
    double d;
    etsi(k, s, d);
    for (int j = 0; j < players; j++) {
        Player& t = player[j];
        if (!pelissa(j))
            continue;
        const double r = (p.alus.epatisade + t.alus.sade) * LAHIKOSKETUS;
        if (!(etaisyys2(t.x, t.y, s.x, s.y) < r * r))
            continue;
        if (k.master) {
            s.aika = 0;
            if (!kilpiYlhaalla(t))
                vahingoita(p, t, p.alus.edamage);
        }
        soitaTehoste(p.eosumisaani);
    }
    kohti(s, k.ex, k.ey, d, p.alus.easevauhti);
}

// Ship 4: the leech sticks to the nearest enemy and drinks its fuel every frame it touches;
// the target never knocks it off.
void imija(Kierros& k, int i)
{
    Player& p = k.p;
    Pati& s = p.epati[i];
    double d;
    int j = etsi(k, s, d);
    if (j < 0)
        j = 0;
    Player& t = player[j];
    if (d < (p.alus.epatisade + t.alus.sade) * KOSKETUSKERROIN) {
        soitaTehoste(p.eosumisaani);
        t.fuel = static_cast<float>(std::fmax(t.fuel - p.alus.edamage, 0.0));
        if (k.ex == 0)
            k.ex = 0.01;
        if (k.ey == 0)
            k.ey = 0.01;
        s.xv = static_cast<float>((k.ex > 0 ? 0.05 : -0.05) + t.xvauhti);
        s.yv = static_cast<float>((k.ey > 0 ? 0.05 : -0.05) + t.yvauhti);
    }
    // Dragged by how fast its own pilot flies.
    s.xv = static_cast<float>(s.xv / ((std::fabs(p.xvauhti) + 1) * 0.006 + 1));
    s.yv = static_cast<float>(s.yv / ((std::fabs(p.yvauhti) + 1) * 0.006 + 1));
    if (d > 0) {
        s.xv = static_cast<float>(s.xv - k.ex / d * p.alus.easevauhti);
        s.yv = static_cast<float>(s.yv - k.ey / d * p.alus.easevauhti);
    }
    liiku(s);
    s.kulma = static_cast<float>(asteina(std::atan2(k.ey, k.ex)) - 180);
    const double r2 = static_cast<double>(s.x) * s.x + static_cast<double>(s.y) * s.y;
    if (k.master && r2 < PLANEETTA_NIELEE2) {
        s.aika = 0;
        imijanSirpaleet(s);
    }
    planeetta(s, VETAA_KAIKKIALLA, false);
}

// A drone's zap line: the first free one of the owner's lines, for two drawn frames.
void zapViiva(Player& p, const Pati& s, const Player& t)
{
    for (int n = 0; n < VIIVOJA; n++) {
        Viivakasa& v = p.viivat[n];
        if (v.aika > 0)
            continue;
        v.x1 = s.x;
        v.y1 = s.y;
        v.x2 = t.x;
        v.y2 = t.y;
        v.r = 1;
        v.g = 1;
        v.aika = 2;
        v.xv = 0;
        v.yv = 0;
        return;
    }
}

// Ship 5: a drone hunts the nearest enemy, keeps a little off it and zaps it; in the last third
// of its life it flies home and gives its pilot a point of energy back.
void lennokki(Kierros& k, int i)
{
    Player& p = k.p;
    Pati& s = p.epati[i];
    const Alus& a = p.alus;
    planeetta(s, VAIN_NIELEE, k.master);
    if (s.ampumisviive > 0)
        s.ampumisviive--;
    if (s.aika < a.easekesto / 3) {
        const double dx = static_cast<double>(p.x) - s.x, dy = static_cast<double>(p.y) - s.y;
        const double r = std::sqrt(dx * dx + dy * dy);
        if (r > 0) {
            s.x = static_cast<float>(s.x + dx / r * a.easevauhti);
            s.y = static_cast<float>(s.y + dy / r * a.easevauhti);
        }
        if (k.master && etaisyys2(p.x, p.y, s.x, s.y) < a.sade * a.sade) {
            s.aika = 0;
            p.energia += 1;
        }
        return;
    }
    double d;
    int j = lahinVihollinen(p, s, d);
    if (j < 0)
        j = p.numero == 0 ? 1 : 0;
    Player& t = player[j];
    const double ex = static_cast<double>(s.x) - t.x, ey = static_cast<double>(s.y) - t.y;
    s.kulma = 90;
    const double R = t.alus.sade;
    if (d < 0.8) {
        if (k.master)
            s.aika = 0;
    } else if (d > R + 1.5) {
        kohti(s, ex, ey, d, a.easevauhti);
    } else if (d >= R + 1.2) {
        // In zapping range: it holds there until it may zap again.
        if (s.ampumisviive < 1) {
            s.ampumisviive = 30;
            if (!kilpiYlhaalla(t)) {
                soitaTehoste(p.eosumisaani);
                if (k.master)
                    vahingoita(p, t, a.edamage);
            }
            zapViiva(p, s, t);
        }
    } else {
        kohti(s, -ex, -ey, d, a.easevauhti);
    }
}

// Ship 8: a grenade that turns back at the walls and sprays grit off whoever it hits, its own
// pilot included.
void kranaatti(Kierros& k, int i)
{
    Player& p = k.p;
    Pati& s = p.epati[i];
    seinat(s);
    liiku(s);
    s.kulma = static_cast<float>(asteina(std::atan2(s.yv, s.xv)));
    planeetta(s, VETAA_KAIKKIALLA, k.master);
    k.kohteetNyt(OSUMAETAISYYS, true).osumat(s, [&](Player& t) {
        soitaTehoste(p.eosumisaani);
        if (k.master)
            s.aika = 0;
        kranaatinSirpaleet(t, s);
        vahingoita(p, t, p.alus.edamage);
        t.xvauhti = static_cast<float>(t.xvauhti + s.xv * p.alus.epatipotkasu);
        t.yvauhti = static_cast<float>(t.yvauhti + s.yv * p.alus.epatipotkasu);
    });
}

// Ship 9: a gravity well pulls the other pilots and their projectiles, and burns whatever sits
// in it, shield or not.
void kaivo(Kierros& k, int i)
{
    Player& p = k.p;
    Pati& s = p.epati[i];
    const Alus& a = p.alus;
    liiku(s);
    seinat(s);
    planeetta(s, VAIN_NIELEE, k.master);
    for (int j = 0; j < players; j++) {
        Player& t = player[j];
        if (j == p.numero || !pelissa(j))
            continue;
        const double wx = static_cast<double>(t.x) - s.x, wy = static_cast<double>(t.y) - s.y;
        const double d2 = wx * wx + wy * wy, d = std::sqrt(d2);
        if (d < KAIVON_ULOTTUVUUS && d2 > 0) {
            const double veto = 0.08 * a.paino / t.alus.paino;
            t.xvauhti = static_cast<float>(t.xvauhti - wx / d2 * veto);
            t.yvauhti = static_cast<float>(t.yvauhti - wy / d2 * veto);
        }
        if (d < (a.epatisade + t.alus.sade) * KOSKETUSKERROIN)
            vahingoita(p, t, a.edamage);
    }
    // Each projectile feels each well once, so visiting them by cells gives what visiting them
    // pilot by pilot, slot by slot would.
    const bool master = k.master;
    k.kaivot().lahella(s.x, s.y, [&](const Kaivokohde& e) {
        const double wx = static_cast<double>(e.x) - s.x, wy = static_cast<double>(e.y) - s.y;
        const double d2 = wx * wx + wy * wy;
        if (!(d2 < KAIVON_ULOTTUVUUS * KAIVON_ULOTTUVUUS))
            return;
        Pati& q = *e.pati;
        if (q.aika <= 0)
            return;
        if (d2 > 0) {
            q.xv = static_cast<float>(q.xv - wx / d2 * 0.08 * 5);
            q.yv = static_cast<float>(q.yv - wy / d2 * 0.08 * 5);
        }
        if (!master)
            return;
        // The distance itself only for those that may be in the burning reach: a hair past its
        // square, so the exact test below still decides.
        const double raja = (a.epatisade + e.sade) * KOSKETUSKERROIN;
        if (d2 < raja * raja * (1 + 1e-9) && std::sqrt(d2) < raja) {
            q.energia = static_cast<float>(q.energia - a.edamage);
            if (q.energia < 0)
                q.aika = 0;
        }
    });
}

// Ship 13: slime throwers crawl at the nearest enemy and stick to the enemies they touch,
// never to their own side.
void limaheitin(Kierros& k, int i)
{
    Player& p = k.p;
    Pati& s = p.epati[i];
    planeetta(s, VAIN_NIELEE, k.master);
    double d;
    etsi(k, s, d);
    for (int j = 0; j < players; j++) {
        Player& t = player[j];
        if (j == p.numero || t.tiimi == p.tiimi || !pelissa(j))
            continue;
        const double r = (p.alus.epatisade + t.alus.sade) * LAHIKOSKETUS;
        if (!(etaisyys2(t.x, t.y, s.x, s.y) < r * r))
            continue;
        s.aika = 0;
        t.lisaalima();
        soitaTehoste(p.eosumisaani);
    }
    kohti(s, k.ex, k.ey, d, p.alus.easevauhti);
}

// Ship 16's burst: n children in a ring, into the free slots after the frame's scan position.
// The scan never leaves the slots the ship uses.
void hajoa16(Kierros& k, float px, float py, int maara, double nopeus, float r, float g, float b)
{
    Player& p = k.p;
    for (int n = maara; n > 0;) {
        while (k.vapaa < k.paikat && p.epati[k.vapaa].aika > 0)
            k.vapaa++;
        if (k.vapaa >= k.paikat)
            return;
        n--;
        Pati& c = p.epati[k.vapaa];
        const float a = 2 * PI * n / maara;
        c.x = static_cast<float>(px + 3.5 * std::cos(a));
        c.y = static_cast<float>(py + 3.5 * std::sin(a));
        c.xv = static_cast<float>(nopeus * std::cos(a));
        c.yv = static_cast<float>(nopeus * std::sin(a));
        c.aika = static_cast<short>(p.alus.easekesto * 0.5);
        c.r = r;
        c.g = g;
        c.b = b;
    }
}

// Ship 16: a red bomb bursts into 20 green ones, each green into 15 blue; a blue one just goes.
void rypale16(Kierros& k, int i)
{
    Player& p = k.p;
    Pati& s = p.epati[i];
    if (s.aika == 1) {
        s.aika = 0;
        if (!k.master)
            return;
        // A child may take this very slot, so the parent is copied first.
        const Pati emo = s;
        if (emo.r == 1)
            hajoa16(k, emo.x, emo.y, 20, 0.4, 0, 1, 0);
        else if (emo.g == 1)
            hajoa16(k, emo.x, emo.y, 15, 0.3, 0, 0, 1);
        return;
    }
    s.aika--;
    liiku(s);
    k.kohteetNyt(OSUMAETAISYYS, true).osumat(s, [&](Player& t) {
        // Only pilots below and to the left of a point 3 past the bomb are tried.
        if (!(t.x - s.x < 3 && t.y - s.y < 3))
            return;
        soitaTehoste(p.eosumisaani);
        if (k.master) {
            s.aika = 0;
            vahingoita(p, t, p.alus.edamage);
        }
    });
}

// Ship 21's burst: a fan of 30 jittering children around the ship's heading, into free slots
// from the start of the pool.
void hajoa21(Player& p, const Pati& emo, int paikat)
{
    const Alus& a = p.alus;
    int m = 0;
    for (int n = 30; n > 0; n--) {
        while (m < paikat && p.epati[m].aika > 0)
            m++;
        if (m >= paikat)
            return;
        Pati& c = p.epati[m];
        const double kulma = rad(n * 12 + p.kulma);
        c.x = static_cast<float>(emo.x + a.sade * 1.3 * std::cos(kulma));
        c.y = static_cast<float>(emo.y + a.sade * 1.3 * std::sin(kulma));
        c.xv = static_cast<float>(emo.xv + a.easevauhti * (random(35) / 100 + 0.15) * std::cos(kulma));
        c.yv = static_cast<float>(emo.yv + a.easevauhti * (random(35) / 100 + 0.15) * std::sin(kulma));
        c.aika = static_cast<short>(a.easekesto * 0.5);
        c.kulma = 0;
        c.energia = static_cast<float>(a.epatienergia);
        c.r = 0;
        c.g = 1;
    }
}

// Ship 21: a red bomb bursts into a fan of green ones, which jitter; both can hit their pilot.
void rypale21(Kierros& k, int i)
{
    Player& p = k.p;
    Pati& s = p.epati[i];
    if (s.aika == 1) {
        s.aika = 0;
        if (k.master && s.r == 1) {
            const Pati emo = s;
            hajoa21(p, emo, k.paikat);
        }
        return;
    }
    s.aika--;
    if (s.g == 1)
        nyki(s);
    liiku(s);
    planeetta(s, VETAA_MASTERILLA, k.master);
    tavallisetOsumat(k, i);
}

// Ship 17: a mine waits where it was laid for anyone but its pilot.
void miina(Kierros& k, int i)
{
    if (!k.master)
        return;
    Player& p = k.p;
    Pati& s = p.epati[i];
    k.kohteetNyt(MIINAETAISYYS, false).osumat(s, [&](Player& t) {
        vahingoita(p, t, p.alus.edamage);
        s.aika = 0;
        soitaTehoste(p.eosumisaani);
    });
}

// Ship 23: the bomb sits still and goes off when its time is down to one frame: the blast
// hurts pilots and projectiles less the further they are, nothing from 25 on.
const double POMMIN_ULOTTUVUUS = 25;

bool pomminSisalla(const Pati& pommi, double x, double y, double& d)
{
    const double wx = x - pommi.x, wy = y - pommi.y;
    if (!(std::fabs(wx) < POMMIN_ULOTTUVUUS && std::fabs(wy) < POMMIN_ULOTTUVUUS))
        return false;
    d = std::sqrt(wx * wx + wy * wy);
    return d < POMMIN_ULOTTUVUUS;
}

void pommiPooliin(const Pati& pommi, Pati* padit, int maara, double damage, double hiipuminen)
{
    for (int m = 0; m < maara; m++) {
        Pati& q = padit[m];
        double d;
        if (q.aika <= 0 || !pomminSisalla(pommi, q.x, q.y, d))
            continue;
        q.energia = static_cast<float>(q.energia - (damage - hiipuminen * d));
        if (q.energia <= 0)
            q.aika = 0;
    }
}

void aikapommi(Kierros& k, int i)
{
    Player& p = k.p;
    Pati& s = p.epati[i];
    if (s.aika != 1)
        return;
    s.aika = 0;
    soitaTehoste(p.eosumisaani);
    const double damage = p.alus.edamage;
    for (int j = 0; j < players; j++) {
        Player& t = player[j];
        double d;
        if (pelissa(j) && !kilpiYlhaalla(t) && pomminSisalla(s, t.x, t.y, d))
            vahingoita(p, t, damage - 3.2 * d);
    }
    if (k.master) {
        for (int j = 0; j < players; j++) {
            Player& t = player[j];
            if (!pelissa(j))
                continue;
            if (t.alus.patiVoiHajota)
                pommiPooliin(s, t.pati, paikkoja(t.alus.maxpadit, maksimipadit), damage, 3.2);
            if (t.alus.epatiVoiHajota)
                pommiPooliin(s, t.epati, paikkoja(t.alus.maxepadit, maksimiepadit), damage, 4.0);
        }
    }
    pomminSirpaleet(s);
}

// One row per ship; ships whose special launches nothing have no step.
const Erikoislaki EI_ASKELTA = {0, nullptr};
const Erikoislaki erikoislait[ALUKSIA] = {
    /*  0 */ EI_ASKELTA,
    /*  1 */ {0, pultti},
    /*  2 */ {0, pultti},
    /*  3 */ {0, ryomija},
    /*  4 */ {0, imija},
    /*  5 */ {0, lennokki},
    /*  6 */ EI_ASKELTA,
    /*  7 */ EI_ASKELTA,
    /*  8 */ {0, kranaatti},
    /*  9 */ {0, kaivo},
    /* 10 */ EI_ASKELTA,
    /* 11 */ EI_ASKELTA,
    /* 12 */ EI_ASKELTA,
    /* 13 */ {0, limaheitin},
    /* 14 */ EI_ASKELTA,
    /* 15 */ EI_ASKELTA,
    /* 16 */ {OMA_IKA, rypale16},
    /* 17 */ {0, miina},
    /* 18 */ EI_ASKELTA,
    /* 19 */ EI_ASKELTA,
    /* 20 */ {OSUU_OMISTAJAAN, pultti},
    /* 21 */ {OMA_IKA | OSUU_OMISTAJAAN, rypale21},
    /* 22 */ {OSUU_OMISTAJAAN, nykiva},
    /* 23 */ {0, aikapommi},
};

const Erikoislaki& erikoislaki(const Alus& a)
{
    if (a.numero < 0 || a.numero >= ALUKSIA)
        return EI_ASKELTA;
    return erikoislait[a.numero];
}

} // namespace

void Player::liikutaePadit()
{
    const Erikoislaki& laki = erikoislaki(alus);
    if (!laki.askel)
        return;
    Kierros k(*this, laki);
    // Children a burst places further on fly their first frame in the same pass.
    for (int i = 0; i < k.paikat; i++) {
        Pati& s = epati[i];
        if (s.aika <= 0)
            continue;
        if (!(laki.piirteet & OMA_IKA))
            s.aika--;
        laki.askel(k, i);
    }
}

void Player::lisaalima()
{
    // A ship covered in 30 blobs takes no more: no blob, no news, no count past the pool.
    if (limacount < 0 || limacount >= LIMOJA)
        return;
    Pati& blob = lima[limacount];
    blob.aika = 400;
    blob.x = static_cast<float>(random(1500) / 1000 * alus.sade * KOSKETUSKERROIN - 0.75);
    blob.y = static_cast<float>(random(1500) / 1000 * alus.sade * KOSKETUSKERROIN - 0.75);
    if (hostpeli) {
        limalaitetaan = true;
        netlima.x = blob.x;
        netlima.y = blob.y;
        netlima.player = static_cast<short>(numero);
        netlima.kohta = static_cast<short>(limacount);
    }
    limacount++;
}

// Projectile against projectile: one pilot's two pools against its own and those of every later
// pilot. The rule is a plain pass (pilot, pool pairing, this pilot's slot, the other's slot, all
// in order); the contacts are found through a grid of cells instead of trying every pair, and
// are then applied in exactly the order of that pass, so the outcome is the pass's.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Player.h"
#include "Player_padit.h"
#include "main.h"
#include "scene.h"
#include "solut.h"

namespace {

const double KOSKETUSKERROIN = 0.785;

// Two pilots whose special pools are both this large do not test them against each other.
const double SUURI_ERIKOISPOOLI = 180;

enum { PERUS = 0, ERIKOIS = 1 };

// One pool of a pilot and its destruction rules.
struct Pooli {
    Pati* padit;
    int maara;        // slots in use
    double sade;
    double damage;
    bool voiHajota;   // its projectiles can be destroyed
    bool hajottaa;    // its projectiles destroy others
};

Pooli pooli(Player& p, int laji)
{
    const Alus& a = p.alus;
    if (laji == PERUS)
        return {p.pati, paikkoja(a.maxpadit, maksimipadit), a.patisade, a.damage, a.patiVoiHajota,
                a.patihajottaa};
    return {p.epati, paikkoja(a.maxepadit, maksimiepadit), a.epatisade, a.edamage, a.epatiVoiHajota,
            a.epatihajottaa};
}

// A pairing of this pilot's pool P with pool Q of pilot B; numbered 0..3 in test order:
// primary-primary, primary-special, special-primary, special-special.
struct Pari {
    bool kaytossa;
    bool qHajoaa;  // Q can be destroyed and P destroys
    bool pHajoaa;  // P can be destroyed and Q destroys
    float r;       // contact radius
};

// Contact of two projectiles whose pools have contact radius r: the cheap box first.
bool kosketus(float px, float py, float qx, float qy, float r)
{
    const double dx = static_cast<double>(qx) - px;
    const double dy = static_cast<double>(qy) - py;
    if (!(std::fabs(dx) < r && std::fabs(dy) < r))
        return false;
    const double raja = r * KOSKETUSKERROIN;
    return dx * dx + dy * dy < raja * raja;
}

// --- The grid: live projectiles of the pools tested, sorted by cell, the cells laid out row
// by row so that a row of cells is one run of entries. It covers the box the projectiles are
// in, with about one cell per projectile, so sorting and looking up cost what the live
// projectiles cost wherever they fly. Projectiles beyond a far limit fall into the edge cells;
// the exact test sorts them out. ---

const double KAUKORAJA = 1024;  // the grid covers at most +-this on each axis
const double PIENIN_SOLU = 2;   // cell side at least this, world units

struct Merkinta {
    float x, y;
    uint16_t pooli;    // 2 * pilot + pool kind
    uint16_t indeksi;  // slot
};

struct Ruudukko {
    std::vector<Merkinta> uudet;       // as collected
    std::vector<Merkinta> lajitellut;  // by cell
    std::vector<uint32_t> alku;        // cell c holds lajitellut[alku[c] .. alku[c + 1])
    std::vector<uint32_t> solut;
    double kulmaX = 0, kulmaY = 0;     // corner of the covered box
    double kaanteinen = 1;             // 1 / cell side
    int leveys = 1, korkeus = 1;

    void tyhjenna() { uudet.clear(); }

    void lisaa(float x, float y, int poolinro, int indeksi)
    {
        uudet.push_back({x, y, static_cast<uint16_t>(poolinro), static_cast<uint16_t>(indeksi)});
    }

    int sarake(double x) const { return soluAkselilla((x - kulmaX) * kaanteinen, leveys); }
    int rivi(double y) const { return soluAkselilla((y - kulmaY) * kaanteinen, korkeus); }

    void rakenna()
    {
        const size_t n = uudet.size();
        double x0 = KAUKORAJA, y0 = KAUKORAJA, x1 = -KAUKORAJA, y1 = -KAUKORAJA;
        for (const Merkinta& e : uudet) {
            x0 = std::min(x0, static_cast<double>(e.x));
            x1 = std::max(x1, static_cast<double>(e.x));
            y0 = std::min(y0, static_cast<double>(e.y));
            y1 = std::max(y1, static_cast<double>(e.y));
        }
        kulmaX = std::max(x0, -KAUKORAJA);
        kulmaY = std::max(y0, -KAUKORAJA);
        const double w = std::max(std::min(x1, KAUKORAJA) - kulmaX, PIENIN_SOLU);
        const double h = std::max(std::min(y1, KAUKORAJA) - kulmaY, PIENIN_SOLU);
        const double sivu = std::max(std::sqrt(w * h / static_cast<double>(n ? n : 1)), PIENIN_SOLU);
        kaanteinen = 1 / sivu;
        leveys = static_cast<int>(std::ceil(w / sivu)) + 1;
        korkeus = static_cast<int>(std::ceil(h / sivu)) + 1;
        solut.resize(n);
        for (size_t k = 0; k < n; k++)
            solut[k] = static_cast<uint32_t>(rivi(uudet[k].y) * leveys + sarake(uudet[k].x));
        jarjestaSoluihin(uudet, solut, static_cast<size_t>(leveys) * korkeus, alku, lajitellut);
    }

    // Calls f for every entry in the cells the box around (x, y) of half-side r touches.
    template <class F>
    void kay(float x, float y, double r, F f) const
    {
        // A small margin so rounding never leaves out a cell a contact could be in.
        const double m = r + 1e-3;
        const int x0 = sarake(x - m), x1 = sarake(x + m);
        const int y0 = rivi(y - m), y1 = rivi(y + m);
        for (int cy = y0; cy <= y1; cy++) {
            const uint32_t loppu = alku[cy * leveys + x1 + 1];
            for (uint32_t k = alku[cy * leveys + x0]; k < loppu; k++)
                f(lajitellut[k]);
        }
    }
};

// The pools of the pilots after the calling one. A pilot's projectiles move, appear and change
// pool only in its own step of the frame's movement pass, so during one pass the picture taken
// when first needed stays true for every later pilot until that pilot's own turn; they are
// only destroyed in between, which the pass reads from the pools themselves. Outside a pass
// the picture is taken afresh for each call.
Ruudukko muut[2];             // by pool kind
// The special pools of `muut` below the large size alone: a pilot with a large special pool
// meets no other one, so its specials look only here. Sorted out of `muut` when first needed.
Ruudukko muutPienet;
bool muutPienetValmis = false;
bool kierros = false;        // a movement pass is under way
bool muutKelpaa = false;     // `muut` was taken during this pass...
int muutAlkaen = 0;          // ...of the pilots from this index on
Pati* muutPadit[PELAAJIA][2];
int muutMaara[PELAAJIA][2];

// This pilot's own pools, as they stand now.
Ruudukko omaRuudukko[2];

// Contacts found, as (pilot B, pairing, slot of p, slot of q) packed so that sorting puts them
// in the order of the plain pass.
std::vector<uint64_t> kosketukset;

uint64_t avain(int b, int pari, int i, int m)
{
    return (static_cast<uint64_t>(b) << 36) | (static_cast<uint64_t>(pari) << 32) |
           (static_cast<uint64_t>(i) << 16) | static_cast<uint64_t>(m);
}

bool elossa(const Pati& s)
{
    return s.aika > 0;
}

bool aarellinen(const Pati& s)
{
    return std::isfinite(s.x) && std::isfinite(s.y);
}

bool suuriErikoispooli(const Player& p)
{
    return p.alus.maxepadit >= SUURI_ERIKOISPOOLI;
}

void lisaaPooli(Ruudukko& r, int b, int ql)
{
    const Pooli Q = pooli(player[b], ql);
    // A pool that neither destroys nor can be destroyed meets nothing.
    if (!Q.voiHajota && !Q.hajottaa)
        return;
    for (int m = 0; m < Q.maara; m++)
        if (elossa(Q.padit[m]) && aarellinen(Q.padit[m]))
            r.lisaa(Q.padit[m].x, Q.padit[m].y, 2 * b + ql, m);
}

void otaMuut(int alkaen)
{
    muut[PERUS].tyhjenna();
    muut[ERIKOIS].tyhjenna();
    muutPienetValmis = false;
    for (int b = alkaen; b < players; b++)
        for (int ql = 0; ql < 2; ql++) {
            const Pooli Q = pooli(player[b], ql);
            muutPadit[b][ql] = Q.padit;
            muutMaara[b][ql] = Q.maara;
            if (pelissa(b))
                lisaaPooli(muut[ql], b, ql);
        }
    muut[PERUS].rakenna();
    muut[ERIKOIS].rakenna();
    muutAlkaen = alkaen;
    muutKelpaa = kierros;
}

const Ruudukko& pienetMuut()
{
    if (!muutPienetValmis) {
        muutPienet.tyhjenna();
        for (const Merkinta& e : muut[ERIKOIS].uudet)
            if (!suuriErikoispooli(player[e.pooli >> 1]))
                muutPienet.lisaa(e.x, e.y, e.pooli, e.indeksi);
        muutPienet.rakenna();
        muutPienetValmis = true;
    }
    return muutPienet;
}

// Does `muut` still show the pilots after pilot a as they are?
bool muutAjan(int a)
{
    if (!muutKelpaa || a + 1 < muutAlkaen)
        return false;
    for (int b = a + 1; b < players; b++)
        for (int ql = 0; ql < 2; ql++) {
            const Pooli Q = pooli(player[b], ql);
            if (Q.padit != muutPadit[b][ql] || Q.maara != muutMaara[b][ql])
                return false;
        }
    return true;
}

} // namespace

void Player::tarkistaHajosikoPadit()
{
    Player& a = *this;
    const Pooli omat[2] = {pooli(a, PERUS), pooli(a, ERIKOIS)};
    const bool omatOhi = (patilaki(a.alus).piirteet & OMAT_ERIKOISET_OHI) != 0;

    // Which pairings run, and with what radius.
    Pari parit[PELAAJIA][4] = {};
    // Largest reach between each of our pool kinds and each kind of our own (oma) and of the
    // later pilots' (muu) pools (-1: none).
    double suurinOma[2][2] = {{-1, -1}, {-1, -1}};
    double suurinMuu[2][2] = {{-1, -1}, {-1, -1}};
    for (int b = a.numero; b < players; b++) {
        if (!pelissa(b))
            continue;
        Player& pb = player[b];
        const Pooli toiset[2] = {pooli(pb, PERUS), pooli(pb, ERIKOIS)};
        for (int n = 0; n < 4; n++) {
            const int pl = n >> 1, ql = n & 1;
            const Pooli& P = omat[pl];
            const Pooli& Q = toiset[ql];
            Pari& pari = parit[b][n];
            pari.qHajoaa = Q.voiHajota && P.hajottaa;
            pari.pHajoaa = P.voiHajota && Q.hajottaa;
            pari.kaytossa = pari.qHajoaa || pari.pHajoaa;
            if (n == 3 && ((b == a.numero && omatOhi) ||
                           (a.alus.maxepadit >= SUURI_ERIKOISPOOLI &&
                            pb.alus.maxepadit >= SUURI_ERIKOISPOOLI)))
                pari.kaytossa = false;
            // Special against primary measures with both primary radii.
            const double r = n == 2 ? pb.alus.patisade + a.alus.patisade : P.sade + Q.sade;
            pari.r = static_cast<float>(r);
            if (!pari.kaytossa || P.maara == 0 || Q.maara == 0)
                continue;
            // A contact is inside the reach on both axes.
            double& suurin = (b == a.numero ? suurinOma : suurinMuu)[pl][ql];
            suurin = std::max(suurin, pari.r * KOSKETUSKERROIN);
        }
    }
    double suurin[2];  // by our pool kind, over everything
    for (int pl = 0; pl < 2; pl++)
        suurin[pl] = std::max(std::max(suurinOma[pl][0], suurinOma[pl][1]),
                              std::max(suurinMuu[pl][0], suurinMuu[pl][1]));
    // Nothing of ours alive that could touch anything: no grid needed.
    bool jotain = false;
    for (int pl = 0; pl < 2 && !jotain; pl++)
        for (int i = 0; suurin[pl] >= 0 && i < omat[pl].maara && !jotain; i++)
            jotain = elossa(omat[pl].padit[i]);
    if (!jotain)
        return;

    if (!muutAjan(a.numero))
        otaMuut(a.numero + 1);
    for (int ql = 0; ql < 2; ql++) {
        omaRuudukko[ql].tyhjenna();
        lisaaPooli(omaRuudukko[ql], a.numero, ql);
        omaRuudukko[ql].rakenna();
    }

    kosketukset.clear();
    for (int pl = 0; pl < 2; pl++) {
        if (suurin[pl] < 0)
            continue;
        const Pooli& P = omat[pl];
        for (int i = 0; i < P.maara; i++) {
            const Pati& p = P.padit[i];
            if (!elossa(p) || !aarellinen(p))
                continue;
            for (int ql = 0; ql < 2; ql++) {
                const int n = 2 * pl + ql;
                const auto kokeile = [&](const Merkinta& e) {
                    const int b = e.pooli >> 1;
                    const Pari& pari = parit[b][n];
                    if (!pari.kaytossa || (b == a.numero && e.indeksi == i))
                        return;
                    if (kosketus(p.x, p.y, e.x, e.y, pari.r))
                        kosketukset.push_back(avain(b, n, i, e.indeksi));
                };
                if (suurinOma[pl][ql] >= 0)
                    omaRuudukko[ql].kay(p.x, p.y, suurinOma[pl][ql], kokeile);
                if (suurinMuu[pl][ql] < 0)
                    continue;
                // Pilots up to this one are in `muut` as they stood before they moved.
                const Ruudukko& toiset = n == 3 && suuriErikoispooli(a) ? pienetMuut() : muut[ql];
                toiset.kay(p.x, p.y, suurinMuu[pl][ql], [&](const Merkinta& e) {
                    if ((e.pooli >> 1) > a.numero)
                        kokeile(e);
                });
            }
        }
    }
    if (!kierros)
        muutKelpaa = false;
    std::sort(kosketukset.begin(), kosketukset.end());

    // The plain pass, visiting only the pairs that touch.
    uint64_t valmis = ~static_cast<uint64_t>(0);  // (B, pairing, slot) of a p done with that Q
    for (const uint64_t k : kosketukset) {
        if (k >> 16 == valmis)
            continue;
        const int b = static_cast<int>(k >> 36), n = static_cast<int>((k >> 32) & 3);
        const int i = static_cast<int>((k >> 16) & 0xFFFF), m = static_cast<int>(k & 0xFFFF);
        const Pooli& P = omat[n >> 1];
        const Pooli Q = pooli(player[b], n & 1);
        Pati& p = P.padit[i];
        Pati& q = Q.padit[m];
        if (!elossa(p) || !elossa(q))
            continue;
        const Pari& pari = parit[b][n];
        if (pari.qHajoaa) {
            q.energia -= P.damage;
            if (q.energia <= 0)
                q.aika = 0;
        }
        if (pari.pHajoaa) {
            p.energia -= Q.damage;
            if (p.energia <= 0)
                p.aika = 0;
            valmis = k >> 16;
        }
    }
}

PatiKierros::PatiKierros()
{
    kierros = true;
    muutKelpaa = false;
}

PatiKierros::~PatiKierros()
{
    kierros = false;
    muutKelpaa = false;
}

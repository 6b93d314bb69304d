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

// --- The grid: live projectiles of the other pools, bucketed by cell through a hash table
// sized to their number, so building and looking up cost what the live projectiles cost. ---

const double SOLU = 4;            // cell side, world units
const int SOLURAJA = 1 << 14;     // cell coordinates are clamped to +-this (far-off shots share
                                  // the edge cells; the exact test sorts them out)

struct Merkinta {
    float x, y;
    uint32_t solu;     // the cell, packed
    uint16_t pooli;    // 2 * pilot + pool kind
    uint16_t indeksi;  // slot
};

int solukoordinaatti(double v)
{
    const double c = std::floor(v / SOLU);
    if (!(c > -SOLURAJA))
        return -SOLURAJA;
    if (c > SOLURAJA)
        return SOLURAJA;
    return static_cast<int>(c);
}

uint32_t pakkaa(int cx, int cy)
{
    return (static_cast<uint32_t>(cx + SOLURAJA) << 16) | static_cast<uint32_t>(cy + SOLURAJA);
}

uint32_t hajautus(uint32_t solu)
{
    uint32_t h = solu * 2654435761u;
    return h ^ (h >> 15);
}

struct Ruudukko {
    std::vector<Merkinta> uudet;     // as collected
    std::vector<Merkinta> lajitellut; // by bucket
    std::vector<uint32_t> alku;      // bucket b holds lajitellut[alku[b] .. alku[b + 1])
    std::vector<uint32_t> kori;
    uint32_t maski = 0;

    void tyhjenna() { uudet.clear(); }

    void lisaa(float x, float y, int poolinro, int indeksi)
    {
        uudet.push_back({x, y, pakkaa(solukoordinaatti(x), solukoordinaatti(y)),
                         static_cast<uint16_t>(poolinro), static_cast<uint16_t>(indeksi)});
    }

    void rakenna()
    {
        const size_t n = uudet.size();
        size_t koko = 16;
        while (koko < 2 * n)
            koko *= 2;
        maski = static_cast<uint32_t>(koko - 1);
        alku.assign(koko + 1, 0);
        kori.resize(n);
        for (size_t k = 0; k < n; k++) {
            kori[k] = hajautus(uudet[k].solu) & maski;
            alku[kori[k] + 1]++;
        }
        for (size_t b = 0; b < koko; b++)
            alku[b + 1] += alku[b];
        lajitellut.resize(n);
        for (size_t k = 0; k < n; k++)
            lajitellut[alku[kori[k]]++] = uudet[k];
        // The placing moved every start to the next bucket's; shift them back.
        for (size_t b = koko; b > 0; b--)
            alku[b] = alku[b - 1];
        alku[0] = 0;
    }

    // Calls f for every entry in the cells the box around (x, y) of half-side r touches.
    template <class F>
    void kay(float x, float y, double r, F f) const
    {
        // A small margin so rounding never leaves out a cell a contact could be in.
        const double m = r + 1e-3;
        const int x0 = solukoordinaatti(x - m), x1 = solukoordinaatti(x + m);
        const int y0 = solukoordinaatti(y - m), y1 = solukoordinaatti(y + m);
        for (int cy = y0; cy <= y1; cy++)
            for (int cx = x0; cx <= x1; cx++) {
                const uint32_t solu = pakkaa(cx, cy);
                const uint32_t b = hajautus(solu) & maski;
                for (uint32_t k = alku[b]; k < alku[b + 1]; k++)
                    if (lajitellut[k].solu == solu)
                        f(lajitellut[k]);
            }
    }
};

Ruudukko ruudukko;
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

} // namespace

void Player::tarkistaHajosikoPadit()
{
    Player& a = *this;
    const Pooli omat[2] = {pooli(a, PERUS), pooli(a, ERIKOIS)};
    const bool omatOhi = (patilaki(a.alus).piirteet & OMAT_ERIKOISET_OHI) != 0;

    // Which pairings run, and with what radius.
    Pari parit[PELAAJIA][4] = {};
    bool kaytetty[PELAAJIA][2] = {};  // pool of pilot B is tested against some pool of ours
    double suurin[2] = {-1, -1};      // largest contact radius of each of our pools
    for (int b = a.numero; b < players; b++) {
        if (!pelissa(b))
            continue;
        Player& pb = player[b];
        const Pooli muut[2] = {pooli(pb, PERUS), pooli(pb, ERIKOIS)};
        for (int n = 0; n < 4; n++) {
            const int pl = n >> 1, ql = n & 1;
            const Pooli& P = omat[pl];
            const Pooli& Q = muut[ql];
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
            kaytetty[b][ql] = true;
            suurin[pl] = std::max(suurin[pl], static_cast<double>(pari.r));
        }
    }
    // Nothing of ours alive that could touch anything: no grid needed.
    bool jotain = false;
    for (int pl = 0; pl < 2 && !jotain; pl++)
        for (int i = 0; suurin[pl] >= 0 && i < omat[pl].maara && !jotain; i++)
            jotain = elossa(omat[pl].padit[i]);
    if (!jotain)
        return;

    ruudukko.tyhjenna();
    for (int b = a.numero; b < players; b++)
        for (int ql = 0; ql < 2; ql++) {
            if (!kaytetty[b][ql])
                continue;
            const Pooli Q = pooli(player[b], ql);
            for (int m = 0; m < Q.maara; m++)
                if (elossa(Q.padit[m]) && aarellinen(Q.padit[m]))
                    ruudukko.lisaa(Q.padit[m].x, Q.padit[m].y, 2 * b + ql, m);
        }
    if (ruudukko.uudet.empty())
        return;
    ruudukko.rakenna();

    kosketukset.clear();
    for (int pl = 0; pl < 2; pl++) {
        if (suurin[pl] < 0)
            continue;
        const Pooli& P = omat[pl];
        for (int i = 0; i < P.maara; i++) {
            const Pati& p = P.padit[i];
            if (!elossa(p) || !aarellinen(p))
                continue;
            ruudukko.kay(p.x, p.y, suurin[pl], [&](const Merkinta& e) {
                const int b = e.pooli >> 1, ql = e.pooli & 1;
                const int n = 2 * pl + ql;
                const Pari& pari = parit[b][n];
                if (!pari.kaytossa || (b == a.numero && e.indeksi == i))
                    return;
                if (kosketus(p.x, p.y, e.x, e.y, pari.r))
                    kosketukset.push_back(avain(b, n, i, e.indeksi));
            });
        }
    }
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

// Cost of one simulation frame with 16 pilots at the highest detail: flying with random buttons
// and empty pools; a match of 16 computer pilots, and their decisions alone (also with the goals
// of the objective modes); a typical mix of
// ships with live projectiles; every pool full (the worst case); 1 000 to 16 000 live
// projectiles, to show the cost grows with what is alive; and the special projectiles: 16 burst
// cluster bombs' children, and every special in use (at once at their fullest, and as the fuel
// paces them), each also with the special projectile step alone (specialsOnly:1).
// Pools are filled directly and put back every few frames, so the number alive stays put.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "../tests/sim/ottelun_tietueet.h"
#include "ctf.h"
#include "domination.h"
#include "scene.h"
#include "sieni.h"

namespace {

void rakennaOttelu()
{
    std::srand(7);
    luoOttelu(3, PELAAJIA);
    alota();
    for (int i = 0; i < players; i++) {
        Player& p = player[i];
        p.numero = i;
        p.tiimi = i % 4;
        p.asetaAlus(alus[1]);
        p.uudestaan(alus[i * 7 % ALUKSIA]);
        // Two crowds of eight facing each other across the planet.
        const bool vasen = i < 8;
        p.x = vasen ? -60.0f + (i % 4) * 3 : 60.0f - (i % 4) * 3;
        p.y = static_cast<float>((i % 8) / 4 * 4);
        p.kulma = p.asekulma = vasen ? 0.0f : 180.0f;
        p.pylos = true;
    }
}

// Buttons change now and then, as a player's would.
void painaNappeja(int frame)
{
    Player& p = player[frame % PELAAJIA];
    if (random(10) < 3) {
        p.pylos = random(3) >= 1;
        p.pleft = random(3) >= 2;
        p.pright = random(3) >= 2;
    }
}

void BM_calculateFrame16(benchmark::State& state)
{
    rakennaOttelu();
    int frame = 0;
    for (auto _ : state) {
        painaNappeja(frame);
        calculateFrame(frame++);
    }
    state.SetItemsProcessed(state.iterations());
    puraOttelu();
}
BENCHMARK(BM_calculateFrame16)->Unit(benchmark::kMicrosecond);

// A real match of 16 computer pilots: they hunt, fire, die and come back as in the game. The
// first 2 000 frames are played before timing, so the pools hold what a fight keeps alive.
void computerMatch()
{
    rakennaOttelu();
    for (int i = 0; i < players; i++) {
        player[i].ihmispelaaja = false;
        player[i].tiimi = i;
    }
    for (int f = 0; f < 2000; f++)
        calculateFrame(f);
}

void BM_frame16Computers(benchmark::State& state)
{
    computerMatch();
    int frame = 2000;
    for (auto _ : state)
        calculateFrame(frame++);
    state.SetItemsProcessed(state.iterations());
    puraOttelu();
}
BENCHMARK(BM_frame16Computers)->Unit(benchmark::kMicrosecond);

// Every computer pilot's decision, once per iteration, in the match as it stands.
void ajatteleKaikki(benchmark::State& state)
{
    for (auto _ : state) {
        for (int i = 0; i < players; i++)
            player[i].ailiiku();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    puraOttelu();
}

// The computer pilots' share of that frame: their 16 decisions alone, in a mid-match state.
void BM_ailiiku16(benchmark::State& state)
{
    computerMatch();
    ajatteleKaikki(state);
}
BENCHMARK(BM_ailiiku16)->Unit(benchmark::kMicrosecond);

// The same 16 decisions in an objective match (range(0): domination 2, capture the flower 3,
// the mushroom 4), two teams of eight, after 2 000 frames of play: the goal layer's choice and
// steering on top of the rules. Its cost is this less BM_ailiiku16.
void BM_ailiiku16Tavoite(benchmark::State& state)
{
    rakennaOttelu();
    gamemode = static_cast<int>(state.range(0));
    for (int i = 0; i < players; i++) {
        player[i].ihmispelaaja = false;
        player[i].tiimi = i % 2;
    }
    alustaDPisteet();
    aloitaDPisteet();
    alustaCPisteet();
    aloitaCPisteet();
    alustaSPisteet();
    for (int f = 0; f < 2000; f++)
        calculateFrame(f);
    ajatteleKaikki(state);
}
BENCHMARK(BM_ailiiku16Tavoite)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

// --- Matches with live projectiles ---

// A projectile somewhere in the arena (or in a field `levitys` times as wide and high) away
// from the planet, flying at its ship's speed.
void laitaPati(Pati& s, double nopeus, double energia, double aika, double levitys = 1)
{
    s = Pati();
    do {
        s.x = static_cast<float>((random(320) - 160) * levitys);
        s.y = static_cast<float>((random(240) - 120) * levitys);
    } while (s.x * s.x + s.y * s.y < 45 * 45);
    const double a = random(2 * 3.1415927);
    s.xv = static_cast<float>(nopeus * std::cos(a));
    s.yv = static_cast<float>(nopeus * std::sin(a));
    s.kulma = static_cast<float>(a * 180 / 3.1415927);
    s.energia = static_cast<float>(energia);
    s.aika = static_cast<short>(aika < 1 ? 1 : aika > 30000 ? 30000 : aika);
}

// The pools and pilots as they were set up; the frames between two restores play on from it.
struct Alkutila {
    std::vector<Pati> pati[PELAAJIA], epati[PELAAJIA];
    float x[PELAAJIA], y[PELAAJIA], xv[PELAAJIA], yv[PELAAJIA];
    int elossa = 0;

    void talleta()
    {
        elossa = 0;
        for (int i = 0; i < players; i++) {
            const Player& p = player[i];
            pati[i].assign(p.pati, p.pati + maksimipadit);
            epati[i].assign(p.epati, p.epati + maksimiepadit);
            x[i] = p.x;
            y[i] = p.y;
            xv[i] = p.xvauhti;
            yv[i] = p.yvauhti;
            for (const Pati& s : pati[i])
                elossa += s.aika > 0;
            for (const Pati& s : epati[i])
                elossa += s.aika > 0;
        }
    }

    void palauta() const
    {
        for (int i = 0; i < players; i++) {
            Player& p = player[i];
            std::memcpy(static_cast<void*>(p.pati), pati[i].data(), pati[i].size() * sizeof(Pati));
            std::memcpy(static_cast<void*>(p.epati), epati[i].data(), epati[i].size() * sizeof(Pati));
            p.x = x[i];
            p.y = y[i];
            p.xvauhti = xv[i];
            p.yvauhti = yv[i];
            // Nobody dies: a death would empty the pools.
            p.energia = 1e6f;
            p.kuolema = 0;
        }
    }
};

// Frames between two restores of the pools.
const int JAKSO = 32;

// The whole frame, or (erikoisetVain) only every pilot's special projectile step, its share.
void ajaOttelu(benchmark::State& state, const Alkutila& alku, bool erikoisetVain = false)
{
    int frame = 0;
    for (auto _ : state) {
        if (frame % JAKSO == 0) {
            state.PauseTiming();
            alku.palauta();
            state.ResumeTiming();
        }
        if (erikoisetVain) {
            for (int i = 0; i < players; i++)
                player[i].liikutaePadit();
            frame++;
            continue;
        }
        painaNappeja(frame);
        calculateFrame(frame++);
    }
    state.counters["live"] = alku.elossa;
    state.SetItemsProcessed(state.iterations());
}

// Pilots on ships `laivat` (cycled over the 16), firing.
void ottelu(const std::vector<int>& laivat)
{
    rakennaOttelu();
    for (int i = 0; i < players; i++) {
        Player& p = player[i];
        p.uudestaan(alus[laivat[i % laivat.size()]]);
        p.pfire = true;
        p.energia = 1e6f;
    }
}

// (a) The usual mix, each pool holding what continuous fire keeps alive: a shot every
// ampumisnopeus frames living patiaika frames (ships 0, 12, 19 and 21 fire several at once),
// and a few special projectiles.
void BM_frameTypicalMix(benchmark::State& state)
{
    rakennaOttelu();
    for (int i = 0; i < players; i++) {
        Player& p = player[i];
        p.pfire = true;
        p.energia = 1e6f;
        const Alus& a = p.alus;
        const int kerralla = a.numero == 21 ? 18 : a.numero == 12 ? 3 : (a.numero == 0 || a.numero == 19) ? 2 : 1;
        const int n = std::min(static_cast<int>(a.maxpadit),
                               static_cast<int>(std::ceil(a.patiaika / a.ampumisnopeus)) * kerralla);
        for (int k = 0; k < n; k++)
            laitaPati(p.pati[k], a.patinopeus, a.patienergia, random(a.patiaika));
        const int e = std::min(static_cast<int>(a.maxepadit), 10);
        for (int k = 0; k < e; k++)
            laitaPati(p.epati[k], a.easevauhti, a.epatienergia, random(a.easekesto));
    }
    Alkutila alku;
    alku.talleta();
    ajaOttelu(state, alku);
    puraOttelu();
}
BENCHMARK(BM_frameTypicalMix)->Unit(benchmark::kMicrosecond);

// (b) The worst case: ships 8, 21 and 22 (200-slot primary pools) with both pools full.
void BM_frameEveryPoolFull(benchmark::State& state)
{
    ottelu({8, 21, 22});
    for (int i = 0; i < players; i++) {
        Player& p = player[i];
        const Alus& a = p.alus;
        for (int k = 0; k < static_cast<int>(a.maxpadit); k++)
            laitaPati(p.pati[k], a.patinopeus, a.patienergia, random(a.patiaika));
        for (int k = 0; k < static_cast<int>(a.maxepadit); k++)
            laitaPati(p.epati[k], a.easevauhti, a.epatienergia, random(a.easekesto));
    }
    Alkutila alku;
    alku.talleta();
    ajaOttelu(state, alku);
    puraOttelu();
}
BENCHMARK(BM_frameEveryPoolFull)->Unit(benchmark::kMicrosecond);

// (d) Sparks into a crowded debris pool: 16 pilots thrusting and firing while the lower
// 1 200 of the 1 500 debris slots hold a long explosion cloud, so every spray's search for the
// lowest free slot has the cloud to get past. The cloud is put back with the pools.
void BM_frameCrowdedDebris(benchmark::State& state)
{
    ottelu({1, 3, 7, 11});
    Alkutila alku;
    alku.talleta();
    std::vector<Sirpale> pilvi(sirpale, sirpale + sirpaleita);
    for (int i = 0; i < sirpaleita; i++) {
        pilvi[i] = Sirpale();
        pilvi[i].aika = i < 1200 ? 30000 : 0;
        pilvi[i].maxaika = 30000;
    }
    int frame = 0;
    for (auto _ : state) {
        if (frame % JAKSO == 0) {
            state.PauseTiming();
            alku.palauta();
            std::copy(pilvi.begin(), pilvi.end(), sirpale);
            state.ResumeTiming();
        }
        painaNappeja(frame);
        calculateFrame(frame++);
    }
    state.SetItemsProcessed(state.iterations());
    puraOttelu();
}
BENCHMARK(BM_frameCrowdedDebris)->Unit(benchmark::kMicrosecond);

// (c) Scaling: N live projectiles over 16 pilots on ship 16 (50 primary, 1000 special slots),
// in the same share of primaries to specials at every N. They never wear out, so the count
// holds between restores. In the arena the crowd gets denser as N grows, and so do the real
// contacts, which any exact test must visit; spread over a field that grows with N (argument
// 1) the density stays that of 1 000 in the arena.
void BM_frameLiveProjectiles(benchmark::State& state)
{
    ottelu({16});
    const int n = static_cast<int>(state.range(0));
    const double levitys = state.range(1) ? std::sqrt(n / 1000.0) : 1;
    const int kullakin = n / PELAAJIA;
    const int perus = static_cast<int>(std::lround(kullakin * 50.0 / 1050));
    for (int i = 0; i < players; i++) {
        Player& p = player[i];
        const Alus& a = p.alus;
        for (int k = 0; k < perus; k++)
            laitaPati(p.pati[k], a.patinopeus, 1e9, 30000, levitys);
        for (int k = 0; k < kullakin - perus; k++)
            laitaPati(p.epati[k], a.easevauhti, 1e9, 30000, levitys);
    }
    Alkutila alku;
    alku.talleta();
    ajaOttelu(state, alku);
    puraOttelu();
}
BENCHMARK(BM_frameLiveProjectiles)
    ->ArgNames({"live", "spread"})
    ->ArgsProduct({{1000, 4000, 16000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// --- Special projectiles ---

// (d) 16 pilots on ship 16 whose cluster bombs have all burst: every one of the 1 000 special
// slots holds a green or blue child, flying out at its speed, with the primaries firing.
void BM_frameBurstClusterBombs(benchmark::State& state)
{
    const bool erikoisetVain = state.range(0) != 0;
    ottelu({16});
    for (int i = 0; i < players; i++) {
        Player& p = player[i];
        const Alus& a = p.alus;
        for (int k = 0; k < static_cast<int>(a.maxpadit); k++)
            laitaPati(p.pati[k], a.patinopeus, a.patienergia, random(a.patiaika));
        for (int k = 0; k < static_cast<int>(a.maxepadit); k++) {
            Pati& s = p.epati[k];
            const bool vihrea = k % 3 == 0;
            laitaPati(s, vihrea ? 0.4 : 0.3, a.epatienergia, 2 + random(a.easekesto * 0.5 - 2));
            s.g = vihrea ? 1 : 0;
            s.b = vihrea ? 0 : 1;
        }
    }
    Alkutila alku;
    alku.talleta();
    ajaOttelu(state, alku, erikoisetVain);
    puraOttelu();
}
BENCHMARK(BM_frameBurstClusterBombs)->ArgName("specialsOnly")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// (e) Every ship that launches special projectiles, each pool holding what steady use keeps
// alive (a launch every easenopeus frames living easekesto frames; ship 1's ring, ship 5's
// pair of drones, ship 21's fan, ship 22's tail burst and a burst of ship 16 fill more). With
// `tahdistetty` the uses are also paced by the fuel each costs (one every easefuel / tankkaus
// frames when that is longer), as a pilot who keeps using its special can: the count alive at
// an average moment instead of at every special's fullest at once.
void kaikkiErikoiset(benchmark::State& state, bool tahdistetty)
{
    const bool erikoisetVain = state.range(0) != 0;
    static const struct {
        int laiva, kerralla;
    } lajit[] = {{1, 100}, {3, 1},  {4, 1},  {5, 2},  {8, 1},  {9, 1},  {13, 1}, {16, 320},
                 {17, 1},  {20, 50}, {21, 30}, {22, 25}, {23, 1}, {9, 1}, {16, 320}, {4, 1}};
    std::vector<int> laivat;
    for (const auto& l : lajit)
        laivat.push_back(l.laiva);
    ottelu(laivat);
    for (int i = 0; i < players; i++) {
        Player& p = player[i];
        const Alus& a = p.alus;
        const int kerralla = lajit[i].kerralla;
        const double tauko = tahdistetty ? std::max(a.easenopeus, a.easefuel / a.tankkaus) : a.easenopeus;
        const int n = std::min(static_cast<int>(a.maxepadit),
                               tahdistetty ? static_cast<int>(std::ceil(a.easekesto / tauko * kerralla))
                                           : static_cast<int>(std::ceil(a.easekesto / tauko)) * kerralla);
        for (int k = 0; k < n; k++) {
            Pati& s = p.epati[k];
            laitaPati(s, a.easevauhti, a.epatienergia, 2 + random(a.easekesto - 2));
            s.g = a.numero == 21 || (a.numero == 16 && k % 3 == 0) ? 1 : 0;
            s.b = a.numero == 16 && k % 3 != 0 ? 1 : 0;
        }
        const int m = std::min(static_cast<int>(a.maxpadit),
                               static_cast<int>(std::ceil(a.patiaika / a.ampumisnopeus)));
        for (int k = 0; k < m; k++)
            laitaPati(p.pati[k], a.patinopeus, a.patienergia, random(a.patiaika));
    }
    Alkutila alku;
    alku.talleta();
    ajaOttelu(state, alku, erikoisetVain);
    puraOttelu();
}

void BM_frameEverySpecial(benchmark::State& state)
{
    kaikkiErikoiset(state, false);
}
BENCHMARK(BM_frameEverySpecial)->ArgName("specialsOnly")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_frameEverySpecialFuelPaced(benchmark::State& state)
{
    kaikkiErikoiset(state, true);
}
BENCHMARK(BM_frameEverySpecialFuelPaced)->ArgName("specialsOnly")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

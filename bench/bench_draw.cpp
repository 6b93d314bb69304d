// Cost of one drawn match picture at 1024 x 768 and detail 3: drawFrame with 16 pilots on
// mixed ships in flight, with their sparks and an explosion's debris; the same match with every
// pilot on a ship of 200 primary slots (8, 21, 22) and every slot live; and the empty arena
// (nobody alive, no debris; only the world and the 16 panels). Then a busy fight (16 computer
// pilots on random ships using their weapons and specials among the asteroids, dying and coming
// back) drawn four ways, frame after frame in turn so the machine's noise falls on all alike: as
// the game draws it, with every model on its full lists, on the coarsest lists, and the floor
// (none of our own geometry, only what the rules fix); it reports the ms of each, the ratio of
// the game's frame to the floor, and what the pictures held on average. Needs an X display; run
// it at 2 raster threads and at all cores:
//   LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x1024x24" build/bench_draw
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench_draw --benchmark_filter=Floor
#include <GL/gl.h>
#include <SDL/SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "../tests/sim/ottelun_tietueet.h"
#include "penkin_ikkuna.h"
#include "Define.h"
#include "Menu.h"
#include "glapi.h"
#include "scene.h"
#include "scene_piirra.h"

namespace {

bool avaaOttelu()
{
    if (!avaaPenkinIkkuna(false))
        return false;
    for (int i = 0; i < PELAAJIA; i++)
        sets->team[i] = i;
    alota();
    setupOpengl(screenwidth, screenheight);
    for (int i = 0; i < players; i++) {
        Player& p = player[i];
        p.asetaAlus(alus[1]);
        p.uudestaan(alus[i * 7 % ALUKSIA]);
        p.pylos = true;
        p.pleft = i % 3 == 0;
    }
    // A match in full swing: sparks behind every ship, one wreck's debris, a pilot assembling.
    laitaRajahdys(-60, 40);
    for (int f = 0; f < 120; f++)
        calculateFrame(f);
    return true;
}

// The pictures are drawn from the typical match's state, changed only as each case needs.
struct Lahto {
    float x, y, kulma;
    short kuolema;
};
Lahto lahdot[PELAAJIA];

void muistaOttelu()
{
    for (int i = 0; i < PELAAJIA; i++)
        lahdot[i] = {player[i].x, player[i].y, player[i].kulma, player[i].kuolema};
}

// Every pilot alive on a ship of 200 primary slots, each slot a shot in flight in a cone
// ahead of the ship.
void taydetPoolit()
{
    static const int lajit[3] = {8, 21, 22};
    for (int i = 0; i < players; i++) {
        Player& p = player[i];
        p.uudestaan(alus[lajit[i % 3]]);
        p.x = lahdot[i].x;
        p.y = lahdot[i].y;
        p.kulma = p.asekulma = lahdot[i].kulma;
        p.kuolema = 0;
        for (int k = 0; k < p.alus.maxpadit; k++) {
            Pati& q = p.pati[k];
            const double a = (p.kulma + random(40) - 20) * PI / 180, r = 4 + random(50);
            q.x = static_cast<float>(p.x + r * std::cos(a));
            q.y = static_cast<float>(p.y + r * std::sin(a));
            q.kulma = static_cast<float>(a * 180 / PI);
            q.energia = static_cast<float>(p.alus.patienergia);
            q.aika = static_cast<short>(p.alus.patiaika);
        }
    }
}

void tyhjaAreena()
{
    for (int i = 0; i < players; i++)
        player[i].kuolema = 300;
    for (int i = 0; i < sirpaleita; i++)
        sirpale[i].aika = 0;
}

bool valmis(benchmark::State& state)
{
    static const bool auki = [] {
        const bool ok = avaaOttelu();
        if (ok)
            muistaOttelu();
        return ok;
    }();
    if (!auki)
        state.SkipWithError("needs an X display with OpenGL and the generated data");
    return auki;
}

void piirra(benchmark::State& state)
{
    for (auto _ : state) {
        drawFrame(0);
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_drawFrame(benchmark::State& state)
{
    if (valmis(state))
        piirra(state);
}

void BM_drawFrame_fullPools(benchmark::State& state)
{
    if (!valmis(state))
        return;
    taydetPoolit();
    piirra(state);
}

void BM_drawFrame_emptyArena(benchmark::State& state)
{
    if (!valmis(state))
        return;
    tyhjaAreena();
    piirra(state);
}

// A match of 16 computer pilots on random ships, started as the menu starts one: they hunt, fire
// their weapons and specials, die and come back among the asteroids. Fifteen seconds are played
// before the pictures and the fight goes on between them, two frames a picture as in the game
// at 50 drawn fps, so every pool holds what such a fight keeps alive.
int taisteluRuutu = 0;

void taistelu()
{
    std::srand(11);
    for (int i = 0; i < players; i++) {
        player[i].ihmispelaaja = false;
        player[i].tiimi = i;
    }
    alustaPaikallinenPeli(KOHTA_SATUNNAISET);
    for (taisteluRuutu = 0; taisteluRuutu < 1500; taisteluRuutu++)
        calculateFrame(taisteluRuutu);
}

// What the pictures held, summed over the pictures drawn: live sparks, primary and special
// projectiles, slime blobs, pilots alive and pilots assembling.
struct Sisalto {
    double sirpaleet = 0, padit = 0, epadit = 0, limat = 0, elossa = 0, kokoutuvat = 0;

    void laske()
    {
        for (int i = 0; i < sirpaleita; i++)
            sirpaleet += sirpale[i].aika > 0;
        for (int i = 0; i < players; i++) {
            const Player& p = player[i];
            if (p.kuolema >= 1) {
                kokoutuvat += p.kuolema <= 199;
                continue;
            }
            elossa++;
            for (int k = 0; k < p.alus.maxpadit; k++)
                padit += p.pati[k].aika > 0;
            for (int k = 0; k < p.alus.maxepadit && k < maksimiepadit; k++)
                epadit += p.epati[k].aika > 0;
            for (int k = 0; k < LIMOJA; k++)
                limat += p.lima[k].aika > 0;
        }
    }
};

void jatkaTaistelua()
{
    for (int k = 0; k < 2; k++, taisteluRuutu++)
        calculateFrame(taisteluRuutu);
}

double piirraAjaten(int taso)
{
    mallitasoPakotettu = taso;
    const auto alku = std::chrono::steady_clock::now();
    drawFrame(0);
    glFinish();
    const std::chrono::duration<double, std::milli> kesto = std::chrono::steady_clock::now() - alku;
    mallitasoPakotettu = -1;
    return kesto.count();
}

void BM_fightFullAndFloor(benchmark::State& state)
{
    if (!valmis(state))
        return;
    taistelu();
    rakennaLattiaListat();
    double peli = 0, taydet = 0, karkeat = 0, lattia = 0;
    Sisalto sisalto;
    for (auto _ : state) {
        state.PauseTiming();
        jatkaTaistelua();
        sisalto.laske();
        state.ResumeTiming();
        peli += piirraAjaten(-1);
        taydet += piirraAjaten(TASO_TAYSI);
        karkeat += piirraAjaten(TASO_KARKEA);
        lattia += piirraAjaten(TASO_LATTIA);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_ms"] = peli / n;
    state.counters["fulllists_ms"] = taydet / n;
    state.counters["coarsest_ms"] = karkeat / n;
    state.counters["floor_ms"] = lattia / n;
    state.counters["ratio"] = peli / lattia;
    state.counters["sparks"] = sisalto.sirpaleet / n;
    state.counters["shots"] = sisalto.padit / n;
    state.counters["specials"] = sisalto.epadit / n;
    state.counters["slime"] = sisalto.limat / n;
    state.counters["alive"] = sisalto.elossa / n;
    state.counters["assembling"] = sisalto.kokoutuvat / n;
    const char* saikeet = std::getenv("LP_NUM_THREADS");
    state.counters["threads"] = saikeet ? std::atoi(saikeet) : std::thread::hardware_concurrency();
}

} // namespace

BENCHMARK(BM_drawFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_drawFrame_fullPools)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_drawFrame_emptyArena)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0)->Repetitions(5)->ReportAggregatesOnly(true);
// Last: the fight plays on from whatever the cases before left, so it starts the match anew.
// A fixed count of pictures, so every run and every build draws the same states of the fight.
BENCHMARK(BM_fightFullAndFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(150)->Repetitions(3)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();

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
#include "penkin_ottelu.h"
#include "Define.h"
#include "Menu.h"
#include "glapi.h"
#include "scene.h"
#include "scene_piirra.h"

namespace {

// The window and its context once; each case then sets up its own match (penkin_ottelu.h).
bool valmis(benchmark::State& state)
{
    static const bool auki = [] {
        if (!avaaPenkinIkkuna(false))
            return false;
        alota();
        setupOpengl(screenwidth, screenheight);
        return true;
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
    if (!valmis(state))
        return;
    uusiOttelu();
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
    static const bool lattiaListat = (rakennaLattiaListat(), true);
    (void)lattiaListat;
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
// A fixed count of pictures, so every run and every build draws the same states of the fight.
BENCHMARK(BM_fightFullAndFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(150)->Repetitions(3)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();

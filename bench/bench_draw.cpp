// Cost of one drawn match picture: drawFrame with 16 pilots on mixed ships in flight, with
// their sparks and an explosion's debris, at 1024 x 768 and detail 3. Needs an X display:
//   LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x1024x24" build/bench_draw
#include <GL/gl.h>
#include <SDL/SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>

#include "../tests/ottelun_tietueet.h"
#include "glapi.h"
#include "scene.h"
#include "scene_piirra.h"

namespace {

bool avaaOttelu()
{
    if (!std::getenv("DISPLAY") || SDL_Init(SDL_INIT_VIDEO) < 0)
        return false;
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    screenwidth = 1024;
    screenheight = 768;
    if (!SDL_SetVideoMode(screenwidth, screenheight, 0, SDL_OPENGL) || chdir(ZARNU_RUN_DIR) != 0)
        return false;
    std::srand(7);
    luoOttelu(3, PELAAJIA);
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

void BM_drawFrame(benchmark::State& state)
{
    static const bool auki = avaaOttelu();
    if (!auki) {
        state.SkipWithError("needs an X display with OpenGL and the generated data");
        return;
    }
    for (auto _ : state) {
        drawFrame(0);
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_drawFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();

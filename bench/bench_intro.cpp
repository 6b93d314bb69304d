// Cost of the intro: one cloth step (calculate, 875 particles and 1632 triangles) and one
// intro picture at 1024 x 768. The picture needs an X display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench_intro
#include <GL/gl.h>
#include <SDL/SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>

#include "../tests/sim/ottelun_tietueet.h"
#include "penkin_ikkuna.h"
#include "glapi.h"
#include "kangas.h"
#include "lippu.h"

namespace {

// A cloth some way into its wind, folds and all.
void BM_calculate(benchmark::State& state)
{
    alustaLippu();
    int f = 0;
    for (; f < 1500; f++)
        calculate(f);
    for (auto _ : state) {
        calculate(f++);
        benchmark::DoNotOptimize(vertexit[437].position[2]);
    }
}

bool avaaIntro()
{
    if (!avaaPenkinIkkuna(true))
        return false;
    alota();
    LoadGLFont();
    Init();
    alustaLippu();
    for (int f = 1; f <= 700; f++)
        calculate(f);
    return true;
}

// The fly-by moment: the cloth, four ships in view, every shadow.
void BM_introFrame(benchmark::State& state)
{
    static const bool auki = avaaIntro();
    if (!auki) {
        state.SkipWithError("needs an X display with OpenGL and the generated data");
        return;
    }
    demoframe = 700;
    anumero = 15;
    for (auto _ : state) {
        piirraLippuKuva();
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_calculate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_introFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();

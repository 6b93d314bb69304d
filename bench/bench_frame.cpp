// Cost of one simulation frame: 16 pilots on mixed ships flying with random buttons,
// starting in two crowds that run into each other, at the highest detail.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "../tests/ottelun_tietueet.h"
#include "scene.h"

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

void BM_calculateFrame16(benchmark::State& state)
{
    rakennaOttelu();
    int frame = 0;
    for (auto _ : state) {
        // Buttons change now and then, as a player's would.
        Player& p = player[frame % PELAAJIA];
        if (random(10) < 3) {
            p.pylos = random(3) >= 1;
            p.pleft = random(3) >= 2;
            p.pright = random(3) >= 2;
        }
        calculateFrame(frame++);
    }
    state.SetItemsProcessed(state.iterations());
    puraOttelu();
}
BENCHMARK(BM_calculateFrame16)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();

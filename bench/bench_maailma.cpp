// Cost of the match world in one simulation frame: 16 pilots flying through 20 asteroids with
// the objects of each objective mode, against the same frame in a plain match.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "../tests/sim/ottelun_tietueet.h"
#include "ctf.h"
#include "domination.h"
#include "scene.h"
#include "sieni.h"

namespace {

void rakenna(int tila)
{
    std::srand(11);
    luoOttelu(3, PELAAJIA);
    alota();
    gamemode = tila;
    fullcredits = 1000000;
    for (int i = 0; i < players; i++) {
        Player& p = player[i];
        p.numero = i;
        p.tiimi = i % 4;
        p.asetaAlus(alus[1]);
        p.uudestaan(alus[i * 5 % ALUKSIA]);
        // Pilots spread around the flowers and the mushroom so the modes have work to do.
        p.x = -140.0f + 18.0f * i;
        p.y = (i % 2) ? 95.0f : -95.0f;
        p.kulma = p.asekulma = 90.0f * (i % 4);
        p.pylos = true;
    }
    aloitaCPisteet();
    aloitaDPisteet();
    alustaSPisteet();
    // Every rock inside the arena, drifting.
    for (int i = 0; i < ASTEROIDEJA; i++) {
        Pati& a = asteroidi[i];
        a.x = -150.0f + 15.0f * i;
        a.y = (i % 3 - 1) * 60.0f;
        a.xv = 0.05f * (i % 5 - 2);
        a.yv = 0.04f * (i % 3 - 1);
    }
}

void BM_ottelumaailma(benchmark::State& state)
{
    rakenna(static_cast<int>(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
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
// 1: plain match (asteroids only), 2: domination, 3: capture the flower, 4: mushroom.
BENCHMARK(BM_ottelumaailma)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

// The asteroids' own step on its own: 20 rocks against each other and 16 pilots' pools.
void BM_laskeAsteroidit(benchmark::State& state)
{
    rakenna(1);
    for (auto _ : state)
        laskeAsteroidit();
    puraOttelu();
}
BENCHMARK(BM_laskeAsteroidit)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

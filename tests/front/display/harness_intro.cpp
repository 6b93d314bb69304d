// Intro pictures for the render harness: the intro's scene at a chosen frame, the cloth
// stepped there from its start as the intro steps it.
#include "harness.h"

#include "kangas.h"
#include "lippu.h"

namespace {
bool introAuki = false;
}

void piirraIntro(int f, int risteilija)
{
    if (!introAuki) {
        Init();
        introAuki = true;
    }
    alustaLippu();
    for (int i = 1; i <= f; i++)
        calculate(i);
    demoframe = f;
    // The diagonal fly-by starts mid-range in x and y, at the edge of its range in z, where
    // it climbs past the pole top in view.
    alkux = 100;
    alkuy = -27;
    alkuz = -15;
    anumero = risteilija;
    piirraLippuKuva();
}

void suljeIntro()
{
    if (introAuki)
        lopetaLippu();
    introAuki = false;
}

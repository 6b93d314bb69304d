// The simulation's only door to the mixer: playing and stopping effects.
#include "audio.h"
#include "main.h"
#include "scene.h"

void soitaTehoste(Sound* aani)
{
    if (efektitpaalla && aani)
        aani->play();
}

void pysaytaAani(Sound* aani)
{
    if (aani)
        aani->stop();
}

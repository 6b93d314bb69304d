// The network match loops of the host and of a client: receive, simulate, send, draw.
#include "netpeli.h"

#include <SDL/SDL.h>

#include <cstdio>

#include "audio.h"
#include "main.h"
#include "netav.h"
#include "peliloppu.h"
#include "scene.h"
#include "scene_piirra.h"

namespace {

// A client catches up at most this many state messages in one pass; the rest follow in the
// next passes.
const int KLIENTIN_KIRIMINEN = 20;
// A client waits this long for the next state message before its pass goes on without one,
// so Escape still works when the host has gone silent.
const int KLIENTIN_ODOTUS_MS = 50;

void piirra()
{
    drawedframes++;
    framesdrawn++;
    drawFrame(framecounter);
}

void settingsEscilla()
{
    if (!escpressed)
        return;
    escpressed = false;
    netGameSets(true);
}

// The window's part of a host's pass: the picture, the keys, the sound, the settings menu.
void hostinKierros()
{
    piirra();
    processEvents();
    updateAudio();
    // Match diagnostics are read by people and scripts watching the host.
    std::fflush(stdout);
    settingsEscilla();
}

} // namespace

void netHostPeli()
{
    const HostinKierros k = {waitFrame, processEvents, hostinKierros, netVictoryLoop};
    ajaHostPeli(k);
}

void netJoinPeli()
{
    aloitaJoinPeli();
    unsigned short piirretty = netframe;
    while (!netGameQuit) {
        joinKuuntelePeli();
        bool piirsi = false;
        int alku = static_cast<int>(SDL_GetTicks());
        while (netframe == netframe2 && !netGameQuit && joinsoketti.soketti &&
               static_cast<int>(SDL_GetTicks()) - alku < KLIENTIN_ODOTUS_MS) {
            if (!piirsi) {
                piirra();
                piirretty = netframe;
                piirsi = true;
            }
            SDL_Delay(2);
            joinKuuntelePeli();
        }
        if (!piirsi && static_cast<unsigned short>(netframe - piirretty) > 5) {
            piirra();
            piirretty = netframe;
        }
        int uusia = klientinFreimit(netframe, netframe2, KLIENTIN_KIRIMINEN);
        joinValinnat();
        for (int f = 0; f < uusia && !netGameQuit; f++) {
            processEvents();
            lahetaNapitHostille();
            oldframecounter++;
            calculatedframes++;
            calculateFrame(oldframecounter);
        }
        processEvents();
        updateAudio();
        std::fflush(stdout);
        if (voittoSaapui) {
            suljeJoinSoketti();
            std::printf("network match over: %.8s received, winning team %i (0: none)\n",
                        reinterpret_cast<const char*>(voittoviesti), joininVoitto().tiimi + 1);
            std::fflush(stdout);
            netVictoryLoop();
            netGameQuit = true;
            break;
        }
        settingsEscilla();
    }
    netGameQuit = false;
}

// The network match loops of the host and of a client: receive, simulate, send, draw.
#include "netpeli.h"

#include <SDL/SDL.h>

#include <cstdio>

#include "audio.h"
#include "ennuste.h"
#include "main.h"
#include "netav.h"
#include "peliloppu.h"
#include "scene.h"
#include "scene_piirra.h"
#include "verkkojalki.h"

namespace {

// A host that stalled catches up at most this many frames in one pass; a client at most
// this many state messages. The rest follow in the next passes.
const int HOSTIN_KIRIMINEN = 10;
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

// The client's picture, and its trace line for the link lab.
void piirraJoin(int oma)
{
    piirra();
    jalkiPiirretty(netframe, oma);
}

// The lab times the own thrust key from the moment the game saw it.
void kaasuJalkeen(bool& edellinen)
{
    if (player[0].pylos != edellinen) {
        edellinen = player[0].pylos;
        jalkiKaasu(edellinen);
    }
}

void settingsEscilla()
{
    if (!escpressed)
        return;
    escpressed = false;
    netGameSets(true);
}

} // namespace

void netHostPeli()
{
    aloitaHostPeli();
    bool eka = true;
    while (!netGameQuit) {
        hostKuuntelePeli();
        waitFrame();
        if (eka) {
            // The first pass places the pilots and sends the first state before any frame.
            oldframecounter = framecounter;
            playeritUudestaanJuttu();
            hostLahetaPeli();
            eka = false;
        } else {
            int freimeja = hostinFreimit(oldframecounter, framecounter, HOSTIN_KIRIMINEN);
            for (int f = 0; f < freimeja; f++) {
                processEvents();
                oldframecounter++;
                calculatedframes++;
                hostPeliFreimi(oldframecounter);
            }
        }
        piirra();
        processEvents();
        updateAudio();
        // Match diagnostics are read by people and scripts watching the host.
        std::fflush(stdout);
        settingsEscilla();
        if (!netGameQuit && peliloppu()) {
            netGameQuit = true;
            netVictory();
        }
    }
    netGameQuit = false;
}

void netJoinPeli()
{
    aloitaJoinPeli();
    const int oma = omaPilotti(0);
    bool kaasu = false;
    unsigned short piirretty = netframe;
    while (!netGameQuit) {
        joinKuuntelePeli();
        bool piirsi = false;
        int alku = static_cast<int>(SDL_GetTicks());
        while (netframe == netframe2 && !netGameQuit && joinsoketti.soketti &&
               static_cast<int>(SDL_GetTicks()) - alku < KLIENTIN_ODOTUS_MS) {
            if (!piirsi) {
                piirraJoin(oma);
                piirretty = netframe;
                piirsi = true;
            }
            SDL_Delay(2);
            joinKuuntelePeli();
        }
        if (!piirsi && static_cast<unsigned short>(netframe - piirretty) > 5) {
            piirraJoin(oma);
            piirretty = netframe;
        }
        int uusia = klientinFreimit(netframe, netframe2, KLIENTIN_KIRIMINEN);
        joinValinnat();
        for (int f = 0; f < uusia && !netGameQuit; f++) {
            processEvents();
            kaasuJalkeen(kaasu);
            lahetaNapitHostille();
            oldframecounter++;
            calculatedframes++;
            calculateFrame(oldframecounter);
        }
        processEvents();
        kaasuJalkeen(kaasu);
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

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

void piirra()
{
    drawedframes++;
    framesdrawn++;
    drawFrame(framecounter);
}

// The client's picture, drawn where its prediction puts the pilots, and its trace line for
// the link lab.
void piirraJoin(const Ennuste& e)
{
    Paikat talteen;
    ennustePiirtoon(e, talteen);
    piirra();
    jalkiPiirretty(netframe, e.oma, e.kannettu);
    ennusteTakaisin(e, talteen);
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

// The keys before each of the client's frame steps, and the lab's thrust time.
bool kaasuNahty = false;
void joininFreimi()
{
    processEvents();
    kaasuJalkeen(kaasuNahty);
}

void joininKierros()
{
    processEvents();
    kaasuJalkeen(kaasuNahty);
    updateAudio();
}

} // namespace

void netHostPeli()
{
    const HostinKierros k = {waitFrame, processEvents, hostinKierros, netVictoryLoop};
    ajaHostPeli(k);
}

void netJoinPeli()
{
    const JoininKierros k = {joininFreimi, piirraJoin, joininKierros, netVictoryLoop, settingsEscilla};
    kaasuNahty = false;
    ajaJoinPeli(k);
}

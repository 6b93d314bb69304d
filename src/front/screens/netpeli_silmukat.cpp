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

// A client catches up at most this many state messages in one pass, so a backlog after an
// outage is stepped through in a few pictures, not one picture a message. The rest follow in
// the next passes.
const int KLIENTIN_KIRIMINEN = 200;
// While no state message comes, the client's frame step goes on at most this many frames
// ahead of the messages.
const int KLIENTIN_ETUMATKA = 10;
// Clock frames one client pass runs at most: after a stall (the settings menu, a slow
// picture) the picture goes on from now rather than replaying the missed frames.
const int KELLON_KIRIMINEN = 10;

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

} // namespace

void netHostPeli()
{
    const HostinKierros k = {waitFrame, processEvents, hostinKierros, netVictoryLoop};
    ajaHostPeli(k);
}

void netJoinPeli()
{
    aloitaJoinPeli();
    Ennuste e;
    aloitaEnnuste(e, omaPilotti(0));
    bool kaasu = false;
    const double fps = calculatefps >= 1 ? calculatefps : 100;
    const Uint32 alku = SDL_GetTicks();
    int kellossa = 0;
    unsigned short nahty = netframe;
    auto kellonFreimit = [&]() {
        return static_cast<int>(static_cast<double>(SDL_GetTicks() - alku) * fps / 1000) - kellossa;
    };
    while (!netGameQuit) {
        joinKuuntelePeli();
        // The pass runs on the client's own clock; the socket is read while it waits.
        int freimeja = kellonFreimit();
        while (freimeja <= 0 && !netGameQuit) {
            SDL_Delay(1);
            joinKuuntelePeli();
            freimeja = kellonFreimit();
        }
        if (freimeja > KELLON_KIRIMINEN) {
            kellossa += freimeja - KELLON_KIRIMINEN;
            freimeja = KELLON_KIRIMINEN;
        }
        if (netframe != nahty) {
            nahty = netframe;
            ennusteTila(e);
        }
        int askelia = klientinAskeleet(netframe, netframe2, freimeja, KLIENTIN_ETUMATKA, KLIENTIN_KIRIMINEN);
        joinValinnat();
        for (int f = 0; f < askelia && !netGameQuit; f++) {
            processEvents();
            kaasuJalkeen(kaasu);
            lahetaNapitHostille();
            oldframecounter++;
            calculatedframes++;
            calculateFrame(oldframecounter);
        }
        for (int f = 0; f < freimeja; f++) {
            const Player& p = player[0];
            ennusteFreimi(e, static_cast<unsigned char>((p.pylos ? NAPPI_KAASU : 0) | (p.pleft ? NAPPI_VASEN : 0) |
                                                        (p.pright ? NAPPI_OIKEA : 0)));
            kellossa++;
        }
        piirraJoin(e);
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

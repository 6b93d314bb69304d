// The client's match loop, shared by the windowed game and the headless client: on its own
// clock it receives, steps the frames due, carries its picture on and eases it to the host's
// state; the picture, the keys, the sound and the victory screen come from the caller.
#include "netpeli.h"

#include <SDL/SDL.h>

#include <cstdio>

#include "ennuste.h"
#include "loki.h"
#include "main.h"
#include "netav.h"
#include "scene.h"
#include "tahti.h"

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

} // namespace

void ajaJoinPeli(const JoininKierros& k)
{
    aloitaJoinPeli();
    Ennuste e;
    aloitaEnnuste(e, omaPilotti(0));
    const double fps = calculatefps >= 1 ? calculatefps : 100;
    const Uint32 alku = SDL_GetTicks();
    int kellossa = 0;
    // The picture takes a new state from the messages that carry the pilot records: from
    // every one of a plain host, from every few of a host that sends at the rate we asked.
    unsigned short nahty = koordinaatteja;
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
        if (koordinaatteja != nahty) {
            nahty = koordinaatteja;
            ennusteTila(e);
        }
        int askelia = klientinAskeleet(netframe, netframe2, freimeja, KLIENTIN_ETUMATKA, KLIENTIN_KIRIMINEN);
        joinValinnat();
        for (int f = 0; f < askelia && !netGameQuit; f++) {
            if (k.ennenFreimia)
                k.ennenFreimia();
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
        if (k.piirra)
            k.piirra(e);
        if (k.kierroksenLopuksi)
            k.kierroksenLopuksi();
        std::fflush(stdout);
        if (voittoSaapui) {
            suljeJoinSoketti();
            debugRivi("state messages %u, %u of them with the pilot records\n", static_cast<unsigned>(netframe),
                      static_cast<unsigned>(koordinaatteja));
            std::printf("network match over: %.8s received, winning team %i (0: none)\n",
                        reinterpret_cast<const char*>(voittoviesti), joininVoitto().tiimi + 1);
            std::fflush(stdout);
            if (k.voitonJalkeen)
                k.voitonJalkeen();
            netGameQuit = true;
            break;
        }
        if (k.valikot)
            k.valikot();
    }
    netGameQuit = false;
}

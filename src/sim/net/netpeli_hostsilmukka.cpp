// The host's match loop, shared by the windowed game and the server: receive, simulate the
// frames due, send; what else a pass does (drawing, keys, sound, the victory screen) comes
// from the caller.
#include "netpeli.h"

#include "main.h"
#include "paluu.h"
#include "peliloppu.h"
#include "scene.h"

namespace {
// A host that stalled catches up at most this many frames in one pass; the rest follow in
// the next passes.
const int HOSTIN_KIRIMINEN = 10;
}

void ajaHostPeli(const HostinKierros& k)
{
    aloitaHostPeli();
    bool eka = true;
    while (!netGameQuit) {
        hostKuuntelePeli();
        k.odotaFreimi();
        if (eka) {
            // The first pass places the pilots and sends the first state before any frame.
            oldframecounter = framecounter;
            playeritUudestaanJuttu();
            hostLahetaPeli();
            eka = false;
        } else {
            int freimeja = hostinFreimit(oldframecounter, framecounter, HOSTIN_KIRIMINEN);
            for (int f = 0; f < freimeja; f++) {
                if (k.ennenFreimia)
                    k.ennenFreimia();
                oldframecounter++;
                calculatedframes++;
                hostPeliFreimi(oldframecounter);
            }
        }
        if (k.kierroksenLopuksi)
            k.kierroksenLopuksi();
        if (!netGameQuit && peliloppu()) {
            netGameQuit = true;
            lahetaVoitto();
            if (k.voitonJalkeen)
                k.voitonJalkeen();
        }
    }
    lopetaPaluut();
    netGameQuit = false;
}

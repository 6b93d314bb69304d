// The host's in-match handler fed arbitrary bytes from two clients, in arbitrary reads, with
// the respawns and the state message after every read; the clients may have been granted the
// send rate, so their requests are taken, and the message without records is made too.
#include <cstring>

#include "fuzz_ottelu.h"
#include "laajennus.h"
#include "scene.h"
#include "tahti.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzOttelu(data, size);
    hostpeli = true;
    joinpeli = false;
    playerslots = 16;
    verkkopelaajia = players;
    for (int k = 0; k < players; k++) {
        // Host's own, connection 1, connection 2, computer, in turn.
        static const int ohjaajat[4] = {0, 1, 2, -2};
        pelaajanSoketti[k] = ohjaajat[k % 4];
        player[k].ihmispelaaja = pelaajanSoketti[k] != -2;
    }
    aloitaHostPeli();
    for (int i = 1; i < PELAAJIA; i++) {
        nollaaYhteys(tcpsoketit[i]);
        tila[i] = i <= 2 ? 3 : 0;
        timeout[i] = TIMEOUT_KIERROKSIA;
        pelaajiasoketista[i] = i <= 2 ? 2 : 0;
        yhteydenLaajennukset[i] = i <= 2 && size > 1 && (data[1] & (2 << i)) ? LAAJ_TAHTI : 0;
    }
    // Some pilots already asked for a ship, so "alusv" has something to answer.
    for (int k = 0; k < players; k++)
        if (size > 4 && (data[4] >> (k % 8)) & 1)
            playeruudestaan[k] = 4;
    static unsigned char pal[PELIPUSKURI], tiivis[PELIPUSKURI];
    int kumpi = 0;
    fuzzPaloiksi(data, size, [&](const uint8_t* pala, int n) {
        int i = 1 + ((pala[0] & 0x80) && (data[1] & 1) ? (kumpi ^= 1) : 0);
        hostKasittele(const_cast<uint8_t*>(pala), n, i);
        playeritUudestaanJuttu();
        int m = kirjotaPal(pal, sizeof(pal));
        // What the host sends is one whole message as its clients frame it.
        FUZZ_VARMISTA(m > 0 && viestinPituus(pal, m, KLIENTILLE_OTTELUSSA) == m);
        // So is the same message without its pilot records.
        int t = tiivistaPal(pal, m, tiivis, sizeof(tiivis));
        FUZZ_VARMISTA(t == m - 13 * pal[3] && tiivis[3] == 0 && viestinPituus(tiivis, t, KLIENTILLE_OTTELUSSA) == t);
        for (int c = 1; c <= 2; c++)
            FUZZ_VARMISTA(yhteydenTahti(c) >= 1 && yhteydenTahti(c) <= TAHTI_SUURIN &&
                          (yhteydenTahti(c) == 1 || yhteydenLaajennukset[c] & LAAJ_TAHTI));
    });
    for (int k = 0; k < PELAAJIA; k++) {
        FUZZ_VARMISTA(playeruudestaan[k] >= 0 && playeruudestaan[k] <= 4);
        FUZZ_VARMISTA(player[k].alus.numero >= 0 && player[k].alus.numero < ALUKSIA);
    }
    for (int i = 0; i < PELAAJIA; i++)
        FUZZ_VARMISTA(tcpsoketit[i].saapuneita >= 0 && tcpsoketit[i].saapuneita <= VASTAANOTTOPUSKURI);
    return 0;
}

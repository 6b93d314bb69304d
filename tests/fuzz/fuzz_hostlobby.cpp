// The host's lobby handler fed arbitrary bytes from two clients, in arbitrary reads.
#include <cstring>

#include "fuzz_lobby.h"
#include "netav.h"

// Sets up a lobby with clients on connections 1 and 2, then sends each cut of the input through
// the receive buffer, the message splitter with hostNetKasittele, and paivitaPelaajat. Only after
// the last cut are the tables and counters checked against their ranges. Bytes 2 and 3 choose the
// settings and are also the start of the stream.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzAlusta();
    playerslots = size > 2 ? 2 + data[2] % 15 : 16;
    alustaHostLobby(1 + (size > 3 ? data[3] % 4 : 0));
    for (int i = 1; i < PELAAJIA; i++) {
        nollaaYhteys(tcpsoketit[i]);
        tila[i] = i <= 2 ? 1 : 0;
        timeout[i] = TIMEOUT_KIERROKSIA;
    }
    // Only a read starting with the high bit set, in an input with an odd second byte, flips this:
    // the first goes to connection 2, the next to 1.
    int kumpi = 0;
    fuzzPaloiksi(data, size, [&](const uint8_t* pala, int n) {
        // Reads alternate between the two clients when the input asks for it.
        int i = 1 + ((pala[0] & 0x80) && (data[1] & 1) ? (kumpi ^= 1) : 0);
        lisaaSaapuneet(tcpsoketit[i], pala, n);
        puraViestit(tcpsoketit[i], HOSTILLE, hostNetKasittele, i);
        paivitaPelaajat();
    });
    for (int s = 0; s < PELAAJIA; s++) {
        FUZZ_VARMISTA(mpstatus[s] >= 0 && mpstatus[s] <= 3);
        FUZZ_VARMISTA(mptiimi[s] >= 0 && mptiimi[s] <= 15);
        FUZZ_VARMISTA(pelaajasoketista[s] >= -2 && pelaajasoketista[s] < PELAAJIA);
        FUZZ_VARMISTA(std::memchr(netnick[s], 0, 11) != nullptr);
    }
    for (int i = 0; i < PELAAJIA; i++) {
        FUZZ_VARMISTA(pelaajiasoketista[i] >= 0 && pelaajiasoketista[i] <= 4);
        FUZZ_VARMISTA(tcpsoketit[i].saapuneita >= 0 && tcpsoketit[i].saapuneita <= VASTAANOTTOPUSKURI);
        FUZZ_VARMISTA(tila[i] >= 0 && tila[i] <= 3);
    }
    return 0;
}

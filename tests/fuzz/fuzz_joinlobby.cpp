// The client's lobby handler fed arbitrary bytes from the host, in arbitrary reads.
#include <cmath>
#include <cstring>

#include "chat.h"
#include "fuzz_lobby.h"
#include "netav.h"

// Feeds each cut of the input to the join connection as if the host had sent it, and lets
// joinwaitKasittele handle the messages that puraViestit takes out. The lobby state is checked
// once, after the whole stream, so a broken value that a later message mends goes unnoticed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzAlusta();
    nollaaYhteys(joinsoketti);
    alustaJoinLobby();
    joinaavia = size > 2 ? 1 + data[2] % 4 : 1;
    // Both start inside the ranges checked below, so a value out of range there comes from
    // handling the stream.
    calculatefps = 100;
    gamemode = 1;
    fuzzPaloiksi(data, size, [](const uint8_t* pala, int n) {
        lisaaSaapuneet(joinsoketti, pala, n);
        puraViestit(joinsoketti, KLIENTILLE, joinwaitKasittele, 0);
    });
    FUZZ_VARMISTA(playerslots >= 0 && playerslots <= PELAAJIA);
    for (int s = 0; s < PELAAJIA; s++) {
        FUZZ_VARMISTA(mpstatus[s] >= 0 && mpstatus[s] <= 3);
        FUZZ_VARMISTA(mptiimi[s] >= 0 && mptiimi[s] <= 15);
        FUZZ_VARMISTA(std::memchr(netnick[s], 0, 11) != nullptr);
    }
    FUZZ_VARMISTA(gamemode >= 0 && gamemode <= 4);
    FUZZ_VARMISTA(std::isfinite(calculatefps) && calculatefps >= 1 && calculatefps <= 1000);
    FUZZ_VARMISTA(joinsoketti.saapuneita >= 0 && joinsoketti.saapuneita <= VASTAANOTTOPUSKURI);
    FUZZ_VARMISTA(joinsoketti.jonossa >= 0 && joinsoketti.jonossa <= LAHETYSJONO);
    for (int r = 0; r < CHATRIVEJA; r++)
        FUZZ_VARMISTA(std::memchr(chatbuffer[r], 0, CHATLEVEYS) != nullptr);
    return 0;
}

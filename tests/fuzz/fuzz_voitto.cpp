// A client's reading of the host's victory message, fed arbitrary bytes: it writes only pilots
// of the match and only the modes it may show; and the host's own message for pilots whose
// scores come from the input always reads back whole.
#include <cstring>

#include "fuzz_lobby.h"
#include "net.h"
#include "netpeli.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzAlusta();
    if (!player)
        player = new Player[PELAAJIA];
    if (size < 1)
        return 0;
    players = 1 + data[0] % PELAAJIA;
    const unsigned char* msg = data + 1;
    const int n = static_cast<int>(size - 1);

    for (int i = 0; i < PELAAJIA; i++)
        player[i].pisteet = -7;
    gamemode = 1;
    voittotiimi = 3;
    const bool ok = otaVoitto(msg, n);
    FUZZ_VARMISTA(ok ? (gamemode == 0 || gamemode == 2) : (gamemode == 1 && voittotiimi == 3));
    for (int i = players; i < PELAAJIA; i++)
        FUZZ_VARMISTA(player[i].pisteet == -7);
    if (!ok)
        for (int i = 0; i < players; i++)
            FUZZ_VARMISTA(player[i].pisteet == -7);

    // The same bytes as the pilots' scores and teams, through the host's message and back.
    for (int i = 0; i < players; i++) {
        const int k = 1 + 2 * i;
        const int s = k + 1 < static_cast<int>(size) ? static_cast<int16_t>(data[k] | (data[k + 1] << 8)) : -1;
        player[i].pisteet = static_cast<float>(s);
        player[i].tiimi = k < static_cast<int>(size) ? data[k] % 16 : 0;
    }
    float pisteet[PELAAJIA];
    for (int i = 0; i < players; i++)
        pisteet[i] = player[i].pisteet;
    gamemode = data[0] % 5;
    unsigned char oma[12 + 4 * PELAAJIA];
    Kursori kk = kursori(oma, sizeof(oma));
    const int m = kirjotaVoitto(kk);
    FUZZ_VARMISTA(m > 0);
    FUZZ_VARMISTA(otaVoitto(oma, m));
    for (int i = 0; i < players; i++)
        FUZZ_VARMISTA(player[i].pisteet == pisteet[i]);
    return 0;
}

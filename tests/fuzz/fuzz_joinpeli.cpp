// The client's in-match handler ("pal", "p2a", the victory and the lobby's late messages) fed
// arbitrary bytes from the host in arbitrary reads, with the client's frame step after each;
// the host may have granted the send rate, so messages without records are taken as its.
#include <cmath>
#include <cstring>

#include "fuzz_ottelu.h"
#include "laajennus.h"
#include "scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzOttelu(data, size);
    hostpeli = false;
    nollaaYhteys(joinsoketti);
    alustaJoinLobby();
    joinaavia = size > 4 ? 1 + data[4] % 4 : 1;
    aloitaJoinPeli();
    hostinLaajennukset = size > 1 && (data[1] & 1) ? LAAJ_TAHTI : 0;
    fuzzPaloiksi(data, size, [&](const uint8_t* pala, int n) {
        kasittelePeliMsg(const_cast<uint8_t*>(pala), n);
        if (netframe != netframe2) {
            netframe2 = netframe;
            calculateFrame(netframe);
        }
    });
    FUZZ_VARMISTA(players >= 2 && players <= PELAAJIA);
    for (int k = 0; k < PELAAJIA; k++)
        FUZZ_VARMISTA(std::isfinite(player[k].xvauhti) && std::isfinite(player[k].yvauhti));
    for (int k = 0; k < PELAAJIA; k++)
        FUZZ_VARMISTA(player[k].alus.numero >= 0 && player[k].alus.numero < ALUKSIA);
    for (int l = 0; l < 4; l++)
        FUZZ_VARMISTA(playeruudestaan[l] == 0 || (playeruudestaan[l] == 2 && pelaajanumero[l] < players));
    FUZZ_VARMISTA(joinsoketti.saapuneita >= 0 && joinsoketti.saapuneita <= VASTAANOTTOPUSKURI);
    FUZZ_VARMISTA(gamemode >= 0 && gamemode <= 4);
    netGameQuit = voittoSaapui = false;
    hostinLaajennukset = 0;
    return 0;
}

// Coming back to a match, fed arbitrary bytes in arbitrary reads: the client's side of a new
// connection (the full picture and what follows it) and the host's check of the first message
// of a new connection during the match.
#include <cstring>

#include "fuzz_ottelu.h"
#include "laajennus.h"
#include "paluu.h"
#include "scene.h"

namespace {

void uudelta(int i, unsigned char* msg, int n)
{
    if (n >= 8 && std::memcmp(msg, "kokokuva", 8) == 0)
        otaKokokuva(msg, n);
    else
        joinPeliViesti(i, msg, n);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzOttelu(data, size);
    hostpeli = false;
    nollaaYhteys(joinsoketti);
    alustaJoinLobby();
    joinaavia = 1;
    aloitaJoinPeli();
    hostinLaajennukset = LAAJ_PALUU;
    static Yhteys uusi;
    nollaaYhteys(uusi);
    const int pilotteja = players;
    fuzzPaloiksi(data, size, [&](const uint8_t* pala, int n) {
        lisaaSaapuneet(uusi, pala, n);
        puraViestit(uusi, KLIENTILLE_OTTELUSSA, uudelta, 0);
        if (netframe != netframe2) {
            netframe2 = netframe;
            calculateFrame(netframe);
        }
        // The same bytes as the first message of a new connection on the host.
        const int p = viestinPituus(pala, n, HOSTILLE);
        if (p > 0)
            FUZZ_VARMISTA(avaimenYhteys(lueTakaisin(pala, p)) == -1);
    });
    FUZZ_VARMISTA(players == pilotteja);
    for (int k = 0; k < PELAAJIA; k++)
        FUZZ_VARMISTA(player[k].alus.numero >= 0 && player[k].alus.numero < ALUKSIA);
    FUZZ_VARMISTA(uusi.saapuneita >= 0 && uusi.saapuneita <= VASTAANOTTOPUSKURI);
    hostinLaajennukset = 0;
    netGameQuit = voittoSaapui = false;
    return 0;
}

// A headless client of the network match, for measurements with many clients
// (scripts/net_upload.sh): it joins a host with one pilot and plays through the game's own
// client code (the connection, the lobby, the start, the match loop ajaJoinPeli), its pilot
// thrusting, turning and firing in a fixed rhythm of its own.
//
//   klientti HOST[:PORT] NICKNAME [seconds = 60]
//
// It leaves after the seconds (or at the match's end) and says on standard output how many
// state messages came and how many of them carried the pilot records.
#include <SDL/SDL.h>
#include <SDL/SDL_net.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Alustuksia.h"
#include "Sets.h"
#include "laajennus.h"
#include "main.h"
#include "netav.h"
#include "netpeli.h"
#include "tahti.h"

namespace {

Uint32 loppuu = 0;
int rytmi = 0;       // frames flown, and an offset of this client's own
int tilaviesteja = 0;

// Thrust 0.4 s of every 1.5 s, a turn that changes side every 2 s, the trigger held for most
// of each second and the special now and then: a pilot that keeps the host's lists busy.
void lenna()
{
    Player& p = player[0];
    const int f = rytmi++;
    p.pylos = f % 150 < 40;
    p.pleft = f % 400 < 120;
    p.pright = f % 400 >= 200 && f % 400 < 320;
    p.pfire = f % 100 < 70;
    p.pease = f % 500 < 10;
}

void kierros()
{
    tilaviesteja = netframe;
    if (SDL_GetTicks() >= loppuu)
        netGameQuit = true;
}

bool aikaa()
{
    return SDL_GetTicks() < loppuu;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: klientti HOST[:PORT] NICKNAME [seconds]\n");
        return 2;
    }
    const int sekunteja = argc > 3 ? std::atoi(argv[3]) : 60;
    if (SDL_Init(SDL_INIT_TIMER) != 0 || SDLNet_Init() != 0) {
        std::fprintf(stderr, "klientti: SDL: %s\n", SDL_GetError());
        return 1;
    }
    lueLaajennusAsetus();
    efektitpaalla = musiikkipaalla = false;
    sets = new Sets();
    std::snprintf(sets->nick[0], sizeof(sets->nick[0]), "%.10s", argv[2]);
    players = 0;
    player = new Player[PELAAJIA];
    luoTietueet();
    std::srand(static_cast<unsigned>(SDL_GetTicks()) ^ static_cast<unsigned>(std::strlen(argv[2]) * 7919));
    starttime = static_cast<int>(SDL_GetTicks());
    alota();
    alustaPilotitJaNimet();
    for (const char* c = argv[2]; *c; c++)
        rytmi += static_cast<unsigned char>(*c) * 37;
    loppuu = SDL_GetTicks() + static_cast<Uint32>(sekunteja) * 1000;

    joinaavia = 1;
    if (yhdistaHostiin(argv[1], 5000) != YHDISTYS_OK) {
        std::fprintf(stderr, "klientti %s: cannot join %s: %s\n", argv[2], argv[1], SDLNet_GetError());
        return 1;
    }
    alustaJoinLobby();
    while (!started2 && !gamequited && aikaa()) {
        kuuntelejoin();
        SDL_Delay(5);
    }
    int tulos = 1;
    if (started2 && joinAloitus(nullptr) == ALOITUS_VALMIS) {
        luoVerkkoPelaajat();
        const JoininKierros k = {lenna, nullptr, kierros, nullptr, nullptr};
        ajaJoinPeli(k);
        tulos = tilaviesteja > 0 ? 0 : 1;
    }
    std::printf("klientti %s: %i state messages, %u with the pilot records, extensions 0x%x\n", argv[2],
                tilaviesteja, static_cast<unsigned>(koordinaatteja), hostinLaajennukset);
    suljeJoinSoketti();
    SDLNet_Quit();
    SDL_Quit();
    return tulos;
}

// Entry of zarnu-server: the configuration, the match records as the game creates them
// (without sound or window), then the server until a stop.
#include <SDL/SDL.h>
#include <SDL/SDL_net.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "Alustuksia.h"
#include "Sets.h"
#include "laajennus.h"
#include "main.h"
#include "palvelin.h"

int main(int argc, char** argv)
{
    std::string virhe;
    const int komento = lueKomentorivi(palvelin.asetukset, argc, argv, palvelin.tiedosto, virhe);
    if (komento == KOMENTORIVI_OHJE) {
        tulostaOhje(stdout);
        return 0;
    }
    if (komento == KOMENTORIVI_VIRHE) {
        std::fprintf(stderr, "zarnu-server: %s\n", virhe.c_str());
        return 2;
    }
    palvelin.argc = argc;
    palvelin.argv = argv;

    // Standard output is the operator's, one line per event; the host code's own diagnostic
    // lines go nowhere unless ZARNU_SERVER_DEBUG is set.
    const int kuvaaja = dup(STDOUT_FILENO);
    palvelinLoki = kuvaaja >= 0 ? fdopen(kuvaaja, "w") : stdout;
    if (!std::getenv("ZARNU_SERVER_DEBUG") && !std::freopen("/dev/null", "w", stdout))
        std::fprintf(stderr, "zarnu-server: the host's diagnostics stay on standard output\n");
    asennaSignaalit();

    if (SDL_Init(SDL_INIT_TIMER) != 0 || SDLNet_Init() != 0) {
        std::fprintf(stderr, "zarnu-server: SDL: %s\n", SDL_GetError());
        return 1;
    }
    dserver = true;
    lueLaajennusAsetus();
    efektitpaalla = musiikkipaalla = false;
    sets = new Sets();
    // The head of the server's own chat lines.
    std::snprintf(sets->nick[0], sizeof(sets->nick[0]), "server");
    players = 0;
    player = new Player[PELAAJIA];
    luoTietueet();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    starttime = static_cast<int>(SDL_GetTicks());
    alota();
    alustaPilotitJaNimet();

    const int tulos = ajaPalvelin();
    SDLNet_Quit();
    SDL_Quit();
    return tulos;
}

// A headless game world for the menu and local-match tests: SDL's dummy video, the settings,
// the catalogue without sounds and every pilot on a ship, run in a scratch folder so that
// saving the settings never touches a real "sets.txt".
#ifndef TEST_MENU_MAAILMA_H
#define TEST_MENU_MAAILMA_H

#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "Sets.h"
#include "main.h"
#include "ohjaimet.h"
#include "ottelun_tietueet.h"

inline void luoTestimaailma()
{
    // The input tests close SDL after their suite: its video and event queue come back here.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_NE(SDL_SetVideoMode(64, 64, 0, 0), nullptr) << SDL_GetError();
    }
    static bool valmis = false;
    if (valmis)
        return;
    valmis = true;
    char polku[] = "/tmp/zarnu_menu_XXXXXX";
    ASSERT_NE(mkdtemp(polku), nullptr);
    ASSERT_EQ(chdir(polku), 0);

    // No sound objects: the catalogue then holds no sounds, as on a dedicated server.
    dserver = true;
    if (!sets)
        sets = new Sets();
    varmistaTietueet();
    if (!sirpale)
        sirpale = new Sirpale[sirpaleita]();
    players = sets->playermaara;
    fullcredits = sets->credits;
    alota();
    for (int i = 0; i < PELAAJIA; i++) {
        player[i].asetaAlus(alus[1]);
        player[i].uudestaan(alus[i % ALUKSIA]);
    }
}

// Everything pressed is let go, and no press of the last event pass is left.
inline void vapautaNapit()
{
    for (int i = 0; i < PELAAJIA; i++) {
        Player& p = player[i];
        p.pylos = p.palas = p.pleft = p.pright = p.pfire = p.pease = false;
        if (i < OHJATTAVIA)
            unohdaPainallukset(p);
    }
    entterpressed = escpressed = spacepressed = false;
}

#endif

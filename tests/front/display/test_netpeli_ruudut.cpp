// The network match's own screens in a real window, driven by key events: a pilot choosing
// its ship while the match goes on (and taps on it and on the local selection), the settings
// menu left by Escape, the victory screen left by Enter. Needs X and the generated data.
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ikkunatesti.h"
#include "main.h"
#include "netav.h"
#include "netpeli.h"
#include "scene.h"
#include "scene_valinta.h"

namespace {

// Keys pushed into SDL's queue one at a time, far enough apart for a loop pass each; a last
// resort ends the match so a loop that never takes its key cannot hang the test. As taps, each
// press goes in with its release at once, so both land in one pass of the loop.
std::vector<SDLKey> jono;
size_t seuraava = 0;
bool napautukset = false;

Uint32 seuraavaNappain(Uint32 vali, void*)
{
    SDL_Event e[2] = {};
    if (seuraava >= jono.size()) {
        netGameQuit = true;
        // The local selection has no way out but a confirmation.
        e[0].type = e[0].key.type = SDL_KEYDOWN;
        e[0].key.keysym.sym = SDLK_RETURN;
        if (napautukset)
            SDL_PushEvent(&e[0]);
        return 0;
    }
    for (int k = 0; k < 2; k++) {
        e[k].type = k == 0 ? SDL_KEYDOWN : SDL_KEYUP;
        e[k].key.type = e[k].type;
        e[k].key.state = k == 0 ? SDL_PRESSED : SDL_RELEASED;
        e[k].key.keysym.sym = jono[seuraava];
    }
    seuraava++;
    SDL_PeepEvents(e, napautukset ? 2 : 1, SDL_ADDEVENT, 0);
    return seuraava < jono.size() ? vali : 3000;
}

class VerkkoRuudut : public IkkunaTesti<640, 480> {
protected:
    void SetUp() override
    {
        IkkunaTesti<640, 480>::SetUp();
        if (eiAjeta())
            return;
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        players = 2;
        gamemode = 0;
        pistepeli = true;
        hostpeli = true;
        joinpeli = false;
        netGameQuit = false;
        netframe = 0;
        entterpressed = escpressed = false;
        for (int i = 0; i < players; i++) {
            player[i].tiimi = i;
            player[i].kuolema = 0;
            player[i].pisteet = 100;
            player[i].ihmispelaaja = i == 0;
            playeruudestaan[i] = 0;
            player[i].pylos = player[i].palas = player[i].pfire = false;
        }
        waitFrame();
        oldframecounter = framecounter;
    }
    void TearDown() override
    {
        if (ajastin)
            SDL_RemoveTimer(ajastin);
        hostpeli = joinpeli = false;
        netGameQuit = false;
        pistepeli = false;
        gamemode = 1;
        entterpressed = escpressed = false;
    }

    void painele(std::vector<SDLKey> napit, Uint32 vali = 80, bool napauttaen = false)
    {
        napautukset = napauttaen;
        jono = napit;
        seuraava = 0;
        ajastin = SDL_AddTimer(vali, seuraavaNappain, nullptr);
        ASSERT_NE(ajastin, nullptr);
    }

    SDL_TimerID ajastin = nullptr;
};

TEST_F(VerkkoRuudut, AHostPilotTooPoorForItsShipIsMovedToShip2AndTheMatchRunsMeanwhile)
{
    Player& p = player[0];
    p.pisteet = 12;
    // Down four times to ship 4 (30 credits): refused, moved to ship 2 (9), taken.
    painele({SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN, SDLK_RETURN}, 150);
    netValitseAlus(0, 0);
    EXPECT_FALSE(netGameQuit) << "the choice never ended";
    EXPECT_EQ(p.alus.numero, 2);
    EXPECT_FLOAT_EQ(p.pisteet, 3);
    EXPECT_GT(netframe, 20) << "state messages went on while choosing";
}

// A tap whose press and release land in one pass of the selection loop counts once, on the
// network selection and the local one alike: four taps of Down walk to ship 4, a tap of Fire
// (Right Shift) buys it.
TEST_F(VerkkoRuudut, EveryTapOnTheSelectionScreensCountsOnce)
{
    for (bool verkko : {true, false}) {
        SCOPED_TRACE(verkko ? "network selection on the host" : "local selection");
        hostpeli = verkko;
        netGameQuit = false;
        Player& p = player[0];
        p.uudestaan(alus[7]);
        p.pisteet = 100;
        painele({SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RSHIFT}, 150, true);
        if (verkko)
            netValitseAlus(0, 0);
        else
            valitseAlus(0);
        SDL_RemoveTimer(ajastin);
        ajastin = nullptr;
        EXPECT_FALSE(netGameQuit) << "the choice never ended";
        EXPECT_EQ(p.alus.numero, 4);
        EXPECT_FLOAT_EQ(p.pisteet, 100 - alus[4].pistemaara);
        EXPECT_FALSE(p.palas || p.pfire) << "every key was let go";
    }
}

TEST_F(VerkkoRuudut, AClientSendsItsChoiceToTheHostAndKeepsSimulating)
{
    int pari[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pari), 0);
    fcntl(pari[0], F_SETFL, O_NONBLOCK);
    nollaaYhteys(joinsoketti);
    joinsoketti.fd = pari[0];
    hostpeli = false;
    joinpeli = true;
    netframe = 5;
    netframe2 = 0;
    Player& p = player[1];
    p.uudestaan(alus[7]);
    p.pisteet = 100;
    // Local player 0 chooses for pilot 1: down twice to ship 2.
    painele({SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}, 150);
    netValitseAlus(0, 1);
    EXPECT_FALSE(netGameQuit) << "the choice never ended";
    // Whatever else the client sent meanwhile (its buttons), the choice is among it whole.
    std::string saatu;
    pollfd odota = {pari[1], POLLIN, 0};
    while (poll(&odota, 1, 200) == 1) {
        char pala[4096];
        const ssize_t n = recv(pari[1], pala, sizeof(pala), 0);
        if (n <= 0)
            break;
        saatu.append(pala, static_cast<size_t>(n));
    }
    EXPECT_NE(saatu.find(std::string("alusv\x01\x02;\0", 9)), std::string::npos);
    EXPECT_EQ(p.alus.numero, 7) << "the host gives the ship";
    EXPECT_FLOAT_EQ(p.pisteet, 100) << "and takes the price";
    EXPECT_EQ(netframe2, 5) << "the client simulated what it had received";
    nollaaYhteys(joinsoketti);
    close(pari[0]);
    close(pari[1]);
}

TEST_F(VerkkoRuudut, AComputerPilotOnTheHostChoosesAtOnce)
{
    Player& p = player[1];
    p.uudestaan(alus[13]);
    p.pisteet = 100;
    const Uint32 alku = SDL_GetTicks();
    netValitseAlus(1, 1);
    EXPECT_LT(SDL_GetTicks() - alku, 50u);
    EXPECT_FLOAT_EQ(p.pisteet, 100 - alus[p.alus.numero].pistemaara);
    EXPECT_EQ(netframe, 0) << "no screen, no frames";
}

TEST_F(VerkkoRuudut, EscapeTwiceDuringAMatchLeavesItWithTheMatchRunningMeanwhile)
{
    // The first Escape opened the menu; the second, in it, leaves the match.
    escpressed = true;
    painele({SDLK_ESCAPE}, 300);
    netGameSets(true);
    EXPECT_TRUE(netGameQuit);
    EXPECT_GT(netframe, 10) << "the match ran under the menu";
    EXPECT_FALSE(escpressed);
}

TEST_F(VerkkoRuudut, EscapeInTheLobbysMenuOnlyResumes)
{
    hostpeli = false;
    painele({SDLK_ESCAPE}, 150);
    netGameSets(false);
    EXPECT_FALSE(netGameQuit);
    EXPECT_EQ(netframe, 0) << "outside a match the frames are only counted";
}

TEST_F(VerkkoRuudut, TheVictoryScreensStayUntilEnter)
{
    for (bool host : {true, false}) {
        SCOPED_TRACE(host ? "host" : "client");
        hostpeli = host;
        joinpeli = !host;
        netGameQuit = false;
        const Uint32 alku = SDL_GetTicks();
        painele({SDLK_RETURN}, 200);
        netVictoryLoop();
        SDL_RemoveTimer(ajastin);
        ajastin = nullptr;
        EXPECT_FALSE(netGameQuit) << "Enter never arrived";
        EXPECT_GE(SDL_GetTicks() - alku, 150u);
        EXPECT_FALSE(entterpressed || escpressed);
    }
}

} // namespace

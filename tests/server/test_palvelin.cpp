// The server's lobby and matches in this process: the start rules driven by real clients over
// loopback (enough humans, the countdown, a human leaving during it, "/start", "/ready"),
// then whole runs of the server: the match whose humans left, the victory, the lobby again,
// and a stop in the lobby and in the match.
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <SDL/SDL_net.h>

#include <atomic>
#include <thread>

#include "main.h"
#include "netav.h"
#include "netpeli.h"
#include "ottelun_tietueet.h"
#include "palvelin.h"
#include "palvelin_asiakas.h"

namespace {

class Palvelinta : public testing::Test {
protected:
    std::string lokinPolku;
    int portti = 0;

    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_TIMER), 0);
        ASSERT_EQ(SDLNet_Init(), 0);
        luoOttelu(0, 0);
        alota();
        std::snprintf(sets->nick[0], sizeof(sets->nick[0]), "server");
        // A silent connection is dropped after 40 passes of 5 ms instead of 10 s.
        timeoutaika = 5;
        portti = omaPortti();
        palvelin = Palvelin();
        palvelin.asetukset.portti = portti;
        palvelin.asetukset.tervehdys = "hello pilots";
        lopetaPyynto = 0;
        lueUudelleenPyynto = 0;
        lokinPolku = testing::TempDir() + "palvelin_" + std::to_string(portti) + ".log";
        palvelinLoki = std::fopen(lokinPolku.c_str(), "w");
    }
    void TearDown() override
    {
        suljePalvelin();
        asennaKuulijat(false);
        timeoutaika = 250;
        std::fclose(palvelinLoki);
        palvelinLoki = nullptr;
        std::remove(lokinPolku.c_str());
        puraOttelu();
        SDLNet_Quit();
        SDL_Quit();
    }
    // The lobby without the server's own loop, for the start rules pass by pass.
    void avaa()
    {
        asennaKuulijat(true);
        ASSERT_TRUE(avaaKuuntelija(portti));
        avaaAula();
    }
    // Lobby passes for about `ms` with the clients served in between: true when the match
    // would start (the pass stops there).
    static bool kierroksia(int ms, std::initializer_list<PalvelinAsiakas*> asiakkaat)
    {
        const int alku = verkkoAika();
        while (verkkoAika() - alku < ms) {
            if (aulaKierros())
                return true;
            for (PalvelinAsiakas* a : asiakkaat)
                if (a->fd >= 0)
                    a->kierros();
        }
        return false;
    }
    std::string loki() const { return tiedostonSisalto(lokinPolku); }
    // A match that starts as soon as one human has joined.
    static void heti(int paikkoja, int koneita, int muoto)
    {
        palvelin.asetukset.aloittajia = 1;
        palvelin.asetukset.laskenta = 0;
        palvelin.asetukset.pelaajia = paikkoja;
        palvelin.asetukset.tietokoneita = koneita;
        palvelin.asetukset.muoto = muoto;
    }
};

// A lobby pass while a client waits; a start it would make is taken up by the tests' own passes.
void lobbyKierros()
{
    aulaKierros();
}

const Tavut chatRivi(const char* teksti)
{
    return Tavut("server    :") + teksti + ";";
}

} // namespace

TEST_F(Palvelinta, EnoughHumansStartTheCountdownInChatAndItRunsOut)
{
    palvelin.asetukset.laskenta = 1;
    avaa();
    PalvelinAsiakas a, b;
    a.palvele = b.palvele = lobbyKierros;
    ASSERT_TRUE(a.liity(portti, "alpha"));
    EXPECT_FALSE(kierroksia(600, {&a}));
    EXPECT_EQ(ihmisiaAulassa(), 1);
    EXPECT_TRUE(a.sai(chatRivi("hello pilots")));
    EXPECT_FALSE(a.sai(Tavut("the match starts in")));
    const int alku = verkkoAika();
    ASSERT_TRUE(b.liity(portti, "beta"));
    ASSERT_TRUE(kierroksia(3000, {&a, &b}));
    // One second of countdown from the pass that saw the second human.
    EXPECT_GE(verkkoAika() - alku, 1000);
    a.lue();
    b.lue();
    for (PalvelinAsiakas* c : {&a, &b}) {
        EXPECT_TRUE(c->sai(chatRivi("the match starts in 1 s (2 pilots here; type /ready to start sooner)")));
        EXPECT_TRUE(c->sai(chatRivi("the match starts")));
    }
    const std::string l = loki();
    EXPECT_NE(l.find("connect: connection 1 from 127.0.0.1:"), std::string::npos) << l;
    EXPECT_NE(l.find("connect: connection 2 from 127.0.0.1:"), std::string::npos) << l;
    EXPECT_NE(l.find("join: connection 1 127.0.0.1:"), std::string::npos) << l;
    EXPECT_NE(l.find(": \"alpha\""), std::string::npos) << l;
    EXPECT_NE(l.find(": \"beta\""), std::string::npos) << l;
}

TEST_F(Palvelinta, AHumanLeavingStopsTheCountdownAndStartOrReadyGoOnWithFewer)
{
    palvelin.asetukset.laskenta = 30;
    avaa();
    PalvelinAsiakas a;
    a.palvele = lobbyKierros;
    {
        PalvelinAsiakas b;
        b.palvele = lobbyKierros;
        ASSERT_TRUE(a.liity(portti, "alpha"));
        ASSERT_TRUE(b.liity(portti, "beta"));
        EXPECT_FALSE(kierroksia(300, {&a, &b}));
        ASSERT_TRUE(a.sai(chatRivi("the match starts in 30 s (2 pilots here; type /ready to start sooner)")));
    }
    // Beta's end is closed: its time-out drops it and the countdown stops.
    EXPECT_FALSE(kierroksia(800, {&a}));
    EXPECT_TRUE(a.sai(chatRivi("countdown stopped: waiting for 1 more pilot (or /start)")));
    EXPECT_EQ(ihmisiaAulassa(), 1);
    EXPECT_NE(loki().find("leave: connection 2"), std::string::npos) << loki();
    // Closed: either its close was seen and the time-out ran out, or a send to it failed first.
    EXPECT_NE(loki().find("(\"beta\"): "), std::string::npos) << loki();

    a.chat("/start");
    EXPECT_FALSE(kierroksia(300, {&a}));
    EXPECT_TRUE(a.sai(chatRivi("alpha asked for the start")));
    EXPECT_TRUE(a.sai(chatRivi("the match starts in 30 s (1 pilots here; type /ready to start sooner)")));
    a.chat("/ready ");
    EXPECT_TRUE(kierroksia(500, {&a}));
    a.lue();
    EXPECT_TRUE(a.sai(chatRivi("everyone is ready: the match starts")));
    EXPECT_NE(loki().find("chat: connection 1 \"alpha\": /ready"), std::string::npos);
}

TEST_F(Palvelinta, ReadyStartsOnlyWhenEveryConnectionWithPlayersHasSaidIt)
{
    palvelin.asetukset.laskenta = 30;
    avaa();
    PalvelinAsiakas a, b, katsoja;
    a.palvele = b.palvele = lobbyKierros;
    ASSERT_TRUE(a.liity(portti, "alpha"));
    ASSERT_TRUE(b.liity(portti, "beta"));
    // A connection that never says how many players it brings holds no slot and is not asked.
    ASSERT_TRUE(katsoja.yhdista(portti));
    a.chat("/ready");
    EXPECT_FALSE(kierroksia(500, {&a, &b}));
    EXPECT_TRUE(b.sai(chatRivi("alpha is ready")));
    b.chat("/ready");
    EXPECT_TRUE(kierroksia(500, {&a, &b}));
}

TEST_F(Palvelinta, ALobbyWithoutHumansStaysOpenAndSilent)
{
    palvelin.asetukset.laskenta = 0;
    palvelin.asetukset.aloittajia = 1;
    avaa();
    PalvelinAsiakas katsoja;
    ASSERT_TRUE(katsoja.yhdista(portti));
    EXPECT_FALSE(kierroksia(500, {&katsoja}));
    EXPECT_EQ(ihmisiaAulassa(), 0);
    EXPECT_EQ(loki().find("say:"), std::string::npos) << loki();
}

namespace {

// The whole server in a thread of its own, as main runs it.
struct Taustalla {
    std::atomic<int> tulos{-1};
    std::thread saie;
    void aloita()
    {
        saie = std::thread([this] { tulos = ajaPalvelin(); });
    }
    int lopeta()
    {
        lopetaPyynto = 1;
        if (saie.joinable())
            saie.join();
        return tulos;
    }
    // A test that gave up early still stops the server before the records go.
    ~Taustalla() { lopeta(); }
};

} // namespace

TEST_F(Palvelinta, AMatchWhoseHumansLeftEndsAndTheLobbyOpensAgain)
{
    heti(3, 1, 1);
    Taustalla s;
    s.aloita();
    {
        PalvelinAsiakas a;
        ASSERT_TRUE(a.liity(portti, "alpha"));
        ASSERT_TRUE(a.odota(teksti("kaikki kunnossa;"), 5000));
        ASSERT_TRUE(a.odota(Tavut("pal"), 3000));
        ASSERT_TRUE(odotaRivia(lokinPolku, "start: match 1, death match with random ships, credits 250", 2000));
    }
    ASSERT_TRUE(odotaRivia(lokinPolku, "lobby: open for match 2", 5000)) << loki();
    EXPECT_NE(loki().find("end: match 1 after"), std::string::npos);
    EXPECT_NE(loki().find(": every human left"), std::string::npos) << loki();
    EXPECT_NE(loki().find("figures: match 1: frames "), std::string::npos);
    EXPECT_EQ(loki().find("frames 0,"), std::string::npos) << loki();
    EXPECT_EQ(loki().find("sent 0 bytes"), std::string::npos) << loki();
    PalvelinAsiakas b;
    ASSERT_TRUE(b.liity(portti, "beta"));
    ASSERT_TRUE(odotaRivia(lokinPolku, "join: connection 1 127.0.0.1:", 3000));
    // The new lobby's state: three slots, beta's name in the first.
    ASSERT_TRUE(b.odota(Tavut("tiimit\x03\x00\x03" "beta\0", 12), 3000));
    EXPECT_EQ(s.lopeta(), 0);
    b.odota(teksti("quiting..;"), 1000);
    EXPECT_TRUE(b.sai(teksti("quiting..;")));
    // Beta alone is enough for the next start: the stop meets the lobby or match 2.
    EXPECT_NE(loki().find("stop: "), std::string::npos) << loki();
}

TEST_F(Palvelinta, AWonMatchSendsTheVictoryAndTheLobbyOpensAgain)
{
    // One credit each: a pilot that dies is out. The idle human falls or is shot, or the
    // computer falls; thousands of frames a second bring either end soon.
    heti(2, 1, 1);
    palvelin.asetukset.krediitit = 1;
    palvelin.asetukset.fps = 3000;
    Taustalla s;
    s.aloita();
    PalvelinAsiakas a;
    ASSERT_TRUE(a.liity(portti, "alpha"));
    ASSERT_TRUE(a.odota(Tavut("victoryd"), 120000)) << loki();
    ASSERT_TRUE(odotaRivia(lokinPolku, "lobby: open for match 2", 5000)) << loki();
    const std::string l = loki();
    EXPECT_TRUE(l.find("end: match 1 after") != std::string::npos &&
                (l.find(" won: ") != std::string::npos || l.find("nobody won") != std::string::npos))
        << l;
    EXPECT_NE(l.find("closed: 1 client connections"), std::string::npos) << l;
    EXPECT_EQ(s.lopeta(), 0);
}

TEST_F(Palvelinta, AStopDuringTheMatchEndsItForTheClients)
{
    heti(16, 3, 0);
    Taustalla s;
    s.aloita();
    PalvelinAsiakas a;
    ASSERT_TRUE(a.liity(portti, "alpha"));
    ASSERT_TRUE(a.odota(Tavut("pal"), 5000));
    EXPECT_EQ(s.lopeta(), 0);
    EXPECT_TRUE(a.odota(teksti("quiting..;"), 2000));
    const std::string l = loki();
    EXPECT_NE(l.find("end: match 1 after"), std::string::npos);
    EXPECT_NE(l.find(": the server was stopped"), std::string::npos) << l;
    EXPECT_NE(l.find("stop: during match 1"), std::string::npos) << l;
}

TEST_F(Palvelinta, AClientThatNeverAnswersTheStartIsDroppedAndTheMatchGoesOn)
{
    heti(4, 1, 1);
    palvelin.asetukset.aloittajia = 2;
    Taustalla s;
    s.aloita();
    PalvelinAsiakas a, mykka;
    ASSERT_TRUE(a.liity(portti, "alpha"));
    ASSERT_TRUE(mykka.liity(portti, "mute"));
    // It keeps talking, so no time-out drops it, but it never says "alku huomattu".
    mykka.alkuSanottu = mykka.tiimitSanottu = true;
    const int alku = verkkoAika();
    for (int k = 0; k < 2000 && !a.sai(Tavut("pal")); k++) {
        a.odota(Tavut("pal"), 5);
        mykka.kierros();
        (void)!send(mykka.fd, "Moi!", 5, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    ASSERT_TRUE(a.sai(Tavut("pal"))) << loki();
    EXPECT_GE(verkkoAika() - alku, 4500);
    EXPECT_NE(loki().find("(\"mute\"): it did not answer the start"), std::string::npos) << loki();
    EXPECT_EQ(s.lopeta(), 0);
}

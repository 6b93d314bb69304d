// What a match tells its players, as text: whose ship carries a marker, how each death is
// told, how long the kill feed keeps a death, when the goal line stands and the countdown.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "netav.h"
#include "ottelun_tiedot.h"
#include "test_menu_maailma.h"

namespace {

// Each test starts from the same state: four computer pilots, no network game, and statistics
// started at frame 1000. With calculatefps at 100 a frame is a hundredth of a second, so the
// tables below can give times as plain frame counts.
class OttelunTiedot : public ::testing::Test {
protected:
    static void SetUpTestSuite() { luoTestimaailma(); }
    void SetUp() override
    {
        players = 4;
        hostpeli = joinpeli = false;
        calculatefps = 100;
        for (int i = 0; i < PELAAJIA; i++) {
            player[i].numero = i;
            player[i].ihmispelaaja = false;
            player[i].kuolema = 0;
            std::snprintf(netnick[i], sizeof(netnick[i]), "nick%d", i + 1);
        }
        // The goal test adds its offsets to this same 1000, so the two numbers must change
        // together.
        oldframecounter = 1000;
        aloitaOttelunTilasto();
    }
    void TearDown() override
    {
        // The feed test has already ended the statistics when it gets here, so a second call must
        // do no harm.
        lopetaTilasto();
        hostpeli = joinpeli = false;
        players = sets->playermaara;
        calculatefps = 100;
    }
};

// Returns a std::string so that EXPECT_EQ compares the text and not two pointers.
std::string teksti(const Kuolinilmoitus& k)
{
    char t[64];
    kuolinteksti(k, t, sizeof(t));
    return t;
}

TEST_F(OttelunTiedot, EachCauseOfDeathIsToldByTheKillersName)
{
    // Pilots are counted from 0 here but from 1 in the text: killer 2 reads "player 3", or in a
    // network game the "nick3" that SetUp wrote. A killer of -1 means no pilot did it, and the
    // cause alone picks the words.
    struct {
        Kuolinilmoitus k;
        bool verkko;
        const char* odotettu;
    } const tapaukset[] = {
        {{1, 2, SYY_PILOTTI, 0}, false, "destroyed by player 3"},
        {{1, 2, SYY_PILOTTI, 0}, true, "destroyed by nick3"},
        {{1, -1, SYY_PLANEETTA, 0}, false, "destroyed by the planet"},
        {{1, -1, SYY_OMA, 0}, false, "destroyed by own shot"},
        {{1, -1, SYY_TUNTEMATON, 0}, true, "destroyed"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.odotettu);
        hostpeli = t.verkko;
        EXPECT_EQ(teksti(t.k), t.odotettu);
    }
}

TEST_F(OttelunTiedot, MarkersStandOverTheShipsAtThisMachinesKeysOnly)
{
    struct {
        const char* nimi;
        bool host, join;
        int pelaajia, pilotti;
        bool ihminen;
        // 0 is the host's own pilot, any other number a client's.
        int soketti;        // host: the connection that plays the pilot
        const char* oma;    // client: this machine's first nickname
        const char* odotettu;
    } const tapaukset[] = {
        {"local human in slot 1", false, false, 4, 0, true, 0, "", "P1"},
        {"local human in slot 4", false, false, 4, 3, true, 0, "", "P4"},
        {"local computer", false, false, 4, 1, false, 0, "", nullptr},
        {"past the slots with keys", false, false, 8, 4, true, 0, "", nullptr},
        {"beyond the pilots in play", false, false, 3, 3, true, 0, "", nullptr},
        {"host: its own pilot", true, false, 4, 1, true, 0, "", "nick2"},
        {"host: a client's pilot", true, false, 4, 1, true, 3, "", nullptr},
        {"host: a computer pilot", true, false, 4, 1, false, 0, "", nullptr},
        {"client: its nickname", false, true, 4, 2, true, 0, "nick3", "nick3"},
        {"client: another machine's pilot", false, true, 4, 2, true, 0, "nick1", nullptr},
    };
    // The rows overwrite the first nickname in the shared settings, so it is kept here and put
    // back after the loop.
    char nikki[21];
    std::memcpy(nikki, sets->nick[0], sizeof(nikki));
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        players = t.pelaajia;
        hostpeli = t.host;
        joinpeli = t.join;
        verkkopelaajia = players;
        pelaajanSoketti[t.pilotti] = t.soketti;
        joinaavia = 1;
        std::snprintf(sets->nick[0], sizeof(sets->nick[0]), "%s", t.oma);
        // Sets the flag for all pilots, so the human of an earlier row does not stay on in the
        // next.
        for (int i = 0; i < PELAAJIA; i++)
            player[i].ihmispelaaja = i == t.pilotti && t.ihminen;
        const char* m = merkkiTeksti(t.pilotti);
        if (t.odotettu)
            EXPECT_STREQ(m, t.odotettu);
        else
            EXPECT_EQ(m, nullptr) << m;
    }
    std::memcpy(sets->nick[0], nikki, sizeof(nikki));
}

TEST_F(OttelunTiedot, TheFeedKeepsADeathForFiveSecondsNewestFirst)
{
    // Pilot 2 dies at frame 500 with no hit before it. Pilot 1 dies at 700 just after a hit by
    // pilot 0, which is what makes pilot 0 the killer checked below.
    oldframecounter = 500;
    tilastoiKuolema(player[2]);
    oldframecounter = 700;
    tilastoiOsuma(player[0], player[1], 4);
    tilastoiKuolema(player[1]);
    struct {
        int nyt;
        int rivit;  // entries shown, newest first
        // In seconds: at frame 999 the newest death is (999 - 700) / 100 = 2.99 old. The older one
        // is then 4.99 and still shown; at 1000 it reaches 5 and drops out.
        double ika; // of the newest
    } const tapaukset[] = {
        {700, 2, 0}, {999, 2, 2.99}, {1000, 1, 3}, {1199, 1, 4.99}, {1200, 0, 0},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nyt);
        oldframecounter = t.nyt;
        int n = 0;
        double ika = -1;
        // The length is tested first, so a full feed ends the count without asking for a row past
        // its end.
        while (n < SYOTTEEN_PITUUS && syotteenRivi(n, ika))
            n++;
        EXPECT_EQ(n, t.rivit);
        if (n > 0) {
            const Kuolinilmoitus* k = syotteenRivi(0, ika);
            EXPECT_EQ(k->kuollut, 1);
            EXPECT_EQ(k->tappaja, 0);
            EXPECT_NEAR(ika, t.ika, 1e-9);
        }
    }
    // The clock goes back from 1200, where no row was shown, and both deaths are there again: age
    // hides an entry when it is read, it does not erase it.
    oldframecounter = 700;
    double ika;
    EXPECT_EQ(syotteenRivi(1, ika)->kuollut, 2);
    lopetaTilasto();
    EXPECT_EQ(syotteenRivi(0, ika), nullptr) << "no feed without the game's statistics";
}

TEST_F(OttelunTiedot, TheGoalStandsForTheFirstFiveSecondsOfAnObjectiveMatch)
{
    struct {
        // Hundredths of a second since the match started: 499 still shows the goal, 500 does not.
        // Modes 0 and 1 have none even at the start.
        int tila, sekunnin100;
        const char* odotettu;
    } const tapaukset[] = {
        {2, 0, "hold the flowers"},
        {3, 499, "bring the enemy flower to your own"},
        {4, 250, "eat the mushroom"},
        {3, 500, nullptr},
        {1, 0, nullptr},
        {0, 0, nullptr},
    };
    // SetUp does not set the mode, so the test puts it back itself.
    const int tila = gamemode;
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << t.tila << " at " << t.sekunnin100);
        gamemode = t.tila;
        oldframecounter = 1000 + t.sekunnin100;
        const char* g = tavoiteTeksti();
        if (t.odotettu)
            EXPECT_STREQ(g, t.odotettu);
        else
            EXPECT_EQ(g, nullptr) << g;
    }
    gamemode = tila;
}

TEST_F(OttelunTiedot, TheCountdownIsTheDeathClockInWholeSecondsRoundedUp)
{
    // The clock counts frames, so the same 350 is 3.5 seconds at 100 frames a second and shows 4,
    // 1.75 at 200 and shows 2, and exactly 7 at 50. One frame left still shows 1; only 0 shows 0.
    struct {
        float fps;
        short kuolema;
        int sekunnit;
    } const tapaukset[] = {
        {100, 350, 4}, {100, 300, 3}, {100, 301, 4}, {100, 1, 1}, {100, 0, 0}, {200, 350, 2}, {50, 350, 7},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << t.kuolema << " at " << t.fps);
        calculatefps = t.fps;
        player[0].kuolema = t.kuolema;
        EXPECT_EQ(sekunnitTakaisin(player[0]), t.sekunnit);
    }
}

} // namespace

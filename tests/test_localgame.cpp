// The local match without drawing: how each item starts a match, the backlog limits, the end
// tests and the winner, and resuming.
#include <gtest/gtest.h>

#include "Menu.h"
#include "test_menu_maailma.h"

namespace {

// The tests share one world, built once for the suite, and work on the game's globals. SetUp
// therefore puts the pilots back to a known start before each test: four in play, each in a team
// of its own, with no score and alive.
class LocalGame : public ::testing::Test {
protected:
    static void SetUpTestSuite() { luoTestimaailma(); }

    void SetUp() override
    {
        vapautaNapit();
        players = 4;
        fullcredits = 200;
        // Every slot is reset, not just the four in play, because a test may write beyond them, as
        // the credit match test does with slot 5.
        for (int i = 0; i < PELAAJIA; i++) {
            player[i].tiimi = i;
            player[i].pisteet = 0;
            player[i].kuolema = 0;
        }
    }
    void TearDown() override { players = sets->playermaara; }
};

TEST_F(LocalGame, EveryStartItemSetsItsFlagsAndPilots)
{
    // One row per menu item, with the state expected after the start. pisteet is the starting
    // score: the two credit items hand out fullcredits, 200 from SetUp, and the others start at 0.
    struct {
        int kohta;
        int gamemode;
        bool pistepeli, saavalita, ekapisteframe;
        float pisteet;
        bool uusiAlus;
    } const tapaukset[] = {
        {KOHTA_SATUNNAISET, 1, false, false, true, 0, true},
        {KOHTA_KREDIITTIPELI, 0, true, true, true, 200, false},
        {KOHTA_KREDIITIT_SATUNNAISET, 1, true, false, true, 200, true},
        {KOHTA_DOMINOINTI, 2, false, false, false, 0, true},
        {KOHTA_LIPPU, 3, false, false, false, 0, true},
        {KOHTA_SIENI, 4, false, false, true, 0, true},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.kohta);
        // Everything the start must set is first put wrong: the network flags on, saavalita
        // opposite to the row's value, and the pilots dead with a score of -7. A flag that the
        // start forgot would otherwise pass on the value left by the previous row.
        hostpeli = joinpeli = true;
        ekapisteframe = false;
        saavalita = !t.saavalita;
        for (int i = 0; i < players; i++) {
            player[i].kuolema = 250;
            player[i].pisteet = -7;
            player[i].x = player[i].y = 0;  // a new ship always moves its pilot away from here
        }
        alustaPaikallinenPeli(t.kohta);
        EXPECT_EQ(gamemode, t.gamemode);
        EXPECT_EQ(pistepeli, t.pistepeli);
        EXPECT_EQ(saavalita, t.saavalita);
        EXPECT_EQ(ekapisteframe, t.ekapisteframe);
        EXPECT_FALSE(hostpeli || joinpeli) << "a local match is no network match";
        for (int i = 0; i < players; i++) {
            EXPECT_EQ(player[i].kuolema, 0);
            EXPECT_FLOAT_EQ(player[i].pisteet, t.pisteet);
            // Pilots were parked at the origin, so having moved is the sign of a new ship. Only
            // the plain credit item leaves them there.
            EXPECT_EQ(player[i].x != 0 || player[i].y != 0, t.uusiAlus) << "slot " << i;
        }
    }
}

TEST_F(LocalGame, RandomShipsCoverTheCatalogue)
{
    // With 5000 draws, missing a ship by chance is negligible as long as the draws are roughly
    // even.
    bool nahty[ALUKSIA] = {};
    for (int i = 0; i < 5000; i++) {
        int k = satunnainenAlus();
        // These must stop the test, not just report, since k is used as an index right below.
        ASSERT_GE(k, 0);
        ASSERT_LT(k, ALUKSIA);
        nahty[k] = true;
    }
    for (int k = 0; k < ALUKSIA; k++)
        EXPECT_TRUE(nahty[k]) << k;
}

TEST_F(LocalGame, ResumingKeepsACreditMatchAndMakesAnythingElsePlain)
{
    pistepeli = true;
    EXPECT_EQ(pelinSaannot(KOHTA_JATKA), PELI_KREDIITIT);
    // pistepeli stays false for the rest of the test, so the credit items below must get their
    // rules from the item alone and not from the flag.
    pistepeli = false;
    EXPECT_EQ(pelinSaannot(KOHTA_JATKA), PELI_VAPAA);
    EXPECT_EQ(pelinSaannot(KOHTA_SATUNNAISET), PELI_VAPAA);
    EXPECT_EQ(pelinSaannot(KOHTA_KREDIITTIPELI), PELI_KREDIITIT);
    EXPECT_EQ(pelinSaannot(KOHTA_KREDIITIT_SATUNNAISET), PELI_KREDIITIT);
    EXPECT_EQ(pelinSaannot(KOHTA_DOMINOINTI), PELI_DOMINOINTI);
    EXPECT_EQ(pelinSaannot(KOHTA_LIPPU), PELI_LIPPU);
    EXPECT_EQ(pelinSaannot(KOHTA_SIENI), PELI_SIENI);
}

TEST_F(LocalGame, BacklogLimits)
{
    // The backlog is kello minus vanha. At 94 of 100 a credit match is 6 behind and jumps to 100,
    // leaving nothing to run; at 89 of 100 domination is 11 behind and goes to 99, leaving one
    // frame.
    struct {
        const char* nimi;
        PaikallinenPeli peli;
        int vanha, kello;
        int odotettuVanha;
    } const tapaukset[] = {
        {"plain never drops frames", PELI_VAPAA, 100, 500, 100},
        {"credits within 5 frames run them", PELI_KREDIITIT, 95, 100, 95},
        {"credits behind by 6 drop them all", PELI_KREDIITIT, 94, 100, 100},
        {"capture drops like credits", PELI_LIPPU, 10, 100, 100},
        {"mushroom drops like credits", PELI_SIENI, 10, 100, 100},
        {"domination within 10 frames runs them", PELI_DOMINOINTI, 90, 100, 90},
        {"domination behind by 11 runs one frame", PELI_DOMINOINTI, 89, 100, 99},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        oldframecounter = t.vanha;
        framecounter = t.kello;
        rajaaJalkea(t.peli);
        EXPECT_EQ(oldframecounter, t.odotettuVanha);
    }
    oldframecounter = framecounter = 0;
}

TEST_F(LocalGame, CreditMatchEndsWhenOneTeamIsLeft)
{
    // A pilot is out below zero, not at zero. In the split row slot 2 has -1 and is skipped, so
    // the teams read 0, 0, 0 and the match is over; in the A B A row everyone is in, and the
    // change from 0 to 1 keeps it going.
    struct {
        const char* nimi;
        int tiimit[4];
        float pisteet[4];
        bool ohi;
    } const tapaukset[] = {
        {"two teams in", {0, 1, 0, 1}, {10, 10, 10, 10}, false},
        {"one team", {2, 2, 2, 2}, {10, 0, 5, 10}, true},
        {"the other team is out", {0, 1, 0, 1}, {10, -1, 3, -1}, true},
        {"a team split by a pilot who is out is one run", {0, 0, 1, 0}, {5, 5, -1, 5}, true},
        {"A B A is still a match", {0, 1, 0, 0}, {5, 5, 5, 5}, false},
        {"nobody left", {0, 1, 2, 3}, {-1, -1, -1, -1}, true},
        {"zero credits is still in", {0, 1, 0, 0}, {5, 0, 5, 5}, false},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        for (int i = 0; i < 4; i++) {
            player[i].tiimi = t.tiimit[i];
            player[i].pisteet = t.pisteet[i];
        }
        EXPECT_EQ(paikallinenPeliOhi(PELI_KREDIITIT), t.ohi);
    }
    // A rival team with plenty of credits in slot 5 would keep the match alive if it were counted,
    // but players is 4.
    player[5].tiimi = 9;
    player[5].pisteet = 100;
    for (int i = 0; i < 4; i++) {
        player[i].tiimi = 0;
        player[i].pisteet = 1;
    }
    EXPECT_TRUE(paikallinenPeliOhi(PELI_KREDIITIT)) << "slots beyond the pilots in play do not count";
}

TEST_F(LocalGame, ObjectiveMatchesEndAtTheScoreLimitAndPlainNever)
{
    // In objective matches fullcredits is the score limit. One pilot reaching it is enough: 49.9
    // plays on, exactly 50 ends the match.
    fullcredits = 50;
    player[2].pisteet = 49.9f;
    for (PaikallinenPeli peli : {PELI_DOMINOINTI, PELI_LIPPU, PELI_SIENI})
        EXPECT_FALSE(paikallinenPeliOhi(peli));
    player[2].pisteet = 50;
    for (PaikallinenPeli peli : {PELI_DOMINOINTI, PELI_LIPPU, PELI_SIENI})
        EXPECT_TRUE(paikallinenPeliOhi(peli));
    // Scores that would end a credit match, since nobody is left in.
    for (int i = 0; i < 4; i++)
        player[i].pisteet = -1;
    EXPECT_FALSE(paikallinenPeliOhi(PELI_VAPAA)) << "a plain match has no end";
}

TEST_F(LocalGame, WinnerIsTheBestWholeScore)
{
    // The results fit a best score kept as a whole number: 10.7 is remembered as 10, so a later
    // 10.2 beats it and team 2 wins, while a later 10 does not beat 10 and team 1 stays ahead.
    struct {
        const char* nimi;
        float pisteet[4];
        int odotettu;
    } const tapaukset[] = {
        {"best score", {1, 30, 5, 2}, 1},
        {"the same whole part with a smaller fraction later still takes the lead", {0, 10.7f, 10.2f, 3}, 2},
        {"a later equal whole score does not", {0, 10, 10, 3}, 1},
        {"nobody above -2 leaves team 0", {-3, -5, -4, -9}, 0},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        for (int i = 0; i < 4; i++) {
            player[i].tiimi = i;
            player[i].pisteet = t.pisteet[i];
        }
        // Slot 0 gets team 5 so that the last row's 0 can only be the default answer, not the team
        // of the pilot in slot 0.
        player[0].tiimi = 5;
        EXPECT_EQ(voittajaTiimi(), t.odotettu);
    }
}

} // namespace

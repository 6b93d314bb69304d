// The local match without drawing: how each item starts a match, the backlog limits, the end
// tests and the winner, and resuming.
#include <gtest/gtest.h>

#include <string>

#include "Menu.h"
#include "netav.h"
#include "scene.h"
#include "test_menu_maailma.h"

namespace {

// Each test starts with released keys, four pilots on teams 0 to 3 with no score, and a limit of
// 200. The world itself is built once for the suite, so a test that changes any other global has
// to put it back before it ends.
class LocalGame : public ::testing::Test {
protected:
    static void SetUpTestSuite() { luoTestimaailma(); }

    void SetUp() override
    {
        vapautaNapit();
        players = 4;
        fullcredits = 200;
        // Every slot is reset, not only the four in play, because one test runs ten pilots and
        // another fills slot 5.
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
    struct {
        // The menu item is the input; the remaining fields are the state expected after the start.
        // uusiAlus says whether the start itself gives the pilots ships, which holds for each row
        // here except the plain credit match.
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
        // The state is spoiled first, so that a flag the start forgets to set shows up: both
        // network flags are on and saavalita is the opposite of what the row expects.
        // ekapisteframe begins false, so the rows that expect true prove that the call raises it.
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
            // Compares two truth values: a pilot away from the origin must coincide with a row
            // that hands out new ships. The plain credit match therefore has to leave its pilots
            // at 0,0.
            EXPECT_EQ(player[i].x != 0 || player[i].y != 0, t.uusiAlus) << "slot " << i;
        }
    }
}

TEST_F(LocalGame, RandomShipsCoverTheCatalogue)
{
    bool nahty[ALUKSIA] = {};
    // Coverage rests on chance. With 5000 draws a missed ship is very unlikely while the catalogue
    // is small against that number; a much larger catalogue would need more draws.
    for (int i = 0; i < 5000; i++) {
        int k = satunnainenAlus();
        // The range is asserted rather than expected, because k indexes nahty on the next step and
        // a bad value would write outside the array.
        ASSERT_GE(k, 0);
        ASSERT_LT(k, ALUKSIA);
        nahty[k] = true;
    }
    for (int k = 0; k < ALUKSIA; k++)
        EXPECT_TRUE(nahty[k]) << k;
}

TEST_F(LocalGame, ResumingKeepsACreditMatchAndMakesAnythingElsePlain)
{
    // Only KOHTA_JATKA is asked under both values of pistepeli. The other items are asked while it
    // is false, so the credit rules they give must come from the item alone.
    pistepeli = true;
    EXPECT_EQ(pelinSaannot(KOHTA_JATKA), PELI_KREDIITIT);
    pistepeli = false;
    EXPECT_EQ(pelinSaannot(KOHTA_JATKA), PELI_VAPAA);
    EXPECT_EQ(pelinSaannot(KOHTA_SATUNNAISET), PELI_VAPAA);
    EXPECT_EQ(pelinSaannot(KOHTA_KREDIITTIPELI), PELI_KREDIITIT);
    EXPECT_EQ(pelinSaannot(KOHTA_KREDIITIT_SATUNNAISET), PELI_KREDIITIT);
    EXPECT_EQ(pelinSaannot(KOHTA_DOMINOINTI), PELI_DOMINOINTI);
    EXPECT_EQ(pelinSaannot(KOHTA_LIPPU), PELI_LIPPU);
    EXPECT_EQ(pelinSaannot(KOHTA_SIENI), PELI_SIENI);
}

TEST_F(LocalGame, ResumingACreditMatchHandsOutShipsAgainAndKeepsTheCredits)
{
    // Interrupted after a frame of "Start With Credits & Random Ships".
    alustaPaikallinenPeli(KOHTA_KREDIITIT_SATUNNAISET);
    // Imitates a match whose first frame has already run: the first-frame flag is down, one pilot
    // has a fractional score and another is out at -1.
    ekapisteframe = false;
    player[1].pisteet = 37.5f;
    player[2].pisteet = -1;
    saavalita = false;
    EXPECT_FALSE(valmisteleJatko()) << "a credit match stays a credit match";
    // The match began with gamemode 1 and resumes with 0, so what tells a resumed credit match
    // from a plain one is pistepeli, not the mode number.
    EXPECT_EQ(gamemode, 0);
    EXPECT_TRUE(pistepeli);
    EXPECT_TRUE(ekapisteframe);
    EXPECT_FALSE(saavalita) << "ships are bought at random again, as before";
    EXPECT_FLOAT_EQ(player[1].pisteet, 37.5f);
    EXPECT_FLOAT_EQ(player[2].pisteet, -1) << "a pilot who was out stays out";
    EXPECT_EQ(pelinSaannot(KOHTA_JATKA), PELI_KREDIITIT);

    // An interrupted objective match: every pass runs it as a plain match.
    alustaPaikallinenPeli(KOHTA_LIPPU);
    player[3].pisteet = 12;
    // True tells the caller to run the match as a plain one by calling jatkaVapaana on its passes.
    // Preparing alone leaves the capture mode, 3, in place.
    EXPECT_TRUE(valmisteleJatko());
    EXPECT_EQ(gamemode, 3) << "nothing changes before the first pass";
    // Network flags are switched on and the first-frame flag off, so that jatkaVapaana has to
    // correct them itself. The score of 12 must survive the change of mode.
    hostpeli = joinpeli = true;
    ekapisteframe = false;
    jatkaVapaana();
    EXPECT_EQ(gamemode, 1);
    EXPECT_FALSE(pistepeli);
    EXPECT_FALSE(hostpeli || joinpeli);
    EXPECT_TRUE(ekapisteframe);
    EXPECT_FLOAT_EQ(player[3].pisteet, 12);
    EXPECT_EQ(pelinSaannot(KOHTA_JATKA), PELI_VAPAA);
}

TEST_F(LocalGame, BacklogLimits)
{
    struct {
        const char* nimi;
        PaikallinenPeli peli;
        // vanha is the last frame already run and kello the clock's frame; their difference is the
        // backlog that rajaaJalkea may shorten by moving the first towards the second.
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
        // Two limits traced: credits at 94 of 100 lag by 6, more than 5, so the counter jumps to
        // 100 and nothing is left to run. Domination at 89 lags by 11, more than 10, and moves to
        // 99, which leaves one frame.
        rajaaJalkea(t.peli);
        EXPECT_EQ(oldframecounter, t.odotettuVanha);
    }
    oldframecounter = framecounter = 0;
}

TEST_F(LocalGame, CreditMatchEndsWhenOneTeamIsLeft)
{
    struct {
        const char* nimi;
        // Slots are paired by index: tiimit[i] and pisteet[i] describe one pilot. A negative score
        // means out, while 0 is still in, so {0, 1, 0, 0} with {5, 0, 5, 5} goes on. In {0, 0, 1,
        // 0} with slot 2 at -1 only team 0 remains and the match is over.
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
    // Slot 5 has a team of its own and plenty of credits, but players is 4. Counting it would make
    // two teams and keep the match running.
    player[5].tiimi = 9;
    player[5].pisteet = 100;
    for (int i = 0; i < 4; i++) {
        player[i].tiimi = 0;
        player[i].pisteet = 1;
    }
    EXPECT_TRUE(paikallinenPeliOhi(PELI_KREDIITIT)) << "slots beyond the pilots in play do not count";
}

// The first match of a new player: pilots take their teams from the shipped settings file
// as at start-up, and neither credit match may be over after its first pass.
TEST_F(LocalGame, CreditMatchFromTheShippedSettingsIsNotOverOnItsFirstPass)
{
#if ZARNU_HAVE_DATA
    // The suite's record is set aside, not freed, and comes back at the end; the temporary one is
    // deleted there.
    Sets* oma = sets;
    sets = new Sets();
    // The reader sizes the debris pools by the file's detail; the pools here stay as they are.
    const int sirpaleet = sirpaleita, alkusirpaleet = alkusirpaleita;
    ASSERT_EQ(sets->loadFile((std::string(ZARNU_RUN_DIR) + "/sets.txt").c_str()), 1);
    sirpaleita = sirpaleet;
    alkusirpaleita = alkusirpaleet;
    // The first frame buys the chosen ships without the selection screen, which would wait
    // for keys here.
    void (*valinta)(int) = alusvalinta;
    alusvalinta = nullptr;
    // Runs with the file's own pilot count and with 4 and 10. alota follows each change so that
    // the pilots are set up for the new count before a match starts.
    for (int maara : {sets->playermaara, 4, 10}) {
        players = maara;
        alota();
        for (int kohta : {KOHTA_KREDIITTIPELI, KOHTA_KREDIITIT_SATUNNAISET}) {
            SCOPED_TRACE(testing::Message() << maara << " pilots, item " << kohta);
            alustaPaikallinenPeli(kohta);
            ASSERT_EQ(pelinSaannot(kohta), PELI_KREDIITIT);
            // Checked before and after one frame, because the frame buys ships and so can change
            // the credits that the end test reads.
            EXPECT_FALSE(paikallinenPeliOhi(PELI_KREDIITIT)) << "over before the first frame";
            calculateFrame(1);
            EXPECT_FALSE(paikallinenPeliOhi(PELI_KREDIITIT)) << "over on the first pass";
        }
    }
    alusvalinta = valinta;
    delete sets;
    // The old record has to be back before players is read from it, and alota comes last so that
    // the pilots are set up from that record again.
    sets = oma;
    players = sets->playermaara;
    alota();
#else
    GTEST_SKIP() << "no generated settings file in this configuration";
#endif
}

// A network match sets the pilots up from the lobby's slots; the local match after it must
// have the local set-up again: the settings' pilot count, who is at the keys, the teams.
TEST_F(LocalGame, ANetworkMatchLeavesNothingInTheNextLocalMatch)
{
    const int maara = sets->playermaara;
    bool ihmiset[PELAAJIA];
    for (int i = 0; i < PELAAJIA; i++)
        ihmiset[i] = sets->ihminen[i];
    // Only slot 0 is human in the settings, whereas the lobby below makes slot 1 human too, so a
    // flag left over from the network match is visible.
    for (int i = 0; i < PELAAJIA; i++)
        sets->ihminen[i] = i == 0;
    asetaPelaajamaara(4, false);
    for (int i = 0; i < 4; i++)
        player[i].tiimi = i == 1 ? 5 : i;  // chosen in the player set-up, not saved
    // A host lobby with two players at this machine, started.
    alustaHostLobby(2);
    playerslots = 16;
    luoVerkkoPelaajat();
    // These two preconditions show that the network set-up really replaced the local one; without
    // them the checks below could pass with nothing to restore.
    ASSERT_EQ(players, 2);
    ASSERT_TRUE(player[1].ihmispelaaja);
    hostpeli = false;
    // Two starts in a row: the second shows that the first local start did not use up the team
    // choice that was never saved.
    for (int kohta : {KOHTA_KREDIITTIPELI, KOHTA_SATUNNAISET}) {
        SCOPED_TRACE(kohta);
        alustaPaikallinenPeli(kohta);
        EXPECT_EQ(players, 4);
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(player[i].ihmispelaaja, i == 0) << "slot " << i;
        EXPECT_EQ(player[0].tiimi, 0);
        EXPECT_EQ(player[1].tiimi, 5);
        EXPECT_EQ(player[2].tiimi, 2);
        EXPECT_EQ(player[3].tiimi, 3);
    }
    for (int i = 0; i < PELAAJIA; i++)
        sets->ihminen[i] = ihmiset[i];
    asetaPelaajamaara(maara, false);
}

TEST_F(LocalGame, ObjectiveMatchesEndAtTheScoreLimitAndPlainNever)
{
    // With a limit of 50, a score of 49.9 plays on and exactly 50 ends the match. One pilot
    // reaching it is enough; the others stand at 0.
    fullcredits = 50;
    player[2].pisteet = 49.9f;
    for (PaikallinenPeli peli : {PELI_DOMINOINTI, PELI_LIPPU, PELI_SIENI})
        EXPECT_FALSE(paikallinenPeliOhi(peli));
    player[2].pisteet = 50;
    for (PaikallinenPeli peli : {PELI_DOMINOINTI, PELI_LIPPU, PELI_SIENI})
        EXPECT_TRUE(paikallinenPeliOhi(peli));
    // All pilots out would end a credit match, so this is the strongest case for a plain match
    // having no end.
    for (int i = 0; i < 4; i++)
        player[i].pisteet = -1;
    EXPECT_FALSE(paikallinenPeliOhi(PELI_VAPAA)) << "a plain match has no end";
}

TEST_F(LocalGame, WinnerIsTheBestWholeScore)
{
    struct {
        const char* nimi;
        float pisteet[4];
        // The leader is remembered by its whole score and a challenger is compared with its
        // fraction. In {0, 10.7, 10.2, 3} the lead is kept as 10, so 10.2 beats it and slot 2
        // wins; a later 10 does not exceed 10 and slot 1 keeps the lead.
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
        // Slot 0 is moved to team 5 so that the expected 0 in the last row can only be the
        // fallback, not the team of the best pilot there.
        player[0].tiimi = 5;
        EXPECT_EQ(voittajaTiimi(), t.odotettu);
    }
}

} // namespace

// The end of a network match: the host's victory message byte by byte, a client's reading of
// it (whole, malformed, cut short), and who each side's victory screen shows.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "net.h"
#include "netpeli.h"
#include "test_frame_ottelu.h"

namespace {

// Checks that host and client agree on who won a network match. pilotti() sets up scores, teams
// and ships, kirjotaVoitto() turns them into bytes, and otaVoitto() reads such bytes back into
// voittotiimi, gamemode and the scores. hostinVoitto() and joininVoitto() then work out whom the
// victory screen shows. All of them go through the globals, so a test sets players, gamemode and
// player[] before the call. In the credit modes a score below 0 marks a pilot who is out.
class Voitto : public Ottelu {
protected:
    void SetUp() override
    {
        Ottelu::SetUp();
        mpcredits = 100;
    }

    // Pilot i with these credits (or score), team and ship.
    void pilotti(int i, float pisteet, int tiimi, int laiva = 1)
    {
        player[i].pisteet = pisteet;
        player[i].tiimi = tiimi;
        player[i].uudestaan(alus[laiva]);
    }

    static std::vector<unsigned char> viesti()
    {
        // Room for the longest message: 8 letters, team, count, 4 bytes for each pilot, then ";"
        // and a zero, which makes 12 bytes besides the records.
        unsigned char msg[12 + 4 * PELAAJIA];
        Kursori k = kursori(msg, sizeof(msg));
        const int n = kirjotaVoitto(k);
        return std::vector<unsigned char>(msg, msg + n);
    }

    static std::vector<unsigned char> tavut(const char* tagi, std::vector<unsigned char> loput)
    {
        // strlen leaves out the literal's own zero, so the team byte follows the tag directly and
        // the message's closing zero has to be listed in loput.
        std::vector<unsigned char> v(tagi, tagi + std::strlen(tagi));
        v.insert(v.end(), loput.begin(), loput.end());
        return v;
    }
};

TEST_F(Voitto, TheHostsMessageCarriesTheWinnersAsTheExamplesSay)
{
    struct Pilotti {
        float pisteet;
        int tiimi;
    };
    // A credit record is two 16-bit numbers, low byte first: the credits, then the pilot, so 40,
    // 0, 2, 0 is pilot 2 with 40 credits. The team sent is that of the last pilot at 0 or more: 7
    // in the second case, although pilot 1 of team 3 is also left.
    struct {
        const char* nimi;
        int gamemode;
        std::vector<Pilotti> pilotit;
        std::vector<unsigned char> odotettu;
    } const tapaukset[] = {
        {"credit match: the two left of team 0, records (120, 0) and (40, 2)", 1,
         {{120, 0}, {-1, 1}, {40, 0}},
         tavut("victoryd", {0, 2, 120, 0, 0, 0, 40, 0, 2, 0, ';', 0})},
        {"chosen ships: the team of the last one left", 0, {{-1, 0}, {10, 3}, {-1, 1}, {5, 7}},
         tavut("victoryd", {7, 2, 10, 0, 1, 0, 5, 0, 3, 0, ';', 0})},
        {"a score of 70000 travels as its low 16 bits (4464), fractions cut", 0, {{70000.9f, 2}, {-5, 1}},
         tavut("victoryd", {2, 1, 0x70, 0x11, 0, 0, ';', 0})},
        {"nobody left: team 255 and no records", 1, {{-1, 0}, {-1, 1}},
         tavut("victoryd", {255, 0, ';', 0})},
        {"capture the flower with nobody at 0 or more: 255", 3, {{-1, 0}, {-1, 1}, {-2, 0}},
         tavut("victoryo", {255, ';', 0})},
        // The objective modes send the team the host's own screen shows: the first pilot's at
        // the limit (100 here), not the last one at 0 or more.
        {"domination: team 4 reached the limit", 2, {{100, 4}, {30, 5}, {-1, 6}},
         tavut("victoryo", {4, ';', 0})},
        {"capture the flower: team 0 past the limit, team 1 far behind", 3, {{104, 0}, {10, 1}},
         tavut("victoryo", {0, ';', 0})},
        {"the first pilot at the limit in pilot order", 2, {{30, 2}, {120, 6}, {150, 3}},
         tavut("victoryo", {6, ';', 0})},
        {"mushroom with nobody at the limit: 255", 4, {{0, 9}, {-1, 5}}, tavut("victoryo", {255, ';', 0})},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        gamemode = t.gamemode;
        // Pilots of earlier cases stay in player[] beyond this count. The second case leaves pilot
        // 3 with 5 credits, and the third, with two pilots, must not send a record for him.
        players = static_cast<int>(t.pilotit.size());
        for (int i = 0; i < players; i++)
            pilotti(i, t.pilotit[i].pisteet, t.pilotit[i].tiimi);
        EXPECT_EQ(viesti(), t.odotettu);
    }
}

TEST_F(Voitto, AMessageThatDoesNotFitIsNotWrittenAndAnEndlessModeHasNone)
{
    gamemode = 0;
    players = 16;
    for (int i = 0; i < players; i++)
        pilotti(i, 50, 0);
    // One record too small: 12 + 4 × 15 is 72 bytes, and the cursor must refuse the sixteenth
    // winner rather than send fifteen.
    unsigned char pieni[12 + 4 * 15];
    Kursori k = kursori(pieni, sizeof(pieni));
    EXPECT_EQ(kirjotaVoitto(k), 0) << "16 winners need 76 bytes";
    unsigned char taysi[12 + 4 * 16];
    k = kursori(taysi, sizeof(taysi));
    EXPECT_EQ(kirjotaVoitto(k), 76);
    gamemode = 7;
    k = kursori(taysi, sizeof(taysi));
    EXPECT_EQ(kirjotaVoitto(k), 0);
}

TEST_F(Voitto, AClientTakesTheWinnersFromEitherMessage)
{
    players = 3;
    for (int i = 0; i < players; i++)
        pilotti(i, -1, i);
    gamemode = 3;
    const auto o = tavut("victoryo", {2, ';', 0});
    ASSERT_TRUE(otaVoitto(o.data(), static_cast<int>(o.size())));
    EXPECT_EQ(static_cast<unsigned char>(voittotiimi), 2);
    EXPECT_EQ(gamemode, 2) << "the objective screen is shown";

    gamemode = 1;
    const auto d = tavut("victoryd", {1, 2, 120, 0, 0, 0, 0x70, 0x11, 2, 0, ';', 0});
    ASSERT_TRUE(otaVoitto(d.data(), static_cast<int>(d.size())));
    EXPECT_EQ(gamemode, 0);
    EXPECT_EQ(static_cast<unsigned char>(voittotiimi), 1);
    EXPECT_FLOAT_EQ(player[0].pisteet, 120);
    EXPECT_FLOAT_EQ(player[1].pisteet, -1) << "a pilot without a record keeps its score";
    EXPECT_FLOAT_EQ(player[2].pisteet, 4464);

    // The host's own message, read back.
    gamemode = 0;
    pilotti(0, 33, 4);
    pilotti(1, -1, 3);
    pilotti(2, 250, 4);
    const auto oma = viesti();
    // The scores are wiped before reading, or the checks below would pass on the values just set
    // for the host's side.
    pilotti(0, -1, 4);
    pilotti(2, -1, 4);
    ASSERT_TRUE(otaVoitto(oma.data(), static_cast<int>(oma.size())));
    EXPECT_EQ(static_cast<unsigned char>(voittotiimi), 4);
    EXPECT_FLOAT_EQ(player[0].pisteet, 33);
    EXPECT_FLOAT_EQ(player[2].pisteet, 250);
}

TEST_F(Voitto, AMalformedOrCutMessageChangesNothing)
{
    const auto hyva = tavut("victoryd", {1, 2, 120, 0, 0, 0, 40, 0, 2, 0, ';', 0});
    // The row of 200 ";" reads as team 59 and count 59. That needs 12 + 4 × 59 = 248 bytes and
    // there are 208, although an end mark could be found wherever one looked.
    struct {
        const char* nimi;
        std::vector<unsigned char> viesti;
    } const tapaukset[] = {
        {"cut inside the records", std::vector<unsigned char>(hyva.begin(), hyva.begin() + 15)},
        {"cut before its end mark", std::vector<unsigned char>(hyva.begin(), hyva.end() - 2)},
        {"a count larger than the records", tavut("victoryd", {1, 3, 120, 0, 0, 0, 40, 0, 2, 0, ';', 0})},
        {"a count past every pilot", tavut("victoryd", std::vector<unsigned char>(200, ';'))},
        {"no end mark after the records", tavut("victoryd", {1, 2, 120, 0, 0, 0, 40, 0, 2, 0, 'x', 0})},
        {"an objective message without its end mark", tavut("victoryo", {1, 'x', 0})},
        {"an objective message cut short", tavut("victoryo", {1, ';'})},
        {"neither kind", tavut("victoryx", {1, ';', 0})},
        {"no victory at all", tavut("victorie", {1, ';', 0})},
        {"empty", {}},
    };
    players = 3;
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        for (int i = 0; i < players; i++)
            pilotti(i, -1, i);
        // An accepted message would set gamemode to 0 or 2, and no row carries team 9, so a
        // message that was applied even in part shows up against these values.
        gamemode = 1;
        voittotiimi = 9;
        EXPECT_FALSE(otaVoitto(t.viesti.data(), static_cast<int>(t.viesti.size())));
        EXPECT_EQ(gamemode, 1);
        EXPECT_EQ(voittotiimi, 9);
        for (int i = 0; i < players; i++)
            EXPECT_FLOAT_EQ(player[i].pisteet, -1) << i;
    }
    EXPECT_FALSE(otaVoitto(nullptr, 20));
}

TEST_F(Voitto, RecordsNamingNoPilotOfTheMatchArePassedOver)
{
    players = 3;
    for (int i = 0; i < PELAAJIA; i++)
        pilotti(i, -1, 0);
    // Pilots 3 (beyond players), -1 and 300, then pilot 1.
    const auto d = tavut("victoryd", {0, 4, 10, 0, 3, 0, 11, 0, 0xFF, 0xFF, 12, 0, 0x2C, 0x01, 13, 0, 1, 0, ';', 0});
    // A count of 4 is accepted with 3 players. Pilot 1 comes last, so his 13 arrives only if each
    // unusable record is stepped over by its full 4 bytes. 0xFFFF is -1 as a signed 16-bit number,
    // and 0x2C, 0x01 is 0x012C, or 300.
    ASSERT_TRUE(otaVoitto(d.data(), static_cast<int>(d.size())));
    EXPECT_FLOAT_EQ(player[1].pisteet, 13);
    EXPECT_FLOAT_EQ(player[3].pisteet, -1) << "slot 3 is not in this match";
    EXPECT_FLOAT_EQ(player[0].pisteet, -1);
    EXPECT_FLOAT_EQ(player[2].pisteet, -1);
}

// --- Who the screens show ---

TEST_F(Voitto, TheHostsCreditScreenSumsCreditsAndShipPricesOfEveryOneLeft)
{
    gamemode = 0;
    players = 4;
    pilotti(0, -1, 0, 5);
    pilotti(1, 120.5f, 3, 4);   // 120.5 + 30 -> 150
    pilotti(2, -3, 1, 5);
    pilotti(3, 40.75f, 3, 2);   // 150 + 40.75 + 9 -> 199
    NetVoitto v = hostinVoitto();
    EXPECT_EQ(v.tiimi, 3);
    // The fraction is cut after each pilot and not once at the end: 150.5 becomes 150, then 199.75
    // becomes 199. Adding everything first would give 200.25 and show 200.
    EXPECT_EQ(v.krediitit, 199);
    ASSERT_EQ(v.maara, 2);
    EXPECT_EQ(v.paikat[0], 1);
    EXPECT_EQ(v.paikat[1], 3);
    EXPECT_EQ(v.rivissa, 2);

    for (int i = 0; i < players; i++)
        player[i].pisteet = -1;
    v = hostinVoitto();
    EXPECT_EQ(v.tiimi, -1) << "nobody left: a draw";
    EXPECT_EQ(v.maara, 0);
}

TEST_F(Voitto, TheHostsObjectiveScreenShowsTheTeamOfTheFirstAtTheLimit)
{
    players = 5;
    pilotti(0, 20, 0);
    pilotti(1, 100, 2);   // the first at the limit of 100
    pilotti(2, 150, 1);   // also past it, later
    pilotti(3, 0, 2);
    pilotti(4, 99.9f, 1);
    for (int tila = 2; tila <= 4; tila++) {
        gamemode = tila;
        const NetVoitto v = hostinVoitto();
        EXPECT_EQ(v.tiimi, 2);
        // Pilot 3 is shown with his team although he has 0 points. Pilot 2 is left out despite his
        // 150, since pilot 1 comes before him in pilot order.
        ASSERT_EQ(v.maara, 2);
        EXPECT_EQ(v.paikat[0], 1);
        EXPECT_EQ(v.paikat[1], 3);
        EXPECT_EQ(v.krediitit, -1) << "no credits line";
    }
    // Pilot 4 still has 99.9, so the draw also shows that a score is not rounded up to the limit.
    player[1].pisteet = 99;
    player[2].pisteet = 99;
    EXPECT_EQ(hostinVoitto().tiimi, -1) << "nobody at the limit: a draw";
}

TEST_F(Voitto, AClientsScreenFollowsTheTeamItWasSent)
{
    players = 4;
    pilotti(0, 50, 1, 2);    // 50 + 9
    pilotti(1, 20, 0, 4);    // 20 + 30, alive but not of the winning team
    pilotti(2, -1, 1);
    pilotti(3, 10, 1, 16);   // 10 + 47
    gamemode = 0;
    voittotiimi = 1;
    NetVoitto v = joininVoitto();
    EXPECT_EQ(v.tiimi, 1);
    ASSERT_EQ(v.maara, 2);
    EXPECT_EQ(v.paikat[0], 0);
    EXPECT_EQ(v.paikat[1], 3);
    EXPECT_EQ(v.rivissa, 3) << "spaced by everyone still in";
    // The sum takes in everyone still in, winner or not: 59 + 50 + 57 = 166. Only paikat keeps to
    // the winning team, whose own sum would be 116.
    EXPECT_EQ(v.krediitit, 166);

    for (int i = 0; i < players; i++)
        player[i].pisteet = -1;
    EXPECT_EQ(joininVoitto().tiimi, -1) << "nobody won";

    // The scores are all still -1 from above, yet the team's pilot is shown: the objective screen
    // goes by team here.
    gamemode = 2;
    voittotiimi = 0;
    v = joininVoitto();
    EXPECT_EQ(v.tiimi, 0);
    ASSERT_EQ(v.maara, 1);
    EXPECT_EQ(v.paikat[0], 1);
    EXPECT_EQ(v.krediitit, -1);
    voittotiimi = static_cast<char>(255);
    v = joininVoitto();
    EXPECT_EQ(v.tiimi, -1) << "team 255 is nobody";
    EXPECT_EQ(v.maara, 0);
}

} // namespace

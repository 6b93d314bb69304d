// Buying ships: a confirmed entry of the selection screen, random ships within the credits,
// and the network computer pilot's next ship by the one it flew.
#include <gtest/gtest.h>

#include "alusosto.h"
#include "netpeli.h"
#include "test_frame_ottelu.h"

namespace {

using Alusosto = Ottelu;

// valinnanAlus returns the ship or -1 and may also rewrite the selection it gets by reference, so
// both are checked. A refused entry moves to ship 2, except the random one, which stays put.
TEST_F(Alusosto, AConfirmedEntryIsBoughtOnlyWithinTheCredits)
{
    struct {
        const char* nimi;
        int valinta;
        float pisteet;
        int alus;          // the ship bought, -1 refused
        int valintaJalkeen;
    } const tapaukset[] = {
        {"12 credits cannot pay ship 4 (30): moved to ship 2", 4, 12, -1, 2},
        {"and may then confirm ship 2 (9)", 2, 12, 2, 2},
        {"exactly the price is enough", 16, 47, 16, 16},
        {"a little below it is not", 16, 46.9f, -1, 2},
        {"an entry before the first ship", -1, 100, -1, 2},
        {"an entry past the random one", 25, 100, -1, 2},
        {"random ship with nothing payable: refused, kept", SATUNNAINEN_VALINTA, 8.5f, -1, SATUNNAINEN_VALINTA},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // The table is const and the call may change its argument, so each case works on a copy.
        int valinta = t.valinta;
        EXPECT_EQ(valinnanAlus(valinta, t.pisteet), t.alus);
        EXPECT_EQ(valinta, t.valintaJalkeen);
    }
}

TEST_F(Alusosto, ARandomShipIsAlwaysOneTheCreditsReach)
{
    // With 9 credits only ship 2 costs 9 or less.
    for (int n = 0; n < 500; n++) {
        // Set afresh each round, so that a selection rewritten by one call cannot turn the next
        // into an ordinary purchase.
        int valinta = SATUNNAINEN_VALINTA;
        ASSERT_EQ(valinnanAlus(valinta, 9), 2);
    }
    int nahty[ALUKSIA] = {};
    for (int n = 0; n < 3000; n++) {
        int valinta = SATUNNAINEN_VALINTA;
        const int k = valinnanAlus(valinta, 18);
        // ASSERT rather than EXPECT: a -1 must end the test before it is used as an index below.
        ASSERT_GE(k, 0);
        ASSERT_LE(alus[k].pistemaara, 18) << "ship " << k;
        nahty[k]++;
    }
    int erilaisia = 0;
    for (int k = 0; k < ALUKSIA; k++)
        erilaisia += nahty[k] > 0;
    // If the 13 were equally likely, each would come up about 230 times in 3000 draws, so a
    // missing ship is no accident.
    EXPECT_EQ(erilaisia, 13) << "every one of the 13 ships of 18 credits or less comes up";
}

TEST_F(Alusosto, ANetworkComputerPilotPrefersShipsByTheOneItFlew)
{
    struct Suosikki {
        int alus;
        // The shares of a case need not add up to 1. The remainder is spread over all 24 ships,
        // the favourites included.
        double osuus;   // preferred this often; a random ship of all 24 the rest of the time
    };
    struct {
        int nykyinen;
        std::vector<Suosikki> suosikit;
    } const tapaukset[] = {
        {6, {{6, 0.40}, {12, 0.40}}},   // weapon kind 6
        {5, {{4, 0.50}, {2, 0.20}}},    // ship 5, by its number
        {13, {{4, 0.50}}},              // weapon kind 13: ship 4 about half of the time
        {16, {{0, 0.50}}},              // weapon kind 16
        {7, {}},                        // no preference
    };
    const int N = 24000;
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nykyinen);
        int maara[ALUKSIA] = {};
        for (int n = 0; n < N; n++) {
            // With 100 credits the price limit, which has its own test below, does not distort the
            // shares.
            const int k = tietokoneenNetAlus(alus[t.nykyinen], 100);
            ASSERT_GE(k, 0);
            ASSERT_LT(k, ALUKSIA);
            maara[k]++;
        }
        double satunnainen = 1;
        for (const Suosikki& s : t.suosikit)
            satunnainen -= s.osuus;
        for (int k = 0; k < ALUKSIA; k++) {
            // After ship 6 the random part is 1 - 0.40 - 0.40 = 0.20, or 0.0083 a ship, so ships 6
            // and 12 are each expected at 0.4083.
            double odotettu = satunnainen / ALUKSIA;
            for (const Suosikki& s : t.suosikit)
                if (s.alus == k)
                    odotettu += s.osuus;
            // For a share near one half, the standard deviation over 24000 draws is about 0.0032,
            // so 0.012 leaves room for chance yet still catches a wrong share.
            EXPECT_NEAR(maara[k] / double(N), odotettu, 0.012) << "ship " << k;
        }
    }
}

TEST_F(Alusosto, BelowFiftyCreditsTheComputerTakesOnlyWhatItCanPay)
{
    // The same five ships as in the table above, so each kind of preference also meets the price
    // limit, and a favourite that costs too much must not be returned.
    for (int nykyinen : {6, 5, 13, 16, 7}) {
        for (float pisteet : {9.0f, 12.0f, 19.5f, 49.0f}) {
            for (int n = 0; n < 300; n++) {
                const int k = tietokoneenNetAlus(alus[nykyinen], pisteet);
                ASSERT_GE(k, 0);
                ASSERT_LE(alus[k].pistemaara, pisteet) << "after ship " << nykyinen << ", ship " << k;
            }
        }
    }
    EXPECT_EQ(tietokoneenNetAlus(alus[13], 8), -1) << "no ship costs 8 or less";
}

TEST_F(Alusosto, TheComputerPaysForTheShipItTakesAndKeepsItsOwnWhenItCanPayNone)
{
    Player& p = player[1];
    p.uudestaan(alus[7]);
    p.pisteet = 30;
    ASSERT_TRUE(tietokoneValitsee(1));
    // The price is looked up after the call, when `p.alus` is already the new ship. Taking ship 2
    // for 9, for example, leaves 21.
    EXPECT_FLOAT_EQ(p.pisteet, 30 - alus[p.alus.numero].pistemaara);
    p.uudestaan(alus[7]);
    p.pisteet = 5;
    EXPECT_FALSE(tietokoneValitsee(1));
    // A refusal must leave both the ship and the credits as they were.
    EXPECT_EQ(p.alus.numero, 7);
    EXPECT_FLOAT_EQ(p.pisteet, 5);
    // The indices just outside 0 to PELAAJIA - 1 are refused too.
    EXPECT_FALSE(tietokoneValitsee(-1));
    EXPECT_FALSE(tietokoneValitsee(PELAAJIA));
}

} // namespace

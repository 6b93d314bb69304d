// Ship selection: what a computer pilot picks against its opponent, how a confirmed entry is
// paid for, and a computer choosing at once when many pilots play, whatever keys its slot has.
#include <gtest/gtest.h>

#include <cstdlib>

#include "scene_valinta.h"
#include "test_menu_maailma.h"
#include "test_sdl_jono.h"

namespace {

class Valinta : public ::testing::Test {
protected:
    void SetUp() override
    {
        luoTestimaailma();
        std::srand(1812);
        vapautaNapit();
        players = 4;
        for (int i = 0; i < players; i++) {
            player[i].tiimi = i == 0 ? 0 : 1;
            player[i].ihmispelaaja = false;
            player[i].pisteet = 200;
        }
    }
};

TEST_F(Valinta, AComputerCountersItsOpponentsShip)
{
    struct Tapaus {
        int vastustajanAlus;
        int tavoite[3];
        double osuus[3];  // how often each aim comes up
    };
    // Ship 6's weapon kind is 6, ship 13's 13, ship 16's 16; ship 5 is named by its type.
    const Tapaus tapaukset[] = {
        {6, {6, 12, -1}, {0.40, 0.40, 0.20}},
        {5, {4, 2, -1}, {0.50, 0.20, 0.30}},
        {13, {4, -1, -1}, {0.50, 0.50, 0}},
        {16, {0, -1, -1}, {0.50, 0.50, 0}},
        {7, {-1, -1, -1}, {1, 0, 0}},
    };
    const int N = 20000;
    for (const Tapaus& t : tapaukset) {
        player[0].uudestaan(alus[t.vastustajanAlus]);
        int maara[3] = {};
        for (int n = 0; n < N; n++) {
            const int r = tietokoneenTavoite(1);
            for (int k = 0; k < 3; k++)
                if (r == t.tavoite[k]) {
                    maara[k]++;
                    break;
                }
        }
        int kaikki = 0;
        for (int k = 0; k < 3; k++) {
            if (k > 0 && t.tavoite[k] == t.tavoite[k - 1])
                continue;
            double osuus = t.osuus[k];
            for (int j = k + 1; j < 3; j++)
                if (t.tavoite[j] == t.tavoite[k])
                    osuus += t.osuus[j];
            EXPECT_NEAR(maara[k] / double(N), osuus, 0.015)
                << "against ship " << t.vastustajanAlus << ", aim " << t.tavoite[k];
            kaikki += maara[k];
        }
        EXPECT_EQ(kaikki, N) << "no other aims against ship " << t.vastustajanAlus;
    }
}

TEST_F(Valinta, APoorComputerAimsOnlyAtShipsItCanPay)
{
    player[0].uudestaan(alus[6]);
    player[1].pisteet = 12;
    for (int n = 0; n < 2000; n++) {
        const int r = tietokoneenTavoite(1);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, ALUKSIA);
        ASSERT_LE(alus[r].pistemaara, 12) << "ship " << r;
    }
}

TEST_F(Valinta, WithoutAnOpponentTheAimIsTheRandomEntry)
{
    for (int i = 0; i < players; i++)
        player[i].tiimi = 3;
    EXPECT_EQ(vastustaja(1), -1);
    EXPECT_EQ(tietokoneenTavoite(1), -1);
}

TEST_F(Valinta, AConfirmedShipIsPaidAndOneTooDearJumpsToShip2)
{
    Player& p = player[1];
    int kallein = 0;
    for (int k = 0; k < ALUKSIA; k++)
        if (alus[k].pistemaara > alus[kallein].pistemaara)
            kallein = k;
    p.pisteet = static_cast<float>(alus[kallein].pistemaara - 1);
    int valinta = kallein;
    escpressed = true;
    EXPECT_FALSE(vahvistaValinta(p, valinta));
    EXPECT_EQ(valinta, 2);
    EXPECT_FALSE(escpressed) << "Escape is consumed by every confirmation";
    EXPECT_FLOAT_EQ(p.pisteet, alus[kallein].pistemaara - 1);

    const float ennen = p.pisteet;
    EXPECT_TRUE(vahvistaValinta(p, valinta));
    EXPECT_EQ(p.alus.numero, 2);
    EXPECT_FLOAT_EQ(p.pisteet, ennen - alus[2].pistemaara);

    p.pisteet = 20;
    valinta = SATUNNAINEN_VALINTA;
    EXPECT_TRUE(vahvistaValinta(p, valinta));
    EXPECT_LE(alus[p.alus.numero].pistemaara, 20);
    EXPECT_FLOAT_EQ(p.pisteet, 20 - alus[p.alus.numero].pistemaara);
}

// A computer pilot presses its own buttons on the selection: taps of the keys of its slot
// change nothing of its choice.
TEST_F(Valinta, TheKeysOfAComputersSlotDoNotMoveItsChoice)
{
    player[0].uudestaan(alus[6]);
    for (unsigned siemen = 1; siemen <= 6; siemen++) {
        SCOPED_TRACE(siemen);
        int laiva[2];
        for (int napautuksia = 0; napautuksia < 2; napautuksia++) {
            for (int n = 0; n < 3 * napautuksia; n++) {
                tyonnaNappain(SDLK_s, true);  // pilot 2's down
                tyonnaNappain(SDLK_s, false);
            }
            tyonnaNappain(SDLK_d, true);  // and its right, held
            player[1].pisteet = 200;
            std::srand(siemen);
            valitseAlus(1);
            laiva[napautuksia] = player[1].alus.numero;
            tyonnaNappain(SDLK_d, false);
            processEvents();
        }
        EXPECT_EQ(laiva[1], laiva[0]);
    }
}

TEST_F(Valinta, WithFourPilotsAComputerChoosesAtOnceWithoutTheScreen)
{
    // No GL context exists here: drawing the screen would fail, so this also shows it is
    // not drawn for a computer pilot when four or more play.
    player[0].uudestaan(alus[6]);
    for (int n = 0; n < 20; n++) {
        Player& p = player[1];
        p.pisteet = 200;
        valitseAlus(1);
        const int laiva = p.alus.numero;
        EXPECT_FLOAT_EQ(p.pisteet, 200 - alus[laiva].pistemaara);
    }
}

} // namespace

namespace {

// The pilot's keys on the selection: back (Up, Right), forward (Down, Left), both wrapping over
// the random entry; both ways in one pass leave the entry; Enter or Fire confirms.
TEST_F(Valinta, TheKeysStepThroughTheEntriesAndWrapOverTheRandomShip)
{
    struct Tapaus {
        const char* nimi;
        bool ylos, alas, vasen, oikea, ampu;
        int ennen, jalkeen;
        bool vahvistaa;
    };
    const Tapaus tapaukset[] = {
        {"Up from the first ship wraps to the random entry", true, false, false, false, false, 0, 24, false},
        {"Right steps back", false, false, false, true, false, 7, 6, false},
        {"Down from the random entry wraps to the first ship", false, true, false, false, false, 24, 0, false},
        {"Left steps forward", false, false, true, false, false, 7, 8, false},
        {"Up and Down together leave the entry", true, true, false, false, false, 7, 7, false},
        {"Fire confirms and moves nothing", true, false, false, false, true, 7, 7, true},
    };
    Player& p = player[0];
    for (const Tapaus& c : tapaukset) {
        p.pylos = c.ylos;
        p.palas = c.alas;
        p.pleft = c.vasen;
        p.pright = c.oikea;
        p.pfire = c.ampu;
        int valinta = c.ennen;
        EXPECT_EQ(valinnanNapit(p, valinta), c.vahvistaa) << c.nimi;
        EXPECT_EQ(valinta, c.jalkeen) << c.nimi;
        if (!c.vahvistaa) {
            EXPECT_FALSE(p.pylos || p.palas || p.pleft || p.pright) << c.nimi << ": the used keys are cleared";
        }
        vapautaNapit();
    }
}

} // namespace

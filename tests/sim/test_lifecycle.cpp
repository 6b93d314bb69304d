// A pilot's life cycle: ship assignment, placement, the assembly fragments and their burst.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "Alustuksia.h"
#include "Sets.h"
#include "audio.h"
#include "main.h"
#include "ottelun_tietueet.h"

namespace {

class LifeCycle : public ::testing::Test {
protected:
    Sirpale* oldPool = nullptr;
    int oldPoolSize = 0;
    Sets* oldSets = nullptr;

    void SetUp() override
    {
        varmistaTietueet();
        oldSets = sets;
        sets = new Sets();
        players = 2;
        dserver = true;  // numbers only: no sounds unless a test makes some
        alota();
        oldPool = sirpale;
        oldPoolSize = sirpaleita;
        sirpaleita = 1500;
        alkusirpaleita = 120;
        sirpale = new Sirpale[sirpaleita]();
        std::srand(7);
    }
    void TearDown() override
    {
        delete[] sirpale;
        sirpale = oldPool;
        sirpaleita = oldPoolSize;
        delete sets;
        sets = oldSets;
        dserver = false;
    }
};

TEST_F(LifeCycle, RespawnIsOutsideTheCentreInsideTheArenaAndAtRest)
{
    Player p;
    p.asetaAlus(alus[1]);
    p.kulma = 33;
    p.kuolema = 200;
    p.pisteet = 5;
    double minimum = 1e9;
    for (int i = 0; i < 20000; i++) {
        p.xvauhti = p.yvauhti = 3;
        p.ampumisviive = p.easeviive = 0;
        p.energia = p.fuel = 0;
        int ship = i % ALUKSIA;
        p.uudestaan(alus[ship]);
        double r = std::sqrt(p.x * p.x + p.y * p.y);
        minimum = std::fmin(minimum, r);
        ASSERT_GE(r, 80);
        ASSERT_TRUE(std::fabs(p.x) <= 160 && std::fabs(p.y) <= 120);
        ASSERT_EQ(p.xvauhti, 0);
        ASSERT_EQ(p.yvauhti, 0);
        ASSERT_EQ(p.ampumisviive, 40);  // no shot for 40 frames
        ASSERT_EQ(p.easeviive, 20);     // no special for 20
        ASSERT_FLOAT_EQ(p.energia, static_cast<float>(alus[ship].energia));
        ASSERT_FLOAT_EQ(p.fuel, static_cast<float>(alus[ship].fuel));
        ASSERT_EQ(p.alus.numero, ship);
        ASSERT_EQ(p.xhanta[3], static_cast<float>(p.x - 3 * alus[ship].nopeus));
    }
    EXPECT_LT(minimum, 81);  // the whole ring is reachable, not just far corners
    EXPECT_EQ(p.kulma, 33);
    EXPECT_EQ(p.kuolema, 200);
    EXPECT_EQ(p.pisteet, 5);
}

TEST_F(LifeCycle, ReassigningAShipGivesZeroedArraysAndNewSoundCopies)
{
    Player p;
    p.asetaAlus(alus[8]);
    p.uudestaan(alus[8]);
    p.pati[199].aika = 9;
    p.epati[999].aika = 9;
    p.lima[29].aika = 9;
    p.viivat[59].aika = 9;
    p.alkusirpale[119].aika = 9;
    p.limacount = 12;
    p.laseraani = p.suojapaalla = p.teleportattu = true;
    p.asetaAlus(alus[3]);
    EXPECT_EQ(p.pati[199].aika, 0);
    EXPECT_EQ(p.epati[999].aika, 0);
    EXPECT_EQ(p.lima[29].aika, 0);
    EXPECT_EQ(p.viivat[59].aika, 0);
    EXPECT_EQ(p.alkusirpale[119].aika, 0);
    EXPECT_EQ(p.limacount, 0);
    EXPECT_FALSE(p.laseraani || p.suojapaalla || p.teleportattu);
    EXPECT_EQ(p.ampumispuoli, 1);

    // uudestaan clears only the slots the ship uses, plus the lines.
    p.pati[5].aika = 3;
    p.pati[40].aika = 3;  // ship 3 uses 40 slots: 0..39
    p.viivat[0].x1 = 0;
    p.uudestaan(alus[3]);
    EXPECT_EQ(p.pati[5].aika, 0);
    EXPECT_EQ(p.pati[40].aika, 3);
    EXPECT_EQ(p.viivat[0].x1, 100);

    // With sounds: each pilot slot is a fresh copy of the ship's, or null where the ship has none.
    Sound fire("/none/fire.wav");
    Sound hit("/none/hit.wav");
    Alus withSounds = alus[0];
    withSounds.ampumisaani = &fire;
    withSounds.osumisaani = &hit;
    withSounds.eampumisaani = nullptr;
    withSounds.eosumisaani = nullptr;
    p.asetaAlus(withSounds);
    Sound* firstCopy = p.ampumisaani;
    ASSERT_NE(firstCopy, nullptr);
    EXPECT_NE(firstCopy, &fire);
    EXPECT_NE(p.osumisaani, nullptr);
    EXPECT_EQ(p.eampumisaani, nullptr);
    EXPECT_EQ(p.eosumisaani, nullptr);
    p.uudestaan(withSounds);
    EXPECT_NE(p.ampumisaani, nullptr);
    p.uudestaan(alus[0]);  // dedicated catalogue: no sounds, the copies go away
    EXPECT_EQ(p.ampumisaani, nullptr);
    EXPECT_EQ(p.osumisaani, nullptr);
}

TEST_F(LifeCycle, FragmentsStartOnTheShellAndSpiralIn)
{
    Player& p = player[0];
    p.asetaAlus(alus[1]);
    p.uudestaan(alus[1]);
    p.kuolema = 200;
    p.laitaAlkuSirpaleet();
    double start[120][3];
    for (int i = 0; i < alkusirpaleita; i++) {
        const Sirpale& s = p.alkusirpale[i];
        double r = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
        ASSERT_TRUE(r >= 31.6 && r <= 40.0) << r;
        ASSERT_EQ(s.aika, 200);
        ASSERT_EQ(s.maxaika, 200);
        ASSERT_TRUE(s.koko >= 0.8 && s.koko <= 3.3);
        start[i][0] = std::sqrt(s.x * s.x + s.y * s.y);
        start[i][1] = std::atan2(s.y, s.x);
        start[i][2] = s.z;
    }
    p.kuolema = 199;
    p.laskeAlkuSirpaleet();
    for (int i = 0; i < alkusirpaleita; i++) {
        const Sirpale& s = p.alkusirpale[i];
        double turn = std::remainder(std::atan2(s.y, s.x) - start[i][1], 2 * M_PI);
        ASSERT_NEAR(turn, 4 * M_PI / 180, 1e-6);  // four degrees a frame
        ASSERT_NEAR(std::sqrt(s.x * s.x + s.y * s.y), start[i][0] / 1.0165, 1e-9);
        ASSERT_NEAR(s.z, start[i][2] / 1.0165, 1e-12);
        ASSERT_EQ(s.aika, 199);
    }
    for (int k = 198; k >= 2; k--) {
        p.kuolema = static_cast<short>(k);
        p.laskeAlkuSirpaleet();
    }
    for (int i = 0; i < alkusirpaleita; i++) {
        const Sirpale& s = p.alkusirpale[i];
        double r = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
        ASSERT_LT(r, 40 * std::pow(1.0165, -198) * 1.0001);  // nearly on the ship
        ASSERT_GT(s.aika, 0);  // all still alive when the burst comes
    }
}

TEST_F(LifeCycle, BurstTakesOnlyFreeSlotsFromLastFragmentDownAndStopsAtAFullPool)
{
    Player& p = player[1];
    p.asetaAlus(alus[4]);
    p.uudestaan(alus[4]);
    p.laitaAlkuSirpaleet();
    // Every other slot of the first 200 is busy; after those, 30 free ones, then the pool ends.
    delete[] sirpale;
    sirpaleita = 230;
    sirpale = new Sirpale[sirpaleita]();
    for (int i = 0; i < 200; i += 2) {
        sirpale[i].aika = 7;
        sirpale[i].koko = 99;
    }
    p.kuolema = 2;
    p.laskeAlkuSirpaleet();
    EXPECT_EQ(p.kuolema, 2);
    EXPECT_EQ(sirpale[1].aika, 0);  // no burst before the count reaches 1
    p.kuolema = 1;
    p.laskeAlkuSirpaleet();
    EXPECT_EQ(p.kuolema, 0);
    int given = 0;
    int next = alkusirpaleita - 1;
    for (int i = 0; i < sirpaleita; i++) {
        const Sirpale& d = sirpale[i];
        if (i < 200 && i % 2 == 0) {
            ASSERT_EQ(d.aika, 7);  // busy slots untouched
            ASSERT_EQ(d.koko, 99);
            continue;
        }
        if (given == alkusirpaleita) {
            ASSERT_EQ(d.aika, 0) << i;  // free slots past the last fragment stay free
            continue;
        }
        given++;
        const Sirpale& from = p.alkusirpale[next--];
        ASSERT_EQ(d.red, from.red);
        ASSERT_EQ(d.green, from.green);
        ASSERT_EQ(d.blue, from.blue);
        ASSERT_TRUE(d.aika >= 50 && d.aika <= 200);
        ASSERT_EQ(d.maxaika, 200);
        ASSERT_EQ(d.x, p.x);
        ASSERT_EQ(d.y, p.y);
        ASSERT_EQ(d.z, 0);
        ASSERT_LE(d.xv * d.xv + d.yv * d.yv + d.zv * d.zv, 0.25);
        ASSERT_TRUE(d.koko >= 0.35 && d.koko <= 2.15);
    }
    EXPECT_EQ(given, 120);  // 100 + 20 of the last 30: all fragments given

    // A full pool takes nothing.
    for (int i = 0; i < sirpaleita; i++)
        sirpale[i].aika = 5;
    p.laitaAlkuSirpaleet();
    p.kuolema = 1;
    p.laskeAlkuSirpaleet();
    EXPECT_EQ(p.kuolema, 0);
    for (int i = 0; i < sirpaleita; i++)
        ASSERT_EQ(sirpale[i].aika, 5);
}

TEST_F(LifeCycle, FragmentColoursStayInTheirShipsRows)
{
    Player& p = player[0];
    struct Case {
        int ship;
        bool grey;  // some fragments share one value for all three components
    };
    const Case cases[] = {{7, true}, {12, true}, {3, false}, {14, false}, {15, false}, {6, false}, {10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ship);
        p.asetaAlus(alus[c.ship]);
        p.laitaAlkuSirpaleet();
        int greys = 0;
        for (int i = 0; i < alkusirpaleita; i++) {
            const Sirpale& s = p.alkusirpale[i];
            ASSERT_TRUE(s.red >= 0 && s.red <= 1.5 && s.green >= 0 && s.green <= 1.2 && s.blue >= 0 && s.blue <= 1)
                << s.red << " " << s.green << " " << s.blue;
            if (s.red == s.green && s.green == s.blue)
                greys++;
            if (c.ship == 6) {
                ASSERT_TRUE(s.red <= 0.25 && s.green <= 0.25 && s.blue >= 0.75);
            }
            if (c.ship == 10) {
                ASSERT_EQ(s.blue, 0);
            }
            if (c.ship == 14 && s.red == s.green) {  // the row whose blue grows with the red
                ASSERT_TRUE(s.red >= 0.1 && s.red <= 0.6);
                ASSERT_TRUE(s.blue >= s.red / 10 && s.blue <= s.red * 1.1 + 1e-12);
            }
            if (c.ship == 15 && s.blue >= 0.5 && s.red < 0.5) {  // red and green scale with the blue
                ASSERT_TRUE(s.red >= 0.1 && s.red <= 0.5 * s.blue + 0.1 + 1e-12);
                ASSERT_TRUE(s.green >= 0.1 && s.green <= s.blue / 1.5 + 0.1 + 1e-12);
            }
        }
        if (c.grey) {
            EXPECT_GT(greys, alkusirpaleita / 5);  // ship 7: two thirds of n; ship 12: one third
        } else {
            EXPECT_EQ(greys, 0);
        }
    }
}

} // namespace

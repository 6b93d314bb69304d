// The state line the local match writes for outside watchers, read back by the end-to-end tests'
// pilot: every field it flies by must arrive as the game holds it.
#include <gtest/gtest.h>

#include <cstdio>

#include "ctf.h"
#include "domination.h"
#include "ottelun_tietueet.h"
#include "scene.h"
#include "sieni.h"
#include "../tools/lentaja.h"

// The pilot is C and cannot include the game's headers: its limits and flower states must be
// the game's own.
static_assert(LENTAJA_PILOTTEJA == PELAAJIA, "the pilot reads every pilot slot");
static_assert(LENTAJA_KUKKIA == CPISTEITA && LENTAJA_DPISTEITA == DPISTEITA && SPISTEITA == 1,
              "the pilot reads every flower and the one mushroom");
static_assert(LENTAJA_KOTONA == KOTONA && LENTAJA_PUDONNUT == PUDONNUT, "flower states as the game has them");

namespace {

struct Tilajalki : ::testing::Test {
    void SetUp() override
    {
        luoOttelu(0, 3);
        alustaCPisteet();
        alustaDPisteet();
        alustaSPisteet();
        gamemode = 3;
    }
    void TearDown() override { puraOttelu(); }

    LentajaTila luettu()
    {
        char rivi[8192];
        std::FILE* f = fmemopen(rivi, sizeof rivi, "w");
        kirjaaTila(f, 4321);
        std::fclose(f);
        LentajaTila t;
        EXPECT_TRUE(lentajaLue(rivi, &t)) << rivi;
        return t;
    }
};

TEST_F(Tilajalki, EveryFieldThePilotFliesByArrivesAsTheGameHoldsIt)
{
    Player& p = player[1];
    p.x = 12.5f;
    p.y = -40.25f;
    p.xvauhti = 0.125f;
    p.yvauhti = -0.0625f;
    p.kulma = -90.5f;
    p.kuolema = 17;
    p.alus.numero = 22;
    p.alus.paino = 210;
    p.alus.nopeus = 0.17;
    p.alus.kaantonopeus = 4.5;
    p.tiimi = 3;
    p.pisteet = -2.5f;
    p.energia = 7.25f;
    cpiste[3].player = 1;
    cpiste[3].enabled = true;
    cpiste[0].player = PUDONNUT;
    cpiste[0].x = 1.5f;
    cpiste[0].y = -2.5f;
    // A ship the planet pulls, 50 from its centre: 30 and 40 / 50^2.3 x 0.0004 x 50000 / 100.
    Player& q2 = player[2];
    q2.asetaAlus(alus[2]);
    q2.alus.numero = 2;
    q2.alus.paino = 100;
    q2.x = 30;
    q2.y = 40;
    dpiste[1].tiimi = 2;
    spiste[0].x = -30;
    spiste[0].y = 44;

    const LentajaTila t = luettu();
    EXPECT_EQ(t.freimi, 4321);
    EXPECT_EQ(t.mode, 3);
    ASSERT_EQ(t.pilotteja, 3);
    const LentajaPilotti& q = t.p[1];
    EXPECT_DOUBLE_EQ(q.x, 12.5);
    EXPECT_DOUBLE_EQ(q.y, -40.25);
    EXPECT_DOUBLE_EQ(q.xv, 0.125);
    EXPECT_NEAR(q.yv, -0.0625, 1e-4);
    EXPECT_DOUBLE_EQ(q.kulma, -90.5);
    EXPECT_EQ(q.kuolema, 17);
    EXPECT_EQ(q.alus, 22);
    EXPECT_EQ(q.tiimi, 3);
    EXPECT_DOUBLE_EQ(q.pisteet, -2.5);
    EXPECT_DOUBLE_EQ(q.energia, 7.25);
    EXPECT_DOUBLE_EQ(q.paino, 210);
    EXPECT_DOUBLE_EQ(q.nopeus, 0.17);
    EXPECT_DOUBLE_EQ(q.kaantonopeus, 4.5);
    // Ship 22 sets its speed, stops without thrust but has it held, and the planet does not pull it.
    EXPECT_EQ(q.vakionopeus, 1);
    EXPECT_EQ(q.pysahtyy, 1);
    EXPECT_EQ(q.ainakaasu, 1);
    EXPECT_EQ(q.kaantyy, 0);
    EXPECT_EQ(q.vetox, 0);
    EXPECT_EQ(q.vetoy, 0);
    const LentajaPilotti& v = t.p[2];
    EXPECT_EQ(v.vakionopeus, 0);
    EXPECT_NEAR(v.vetox, -7.4220e-4, 1e-7);
    EXPECT_NEAR(v.vetoy, -9.8960e-4, 1e-7);
    ASSERT_EQ(t.kukkia, CPISTEITA);
    EXPECT_EQ(t.c[3].kantaja, 1);
    EXPECT_EQ(t.c[3].kaytossa, 1);
    EXPECT_EQ(t.c[0].kantaja, PUDONNUT);
    EXPECT_DOUBLE_EQ(t.c[0].x, 1.5);
    EXPECT_DOUBLE_EQ(t.c[0].y, -2.5);
    EXPECT_DOUBLE_EQ(t.c[0].kotix, 140);
    EXPECT_DOUBLE_EQ(t.c[0].kotiy, 100);
    EXPECT_DOUBLE_EQ(t.c[1].kotix, -140);
    ASSERT_EQ(t.dpisteita, DPISTEITA);
    EXPECT_EQ(t.dtiimi[1], 2);
    EXPECT_EQ(t.dx[0], 140);
    ASSERT_EQ(t.sienia, 1);
    EXPECT_DOUBLE_EQ(t.sx, -30);
    EXPECT_DOUBLE_EQ(t.sy, 44);
}

// Where the pilot of slot 0 (team 0, flower at (140, 100)) goes in capture the flower.
TEST_F(Tilajalki, ThePilotGoesForTheEnemyFlowerHomeWithItAndAfterWhoeverHasItsOwn)
{
    struct Tapaus {
        const char* nimi;
        char oma, vieras;    // the carrier (or 100 home, 101 dropped) of flowers 0 and 1
        double x, y;         // where it goes
        int kohde;           // the enemy it shoots at, or -1
    };
    const Tapaus tapaukset[] = {
        {"both at home: the enemy flower", KOTONA, KOTONA, -140, -100, -1},
        {"carrying it: home", KOTONA, 0, 140, 100, -1},
        {"own flower dropped: send it back first", PUDONNUT, 0, 5, 6, -1},
        {"own flower carried by the enemy: after the carrier", 1, KOTONA, -50, 60, 1},
        {"enemy flower dropped: pick it up where it lies", KOTONA, PUDONNUT, 5, 6, -1},
    };
    player[0].tiimi = 0;
    player[1].tiimi = 1;
    player[2].tiimi = 0;
    player[1].x = -50;
    player[1].y = 60;
    for (const Tapaus& c : tapaukset) {
        alustaCPisteet();
        for (CPiste& k : cpiste)
            k.enabled = false;
        cpiste[0].enabled = cpiste[1].enabled = true;
        cpiste[0].player = c.oma;
        cpiste[1].player = c.vieras;
        for (CPiste* k : {&cpiste[0], &cpiste[1]})
            if (k->player == PUDONNUT) {
                k->x = 5;
                k->y = 6;
            }
        const LentajaTila t = luettu();
        double x = 0, y = 0;
        int kohde = -2;
        ASSERT_TRUE(lentajaMaali(&t, 0, &x, &y, &kohde)) << c.nimi;
        EXPECT_DOUBLE_EQ(x, c.x) << c.nimi;
        EXPECT_DOUBLE_EQ(y, c.y) << c.nimi;
        EXPECT_EQ(kohde, c.kohde) << c.nimi;
    }
}

} // namespace

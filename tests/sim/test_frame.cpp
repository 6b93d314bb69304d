// The frame step: planet gravity and impacts, the death clock from death to flying again,
// credit-match purchases and outs, explosion debris, team penalties, the camera, and a
// long 16-pilot match that must keep every rule.
#include <cmath>
#include <vector>

#include "Player_liiku.h"
#include "test_frame_ottelu.h"

namespace {

using Ruutu = Ottelu;

// The pull of the planet on a ship at (x, y) for one frame.
void painovoima(int laiva, double x, double y, double& gx, double& gy)
{
    // The result is the change in velocity for one frame, not a force. Because k is multiplied by
    // the unnormalised x and y, the pull fades as d to the power 1.3. With a paino of 100 at (30,
    // 40), d is 50, k is about 2.47e-5 and gx about -0.00074. The point (0, 0) must not be passed
    // in: k would be infinite and infinity times 0 is not a number.
    const double d = std::sqrt(x * x + y * y);
    const double k = 0.0004 * (50000 / alus[laiva].paino) / std::pow(d, 2.3);
    gx = -x * k;
    gy = -y * k;
}

TEST_F(Ruutu, GravityPullsByTheFormulaExceptPlanetProofShips)
{
    struct Tapaus {
        int laiva;
        float x, y;
        bool vetaa;
    };
    // Each position lies far outside the planet, so no impact mixes into the velocity. Ships 6, 18
    // and 22 are the ones expected to feel no pull, and they reuse the positions of ships 1, 16
    // and 2.
    const Tapaus tapaukset[] = {
        {1, 50, 30, true}, {16, -40, 70, true}, {2, 0, -100, true}, {17, 150, -110, true},
        {6, 50, 30, false}, {18, -40, 70, false}, {22, 0, -100, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva << " at " << t.x << "," << t.y);
        Player& p = aseta(0, t.laiva, t.x, t.y);
        hylky(p);
        hylky(aseta(1, 1, 150, 110));
        calculateFrame(0);
        double gx = 0, gy = 0;
        if (t.vetaa)
            painovoima(t.laiva, t.x, t.y, gx, gy);
        // The tolerance is relative for a real pull and shrinks to 1e-12 where 0 is expected, so
        // even a tiny pull on a planet-proof ship fails the test.
        EXPECT_NEAR(p.xvauhti, gx, 1e-6 * std::fabs(gx) + 1e-12);
        EXPECT_NEAR(p.yvauhti, gy, 1e-6 * std::fabs(gy) + 1e-12);
        EXPECT_EQ(p.energia, static_cast<float>(alus[t.laiva].energia));
    }
}

TEST_F(Ruutu, APilotExactlyAtTheOriginGetsNoPullButTheImpact)
{
    Player& p = aseta(0, 1, 0, 0);
    hylky(p);
    hylky(aseta(1, 1, 150, 110));
    calculateFrame(0);
    EXPECT_TRUE(std::isfinite(p.xvauhti) && std::isfinite(p.yvauhti));
    // At the centre there is no normal to bounce along, so only the size of the velocity is fixed,
    // at the least bounce speed of 0.1. Its direction is left open.
    EXPECT_NEAR(std::hypot(p.xvauhti, p.yvauhti), 0.1, 1e-6);
    EXPECT_FLOAT_EQ(p.energia, alus[1].energia - 5);
}

TEST_F(Ruutu, TheImpactMirrorsTheVelocityAndCostsFiveEnergy)
{
    struct Tapaus {
        int laiva;
        float x, y, vx, vy;
    };
    // Distances run from about 8.5 to 12, and all rows must count as impacts. None starts within 5
    // of the centre, where the bounce has a further rule that the golden tests cover. The row for
    // ship 16 starts at rest, to reach the least speed.
    const Tapaus tapaukset[] = {
        {1, 9, 0, -0.5f, 0}, {1, 9, 0, -0.3f, 0.1f}, {2, -5, 7, 0.2f, -0.4f}, {16, 0, -12, 0, 0},
        {3, 6, 6, -1, -0.2f},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva << " at " << t.x << "," << t.y);
        Player& p = aseta(0, t.laiva, t.x, t.y);
        hylky(p);
        hylky(aseta(1, 1, 150, 110));
        p.xvauhti = t.vx;
        p.yvauhti = t.vy;
        calculateFrame(0);
        // Pulled first, then mirrored on the normal: the normal part turns round, the rest stays.
        double gx, gy;
        painovoima(t.laiva, t.x, t.y, gx, gy);
        // The pull has to be added before mirroring: a ship falling at 0.5 gains a little speed
        // first and leaves with that larger speed. Mirroring first would leave the pull pointing
        // inward and give a slower exit.
        const double vx = static_cast<float>(t.vx + gx), vy = static_cast<float>(t.vy + gy);
        const double d = std::hypot(t.x, t.y), nx = t.x / d, ny = t.y / d;
        // vn is the speed along the outward normal, negative when falling in. Taking away 2 vn
        // along the normal flips that part only. At (9, 0) the normal is (1, 0), so a velocity of
        // (-0.3, 0.1) becomes about (0.3, 0.1).
        const double vn = vx * nx + vy * ny;
        double ex = vx - 2 * vn * nx, ey = vy - 2 * vn * ny;
        const double s = std::hypot(ex, ey);
        // Below the least speed the mirrored direction is dropped and not just scaled up. Ship 16
        // at rest at (0, -12) must therefore leave with exactly (0, -0.1).
        if (s < 0.1) {
            ex = 0.1 * nx;  // a ship at rest leaves at the least speed, outward
            ey = 0.1 * ny;
        }
        EXPECT_NEAR(p.xvauhti, ex, 1e-5);
        EXPECT_NEAR(p.yvauhti, ey, 1e-5);
        EXPECT_FLOAT_EQ(p.energia, alus[t.laiva].energia - 5);
    }
}

TEST_F(Ruutu, PlanetProofShipsInsideThePlanetArePushedOutAndHurt)
{
    struct Tapaus {
        int laiva;
        float x, y;
    };
    const Tapaus tapaukset[] = {{6, 5, 0}, {18, -3, 4}, {22, 0, 7}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva);
        Player& p = aseta(0, t.laiva, t.x, t.y);
        hylky(p);
        hylky(aseta(1, 1, 150, 110));
        calculateFrame(0);
        const double n = alus[t.laiva].nopeus;
        // The push scales the position by 1 + 2n, so the ship keeps its direction from the centre.
        // Ship 6 at (5, 0) ends at 5 + 10n. It is a move of the position alone, which is why the
        // velocity must still be 0 afterwards.
        EXPECT_NEAR(p.x, t.x + 2 * t.x * n, 1e-5);
        EXPECT_NEAR(p.y, t.y + 2 * t.y * n, 1e-5);
        EXPECT_EQ(p.xvauhti, 0);
        EXPECT_EQ(p.yvauhti, 0);
        EXPECT_FLOAT_EQ(p.energia, alus[t.laiva].energia - 5);
    }
}

TEST_F(Ruutu, TheDeathClockRunsFromDeathToFlyingAgain)
{
    Player& p = aseta(0, 3, 60, 60);
    aseta(1, 1, 150, 110);
    p.energia = 0;
    calculateFrame(0);
    // The loop below counts down from exactly this value, so a wrong start must stop the test
    // here.
    ASSERT_EQ(p.kuolema, 350);
    // The explosion, and perhaps one puff of smoke from the dying hull.
    EXPECT_GE(elossaSirpaleita(), sets->detail * 100 + 200);
    EXPECT_LE(elossaSirpaleita(), sets->detail * 100 + 201);

    // The clock drops by one a frame and acts at fixed marks: 200 places the pilot on a ship, 1
    // refills the energy and stops the ship, 0 gives back control. Energy is compared with p.alus
    // and not alus[3], because the pilot no longer has to be on ship 3 after 200.
    for (int odotettu = 349; odotettu >= 0; odotettu--) {
        calculateFrame(351 - odotettu);
        ASSERT_EQ(p.kuolema, odotettu);
        if (odotettu == 200) {
            // Placed again on a random ship, never near the centre.
            EXPECT_GE(p.x * p.x + p.y * p.y, 80 * 80);
            EXPECT_GE(p.alus.numero, 0);
            EXPECT_LT(p.alus.numero, ALUKSIA);
            EXPECT_FLOAT_EQ(p.energia, p.alus.energia);
            p.energia = 1;  // hurt while assembling: the refill at 1 must mend it
            p.xvauhti = 0.3f;
        }
        if (odotettu == 1) {
            EXPECT_FLOAT_EQ(p.energia, p.alus.energia);
            EXPECT_EQ(p.xvauhti, 0);
            EXPECT_EQ(p.yvauhti, 0);
        }
    }
    // At 0 the ship flies again.
    const float x0 = p.x;
    // The clock stood at 1 when the speed was last zeroed, so a new speed is needed to show
    // movement. Only a change of x is checked, since the planet's pull alters the exact step.
    p.xvauhti = 0.5f;
    calculateFrame(400);
    EXPECT_NE(p.x, x0);
}

TEST_F(Ruutu, AHostWaitsAt200AndAClientNeverCountsDown)
{
    struct Tapaus {
        bool host, client;
        short alku;
        short loppu;  // after 10 frames
    };
    // Ten frames from 205 reach 195 in a local game. A host gets to 200 after five and holds there
    // for the other five. A client stays at 205, and in the last row it sets 350 on the death and
    // then holds that too.
    const Tapaus tapaukset[] = {
        {false, false, 205, 195}, {true, false, 205, 200}, {false, true, 205, 205},
        {false, true, 0, 350},  // a client still sees the death itself
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "host " << t.host << " client " << t.client);
        hostpeli = t.host;
        joinpeli = t.client;
        pistepeli = t.host;  // a hosted plain match is a credit match
        Player& p = aseta(0, 1, 100, 100);
        p.pisteet = 100;
        aseta(1, 1, -100, -100).pisteet = 100;
        p.kuolema = t.alku;
        if (t.alku == 0)
            p.energia = 0;
        for (int n = 0; n < 10; n++)
            calculateFrame(n);
        EXPECT_EQ(p.kuolema, t.loppu);
        if (t.host) {
            EXPECT_EQ(playeruudestaan[0], 1);
            EXPECT_FLOAT_EQ(p.x, 100);  // the network loop places it, not the frame step
        }
        // The request flag is a global that outlives the row, and the frame step can leave a value
        // already in it alone, so it is cleared by hand.
        playeruudestaan[0] = 0;
    }
}

TEST_F(Ruutu, AHostAnnouncesAnExplosionAndAClientShowsIt)
{
    hostpeli = true;
    Player& p = aseta(0, 1, 70, -40);
    aseta(1, 1, -100, -100);
    p.energia = -2;
    calculateFrame(0);
    EXPECT_TRUE(playerrajahtaa[0]);
    EXPECT_EQ(prajahdys[0].x, 70);
    EXPECT_EQ(prajahdys[0].y, -40);

    // The client half builds on the host half: playerrajahtaa[0] and the position in prajahdys are
    // still set, as if they had come over the network. Setting kuolema to 300 keeps the pilot from
    // dying a second time, and emptying the pool makes the count below that of the replayed burst
    // alone.
    hostpeli = false;
    joinpeli = true;
    asteroidirajahtaa = false;  // no rock burst left over from an earlier test to replay
    for (int i = 0; i < sirpaleita; i++)
        sirpale[i].aika = 0;
    p.kuolema = 300;
    calculateFrame(1);
    EXPECT_FALSE(playerrajahtaa[0]);
    EXPECT_EQ(elossaSirpaleita(), sets->detail * 100 + 200);
    // With an empty pool the burst starts at slot 0. It is laid before the debris moves in the
    // same frame, so taking off one step of xv gives back the 70 where it began.
    EXPECT_NEAR(sirpale[0].x - sirpale[0].xv, 70, 1e-4);  // it has flown one frame
}

TEST_F(Ruutu, CreditMatchOutRulesDifferLocallyAndOnAHost)
{
    // The price of ship 2 is the border for staying in. Locally in mode 1 a pilot needs more than
    // this, while on a host having exactly this much is enough.
    const double hinta = alus[2].pistemaara;
    struct Tapaus {
        bool host;
        int moodi;
        double luotot;
        char uudestaanEnnen;
        bool ulos;
        char uudestaan;
    };
    const Tapaus tapaukset[] = {
        {false, 1, hinta, 0, true, 0},         // locally: at the price is out
        {false, 1, hinta + 0.5, 0, false, 0},  // just above buys ship 2
        {false, 0, 40, 0, false, 0},
        {true, 1, hinta, 0, false, 1},         // a host keeps a pilot at the price
        {true, 1, hinta - 0.01, 0, true, 0},
        {true, 0, hinta, 0, false, 2},
        {true, 0, hinta, 3, false, 3},
        {true, 0, hinta - 0.01, 0, true, 0},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "host " << t.host << " mode " << t.moodi << " credits "
                                        << t.luotot);
        hostpeli = t.host;
        pistepeli = true;
        gamemode = t.moodi;
        Player& p = aseta(0, 5, 100, 100);
        aseta(1, 1, -100, -100).pisteet = 100;
        p.pisteet = static_cast<float>(t.luotot);
        // One frame from 201 brings the clock to 200, the frame in which a pilot is either put out
        // or given a ship.
        p.kuolema = 201;
        playeruudestaan[0] = t.uudestaanEnnen;
        calculateFrame(0);
        EXPECT_EQ(p.pisteet < 0, t.ulos);
        if (t.ulos) {
            // Exactly -1 marks a pilot as out of a credit match. The camera tests and the long
            // match rely on the same mark.
            EXPECT_EQ(p.pisteet, -1);
        }
        // On a host the flag asks for a respawn: mode 1 sets 1 and mode 0 sets 2, but a 3 that is
        // already there must survive. A pilot who is out gets no request.
        EXPECT_EQ(playeruudestaan[0], t.uudestaan);
        if (!t.host && !t.ulos) {
            // Bought a ship it could afford and paid for it.
            EXPECT_LE(p.alus.pistemaara, t.luotot);
            EXPECT_NEAR(p.pisteet + p.alus.pistemaara, t.luotot, 1e-4);
        }
        // The host's frame step only asks for the respawn, so the pilot must still have ship 5
        // here.
        if (t.host && !t.ulos) {
            EXPECT_EQ(p.alus.numero, 5);
        }
    }
}

TEST_F(Ruutu, TheFirstFrameOfACreditMatchBuysEveryoneAnAffordableShip)
{
    players = 16;
    pistepeli = true;
    ekapisteframe = true;
    const float luotot[] = {20, 9, 47, 100, 3};  // 3 buys nothing: no ship is that cheap
    for (int i = 0; i < players; i++) {
        // Credits go round the list by i % 5, so pilots 4, 9 and 14 get 3. They must keep ship 1
        // and their 3 credits, and are not put out by this first purchase.
        aseta(i, 1, -150 + 20 * i, 100).pisteet = luotot[i % 5];
    }
    calculateFrame(0);
    // The flag has to clear itself, or the next frame would make everyone buy again.
    EXPECT_FALSE(ekapisteframe);
    for (int i = 0; i < players; i++) {
        const Player& p = player[i];
        const float ennen = luotot[i % 5];
        if (ennen < 9) {
            EXPECT_EQ(p.pisteet, ennen);
            EXPECT_EQ(p.alus.numero, 1);
        } else {
            EXPECT_LE(p.alus.pistemaara, ennen) << i;
            EXPECT_NEAR(p.pisteet, ennen - p.alus.pistemaara, 1e-4) << i;
        }
    }
}

TEST_F(Ruutu, Ship12IsRebornAboutHalfTheTime)
{
    int uudestaan = 0, kuoli = 0;
    for (int n = 0; n < 400; n++) {
        Player& p = aseta(0, 12, 100, 100);
        aseta(1, 1, -100, -100);
        p.energia = -1;
        calculateFrame(n);
        // A reborn ship never enters the death clock: it is back at 0 with full energy in the
        // frame it died. Otherwise the clock shows 350 as for any ship.
        if (p.kuolema == 0) {
            uudestaan++;
            EXPECT_EQ(p.alus.numero, 12);
            EXPECT_FLOAT_EQ(p.energia, alus[12].energia);
        } else {
            kuoli++;
            EXPECT_EQ(p.kuolema, 350);
        }
        for (int i = 0; i < sirpaleita; i++)
            sirpale[i].aika = 0;
    }
    // An even chance gives about 200 of 400 with a spread of about 10, so a limit of 150 lies some
    // five spreads away and chance should hardly ever break it.
    EXPECT_GT(uudestaan, 150);
    EXPECT_GT(kuoli, 150);
}

TEST_F(Ruutu, ExplosionDebrisFillsFreeSlotsUpToItsCount)
{
    struct Tapaus {
        int detail;
        int vapaita;  // free slots in the pool, -1: all
        int odotettu;
    };
    // The wanted count is 200 + 100 x detail, cut to the free slots. Detail 3 asks for 500 pieces,
    // but with 120 slots free it lays 120 and drops the rest.
    const Tapaus tapaukset[] = {{0, -1, 200}, {3, -1, 500}, {2, -1, 400}, {3, 120, 120}, {1, 0, 0}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "detail " << t.detail << " free " << t.vapaita);
        sets->detail = t.detail;
        // Busy slots (aika 9) with the free ones spread between them.
        int vapaat = 0;
        for (int i = 0; i < sirpaleita; i++) {
            // Every seventh slot is freed until there are enough, so the search must step over
            // busy ones. Freeing 120 slots this way reaches index 833, so the pool must hold at
            // least 834.
            const bool vapaa = t.vapaita < 0 || (i % 7 == 0 && vapaat < t.vapaita);
            sirpale[i].aika = vapaa ? 0 : 9;
            vapaat += vapaa;
        }
        const int ennen = elossaSirpaleita();
        laitaRajahdys(30, -20);
        EXPECT_EQ(elossaSirpaleita() - ennen, t.odotettu);
        for (int i = 0; i < sirpaleita; i++) {
            const Sirpale& s = sirpale[i];
            // New pieces live 200 to 400 frames, so an aika of 9 can only be an old busy slot.
            if (s.aika == 9 || s.aika == 0)
                continue;
            ASSERT_EQ(s.x, 30);
            ASSERT_EQ(s.y, -20);
            ASSERT_LE(std::sqrt(s.xv * s.xv + s.yv * s.yv + s.zv * s.zv), 0.64);
            ASSERT_GE(s.aika, 200);
            ASSERT_LE(s.aika, 400);
        }
    }
}

TEST_F(Ruutu, ADeathCostsTheTeamInCaptureTheFlowerAndTheMushroom)
{
    struct Tapaus {
        int moodi;
        bool host;
        float sakko;
    };
    // The penalty falls when the clock reaches 200, not at the death itself. In mode 3 locally,
    // pilots 0 and 2 of team 0 both go from 10 to 8 though only pilot 0 died, and pilot 1 of the
    // other team keeps 10. Mode 2 shows a mode without a penalty.
    const Tapaus tapaukset[] = {{3, false, 2}, {3, true, 1}, {4, false, 1}, {4, true, 1}, {2, false, 0}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "mode " << t.moodi << " host " << t.host);
        gamemode = t.moodi;
        hostpeli = t.host;
        players = 3;
        for (int i = 0; i < 3; i++) {
            aseta(i, 1, -120 + 100 * i, 100).pisteet = 10;
            player[i].tiimi = i == 1 ? 1 : 0;
        }
        player[0].kuolema = 201;
        playeruudestaan[0] = 0;
        calculateFrame(0);
        EXPECT_FLOAT_EQ(player[0].pisteet, 10 - t.sakko);
        EXPECT_FLOAT_EQ(player[2].pisteet, 10 - t.sakko);
        EXPECT_FLOAT_EQ(player[1].pisteet, 10);
        EXPECT_EQ(playeruudestaan[0], 1);
    }
}

TEST_F(Ruutu, TheCameraRisesWithTheSpreadAndSinksWithOnePilotLeft)
{
    struct Tapaus {
        float dx, dy;
        int cammode;
        float kohde;
    };
    // The target is the larger spread, but with cammode 1 the y spread is weighed by 0.75 when
    // choosing. So 100 beats 120 x 0.75 = 90, while 80 loses to it and the target is then the full
    // 120, not 90.
    const Tapaus tapaukset[] = {
        {200, 0, 0, 200}, {100, 120, 0, 120}, {100, 120, 1, 100}, {80, 120, 1, 120},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << t.dx << "," << t.dy << " cammode " << t.cammode);
        sets->cammode = t.cammode;
        aseta(0, 1, -t.dx / 2, 100 - t.dy);
        aseta(1, 1, t.dx / 2, 100);
        camposz = 0;
        calculateFrame(0);
        // The height moves 1/20 of the way to 4/3 of the target each frame. From 0 with a spread
        // of 200 that is 266.67 / 20, about 13.33.
        EXPECT_NEAR(camposz, t.kohde * (4.0 / 3.0) / 20, 1e-4);
    }

    // One pilot left in a credit match: the target is 0 and the height decays by 1/20 a frame.
    pistepeli = true;
    aseta(0, 1, 100, 60).pisteet = 50;
    aseta(1, 1, -100, -60).pisteet = -1;
    camposz = 100;
    for (int n = 0; n < 1000; n++) {
        const double ennen = camposz;
        calculateFrame(n);
        ASSERT_DOUBLE_EQ(camposz, 19 * ennen / 20);
    }
    EXPECT_LT(camposz, 1e-9);
}

TEST_F(Ruutu, TheCameraFollowsTheMiddleOfThePilots)
{
    struct Tapaus {
        float x0, y0, x1, y1;
        bool toinenUlkona;  // the second pilot is out of a credit match
        float keskiX, keskiY;
    };
    const Tapaus tapaukset[] = {
        {120, 90, 130, 96, false, 125, 93},       // together in a corner: the camera goes there
        {-150, 0, 150, 0, false, 0, 0},           // spread across: the middle stays at the planet
        {-100, -80, 40, 20, false, -30, -30},
        {60, -70, -140, 110, true, 60, -70},      // only pilots in the game count
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << t.x0 << "," << t.y0 << " " << t.x1 << "," << t.y1);
        pistepeli = t.toinenUlkona;
        aseta(0, 1, t.x0, t.y0).pisteet = 50;
        aseta(1, 1, t.x1, t.y1).pisteet = t.toinenUlkona ? -1 : 50;
        camposx = camposy = 0;
        calculateFrame(0);
        // The camera heads for the middle divided by 1.2 and covers 1/20 of the way in a frame.
        // From 0, a middle of 125 gives 125 / 24, about 5.21.
        EXPECT_NEAR(camposx, t.keskiX / 1.2 / 20, 1e-3);
        EXPECT_NEAR(camposy, t.keskiY / 1.2 / 20, 1e-3);
    }

    // Nobody left in the game: the camera drifts back to the planet.
    pistepeli = true;
    // Both sit at (100, 100) on purpose: if they still counted, camposx would go to about 51.7
    // instead of 47.5.
    aseta(0, 1, 100, 100).pisteet = -1;
    aseta(1, 1, 100, 100).pisteet = -1;
    camposx = 50;
    camposy = -40;
    calculateFrame(0);
    EXPECT_NEAR(camposx, 19 * 50 / 20.0, 1e-3);
    EXPECT_NEAR(camposy, 19 * -40 / 20.0, 1e-3);
}

// A long match with random buttons. Every pilot must stay within the rules each frame.
struct Ottelumuoto {
    // This becomes the end of the test's name, so it must be unique and hold only letters, digits
    // and underscores, as GoogleTest demands.
    const char* nimi;
    int moodi;
    bool luotot;
};

class PitkaOttelu : public Ottelu, public ::testing::WithParamInterface<Ottelumuoto> {};

TEST_P(PitkaOttelu, SixteenPilotsKeepTheRulesFor10000Frames)
{
    const Ottelumuoto& m = GetParam();
    players = 16;
    gamemode = m.moodi;
    pistepeli = m.luotot;
    ekapisteframe = m.luotot;
    for (int i = 0; i < players; i++) {
        // Half of them start in a crowd, to collide.
        const float x = i < 8 ? -100 + 3.0f * i : static_cast<float>(random(300) - 150);
        const float y = i < 8 ? 90 + 0.5f * i : static_cast<float>(random(200) - 100);
        // Steps of 7 through the ship list give the 16 pilots different ships as long as ALUKSIA
        // shares no factor with 7. In the credit match the first frame then swaps them for bought
        // ones.
        aseta(i, i * 7 % ALUKSIA, x, y, static_cast<float>(random(360) - 180));
        player[i].pisteet = m.luotot ? 150 : 0;
        player[i].tiimi = i % 4;
    }
    std::vector<int> kuolemia(players, 0);
    for (int frame = 0; frame < 10000; frame++) {
        // Now and then the fliers are herded into a crowd somewhere, to collide again.
        if (frame % 500 == 250) {
            const float cx = static_cast<float>(random(240) - 120);
            // The crowd's centre stays at least 30 above or below the planet, so with the scatter
            // of 8 nobody is dropped onto it.
            const float cy = static_cast<float>(random(80) + 30) * (random(2) >= 1 ? 1 : -1);
            for (int i = 0; i < players; i++) {
                if (player[i].kuolema == 0) {
                    player[i].x = cx + static_cast<float>(random(16) - 8);
                    player[i].y = cy + static_cast<float>(random(16) - 8);
                }
            }
        }
        for (int i = 0; i < players; i++) {
            Player& p = player[i];
            // Buttons change in about one frame of ten and are held in between, so thrust and
            // turns last long enough to carry ships somewhere.
            if (random(10) < 1) {
                p.pylos = random(2) >= 1;
                p.pleft = random(3) >= 2;
                p.pright = random(3) >= 2;
                p.pfire = random(2) >= 1;
                p.pease = random(4) >= 3;
            }
            if (random(200) < 1)
                p.limacount = static_cast<int>(random(30));
        }
        calculateFrame(frame);
        for (int i = 0; i < players; i++) {
            const Player& p = player[i];
            SCOPED_TRACE(testing::Message() << "frame " << frame << " pilot " << i);
            // A pilot who is out is no longer bound by the rules below, but the credits must stay
            // at exactly -1.
            if (!pelissa(i)) {
                ASSERT_EQ(p.pisteet, -1);
                continue;
            }
            ASSERT_GE(p.kuolema, 0);
            ASSERT_LE(p.kuolema, 350);
            ASSERT_GE(p.alus.numero, 0);
            ASSERT_LT(p.alus.numero, ALUKSIA);
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            ASSERT_TRUE(std::isfinite(p.xvauhti) && std::isfinite(p.yvauhti));
            // The walls are soft, so only a runaway would get this far.
            ASSERT_LT(std::fabs(p.x), 2000);
            ASSERT_LT(std::fabs(p.y), 2000);
            // The clock shows 350 for a single frame, so each death is counted once. A rebirth of
            // ship 12 does not show up here.
            if (p.kuolema == 350)
                kuolemia[i]++;
            if (p.kuolema == 200) {
                ASSERT_GE(p.x * p.x + p.y * p.y, 80 * 80);
            }
            if (p.kuolema == 1) {
                ASSERT_EQ(p.energia, static_cast<float>(p.alus.energia));
                ASSERT_EQ(p.xvauhti, 0);
                ASSERT_EQ(p.yvauhti, 0);
            }
            if (p.kuolema == 0) {
                // Energy at or below 0 must start the clock in the same frame, so a pilot still at
                // 0 has some left.
                ASSERT_GT(p.energia, 0);
                ASSERT_GE(p.kulma, -180);
                ASSERT_LE(p.kulma, 180);
                // Fuel may dip below zero, but by no more than one easefuel.
                ASSERT_GE(p.fuel, -p.alus.easefuel);
            }
        }
        for (int i = 0; i < sirpaleita; i++)
            ASSERT_LE(sirpale[i].aika, 600);
    }
    int yhteensa = 0;
    for (int k : kuolemia)
        yhteensa += k;
    // Only the total is checked, because random play does not promise a death for each pilot.
    EXPECT_GT(yhteensa, 0);  // the planet and the crowd take their toll
}

INSTANTIATE_TEST_SUITE_P(Muodot, PitkaOttelu,
                         ::testing::Values(Ottelumuoto{"plain", 1, false},
                                           Ottelumuoto{"credits", 1, true},
                                           Ottelumuoto{"flower", 3, false}),
                         [](const testing::TestParamInfo<Ottelumuoto>& i) { return i.param.nimi; });

} // namespace

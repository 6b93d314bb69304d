// Primary projectiles: the common step, the planet, hits and pushes, every ship's own flight law
// and hit effect, the spark spray, and projectile-against-projectile contacts checked against a
// plain pass over every pair.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Player_padit.h"
#include "audio.h"
#include "test_frame_ottelu.h"

namespace {

// The game's pi, the single-precision value.
const double PII = static_cast<double>(3.1415927f);

double rad(double a)
{
    return a / 180 * PII;
}

double jarrutettu(double v)
{
    return v / ((std::fabs(v) + 1) * 0.006 + 1);
}

class Padit : public Ottelu {
protected:
    void SetUp() override
    {
        Ottelu::SetUp();
        // Two pilots in opposite corners, out of each other's way.
        aseta(0, 1, -150, -110);
        aseta(1, 1, 150, 110);
        joinpeli = false;
    }

    void TearDown() override
    {
        joinpeli = false;
        Ottelu::TearDown();
    }

    static Pati& laukaus(Player& p, int i, float x, float y, float xv = 0, float yv = 0,
                         short aika = 50, float energia = 1, float kulma = 0)
    {
        return pati(p.pati[i], x, y, xv, yv, aika, energia, kulma);
    }

    static int elossa(const Player& p)
    {
        int n = 0;
        for (int i = 0; i < static_cast<int>(p.alus.maxpadit); i++)
            n += p.pati[i].aika > 0;
        return n;
    }
};

// --- The common step ---

TEST_F(Padit, AShotAgesMovesAndKeepsItsVelocityInOpenSpace)
{
    struct Tapaus {
        int laiva;
        bool client;
        short aikaJalkeen;  // from 50
        float kulmaJalkeen; // from 10
    };
    const Tapaus tapaukset[] = {
        {2, false, 49, 10}, {2, true, 49, 10},   {8, false, 49, 10},
        {22, false, 49, 10 + 0.06981317f},       {22, true, 49, 10 + 0.06981317f},
        {13, true, 49, 10}, {14, true, 49, 10},  {20, true, 49, 10 + static_cast<float>(std::cos(7.1))},
        // These age on a master only: a client keeps them until the host says otherwise.
        {4, true, 50, 10},  {7, true, 50, 10},   {16, true, 50, 10}, {23, true, 50, 10},
        {4, false, 49, 10}, {16, false, 49, 10}, {23, false, 49, 10},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva << (t.client ? " client" : " master"));
        Player& p = aseta(0, t.laiva, -150, -110);
        p.pfire = p.joinase = true;  // ship 4's shell flies on
        joinpeli = t.client;
        Pati& s = laukaus(p, 0, 60, 70, 0.5f, -0.25f, 50, 1, 10);
        p.liikutaPadit();
        EXPECT_EQ(s.aika, t.aikaJalkeen);
        EXPECT_FLOAT_EQ(s.x, 60.5f);
        EXPECT_FLOAT_EQ(s.y, 69.75f);
        if (t.laiva != 14 && t.laiva != 16 && t.laiva != 20 && t.laiva != 7) {
            EXPECT_FLOAT_EQ(s.xv, 0.5f);
            EXPECT_FLOAT_EQ(s.yv, -0.25f);
        }
        if (t.laiva != 7 && t.laiva != 16) {
            EXPECT_NEAR(s.kulma, t.kulmaJalkeen, 1e-5);
        }
        joinpeli = false;
    }
}

TEST_F(Padit, ThePlanetSwallowsOnAMasterAndPullsEverywhereInside40)
{
    struct Tapaus {
        int laiva;
        bool client;
        float x, y;        // after the move (the shot stands still)
        bool poistuu;
        bool vetaa;
    };
    const Tapaus tapaukset[] = {
        {2, false, 30, 0, false, true},  {2, true, 30, 0, false, true},
        {2, false, 6, 5, true, true},    {2, true, 6, 5, false, true},
        {2, false, 40, 0.5f, false, false}, {2, false, 0, -39.9f, false, true},
        {15, false, 3, -4, true, true},
        // The ball: only a master, and what it swallows it does not pull.
        {23, false, 6, 5, true, false},  {23, true, 6, 5, false, false},
        {23, false, -20, 20, false, true}, {23, true, -20, 20, false, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva << " at " << t.x << "," << t.y
                                        << (t.client ? " client" : ""));
        Player& p = aseta(0, t.laiva, -150, -110);
        joinpeli = t.client;
        Pati& s = laukaus(p, 0, t.x, t.y, 0, 0, 50);
        std::srand(3);
        p.liikutaPadit();
        EXPECT_EQ(s.aika <= 0, t.poistuu);
        // The mine walks a little instead of moving; the pull is read from where it stands.
        const double r2 = static_cast<double>(s.x) * s.x + static_cast<double>(s.y) * s.y;
        EXPECT_NEAR(s.xv, t.vetaa ? -s.x / r2 * 0.1 : 0, 1e-7);
        EXPECT_NEAR(s.yv, t.vetaa ? -s.y / r2 * 0.1 : 0, 1e-7);
        joinpeli = false;
    }
}

// --- Hits on pilots ---

TEST_F(Padit, AHitIsInsideTheSummedRadiiTimes0785AndShip0sShieldStopsIt)
{
    // Ship 2's shot (radius 0.2) against ship 3 (radius 2.8): reach (3.0) * 0.785 = 2.355.
    struct Tapaus {
        float dx;
        bool kilpi;   // target on ship 0 with its shield up (radius 2.6: reach 2.198)
        bool osuu;
    };
    const Tapaus tapaukset[] = {
        {2.35f, false, true}, {2.36f, false, false}, {0, false, true}, {-2.35f, false, true},
        {0, true, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "dx " << t.dx << (t.kilpi ? " shield" : ""));
        Player& kohde = aseta(1, t.kilpi ? 0 : 3, 50, 50);
        kohde.suojapaalla = t.kilpi;
        Pati s = Pati();
        s.x = 50 + t.dx;
        s.y = 50;
        s.aika = 5;
        EXPECT_EQ(kohde.tormaa(s, alus[2]), t.osuu);
    }
}

TEST_F(Padit, ACommonHitRemovesTheShotOnAMasterHurtsAndPushesEverywhere)
{
    struct Tapaus {
        bool client;
        int kohdeAlus;
        bool kilpi;
    };
    const Tapaus tapaukset[] = {{false, 3, false}, {true, 3, false}, {false, 0, true},
                                {false, 0, false}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << (t.client ? "client" : "master") << " target ship "
                                        << t.kohdeAlus << (t.kilpi ? " shield" : ""));
        Player& p = aseta(0, 2, -150, -110);
        Player& kohde = aseta(1, t.kohdeAlus, 50, 50);
        kohde.suojapaalla = t.kilpi;
        joinpeli = t.client;
        Pati& s = laukaus(p, 0, 49, 50, 1, 0, 20);
        p.liikutaPadit();
        const bool osui = !t.kilpi;
        EXPECT_EQ(s.aika, osui && !t.client ? 0 : 19);
        EXPECT_FLOAT_EQ(kohde.energia, alus[t.kohdeAlus].energia - (osui ? 0.7 : 0));
        EXPECT_FLOAT_EQ(kohde.xvauhti, osui ? 1 * 0.005f : 0);
        EXPECT_EQ(kohde.yvauhti, 0);
        joinpeli = false;
    }
}

TEST_F(Padit, OneShotHitsEveryPilotInReachButNeverItsOwnerUnlessItsShipSaysSo)
{
    players = 4;
    struct Tapaus {
        int laiva;
        bool omistajaan;
    };
    const Tapaus tapaukset[] = {{2, false}, {3, false}, {7, true}, {14, true}, {23, true}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva);
        Player& p = aseta(0, t.laiva, 50, 50);
        p.osumisaani = new Sound("osuma.wav");  // ships 7 and 14 hurt twice with a hit sound
        Player& b = aseta(1, 1, 51, 50);
        Player& c = aseta(2, 1, 50, 51);
        Player& d = aseta(3, 1, 120, 50);  // out of reach
        p.tiimi = 0;
        b.tiimi = c.tiimi = d.tiimi = 1;
        laukaus(p, 0, 50, 50, 0, 0, 20);
        p.liikutaPadit();
        EXPECT_LT(b.energia, alus[1].energia);
        EXPECT_LT(c.energia, alus[1].energia);
        EXPECT_EQ(d.energia, static_cast<float>(alus[1].energia));
        EXPECT_EQ(p.energia < alus[t.laiva].energia, t.omistajaan);
    }
}

TEST_F(Padit, InACreditMatchAPilotBelowZeroCreditsIsNeitherHitNorHunted)
{
    pistepeli = true;
    struct Tapaus {
        float pisteet;
        bool mukana;
    };
    const Tapaus tapaukset[] = {{0, true}, {5, true}, {-1, false}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "credits " << t.pisteet);
        Player& p = aseta(0, 2, -150, -110);
        Player& kohde = aseta(1, 3, 50, 50);
        p.pisteet = 10;
        kohde.pisteet = t.pisteet;
        p.tiimi = 0;
        kohde.tiimi = 1;
        laukaus(p, 0, 50, 50, 0, 0, 20);
        p.liikutaPadit();
        EXPECT_EQ(kohde.energia < 40, t.mukana);

        // Ship 7's missile hunts only a pilot in play; else it drifts towards pilot 0.
        Player& ohjus = aseta(0, 7, -150, -110);
        ohjus.pisteet = 10;
        Pati& s = laukaus(ohjus, 0, 0, 60, 0, 0, 100);
        ohjus.liikutaPadit();
        const double kx = t.mukana ? 50 : -150, ky = t.mukana ? 50 : -110;
        EXPECT_NEAR(s.kulma, std::atan2(ky - 60, kx - 0) * 180 / PII, 1e-4);
    }
    pistepeli = false;
}

TEST_F(Padit, Ships7And14HurtOncePerMachineWithAHitSoundAnd15_16_20TwiceOnAMaster)
{
    struct Tapaus {
        int laiva;
        bool aani;
        bool client;
        double menetys;  // energy the target loses
        double tyonto;   // x push for a shot flying at 0.1
        bool poistuu;
    };
    const Tapaus tapaukset[] = {
        {7, true, false, 10, 0.1 * 0.7, true},   {7, true, true, 5, 0, false},
        {7, false, false, 5, 0.1 * 0.7, true},   {7, false, true, 0, 0, false},
        {14, true, false, 10, 0.1 * 0.2, true},  {14, true, true, 5, 0, false},
        {14, false, false, 5, 0.1 * 0.2, true},
        {15, true, false, 2, 0, true},           {15, true, true, 0, 0, false},
        {16, false, false, 7, 0.1 * 0.1, true},  {16, false, true, 0, 0, false},
        {20, false, false, 10, 0, true},         {20, false, true, 0, 0, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva << (t.aani ? " sound" : "")
                                        << (t.client ? " client" : " master"));
        Player& p = aseta(0, t.laiva, -150, -110);
        if (t.aani)
            p.osumisaani = new Sound("osuma.wav");
        Player& kohde = aseta(1, 3, 50, 50);
        joinpeli = t.client;
        Pati& s = laukaus(p, 0, 49.9f, 50, 0.1f, 0, 20, 1, 0);
        p.liikutaPadit();
        EXPECT_NEAR(kohde.energia, alus[3].energia - t.menetys, 1e-5);
        EXPECT_NEAR(kohde.xvauhti, t.tyonto, 1e-7);
        EXPECT_EQ(s.aika <= 0, t.poistuu);
        joinpeli = false;
    }
}

TEST_F(Padit, Ship13sDamageScalesWithTheChargeAndTheChargingBallForcesTheDelay)
{
    struct Tapaus {
        int paikka;
        float lataus;
        double menetys;
        int viive;
    };
    // damage 40 / 2000 * charge; ampumisnopeus 100.
    const Tapaus tapaukset[] = {{0, 1000, 20, 100}, {0, 100, 2, 100}, {3, 500, 10, 0}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "slot " << t.paikka << " charge " << t.lataus);
        Player& p = aseta(0, 13, -150, -110);
        p.ampumisviive = 0;
        Player& kohde = aseta(1, 16, 50, 50);
        Pati& s = laukaus(p, t.paikka, 50, 50, 0, 0, 100, t.lataus);
        p.liikutaPadit();
        EXPECT_EQ(s.aika, 0);
        EXPECT_NEAR(kohde.energia, 65 - t.menetys, 1e-4);
        EXPECT_EQ(p.ampumisviive, t.viive);
    }
}

TEST_F(Padit, Ships1And5SprayTheirTargetWithSparksCarriedByTheShot)
{
    for (int laiva : {1, 5}) {
        SCOPED_TRACE(testing::Message() << "ship " << laiva);
        for (int i = 0; i < sirpaleita; i++)
            sirpale[i].aika = i < 100 ? 5 : 0;
        sirpale[150].aika = 3;  // busy records are skipped
        Player& p = aseta(0, laiva, -150, -110);
        Player& kohde = aseta(1, 16, 50, 50);
        laukaus(p, 0, 49.8f, 50, 0.2f, -0.1f, 20);
        p.liikutaPadit();
        // detail 3: 300 sparks, into records 100..149 and 151..400.
        int uusia = 0;
        for (int i = 100; i < sirpaleita; i++) {
            const Sirpale& d = sirpale[i];
            if (i == 150 || d.aika <= 0)
                continue;
            uusia++;
            EXPECT_LE(i, 400);
            EXPECT_EQ(d.x, kohde.x);
            EXPECT_EQ(d.y, kohde.y);
            EXPECT_EQ(d.z, 0);
            EXPECT_LE(std::hypot(d.xv - 0.2f, d.yv + 0.1f), 0.2 + 1e-7);
            EXPECT_EQ(d.zv, 0);
            EXPECT_EQ(d.maxaika, 75);
            EXPECT_GE(d.aika, 25);
            EXPECT_LE(d.aika, 75);
            EXPECT_GE(d.koko, 0);
            EXPECT_LE(d.koko, 0.6);
            EXPECT_GE(d.red, 0.5);
            EXPECT_LE(d.red, 2.5);
            EXPECT_LE(d.green, 1);
            EXPECT_LE(d.blue, 1);
            EXPECT_EQ(d.muoto, 0);
        }
        EXPECT_EQ(uusia, 300);
        EXPECT_EQ(sirpale[150].aika, 3);
    }
}

// --- Flight laws ---

TEST_F(Padit, Ship7HomesOnTheNearestEnemyOrDriftsTowardsPilot0)
{
    players = 4;
    // The missile stands at (0, 60). Pilots: 0 at (-150, -110), 1 at (30, 100) (distance 50),
    // 2 at (0, 140) (80), 3 at (-10, 65) (about 11, nearest of all).
    const float px[4] = {-150, 30, 0, -10}, py[4] = {-110, 100, 140, 65};
    struct Tapaus {
        int omistaja;
        int tiimit[4];
        int kohde;     // where it steers
        double d;      // the distance it divides by
    };
    const Tapaus tapaukset[] = {
        {0, {0, 1, 1, 0}, 1, 50},   // the teammate is nearer, the nearest enemy wins
        {0, {0, 0, 1, 0}, 2, 80},
        {3, {0, 1, 1, 0}, 1, 50},   // the owner itself is no target
        {3, {1, 1, 1, 0}, 1, 50},
        {0, {0, 0, 0, 0}, 0, 640},  // no enemy: pilot 0, at 640
        {1, {2, 2, 2, 2}, 0, 640},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "owner " << t.omistaja << " target " << t.kohde);
        for (int j = 0; j < 4; j++) {
            aseta(j, j == t.omistaja ? 7 : 1, px[j], py[j]);
            player[j].tiimi = t.tiimit[j];
        }
        Pati& s = laukaus(player[t.omistaja], 0, 0, 60, 0, 0, 100);
        player[t.omistaja].liikutaPadit();
        const double dx = px[t.kohde] - 0.0, dy = py[t.kohde] - 60.0;
        EXPECT_NEAR(s.xv, jarrutettu(dx / t.d * 0.008), 1e-9);
        EXPECT_NEAR(s.yv, jarrutettu(dy / t.d * 0.008), 1e-9);
        EXPECT_NEAR(s.kulma, std::atan2(dy, dx) * 180 / PII, 1e-4);
        EXPECT_EQ(s.aika, 99);
    }
}

TEST_F(Padit, Ship14sRocketBurnsAlongItsHeadingWithDrag)
{
    struct Tapaus {
        float kulma, xv, yv;
    };
    const Tapaus tapaukset[] = {{0, 0, 0}, {90, 0.3f, 0}, {-135, -0.2f, 0.4f}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "heading " << t.kulma);
        Player& p = aseta(0, 14, -150, -110);
        Pati& s = laukaus(p, 0, 60, 60, t.xv, t.yv, 100, 10, t.kulma);
        p.liikutaPadit();
        EXPECT_NEAR(s.xv, jarrutettu(t.xv + 0.007 * std::cos(rad(t.kulma))), 1e-8);
        EXPECT_NEAR(s.yv, jarrutettu(t.yv + 0.007 * std::sin(rad(t.kulma))), 1e-8);
        EXPECT_NEAR(s.x, 60 + t.xv, 1e-5);
    }
}

TEST_F(Padit, Ship15sMineWalksAtRandomAndNeverFliesItsVelocity)
{
    for (bool client : {false, true}) {
        SCOPED_TRACE(client ? "client" : "master");
        Player& p = aseta(0, 15, -150, -110);
        joinpeli = client;
        Pati& s = laukaus(p, 0, 60, 60, 1, -1, 100);
        std::srand(11);
        const double rx = random(100), ry = random(100);
        std::srand(11);
        p.liikutaPadit();
        // patinopeus 0.05: at most 0.025 each way per axis.
        EXPECT_NEAR(s.x, 60 + rx / 100 * 0.05 - 0.025, 1e-5);
        EXPECT_NEAR(s.y, 60 + ry / 100 * 0.05 - 0.025, 1e-5);
        EXPECT_FLOAT_EQ(s.xv, 1);
        EXPECT_FLOAT_EQ(s.yv, -1);
        EXPECT_EQ(s.aika, client ? 100 : 99);
        joinpeli = false;
    }
}

TEST_F(Padit, Ship16sWandererTurnsTwoDegreesAtRandomAtTheSameSpeed)
{
    for (unsigned siemen : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(testing::Message() << "seed " << siemen);
        Player& p = aseta(0, 16, -150, -110);
        Pati& s = laukaus(p, 0, 60, 60, 0.3f, 0.4f, 100);
        std::srand(siemen);
        const bool vasen = static_cast<int>(random(2)) == 1;
        std::srand(siemen);
        p.liikutaPadit();
        const double a = std::atan2(0.4, 0.3) + (vasen ? 0.034906585 : -0.034906585);
        EXPECT_NEAR(s.xv, 0.5 * std::cos(a), 1e-7);
        EXPECT_NEAR(s.yv, 0.5 * std::sin(a), 1e-7);
        EXPECT_NEAR(s.kulma, a * 180 / PII, 1e-4);
    }
}

TEST_F(Padit, Ship20WobblesByItsAge)
{
    struct Tapaus {
        short aika;   // before the frame
        float kulma;
    };
    const Tapaus tapaukset[] = {{100, 0.5f}, {120, 0}, {7, -2}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "aika " << t.aika);
        Player& p = aseta(0, 20, -150, -110);
        Pati& s = laukaus(p, 0, 60, 60, 0.6f, 0, t.aika, 10, t.kulma);
        p.liikutaPadit();
        // patiaika 120; the age after this frame's decrease.
        const double aika = t.aika - 1;
        const double t1 = (120 - aika) / 10, t2 = 120 - aika / 10;
        const double kulma = t.kulma + std::cos(t1);
        EXPECT_NEAR(s.kulma, kulma, 1e-5);
        EXPECT_NEAR(s.xv, 0.6 + 0.03 * std::cos(kulma + PII / 2) * std::cos(t2), 1e-6);
        EXPECT_NEAR(s.yv, 0.03 * std::sin(kulma + PII / 2) * std::cos(t2), 1e-6);
    }
}

TEST_F(Padit, Ship23sBallIsNudgedBackBeforeItMovesAndShovesByMassWithoutStopping)
{
    Player& p = aseta(0, 23, -150, -110);
    // Walls: outside to the right and below, the velocity turns back by 0.02 before the move.
    Pati& s = laukaus(p, 0, 161, -121, 0.1f, -0.1f, 100);
    p.liikutaPadit();
    EXPECT_NEAR(s.xv, 0.08, 1e-7);
    EXPECT_NEAR(s.yv, -0.08, 1e-7);
    EXPECT_NEAR(s.x, 161.08, 1e-4);

    // A hit: ship 16 (mass 550) moving at (0.2, -0.1), the ball (mass 240) at (0.5, 0.25).
    Player& kohde = aseta(1, 16, 50, 50);
    kohde.xvauhti = 0.2f;
    kohde.yvauhti = -0.1f;
    Pati& b = laukaus(p, 1, 49.5f, 49.75f, 0.5f, 0.25f, 100);
    p.liikutaPadit();
    EXPECT_EQ(b.aika, 99);
    EXPECT_NEAR(kohde.energia, 65 - 1.5, 1e-5);
    EXPECT_NEAR(kohde.xvauhti, 0.2 + 0.5 * 0.2 / 550 * 240, 1e-7);
    EXPECT_NEAR(kohde.yvauhti, -0.1 + 0.25 * 0.2 / 550 * 240, 1e-7);
    EXPECT_NEAR(b.xv, 0.5 - 550 * 0.2 / 200, 1e-6);
    EXPECT_NEAR(b.yv, 0.25 + 550 * 0.1 / 200, 1e-6);

    // Resting against a pilot it hurts every frame.
    Player& lepo = aseta(1, 3, 50, 50);
    laukaus(p, 1, 50, 50, 0, 0, 100);
    for (int k = 0; k < 3; k++)
        p.liikutaPadit();
    EXPECT_NEAR(lepo.energia, 40 - 3 * 1.5, 1e-5);
}

TEST_F(Padit, Ship4sShellBurstsIntoThirtyFragmentsWhenReleasedOrSpent)
{
    struct Tapaus {
        bool liipaisin;
        short aika;      // the shell's, before the frame
        int varattuja;   // slots 1.. that are busy (a slot at -5 counts as busy for a burst)
        int sirpaleita;
        short varattu;   // aika of the busy slots
    };
    const Tapaus tapaukset[] = {
        {false, 100, 0, 30, 1000}, {true, 1, 0, 30, 1000}, {true, 100, 0, 0, 1000},
        {false, 100, 75, 4, 1000}, {false, 100, 79, 0, 1000}, {false, 100, 2, 30, -5},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "trigger " << t.liipaisin << " aika " << t.aika
                                        << " busy " << t.varattuja);
        Player& p = aseta(0, 4, -150, -110);
        p.pfire = t.liipaisin;
        for (int j = 1; j <= t.varattuja; j++)
            laukaus(p, j, -100, 100 - j, 0, 0, t.varattu);
        Pati& kuori = laukaus(p, 0, 50, 50, 0.5f, 0, t.aika, 15);
        p.liikutaPadit();
        const bool hajosi = !t.liipaisin || t.aika == 1;
        EXPECT_EQ(kuori.aika, hajosi ? 0 : t.aika - 1);
        EXPECT_EQ(elossa(p), (t.varattu > 0 ? t.varattuja : 0) + t.sirpaleita + (hajosi ? 0 : 1));
        // The first free slot gets n = 29, the next 28, ...; each flies its first frame at once.
        int n = 30;
        for (int j = t.varattuja + 1; j <= t.varattuja + t.sirpaleita; j++) {
            n--;
            SCOPED_TRACE(testing::Message() << "slot " << j);
            const Pati& s = p.pati[j];
            const double a = 2 * PII * n / 30;
            EXPECT_EQ(s.aika, 39);
            EXPECT_NEAR(s.x, 50.5 + 4 * std::cos(a) + 0.15 * std::cos(a), 1e-4);
            EXPECT_NEAR(s.y, 50 + 4 * std::sin(a) + 0.15 * std::sin(a), 1e-4);
            EXPECT_NEAR(s.xv, 0.15 * std::cos(a), 1e-6);
            EXPECT_NEAR(s.yv, 0.15 * std::sin(a), 1e-6);
            EXPECT_FLOAT_EQ(s.energia, 15 * 0.125);
        }
    }
}

TEST_F(Padit, Ship4sShellTurnsAtTheWallsAndHitsHarderThanAFragment)
{
    Player& p = aseta(0, 4, -150, -110);
    p.pfire = true;
    Pati& kuori = laukaus(p, 0, 159.8f, -119.8f, 0.5f, -0.5f, 500);
    p.liikutaPadit();
    EXPECT_NEAR(kuori.xv, 0.47, 1e-6);
    EXPECT_NEAR(kuori.yv, -0.47, 1e-6);

    // Shell: damage 17; fragment: 17 / 8. Push 0.2 of the velocity either way.
    Player& kohde = aseta(1, 16, 50, 50);
    laukaus(p, 0, 50, 50, 0.5f, 0, 500);
    laukaus(p, 1, 50, 50.5f, 0.1f, 0, 40);
    p.liikutaPadit();
    EXPECT_EQ(p.pati[0].aika, 0);
    EXPECT_EQ(p.pati[1].aika, 0);
    EXPECT_NEAR(kohde.energia, 65 - 17 - 17 * 0.125, 1e-5);
    EXPECT_NEAR(kohde.xvauhti, 0.5 * 0.2 + 0.1 * 0.2, 1e-7);

    // On a client the shell neither ages nor bursts into fragments: the host does that.
    joinpeli = true;
    p.pfire = false;
    p.joinase = false;
    aseta(1, 16, 100, 100);
    Pati& k2 = laukaus(p, 0, 20, 80, 0.5f, 0, 300);
    p.liikutaPadit();
    EXPECT_EQ(k2.aika, 300);
    EXPECT_EQ(elossa(p), 1);
}

// --- The frame step ---

TEST_F(Padit, TheFrameMovesOnlyLivePilotsShotsAndLetsOnlyAMasterDestroyShots)
{
    Player& a = aseta(0, 2, -150, -110);
    Player& b = aseta(1, 2, 150, 110);
    // Two shots of one pool touching (each meets the other twice: as p and as q), and one of
    // a wreck.
    laukaus(a, 0, 60, 60, 0, 0, 20, 2);
    laukaus(a, 1, 60.1f, 60, 0, 0, 20, 2);
    hylky(b);
    Pati& jaa = laukaus(b, 0, -60, 60, 1, 0, 20, 1);
    calculateFrame(0);
    EXPECT_NEAR(a.pati[0].energia, 2 - 1.4, 1e-5);
    EXPECT_NEAR(a.pati[1].energia, 2 - 1.4, 1e-5);
    EXPECT_EQ(a.pati[0].aika, 19);
    EXPECT_EQ(jaa.aika, 20);
    EXPECT_EQ(jaa.x, -60);

    joinpeli = true;
    calculateFrame(1);
    EXPECT_NEAR(a.pati[0].energia, 2 - 1.4, 1e-5);
    EXPECT_EQ(a.pati[0].aika, 18);
}

// --- Projectile against projectile ---

struct Kopio {
    std::vector<Pati> pati, epati;
};

// The rule as a plain pass over every pair, on copies of the pools.
void viite(int ai, std::vector<Kopio>& k)
{
    const Player& A = player[ai];
    for (int bi = ai; bi < players; bi++) {
        if (pistepeli && player[bi].pisteet < 0)
            continue;
        const Player& B = player[bi];
        for (int n = 0; n < 4; n++) {
            const bool pe = n >= 2, qe = n % 2 == 1;
            std::vector<Pati>& P = pe ? k[ai].epati : k[ai].pati;
            std::vector<Pati>& Q = qe ? k[bi].epati : k[bi].pati;
            const double pmax = pe ? A.alus.maxepadit : A.alus.maxpadit;
            const double qmax = qe ? B.alus.maxepadit : B.alus.maxpadit;
            const bool pvoi = pe ? A.alus.epatiVoiHajota : A.alus.patiVoiHajota;
            const bool phaj = pe ? A.alus.epatihajottaa : A.alus.patihajottaa;
            const bool qvoi = qe ? B.alus.epatiVoiHajota : B.alus.patiVoiHajota;
            const bool qhaj = qe ? B.alus.epatihajottaa : B.alus.patihajottaa;
            const double pdam = pe ? A.alus.edamage : A.alus.damage;
            const double qdam = qe ? B.alus.edamage : B.alus.damage;
            if (!((pvoi && qhaj) || (qvoi && phaj)))
                continue;
            if (n == 3 && bi == ai && (A.alus.numero == 17 || A.alus.numero == 22))
                continue;
            if (n == 3 && A.alus.maxepadit >= 180 && B.alus.maxepadit >= 180)
                continue;
            const float R = n == 2 ? static_cast<float>(B.alus.patisade + A.alus.patisade)
                                   : static_cast<float>((pe ? A.alus.epatisade : A.alus.patisade) +
                                                        (qe ? B.alus.epatisade : B.alus.patisade));
            for (int i = 0; i < pmax; i++) {
                Pati& p = P[i];
                if (p.aika <= 0)
                    continue;
                for (int m = 0; m < qmax; m++) {
                    if (bi == ai && m == i)
                        continue;
                    Pati& q = Q[m];
                    if (q.aika <= 0)
                        continue;
                    const double dx = static_cast<double>(q.x) - p.x;
                    const double dy = static_cast<double>(q.y) - p.y;
                    const double raja = R * 0.785;
                    if (!(std::fabs(dx) < R && std::fabs(dy) < R && dx * dx + dy * dy < raja * raja))
                        continue;
                    if (qvoi && phaj) {
                        q.energia -= pdam;
                        if (q.energia <= 0)
                            q.aika = 0;
                    }
                    if (pvoi && qhaj) {
                        p.energia -= qdam;
                        if (p.energia <= 0)
                            p.aika = 0;
                        break;
                    }
                }
            }
        }
    }
}

class PatiPatia : public Padit {
protected:
    // Random live and dead projectiles crowded into a small box so that many touch.
    void taytaSatunnaisesti(int laiva, Player& p, double leveys)
    {
        (void)laiva;
        for (int pool = 0; pool < 2; pool++) {
            Pati* padit = pool ? p.epati : p.pati;
            const int n = static_cast<int>(pool ? p.alus.maxepadit : p.alus.maxpadit);
            for (int i = 0; i < n; i++) {
                Pati& s = padit[i];
                s = Pati();
                s.aika = random(10) < 7 ? static_cast<short>(1 + random(50)) : 0;
                s.x = static_cast<float>(random(leveys) - leveys / 2);
                s.y = static_cast<float>(random(leveys) - leveys / 2 + 60);
                // Some share a spot exactly.
                if (i > 0 && random(10) < 1) {
                    s.x = padit[i - 1].x;
                    s.y = padit[i - 1].y;
                }
                s.energia = static_cast<float>(random(300) / 100 - 0.2);
            }
        }
    }

    static std::vector<Kopio> kopioi()
    {
        std::vector<Kopio> k(PELAAJIA);
        for (int j = 0; j < players; j++) {
            k[j].pati.assign(player[j].pati, player[j].pati + maksimipadit);
            k[j].epati.assign(player[j].epati, player[j].epati + maksimiepadit);
        }
        return k;
    }

    static void vertaa(const std::vector<Kopio>& k)
    {
        for (int j = 0; j < players; j++)
            for (int pool = 0; pool < 2; pool++) {
                const Pati* padit = pool ? player[j].epati : player[j].pati;
                const std::vector<Pati>& v = pool ? k[j].epati : k[j].pati;
                for (size_t i = 0; i < v.size(); i++) {
                    if (padit[i].aika != v[i].aika || padit[i].energia != v[i].energia) {
                        ADD_FAILURE() << "pilot " << j << (pool ? " special " : " primary ") << i
                                      << ": aika " << padit[i].aika << " energia " << padit[i].energia
                                      << ", the plain pass gives " << v[i].aika << " " << v[i].energia;
                        return;
                    }
                }
            }
    }
};

TEST_F(PatiPatia, RandomCrowdedPoolsEndExactlyAsThePlainPassOverEveryPair)
{
    struct Tapaus {
        std::vector<int> laivat;
        double leveys;
        bool pistepeli;
    };
    // Ships chosen for their flags: 13 destroys but cannot be destroyed; 8's specials destroy
    // but cannot be destroyed; 4 and 5's specials can be destroyed but destroy nothing; 17 and
    // 22 skip their own special pairs; 16, 21 and 22 have special pools of 180 or more.
    const Tapaus tapaukset[] = {
        {{2, 2, 3}, 6, false},
        {{13, 2, 8, 5}, 10, false},
        {{17, 17, 22, 4}, 12, false},
        {{16, 21, 22, 3, 1}, 30, false},
        {{8, 21, 22, 8, 21, 22, 12, 19}, 40, false},
        {{1, 3, 13, 16, 17, 20, 23, 0, 10, 11}, 25, true},
        {{6, 9, 15, 18, 14, 7, 2}, 8, false},
    };
    int kosketuksia = 0;
    for (const Tapaus& t : tapaukset) {
        for (unsigned siemen = 1; siemen <= 3; siemen++) {
            SCOPED_TRACE(testing::Message() << "case " << (&t - tapaukset) << " seed " << siemen);
            std::srand(siemen);
            players = static_cast<int>(t.laivat.size());
            pistepeli = t.pistepeli;
            for (int j = 0; j < players; j++) {
                Player& p = aseta(j, t.laivat[j], -150, -110);
                p.pisteet = pistepeli && j % 3 == 1 ? -1.0f : 50.0f;
                taytaSatunnaisesti(t.laivat[j], p, t.leveys);
            }
            std::vector<Kopio> k = kopioi();
            const std::vector<Kopio> alku = k;
            for (int a = 0; a < players; a++) {
                if (pistepeli && player[a].pisteet < 0)
                    continue;
                viite(a, k);
                player[a].tarkistaHajosikoPadit();
                vertaa(k);
            }
            for (int j = 0; j < players; j++)
                for (int i = 0; i < maksimipadit; i++)
                    kosketuksia += k[j].pati[i].energia != alku[j].pati[i].energia;
            pistepeli = false;
        }
    }
    // The crowds must really have met.
    EXPECT_GT(kosketuksia, 500);
}

TEST_F(PatiPatia, InAMovementPassEachPilotMovingOnlyItsOwnStillEndsAsThePlainPass)
{
    // As in a frame: each pilot's step moves its own shots and fires new ones, a zap may
    // destroy someone else's, then its contacts are tested. Large pools last, and large pools
    // first (then the later pilots are soon a small part of all there is to meet).
    const int jarjestykset[][7] = {{2, 21, 22, 8, 3, 17, 16}, {16, 21, 22, 8, 2, 17, 3}};
    players = 7;
    for (unsigned siemen = 1; siemen <= 8; siemen++) {
        SCOPED_TRACE(testing::Message() << "seed " << siemen);
        const int* laivat = jarjestykset[siemen % 2];
        std::srand(siemen);
        for (int j = 0; j < players; j++)
            taytaSatunnaisesti(laivat[j], aseta(j, laivat[j], -150, -110), 16);
        std::vector<Kopio> k = kopioi();
        const PatiKierros kierros;
        for (int a = 0; a < players; a++) {
            Player& p = player[a];
            for (int pool = 0; pool < 2; pool++) {
                Pati* padit = pool ? p.epati : p.pati;
                const int n = static_cast<int>(pool ? p.alus.maxepadit : p.alus.maxpadit);
                for (int i = 0; i < n; i++) {
                    Pati& s = padit[i];
                    if (s.aika > 0) {
                        s.x += static_cast<float>(random(2) - 1);
                        s.y += static_cast<float>(random(2) - 1);
                    } else if (random(10) < 3) {
                        s.aika = 20;
                        s.energia = 2;
                        s.x = static_cast<float>(random(16) - 8);
                        s.y = static_cast<float>(random(16) + 52);
                    }
                }
            }
            k[a].pati.assign(p.pati, p.pati + maksimipadit);
            k[a].epati.assign(p.epati, p.epati + maksimiepadit);
            if (a + 1 < players) {
                Player& myohempi = player[players - 1];
                const int i = static_cast<int>(random(myohempi.alus.maxepadit - 1));
                myohempi.epati[i].aika = 0;
                k[players - 1].epati[i].aika = 0;
            }
            viite(a, k);
            p.tarkistaHajosikoPadit();
            vertaa(k);
        }
    }
}

TEST_F(PatiPatia, PairingsFollowTheFlagsAndTheSkipRules)
{
    struct Tapaus {
        int a, b;            // ships of pilots 0 and 1
        int pa, pb;          // pools touching: 0 primary, 1 special, of pilot 0 and pilot 1
        bool samaPilotti;    // both projectiles are pilot 0's (pb names its pool)
        float ea, eb;        // energies after
        double bErikoisia = 0;  // pilot 1's maxepadit, if not its ship's
    };
    // Energies start at 10. Damages: ship 2 0.7, ship 13 40, ship 8's special 4 (destroys, cannot
    // be destroyed), ship 4's special can be destroyed (damage 2.5) but destroys nothing.
    const Tapaus tapaukset[] = {
        {2, 2, 0, 0, false, 10 - 0.7f, 10 - 0.7f},
        {13, 2, 0, 0, false, 10, 10 - 40},  // 13 is not destroyed, 2's shot dies
        {2, 13, 0, 0, false, 10 - 40, 10},
        {8, 2, 1, 0, false, 10, 10 - 4},    // 8's special vs 2's primary
        {4, 2, 1, 0, false, 10 - 0.7f, 10},
        {4, 4, 1, 1, false, 10, 10},        // neither destroys: no pairing
        // Two of one pool of one pilot meet twice, once as p and once as q: 10 - 5 - 5.
        {3, 3, 1, 1, true, 0, 0},
        {17, 17, 1, 1, true, 10, 10},     // 17 skips its own special pairs...
        {17, 17, 1, 1, false, 10 - 3, 10 - 3}, // ...but not another 17's
        {22, 3, 1, 1, true, 10, 10},
        {16, 21, 1, 1, false, 10, 10},    // both special pools of 180 or more
        {16, 3, 1, 1, false, 10 - 5, 10 - 1.5f},
        {16, 3, 1, 1, false, 10, 10, 180},          // 180 is already a big pool...
        {16, 3, 1, 1, false, 10 - 5, 10 - 1.5f, 179}, // ...179 is not
        // Own primary against own special (other slot), then own special against own primary:
        // the primary loses 5 twice, the special 3 twice.
        {3, 3, 0, 1, true, 0, 10 - 3 - 3},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ships " << t.a << "," << t.b << " pools " << t.pa << ","
                                        << t.pb << (t.samaPilotti ? " same pilot" : ""));
        Player& a = aseta(0, t.a, -150, -110);
        Player& b = aseta(1, t.b, 150, 110);
        if (t.bErikoisia > 0)
            b.alus.maxepadit = t.bErikoisia;
        Pati& p = (t.pa ? a.epati : a.pati)[0];
        Player& omistaja = t.samaPilotti ? a : b;
        Pati& q = (t.pb ? omistaja.epati : omistaja.pati)[1];
        p = Pati();
        q = Pati();
        p.x = q.x = 30;
        p.y = 60;
        q.y = 60.1f;
        p.aika = q.aika = 10;
        p.energia = q.energia = 10;
        a.tarkistaHajosikoPadit();
        EXPECT_FLOAT_EQ(p.energia, t.ea);
        EXPECT_FLOAT_EQ(q.energia, t.eb);
        EXPECT_EQ(p.aika > 0, t.ea > 0);
        EXPECT_EQ(q.aika > 0, t.eb > 0);
    }
}

TEST_F(PatiPatia, SameSlotOfTwoPoolsOfOnePilotNeverMeetsAndSpecialAgainstPrimaryUsesPrimaryRadii)
{
    // Ship 3: patisade 0.7, epatisade 0.6. Slot 0 of both pools on one spot: no contact.
    Player& a = aseta(0, 3, -150, -110);
    a.pati[0] = a.epati[0] = Pati();
    a.pati[0].x = a.epati[0].x = 30;
    a.pati[0].y = a.epati[0].y = 60;
    a.pati[0].aika = a.epati[0].aika = 10;
    a.pati[0].energia = a.epati[0].energia = 10;
    a.tarkistaHajosikoPadit();
    EXPECT_EQ(a.pati[0].energia, 10);
    EXPECT_EQ(a.epati[0].energia, 10);

    // Pilot 0's special against pilot 1's primary (ship 1, patisade 1.8): the radius is
    // 1.8 + 0.7 = 2.5 (reach 1.9625), not 0.6 + 1.8 = 2.4 (reach 1.884).
    Player& b = aseta(1, 1, 150, 110);
    b.pati[0] = Pati();
    b.pati[0].x = 31.92f;
    b.pati[0].y = 60;
    b.pati[0].aika = 10;
    b.pati[0].energia = 100;
    a.pati[0].aika = 0;
    a.tarkistaHajosikoPadit();
    EXPECT_FLOAT_EQ(b.pati[0].energia, 100 - 5);   // ship 3's edamage
    EXPECT_FLOAT_EQ(a.epati[0].energia, 10 - 20);  // ship 1's damage
    EXPECT_EQ(a.epati[0].aika, 0);
}

TEST_F(PatiPatia, AShotDamagedByOneOfAPoolTouchesNoMoreOfThatPool)
{
    // Pilot 0 (ship 2) shot with energy 5 against three of pilot 1's (ship 2) on one spot: it
    // damages the first, takes 0.7 and is done with that pool.
    Player& a = aseta(0, 2, -150, -110);
    Player& b = aseta(1, 2, 150, 110);
    laukaus(a, 0, 30, 60, 0, 0, 10, 5);
    for (int m = 0; m < 3; m++)
        laukaus(b, m, 30, 60, 0, 0, 10, 5);
    a.tarkistaHajosikoPadit();
    EXPECT_FLOAT_EQ(a.pati[0].energia, 5 - 0.7f);
    EXPECT_FLOAT_EQ(b.pati[0].energia, 5 - 0.7f);
    EXPECT_FLOAT_EQ(b.pati[1].energia, 5);
    EXPECT_FLOAT_EQ(b.pati[2].energia, 5);
}

} // namespace

namespace {

TEST_F(PatiPatia, ALongCrowdedMatchKeepsEveryProjectileFiniteWhereverItFlies)
{
    // 16 pilots on every kind of ship, full pools scattered over and far beyond the arena (some
    // thousands of units out, where the contact grid clamps), flying for 300 frames.
    players = PELAAJIA;
    std::srand(99);
    for (int j = 0; j < players; j++) {
        Player& p = aseta(j, (j * 5 + 3) % ALUKSIA, static_cast<float>(random(300) - 150),
                          static_cast<float>(random(220) - 110));
        p.tiimi = j % 3;
        p.pfire = j % 2 == 0;
        for (int pool = 0; pool < 2; pool++) {
            Pati* padit = pool ? p.epati : p.pati;
            const int n = static_cast<int>(pool ? p.alus.maxepadit : p.alus.maxpadit);
            for (int i = 0; i < n; i++) {
                Pati& s = padit[i];
                s = Pati();
                const double kauas = i % 50 == 7 ? 3000 : 1;
                s.x = static_cast<float>((random(400) - 200) * kauas);
                s.y = static_cast<float>((random(300) - 150) * kauas);
                s.xv = static_cast<float>(random(2) - 1);
                s.yv = static_cast<float>(random(2) - 1);
                s.aika = static_cast<short>(random(300));
                s.energia = static_cast<float>(random(20));
            }
        }
    }
    for (int f = 0; f < 300; f++)
        calculateFrame(f);
    for (int j = 0; j < players; j++) {
        const Player& p = player[j];
        EXPECT_TRUE(std::isfinite(p.energia) && std::isfinite(p.xvauhti) && std::isfinite(p.yvauhti));
        for (int i = 0; i < static_cast<int>(p.alus.maxpadit); i++)
            if (p.pati[i].aika > 0) {
                EXPECT_TRUE(std::isfinite(p.pati[i].x) && std::isfinite(p.pati[i].y))
                    << "pilot " << j << " slot " << i;
            }
    }
}

} // namespace

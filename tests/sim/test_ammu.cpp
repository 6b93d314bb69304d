// Firing: what one pull of the trigger spawns for each ship, full pools, the zaps and the
// beams with their targets, a network client's share of a shot, ship 13's charge and
// ship 19's heat.
#include <cmath>
#include <vector>

#include "audio.h"
#include "test_frame_ottelu.h"

namespace {

const double PII = 3.1415927;

// The shooter's state before every shot of the table.
const float X0 = 10, Y0 = 20, K0 = 30, VX0 = 0.1f, VY0 = -0.05f;

double c(double asteet)
{
    return std::cos(asteet * PII / 180);
}

double s(double asteet)
{
    return std::sin(asteet * PII / 180);
}

enum Kuuluu { HILJAA, AMPUMIS, EAMPUMIS };

class Ammu : public Ottelu {
protected:
    void SetUp() override
    {
        Ottelu::SetUp();
        efektitpaalla = true;
    }

    // The shooter, pilot 0, in the fixed state; pilot 1 far off so the zaps miss. Both get
    // sounds that remember being played.
    Player& ampuja(int laiva, float x = X0, float y = Y0, float kulma = K0)
    {
        aseta(1, 1, -120, -100);
        Player& p = aseta(0, laiva, x, y, kulma);
        // A new life clears only the new ship's own slots; a case starts from an empty pool.
        for (int i = 0; i < maksimipadit; i++)
            p.pati[i].aika = 0;
        p.xvauhti = VX0;
        p.yvauhti = VY0;
        p.ampumisaani = new Sound("ammu.wav");
        p.eampumisaani = new Sound("eammu.wav");
        p.laseraani = false;
        return p;
    }

    static Kuuluu kuului(const Player& p)
    {
        if (p.ampumisaani->running)
            return AMPUMIS;
        return p.eampumisaani->running ? EAMPUMIS : HILJAA;
    }

    static void vaienna(Player& p)
    {
        p.ampumisaani->running = false;
        p.eampumisaani->running = false;
    }

    static int elossa(const Player& p)
    {
        int n = 0;
        for (int i = 0; i < maksimipadit; i++)
            n += p.pati[i].aika > 0;
        return n;
    }
};

// One expected projectile: slot, muzzle (radii out, degrees off the heading), flight angle off
// the heading, speed, energy, life. `lepaa`: ship 13's charging ball, which gets no velocity at
// all and keeps its old heading.
struct Syntyy {
    int paikka;
    double K, s, lento, nopeus, energia;
    int aika;
    bool lepaa = false;
};

void tarkistaPati(const Pati& q, const Syntyy& e, double sade)
{
    SCOPED_TRACE(testing::Message() << "slot " << e.paikka);
    EXPECT_EQ(q.aika, e.aika);
    EXPECT_NEAR(q.x, X0 + e.K * sade * c(K0 + e.s), 1e-4);
    EXPECT_NEAR(q.y, Y0 + e.K * sade * s(K0 + e.s), 1e-4);
    const double vx = e.lepaa ? 0 : VX0, vy = e.lepaa ? 0 : VY0;
    EXPECT_NEAR(q.xv, e.nopeus * c(K0 + e.lento) + vx, 1e-5);
    EXPECT_NEAR(q.yv, e.nopeus * s(K0 + e.lento) + vy, 1e-5);
    if (!e.lepaa) {
        EXPECT_NEAR(q.kulma, K0, 1e-5);
    }
    EXPECT_NEAR(q.energia, e.energia, 1e-4);
}

TEST_F(Ammu, EveryShipSpawnsItsShotFromAFixedState)
{
    struct Tapaus {
        int laiva;
        bool suoja;        // ship 11's twin-gun mode
        int viive;         // ampumisviive after the shot
        double hinta;      // fuel taken
        Kuuluu aani;
        std::vector<Syntyy> padit;
        int puoli;         // ampumispuoli after the shot
    };
    // Muzzles, speeds, energies and lives as the weapon table and the catalogue give them.
    const double fan3 = 0.6 * (std::sin(3 * PII / 18) + 0.3);
    const Tapaus tapaukset[] = {
        {0, false, 8, 5, AMPUMIS, {{0, 0.9, 45, 0, 0.3, 3, 80}, {1, 0.9, -45, 0, 0.3, 3, 80}}, 1},
        {1, false, 70, 30, AMPUMIS, {{0, 0.6, 0, 0, 0.4, 100, 70}}, 1},
        {2, false, 3, 2, AMPUMIS, {{0, 0.6, 0, 0, 1, 1, 30}}, 1},
        {3, false, 16, 8, AMPUMIS, {{0, 0.8, 55, 0, 0.8, 3, 40}}, -1},
        {4, false, 26, 30, AMPUMIS, {{0, 0.7, 0, 0, 0.8, 15, 1000}}, 1},
        {5, false, 60, 25, AMPUMIS, {{0, 0.6, 0, 0, 0.6, 50, 70}}, 1},
        {6, false, 10, 6, AMPUMIS, {}, 1},
        {7, false, 50, 20, AMPUMIS, {{0, 1.4, 0, 0, 0.0015 * 150, 4, 500}}, 1},
        {9, false, 0, 0.3, AMPUMIS, {}, 1},
        {10, false, 40, 6, AMPUMIS, {{0, 0.8, 0, 0, 0.45, 5, 100}}, 1},
        {11, false, 50, 10, AMPUMIS, {}, 1},
        {11, true, 50, 10, EAMPUMIS, {{0, 1.6, 15, 0, 0.65, 0, 110}, {1, 1.6, -15, 0, 0.65, 6, 110}}, 1},
        {12, false, 3, 0.7, AMPUMIS,
         {{0, 0.8, -90, -90, 0.3, 2, 45}, {1, 0.8, 0, 0, 0.3, 2, 45}, {2, 0.8, 90, 90, 0.3, 2, 45}}, 1},
        // The trigger held with no ball: a new one charging in slot 0, no delay, no cost.
        {13, false, 0, 0, HILJAA, {{0, 1.5, 0, 0, 0, 100, 100, true}}, 1},
        {14, false, 150, 10, AMPUMIS, {{0, 1.4, 0, 0, 0.0018 * 150, 10, 400}}, 1},
        {16, false, 10, 4.5, AMPUMIS, {{0, 1.5, 26, 0, 0.5, 6, 120}}, -1},
        {17, false, 40, 2.9, AMPUMIS, {{0, 0.6, 0, 0, 0.5, 6, 100}}, 1},
        {18, false, 20, 10.0 / 3, AMPUMIS, {}, 1},
        {20, false, 30, 4, AMPUMIS, {{0, 1.6, 0, 0, 0.6, 10, 120}}, 1},
        // 18 shots; slot 15 is n = 3 of the countdown from 18.
        {21, false, 40, 6, AMPUMIS, {{0, 3.5, -60, -45, 0.6 * 0.3, 4, 80},
                                     {9, 3.5, 0, 0, 0.6 * 1.3, 4, 80},
                                     {15, 3.5, 40, 30, fan3, 4, 80},
                                     {17, 3.5, 60 - 120.0 / 18, 40, 0.6 * (std::sin(PII / 18) + 0.3), 4, 80}},
         1},
        {22, false, 30, 6, AMPUMIS, {{0, 2.5, 0, 0, 0.7, 20, 400}}, 1},
        {23, false, 3, 3, AMPUMIS, {{0, 1.5, 0, 0, 0.65, 16, 800}}, 1},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva << (t.suoja ? " twin" : ""));
        Player& p = ampuja(t.laiva);
        p.suojapaalla = t.suoja;
        p.pfire = true;
        const float f0 = p.fuel;
        p.ammu();
        EXPECT_EQ(p.ampumisviive, t.viive);
        EXPECT_NEAR(f0 - p.fuel, t.hinta, 1e-4);
        EXPECT_EQ(kuului(p), t.aani);
        EXPECT_EQ(p.ampumispuoli, t.puoli);
        const int maara = t.laiva == 21 ? 18 : static_cast<int>(t.padit.size());
        EXPECT_EQ(elossa(p), maara);
        for (const Syntyy& e : t.padit)
            tarkistaPati(p.pati[e.paikka], e, alus[t.laiva].sade);
    }
}

// The shots with a random part: the spread of 8, the mine of 15, the heat of 19.
TEST_F(Ammu, RandomShotsStayWithinTheirRanges)
{
    for (int kerta = 0; kerta < 50; kerta++) {
        {
            Player& p = ampuja(8);
            p.ammu();
            ASSERT_EQ(elossa(p), 1);
            const Pati& q = p.pati[0];
            // The spread d turns both the muzzle and the flight; kulma stays the heading.
            const double d = std::atan2(q.yv - VY0, q.xv - VX0) * 180 / PII - K0;
            EXPECT_LE(std::fabs(d), 20 + 1e-3);
            tarkistaPati(q, {0, 0.8, d, d, 0.5, 300, 45}, alus[8].sade);
            EXPECT_EQ(p.ampumisviive, 2);
            EXPECT_EQ(kuului(p), AMPUMIS);
        }
        {
            Player& p = ampuja(15);
            p.ammu();
            const Pati& q = p.pati[0];
            EXPECT_EQ(q.aika, 4000);
            EXPECT_LE(std::fabs(q.x - X0), 1 + 1e-5);
            EXPECT_LE(std::fabs(q.y - Y0), 1 + 1e-5);
            EXPECT_EQ(q.xv, 0);
            EXPECT_EQ(q.yv, 0);
            EXPECT_FLOAT_EQ(q.energia, 10);
            EXPECT_EQ(p.ampumisviive, 4);
            EXPECT_EQ(kuului(p), AMPUMIS);
        }
        {
            // A cold gun warms to 7 first, and its two shots are spread by that heat.
            Player& p = ampuja(19);
            p.ammu();
            EXPECT_FLOAT_EQ(p.ampumisjuttu, 7);
            EXPECT_EQ(elossa(p), 2);
            for (int i = 0; i < 2; i++) {
                const Pati& q = p.pati[i];
                const double sivu = i == 0 ? 26 : -26;
                EXPECT_GE(q.aika, 93);
                EXPECT_LE(q.aika, 100);
                EXPECT_NEAR(q.x, X0 + 1.5 * 2.6 * c(K0 + sivu), 1e-4);
                EXPECT_NEAR(q.y, Y0 + 1.5 * 2.6 * s(K0 + sivu), 1e-4);
                const double f1 = (q.xv - VX0) / (0.6 * c(K0)), f2 = (q.yv - VY0) / (0.6 * s(K0));
                EXPECT_GE(f1, 0.93 - 1e-5);
                EXPECT_LE(f1, 1 + 1e-5);
                EXPECT_GE(f2, 0.93 - 1e-5);
                EXPECT_LE(f2, 1 + 1e-5);
                EXPECT_GE(q.energia, 5 / 1.07 - 1e-5);
                EXPECT_LE(q.energia, 5 + 1e-5);
                EXPECT_FLOAT_EQ(q.kulma, K0);
            }
            EXPECT_EQ(p.ampumisviive, 15);
            EXPECT_NEAR(p.fuel, alus[19].fuel - 1, 1e-5);
        }
    }
}

TEST_F(Ammu, ShipNineteensHeatRisesBySevenOnlyBelowAHundred)
{
    const float tapaukset[][2] = {{0, 7}, {50, 57}, {99.5f, 106.5f}, {100, 100}, {106, 106}};
    for (const auto& t : tapaukset) {
        Player& p = ampuja(19);
        p.ampumisjuttu = t[0];
        p.ammu();
        EXPECT_FLOAT_EQ(p.ampumisjuttu, t[1]) << "from " << t[0];
    }
}

TEST_F(Ammu, RecoilPushesTheShipBack)
{
    struct Tapaus {
        int laiva;
        double voima;  // along the heading; < 0: the projectile's own velocity times 0.2
    };
    const Tapaus tapaukset[] = {{1, 0.7}, {5, 0.1}, {23, -1}, {17, 0}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva);
        Player& p = ampuja(t.laiva);
        p.ammu();
        double dx = -t.voima * c(K0), dy = -t.voima * s(K0);
        if (t.voima < 0) {
            dx = -0.2 * p.pati[0].xv;
            dy = -0.2 * p.pati[0].yv;
        }
        EXPECT_NEAR(p.xvauhti, VX0 + dx, 1e-6);
        EXPECT_NEAR(p.yvauhti, VY0 + dy, 1e-6);
    }
}

// Every slot busy (aika 1) or spent (aika -1): delay and fuel are still taken, nothing is
// placed; a spent slot is free only to the ships whose test is "0 or below".
TEST_F(Ammu, AFullPoolTakesDelayAndFuelButSpawnsNothing)
{
    struct Tapaus {
        int laiva;
        short aika;     // every slot's aika before the shot
        int viive;
        double hinta;
        Kuuluu aani;
        int uusia;      // slots taken
    };
    const Tapaus tapaukset[] = {
        {0, 1, 8, 5, HILJAA, 0},    {0, -1, 8, 5, HILJAA, 0},   {1, 1, 70, 30, HILJAA, 0},
        {2, 1, 3, 2, AMPUMIS, 0},   {2, -1, 3, 2, AMPUMIS, 0},  {3, 1, 16, 8, AMPUMIS, 0},
        {3, -1, 16, 8, AMPUMIS, 1}, {5, 1, 60, 25, HILJAA, 0},  {5, -1, 60, 25, AMPUMIS, 1},
        {7, -1, 50, 20, HILJAA, 0}, {8, 1, 2, 0.6, HILJAA, 0},  {10, -1, 40, 6, HILJAA, 0},
        {12, 1, 3, 0.7, HILJAA, 0}, {12, -1, 3, 0.7, HILJAA, 0}, {14, 1, 150, 10, HILJAA, 0},
        {14, -1, 150, 10, AMPUMIS, 1}, {15, 1, 4, 2.5, HILJAA, 0}, {16, 1, 10, 4.5, HILJAA, 0},
        {17, -1, 40, 2.9, HILJAA, 0}, {19, 1, 15, 1, HILJAA, 0}, {19, -1, 15, 1, AMPUMIS, 2},
        {20, 1, 30, 4, HILJAA, 0},  {21, 1, 40, 6, AMPUMIS, 0}, {21, -1, 40, 6, AMPUMIS, 18},
        {22, 1, 30, 6, HILJAA, 0},  {23, 1, 3, 3, HILJAA, 0},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva << ", slots at " << t.aika);
        Player& p = ampuja(t.laiva);
        for (int i = 0; i < maksimipadit; i++)
            p.pati[i].aika = t.aika;
        const float f0 = p.fuel;
        p.ammu();
        EXPECT_EQ(p.ampumisviive, t.viive);
        EXPECT_NEAR(f0 - p.fuel, t.hinta, 1e-4);
        EXPECT_EQ(kuului(p), t.aani);
        int uusia = 0;
        for (int i = 0; i < maksimipadit; i++)
            uusia += p.pati[i].aika != t.aika;
        EXPECT_EQ(uusia, t.uusia);
        if (t.laiva == 1) {  // the kick comes with the pull, shot or not
            EXPECT_NEAR(p.xvauhti, VX0 - 0.7 * c(K0), 1e-6);
        }
    }

    // Ship 4 with its shell in flight: nothing at all, not even the delay.
    Player& p = ampuja(4);
    p.pati[0].aika = 300;
    const float f0 = p.fuel;
    p.ammu();
    EXPECT_EQ(p.ampumisviive, 0);
    EXPECT_EQ(p.fuel, f0);
    EXPECT_EQ(kuului(p), HILJAA);
    EXPECT_EQ(elossa(p), 1);
    EXPECT_EQ(p.pati[0].aika, 300);
}

TEST_F(Ammu, ShotsTakeTheLowestFreeSlotsWithinTheShipsCount)
{
    // Ship 0's second shot searches again from 0; ship 21's fan fills the free slots in
    // order and stops early when they run out; ship 5 may use one more slot when its count
    // is fractional.
    {
        Player& p = ampuja(0);
        p.pati[0].aika = p.pati[2].aika = 5;
        p.ammu();
        EXPECT_NEAR(p.pati[1].x, X0 + 0.9 * 2.6 * c(K0 + 45), 1e-4);
        EXPECT_NEAR(p.pati[3].x, X0 + 0.9 * 2.6 * c(K0 - 45), 1e-4);
        EXPECT_EQ(elossa(p), 4);
    }
    {
        Player& p = ampuja(21);
        for (int i = 0; i < maksimipadit; i++)
            p.pati[i].aika = 9;
        const int vapaat[] = {3, 50, 51, 120, 199};
        for (int i : vapaat)
            p.pati[i].aika = 0;
        p.ammu();
        for (int k = 0; k < 5; k++) {
            const int n = 18 - k;
            const Pati& q = p.pati[vapaat[k]];
            EXPECT_EQ(q.aika, 80) << k;
            EXPECT_NEAR(q.x, X0 + 3.5 * 3.4 * c(K0 + 60 - n * 120.0 / 18), 1e-4) << k;
            EXPECT_NEAR(q.xv, 0.6 * (std::sin(n * PII / 18) + 0.3) * c(K0 + 45 - n * 90.0 / 18) + VX0,
                        1e-5)
                << k;
        }
    }
    {
        Player& p = ampuja(5);
        p.pati[0].aika = p.pati[1].aika = 5;
        p.alus.maxpadit = 2;
        p.ammu();
        EXPECT_EQ(p.pati[2].aika, 0);
        p.alus.maxpadit = 2.5;
        p.ampumisviive = 0;
        p.ammu();
        EXPECT_EQ(p.pati[2].aika, 70);
    }
}

// --- Zaps ---

class Zap : public Ammu {
protected:
    // Shooter 0 at (50, 50) heading 0 on ship `laiva`, team 0; pilots 1..3 on ship 1.
    Player& asetaZap(int laiva)
    {
        players = 4;
        Player& p = ampuja(laiva, 50, 50, 0);
        p.tiimi = 0;
        for (int j = 1; j < 4; j++) {
            aseta(j, 1, -120, -100 + 20 * j);
            player[j].tiimi = j;
        }
        return p;
    }
};

TEST_F(Zap, TheLowestIndexInReachIsHitNotTheNearest)
{
    struct Tapaus {
        const char* nimi;
        bool tiimikaveri;   // pilot 1 (nearest) on the shooter's team
        bool kilpi;         // pilot 2 is ship 0 with its shield up
        float pisteet2;     // pilot 2's credits in a credit match (pistepeli when >= -5)
        int osuttu;         // pilot whose position line 0 starts from
        double menetys[4];  // energy each pilot loses
    };
    const Tapaus tapaukset[] = {
        {"plain", false, false, -10, 1, {0, 2, 0, 0}},
        {"teammate skipped", true, false, -10, 2, {0, 0, 2, 0}},
        {"shield: line but no damage", true, true, -10, 2, {0, 0, 0, 0}},
        {"credits 0 still a target", true, false, 0, 2, {0, 0, 2, 0}},
        {"credits below 0 out", true, false, -1, 3, {0, 0, 0, 2}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        Player& p = asetaZap(6);
        // Pilot 1 at distance 12, 2 at 10, 3 at 3: all in reach (2.4 · 0.785 + 14), 3 nearest.
        aseta(1, 1, 62, 50);
        aseta(2, t.kilpi ? 0 : 1, 50, 60);
        aseta(3, 1, 47, 50);
        player[1].tiimi = t.tiimikaveri ? 0 : 1;
        player[2].suojapaalla = t.kilpi;
        pistepeli = t.pisteet2 >= -5;
        player[2].pisteet = t.pisteet2;
        float e0[4];
        for (int j = 0; j < 4; j++)
            e0[j] = player[j].energia;
        p.ammu();
        for (int j = 0; j < 4; j++)
            EXPECT_NEAR(e0[j] - player[j].energia, t.menetys[j], 1e-5) << "pilot " << j;
        const Player& o = player[t.osuttu];
        const Viivakasa& v = p.viivat[0];
        EXPECT_FLOAT_EQ(v.x1, o.x);
        EXPECT_FLOAT_EQ(v.y1, o.y);
        EXPECT_FLOAT_EQ(v.x2, 50);
        EXPECT_FLOAT_EQ(v.y2, 50);
        EXPECT_EQ(v.r, 0);
        EXPECT_EQ(v.g, 1);
        EXPECT_EQ(v.b, 1);
        EXPECT_EQ(v.aika, 2);
        EXPECT_NEAR(p.asekulma, std::atan2(o.y - 50, o.x - 50) * 180 / PII, 1e-4);
        EXPECT_EQ(p.ampumisviive, 10);
        EXPECT_EQ(kuului(p), AMPUMIS);
    }
}

TEST_F(Zap, AMissDrawsTheLineAheadAndAThrustingShipMovesItsEnd)
{
    for (bool kaasu : {false, true}) {
        Player& p = asetaZap(6);
        p.kulma = 40;
        p.asekulma = 0;
        p.pylos = kaasu;
        p.ammu();
        const Viivakasa& v = p.viivat[0];
        EXPECT_NEAR(v.x1, 50 + 15 * c(40), 1e-5);
        EXPECT_NEAR(v.y1, 50 + 15 * s(40), 1e-5);
        EXPECT_NEAR(v.x2, 50 + (kaasu ? 0.31 * c(40) : 0), 1e-5);
        EXPECT_NEAR(v.y2, 50 + (kaasu ? 0.31 * s(40) : 0), 1e-5);
        EXPECT_FLOAT_EQ(p.asekulma, 40);
        EXPECT_NEAR(p.fuel, alus[6].fuel - 6, 1e-5);
    }
}

TEST_F(Zap, ProjectilesAreZappedWhenTheirShipSaysTheyCanBe)
{
    struct Tapaus {
        int laiva;         // of pilot 2, whose projectile sits `matka` ahead of the zapper
        float matka;
        bool erikoinen;    // a special projectile
        float energia;
        bool osuu;
        float jalkeen;     // its energy after the zap
        short aika;        // and its life
    };
    const Tapaus tapaukset[] = {
        {1, 10, false, 3, true, 1, 50}, {1, 10, false, 2, true, 0, 0},   // primaries die at 0
        {15, 10, false, 3, false, 3, 50},                                  // mines cannot be hit
        {1, 10, true, 2, true, 0, 50},  {1, 10, true, 1, true, 0, 0},    // specials die below 0
        {8, 10, true, 3, false, 3, 50},
        // The reach grows with the projectile's own radius: 4 · 0.785 + 14 for ship 5.
        {5, 17.1f, false, 3, true, 1, 50}, {5, 17.2f, false, 3, false, 3, 50},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva << (t.erikoinen ? " special" : " primary"));
        Player& p = asetaZap(6);
        Player& b = aseta(2, t.laiva, -120, -60);
        b.tiimi = 2;
        Pati& q = t.erikoinen ? b.epati[0] : b.pati[0];
        q.x = 50 + t.matka;
        q.y = 50;
        q.aika = 50;
        q.energia = t.energia;
        p.ammu();
        EXPECT_FLOAT_EQ(q.energia, t.jalkeen);
        EXPECT_EQ(q.aika, t.aika);
        EXPECT_FLOAT_EQ(p.viivat[0].x1, t.osuu ? 50 + t.matka : 65);
    }
}

TEST_F(Zap, LightningHurtsHalfToAllPaysByTheResultAndDrawsTwoBolts)
{
    for (int kerta = 0; kerta < 30; kerta++) {
        for (bool kilpi : {false, true}) {
            Player& p = asetaZap(18);
            aseta(2, kilpi ? 0 : 1, 60, 50);
            player[2].suojapaalla = kilpi;
            p.asekulma = 7;
            const float e0 = player[2].energia;
            p.ammu();
            const double menetys = e0 - player[2].energia;
            if (kilpi) {
                EXPECT_EQ(menetys, 0);
            } else {
                EXPECT_GE(menetys, 2.5 - 1e-5);
                EXPECT_LE(menetys, 5 + 1e-5);
            }
            const double hinta = alus[18].fuel - p.fuel;
            EXPECT_GE(hinta, 5 - 1e-5);
            EXPECT_LE(hinta, 10 + 1e-5);
            EXPECT_FLOAT_EQ(p.asekulma, 7);  // a hit leaves the turret alone
            EXPECT_EQ(p.ampumisviive, 20);
            EXPECT_EQ(kuului(p), AMPUMIS);

            // Two bolts of ten segments from the ship (50, 50) to the target (60, 50).
            const Viivakasa* v = p.viivat;
            EXPECT_EQ(v[0].aika, 0);
            for (int b = 0; b < 2; b++) {
                for (int n = 0; n < 10; n++) {
                    const Viivakasa& l = v[1 + 10 * b + n];
                    EXPECT_EQ(l.aika, 2);
                    EXPECT_EQ(l.r, 0.2);
                    EXPECT_EQ(l.g, 1);
                    EXPECT_EQ(l.b, 1);
                    // Each joint moves by 0 .. 2.5 n / 5 on each axis; the ends stay.
                    const double sx = 50 + n, ex = 51 + n;
                    const double ds = n == 0 ? 0 : 2.5 * n / 5, de = n == 9 ? 0 : 2.5 * (n + 1) / 5;
                    EXPECT_GE(l.x1, sx - 1e-9);
                    EXPECT_LE(l.x1, sx + ds + 1e-9);
                    EXPECT_GE(l.y1, 50 - 1e-9);
                    EXPECT_LE(l.y1, 50 + ds + 1e-9);
                    EXPECT_GE(l.x2, ex - 1e-9);
                    EXPECT_LE(l.x2, ex + de + 1e-9);
                    EXPECT_LE(l.y2, 50 + de + 1e-9);
                    if (n > 0) {  // the segments stay joined
                        EXPECT_EQ(l.x1, v[10 * b + n].x2);
                        EXPECT_EQ(l.y1, v[10 * b + n].y2);
                    }
                }
            }
        }
    }
    // A miss costs a third and turns the turret to the heading.
    Player& p = asetaZap(18);
    p.asekulma = 7;
    p.ammu();
    EXPECT_NEAR(alus[18].fuel - p.fuel, 10.0 / 3, 1e-5);
    EXPECT_FLOAT_EQ(p.asekulma, 0);
    EXPECT_NEAR(p.viivat[10].x2, 50 + 17, 1e-9);
}

// --- Beams ---

TEST_F(Zap, TheBeamHitsTeammatesAndShieldsAlongItsLength)
{
    // Ship 9 at (50, 50) heading 0: samples from 4.48 to 19.78 ahead, hitting within
    // 0.785 · radius + 0.2 of one; each target loses 0.25 once.
    struct Tapaus {
        int laiva;
        float dx, dy;       // from the shooter
        bool tiimikaveri;
        bool kilpi;
        bool osuu;
    };
    const Tapaus tapaukset[] = {
        {1, 10, 0, true, false, true}, {0, 15, 1, false, true, true}, {1, 4.5f, 1.5f, false, false, true},
        {1, 22, 0, false, false, false}, {1, 10, 2.3f, false, false, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "target at " << t.dx << ", " << t.dy);
        Player& p = asetaZap(9);
        p.xvauhti = p.yvauhti = 0;
        Player& k = aseta(1, t.laiva, 50 + t.dx, 50 + t.dy);
        k.tiimi = t.tiimikaveri ? 0 : 1;
        k.suojapaalla = t.kilpi;
        const float e0 = k.energia;
        p.ammu();
        EXPECT_NEAR(e0 - k.energia, t.osuu ? 0.25 : 0, 1e-6);
        EXPECT_EQ(p.ampumisviive, 0);
        EXPECT_NEAR(alus[9].fuel - p.fuel, 0.3, 1e-5);
        EXPECT_TRUE(p.laseraani);
    }
}

TEST_F(Zap, BeamAndPulseLinesAndTheirProjectileKills)
{
    struct Tapaus {
        int laiva;
        float energia;   // of pilot 1's projectile 9.59 ahead, on a sample of either line
        bool erikoinen;
        short aika;      // its life after the shot
    };
    // The beam kills below 0; the pulse kills primaries at 0 and specials below 0.
    const Tapaus tapaukset[] = {
        {9, 0.25f, false, 50}, {9, 0.2f, false, 0}, {9, 0.25f, true, 50},
        {11, 12, false, 0},    {11, 12, true, 50},  {11, 11, true, 0},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva << (t.erikoinen ? " special" : " primary"));
        Player& p = asetaZap(t.laiva);
        p.xvauhti = p.yvauhti = 0;
        Player& b = aseta(1, 1, -120, -50);
        b.tiimi = 0;
        Pati& q = t.erikoinen ? b.epati[0] : b.pati[0];
        q.x = 59.59f;
        q.y = 50;
        q.aika = 50;
        q.energia = t.energia;
        p.ammu();
        EXPECT_EQ(q.aika, t.aika);
    }

    // Lines: the beam from 1.6 radii to its reach, the pulse from the nose, drifting out.
    Player& p = asetaZap(9);
    p.ammu();
    const Viivakasa& v = p.viivat[0];
    EXPECT_NEAR(v.x1, 50 + 1.6 * 2.8 + VX0, 1e-5);
    EXPECT_NEAR(v.y1, 50 + VY0, 1e-5);
    EXPECT_NEAR(v.x2, 50 + 17 + VX0, 1e-5);
    EXPECT_EQ(v.g, 1);
    EXPECT_EQ(v.b, 0);
    EXPECT_EQ(v.aika, 2);
    EXPECT_EQ(v.xv, 0);
    // The looping sound starts once.
    vaienna(p);
    p.ammu();
    EXPECT_EQ(kuului(p), HILJAA);

    Player& q = asetaZap(11);
    q.kulma = 90;
    q.ammu();
    const Viivakasa& w = q.viivat[0];
    EXPECT_NEAR(w.x1, 50 + VX0, 1e-5);
    EXPECT_NEAR(w.y1, 50 + 3 + VY0, 1e-5);
    EXPECT_NEAR(w.y2, 50 + 3.5 + VY0, 1e-5);
    EXPECT_NEAR(w.xv, 0, 1e-6);
    EXPECT_NEAR(w.yv, 10.0 / 6, 1e-6);
    EXPECT_EQ(w.aika, 6);
    EXPECT_EQ(w.b, 1);
    EXPECT_EQ(w.g, 0);
    EXPECT_TRUE(q.laseraani);
    EXPECT_EQ(q.ampumisviive, 50);
}

TEST_F(Zap, ThePulseHurtsWithTheSpecialsDamage)
{
    Player& p = asetaZap(11);
    Player& k = aseta(1, 1, 60, 50);
    k.tiimi = 0;
    const float e0 = k.energia;
    p.ammu();
    EXPECT_NEAR(e0 - k.energia, 12, 1e-5);
}

// --- A network client ---

TEST_F(Ammu, AClientSpawnsNothingButKeepsItsShareOfTheShot)
{
    struct Tapaus {
        int laiva;
        int viive;
        double hinta;      // < 0: lightning's hit, half to all of its 10
        Kuuluu aani;
    };
    // Only ship 18 pays on a client; ship 4 does nothing at all; ships 0 and 1 are silent.
    const Tapaus tapaukset[] = {
        {0, 8, 0, HILJAA},    {1, 70, 0, HILJAA},   {2, 3, 0, AMPUMIS},   {3, 16, 0, AMPUMIS},
        {4, 0, 0, HILJAA},    {5, 60, 0, AMPUMIS},  {6, 10, 0, AMPUMIS},  {7, 50, 0, AMPUMIS},
        {8, 2, 0, AMPUMIS},   {9, 0, 0, AMPUMIS},   {10, 40, 0, AMPUMIS}, {11, 50, 0, AMPUMIS},
        {12, 3, 0, AMPUMIS},  {13, 0, 0, HILJAA},   {14, 150, 0, AMPUMIS}, {15, 4, 0, AMPUMIS},
        {16, 10, 0, AMPUMIS}, {17, 40, 0, AMPUMIS}, {18, 20, -1, AMPUMIS},
        {19, 15, 0, AMPUMIS}, {20, 30, 0, AMPUMIS}, {21, 40, 0, AMPUMIS}, {22, 30, 0, AMPUMIS},
        {23, 3, 0, AMPUMIS},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva);
        joinpeli = false;
        players = 2;
        Player& p = ampuja(t.laiva);
        // A target in reach of every line weapon.
        Player& k = aseta(1, 1, X0 + 8 * c(K0), Y0 + 8 * s(K0));
        joinpeli = true;
        p.joinase = true;
        const float f0 = p.fuel, e0 = k.energia;
        p.ammu();
        EXPECT_EQ(elossa(p), 0);
        EXPECT_EQ(k.energia, e0);
        EXPECT_EQ(p.ampumisviive, t.viive);
        if (t.hinta < 0) {
            EXPECT_GE(f0 - p.fuel, 5 - 1e-5);
            EXPECT_LE(f0 - p.fuel, 10 + 1e-5);
        } else {
            EXPECT_NEAR(f0 - p.fuel, t.hinta, 1e-5);
        }
        EXPECT_EQ(kuului(p), t.aani);
        // The lines are drawn on a client too.
        if (t.laiva == 6 || t.laiva == 9 || t.laiva == 11) {
            EXPECT_GT(p.viivat[0].aika, 0);
        }
        if (t.laiva == 18) {
            EXPECT_EQ(p.viivat[1].aika, 2);
        }
        if (t.laiva == 1) {
            EXPECT_NEAR(p.xvauhti, VX0 - 0.7 * c(K0), 1e-6);
        }
        if (t.laiva == 16) {  // the side flips where a slot is free
            EXPECT_EQ(p.ampumispuoli, -1);
        }
        if (t.laiva == 19) {
            EXPECT_FLOAT_EQ(p.ampumisjuttu, 7);
        }
        if (t.laiva == 23) {
            EXPECT_FLOAT_EQ(p.xvauhti, VX0);
        }
    }
}

// --- Ship 13's charge, through the flight step ---

TEST_F(Ammu, TheChargeBallGrowsWhileHeldAndLeavesOnRelease)
{
    Player& p = ampuja(13);
    p.xvauhti = p.yvauhti = 0;
    p.pfire = true;
    const int pito = 300;
    for (int n = 0; n < pito; n++)
        p.liiku();
    const Pati& pallo = p.pati[0];
    EXPECT_EQ(pallo.aika, 100);
    EXPECT_FLOAT_EQ(pallo.energia, 100 + pito - 1);
    EXPECT_NEAR(pallo.r, 0.001 * (pito - 1), 1e-4);
    EXPECT_NEAR(pallo.g, 1 - 0.001 * (pito - 1), 1e-4);
    EXPECT_EQ(pallo.b, 0);
    EXPECT_NEAR(pallo.x, p.x + 1.5 * 3.6 * std::cos(p.kulma * PII / 180), 1e-4);
    EXPECT_EQ(pallo.xv, 0);
    EXPECT_EQ(p.ampumisviive, 0);
    EXPECT_EQ(kuului(p), HILJAA);
    EXPECT_NEAR(p.fuel, alus[13].fuel, 1e-5);  // no fuel for the weapon, no refuel while charging

    // Released without a free slot: the ball waits, with the sound, and goes next frame.
    for (int i = 1; i < 10; i++)
        p.pati[i].aika = 7;
    p.pfire = false;
    p.pati[0].kulma = 0;
    p.liiku();
    EXPECT_EQ(kuului(p), AMPUMIS);
    EXPECT_EQ(p.pati[0].aika, 100);
    EXPECT_EQ(p.ampumisviive, 0);
    p.pati[4].aika = 0;
    p.pati[4].kulma = 33;
    p.xvauhti = VX0;
    p.yvauhti = VY0;
    const float vx = p.xvauhti, vy = p.yvauhti, x = p.x, y = p.y, k = p.kulma;
    p.liiku();
    const Pati& q = p.pati[4];
    EXPECT_EQ(p.pati[0].aika, 0);
    EXPECT_EQ(q.aika, 100);
    EXPECT_FLOAT_EQ(q.energia, 100 + pito - 1);
    EXPECT_NEAR(q.r, 0.001 * (pito - 1), 1e-4);
    EXPECT_NEAR(q.x, x + 1.5 * 3.6 * c(k), 1e-4);
    EXPECT_NEAR(q.y, y + 1.5 * 3.6 * s(k), 1e-4);
    EXPECT_NEAR(q.xv, 0.5 * c(k) + vx, 1e-5);
    EXPECT_NEAR(q.yv, 0.5 * s(k) + vy, 1e-5);
    EXPECT_FLOAT_EQ(q.kulma, 33);  // keeps its old heading
    // The full delay, less the frame step's own tick of this frame.
    EXPECT_EQ(p.ampumisviive, 99);
    // Holding again during the delay charges nothing.
    p.pfire = true;
    p.liiku();
    EXPECT_EQ(p.pati[0].aika, 0);
}

TEST_F(Ammu, TheChargeStopsAtTwoThousandAndAClientKeepsItsBallAlive)
{
    Player& p = ampuja(13);
    p.pfire = true;
    p.pati[0].aika = 5;
    p.pati[0].energia = 1999.5f;
    p.pati[0].r = 0.9995f;
    p.pati[0].g = 0.0005f;
    p.ammu();
    p.ammu();
    EXPECT_FLOAT_EQ(p.pati[0].energia, 2000.5f);
    EXPECT_NEAR(p.pati[0].r, 1.0005, 1e-5);
    EXPECT_NEAR(p.pati[0].g, -0.0005, 1e-5);

    joinpeli = true;
    Player& k = ampuja(13);
    k.joinase = true;
    k.ammu();  // no ball: a client does not start one
    EXPECT_EQ(k.pati[0].aika, 0);
    k.pati[0].aika = 3;
    k.pati[0].energia = 150;
    k.ammu();
    EXPECT_EQ(k.pati[0].aika, 100);
    EXPECT_FLOAT_EQ(k.pati[0].energia, 151);
    k.joinase = false;
    k.ammu();  // release: the sound only; the host sends the shot
    EXPECT_EQ(kuului(k), AMPUMIS);
    EXPECT_EQ(k.pati[0].aika, 100);
    EXPECT_EQ(elossa(k), 1);
}

TEST_F(Ammu, TheFlightStepPullsTheTrigger)
{
    // Held with fuel and no delay: a shot; the delay then holds the next pull back.
    Player& p = ampuja(17);
    p.pfire = true;
    p.liiku();
    EXPECT_EQ(elossa(p), 1);
    EXPECT_EQ(p.ampumisviive, 39);
    p.liiku();
    EXPECT_EQ(elossa(p), 1);
    // No shot without the fuel for it, and none with ship 15's fuel shield up.
    Player& q = ampuja(17);
    q.fuel = 2.8f;
    q.pfire = true;
    q.liiku();
    EXPECT_EQ(elossa(q), 0);
    Player& r = ampuja(15);
    r.suojapaalla = true;
    r.pfire = true;
    r.liiku();
    EXPECT_EQ(elossa(r), 0);
}

TEST_F(Ammu, AShipNumberOutsideTheCatalogueFiresNothing)
{
    Player& p = ampuja(1);
    p.alus.numero = 24;
    p.ammu();
    p.alus.numero = -1;
    p.ammu();
    EXPECT_EQ(elossa(p), 0);
    EXPECT_EQ(p.ampumisviive, 0);
}

} // namespace

namespace {

// Sixteen pilots, every ship in turn, holding fire for a while in a real frame step, some
// on a shared team: the pools fill up, the zaps and beams find targets, and everything stays
// in bounds and finite (run under the sanitizers).
TEST_F(Ammu, EveryShipKeepsFiringInAFullMatch)
{
    players = PELAAJIA;
    for (int kierros = 0; kierros < 2; kierros++) {
        for (int i = 0; i < PELAAJIA; i++) {
            const int laiva = (i + kierros * PELAAJIA) % ALUKSIA;
            Player& p = aseta(i, laiva, static_cast<float>(-60 + 8 * i), static_cast<float>(50 - 6 * i),
                              static_cast<float>(24 * i));
            p.tiimi = i % 5;
            p.pfire = true;
            p.pleft = i % 2 == 0;
        }
        for (int n = 0; n < 400; n++) {
            for (int i = 0; i < PELAAJIA; i++)
                player[i].pfire = n % 97 < 80;  // let go now and then: ship 13's release
            calculateFrame(n);
        }
        for (int i = 0; i < PELAAJIA; i++) {
            const Player& p = player[i];
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.fuel)) << i;
            for (int k = 0; k < maksimipadit; k++) {
                if (p.pati[k].aika > 0) {
                    ASSERT_TRUE(std::isfinite(p.pati[k].x) && std::isfinite(p.pati[k].xv)) << i;
                }
            }
            for (int k = 0; k < VIIVOJA; k++)
                ASSERT_TRUE(std::isfinite(p.viivat[k].x1) && std::isfinite(p.viivat[k].y2)) << i;
        }
    }
}

} // namespace

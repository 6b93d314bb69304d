// Special abilities: what one use of the special key does for each ship from a fixed state,
// full pools, nothing in reach, the blast, the ring, the zap-all, the little men, the fuel
// shield, the asteroid eater and a network client's share of a use.
#include <algorithm>
#include <cmath>
#include <vector>

#include "audio.h"
#include "test_frame_ottelu.h"
#include "tilasto.h"

namespace {

const double PII = 3.1415927;

// The user's state before every use of the table.
const float X0 = 10, Y0 = 20, K0 = 30, VX0 = 0.1f, VY0 = -0.05f;
// Ship 22's tail end.
const float HX = 5, HY = 6, HK = 60;

double c(double asteet)
{
    return std::cos(asteet * PII / 180);
}

double s(double asteet)
{
    return std::sin(asteet * PII / 180);
}

// f ship radii behind the user of the table.
double taakseX(double f, double sade)
{
    return X0 + f * sade * c(K0 + 180);
}

double taakseY(double f, double sade)
{
    return Y0 + f * sade * s(K0 + 180);
}

enum Kuuluu { HILJAA, EAMPUMIS, EOSUMIS };

class Ease : public Ottelu {
protected:
    void SetUp() override
    {
        Ottelu::SetUp();
        efektitpaalla = true;
        // The rocks far from everything the tests place.
        for (Pati& a : asteroidi) {
            a.x = -150;
            a.y = 110;
        }
    }

    // Pilot i on ship `laiva` with an empty special pool and sounds that remember being played.
    Player& lentaja(int i, int laiva, float x, float y, float kulma = 0)
    {
        Player& p = aseta(i, laiva, x, y, kulma);
        for (int k = 0; k < maksimiepadit; k++)
            p.epati[k] = Pati();
        for (int k = 0; k < maksimipadit; k++)
            p.pati[k].aika = 0;
        delete p.eampumisaani;
        delete p.eosumisaani;
        p.eampumisaani = new Sound("eammu.wav");
        p.eosumisaani = new Sound("eosu.wav");
        return p;
    }

    // The user, pilot 0, in the fixed state; pilot 1 far off, so nothing is in reach.
    Player& kayttaja(int laiva)
    {
        aseta(1, 1, -120, -100);
        Player& p = lentaja(0, laiva, X0, Y0, K0);
        p.xvauhti = VX0;
        p.yvauhti = VY0;
        p.easekesto = 0;
        for (int k = 0; k < HANTAA; k++) {
            p.xhanta[k] = HX;
            p.yhanta[k] = HY;
            p.kulmahanta[k] = HK;
        }
        for (int k = 0; k < VIIVOJA; k++)
            p.viivat[k].aika = 0;
        for (Pati& m : pikkumies)
            m.aika = 0;
        return p;
    }

    static Kuuluu kuului(const Player& p)
    {
        if (p.eampumisaani->running)
            return EAMPUMIS;
        return p.eosumisaani->running ? EOSUMIS : HILJAA;
    }

    static int elossa(const Player& p)
    {
        int n = 0;
        for (int i = 0; i < maksimiepadit; i++)
            n += p.epati[i].aika > 0;
        return n;
    }

    static int pikkumiehia()
    {
        int n = 0;
        for (const Pati& m : pikkumies)
            n += m.aika > 0;
        return n;
    }

    static int viivoja(const Player& p)
    {
        int n = 0;
        for (int i = 0; i < VIIVOJA; i++)
            n += p.viivat[i].aika > 0;
        return n;
    }
};

// One expected special projectile.
struct Syntyy {
    int paikka;
    double x, y, xv, yv;
    int aika;
    double energia, kulma;
};

void tarkista(const Pati& q, const Syntyy& e)
{
    SCOPED_TRACE(testing::Message() << "slot " << e.paikka);
    EXPECT_EQ(q.aika, e.aika);
    EXPECT_NEAR(q.x, e.x, 1e-4);
    EXPECT_NEAR(q.y, e.y, 1e-4);
    EXPECT_NEAR(q.xv, e.xv, 1e-5);
    EXPECT_NEAR(q.yv, e.yv, 1e-5);
    EXPECT_NEAR(q.energia, e.energia, 1e-4);
    EXPECT_NEAR(q.kulma, e.kulma, 1e-4);
}

TEST_F(Ease, EveryShipUsesItsSpecialFromAFixedState)
{
    struct Tapaus {
        int laiva;
        float alkufuel;     // below 0: a full tank
        double hinta;       // fuel taken
        int viive;          // easeviive after the use
        Kuuluu aani;
        int elossa;         // live special projectiles after
        double menetys;     // own energy lost
        bool suoja;         // suojapaalla after
        int puoli;          // ampumispuoli after
        double vx, vy;      // ship velocity after
        double dx, dy;      // ship moved by
        std::vector<Syntyy> padit;
    };
    // Ship 14's and 17's pushes along the heading.
    const double b14 = 0.5, h17 = 1.2;
    const double v17 = h17 / 5 + h17 / 30;
    const Tapaus tapaukset[] = {
        {0, -1, 27, 50, EAMPUMIS, 0, 0, true, 1, VX0, VY0, 0, 0, {}},
        // Slot 25 of 100 is a quarter of the way round.
        {1, -1, 43, 100, EAMPUMIS, 100, 0, false, 1, VX0, VY0, 0, 0,
         {{0, X0 + 12, Y0, VX0 + 0.5, VY0, 50, 1, 0}, {25, X0, Y0 + 12, VX0, VY0 + 0.5, 50, 1, 0},
          {50, X0 - 12, Y0, VX0 - 0.5, VY0, 50, 1, 0}}},
        {2, -1, 1, 0, HILJAA, 0, 13, false, 1, VX0, VY0, 0, 0, {}},
        {3, -1, 15, 50, EAMPUMIS, 1, 0, false, 1, VX0, VY0, 0, 0,
         {{0, taakseX(1.1, 2.8), taakseY(1.1, 2.8), 0, 0, 150, 3, 0}}},
        {4, -1, 60, 30, EAMPUMIS, 1, 0, false, 1, VX0, VY0, 0, 0,
         {{0, taakseX(1.1, 4.4), taakseY(1.1, 4.4), VX0, VY0, 20000, 25, K0 - 180}}},
        // Behind left, then behind right; each drone a point of energy and half the fuel.
        {5, -1, 6, 30, EAMPUMIS, 2, 2, false, 1, VX0, VY0, 0, 0,
         {{0, X0 + 1.1 * 4.4 * c(K0 + 160), Y0 + 1.1 * 4.4 * s(K0 + 160), 0, 0, 5000, 2.5, 0},
          {1, X0 + 1.1 * 4.4 * c(K0 + 200), Y0 + 1.1 * 4.4 * s(K0 + 200), 0, 0, 5000, 2.5, 0}}},
        {6, -1, 6, 100, EAMPUMIS, 0, 0, false, 1, VX0, VY0, 0, 0, {}},
        // Nothing in reach: nothing at all.
        {7, -1, 0, 0, HILJAA, 0, 0, false, 1, VX0, VY0, 0, 0, {}},
        {8, -1, 15, 35, EAMPUMIS, 1, 0, false, 1, VX0, VY0, 0, 0,
         {{0, taakseX(1.1, 2.4), taakseY(1.1, 2.4), 0.4 * c(K0 + 180) + VX0,
           0.4 * s(K0 + 180) + VY0, 1000, 300, 0}}},
        {9, -1, 30, 35, EAMPUMIS, 1, 0, false, 1, VX0, VY0, 0, 0,
         {{0, taakseX(1.1, 2.8), taakseY(1.1, 2.8), 0.3 * c(K0 + 180), 0.3 * s(K0 + 180), 3000,
           300, 0}}},
        {10, -1, 12, 350, EAMPUMIS, 0, 0, false, 1, VX0, VY0, 0, 0, {}},
        {11, -1, 8, 200, EOSUMIS, 0, 0, true, 1, VX0, VY0, 0, 0, {}},
        // A third of the tank of 30 back, for nothing.
        {12, 10, -10, 200, EAMPUMIS, 0, 0, false, 1, VX0, VY0, 0, 0, {}},
        {13, -1, 3, 20, EAMPUMIS, 1, 0, false, 1, VX0, VY0, 0, 0,
         {{0, taakseX(1.1, 3.6), taakseY(1.1, 3.6), 0, 0, 325, 2, 0}}},
        {14, -1, 5, 50, EAMPUMIS, 0, 0, false, 1, VX0 + b14 * c(K0), VY0 + b14 * s(K0), 0, 0, {}},
        {15, -1, 0.07, 50, EAMPUMIS, 0, 0, true, 1, VX0, VY0, 0, 0, {}},
        {16, -1, 20, 50, EAMPUMIS, 1, 0, false, 1, VX0, VY0, 0, 0,
         {{0, taakseX(1.1, 5), taakseY(1.1, 5), 0.5 * c(K0 + 180), 0.5 * s(K0 + 180), 70, 12, 0}}},
        // The mine is left where the ship was; a slow ship gets the big kick too.
        {17, -1, 3, 10, EAMPUMIS, 1, 0, false, 1, VX0 + v17 * c(K0), VY0 + v17 * s(K0),
         h17 * c(K0), h17 * s(K0), {{0, taakseX(1.1, 2), taakseY(1.1, 2), 0, 0, 300, 7, 0}}},
        // No asteroid in reach.
        {18, -1, 0, 0, HILJAA, 0, 0, false, 1, VX0, VY0, 0, 0, {}},
        {19, -1, 13, 110, EAMPUMIS, 0, 0, false, 2, VX0, VY0, 0, 0, {}},
        {20, -1, 13, 50, HILJAA, 0, 0, false, 3, VX0, VY0, 0, 0, {}},
        {21, -1, 5, 50, EAMPUMIS, 1, 0, false, 1, VX0, VY0, 0, 0,
         {{0, taakseX(1.3, 3.4), taakseY(1.3, 3.4), 0.7 * c(K0 + 180) + VX0,
           0.7 * s(K0 + 180) + VY0, 100, 6, 0}}},
        {22, -1, 9, 25, EAMPUMIS, 25, 0, false, 1, VX0, VY0, 0, 0, {}},
        {23, -1, 38, 100, EAMPUMIS, 1, 0, false, 1, VX0, VY0, 0, 0, {{0, X0, Y0, 0, 0, 200, 3, 0}}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva);
        Player& p = kayttaja(t.laiva);
        p.pease = true;
        if (t.alkufuel >= 0)
            p.fuel = t.alkufuel;
        const float f0 = p.fuel, e0 = p.energia;
        const int sirpaleet0 = elossaSirpaleita();
        p.ease();
        EXPECT_NEAR(f0 - p.fuel, t.hinta, 1e-4);
        EXPECT_FLOAT_EQ(p.easeviive, t.viive);
        EXPECT_EQ(kuului(p), t.aani);
        EXPECT_EQ(elossa(p), t.elossa);
        EXPECT_NEAR(e0 - p.energia, t.menetys, 1e-5);
        EXPECT_EQ(p.suojapaalla, t.suoja);
        EXPECT_EQ(p.ampumispuoli, t.puoli);
        EXPECT_NEAR(p.xvauhti, t.vx, 1e-5);
        EXPECT_NEAR(p.yvauhti, t.vy, 1e-5);
        EXPECT_NEAR(p.x - X0, t.dx, 1e-5);
        EXPECT_NEAR(p.y - Y0, t.dy, 1e-5);
        for (const Syntyy& e : t.padit)
            tarkista(p.epati[e.paikka], e);
        // Only the boost leaves debris, and only ship 12 wants a new press.
        EXPECT_EQ(elossaSirpaleita() - sirpaleet0, t.laiva == 14 ? 50 : 0);
        EXPECT_EQ(p.pease, t.laiva != 12);
        EXPECT_EQ(p.teleportattu, t.laiva == 6);
        EXPECT_FLOAT_EQ(p.easekesto, t.laiva == 0 ? 125 : 0);
        if (t.laiva == 16) {
            EXPECT_EQ(p.epati[0].r, 1);
            EXPECT_EQ(p.epati[0].g, 0);
            EXPECT_EQ(p.epati[0].b, 0);
        }
    }
}

// The uses with a random part: the teleport's target, ship 22's burst, ship 14's puff, ship
// 21's colour.
TEST_F(Ease, RandomUsesStayWithinTheirRanges)
{
    // About one draw in sixty falls within 20 of the planet and is drawn again.
    for (int kerta = 0; kerta < 500; kerta++) {
        Player& p = kayttaja(6);
        p.ease();
        EXPECT_TRUE(p.teleportattu);
        EXPECT_LE(std::fabs(p.uusx), 160);
        EXPECT_LE(std::fabs(p.uusy), 120);
        EXPECT_GE(std::hypot(p.uusx, p.uusy), 20);
        // The jump itself is the flight step's.
        EXPECT_EQ(p.x, X0);
    }
    for (int kerta = 0; kerta < 30; kerta++) {
        {
            // From the tail's end, backwards from the tail's heading; kulma is left alone.
            Player& p = kayttaja(22);
            for (int i = 0; i < 30; i++)
                p.epati[i].kulma = 77;
            p.ease();
            for (int i = 0; i < 25; i++) {
                SCOPED_TRACE(testing::Message() << "slot " << i);
                const Pati& q = p.epati[i];
                EXPECT_EQ(q.aika, 80);
                EXPECT_FLOAT_EQ(q.energia, 3);
                EXPECT_NEAR(q.x, HX + 2 * c(HK - 180), 1e-4);
                EXPECT_NEAR(q.y, HY + 2 * s(HK - 180), 1e-4);
                const double fx = q.xv / c(HK - 180), fy = q.yv / s(HK - 180);
                EXPECT_GE(fx, 0.6 - 1e-5);
                EXPECT_LE(fx, 0.6 + 0.5 + 1e-5);
                EXPECT_GE(fy, 0.6 - 1e-5);
                EXPECT_LE(fy, 0.6 + 0.5 + 1e-5);
                EXPECT_EQ(q.kulma, 77);
            }
            EXPECT_EQ(p.epati[25].aika, 0);
        }
        {
            Player& p = kayttaja(14);
            for (int i = 0; i < sirpaleita; i++)
                sirpale[i].aika = 0;
            p.ease();
            const double vx = p.xvauhti, vy = p.yvauhti;
            for (int i = 0; i < 50; i++) {
                SCOPED_TRACE(testing::Message() << "fragment " << i);
                const Sirpale& f = sirpale[i];
                EXPECT_NEAR(f.x, X0 - c(K0), 1e-5);
                EXPECT_NEAR(f.y, Y0 - s(K0), 1e-5);
                EXPECT_EQ(f.z, 0);
                EXPECT_EQ(f.zv, 0);
                // Backwards at 0.5 to 1.5 on each axis, give or take the small disc.
                const double bx = (f.xv - vx) / c(K0 - 180), by = (f.yv - vy) / s(K0 - 180);
                const double reuna = std::sqrt(0.015) / std::fabs(s(K0 - 180));
                EXPECT_GE(bx, 0.5 - reuna);
                EXPECT_LE(bx, 1.5 + reuna);
                EXPECT_GE(by, 0.5 - reuna);
                EXPECT_LE(by, 1.5 + reuna);
                EXPECT_EQ(f.maxaika, 100);
                EXPECT_GE(f.aika, 50);
                EXPECT_LE(f.aika, 150);
                EXPECT_GE(f.koko, 0.2);
                EXPECT_LE(f.koko, 0.4);
                EXPECT_GE(f.red, 0.6);
                EXPECT_LE(f.red, 1.0);
                EXPECT_LE(f.green, 0.2);
                EXPECT_LE(f.blue, 0.2);
                EXPECT_EQ(f.muoto, 0);
            }
            EXPECT_EQ(sirpale[50].aika, 0);
        }
        {
            // Ship 21's bomb is red but keeps the slot's blue.
            Player& p = kayttaja(21);
            p.epati[0].b = 0.5f;
            p.epati[0].g = 0.5f;
            p.ease();
            EXPECT_EQ(p.epati[0].r, 1);
            EXPECT_EQ(p.epati[0].g, 0);
            EXPECT_EQ(p.epati[0].b, 0.5f);
        }
    }
}

// With every own slot live nothing is launched or overwritten; who still pays differs.
TEST_F(Ease, AFullPoolLaunchesNothingAndEachShipPaysByItsRule)
{
    struct Tapaus {
        int laiva;
        double hinta;
        int viive;
        bool hyppaa;  // ship 17 hops all the same
    };
    const Tapaus tapaukset[] = {
        {3, 15, 50, false}, {4, 0, 0, false},   {5, 0, 0, false},   {8, 15, 35, false},
        {9, 30, 35, false}, {13, 0, 20, false}, {16, 20, 50, false}, {17, 3, 10, true},
        {21, 5, 50, false}, {22, 9, 25, false}, {23, 38, 100, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva);
        Player& p = kayttaja(t.laiva);
        const int n = static_cast<int>(p.alus.maxepadit);
        for (int i = 0; i < n; i++) {
            p.epati[i].aika = 1;
            p.epati[i].x = -50;
        }
        const float f0 = p.fuel, e0 = p.energia;
        p.ease();
        EXPECT_NEAR(f0 - p.fuel, t.hinta, 1e-4);
        EXPECT_FLOAT_EQ(p.easeviive, t.viive);
        EXPECT_EQ(p.energia, e0);
        for (int i = 0; i < n; i++) {
            EXPECT_EQ(p.epati[i].aika, 1);
            EXPECT_EQ(p.epati[i].x, -50);
        }
        // Never into the slots beyond the ship's own.
        EXPECT_EQ(elossa(p), n);
        EXPECT_EQ(p.x != X0, t.hyppaa);
    }
}

// Ship 5: each drone needs a free slot and the pilot's energy above 2 (the first) or above 1
// (the second); each one costs a point of energy and half the fuel.
TEST_F(Ease, DronesArePaidEachWithEnergyAndFuel)
{
    struct Tapaus {
        float energia;
        int vapaita;        // free slots (from slot 0)
        int droneja;
        double energiaJalkeen;
        double hinta;
        int viive;
        bool oikea;         // the only drone is the second pass's, behind right
    };
    const Tapaus tapaukset[] = {
        {60, 60, 2, 58, 6, 30, false},
        {3, 60, 2, 1, 6, 30, false},
        {2.5f, 60, 2, 0.5, 6, 30, false},
        {2, 60, 1, 1, 3, 30, true},
        {1, 60, 0, 1, 0, 0, false},
        {60, 1, 1, 59, 3, 30, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "energy " << t.energia << ", free " << t.vapaita);
        Player& p = kayttaja(5);
        p.energia = t.energia;
        for (int i = t.vapaita; i < 60; i++)
            p.epati[i].aika = 1;
        const float f0 = p.fuel;
        p.ease();
        EXPECT_EQ(elossa(p) - (60 - t.vapaita), t.droneja);
        EXPECT_NEAR(p.energia, t.energiaJalkeen, 1e-5);
        EXPECT_NEAR(f0 - p.fuel, t.hinta, 1e-5);
        EXPECT_FLOAT_EQ(p.easeviive, t.viive);
        EXPECT_EQ(kuului(p), EAMPUMIS);
        if (t.oikea) {
            EXPECT_NEAR(p.epati[0].x, X0 + 1.1 * 4.4 * c(K0 + 200), 1e-4);
            EXPECT_NEAR(p.epati[0].y, Y0 + 1.1 * 4.4 * s(K0 + 200), 1e-4);
        }
    }
}

// Ship 1's ring takes every one of its 100 slots, live or not, and nothing beyond.
TEST_F(Ease, TheRingReplacesLiveProjectiles)
{
    Player& p = kayttaja(1);
    for (int i = 0; i < 101; i++) {
        p.epati[i].aika = 7;
        p.epati[i].x = -80;
        p.epati[i].energia = 99;
    }
    p.ease();
    for (int i = 0; i < 100; i++) {
        SCOPED_TRACE(testing::Message() << "slot " << i);
        const double a = 360.0 * i / 100;
        tarkista(p.epati[i], {i, X0 + 12 * c(a), Y0 + 12 * s(a), VX0 + 0.5 * c(a),
                              VY0 + 0.5 * s(a), 50, 1, 0});
    }
    EXPECT_EQ(p.epati[100].aika, 7);
    EXPECT_EQ(p.epati[100].x, -80);
}

// Ship 2 always dies of its own blast on a master; the blast hurts by distance, spares a
// raised shield and the pilots out of a credit match, and weakens projectiles near it.
TEST_F(Ease, TheBlastKillsItsPilotAndHurtsByDistance)
{
    players = 8;
    pistepeli = true;
    for (int i = 0; i < PELAAJIA; i++)
        player[i].pisteet = 100;
    Player& p = lentaja(0, 2, 50, 50);
    struct Kohde {
        int laiva;
        double etaisyys;
        bool kilpi;
        bool ulkona;   // out of the credit match
        double menetys;
    };
    const Kohde kohteet[] = {
        {16, 10, false, false, 100 - 45},    // pilot 1
        {16, 19.9, false, false, 100 - 4.5 * 19.9},
        {16, 20.5, false, false, 0},
        {0, 5, true, false, 0},
        {0, 5, false, false, 100 - 22.5},
        {16, 5, false, true, 0},
        {2, 1, false, false, 100 - 4.5},    // a teammate is hurt as well
    };
    for (int k = 0; k < 7; k++) {
        const Kohde& h = kohteet[k];
        Player& t = lentaja(k + 1, h.laiva, static_cast<float>(50 + h.etaisyys), 50);
        t.energia = 500;
        t.suojapaalla = h.kilpi;
        t.pisteet = h.ulkona ? -1 : 100;
    }
    player[7].tiimi = p.tiimi;
    // Projectiles: pilot 1's primaries (ship 16: destroyable) and specials, pilot 0's own
    // primaries, and pilot 6's (out of the match).
    struct Pisto {
        Pati* pooli;
        int i;
        double etaisyys;
        float energia;
        int aikaJalkeen;
        double energiaJalkeen;
    };
    const Pisto pistot[] = {
        {player[1].pati, 0, 6, 6, 0, 6 - 64},
        {player[1].pati, 1, 11, 100, 5, 100 - 34},
        {player[1].pati, 2, 12.5, 100, 5, 100},
        {player[1].epati, 0, 8, 60, 5, 60 - 52},
        {player[1].epati, 1, 4, 60, 0, 60 - 76},
        {p.pati, 0, 3, 1, 0, 1 - 82},
        {player[6].pati, 0, 1, 6, 5, 6},
    };
    for (const Pisto& q : pistot) {
        q.pooli[q.i].aika = 5;
        q.pooli[q.i].x = static_cast<float>(50 - q.etaisyys);
        q.pooli[q.i].y = 50;
        q.pooli[q.i].energia = q.energia;
    }
    p.energia = 13;
    Ottelutilasto tilastot{};
    tilasto = &tilastot;
    p.ease();
    tilasto = nullptr;
    EXPECT_EQ(p.energia, 0);
    EXPECT_EQ(kuului(p), HILJAA);
    double yhteensa = 0;
    int osuttuja = 0;
    for (int k = 0; k < 7; k++) {
        SCOPED_TRACE(testing::Message() << "pilot " << k + 1);
        EXPECT_NEAR(500 - player[k + 1].energia, kohteet[k].menetys, 1e-3);
        yhteensa += kohteet[k].menetys;
        osuttuja += kohteet[k].menetys > 0;
    }
    // Every pilot the blast hurt is one hit in the statistics, with what it took.
    EXPECT_EQ(tilastot.osumat[0], osuttuja);
    EXPECT_NEAR(tilastot.vahinko[0], yhteensa, 1e-3);
    for (const Pisto& q : pistot) {
        SCOPED_TRACE(testing::Message() << "projectile at " << q.etaisyys);
        EXPECT_EQ(q.pooli[q.i].aika, q.aikaJalkeen);
        EXPECT_NEAR(q.pooli[q.i].energia, q.energiaJalkeen, 1e-3);
    }
}

TEST_F(Ease, TheFrameStepKillsTheBlastsPilotEvenWithNobodyNear)
{
    Player& p = lentaja(0, 2, 50, 50);
    aseta(1, 1, -120, -100);
    p.pease = true;
    calculateFrame(0);
    EXPECT_EQ(p.kuolema, 350);
    EXPECT_EQ(player[1].kuolema, 0);
}

// Ship 7 zaps every enemy in reach and every destroyable projectile of any enemy in reach,
// one cyan line each; teammates and far pilots are left alone, a shield stops only the damage.
TEST_F(Ease, ZapAllHitsEverythingInReachWithALineEach)
{
    players = 6;
    Player& p = lentaja(0, 7, 50, 50);
    // Reach against a ship 3 (radius 2.8): 2.8 * 0.785 + 4.5 = 6.698.
    Player& lahella = lentaja(1, 3, 50 + 6.6f, 50);
    Player& kaukana = lentaja(2, 3, 50, 50 - 6.8f);
    Player& kaveri = lentaja(3, 3, 50 - 3, 50);
    kaveri.tiimi = p.tiimi;
    Player& kilpi = lentaja(4, 0, 50, 50 + 3);
    kilpi.suojapaalla = true;
    aseta(5, 1, -120, -100);
    for (Player* t : {&lahella, &kaukana, &kaveri, &kilpi})
        t->energia = 30;
    // Pilot 1's projectiles count: primaries within 0.7 * 0.785 + 4.5 = 5.0495, specials within
    // 0.6 * 0.785 + 4.5 = 4.971. Far pilot 2's are left alone even in reach: only the
    // projectiles of a pilot in reach are zapped.
    struct Pisto {
        Pati* pooli;
        double x, y;
        float energia;
        int aikaJalkeen;
        double energiaJalkeen;
    };
    const Pisto pistot[] = {
        {&lahella.pati[0], 55, 50, 3, 5, 3 - 2.1},
        {&lahella.pati[1], 50, 46, 2, 0, 2 - 2.1},
        {&lahella.pati[2], 50, 44.9, 3, 5, 3},
        {&lahella.epati[0], 50, 54.9, 3, 5, 3 - 2.1},
        {&lahella.epati[1], 45, 50, 3, 5, 3},
        {&kaukana.pati[0], 51, 50, 3, 5, 3},
        {&kaukana.epati[0], 50, 51, 3, 5, 3},
        {&kaveri.pati[0], 51, 50, 3, 5, 3},
    };
    for (const Pisto& q : pistot) {
        q.pooli->aika = 5;
        q.pooli->x = static_cast<float>(q.x);
        q.pooli->y = static_cast<float>(q.y);
        q.pooli->energia = q.energia;
    }
    for (int i = 0; i < VIIVOJA; i++) {
        p.viivat[i].aika = 0;
        p.viivat[i].xv = 0.25;
        p.viivat[i].yv = -0.5;
    }
    p.viivat[1].aika = 3;  // busy: the lines go around it
    p.viivat[1].x1 = -7;
    const float f0 = p.fuel;
    p.ease();
    EXPECT_NEAR(30 - lahella.energia, 2.1, 1e-5);
    EXPECT_EQ(kaukana.energia, 30);
    EXPECT_EQ(kaveri.energia, 30);
    EXPECT_EQ(kilpi.energia, 30);
    for (const Pisto& q : pistot) {
        SCOPED_TRACE(testing::Message() << "projectile at " << q.x << ", " << q.y);
        EXPECT_EQ(q.pooli->aika, q.aikaJalkeen);
        EXPECT_NEAR(q.pooli->energia, q.energiaJalkeen, 1e-5);
    }
    // Lines in the order found: pilot 1, then its two primaries and one special, then pilot 4;
    // entry 1 was busy.
    const double odotetut[][2] = {{56.6, 50}, {55, 50}, {50, 46}, {50, 54.9}, {50, 53}};
    const int paikat[] = {0, 2, 3, 4, 5};
    for (int k = 0; k < 5; k++) {
        SCOPED_TRACE(testing::Message() << "line " << k);
        const Viivakasa& v = p.viivat[paikat[k]];
        EXPECT_NEAR(v.x1, odotetut[k][0], 1e-4);
        EXPECT_NEAR(v.y1, odotetut[k][1], 1e-4);
        EXPECT_EQ(v.x2, 50);
        EXPECT_EQ(v.y2, 50);
        EXPECT_EQ(v.r, 0);
        EXPECT_EQ(v.g, 1);
        EXPECT_EQ(v.b, 1);
        EXPECT_EQ(v.aika, 2);
        EXPECT_EQ(v.xv, 0.25);
        EXPECT_EQ(v.yv, -0.5);
    }
    EXPECT_EQ(p.viivat[1].x1, -7);
    EXPECT_EQ(viivoja(p), 6);
    EXPECT_NEAR(f0 - p.fuel, 5, 1e-5);
    EXPECT_FLOAT_EQ(p.easeviive, 35);
    EXPECT_EQ(kuului(p), EAMPUMIS);

    // With every line busy the zap still hurts and pays.
    Player& q = lentaja(0, 7, 50, 50);
    for (int i = 0; i < VIIVOJA; i++)
        q.viivat[i].aika = 1;
    lahella.energia = 30;
    q.ease();
    EXPECT_NEAR(30 - lahella.energia, 2.1, 1e-5);
    EXPECT_FLOAT_EQ(q.easeviive, 35);
}

// Ships 7 and 18 with nothing in reach try again on the next frame, at no cost.
TEST_F(Ease, NothingInReachCostsNothingAndTheNextFrameTriesAgain)
{
    {
        Player& p = lentaja(0, 7, 50, 50);
        Player& t = lentaja(1, 3, 50 + 20, 50);
        t.energia = 30;
        p.pease = true;
        const float f0 = p.fuel;
        p.liiku();
        EXPECT_EQ(p.fuel, f0);
        EXPECT_EQ(p.easeviive, 0);
        t.x = p.x + 3;
        t.y = p.y;
        p.liiku();
        EXPECT_NEAR(30 - t.energia, 2.1, 1e-5);
        EXPECT_NEAR(f0 - p.fuel, 5 - 0.08, 1e-4);  // paid, then refuelled by tankkaus
        EXPECT_FLOAT_EQ(p.easeviive, 34);
    }
    {
        // Ship 18 eats every rock within its reach of 8 and fills its tank.
        Player& p = lentaja(0, 18, 50, 50);
        aseta(1, 1, -120, -100);
        p.pease = true;
        p.fuel = 10;
        p.liiku();
        EXPECT_EQ(p.fuel, 10);
        EXPECT_EQ(p.easeviive, 0);
        EXPECT_EQ(kuului(p), HILJAA);
        asteroidi[0].x = 50 + 7.9f;
        asteroidi[0].y = 50;
        asteroidi[0].energia = 10;
        asteroidi[1].x = 50;
        asteroidi[1].y = 50 - 8.1f;
        asteroidi[1].energia = 10;
        p.x = p.y = 50;
        p.xvauhti = p.yvauhti = 0;
        p.ease();
        EXPECT_EQ(asteroidi[0].energia, 0);
        EXPECT_EQ(asteroidi[1].energia, 10);
        EXPECT_FLOAT_EQ(p.fuel, 35);
        EXPECT_FLOAT_EQ(p.easeviive, 10);
        EXPECT_EQ(kuului(p), EAMPUMIS);
    }
}

// Ship 10: one chance in each of the limits 23, 19, 15 and 11 the enemy is within, three in
// four succeeding, each a point of its energy turned into a little man.
TEST_F(Ease, LittleMenAtMostFourPerPilotAndNeverTheLastPoint)
{
    players = 8;
    Player& p = lentaja(0, 10, 50, 50);
    // Each limit counts only below it.
    const double etaisyydet[] = {10.9, 11, 15, 19, 23, 30};
    const int mahdollisuudet[] = {4, 3, 2, 1, 0, 0};
    for (int k = 0; k < 6; k++) {
        Player& t = lentaja(k + 1, 3, static_cast<float>(50 + etaisyydet[k]), 50);
        t.energia = 1000;
    }
    Player& kaveri = lentaja(7, 3, 52, 50);
    kaveri.tiimi = p.tiimi;
    kaveri.energia = 1000;
    int suurin[6] = {};
    int yhteensa[6] = {};
    const int kertoja = 200;
    for (int n = 0; n < kertoja; n++) {
        for (Pati& m : pikkumies)
            m.aika = 0;
        float ennen[6];
        for (int k = 0; k < 6; k++)
            ennen[k] = player[k + 1].energia;
        p.ease();
        int vei = 0;
        for (int k = 0; k < 6; k++) {
            const int menetys = static_cast<int>(std::lround(ennen[k] - player[k + 1].energia));
            EXPECT_LE(menetys, mahdollisuudet[k]);
            suurin[k] = std::max(suurin[k], menetys);
            yhteensa[k] += menetys;
            vei += menetys;
        }
        EXPECT_EQ(pikkumiehia(), vei);
    }
    for (int k = 0; k < 6; k++) {
        SCOPED_TRACE(testing::Message() << "distance " << etaisyydet[k]);
        EXPECT_EQ(suurin[k], mahdollisuudet[k]);
        // Three chances in four.
        EXPECT_NEAR(yhteensa[k], 0.75 * mahdollisuudet[k] * kertoja, 0.1 * 4 * kertoja);
    }
    EXPECT_EQ(kaveri.energia, 1000);
    EXPECT_EQ(p.energia, 25);

    // Never the last point: 3 goes down to 1 and stays; 1 and below lose nothing.
    const float alut[] = {3, 1, 0.5f};
    const float loput[] = {1, 1, 0.5f};
    for (int k = 0; k < 3; k++) {
        Player& t = lentaja(1, 3, 52, 50);
        t.energia = alut[k];
        for (int n = 0; n < 20; n++) {
            for (Pati& m : pikkumies)
                m.aika = 0;
            p.ease();
        }
        EXPECT_EQ(t.energia, loput[k]);
    }
}

// A little man lands near the pilot it left, waits 70 frames, and is then picked up by the
// pilot on it; the host reports it to the clients.
TEST_F(Ease, ALittleManIsPlacedReportedAndPickedUp)
{
    players = 2;
    hostpeli = true;
    Player& p = lentaja(0, 10, 50, 50);
    Player& t = lentaja(1, 3, 52, 50);
    for (pikkumiessiirto& s : siirrot)
        s.aika = 0;
    siirrot[0].aika = 1;  // busy
    for (Pati& m : pikkumies)
        m.aika = 0;
    pikkumies[0].aika = 9;  // busy
    int paikka = -1;
    for (int n = 0; n < 20 && paikka < 0; n++) {
        t.energia = 20;
        p.ease();
        if (pikkumies[1].aika > 0)
            paikka = 1;
    }
    ASSERT_EQ(paikka, 1);
    const Pati& m = pikkumies[1];
    EXPECT_GE(m.x, 52 - 0.625 * 2.8 - 1e-4);
    EXPECT_LE(m.x, 52 + 0.875 * 2.8 + 1e-4);
    EXPECT_GE(m.y, 50 - 0.625 * 2.8 - 1e-4);
    EXPECT_LE(m.y, 50 + 0.875 * 2.8 + 1e-4);
    EXPECT_EQ(m.xv, 0);
    EXPECT_EQ(m.yv, 0);
    EXPECT_EQ(m.aika, 3000);
    EXPECT_EQ(m.ampumisviive, 70);
    EXPECT_FLOAT_EQ(m.energia, 5);
    EXPECT_EQ(siirrot[1].numero, 1);
    EXPECT_EQ(siirrot[1].x, m.x);
    EXPECT_EQ(siirrot[1].y, m.y);
    EXPECT_EQ(siirrot[1].aika, 3000);
    EXPECT_FLOAT_EQ(siirrot[1].energia, 5);
    hostpeli = false;

    // Only the men of this use on the board now; pilot 1 sits on them.
    for (Pati& q : pikkumies)
        if (&q != &m)
            q.aika = 0;
    t.x = m.x;
    t.y = m.y;
    const float e0 = t.energia;
    for (int n = 0; n < 70; n++)
        laskePikkumiehet();
    EXPECT_GT(m.aika, 0);
    EXPECT_EQ(t.energia, e0);
    laskePikkumiehet();
    EXPECT_EQ(m.aika, 0);
    EXPECT_EQ(t.energia, e0 + 1);
}

// With all 200 records taken, a use overwrites none of them.
TEST_F(Ease, AFullLittleManPoolIsNotOverrun)
{
    Player& p = lentaja(0, 10, 50, 50);
    Player& t = lentaja(1, 3, 52, 50);
    for (Pati& m : pikkumies) {
        m.aika = 5;
        m.x = -99;
    }
    t.energia = 20;
    for (int n = 0; n < 10; n++)
        p.ease();
    for (const Pati& m : pikkumies) {
        EXPECT_EQ(m.aika, 5);
        EXPECT_EQ(m.x, -99);
    }
    EXPECT_LT(t.energia, 20);
}

// Ship 15's shield burns easefuel a frame and goes off only when the tank is empty: not when
// its delay ends, not by pressing again.
TEST_F(Ease, TheFuelShieldEndsOnlyWithTheFuel)
{
    Player& p = lentaja(0, 15, 50, 50);
    aseta(1, 1, -120, -100);
    p.fuel = 3;
    p.pease = true;
    p.liiku();
    ASSERT_TRUE(p.suojapaalla);
    // Paid 0.07, burnt 0.07, refuelled 0.05.
    EXPECT_NEAR(p.fuel, 3 - 0.07 - 0.07 + 0.05, 1e-5);
    int kehykset = 1;
    while (p.suojapaalla && kehykset < 1000) {
        const float ennen = p.fuel;
        p.x = p.y = 50;
        p.liiku();
        kehykset++;
        if (ennen > 0) {
            ASSERT_TRUE(p.suojapaalla) << "frame " << kehykset;
            EXPECT_NEAR(ennen - p.fuel, 0.07 - 0.05, 1e-5);
        } else {
            EXPECT_FALSE(p.suojapaalla);
            EXPECT_NEAR(p.fuel, 0.05, 1e-6);
        }
    }
    // 2.91 / 0.02 frames of burning after the first, far past the delay of 50, and the frame
    // that finds the tank empty.
    EXPECT_NEAR(kehykset, 1 + 146 + 1, 1);
}

// Ship 0's shield, by contrast, ends with its duration: the frame of the use counts the first of
// its 125 down, so the 125th flight step lowers it.
TEST_F(Ease, TheTimedShieldEndsWithItsDuration)
{
    Player& p = lentaja(0, 0, 50, 50);
    aseta(1, 1, -120, -100);
    p.pease = true;
    p.liiku();
    ASSERT_TRUE(p.suojapaalla);
    p.pease = false;
    for (int n = 2; n < 125; n++) {
        p.x = p.y = 50;
        p.liiku();
        ASSERT_TRUE(p.suojapaalla) << "frame " << n;
    }
    p.liiku();
    EXPECT_FALSE(p.suojapaalla);
}

// Ship 23's bombs go where the ship is, one per slot of its two.
TEST_F(Ease, TimedBombsTakeTheTwoSlotsInTurn)
{
    Player& p = kayttaja(23);
    p.ease();
    p.x = 40;
    p.y = -30;
    p.ease();
    tarkista(p.epati[0], {0, X0, Y0, 0, 0, 200, 3, 0});
    tarkista(p.epati[1], {1, 40, -30, 0, 0, 200, 3, 0});
    p.ease();
    EXPECT_EQ(elossa(p), 2);
    EXPECT_EQ(p.epati[2].aika, 0);
}

// A network client plays the sounds and keeps the delays and states of a use, but launches
// nothing, pays nothing, moves nothing the host decides and hurts nobody.
TEST_F(Ease, AClientLaunchesNothingAndDealsNoDamage)
{
    struct Tapaus {
        int laiva;
        int viive;
        Kuuluu aani;
    };
    // Ships 4 and 5 start their delay only with what they launch, so never on a client.
    const Tapaus tapaukset[] = {
        {0, 50, EAMPUMIS},   {1, 100, EAMPUMIS},  {2, 0, HILJAA},     {3, 50, EAMPUMIS},
        {4, 0, EAMPUMIS},    {5, 0, EAMPUMIS},    {6, 100, EAMPUMIS}, {7, 35, EAMPUMIS},
        {8, 35, EAMPUMIS},   {9, 35, EAMPUMIS},   {10, 350, EAMPUMIS}, {11, 200, EOSUMIS},
        {12, 200, EAMPUMIS}, {13, 20, EAMPUMIS},  {14, 50, EAMPUMIS}, {15, 50, EAMPUMIS},
        {16, 50, EAMPUMIS},  {17, 10, EAMPUMIS},  {18, 10, EAMPUMIS}, {19, 110, EAMPUMIS},
        {20, 50, HILJAA},    {21, 50, EAMPUMIS},  {22, 25, EAMPUMIS}, {23, 100, EAMPUMIS},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva);
        joinpeli = false;
        Player& p = kayttaja(t.laiva);
        // An enemy and a rock right beside the user, and a live projectile of the enemy's.
        Player& kohde = lentaja(1, 3, X0 + 2, Y0);
        kohde.energia = 30;
        kohde.pati[0].aika = 5;
        kohde.pati[0].x = X0;
        kohde.pati[0].y = Y0 + 1;
        kohde.pati[0].energia = 1;
        asteroidi[0].x = X0 - 2;
        asteroidi[0].y = Y0;
        asteroidi[0].energia = 10;
        for (Pati& m : pikkumies)
            m.aika = 0;
        for (int i = 0; i < sirpaleita; i++)
            sirpale[i].aika = 0;
        p.fuel = 20;
        const float e0 = p.energia;
        joinpeli = true;
        p.ease();
        EXPECT_EQ(elossa(p), 0);
        EXPECT_EQ(p.fuel, 20);
        EXPECT_EQ(p.energia, e0);
        EXPECT_EQ(kohde.energia, 30);
        EXPECT_EQ(kohde.pati[0].aika, 5);
        EXPECT_EQ(kohde.pati[0].energia, 1);
        EXPECT_EQ(asteroidi[0].energia, 10);
        EXPECT_EQ(pikkumiehia(), 0);
        EXPECT_EQ(p.x, X0);
        EXPECT_EQ(p.xvauhti, VX0);
        EXPECT_EQ(p.yvauhti, VY0);
        EXPECT_FALSE(p.teleportattu);
        EXPECT_FLOAT_EQ(p.easeviive, t.viive);
        EXPECT_EQ(kuului(p), t.aani);
        // The states of a use still switch, the lines and the boost's puff still show.
        EXPECT_EQ(p.suojapaalla, t.laiva == 0 || t.laiva == 11 || t.laiva == 15);
        EXPECT_EQ(p.ampumispuoli, t.laiva == 19 ? 2 : t.laiva == 20 ? 3 : 1);
        EXPECT_EQ(viivoja(p), t.laiva == 7 ? 2 : 0);
        EXPECT_EQ(elossaSirpaleita(), t.laiva == 14 ? 50 : 0);
    }
    joinpeli = false;
}

// The flight step uses the special while its key is held, the fuel reaches easefuel and the
// delay is below 1; a client reads the reported key instead of the keyboard's.
TEST_F(Ease, TheFlightStepPressesTheSpecial)
{
    Player& p = lentaja(0, 3, 50, 50);
    aseta(1, 1, -120, -100);
    p.pease = true;
    p.fuel = 15;
    p.liiku();
    EXPECT_EQ(elossa(p), 1);
    EXPECT_FLOAT_EQ(p.easeviive, 49);
    p.liiku();
    EXPECT_EQ(elossa(p), 1);  // the delay runs

    Player& q = lentaja(0, 3, 50, 50);
    q.pease = true;
    q.fuel = 14.9f;
    q.liiku();
    EXPECT_EQ(kuului(q), HILJAA);

    Player& r = lentaja(0, 3, 50, 50);
    joinpeli = true;
    r.pease = true;
    r.joinease = false;
    r.liiku();
    EXPECT_EQ(kuului(r), HILJAA);
    r.joinease = true;
    r.liiku();
    EXPECT_EQ(kuului(r), EAMPUMIS);
    EXPECT_FLOAT_EQ(r.easeviive, 49);
    joinpeli = false;
}

// Ship 20's ring leaves from the flight step, one bolt a frame into slot n = 50 - easeviive.
// The delay is already 49 when the flight step first looks, so the ring is slots 1 to 49: the
// bolt of slot 0, straight ahead, never leaves.
TEST_F(Ease, ShipTwentysRingLeavesOneBoltAFrameFromSlotOneToFortyNine)
{
    Player& p = kayttaja(20);
    p.xvauhti = p.yvauhti = 0;
    p.pease = true;
    p.liiku();
    p.pease = false;
    EXPECT_EQ(p.ampumispuoli, 3);
    // Slot 1 at 2 pi / 50 + 30 degrees = 0.6492625 rad, 6 out from (10, 20), flying 0.7.
    tarkista(p.epati[1], {1, 14.779179, 23.627595, 0.557571, 0.423219, 100, 3, 37.2});
    EXPECT_EQ(elossa(p), 1);
    for (int frame = 2; frame <= 60; frame++) {
        p.liiku();
        EXPECT_EQ(elossa(p), std::min(frame, 49)) << "frame " << frame;
    }
    EXPECT_EQ(p.epati[0].aika, 0);
    EXPECT_EQ(p.ampumispuoli, 1) << "the ring ended with the delay at 1";
    // Halfway round, slot 25 at 3.6651915 rad; the last, slot 49, at 6.6811205 rad.
    tarkista(p.epati[25], {25, 4.803848, 16.999999, -0.606218, -0.35, 100, 3, -150});
    tarkista(p.epati[49], {49, 15.531179, 22.325094, 0.645304, 0.271261, 100, 3, 22.8});
}

// Every ship holding its special key through a long crowded match: each use stays inside the
// ship's own special slots, the lines and the little men inside their arrays.
TEST_F(Ease, EverySpecialHeldThroughAMatchStaysInsideItsPools)
{
    players = PELAAJIA;
    for (int kierros = 0; kierros < 2; kierros++) {
        for (int i = 0; i < players; i++) {
            const float x = static_cast<float>(random(200) - 100);
            const float y = static_cast<float>(random(160) - 80);
            Player& p = lentaja(i, (i + kierros * 8) % ALUKSIA, x, y);
            p.tiimi = i % 4;
            p.pease = true;
            p.pfire = i % 2 == 0;
        }
        for (int frame = 0; frame < 1500; frame++) {
            for (int i = 0; i < players; i++)
                player[i].pease = true;
            calculateFrame(frame);
            for (int i = 0; i < players; i++) {
                const Player& p = player[i];
                SCOPED_TRACE(testing::Message() << "frame " << frame << " ship " << p.alus.numero);
                // A new life on another ship keeps the old ship's slots as they were.
                if (p.alus.numero == (i + kierros * 8) % ALUKSIA) {
                    for (int k = static_cast<int>(p.alus.maxepadit); k < maksimiepadit; k++)
                        ASSERT_LE(p.epati[k].aika, 0) << "slot " << k;
                }
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
                ASSERT_TRUE(std::isfinite(p.energia) && std::isfinite(p.fuel));
            }
            for (const Pati& m : pikkumies)
                ASSERT_LE(m.aika, 3000);
        }
    }
}

TEST_F(Ease, AShipNumberOutsideTheCatalogueDoesNothing)
{
    for (const int n : {-1, 24}) {
        Player& p = kayttaja(3);
        p.alus.numero = n;
        const float f0 = p.fuel;
        p.ease();
        EXPECT_EQ(p.fuel, f0);
        EXPECT_EQ(p.easeviive, 0);
        EXPECT_EQ(elossa(p), 0);
        EXPECT_EQ(kuului(p), HILJAA);
    }
}

} // namespace

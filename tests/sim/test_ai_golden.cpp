// Golden tables of the computer pilot, one per stage of its thinking: whom it hunts, where it
// aims, when it thrusts, which way it turns, how near the planet it dares, when it fires and
// when it uses its special. Each row is a situation and the keys worked out by hand from the
// ship's numbers in the catalogue; rows sit just inside and just outside each ship's limits,
// so a changed constant or a flipped comparison in any row of the pilot's tables shows here.
#include <cmath>

#include "Player_ai.h"
#include "test_frame_ottelu.h"

namespace {

class Kultaiset : public Ottelu {
protected:
    void SetUp() override
    {
        tietokoneidenOttelu();
        for (Pati& m : pikkumies)
            m.aika = 0;
    }

    // Pilot 0 on ship `laiva` at (-100, 60), far from the planet, heading 0; its target, slot 1
    // on ship 1 (range 28, radius 2.4, projectile radius 1.8, energy 15), at distance d in
    // direction `suunta` degrees, at rest.
    Player& vastakkain(int laiva, double d, double suunta)
    {
        players = 2;
        Player& p = aseta(0, laiva, -100, 60, 0);
        const double a = suunta * PI / 180;
        Player& t = aseta(1, 1, static_cast<float>(-100 + d * std::cos(a)), static_cast<float>(60 + d * std::sin(a)));
        t.limacount = 0;
        return p;
    }
};

TEST_F(Kultaiset, TargetSearchReachesNoFurtherThanItsStartingDistance)
{
    // The search starts from 9e8, a distance of 30000: an enemy beyond it is nobody's target,
    // in the first search and in the second that ignores teams.
    struct Tapaus {
        float x;
        int tiimi;
        int odotettu;
    };
    const Tapaus tapaukset[] = {
        {29990, 1, 1},
        {30010, 1, -1},
        {29990, 0, 1},
        {30010, 0, -1},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.x);
        players = 2;
        Player& p = aseta(0, 1, 0, 0);
        p.tiimi = 0;
        aseta(1, 1, t.x, 0).tiimi = t.tiimi;
        EXPECT_EQ(aikohde(p), t.odotettu);
    }
}

TEST_F(Kultaiset, LeadAngleOfEveryShip)
{
    // Own velocity (0.02, 0.01); target 12 right and 8 up at (0.1, -0.05). Shots of speed pv
    // between 0.05 and 4 lead when the intercept L lies within range; slower ones with a small
    // radius lead by the time they take to speed up; the others aim straight (0.5880026).
    const double lahto[ALUKSIA] = {
        0.2887378, // 0: pv 0.3, range 24
        0.3578545, // 1
        0.4926150, // 2: pv 1
        0.4693716, // 3
        0.4693716, // 4
        0.4312744, // 5
        0.5880026, // 6: no projectile
        0.3541515, // 7: slow mines, radius 1
        0.4014339, // 8
        0.5880026, // 9: no projectile
        0.3818828, // 10
        0.4429064, // 11
        0.5880026, // 12: range 13.5 < L
        0.4014339, // 13
        0.3340287, // 14: slow rockets, radius 2
        0.5880026, // 15: pv exactly 0.05
        0.4014339, // 16
        0.4014339, // 17
        0.5880026, // 18: no projectile
        0.4312744, // 19
        0.4312744, // 20
        0.4312744, // 21
        0.4529416, // 22
        0.4429064, // 23
    };
    for (int s = 0; s < ALUKSIA; s++) {
        SCOPED_TRACE(s);
        Player& p = aseta(0, s, 0, 0);
        p.xvauhti = 0.02f;
        p.yvauhti = 0.01f;
        Player& k = aseta(1, 1, 12, 8);
        k.xvauhti = 0.1f;
        k.yvauhti = -0.05f;
        EXPECT_NEAR(johtokulma(p, k), lahto[s], 1e-5);
    }
}

TEST_F(Kultaiset, ThrustOfEveryShip)
{
    // Heading 0, target at rest at distance d in direction `suunta`. Range-keeping rows thrust
    // beyond two thirds of own range (0: 16, 10: 30, 16: 40); ship 4 beyond 1.2 times the
    // target's range (33.6); ship 14 only inside the target's range (28) and within 10 degrees;
    // 8 and 21 always, 18 never, the rest when the target is within 90 degrees
    // (rows at 85 and 95).
    struct Tapaus {
        int laiva;
        double d, suunta;
        bool pylos;
    };
    const Tapaus tapaukset[] = {
        {0, 15, 0, false}, {0, 17, 0, true}, {0, 100, 50, false},
        {1, 100, 85, true}, {1, 100, 95, false},
        {2, 100, 85, true}, {2, 100, 95, false},
        {3, 100, 85, true}, {3, 100, 95, false},
        {4, 33, 0, false}, {4, 34, 0, true}, {4, 100, 50, false},
        {5, 100, 85, true}, {5, 100, 95, false},
        {6, 100, 85, true}, {6, 100, 95, false},
        {7, 100, 85, true}, {7, 100, 95, false},
        {8, 30, 180, true},
        {9, 100, 85, true}, {9, 100, 95, false},
        {10, 29, 0, false}, {10, 31, 0, true}, {10, 100, 50, false},
        {11, 100, 85, true}, {11, 100, 95, false},
        {12, 100, 85, true}, {12, 100, 95, false},
        {13, 100, 85, true}, {13, 100, 95, false},
        {14, 27, 5, true}, {14, 29, 0, false}, {14, 27, 15, false}, {14, 10, 5, true},
        {15, 100, 85, true}, {15, 100, 95, false},
        {16, 39, 0, false}, {16, 41, 0, true}, {16, 100, 50, false},
        {17, 100, 85, true}, {17, 100, 95, false},
        {18, 30, 0, false},
        {19, 100, 85, true}, {19, 100, 95, false},
        {20, 100, 85, true}, {20, 100, 95, false},
        {21, 30, 180, true},
        {22, 100, 85, true}, {22, 100, 95, false},
        {23, 100, 85, true}, {23, 100, 95, false},
    };
    bool rivi[ALUKSIA] = {};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva << " at " << t.d << ", " << t.suunta << " degrees");
        Player& p = vastakkain(t.laiva, t.d, t.suunta);
        p.pylos = !t.pylos;
        p.ailiiku();
        EXPECT_EQ(p.pylos, t.pylos);
        rivi[t.laiva] = true;
    }
    for (int s = 0; s < ALUKSIA; s++)
        EXPECT_TRUE(rivi[s]) << "no row for ship " << s;
}

TEST_F(Kultaiset, SteeringOfEveryShip)
{
    // A: the target 12 away at 20 degrees (left), falling at 0.3: the lead angle swings to the
    // right for most ships (2's fast shot still leads left); ships that steer without lead go
    // left, 22 turns away from its lead (left) as the target is inside 50, 12 is within its range
    // but its lead falls beyond it. B: at rest 30 away at 120 degrees: 8, 21 and 22 turn away
    // (right), the rest towards it (left). C: 10 away at 5 degrees, falling at 0.05: a gentler
    // lead, right for the slower shots (12's now within its range), left for the faster; 22
    // turns away from a lead just left of its nose. D: ship 2's fast shot leads right only of a
    // target falling at 0.6 (-30 degrees).
    struct Tapaus {
        int laiva;
        bool vasenA, vasenB, vasenC;
    };
    const Tapaus tapaukset[ALUKSIA] = {
        {0, false, true, false}, {1, false, true, false}, {2, true, true, true}, {3, false, true, true},
        {4, false, true, true}, {5, false, true, true}, {6, true, true, true}, {7, false, true, false},
        {8, false, false, false}, {9, true, true, true}, {10, false, true, false}, {11, false, true, true},
        {12, true, true, false}, {13, false, true, false}, {14, true, true, true}, {15, true, true, true},
        {16, false, true, false}, {17, false, true, false}, {18, true, true, true}, {19, false, true, true},
        {20, false, true, true}, {21, false, false, true}, {22, true, false, false}, {23, false, true, true},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva);
        Player& p = vastakkain(t.laiva, 12, 20);
        player[1].yvauhti = -0.3f;
        p.ailiiku();
        EXPECT_EQ(p.pleft, t.vasenA) << "A";
        EXPECT_EQ(p.pright, !t.vasenA) << "A";
        Player& q = vastakkain(t.laiva, 30, 120);
        q.ailiiku();
        EXPECT_EQ(q.pleft, t.vasenB) << "B";
        EXPECT_EQ(q.pright, !t.vasenB) << "B";
        Player& r = vastakkain(t.laiva, 10, 5);
        player[1].yvauhti = -0.05f;
        r.ailiiku();
        EXPECT_EQ(r.pleft, t.vasenC) << "C";
        EXPECT_EQ(r.pright, !t.vasenC) << "C";
    }
    Player& p = vastakkain(2, 10, 5);
    player[1].yvauhti = -0.6f;
    p.ailiiku();
    EXPECT_TRUE(p.pright) << "D";
}

TEST_F(Kultaiset, PlanetDangerRadiusOfEveryShip)
{
    // Alone, at rest below the planet, nose away from it: thrust only inside the radius. Fixed
    // radii for 0, 1 (45), 2, 17 (50), 15 (40), 6, 18, 22 (35); the rest 45 - mass / 50.
    const double R[ALUKSIA] = {45, 45, 50, 42, 35, 35, 35, 41.4, 42, 41, 41.4, 41,
                               42, 40, 40, 40, 34, 50, 35, 39.5, 37.2, 41.5, 35, 40.2};
    for (int s = 0; s < ALUKSIA; s++) {
        SCOPED_TRACE(testing::Message() << "ship " << s << ", radius " << R[s]);
        players = 1;
        for (double r : {R[s] - 0.2, R[s] + 0.2}) {
            Player& p = aseta(0, s, 0, static_cast<float>(-r), -90);
            p.ailiiku();
            EXPECT_EQ(p.pylos, r < R[s]) << "at " << r;
        }
    }
}

TEST_F(Kultaiset, OnlyShips14_15And17FleeThePlanetWithTheirSpecial)
{
    // 15 left of the planet, nose outward, falling in at 0.2; the target far away (126), so no
    // special row of its own presses the key (17's tank not full).
    const int laivat[] = {14, 15, 17, 1, 16, 19};
    for (int s : laivat) {
        SCOPED_TRACE(s);
        players = 2;
        Player& p = aseta(0, s, -15, 0, 180);
        p.xvauhti = 0.2f;
        p.fuel = 10;
        aseta(1, 1, -100, 100);
        p.ailiiku();
        EXPECT_EQ(p.pease, s == 14 || s == 15 || s == 17);
    }
}

// What a fire or special row changes in the standard situation before the frame.
enum Muutos {
    EI_MUUTA,
    PUOLI_ENERGIAA,   // own energy at half the ship's
    KOHDE_VASTAAN,    // the target heads 180 (towards the pilot, which is to its left)
    SUOJA_PAALLA,     // own lasting special on
    KOHTEESSA_LIMAA,  // 30 slime blobs on the target
    AMMUS_5,          // a live projectile of the target 5 from the pilot
    AMMUS_6,          // ... 6 from it
};

struct Rivi {
    int laiva;
    double d, suunta;
    float fuel;   // < 0: a full tank
    bool ennen;   // the key before the frame
    Muutos muutos;
    bool odotettu;
};

Player& valmista(Player& p, const Rivi& r)
{
    Player& t = player[1];
    if (r.fuel >= 0)
        p.fuel = r.fuel;
    switch (r.muutos) {
    case EI_MUUTA:
        break;
    case PUOLI_ENERGIAA:
        p.energia = static_cast<float>(p.alus.energia / 2);
        break;
    case KOHDE_VASTAAN:
        t.kulma = 180;
        break;
    case SUOJA_PAALLA:
        p.suojapaalla = true;
        break;
    case KOHTEESSA_LIMAA:
        t.limacount = 30;
        break;
    case AMMUS_5:
    case AMMUS_6:
        t.pati[2].aika = 10;
        t.pati[2].x = p.x;
        t.pati[2].y = p.y + (r.muutos == AMMUS_5 ? 5 : 6);
        break;
    }
    return p;
}

class KultainenRivi : public Kultaiset {
protected:
    void aja(const Rivi* rivit, size_t n, bool Player::*nappi)
    {
        bool rivi[ALUKSIA] = {};
        for (size_t i = 0; i < n; i++) {
            const Rivi& r = rivit[i];
            SCOPED_TRACE(testing::Message() << "ship " << r.laiva << " at " << r.d << ", " << r.suunta
                                            << " degrees, fuel " << r.fuel << ", row " << i);
            Player& p = valmista(vastakkain(r.laiva, r.d, r.suunta), r);
            p.*nappi = r.ennen;
            p.ailiiku();
            EXPECT_EQ(p.*nappi, r.odotettu);
            rivi[r.laiva] = true;
        }
        for (int s = 0; s < ALUKSIA; s++)
            EXPECT_TRUE(rivi[s]) << "no row for ship " << s;
    }
};

TEST_F(KultainenRivi, FireOfEveryShip)
{
    // Aimed rows fire inside own range (0: 24, 1: 28, 2: 30, 3: 32, 8: 22.5, 10: 45, 16: 60,
    // 21: 48) within 30 degrees. Zaps reach own radius plus the target's (6: 16.4, 18: 18.4) and
    // hold when rammed (inside 3.9) short of a shot's fuel (6: 12, 18: 10); 9 reaches 19.4
    // within 35 degrees. 11 without its mode pulses inside 11, with it fires aimed with 18 fuel.
    // 14 within 10 degrees; 15 with 24 fuel or inside 40; 17 inside 50 with 28 fuel, 19 inside
    // 60 with 15, 20 inside 72 with 20 (or at a sturdy target). The rest fire inside range
    // while thrusting (5: 42, 12: 13.5, 22: 280, 23: 520; 7's mines 1000).
    const Rivi rivit[] = {
        {0, 23.5, 0, -1, false, EI_MUUTA, true}, {0, 24.5, 0, -1, true, EI_MUUTA, false},
        {0, 10, 35, -1, true, EI_MUUTA, false}, {0, 10, 25, -1, false, EI_MUUTA, true},
        {1, 27.5, 0, -1, false, EI_MUUTA, true}, {1, 28.5, 0, -1, true, EI_MUUTA, false},
        {2, 29.5, 0, -1, false, EI_MUUTA, true}, {2, 30.5, 0, -1, true, EI_MUUTA, false},
        {3, 31.5, 0, -1, false, EI_MUUTA, true}, {3, 32.5, 0, -1, true, EI_MUUTA, false},
        {4, 60, 5, -1, false, EI_MUUTA, true}, {4, 60, 9, -1, true, EI_MUUTA, false},
        {5, 41.5, 0, -1, false, EI_MUUTA, true}, {5, 42.5, 0, -1, true, EI_MUUTA, false},
        {5, 20, 100, -1, true, EI_MUUTA, false},
        {6, 16, 0, -1, false, EI_MUUTA, true}, {6, 17, 0, -1, true, EI_MUUTA, false},
        {6, 3, 0, 11, true, EI_MUUTA, false}, {6, 3, 0, 12, false, EI_MUUTA, true},
        {7, 900, 0, -1, false, EI_MUUTA, true}, {7, 1100, 0, -1, true, EI_MUUTA, false},
        {7, 100, 100, -1, true, EI_MUUTA, false},
        {8, 22, 0, -1, false, EI_MUUTA, true}, {8, 23, 0, -1, true, EI_MUUTA, false},
        {9, 19, 0, -1, false, EI_MUUTA, true}, {9, 20, 0, -1, true, EI_MUUTA, false},
        {9, 10, 40, -1, true, EI_MUUTA, false},
        {10, 44.5, 0, -1, false, EI_MUUTA, true}, {10, 45.5, 0, -1, true, EI_MUUTA, false},
        {11, 10.5, 90, -1, false, EI_MUUTA, true}, {11, 11.5, 90, -1, true, EI_MUUTA, false},
        {11, 50, 0, 18, false, SUOJA_PAALLA, true}, {11, 50, 0, 17, true, SUOJA_PAALLA, false},
        {11, 72, 0, -1, true, SUOJA_PAALLA, false},
        {12, 13, 0, -1, false, EI_MUUTA, true}, {12, 14, 0, -1, true, EI_MUUTA, false},
        {13, 30, 0, -1, false, EI_MUUTA, true},
        {14, 100, 8, -1, false, EI_MUUTA, true}, {14, 100, 12, -1, true, EI_MUUTA, false},
        {15, 100, 0, 24, false, EI_MUUTA, true}, {15, 100, 0, 23, true, EI_MUUTA, false},
        {15, 39, 0, 0, false, EI_MUUTA, true},
        {16, 59.5, 0, -1, false, EI_MUUTA, true}, {16, 60.5, 0, -1, true, EI_MUUTA, false},
        {17, 49.5, 0, 28, false, EI_MUUTA, true}, {17, 49.5, 0, 27, true, EI_MUUTA, false},
        {17, 50.5, 0, -1, true, EI_MUUTA, false}, {17, 20, 50, -1, true, EI_MUUTA, false},
        {18, 18, 0, -1, false, EI_MUUTA, true}, {18, 19, 0, -1, true, EI_MUUTA, false},
        {18, 3, 0, 9, true, EI_MUUTA, false}, {18, 3, 0, 10, false, EI_MUUTA, true},
        {19, 59.5, 0, 15, false, EI_MUUTA, true}, {19, 59.5, 0, 14, true, EI_MUUTA, false},
        {19, 60.5, 0, -1, true, EI_MUUTA, false},
        {20, 71.5, 0, 20, false, EI_MUUTA, true}, {20, 71.5, 0, 19, true, EI_MUUTA, false},
        {20, 72.5, 0, -1, true, EI_MUUTA, false},
        {21, 47.5, 0, -1, false, EI_MUUTA, true}, {21, 48.5, 0, -1, true, EI_MUUTA, false},
        {22, 279, 0, -1, false, EI_MUUTA, true}, {22, 281, 0, -1, true, EI_MUUTA, false},
        {23, 519, 0, -1, false, EI_MUUTA, true}, {23, 521, 0, -1, true, EI_MUUTA, false},
    };
    aja(rivit, sizeof rivit / sizeof rivit[0], &Player::pfire);
}

TEST_F(KultainenRivi, SpecialOfEveryShip)
{
    // The limits, from each ship's numbers against ship 1: 0 shields inside the target's shot
    // radius (1.8) or from a shot within 5.4; 1 fires its special inside 25 when not firing,
    // pressing and releasing in turn; 2 blows up inside 3, or inside 7 when rammed head on;
    // 3 and 8 (21) alternate with the target behind (3 also inside 32); 5 inside its range 42
    // with above half its energy; 6 inside 5.956; 9 beyond 17 when not thrusting; 10 inside 14;
    // 11 beyond 26 without its mode, inside 16 with it; 12 below a full tank; 13 inside 68.25
    // unless the target carries 30 blobs; 14 inside 15 within 10 degrees; 15 once, inside 30,
    // below 8.33 fuel, within 30 degrees; 16 inside 52.5 with the target beyond 150 degrees;
    // 17 inside 15 behind, inside 10, or with a full tank; 19 inside 3.925 within 45 degrees;
    // 20 inside 40 at a frail target; 22 inside 75 or with half a tank; 23 never; 7 and 18
    // always; 4 whenever it does not fire.
    const Rivi rivit[] = {
        {0, 1.7, 0, -1, false, EI_MUUTA, true}, {0, 1.9, 0, -1, true, EI_MUUTA, false},
        {0, 50, 0, -1, false, AMMUS_5, true}, {0, 50, 0, -1, true, AMMUS_6, false},
        {1, 24, 90, -1, false, EI_MUUTA, true}, {1, 24, 90, -1, true, EI_MUUTA, false},
        {1, 26, 90, -1, false, EI_MUUTA, false}, {1, 24, 0, -1, false, EI_MUUTA, false},
        {2, 2.9, 0, -1, false, EI_MUUTA, true}, {2, 3.1, 0, -1, true, EI_MUUTA, false},
        {2, 6.9, 0, -1, false, KOHDE_VASTAAN, true}, {2, 7.1, 0, -1, true, KOHDE_VASTAAN, false},
        {3, 31, 100, -1, false, EI_MUUTA, true}, {3, 31, 100, -1, true, EI_MUUTA, false},
        {3, 33, 100, -1, false, EI_MUUTA, false}, {3, 31, 80, -1, false, EI_MUUTA, false},
        {4, 60, 20, -1, false, EI_MUUTA, true},
        {5, 43, 0, -1, false, EI_MUUTA, true}, {5, 41, 0, -1, true, EI_MUUTA, false},
        {5, 43, 0, -1, true, PUOLI_ENERGIAA, false},
        {6, 5.9, 0, -1, false, EI_MUUTA, true}, {6, 6.0, 0, -1, true, EI_MUUTA, false},
        {7, 30, 0, -1, false, EI_MUUTA, true},
        {8, 30, 100, -1, false, EI_MUUTA, true}, {8, 30, 100, -1, true, EI_MUUTA, false},
        {8, 30, 80, -1, false, EI_MUUTA, false},
        {9, 18, 100, -1, false, EI_MUUTA, true}, {9, 16, 100, -1, true, EI_MUUTA, false},
        {9, 18, 0, -1, true, EI_MUUTA, false},
        {10, 13, 0, -1, false, EI_MUUTA, true}, {10, 15, 0, -1, true, EI_MUUTA, false},
        {11, 27, 0, -1, false, EI_MUUTA, true}, {11, 25, 0, -1, true, EI_MUUTA, false},
        {11, 15, 0, -1, false, SUOJA_PAALLA, true}, {11, 17, 0, -1, true, SUOJA_PAALLA, false},
        {12, 30, 0, 29, false, EI_MUUTA, true}, {12, 30, 0, 30, true, EI_MUUTA, false},
        {13, 68, 0, -1, false, EI_MUUTA, true}, {13, 69, 0, -1, true, EI_MUUTA, false},
        {13, 60, 0, -1, true, KOHTEESSA_LIMAA, false},
        {14, 14, 5, -1, false, EI_MUUTA, true}, {14, 16, 5, -1, true, EI_MUUTA, false},
        {14, 14, 12, -1, true, EI_MUUTA, false},
        {15, 29, 20, 8, false, EI_MUUTA, true}, {15, 29, 20, 9, false, EI_MUUTA, false},
        {15, 29, 20, 8, true, EI_MUUTA, false}, {15, 29, 35, 8, false, EI_MUUTA, false},
        {16, 52, 160, -1, false, EI_MUUTA, true}, {16, 53, 160, -1, true, EI_MUUTA, false},
        {16, 30, 140, -1, true, EI_MUUTA, false},
        {17, 9, 0, 29, false, EI_MUUTA, true}, {17, 11, 0, 29, true, EI_MUUTA, false},
        {17, 14, 160, 29, false, EI_MUUTA, true}, {17, 16, 160, 29, true, EI_MUUTA, false},
        {17, 100, 0, 30, false, EI_MUUTA, true},
        {18, 30, 0, -1, false, EI_MUUTA, true},
        {19, 3.9, 0, -1, false, EI_MUUTA, true}, {19, 3.95, 0, -1, true, EI_MUUTA, false},
        {19, 3, 50, -1, true, EI_MUUTA, false},
        {20, 39, 0, -1, false, EI_MUUTA, true}, {20, 41, 0, -1, true, EI_MUUTA, false},
        {21, 30, 100, -1, false, EI_MUUTA, true}, {21, 30, 80, -1, false, EI_MUUTA, false},
        {22, 74, 0, 29, false, EI_MUUTA, true}, {22, 76, 0, 29, true, EI_MUUTA, false},
        {22, 76, 0, 30, false, EI_MUUTA, true},
        {23, 30, 0, -1, true, EI_MUUTA, false},
    };
    aja(rivit, sizeof rivit / sizeof rivit[0], &Player::pease);
}

} // namespace

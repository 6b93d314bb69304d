// Flight: slime, turning, the fuel rules, the ships that fly by their own rules,
// ship contacts and ramming, sparks by detail, the heading range.
#include <algorithm>
#include <cmath>

#include "Player_liiku.h"
#include "net.h"
#include "test_frame_ottelu.h"

namespace {

using Lento = Ottelu;

TEST_F(Lento, SlimeLeavesAFifthOfThrustAndTurningAtThirtyBlobs)
{
    struct Tapaus {
        int laiva;
        int limoja;
        double osuus;
    };
    const Tapaus tapaukset[] = {{1, 15, 0.6}, {1, 30, 0.2}, {4, 30, 0.2}, {6, 30, 0.2}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva << ", " << t.limoja << " blobs");
        Player& puhdas = aseta(0, t.laiva, 100, 50, 30);
        Player& limainen = aseta(1, t.laiva, -100, -50, 30);
        limainen.limacount = t.limoja;
        for (Player* p : {&puhdas, &limainen}) {
            p->pylos = true;
            p->pleft = true;
            p->liiku();
        }
        const double v0 = std::hypot(puhdas.xvauhti, puhdas.yvauhti);
        const double v1 = std::hypot(limainen.xvauhti, limainen.yvauhti);
        EXPECT_NEAR(v1 / v0, t.osuus, 1e-3);
        EXPECT_NEAR(limainen.kulma - 30, t.osuus * alus[t.laiva].kaantonopeus, 1e-4);
        EXPECT_NEAR(puhdas.kulma - 30, alus[t.laiva].kaantonopeus, 1e-4);
    }
}

TEST_F(Lento, BothTurnKeysCancelWhateverTheFactor)
{
    struct Tapaus {
        int laiva;
        bool suoja;
        int limoja;
    };
    // Plain, fuel shield (x1.5), twin-gun mode (/5), slimed, and steerable shots.
    const Tapaus tapaukset[] = {{1, false, 0}, {15, true, 0}, {11, true, 0}, {22, false, 7},
                                {14, false, 0}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva);
        Player& p = aseta(0, t.laiva, 100, 50, 37);
        p.suojapaalla = t.suoja;
        p.limacount = t.limoja;
        p.pati[0].aika = 50;
        p.pati[0].kulma = 12;
        p.pleft = p.pright = true;
        p.liiku();
        EXPECT_NEAR(p.kulma, 37, 1e-4);
        EXPECT_NEAR(p.pati[0].kulma, 12, 1e-4);
    }
}

TEST_F(Lento, FuelExactlyEqualToTheCostIsEnough)
{
    // Costs a float tank holds exactly.
    struct Tapaus {
        int laiva;
        bool erikoinen;  // the special's easefuel, else the weapon's patifuel
    };
    const Tapaus tapaukset[] = {{0, false}, {1, false}, {3, false}, {0, true}, {2, true}, {6, true}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva << (t.erikoinen ? " special" : " weapon"));
        Player& p = aseta(0, t.laiva, 100, 50);
        const double hinta = t.erikoinen ? alus[t.laiva].easefuel : alus[t.laiva].patifuel;
        p.fuel = static_cast<float>(hinta);
        ASSERT_EQ(p.fuel, hinta);
        EXPECT_TRUE(t.erikoinen ? saaKayttaaErikoista(p, true) : saaAmpua(p, true));
        p.fuel = std::nextafter(p.fuel, -1.0f);
        EXPECT_FALSE(t.erikoinen ? saaKayttaaErikoista(p, true) : saaAmpua(p, true));
    }
}

TEST_F(Lento, ATurretHoldsWhileFiringOnExactFuelAndSwingsBackOtherwise)
{
    struct Tapaus {
        float polttoaine;  // relative to the cost
        bool liipaisin;
        float asekulma;    // after one step, from 20 with the heading at 0
    };
    // Ship 4 with its shell in flight: the trigger then neither fires nor pays, so the turret
    // sees the state before the pull.
    const float hinta = static_cast<float>(alus[4].patifuel);
    const Tapaus tapaukset[] = {{0, true, 20}, {-0.5f, true, 18.5f}, {0, false, 18.5f}};
    for (const Tapaus& t : tapaukset) {
        Player& p = aseta(0, 4, 100, 50, 0);
        p.pati[0].aika = 500;
        p.asekulma = 20;
        p.fuel = hinta + t.polttoaine;
        p.pfire = t.liipaisin;
        p.liiku();
        EXPECT_FLOAT_EQ(p.asekulma, t.asekulma) << "fuel " << p.fuel << " trigger " << t.liipaisin;
    }
}

TEST_F(Lento, TheFuelShieldSilencesTheGunAndDrainsUntilEmpty)
{
    Player& p = aseta(0, 15, 100, 50);
    p.suojapaalla = true;
    p.fuel = 20;
    EXPECT_FALSE(saaAmpua(p, true));
    int askelia = 0;
    while (p.suojapaalla && askelia < 10000) {
        p.liiku();
        askelia++;
    }
    EXPECT_FALSE(p.suojapaalla);
    EXPECT_GE(p.fuel, 0);
    EXPECT_LT(askelia, 10000);
}

TEST_F(Lento, Ship18ReversesOncePerPressOfThrust)
{
    Player& p = aseta(0, 18, 0, 100, 10);
    const bool napit[] = {false, true, true, true, false, true, true, false, false, true};
    float edellinen = p.kulma;
    int kaannoksia = 0;
    for (bool n : napit) {
        p.pylos = n;
        p.liiku();
        if (std::fabs(p.kulma - edellinen) > 90)
            kaannoksia++;
        edellinen = p.kulma;
    }
    EXPECT_EQ(kaannoksia, 3);
    EXPECT_FLOAT_EQ(p.kulma, -170);
}

TEST_F(Lento, Ship6StopsWhenThrustEndsAndShips18And22NeverStop)
{
    struct Tapaus {
        int laiva;
        double vauhti;  // after a frame with thrust released
    };
    const Tapaus tapaukset[] = {{6, 0}, {18, alus[18].nopeus}, {22, alus[22].nopeus}, {1, -1}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva);
        Player& p = aseta(0, t.laiva, 50, 60, 0);
        p.pylos = true;
        p.liiku();
        p.pylos = false;
        const float x0 = p.x, y0 = p.y;
        p.liiku();
        const double v = std::hypot(p.xvauhti, p.yvauhti);
        if (t.vauhti < 0) {
            EXPECT_GT(v, 0);  // an ordinary ship coasts
        } else {
            EXPECT_NEAR(v, t.vauhti, 1e-6);
            EXPECT_NEAR(std::hypot(p.x - x0, p.y - y0), t.vauhti, 1e-5);
        }
    }
}

TEST_F(Lento, AtRestTheLighterShipIsPushedHarder)
{
    // A light ship running into a heavy one at rest, and the other way round.
    struct Tapaus {
        int liikkuva, levossa;
    };
    const Tapaus tapaukset[] = {{17, 16}, {16, 17}, {1, 1}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << t.liikkuva << " into " << t.levossa);
        Player& b = aseta(0, t.liikkuva, 0, 60);
        Player& a = aseta(1, t.levossa, 3.5f, 60);
        b.xvauhti = 0.2f;
        ASSERT_TRUE(a.tormaa(b.x + b.xvauhti, b.y + b.yvauhti, b.alus.sade, 0));
        // Equal and opposite impulses: each change is inversely as its mass.
        const double da = a.xvauhti, db = 0.2f - b.xvauhti;
        EXPECT_GT(da, 0);
        EXPECT_NEAR(da * a.alus.paino, db * b.alus.paino, 1e-4);
        if (a.alus.paino < b.alus.paino) {
            EXPECT_GT(da, db);
        }
        if (a.alus.paino > b.alus.paino) {
            EXPECT_LT(da, db);
        }
    }
}

TEST_F(Lento, ShipsApartDoNotTouch)
{
    Player& b = aseta(0, 1, 0, 60);
    Player& a = aseta(1, 1, 20, 60);
    b.xvauhti = 0.5f;
    EXPECT_FALSE(a.tormaa(b.x + b.xvauhti, b.y + b.yvauhti, b.alus.sade, 0));
    EXPECT_EQ(a.xvauhti, 0);
    EXPECT_EQ(b.xvauhti, 0.5f);
}

TEST_F(Lento, RammingHurtsUnlessTheShieldIsUp)
{
    struct Tapaus {
        int rammaaja, kohde;
        bool kilpi;
        double menetys;       // energy the target loses
        float rammaajanTankki;
    };
    const Tapaus tapaukset[] = {
        {15, 1, false, alus[15].edamage, 10},
        // Ship 14 rams with its whole tank, refuelled once this frame before the contact.
        {14, 1, false, (10 + alus[14].tankkaus) * alus[14].edamage / alus[14].fuel, 0},
        {14, 0, true, 0, 10},
        {15, 0, true, 0, 10},
        {1, 3, false, 0, 10},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << t.rammaaja << " rams " << t.kohde);
        Player& r = aseta(0, t.rammaaja, 0, 60);
        Player& k = aseta(1, t.kohde, 3, 60);
        r.fuel = 10;
        k.suojapaalla = t.kilpi;
        const float e0 = k.energia;
        r.liiku();
        EXPECT_NEAR(e0 - k.energia, t.menetys, 1e-5);
        EXPECT_NEAR(r.fuel, t.rammaajanTankki + (t.rammaajanTankki < 10 ? 0 : alus[t.rammaaja].tankkaus),
                    1e-5);
    }
}

TEST_F(Lento, SparksAndSmokeFollowTheDetailSetting)
{
    struct Tapaus {
        int laiva;
        int detail;
        bool vaurio;
        int kipinoita;  // in the pool after one thrusting frame; -1: at least one
    };
    const Tapaus tapaukset[] = {
        {1, 0, false, 0}, {1, 1, false, 1}, {1, 3, false, 3}, {4, 2, false, 2},
        {16, 3, false, 0}, {22, 3, false, 0},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva << " detail " << t.detail);
        for (int i = 0; i < sirpaleita; i++)
            sirpale[i].aika = 0;
        sets->detail = t.detail;
        Player& p = aseta(0, t.laiva, 100, 50);
        p.pylos = true;
        p.liiku();
        EXPECT_EQ(elossaSirpaleita(), t.kipinoita);
    }
    // Low detail: a badly damaged ship thrusting for a long time emits nothing at all.
    sets->detail = 0;
    Player& p = aseta(0, 1, 100, 50);
    p.energia = 0.1f;
    p.pylos = true;
    for (int n = 0; n < 2000; n++)
        p.liiku();
    EXPECT_EQ(elossaSirpaleita(), 0);
    EXPECT_EQ(p.kaasujalki[0].alpha, 1);
    // The same ship at detail 1 smokes.
    sets->detail = 1;
    p.pylos = false;
    int savua = 0;
    for (int n = 0; n < 200; n++) {
        p.liiku();
        savua = std::max(savua, elossaSirpaleita());
    }
    EXPECT_GT(savua, 0);
}

TEST_F(Lento, SparksTakeOnlyFreeSlotsAndStopAtTheEndOfThePool)
{
    for (int i = 0; i < sirpaleita; i++)
        sirpale[i].aika = 5;
    sirpale[sirpaleita - 1].aika = 0;
    Player& p = aseta(0, 1, 100, 50);
    p.pylos = true;
    p.liiku();
    for (int i = 0; i < sirpaleita - 1; i++)
        ASSERT_EQ(sirpale[i].aika, 5) << i;
    EXPECT_GT(sirpale[sirpaleita - 1].aika, 5);
}

TEST_F(Lento, TheHeadingStaysWithinHalfATurn)
{
    struct Tapaus {
        int laiva;
        float kulma;
        bool vasen, oikea, kaasu;
    };
    const Tapaus tapaukset[] = {
        {22, 179, true, false, false}, {22, -179, false, true, false}, {18, 170, false, false, true},
        {18, -170, false, false, true}, {15, 180, true, false, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva << " from " << t.kulma);
        Player& p = aseta(0, t.laiva, 0, 100, t.kulma);
        p.pleft = t.vasen;
        p.pright = t.oikea;
        p.pylos = t.kaasu;
        for (int n = 0; n < 500; n++) {
            p.liiku();
            ASSERT_GE(p.kulma, -180);
            ASSERT_LE(p.kulma, 180);
            if (t.laiva == 18)
                p.pylos = n % 2 == 1;
        }
    }
}

TEST_F(Lento, AClientFliesTheReportedButtonsButLeavesTheHeadingToTheHost)
{
    joinpeli = true;
    Player& p = aseta(0, 1, 100, 50, 40);
    p.pylos = p.pleft = false;
    p.kaasu = true;
    p.joinleft = true;
    p.liiku();
    EXPECT_FLOAT_EQ(p.kulma, 40);
    EXPECT_FLOAT_EQ(p.x, 100);  // the position comes from the host
    EXPECT_GT(std::hypot(p.xvauhti, p.yvauhti), 0);
    joinpeli = false;
}

TEST_F(Lento, TheWallsPushBackSoftly)
{
    // The same ship just inside and just outside the right wall, one frame apart in nothing else.
    struct Tapaus {
        int laiva;
        bool suoja;
        double tyonto;  // extra velocity of the ship outside
        double siirto;  // extra position change of the ship outside
    };
    const Tapaus tapaukset[] = {
        {1, false, -0.02, 0}, {15, true, -0.2, 0}, {11, true, -0.02, 0}, {6, false, 0, -alus[6].nopeus},
        {22, false, 0, -alus[22].nopeus},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva);
        Player& sisalla = aseta(0, t.laiva, 150, 0, 90);
        Player& ulkona = aseta(1, t.laiva, 170, 0, 90);
        for (Player* p : {&sisalla, &ulkona}) {
            p->suojapaalla = t.suoja;
            p->liiku();
        }
        EXPECT_NEAR(ulkona.xvauhti - sisalla.xvauhti, t.tyonto, 1e-6);
        EXPECT_NEAR((ulkona.x - 170) - (sisalla.x - 150), t.tyonto + t.siirto, 1e-5);
    }
}

} // namespace

namespace {

// Ship 22 thrusts whatever its key says, but that is the ship's rule, not the pilot's key:
// the next ship after a respawn thrusts only while the key is held. The host still reports
// ship 22 as thrusting in its state record, as before.
TEST_F(Lento, ShipTwentyTwosForcedThrustEndsWithTheShip)
{
    struct Tapaus {
        const char* nimi;
        bool nappi;
        bool tyontaa;
    };
    const Tapaus tapaukset[] = {{"key up", false, false}, {"key held", true, true}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        Player& p = aseta(0, 22, 100, 50);
        p.ihmispelaaja = true;
        p.pylos = t.nappi;  // the key as the player holds it from here on
        for (int n = 0; n < 5; n++)
            p.liiku();
        EXPECT_GT(std::hypot(p.xvauhti, p.yvauhti), 0) << "ship 22 flies with the key up";
        unsigned char tavut[64];
        Kursori k = kursori(tavut, sizeof(tavut));
        ASSERT_EQ(kirjotaCoords(k, &p), 13);
        EXPECT_EQ(tavut[12] & 4, 4) << "the state record shows ship 22 thrusting";

        // The respawn: a new ship at rest; no key event came in between.
        p.uudestaan(alus[1]);
        p.x = 100;
        p.y = 50;
        p.xvauhti = p.yvauhti = 0;
        p.liiku();
        // The same ship that never was ship 22, with the same key.
        Player& verrokki = aseta(1, 1, 100, 50);
        verrokki.ihmispelaaja = true;
        verrokki.pylos = t.nappi;
        verrokki.liiku();
        EXPECT_DOUBLE_EQ(p.xvauhti, verrokki.xvauhti);
        EXPECT_DOUBLE_EQ(p.yvauhti, verrokki.yvauhti);
        EXPECT_EQ(std::hypot(p.xvauhti, p.yvauhti) > 1e-3, t.tyontaa) << std::hypot(p.xvauhti, p.yvauhti);
        EXPECT_EQ(p.pylos, t.nappi) << "the pilot's key flag is the key's";
        k = kursori(tavut, sizeof(tavut));
        ASSERT_EQ(kirjotaCoords(k, &p), 13);
        EXPECT_EQ((tavut[12] & 4) != 0, t.nappi);
    }
}

} // namespace

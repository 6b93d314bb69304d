// The arena's statistics hooks: a frame with a zap that kills and a pilot the planet kills
// records the shot, the hit, its damage, the kill and both deaths on the right slots.
#include "test_frame_ottelu.h"
#include "tilasto.h"

namespace {

using Tilastot = Ottelu;

TEST_F(Tilastot, AZapKillAndAPlanetDeathAreCountedOnTheirSlots)
{
    players = 3;
    for (int i = 0; i < players; i++)
        player[i].ihmispelaaja = true;
    Player& ampuja = aseta(0, 6, -100, 60);
    ampuja.pfire = true;
    aseta(1, 1, -90, 60).energia = 1;
    aseta(2, 1, 0, 5).energia = 3;

    Ottelutilasto t{};
    for (int& o : t.viimeinenOsuja)
        o = OSUJA_EI;
    tilasto = &t;
    calculateFrame(0);
    tilasto = nullptr;

    EXPECT_EQ(t.laukaukset[0], 1);
    EXPECT_EQ(t.osumat[0], 1);
    EXPECT_DOUBLE_EQ(t.vahinko[0], 2) << "ship 6's zap takes 2";
    EXPECT_EQ(t.tapot[0], 1);
    EXPECT_EQ(t.kuolemat[1], 1);
    EXPECT_EQ(t.planeettakuolemat[1], 0);
    EXPECT_EQ(t.kuolemat[2], 1);
    EXPECT_EQ(t.planeettakuolemat[2], 1);
    EXPECT_EQ(t.tapot[1] + t.tapot[2], 0);
    EXPECT_EQ(t.kuolemat[0], 0);
    EXPECT_EQ(t.viimeinenOsuja[1], OSUJA_EI) << "a death clears whose kill the next one is";
}

} // namespace

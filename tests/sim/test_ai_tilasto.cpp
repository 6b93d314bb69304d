// The statistics hooks: a frame with a zap that kills and a pilot the planet kills records
// the shot, the hit, its damage, the kill and both deaths on the right slots; each death's
// cause goes to the pilot's record and to the kill feed.
#include "test_frame_ottelu.h"
#include "tilasto.h"

namespace {

using Tilastot = Ottelu;

// One real frame drives every counter: pilot 0's zap finds pilot 1 ten units away, while pilot 2
// is left to the planet. The frame reports through the global `tilasto`, so the test points it at
// a record of its own.
TEST_F(Tilastot, AZapKillAndAPlanetDeathAreCountedOnTheirSlots)
{
    players = 3;
    for (int i = 0; i < players; i++)
        player[i].ihmispelaaja = true;
    Player& ampuja = aseta(0, 6, -100, 60);
    ampuja.pfire = true;
    aseta(1, 1, -90, 60).energia = 1;
    aseta(2, 1, 0, 5).energia = 3;

    // Zero-filling is not enough for `viimeinenOsuja`: its "nobody" value is OSUJA_EI, so each
    // slot is set by hand before the first hit.
    Ottelutilasto t{};
    for (int& o : t.viimeinenOsuja)
        o = OSUJA_EI;
    tilasto = &t;
    calculateFrame(0);
    // `t` is a local, so the global pointer must be cleared before the test ends or later frames
    // would write through a dangling pointer.
    tilasto = nullptr;

    EXPECT_EQ(t.laukaukset[0], 1);
    EXPECT_EQ(t.osumat[0], 1);
    // Pilot 1 had 1 energy left, yet the full 2 is counted: damage is not cut to what the target
    // still had.
    EXPECT_DOUBLE_EQ(t.vahinko[0], 2) << "ship 6's zap takes 2";
    EXPECT_EQ(t.tapot[0], 1);
    EXPECT_EQ(t.kuolemat[1], 1);
    EXPECT_EQ(t.planeettakuolemat[1], 0);
    EXPECT_EQ(t.kuolemat[2], 1);
    EXPECT_EQ(t.planeettakuolemat[2], 1);
    // The planet's victim earns nobody a kill, so pilot 0's single kill is the only one.
    EXPECT_EQ(t.tapot[1] + t.tapot[2], 0);
    EXPECT_EQ(t.kuolemat[0], 0);
    EXPECT_EQ(t.viimeinenOsuja[1], OSUJA_EI) << "a death clears whose kill the next one is";
}

TEST_F(Tilastot, TheGamesRecordKeepsEachDeathsCauseAndTheFeed)
{
    players = 3;
    for (int i = 0; i < players; i++)
        player[i].ihmispelaaja = true;
    aseta(0, 6, -100, 60).pfire = true;
    aseta(1, 1, -90, 60).energia = 1;
    aseta(2, 1, 0, 5).energia = 3;
    // A stale figure, so that the check for 0 below proves the start clears the record.
    ottelunTilasto.tapot[0] = 9;  // an earlier match's figures
    // Deaths are stamped from this counter, not from calculateFrame's argument: the frame runs
    // with 0 but the records say 77.
    oldframecounter = 77;
    aloitaOttelunTilasto();
    EXPECT_EQ(tilasto, &ottelunTilasto);
    EXPECT_EQ(ottelunTilasto.tapot[0], 0) << "a new match starts from nothing";
    calculateFrame(0);
    lopetaTilasto();
    const Ottelutilasto& t = ottelunTilasto;
    EXPECT_EQ(t.tapot[0], 1);
    EXPECT_EQ(t.viimeisin[1].syy, SYY_PILOTTI);
    EXPECT_EQ(t.viimeisin[1].tappaja, 0);
    EXPECT_EQ(t.viimeisin[1].freimi, 77);
    EXPECT_EQ(t.viimeisin[2].syy, SYY_PLANEETTA);
    EXPECT_EQ(t.viimeisin[0].kuollut, -1) << "pilot 0 never died";
    // Deaths in slot order: pilot 2's is the newer.
    EXPECT_EQ(t.syote[0].kuollut, 2);
    EXPECT_EQ(t.syote[1].kuollut, 1);
    EXPECT_EQ(t.syote[2].kuollut, -1);
}

// Each source of the last hit, one death each, then more deaths than the feed holds.
TEST_F(Tilastot, EachSourceOfTheLastHitNamesTheCauseAndTheFeedKeepsTheNewestFour)
{
    players = 4;
    aloitaOttelunTilasto();
    struct {
        const char* nimi;
        // `a` is pilot 0 and `b` is pilot 1, the one who dies in every case.
        void (*osu)(Player& a, Player& b);
        Kuolinsyy syy;
        // `tapotA` is how much the case adds to pilot 0's kills, not the running total.
        int tappaja, tapotA;
    } const tapaukset[] = {
        {"nothing hit it", [](Player&, Player&) {}, SYY_TUNTEMATON, -1, 0},
        {"pilot 0's shot", [](Player& a, Player& b) { tilastoiOsuma(a, b, 3); }, SYY_PILOTTI, 0, 1},
        {"its own shot after pilot 0's", [](Player& a, Player& b) { tilastoiOsuma(a, b, 3); tilastoiOsuma(b, b, 1); }, SYY_OMA, -1, 0},
        {"pilot 0's shot after its own", [](Player& a, Player& b) { tilastoiOsuma(b, b, 1); tilastoiOsuma(a, b, 3); }, SYY_PILOTTI, 0, 1},
        {"the planet after pilot 0's shot", [](Player& a, Player& b) { tilastoiOsuma(a, b, 3); tilastoiPlaneetta(b); }, SYY_PLANEETTA, -1, 0},
        {"a hit that took nothing", [](Player& a, Player& b) { tilastoiOsuma(a, b, 0); }, SYY_TUNTEMATON, -1, 0},
    };
    int n = 0;
    // The cases share one record, so each relies on the death before it having cleared the last
    // hitter. Otherwise the closing zero-damage case would inherit the planet as its cause instead
    // of SYY_TUNTEMATON.
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const long tapotEnnen = ottelunTilasto.tapot[0];
        oldframecounter = 100 + n;
        t.osu(player[0], player[1]);
        tilastoiKuolema(player[1]);
        const Kuolinilmoitus& k = ottelunTilasto.viimeisin[1];
        EXPECT_EQ(k.kuollut, 1);
        EXPECT_EQ(k.syy, t.syy);
        EXPECT_EQ(k.tappaja, t.tappaja);
        EXPECT_EQ(k.freimi, 100 + n);
        EXPECT_EQ(ottelunTilasto.tapot[0] - tapotEnnen, t.tapotA);
        EXPECT_EQ(ottelunTilasto.syote[0].freimi, 100 + n) << "the newest death leads the feed";
        n++;
    }
    EXPECT_EQ(ottelunTilasto.osumat[1], 0) << "own shots are no hits";
    EXPECT_EQ(ottelunTilasto.kuolemat[1], n);
    // Six deaths are stamped 100 to 105, so the feed reads 105, 104, 103, 102 and the two oldest
    // have dropped out.
    for (int i = 0; i < SYOTTEEN_PITUUS; i++)
        EXPECT_EQ(ottelunTilasto.syote[i].freimi, 100 + n - 1 - i) << i;
    lopetaTilasto();
    EXPECT_EQ(tilasto, nullptr);
}

} // namespace

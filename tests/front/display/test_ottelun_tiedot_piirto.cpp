// What a match tells its players, in the picture: each piece (the marker over a ship at the
// keys, a panel's death line, the kill feed, the scoreboard under Tab, the objective's goal)
// changes the picture when it should and leaves it exactly as it was when it should not; a
// human pilot's shot is drawn a few pixels across however far the camera is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "harness.h"
#include "ikkunatesti.h"
#include "main.h"
#include "ohjaimet.h"
#include "scene_piirra.h"
#include "tilasto.h"

namespace {

using OttelunTiedotKuvassa = IkkunaTesti<1024, 768>;

// Pixels that differ between two pictures inside x0..x1, y0..y1 (rows from the top).
int eroavat(const Kuva& a, const Kuva& b, int x0 = 0, int y0 = 0, int x1 = 1024, int y1 = 768)
{
    int n = 0;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++)
            n += a.px(x, y)[0] != b.px(x, y)[0] || a.px(x, y)[1] != b.px(x, y)[1] || a.px(x, y)[2] != b.px(x, y)[2];
    return n;
}

Kuva kuva()
{
    piirraKuva();
    return lueKuva();
}

TEST_F(OttelunTiedotKuvassa, EachPieceIsDrawnWhenAndOnlyWhenItShould)
{
    if (eiAjeta())
        return;
    struct {
        const char* nimi;
        int tila;
        std::function<void()> pohja, muutos;
        bool piirtyy;
        int x0, y0, x1, y1;  // where the change must show (the whole picture when it must not)
    } const tapaukset[] = {
        {"a marker over the human pilot", 1, [] { player[0].ihmispelaaja = false; },
         [] { player[0].ihmispelaaja = true; }, true, 150, 300, 260, 420},
        {"no marker over a dead human pilot", 1, [] { player[0].ihmispelaaja = false; player[0].kuolema = 300; },
         [] { player[0].ihmispelaaja = true; }, false, 0, 0, 1024, 768},
        {"a death line on a dead pilot's panel", 1, [] { player[2].kuolema = 0; },
         [] { player[2].kuolema = 300; }, true, 20, 700, 200, 768},
        {"no death line for a pilot out of a credit match", 1,
         [] { pistepeli = true; player[2].pisteet = -1; player[2].kuolema = 0; },
         [] { player[2].kuolema = 300; }, false, 0, 0, 1024, 768},
        {"the kill feed within five seconds", 1, [] { oldframecounter = 2000; },
         [] { oldframecounter = 1000; }, true, 300, 620, 724, 720},
        {"no feed entry from five seconds on", 1, [] { oldframecounter = 2000; },
         [] { oldframecounter = 1490; }, false, 0, 0, 1024, 768},
        {"the scoreboard under Tab", 1, [] { tabpidetty = false; }, [] { tabpidetty = true; }, true, 140, 300, 880, 440},
        {"the goal in an objective match's first five seconds", 3, [] { ottelunTilasto.alkufreimi = 400; },
         [] { ottelunTilasto.alkufreimi = 900; }, true, 250, 150, 780, 200},
        {"no goal from five seconds on", 3, [] { ottelunTilasto.alkufreimi = 400; },
         [] { ottelunTilasto.alkufreimi = 500; }, false, 0, 0, 1024, 768},
        {"no goal in a plain match", 1, [] { ottelunTilasto.alkufreimi = 400; },
         [] { ottelunTilasto.alkufreimi = 900; }, false, 0, 0, 1024, 768},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        asetaEnsimmainenOttelu(t.tila);
        t.pohja();
        const Kuva ennen = kuva();
        t.muutos();
        const Kuva jalkeen = kuva();
        const int sisalla = eroavat(ennen, jalkeen, t.x0, t.y0, t.x1, t.y1);
        if (t.piirtyy) {
            EXPECT_GT(sisalla, 30);
        } else {
            EXPECT_EQ(sisalla, 0);
        }
        tabpidetty = false;
        pistepeli = false;
    }
    // Which picture has the board: the grey of its header row, which nothing else draws.
    asetaEnsimmainenOttelu(1);
    for (bool tab : {false, true}) {
        SCOPED_TRACE(tab ? "Tab held" : "Tab not held");
        tabpidetty = tab;
        const Kuva k = kuva();
        int harmaa = 0;
        for (int y = 300; y < 340; y++)
            for (int x = 140; x < 480; x++)
                harmaa += k.px(x, y)[0] == 178 && k.px(x, y)[1] == 178 && k.px(x, y)[2] == 178;
        if (tab)
            EXPECT_GT(harmaa, 50);
        else
            EXPECT_EQ(harmaa, 0);
    }
    tabpidetty = false;
    lopetaTilasto();
    players = PELAAJIA;
}

// The rectangle of the pixels that differ between two pictures inside a region, rows from
// the top; empty (x0 > x1) when none differ.
struct Alue {
    int x0, y0, x1, y1;
    bool tyhja() const { return x0 > x1; }
    bool leikkaa(const Alue& b) const
    {
        return !tyhja() && !b.tyhja() && x0 <= b.x1 && b.x0 <= x1 && y0 <= b.y1 && b.y0 <= y1;
    }
};

Alue muutos(const Kuva& a, const Kuva& b, const Alue& missa)
{
    Alue r = {missa.x1, missa.y1, missa.x0, missa.y0};
    for (int y = missa.y0; y < missa.y1; y++)
        for (int x = missa.x0; x < missa.x1; x++)
            if (a.px(x, y)[0] != b.px(x, y)[0] || a.px(x, y)[1] != b.px(x, y)[1] || a.px(x, y)[2] != b.px(x, y)[2]) {
                r.x0 = std::min(r.x0, x);
                r.y0 = std::min(r.y0, y);
                r.x1 = std::max(r.x1, x);
                r.y1 = std::max(r.y1, y);
            }
    return r;
}

// In a match's first seconds the keys stand under a top panel, in the lines of its death
// line: a pilot that dies then shows why it died and when it is back, and its keys come back
// once it flies; a living pilot's keys stay.
TEST_F(OttelunTiedotKuvassa, ADeadPilotsKeysGiveWayToItsDeathLine)
{
    if (eiAjeta())
        return;
    // Pilot 2 (top right) died a moment ago; pilots 1 and 2 are at the keys.
    asetaEnsimmainenOttelu(1);
    player[1].ihmispelaaja = true;
    const int kuolema = player[1].kuolema;
    ASSERT_GT(kuolema, 0);
    const Alue oikeaYla = {512, 0, 1024, 200};
    auto kuvaa = [](bool ohje, int kello) {
        nappiohjeAlkaa = ohje ? currenttime : -1;
        player[1].kuolema = kello;
        return kuva();
    };
    const Kuva kuollutIlman = kuvaa(false, kuolema), kuollutOhjein = kuvaa(true, kuolema);
    const Kuva elossaIlman = kuvaa(false, 0), elossaOhjein = kuvaa(true, 0);
    nappiohjeAlkaa = -1;
    player[1].kuolema = kuolema;

    const Alue kuolinrivi = muutos(elossaIlman, kuollutIlman, oikeaYla);
    const Alue ohjeElossa = muutos(elossaIlman, elossaOhjein, oikeaYla);
    const Alue ohjeKuolleena = muutos(kuollutIlman, kuollutOhjein, oikeaYla);
    ASSERT_FALSE(kuolinrivi.tyhja()) << "the death line is drawn";
    ASSERT_FALSE(ohjeElossa.tyhja()) << "the living pilot's keys are drawn";
    EXPECT_TRUE(ohjeElossa.leikkaa(kuolinrivi)) << "the keys stand where the death line goes";
    EXPECT_FALSE(ohjeKuolleena.leikkaa(kuolinrivi))
        << "keys " << ohjeKuolleena.x0 << "," << ohjeKuolleena.y0 << " - " << ohjeKuolleena.x1 << ","
        << ohjeKuolleena.y1 << " over the death line " << kuolinrivi.x0 << "," << kuolinrivi.y0 << " - "
        << kuolinrivi.x1 << "," << kuolinrivi.y1;
    EXPECT_GT(eroavat(kuollutIlman, kuollutOhjein, 0, 0, 512, 200), 30) << "pilot 1 flies: its keys stay";
    lopetaTilasto();
    players = PELAAJIA;
}

// Lit columns of the picture around (x, y): how wide a small sprite came out.
int leveys(const Kuva& k, int x, int y)
{
    int n = 0;
    for (int sx = x - 8; sx <= x + 8; sx++) {
        bool valoa = false;
        for (int sy = y - 8; sy <= y + 8; sy++)
            valoa = valoa || k.kirkkaus(sx, sy) > 120;
        n += valoa;
    }
    return n;
}

TEST_F(OttelunTiedotKuvassa, AHumanPilotsShotIsAtLeastThreePixelsAcross)
{
    if (eiAjeta())
        return;
    asetaTaso(0);
    tyhjaAreena(1);
    players = 2;
    asetaLentaja(0, 1, -100, 0, 90, 0);
    Player& p = player[0];
    for (int i = 0; i < p.alus.maxpadit; i++)
        p.pati[i].aika = 0;
    p.alus.patisade = 0.2;
    Pati& s = p.pati[0];
    s.aika = 100;
    s.x = 60;
    s.y = 40;
    s.kulma = 90;
    camposx = camposy = 0;
    camposz = 200;
    for (bool ihminen : {false, true}) {
        SCOPED_TRACE(ihminen ? "human" : "computer");
        p.ihmispelaaja = ihminen;
        piirraKuva();
        // The flat camera 235 units above the plane, 45 degrees of view over 768 rows.
        const double ppy = 0.5 * 768 / std::tan(22.5 * M_PI / 180) / 235;
        const int w = leveys(lueKuva(), static_cast<int>(512 + 60 * ppy), static_cast<int>(384 - 40 * ppy));
        if (ihminen)
            EXPECT_GE(w, 3);
        else
            EXPECT_LE(w, 2) << "a computer pilot's shot keeps its own size";
    }
    p.uudestaan(alus[1]);
    players = PELAAJIA;
    asetaTaso(3);
}

} // namespace

// The victory screen's per-pilot table and its row of winners, in the picture: for every
// pilot count and every ship, the table's last row ends above the tallest winner, and the
// winners stay above the "Enter: continue" line. Needs X and the generated data.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <functional>
#include <string>

#include "Menu.h"
#include "glapi.h"
#include "harness.h"
#include "ikkunatesti.h"
#include "main.h"
#include "peliloppu.h"

namespace {

using VoittoKuvassa = IkkunaTesti<1024, 768>;

// The first and last rows (from the top) with a lit pixel; -1, -1 in a black picture.
struct Rivit {
    int ylin = -1, alin = -1;
};

Rivit valaistutRivit(const Kuva& k)
{
    Rivit r;
    for (int y = 0; y < k.h; y++)
        for (int x = 0; x < k.w; x++)
            if (k.kirkkaus(x, y) > 24) {
                if (r.ylin < 0)
                    r.ylin = y;
                r.alin = y;
                break;
            }
    return r;
}

// One piece of the victory screen alone on black, as the screen draws it.
Rivit palanen(const std::function<void()>& piirra)
{
    asetaValikkoProjektio();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    piirra();
    palautaProjektio();
    return valaistutRivit(lueKuva());
}

// Draws the table, the winners without their team rings (the glow is no part of a model)
// and the hint line apart, and checks that they do not meet.
void tarkistaAsettelu()
{
    const Voittajat v = laskeVoittajat();
    ASSERT_GT(v.maara, 0);
    const VoittoAsettelu a = voittoAsettelu(v.paikat, v.maara, v.maara, false);
    const Rivit taulu = palanen([&] { piirraVoittoTaulu(a); });
    debugmode = true;
    const Rivit mallit = palanen([&] { piirraVoittajarivi(v.paikat, v.maara, v.maara, a); });
    debugmode = false;
    const Rivit vihje = palanen([] { vihjeRivi("Enter: continue"); });
    ASSERT_GE(taulu.alin, 0);
    ASSERT_GE(mallit.ylin, 0);
    EXPECT_LT(taulu.alin, mallit.ylin) << "the table's last row runs into the winners";
    EXPECT_LT(mallit.alin, vihje.ylin) << "the winners reach the hint line";
    EXPECT_GE(a.koko, 0.3f) << "glyphs too small to read";
}

TEST_F(VoittoKuvassa, TheTableEndsAboveTheWinnersForEveryPilotCount)
{
    if (eiAjeta())
        return;
    // The odd-numbered half of the pilots won, each on its own ship.
    for (int tila : {0, 3}) {
        for (int pelaajia = 2; pelaajia <= PELAAJIA; pelaajia++) {
            SCOPED_TRACE((tila ? "objective, " : "credits, ") + std::to_string(pelaajia) + " pilots");
            asetaVoitto(tila, pelaajia);
            tarkistaAsettelu();
        }
    }
    players = PELAAJIA;
}

TEST_F(VoittoKuvassa, EveryShipStaysUnderTheFullTable)
{
    if (eiAjeta())
        return;
    // Sixteen pilots, the most rows; the winners all on one ship, alone (the large row) or
    // eight of them (the small row).
    for (int laji = 0; laji < ALUKSIA; laji++) {
        for (int voittajia : {1, 8}) {
            SCOPED_TRACE("ship " + std::to_string(laji + 1) + ", " + std::to_string(voittajia) + " winners");
            asetaVoitto(0, PELAAJIA);
            for (int i = 0; i < PELAAJIA; i++) {
                const bool voitti = i % 2 == 1 && i / 2 < voittajia;
                if (voitti)
                    asetaLentaja(i, laji, 0, 0, 90, 1);
                player[i].pisteet = voitti ? 10 : -1;
            }
            tarkistaAsettelu();
        }
    }
    players = PELAAJIA;
}

} // namespace

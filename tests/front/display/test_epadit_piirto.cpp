// What the special projectiles and slime put on screen: the state each drawing leaves, ship 21's
// red bombs twice the size of their children, the bombs' and throwers' colours, and slime that
// rides and turns with its ship. Needs X and the generated data.
#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Sets.h"
#include "aluspiirto_osat.h"
#include "harness.h"
#include "ikkunatesti.h"
#include "main.h"
#include "scene.h"
#include "scene_piirra.h"

namespace {

class ErikoisPiirrot : public TyhjaAreenaTesti {};

void tyhjaRuutu()
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Resets the whole slot before filling it, so colour flags and timers from an earlier use can't
// leak into the case. The returned reference is the slot itself: callers set r, g or b on it to
// choose the kind of bomb. The index is not checked.
Pati& erikois(Player& p, int i, float x, float y)
{
    Pati& s = p.epati[i];
    s = Pati{};
    s.x = x;
    s.y = y;
    s.aika = 20;
    return s;
}

// Pixels brighter than `raja` on the picture row through (x, y), from x - leveys to x + leveys.
int valoisaLeveys(const Kuva& k, float x, float y, float leveys, int raja)
{
    // Both ends lie on one world row, so the pixel row comes from the first call and the second
    // call's is dropped into `tyhja`.
    double px0, py, px1, tyhja;
    ruudulle(x - leveys, y, -34, px0, py);
    ruudulle(x + leveys, y, -34, px1, tyhja);
    int n = 0;
    // Both end columns count, and columns outside the picture are skipped. The row has no such
    // test, so callers must pick a y that is in view.
    for (int sx = static_cast<int>(px0); sx <= static_cast<int>(px1); sx++)
        if (sx >= 0 && sx < k.w && k.kirkkaus(sx, static_cast<int>(py)) > raja)
            n++;
    return n;
}

const unsigned char* pikseli(const Kuva& k, double x, double y)
{
    double px, py;
    ruudulle(x, y, -34, px, py);
    return k.px(static_cast<int>(px), static_cast<int>(py));
}

TEST_F(ErikoisPiirrot, EachDrawingLeavesItsBlendWithOrWithoutAnythingLive)
{
    tyhjaRuutu();
    lahikamera(0, 0);
    GLint syvyys0;
    // The baseline is taken before any drawing, so an unmatched push or pop in a later case shows
    // up as a different depth.
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &syvyys0);
    // glGetError hands back one recorded error per call, so it is drained here to keep older
    // errors from being blamed on the first drawing.
    while (glGetError() != GL_NO_ERROR) {
    }
    auto tarkista = [&](GLint lahde, GLint kohde, const std::string& nimi) {
        GLint l, k, syvyys;
        glGetIntegerv(GL_BLEND_SRC, &l);
        glGetIntegerv(GL_BLEND_DST, &k);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &syvyys);
        EXPECT_TRUE(glIsEnabled(GL_BLEND)) << nimi;
        EXPECT_EQ(l, lahde) << nimi;
        EXPECT_EQ(k, kohde) << nimi;
        EXPECT_EQ(syvyys, syvyys0) << nimi;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << nimi;
    };
    // The case with nothing live matters as much as the one with three: the blend state must be
    // left the same even if no sprite is drawn.
    for (int laiva : {1, 5, 13, 16, 21, 23})
        for (int elavia : {0, 3}) {
            const std::string nimi = "specials of ship " + std::to_string(laiva) + ", " + std::to_string(elavia) + " live";
            asetaLentaja(0, laiva, 0, 0, 90, 0);
            for (int i = 0; i < elavia; i++)
                erikois(player[0], i, 3.0f * i, 0).r = 1;
            spriteTila();
            // Sets state that differs from what is expected afterwards, so the check passes only
            // if piirraePadit itself turns blending on and picks GL_ONE, GL_ONE. It has to follow
            // spriteTila, which could otherwise overwrite it.
            glDisable(GL_BLEND);
            glBlendFunc(GL_SRC_COLOR, GL_ZERO);
            player[0].piirraePadit();
            tarkista(GL_ONE, GL_ONE, nimi);
        }
    for (int blobeja : {0, 3}) {
        asetaLentaja(0, 1, 0, 0, 90, 0);
        for (int n = 0; n < blobeja; n++)
            player[0].lisaalima();
        spriteTila();
        // Same trick for slime: depth testing starts on and the blend factors start wrong, so
        // piirraLimat has to change both.
        glEnable(GL_DEPTH_TEST);
        glBlendFunc(GL_ONE, GL_ZERO);
        player[0].piirraLimat();
        tarkista(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, "slime, " + std::to_string(blobeja) + " blobs");
        EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    }
}

TEST_F(ErikoisPiirrot, ShipTwentyOnesRedBombsAreTwiceAsLargeAsTheirChildren)
{
    // The ship is put 20 units below the bombs, away from the row being measured.
    asetaLentaja(0, 21, 0, -20, 90, 0);
    erikois(player[0], 0, -3, 0).r = 1;
    erikois(player[0], 1, 3, 0).g = 1;
    tyhjaRuutu();
    lahikamera(0, 0);
    spriteTila();
    player[0].piirraePadit();
    const Kuva k = lueKuva();
    // The two spans, -5.5 to -0.5 and 0.5 to 5.5, don't overlap, so neither bomb is counted in the
    // other's width.
    const int punainen = valoisaLeveys(k, -3, 0, 2.5f, 40), vihrea = valoisaLeveys(k, 3, 0, 2.5f, 40);
    EXPECT_GT(vihrea, 5);
    // Passes for ratios from 1.65 to 2.35, for example 40 pixels against 20. The tolerance leaves
    // room for whole-pixel rounding and soft edges.
    EXPECT_NEAR(static_cast<double>(punainen) / vihrea, 2.0, 0.35) << punainen << " against " << vihrea;
    // Pink and pale green.
    const unsigned char* r = pikseli(k, -3, 0);
    const unsigned char* g = pikseli(k, 3, 0);
    EXPECT_GT(r[0], r[1]);
    EXPECT_GT(g[1], g[0]);
}

TEST_F(ErikoisPiirrot, ClusterBombsShowTheirGenerationAndSlimeThrowersAreGreen)
{
    asetaLentaja(0, 16, 0, -20, 90, 0);
    Pati& punainen = erikois(player[0], 0, -2, 0);
    punainen.r = 1;
    Pati& vihrea = erikois(player[0], 1, 0, 0);
    vihrea.g = 1;
    Pati& sininen = erikois(player[0], 2, 2, 0);
    sininen.b = 1;
    tyhjaRuutu();
    lahikamera(0, 0);
    spriteTila();
    // Ship 16's bombs take the texture the primaries left bound.
    player[0].piirraPadit();
    player[0].piirraePadit();
    Kuva k = lueKuva();
    const unsigned char* c = pikseli(k, -2, 0);
    EXPECT_GT(c[0], 100);
    // The bytes are added as ints, so the sum can't wrap: 15 + 4 passes, 200 + 100 fails.
    EXPECT_LT(c[1] + c[2], 20);
    c = pikseli(k, 0, 0);
    EXPECT_GT(c[1], 100);
    EXPECT_LT(c[0] + c[2], 20);
    c = pikseli(k, 2, 0);
    EXPECT_GT(c[2], 100);
    EXPECT_LT(c[0] + c[1], 20);

    asetaLentaja(0, 13, 0, -20, 90, 0);
    erikois(player[0], 0, 0, 0);
    // The clear is essential: the green cluster bomb was drawn at this same point and could
    // satisfy the checks below by itself.
    tyhjaRuutu();
    lahikamera(0, 0);
    spriteTila();
    player[0].piirraePadit();
    k = lueKuva();
    c = pikseli(k, 0, 0);
    EXPECT_GT(c[1], 3 * c[0]);
    EXPECT_GT(c[1], 3 * c[2]);
    // The ratios alone would accept a nearly black pixel such as 0, 1, 0, so a minimum brightness
    // is required too.
    EXPECT_GT(c[1], 80);
}

TEST_F(ErikoisPiirrot, SlimeRidesAndTurnsWithItsShip)
{
    // A blob 2 units along the ship's own x: with heading 90 it sits at +x of the ship, with
    // heading 180 the frame is turned a quarter and it sits at +y.
    for (float kulma : {90.0f, 180.0f}) {
        SCOPED_TRACE(testing::Message() << "heading " << kulma);
        asetaLentaja(0, 1, 10, 10, kulma, 0);
        Pati& blob = player[0].lima[0];
        blob = Pati{};
        blob.x = 2;
        blob.aika = 400;
        // The blob is written straight into slot 0 instead of through lisaalima, so the count has
        // to be set by hand.
        player[0].limacount = 1;
        tyhjaRuutu();
        lahikamera(10, 10);
        spriteTila();
        player[0].piirraLimat();
        lahikamera(10, 10);
        const Kuva k = lueKuva();
        // With the ship at (10, 10), the blob's offset of 2 lands at (12, 10) for heading 90 and
        // at (10, 12) for heading 180.
        const float bx = kulma == 90 ? 12 : 10, by = kulma == 90 ? 10 : 12;
        const unsigned char* c = pikseli(k, bx, by);
        EXPECT_GT(c[1], 80);
        EXPECT_GT(c[1], 3 * c[0]);
        // Samples the spot belonging to the other heading. At 180 that is (12, 10), where a blob
        // that ignored the turn would appear, so it must be dark.
        const unsigned char* muualla = pikseli(k, kulma == 90 ? 10 : 12, kulma == 90 ? 12 : 10);
        EXPECT_LT(muualla[1], 10);
        // Empties the slot and the count together so no blob carries over into the next heading.
        player[0].lima[0].aika = 0;
        player[0].limacount = 0;
    }
}

} // namespace

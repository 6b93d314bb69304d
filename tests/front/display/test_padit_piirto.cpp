// What a pilot's own effects put on screen: the status panel's place and bars, the exhaust
// trail of the ships that have one, the charge ball's glow, the lines of the line weapons,
// and the GL state each drawing leaves for the next. Needs X and the generated data.
#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Sets.h"
#include "aluspiirto_osat.h"
#include "glapi.h"
#include "harness.h"
#include "ikkunatesti.h"
#include "main.h"
#include "scene.h"
#include "scene_piirra.h"

namespace {

// Fixture for pictures of single effects: a test sets up a global pilot, draws one thing of it on
// black, reads the picture back and measures brightness or colour at points that ruudulle projects
// through the GL matrices then in force. The pilots, the camera and the GL state are global, so
// each test sets what its drawing depends on, and the matrices of a drawing must still stand, or
// be rebuilt, when its picture is measured.
class OmatPiirrot : public TyhjaAreenaTesti {
protected:
    // The panel tests set players to 4, 10 or 16. It is put back here rather than at the end of a
    // test, because gtest runs TearDown even after a failed assertion has left the test early.
    void TearDown() override { players = PELAAJIA; }
};

// The tests count whatever is lit as ink of the drawing under test, so anything left from the last
// picture has to go. It also leaves the modelview matrix at identity, ready for a camera or for
// the panel frame.
void tyhjaRuutu()
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// The head-up display's frame: the eye's axes, 30 units in front.
void paneelikehys()
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // With this shift a panel place such as (-14.5, 10) can be projected with z = 0.
    glTranslatef(0, 0, -30);
}

// Brightness summed over a square of `puoli` pixels around where (x, y, z) lands.
long valoaYmparilla(const Kuva& k, double x, double y, double z, int puoli)
{
    // Pixels of the square that fall outside the picture add nothing. With puoli = 3 the square is
    // 7 by 7, so 49 pixels, which is where the 49 in the trail thresholds comes from.
    double px, py;
    ruudulle(x, y, z, px, py);
    long n = 0;
    for (int dy = -puoli; dy <= puoli; dy++)
        for (int dx = -puoli; dx <= puoli; dx++) {
            const int sx = static_cast<int>(px) + dx, sy = static_cast<int>(py) + dy;
            if (sx >= 0 && sy >= 0 && sx < k.w && sy < k.h)
                n += k.kirkkaus(sx, sy);
        }
    return n;
}

// Colour at the one pixel where a point lands, as red, green and blue bytes. Unlike valoaYmparilla
// it has no range test, so the point must project inside the picture.
const unsigned char* pikseli(const Kuva& k, double x, double y, double z)
{
    double px, py;
    ruudulle(x, y, z, px, py);
    return k.px(static_cast<int>(px), static_cast<int>(py));
}

// Only pilot i's panel, on black.
Kuva paneeli(int i)
{
    tyhjaRuutu();
    paneelikehys();
    // A panel leaves the GL_ONE, GL_ONE blend behind, so the blend is set afresh here and a second
    // panel does not start from what the first one left.
    glBlendFunc(GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR);
    spriteTila();
    player[i].piirraGraffat();
    // Sets the frame again after the drawing, whatever matrix the panel left, since the callers
    // project panel coordinates with pikseli and ruudulle once this function has returned.
    paneelikehys();
    return lueKuva();
}

TEST_F(OmatPiirrot, EachPanelSitsAtItsPlaceForTheNumberOfPilots)
{
    // Expected panel origins. With 4 pilots the even numbers stand left and the odd ones right;
    // with 16 the sampled pilots 0, 5 and 7 stand left and 8, 13 and 15 right, in tighter rows.
    static const struct {
        int pelaajia, numero;
        float x, y;
    } paikat[] = {
        {4, 0, -14.5f, 10},      {4, 1, 12.5f, 10},     {4, 2, -14.5f, -10},  {4, 3, 12.5f, -10},
        {10, 4, -14.5f, 6.5f},   {10, 5, -14.5f, 3},    {10, 6, -14.5f, -2.5f}, {10, 7, -14.5f, -6},
        {10, 8, 12.5f, 6.5f},    {10, 9, 12.5f, -6},    {16, 0, -14.5f, 10},  {16, 5, -14.5f, -4.25f},
        {16, 7, -14.5f, -9.95f}, {16, 8, 12.5f, 10},    {16, 13, 12.5f, -4.25f}, {16, 15, 12.5f, -9.95f},
    };
    // Panel offsets shrink with the square root of the window width: 1 at 512 pixels, about 0.707
    // at 1024. The origins in the table are not scaled, only the distances from them. At 1024 the
    // bar middle of pilot 0 is thus sampled at x = -14.5 + 1.41 = -13.09.
    const float k = std::sqrt(512.0f / screenwidth);
    for (const auto& t : paikat) {
        SCOPED_TRACE(testing::Message() << t.pelaajia << " pilots, pilot " << t.numero);
        players = t.pelaajia;
        asetaLentaja(t.numero, 1, 0, 0, 90, t.numero);
        const Kuva kuva = paneeli(t.numero);
        // The middle of a full shield bar is green over the dim bar background.
        const unsigned char* p = pikseli(kuva, t.x + k * 2, t.y + k * 0.33f, 0);
        EXPECT_GT(p[1], 200);
        EXPECT_LT(p[0], 100);
        // All of the panel's ink lies in its box: texts from x -1.3 to 4.4, y -0.45 to 1.3.
        double x0, y0, x1, y1;
        // The box is the ink's extent with 0.3 units to spare on each side, times k. Its first
        // corner has the larger y because picture rows run downwards, which makes y0 the smaller
        // row.
        ruudulle(t.x + k * -1.6f, t.y + k * 1.6f, 0, x0, y0);
        ruudulle(t.x + k * 4.7f, t.y + k * -0.75f, 0, x1, y1);
        int sisalla = 0, ulkona = 0;
        for (int y = 0; y < kuva.h; y++)
            for (int x = 0; x < kuva.w; x++)
                if (kuva.kirkkaus(x, y) > 60)
                    (x >= x0 && x <= x1 && y >= y0 && y <= y1 ? sisalla : ulkona)++;
        // Enough ink inside proves that the panel was drawn at all; without this an empty picture
        // would pass the next check.
        EXPECT_GT(sisalla, 300);
        EXPECT_EQ(ulkona, 0);
    }
}

TEST_F(OmatPiirrot, TheShieldBarShowsTheShareOfEnergyAndAnOverkillShowsEmpty)
{
    // Full energy is 15 here, so 7.5 fills the bar to its middle: lit at the quarter point, bare
    // at three quarters. The -6 row is an overkill, which must look the same as 0.
    static const struct {
        float energia;
        float jalkeen;
        bool vasen, oikea; // bar colour at a quarter and at three quarters of the bar
    } tapaukset[] = {{15, 15, true, true}, {7.5f, 7.5f, true, false}, {0, 0, false, false}, {-6, 0, false, false}};
    const float k = std::sqrt(512.0f / screenwidth);
    const float px = -14.5f, py = 10;
    players = 4;
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "energy " << t.energia);
        asetaLentaja(0, 1, 0, 0, 90, 4);
        player[0].energia = t.energia;
        const Kuva kuva = paneeli(0);
        // Holds only after paneeli has run: drawing the panel writes to the pilot, turning -6 into
        // 0, so it is not a read-only step.
        EXPECT_EQ(player[0].energia, t.jalkeen) << "the panel clamps the pilot's energy at 0";
        for (int puoli = 0; puoli < 2; puoli++) {
            // The bar runs from 1k to 3k right of the origin, so its middle is 2k and the two
            // samples lie at 1.5k and 2.5k.
            const unsigned char* p = pikseli(kuva, px + k * (2 + (puoli ? 0.5f : -0.5f)), py + k * 0.33f, 0);
            const bool palkki = puoli ? t.oikea : t.vasen;
            if (palkki) {
                EXPECT_GT(p[1], 150) << "side " << puoli;
            } else {
                // Only the bar background, (0.25, 0.25, 0).
                EXPECT_NEAR(p[0], 64, 6) << "side " << puoli;
                // 0.25 of 255 is 63.75, hence 64.
                EXPECT_NEAR(p[1], 64, 6) << "side " << puoli;
                EXPECT_LT(p[2], 6) << "side " << puoli;
            }
        }
        // The fuel bar is full in every case.
        EXPECT_GT(pikseli(kuva, px + k * 2.5f, py + k * -0.12f, 0)[1], 200);
    }
}

TEST_F(OmatPiirrot, ShipsSixteenAndTwentyTwoNeverDrawATrail)
{
    // Whether the first and the second trail are expected for each ship: ship 1 has one, ships 4
    // and 23 have two, ships 16 and 22 have none.
    static const struct {
        int laiva;
        bool jalki, toinen;
    } tapaukset[] = {{1, true, false}, {4, true, true}, {16, false, false}, {22, false, false}, {23, true, true}};
    const float x = 40, y = 20;
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva);
        asetaLentaja(0, t.laiva, x, y, 90, 0);
        Player& p = player[0];
        // Lit puffs on both trails, the second well apart from the first.
        for (int i = 0; i < KAASUJALKIA; i++) {
            // Both trails get puffs for every ship, so a dark trail can only come from the choice
            // made by ship number, not from missing data. They lie 8 units apart in y, and each is
            // measured in small squares, so light from one is not counted for the other.
            p.kaasujalki[i] = {x - 3.0 * i, y - 4, 0.99 - 0.2 * i, 0};
            p.kaasujalki2[i] = {x - 3.0 * i, y + 4, 0.99 - 0.2 * i, 0};
        }
        tyhjaRuutu();
        lahikamera(x, y);
        spriteTila();
        p.piirraKaasujaljet();
        const Kuva kuva = lueKuva();
        long ensimmainen = 0, toinen = 0;
        // The last puff, which has the lowest alpha, is left out of both sums.
        for (int i = 0; i < KAASUJALKIA - 1; i++) {
            ensimmainen += valoaYmparilla(kuva, x - 3.0 * i, y - 4, -34, 3);
            toinen += valoaYmparilla(kuva, x - 3.0 * i, y + 4, -34, 3);
        }
        if (t.jalki)
            EXPECT_GT(ensimmainen, 4 * 49 * 60);
        else
            EXPECT_EQ(ensimmainen, 0);
        if (t.toinen)
            EXPECT_GT(toinen, 4 * 49 * 60);
        else
            EXPECT_EQ(toinen, 0);
        // The glow is red.
        if (t.jalki) {
            const unsigned char* c = pikseli(kuva, x, y - 4, -34);
            EXPECT_GT(c[0], 200);
            EXPECT_LT(c[1] + c[2], 20);
        }
    }
}

TEST_F(OmatPiirrot, AFreshChargeBallIsFainterThanAFullOne)
{
    const float x = 40, y = 20;
    // Mean brightness on a ring 1.6 units out, where only the outermost of the five nested
    // spheres (radius 1.8 once scaled) lies, so its opacity is seen unsummed.
    auto pallo = [&](float lataus) {
        asetaLentaja(0, 13, x - 10, y, 0, 0);
        // The charge travels in the projectile's energia; ship 13's drawing turns it into opacity.
        Pati& b = player[0].pati[0];
        b.aika = 50;
        b.x = x;
        b.y = y;
        b.energia = lataus;
        b.r = 0.3f;
        b.g = 0.7f;
        b.b = 0;
        tyhjaRuutu();
        lahikamera(x, y);
        otteluValo();
        spriteTila();
        player[0].piirraPadit();
        const Kuva k = lueKuva();
        double summa = 0;
        for (int i = 0; i < 32; i++) {
            const double a = 2 * M_PI * i / 32;
            // Projected through the matrices that lahikamera set, so this has to come before
            // anything else changes the camera.
            summa += pikseli(k, x + 1.6 * std::cos(a), y + 1.6 * std::sin(a), -35)[1] / 32.0;
        }
        return summa;
    };
    const double tuore = pallo(100), taysi = pallo(2000), tyhja = pallo(0);
    EXPECT_GT(tuore, 5) << "a fresh ball is still seen";
    // Opacity 1 - exp(-0.002 e): 0.18 at 100, 0.98 at 2000.
    EXPECT_GT(taysi, 3.5 * tuore);
    EXPECT_LT(taysi, 7 * tuore);
    EXPECT_EQ(tyhja, 0) << "no charge, no opacity";
    // The pilots are global, so the ball is put out rather than left live for a later test.
    player[0].pati[0].aika = 0;
}

// The GL switches and blend factors that one drawing hands on to the next. It serves both as the
// expected value in the tables and as the reading from nykyinen.
struct Tila {
    bool valaistus, syvyys, tekstuuri, sekoitus;
    GLint lahde, kohde;
};

// Asks GL itself for the state, so a reading is true only for the moment of the call: take it
// straight after the drawing, before any other GL call changes it.
Tila nykyinen()
{
    Tila t{};
    t.valaistus = glIsEnabled(GL_LIGHTING);
    t.syvyys = glIsEnabled(GL_DEPTH_TEST);
    t.tekstuuri = glIsEnabled(GL_TEXTURE_2D);
    t.sekoitus = glIsEnabled(GL_BLEND);
    glGetIntegerv(GL_BLEND_SRC, &t.lahde);
    glGetIntegerv(GL_BLEND_DST, &t.kohde);
    return t;
}

// Every drawing leaves the state its look is made of, with or without anything live, and
// the matrix stack as it was.
TEST_F(OmatPiirrot, EachDrawingLeavesTheStateItIsMadeOf)
{
    // State expected after piirraPadit for each ship. Ship 15 is the odd one: it ends with
    // lighting and depth test on and texturing off, while the others end as flat textured sprites
    // with differing blends.
    static const struct {
        int laiva;
        Tila jalkeen;
    } padit[] = {
        {0, {false, false, true, true, GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR}},
        {1, {false, false, true, true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR}},
        {4, {false, false, true, true, GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR}},
        {13, {false, false, true, true, GL_SRC_ALPHA, GL_ONE}},
        {15, {true, true, false, true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}},
        {19, {false, false, true, true, GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR}},
        {21, {false, false, true, true, GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR}},
    };
    tyhjaRuutu();
    lahikamera(0, 0);
    GLint syvyys0;
    // Taken after the camera is set and before the first drawing; a push without its pop, or the
    // reverse, shows later as a different depth.
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &syvyys0);
    // glGetError hands over one recorded error per call, so it is read until none is left.
    // Otherwise an error from the setup would be blamed on the first drawing checked.
    while (glGetError() != GL_NO_ERROR) {
    }
    // Compares the state now in force with the expected one and changes none of it. Its last check
    // also takes up a pending error, so one failure is not reported again for the next drawing.
    auto tarkista = [&](const Tila& odotus, const std::string& nimi) {
        const Tila t = nykyinen();
        EXPECT_EQ(t.valaistus, odotus.valaistus) << nimi << ": lighting";
        EXPECT_EQ(t.syvyys, odotus.syvyys) << nimi << ": depth test";
        EXPECT_EQ(t.tekstuuri, odotus.tekstuuri) << nimi << ": texturing";
        EXPECT_EQ(t.sekoitus, odotus.sekoitus) << nimi << ": blending";
        EXPECT_EQ(t.lahde, odotus.lahde) << nimi << ": blend source";
        EXPECT_EQ(t.kohde, odotus.kohde) << nimi << ": blend destination";
        GLint syvyys;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &syvyys);
        EXPECT_EQ(syvyys, syvyys0) << nimi;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << nimi;
    };
    for (const auto& t : padit)
        for (int elavia : {0, 3}) {
            asetaLentaja(0, t.laiva, 0, 0, 90, 0);
            for (int i = 0; i < elavia; i++) {
                Pati& q = player[0].pati[i];
                q = Pati{};
                q.aika = 20;
                q.x = 3.0f * i;
                q.energia = 500;
            }
            spriteTila();
            // No row of the table expects this pair, so a drawing that does not set its own blend
            // is caught.
            glBlendFunc(GL_ONE, GL_ZERO);
            player[0].piirraPadit();
            tarkista(t.jalkeen, "projectiles of ship " + std::to_string(t.laiva) + ", " + std::to_string(elavia) + " live");
        }

    const Tila jalki = {false, false, true, true, GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR};
    for (int laiva : {1, 16}) {
        asetaLentaja(0, laiva, 0, 0, 90, 0);
        player[0].kaasujalki[0].alpha = 0.5;
        spriteTila();
        // Depth test on and blending off are the opposite of what jalki expects, so the trail
        // drawing has to switch both itself. That holds for ship 16 as well, which draws no puffs.
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        player[0].piirraKaasujaljet();
        tarkista(jalki, "trail of ship " + std::to_string(laiva));
    }

    // Lines: texturing back on, smoothing on, and the ship's width left behind.
    static const struct {
        int laiva;
        float leveys;
    } viivat[] = {{6, 2}, {9, 2}, {11, 2}, {18, 1.5f}, {5, 1}, {1, 1}};
    for (const auto& v : viivat) {
        asetaLentaja(0, v.laiva, 0, 0, 90, 0);
        // The values are both ends (x1, y1, x2, y2), the colour, aika, and the step per picture in
        // x and y. An aika of 3 makes the line live.
        player[0].viivat[0] = {0, 0, 5, 5, 0, 1, 0, 3, 0, 0};
        spriteTila();
        // A width no row expects, so it must be replaced even by ships 1 and 5, whose drawing
        // leaves 1.
        glLineWidth(7);
        player[0].piirraViivat();
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D)) << "ship " << v.laiva;
        EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH)) << "ship " << v.laiva;
        GLfloat leveys;
        glGetFloatv(GL_LINE_WIDTH, &leveys);
        EXPECT_FLOAT_EQ(leveys, v.leveys) << "ship " << v.laiva;
        player[0].viivat[0].aika = 0;
    }

    // The panel leaves the additive blend and its closing colour.
    asetaLentaja(0, 1, 0, 0, 90, 0);
    spriteTila();
    // Switched on so that the expected false proves the panel turns lighting off.
    glEnable(GL_LIGHTING);
    player[0].piirraGraffat();
    tarkista({false, false, true, true, GL_ONE, GL_ONE}, "panel");
    GLfloat c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_FLOAT_EQ(c[0], 0.2f);
    EXPECT_FLOAT_EQ(c[1], 0.5f);
    EXPECT_FLOAT_EQ(c[2], 0.2f);
    EXPECT_FLOAT_EQ(c[3], 0.5f);
}

// Pixels lit in either picture and those whose colour differs between them by more than a step
// of rounding.
struct Ero {
    int valaistut = 0, eroavat = 0;
};

// Both pictures must have the same size, since the loops follow a's. A pixel counts as differing
// at most once, as the break ends the channel loop: levels 200 and 176 still match, 200 and 175 do
// not.
Ero vertaa(const Kuva& a, const Kuva& b)
{
    Ero e;
    for (int y = 0; y < a.h; y++)
        for (int x = 0; x < a.w; x++) {
            e.valaistut += a.kirkkaus(x, y) > 30 || b.kirkkaus(x, y) > 30;
            for (int c = 0; c < 3; c++)
                if (std::abs(a.px(x, y)[c] - b.px(x, y)[c]) > 24) {
                    e.eroavat++;
                    break;
                }
        }
    return e;
}

// The sprites and lines sent in batches land as the matrix steps that place them say: each
// picture is drawn again from those steps, one matrix per sprite, and the two must match but
// for rounding at the edges. The cases are off-centre, turned and lifted so that a lost offset,
// a turn the wrong way or a wrong height shows.
TEST_F(OmatPiirrot, BatchedSpritesLandWhereTheirMatrixStepsPutThem)
{
    const float kx = 40, ky = 20;
    // The lambdas capture nothing, as plain function pointers require, so the centre comes in as
    // arguments and everything else goes through the global pilots, little men and camera angles.
    static const struct {
        const char* nimi;
        void (*aseta)(float x, float y);    // puts the things to draw in place
        void (*piirra)();                   // the drawing under test
        void (*askeleet)(float x, float y); // the same picture by matrix steps
    } tapaukset[] = {
        {"little men",
         [](float x, float y) {
             for (int i = 0; i < 3; i++) {
                 pikkumies[i].aika = 100;
                 // Three men 4 units apart in x and 1.5 in y, so swapped axes or a lost offset
                 // would move them visibly.
                 pikkumies[i].x = x - 4 + 4.0f * i;
                 pikkumies[i].y = y + 1.5f * i;
             }
         },
         [] { piirraPikkumiehet(); },
         [](float, float) {
             glBlendFunc(GL_ONE, GL_ONE);
             glBindTexture(GL_TEXTURE_2D, texture[16]);
             glColor4f(1, 1, 1, 1);
             for (int i = 0; i < 3; i++) {
                 glPushMatrix();
                 glTranslatef(pikkumies[i].x, pikkumies[i].y, -35);
                 // The sprite turns by -90 degrees about its own middle, because the translation
                 // comes first; in the reverse order the position would be turned as well.
                 glRotatef(-90, 0, 0, 1);
                 piirraSprite(0.4f);
                 glPopMatrix();
             }
         }},
        {"assembly fragments",
         [](float x, float y) {
             asetaLentaja(0, 1, x, y, 90, 0);
             player[0].kuolema = 150;
             // The matrix steps draw just the first three, so any other fragment left alive would
             // show up as a difference. The slime and line cases clear their arrays for the same
             // reason.
             for (int i = 0; i < alkusirpaleita; i++)
                 player[0].alkusirpale[i].aika = 0;
             // Offsets are relative to the ship, and the third value lifts the fragment above the
             // ship's plane: the three stand at z -35, -33.5 and -32, with sizes 0.6, 0.8 and 1.0.
             for (int i = 0; i < 3; i++)
                 player[0].alkusirpale[i] = {3.0 - 3 * i, -2.0 + 2 * i, 1.5 * i, 0, 0, 0, 0.6 + 0.2 * i, 1, 0.6, 0.2, 100, 60, 0};
         },
         [] { player[0].piirraAlkuSirpaleet(); },
         [](float x, float y) {
             glBlendFunc(GL_SRC_ALPHA, GL_ONE);
             glBindTexture(GL_TEXTURE_2D, texture[18]);
             for (int i = 0; i < 3; i++) {
                 const Sirpale& s = player[0].alkusirpale[i];
                 glPushMatrix();
                 glTranslatef(x, y, -35);
                 glTranslatef(static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.z));
                 // An opacity of 0.84, the same for all three, as they share the last three setup
                 // values 100, 60 and 0.
                 glColor4f(1, 0.6f, 0.2f, static_cast<float>(1 - 0.4 * 0.4));
                 piirraSprite(static_cast<float>(s.koko));
                 glPopMatrix();
             }
         }},
        {"slime on a turned ship",
         [](float x, float y) {
             asetaLentaja(0, 1, x, y, 125, 0);
             for (int i = 0; i < LIMOJA; i++)
                 player[0].lima[i].aika = 0;
             for (int i = 0; i < 3; i++) {
                 Pati& b = player[0].lima[i];
                 b.aika = 50;
                 b.x = 1.5f - 1.5f * i;
                 b.y = 2.0f - 0.5f * i;
             }
         },
         [] { player[0].piirraLimat(); },
         [](float x, float y) {
             glBlendFunc(GL_ONE, GL_ONE);
             glBindTexture(GL_TEXTURE_2D, texture[18]);
             glColor4f(0.1f, 0.7f, 0.1f, 1);
             for (int i = 0; i < 3; i++) {
                 glPushMatrix();
                 glTranslatef(x, y, -35);
                 // A heading of 90 needs no turn, so 125 turns by 35 degrees. The slime's offset
                 // is applied after the turn and so swings with the ship: the first one, (1.5, 2),
                 // lands about (0.08, 2.50) from the ship's middle.
                 glRotatef(125 - 90, 0, 0, 1);
                 glTranslatef(player[0].lima[i].x, player[0].lima[i].y, 0);
                 piirraSprite(0.5f);
                 glPopMatrix();
             }
         }},
        {"trail puffs",
         [](float x, float y) {
             asetaLentaja(0, 1, x, y, 90, 0);
             for (int i = 0; i < KAASUJALKIA; i++)
                 player[0].kaasujalki[i] = {x - 3.0 * i, y - 2.0 + i, 0.9 - 0.2 * i, 0};
         },
         [] { player[0].piirraKaasujaljet(); },
         [](float, float) {
             glBlendFunc(GL_ONE, GL_ONE);
             glBindTexture(GL_TEXTURE_2D, texture[18]);
             const float j = static_cast<float>(player[0].alus.jalkikoko);
             for (int i = 0; i < KAASUJALKIA; i++) {
                 const Kaasujalki& k = player[0].kaasujalki[i];
                 // Under GL_ONE, GL_ONE alpha does not scale the red that is added, so a spent
                 // puff has to be skipped; it would not fade out by itself. The setup would reach
                 // that at i = 5, where 0.9 - 1.0 = -0.1.
                 if (k.alpha <= 0)
                     continue;
                 glColor4f(1, 0, 0, static_cast<float>(k.alpha));
                 glPushMatrix();
                 glTranslatef(static_cast<float>(k.x), static_cast<float>(k.y), -35);
                 piirraSprite(2 * j);
                 glPopMatrix();
             }
         }},
        {"lines",
         [](float x, float y) {
             asetaLentaja(0, 6, x, y, 90, 0);
             for (int i = 0; i < VIIVOJA; i++)
                 player[0].viivat[i].aika = 0;
             player[0].viivat[0] = {x - 5, y - 3, x + 4, y + 2, 1, 0.5, 0, 3, 0, 0};
             player[0].viivat[1] = {x + 2, y - 4, x - 1, y + 5, 0, 1, 1, 3, 0, 0};
         },
         [] {
             // Set inside the drawing step to match the blend of the matrix steps, so that the two
             // pictures can differ only in where and how the lines are drawn.
             glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
             player[0].piirraViivat();
         },
         [](float, float) {
             glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
             // With texturing on, the lines would be tinted by whatever texture is bound; it goes
             // back on below because sprites need it.
             glDisable(GL_TEXTURE_2D);
             glLineWidth(2);
             for (int i = 0; i < 2; i++) {
                 const Viivakasa& v = player[0].viivat[i];
                 glPushMatrix();
                 // The matrix moves to the first end, and the second vertex is the difference of
                 // the ends: the first line, from (35, 17) to (44, 22), becomes (0, 0) to (9, 5).
                 glTranslatef(static_cast<float>(v.x1), static_cast<float>(v.y1), -35);
                 glColor4f(static_cast<float>(v.r), static_cast<float>(v.g), static_cast<float>(v.b), 0.9f);
                 glBegin(GL_LINES);
                 glVertex3f(0, 0, 0);
                 glVertex3f(static_cast<float>(v.x2 - v.x1), static_cast<float>(v.y2 - v.y1), 0);
                 glEnd();
                 glPopMatrix();
             }
             glEnable(GL_TEXTURE_2D);
         }},
        {"shell and fragments under a tilted camera",
         [](float x, float y) {
             asetaLentaja(0, 4, x - 10, y, 90, 0);
             // Unequal angles of opposite sign, so that a swapped or negated tilt gives a
             // different picture.
             alfa = 30;
             beta = -20;
             for (int i = 0; i < 3; i++) {
                 Pati& q = player[0].pati[i];
                 q = Pati{};
                 q.aika = 20;
                 q.x = x - 3 + 3.0f * i;
                 q.y = y + 1.0f * i;
             }
         },
         [] { player[0].piirraPadit(); },
         [](float, float) {
             glBlendFunc(GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR);
             glColor4f(1, 1, 1, 1);
             const Alus& a = player[0].alus;
             for (int i = 0; i < 3; i++) {
                 const Pati& q = player[0].pati[i];
                 // The first projectile is the shell, with its own texture and size; the others
                 // are the fragments and share theirs.
                 glBindTexture(GL_TEXTURE_2D, i == 0 ? a.texture2 : a.patitexture);
                 glPushMatrix();
                 glTranslatef(q.x, q.y, -35);
                 // Each sprite turns about its own middle, first alfa about z and then beta about
                 // y. The order matters, as two turns about different axes do not commute.
                 glRotatef(alfa, 0, 0, 1);
                 glRotatef(beta, 0, 1, 0);
                 piirraSprite(static_cast<float>(i == 0 ? a.epatisade : a.patisade));
                 glPopMatrix();
             }
         }},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Things are placed once and both passes read them, so a drawing that moved or aged what
        // it draws would make the second picture disagree.
        t.aseta(kx, ky);
        tyhjaRuutu();
        lahikamera(kx, ky);
        spriteTila();
        t.piirra();
        const Kuva erana = lueKuva();
        // Screen, camera and sprite state are all set again, so the second pass inherits nothing
        // from the drawing under test.
        tyhjaRuutu();
        lahikamera(kx, ky);
        spriteTila();
        t.askeleet(kx, ky);
        const Kuva askelin = lueKuva();
        const Ero e = vertaa(erana, askelin);
        // Two black pictures would match perfectly, so something must be lit before the match
        // means anything.
        EXPECT_GT(e.valaistut, 100);
        // One differing pixel is allowed per hundred lit, rounded down: 2550 lit pixels allow 25.
        EXPECT_LE(e.eroavat, e.valaistut / 100);
    }
    // The tilt and the little men are global and would show in later pictures.
    alfa = beta = 0;
    for (int i = 0; i < 3; i++)
        pikkumies[i].aika = 0;
    player[0].kuolema = 0;
}

// The frame drawing moves the lines of the line ships once per picture and draws them; other
// ships' lines and a wreck's stay where they are.
TEST_F(OmatPiirrot, TheFrameMovesAndDrawsTheLinesOfTheLineShipsOnly)
{
    // Ship 9 comes twice, flying and wrecked, so the last row isolates the effect of kuolema from
    // that of the ship number.
    static const struct {
        int laiva;
        bool elossa;
        bool liikkuu;
    } tapaukset[] = {{9, true, true}, {6, true, true}, {18, true, true}, {5, true, true},
                     {1, true, false}, {21, true, false}, {9, false, false}};
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva << (t.elossa ? "" : " wreck"));
        tyhjaAreena(1);
        asetaLentaja(0, t.laiva, 0, -60, 90, 0);
        if (!t.elossa)
            player[0].kuolema = 300;
        // A level green line that steps 1 unit up per picture. Slot 3 rather than 0 shows that
        // slots past the first are handled, and the ship at y = -60 keeps its own picture well
        // away.
        player[0].viivat[3] = {-10, 50, 10, 50, 0, 1, 0, 5, 0, 1};
        piirraKuva();
        const Viivakasa& v = player[0].viivat[3];
        // One picture takes aika from 5 to 4 and y1 from 50 to 51. A second piirraKuva before this
        // point would move the line again and break both values.
        EXPECT_DOUBLE_EQ(v.aika, t.liikkuu ? 4 : 5);
        EXPECT_DOUBLE_EQ(v.y1, t.liikkuu ? 51 : 50);
        // Green along its middle where it was drawn, after the move; nothing for the others.
        const Kuva kuva = lueKuva();
        // The frame leaves its own matrices behind, so the view is rebuilt from the camera's
        // position, looking straight down with y upwards, before ruudulle projects anything.
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(camposx, camposy, camposz, camposx, camposy, 0, 0, 1, 0);
        long vihreaa = 0;
        for (float lx = -6; lx <= 6; lx += 2) {
            double px, py;
            ruudulle(lx, 51, -35, px, py);
            int paras = 0;
            // Takes the greenest of five rows, since the projected row may be off by a pixel or
            // so. Green minus red is used, so white or grey things behind the line count as
            // nothing.
            for (int dy = -2; dy <= 2; dy++) {
                const unsigned char* c = kuva.px(static_cast<int>(px), static_cast<int>(py) + dy);
                paras = std::max(paras, c[1] - c[0]);
            }
            vihreaa += paras;
        }
        if (t.liikkuu)
            EXPECT_GT(vihreaa, 7 * 60);
        else
            EXPECT_LT(vihreaa, 7 * 10);
        player[0].viivat[3].aika = 0;
    }
}

} // namespace

// What can be seen in the pixels: the planet, the stars by detail, team rings, text, the
// ship models, and the state every drawing leaves behind. Needs X and the generated data.
#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL/SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Alustuksia.h"
#include "Sets.h"
#include "aluspiirto_osat.h"
#include "glapi.h"
#include "harness.h"
#include "ikkunatesti.h"
#include "main.h"
#include "scene.h"
#include "scene_piirra.h"

// The quadric calls of the drawing code, recorded on their way to GLU: the list being
// compiled (0 when drawn at once), the sizes and tessellation asked for, and for immediate
// drawing the matrix and colour they land in. The test program's own definitions stand in
// front of the library's, which they call on.
struct Kvadrikki {
    char laji; // 's' sphere, 'c' cylinder, 'd' disk
    GLint lista;
    double r1, r2;
    GLint viipaleet, pinot;
    std::array<GLfloat, 16> matriisi;
    std::array<GLfloat, 4> vari;
};
static std::vector<Kvadrikki> kvadrikit;
static bool kirjataan = false;

static void kirjaa(char laji, double r1, double r2, GLint viipaleet, GLint pinot)
{
    if (!kirjataan)
        return;
    Kvadrikki q{laji, 0, r1, r2, viipaleet, pinot, {}, {}};
    glGetIntegerv(GL_LIST_INDEX, &q.lista);
    if (q.lista == 0) {
        glGetFloatv(GL_MODELVIEW_MATRIX, q.matriisi.data());
        glGetFloatv(GL_CURRENT_COLOR, q.vari.data());
    }
    kvadrikit.push_back(q);
}

template <typename F>
static F kirjastosta(const char* nimi)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nimi));
}

extern "C" void gluSphere(GLUquadric* q, GLdouble r, GLint viipaleet, GLint pinot)
{
    static auto oikea = kirjastosta<void (*)(GLUquadric*, GLdouble, GLint, GLint)>("gluSphere");
    kirjaa('s', r, 0, viipaleet, pinot);
    oikea(q, r, viipaleet, pinot);
}

extern "C" void gluCylinder(GLUquadric* q, GLdouble pohja, GLdouble karki, GLdouble korkeus, GLint viipaleet,
                            GLint pinot)
{
    static auto oikea =
        kirjastosta<void (*)(GLUquadric*, GLdouble, GLdouble, GLdouble, GLint, GLint)>("gluCylinder");
    kirjaa('c', pohja, karki, viipaleet, pinot);
    oikea(q, pohja, karki, korkeus, viipaleet, pinot);
}

extern "C" void gluDisk(GLUquadric* q, GLdouble sisa, GLdouble ulko, GLint viipaleet, GLint renkaat)
{
    static auto oikea = kirjastosta<void (*)(GLUquadric*, GLdouble, GLdouble, GLint, GLint)>("gluDisk");
    kirjaa('d', sisa, ulko, viipaleet, renkaat);
    oikea(q, sisa, ulko, viipaleet, renkaat);
}

// The primitives and matrix steps compiled into each list, recorded on their way to GL while
// kirjataan is set: matrix steps, glBegin modes, and the corners of GL_TRIANGLES.
struct ListanSisalto {
    int matriisiaskelia = 0;
    std::map<GLenum, int> alut;
    int kolmioidenKulmia = 0;
    int osapinoLopussa = 0;  // the depth of the parts' own matrix stack at glEndList
};
static std::map<GLint, ListanSisalto> listoilla;
static GLenum avoinTila = 0;

static GLint kaannettava()
{
    GLint lista = 0;
    glGetIntegerv(GL_LIST_INDEX, &lista);
    return lista;
}

static void matriisiaskel()
{
    if (kirjataan) {
        const GLint l = kaannettava();
        if (l != 0)
            listoilla[l].matriisiaskelia++;
    }
}

extern "C" void glBegin(GLenum tila)
{
    static auto oikea = kirjastosta<void (*)(GLenum)>("glBegin");
    avoinTila = tila;
    if (kirjataan) {
        const GLint l = kaannettava();
        if (l != 0)
            listoilla[l].alut[tila]++;
    }
    oikea(tila);
}

extern "C" void glVertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    static auto oikea = kirjastosta<void (*)(GLfloat, GLfloat, GLfloat)>("glVertex3f");
    if (kirjataan && avoinTila == GL_TRIANGLES) {
        const GLint l = kaannettava();
        if (l != 0)
            listoilla[l].kolmioidenKulmia++;
    }
    oikea(x, y, z);
}

extern "C" void glEndList()
{
    static auto oikea = kirjastosta<void (*)()>("glEndList");
    if (kirjataan) {
        const GLint l = kaannettava();
        if (l != 0)
            listoilla[l].osapinoLopussa = osaPinonSyvyys();
    }
    oikea();
}

extern "C" void glPushMatrix()
{
    static auto oikea = kirjastosta<void (*)()>("glPushMatrix");
    matriisiaskel();
    oikea();
}

extern "C" void glPopMatrix()
{
    static auto oikea = kirjastosta<void (*)()>("glPopMatrix");
    matriisiaskel();
    oikea();
}

extern "C" void glTranslatef(GLfloat x, GLfloat y, GLfloat z)
{
    static auto oikea = kirjastosta<void (*)(GLfloat, GLfloat, GLfloat)>("glTranslatef");
    matriisiaskel();
    oikea(x, y, z);
}

extern "C" void glRotatef(GLfloat a, GLfloat x, GLfloat y, GLfloat z)
{
    static auto oikea = kirjastosta<void (*)(GLfloat, GLfloat, GLfloat, GLfloat)>("glRotatef");
    matriisiaskel();
    oikea(a, x, y, z);
}

extern "C" void glScalef(GLfloat x, GLfloat y, GLfloat z)
{
    static auto oikea = kirjastosta<void (*)(GLfloat, GLfloat, GLfloat)>("glScalef");
    matriisiaskel();
    oikea(x, y, z);
}

namespace {

class Piirto : public IkkunaTesti<1024, 768> {
protected:
    void SetUp() override
    {
        IkkunaTesti<1024, 768>::SetUp();
        if (eiAjeta())
            return;
        asetaTaso(3);
        tyhjaAreena(1);
    }
};

// The flat camera of a match frame, so world points can be found in the picture.
void tasokamera()
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(camposx, camposy, camposz, camposx, camposy, 0, 0, 1, 0);
}

struct Keskiarvo {
    double r = 0, g = 0, b = 0;
};

// Mean colour on a circle of world radius sade around (x, y) on the game plane.
Keskiarvo kehalla(const Kuva& k, float x, float y, float sade)
{
    tasokamera();
    Keskiarvo m;
    const int n = 32;
    for (int i = 0; i < n; i++) {
        double px, py;
        const double a = 2 * M_PI * i / n;
        ruudulle(x + sade * std::cos(a), y + sade * std::sin(a), -35, px, py);
        const unsigned char* p = k.px(static_cast<int>(px), static_cast<int>(py));
        m.r += p[0] / double(n);
        m.g += p[1] / double(n);
        m.b += p[2] / double(n);
    }
    return m;
}

int valaistujaUlkona(const Kuva& k, int cx, int cy, int sade, int kynnys)
{
    int n = 0;
    for (int y = 0; y < k.h; y++)
        for (int x = 0; x < k.w; x++)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > sade * sade && k.kirkkaus(x, y) > kynnys)
                n++;
    return n;
}

// The frame with no slot in play, so that no pilot panel lights the screen's sides.
void piirraIlmanPaneeleja()
{
    const int pelaajia = players;
    players = 0;
    piirraKuva();
    players = pelaajia;
}

TEST_F(Piirto, ThePlanetIsDrawnAtTheCentreInBothCameras)
{
    for (int cammode : {0, 1}) {
        tyhjaAreena(cammode);
        piirraKuva();
        const Kuva k = lueKuva();
        const unsigned char* p = k.px(k.w / 2, k.h / 2);
        EXPECT_GT(k.kirkkaus(k.w / 2, k.h / 2), 300) << "camera " << cammode;
        EXPECT_NEAR(p[0], p[2], 30) << "the planet is white, camera " << cammode;
        // Nothing else stands in an arena with nobody in play (no panels either): far from
        // the planet it is dark (no stars yet).
        asetaTaso(0);
        piirraIlmanPaneeleja();
        EXPECT_EQ(valaistujaUlkona(lueKuva(), k.w / 2, k.h / 2, 90, 30), 0) << "camera " << cammode;
        asetaTaso(3);
    }
}

TEST_F(Piirto, DetailZeroDrawsNoStarsAndHigherDetailDoes)
{
    static const struct {
        int detail;
        bool tahtia;
    } tapaukset[] = {{0, false}, {1, true}, {3, true}};
    for (const auto& t : tapaukset) {
        asetaTaso(t.detail);
        piirraIlmanPaneeleja();
        const Kuva k = lueKuva();
        const int valoa = valaistujaUlkona(k, k.w / 2, k.h / 2, 90, 30);
        if (t.tahtia)
            EXPECT_GT(valoa, 50) << "detail " << t.detail;
        else
            EXPECT_EQ(valoa, 0) << "detail " << t.detail;
        EXPECT_GT(k.kirkkaus(k.w / 2, k.h / 2), 300) << "the planet stays, detail " << t.detail;
    }
}

TEST_F(Piirto, ATeamRingOfTheTeamsColourSurroundsALiveShip)
{
    // Which channels the ring lights: r, g, b as 1 (bright) or 0 (dark).
    static const struct {
        int tiimi;
        int r, g, b;
    } tiimit[] = {{0, 1, 0, 0}, {1, 0, 0, 1}, {2, 0, 1, 0}, {3, 0, 1, 1}, {6, 1, 1, 0}, {13, 1, 0, 0}, {16, 1, 0, 0}};
    const float x = 40, y = 20;
    for (const auto& t : tiimit) {
        tyhjaAreena(1);
        asetaLentaja(0, 1, x, y, 90, t.tiimi);
        piirraKuva();
        const Kuva k = lueKuva();
        const float sade = static_cast<float>(alus[1].sade);
        const Keskiarvo m = kehalla(k, x, y, 1.5f * sade);
        const double kirkkain = std::fmax(m.r, std::fmax(m.g, m.b));
        EXPECT_GT(kirkkain, 50) << "team " << t.tiimi;
        const double kanavat[3] = {m.r, m.g, m.b};
        const int odotus[3] = {t.r, t.g, t.b};
        for (int c = 0; c < 3; c++) {
            if (odotus[c])
                EXPECT_GT(kanavat[c], 0.8 * kirkkain) << "team " << t.tiimi << " channel " << c;
            else
                EXPECT_LT(kanavat[c], 0.4 * kirkkain) << "team " << t.tiimi << " channel " << c;
        }
        // Well outside the ring the glow has faded away.
        const Keskiarvo ulko = kehalla(k, x, y, 3.5f * sade);
        EXPECT_LT(ulko.r + ulko.g + ulko.b, 15) << "team " << t.tiimi;
    }
}

TEST_F(Piirto, NoRingWithDebugModeNorForADeadPilotAndAGlowWhileAssembling)
{
    const float x = 40, y = 20;
    const float sade = static_cast<float>(alus[1].sade);
    auto rengas = [&]() {
        piirraKuva();
        const Keskiarvo m = kehalla(lueKuva(), x, y, 1.5f * sade);
        return m.r + m.g + m.b;
    };
    auto keskella = [&]() {
        piirraKuva();
        const Kuva k = lueKuva();
        tasokamera();
        double px, py;
        ruudulle(x, y, -35, px, py);
        int valoa = 0;
        for (int dy = -20; dy <= 20; dy++)
            for (int dx = -20; dx <= 20; dx++)
                valoa += k.kirkkaus(static_cast<int>(px) + dx, static_cast<int>(py) + dy) > 60;
        return valoa;
    };

    asetaLentaja(0, 1, x, y, 90, 0);
    EXPECT_GT(rengas(), 50);
    EXPECT_GT(keskella(), 40) << "the ship itself";
    debugmode = true;
    EXPECT_LT(rengas(), 10);
    EXPECT_GT(keskella(), 40) << "the ship without its ring";
    debugmode = false;

    player[0].kuolema = 300;
    EXPECT_LT(rengas(), 10);
    EXPECT_EQ(keskella(), 0) << "a wreck shows nothing";

    player[0].kuolema = 200;
    player[0].laitaAlkuSirpaleet();
    for (int i = 0; i < 150; i++) {
        player[0].kuolema--;
        player[0].laskeAlkuSirpaleet();
    }
    EXPECT_GT(keskella(), 40) << "the fragments glow as they close in";
}

// The box of a text drawn at (x, y, z) with glyph half-size s, as pixels.
struct Laatikko {
    int x0, y0, x1, y1;
};

TEST_F(Piirto, TextLeavesInkWhereItIsWrittenAndNowhereElse)
{
    static const struct {
        const char* teksti;
        float koko;
    } tekstit[] = {{"Zarnu", 1}, {"iiii", 1}, {"W@W", 2}, {"random ship", 0.6f}, {"", 1}};
    for (const auto& t : tekstit) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glBlendFunc(GL_ONE, GL_ONE);
        glColor4f(1, 1, 1, 1);
        const float x = -8, y = 2, z = -40;
        gl_println(x, y, z, t.teksti, t.koko);
        const Kuva k = lueKuva();
        double ax, ay, bx, by;
        const float s = t.koko;
        ruudulle(x - s, y + s, z, ax, ay);
        ruudulle(x - s + 2 * s * static_cast<float>(gl_pituus(t.teksti)) + s, y - s, z, bx, by);
        const Laatikko l{static_cast<int>(ax) - 4, static_cast<int>(ay) - 4, static_cast<int>(bx) + 4,
                         static_cast<int>(by) + 4};
        int sisalla = 0, ulkona = 0;
        for (int py = 0; py < k.h; py++)
            for (int px = 0; px < k.w; px++) {
                const bool muste = k.kirkkaus(px, py) > 90;
                const bool laatikossa = px >= l.x0 && px <= l.x1 && py >= l.y0 && py <= l.y1;
                (laatikossa ? sisalla : ulkona) += muste;
            }
        if (t.teksti[0])
            EXPECT_GT(sisalla, 40) << '"' << t.teksti << '"';
        else
            EXPECT_EQ(sisalla, 0) << "an empty text draws nothing";
        EXPECT_EQ(ulkona, 0) << '"' << t.teksti << '"';
    }
}

// The panels' batched text puts every glyph where gl_println's translation per glyph does: the
// two pictures of each text differ at most in a few edge pixels of rounding, and both have ink.
TEST_F(Piirto, BatchedTextMatchesTheTextOfGlPrintln)
{
    static const struct {
        const char* teksti;
        float x, y, koko;
    } tekstit[] = {{"player 12", -8, 2, 0.6f}, {"shield", 3, -4, 1}, {"iWi.,:W", -12, 6, 1.3f}, {"credits 1234 / 60", -14, -8, 0.5f}};
    auto piirra = [](void (*kirjoita)(float, float, float, const char*, float), float x, float y, float koko,
                     const char* teksti) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(0, 0, -40);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glBlendFunc(GL_ONE, GL_ONE);
        glColor4f(1, 1, 1, 1);
        kirjoita(x, y, 0, teksti, koko);
        return lueKuva();
    };
    for (const auto& t : tekstit) {
        SCOPED_TRACE(t.teksti);
        const Kuva yksittain = piirra(gl_println, t.x, t.y, t.koko, t.teksti);
        const Kuva erana = piirra(tekstiEranaan, t.x, t.y, t.koko, t.teksti);
        int muste = 0, eroavat = 0;
        for (int py = 0; py < yksittain.h; py++)
            for (int px = 0; px < yksittain.w; px++) {
                muste += yksittain.kirkkaus(px, py) > 90;
                eroavat += std::abs(yksittain.kirkkaus(px, py) - erana.kirkkaus(px, py)) > 60;
            }
        EXPECT_GT(muste, 100);
        EXPECT_LE(eroavat, muste / 100);
    }
}

TEST_F(Piirto, TeamColoursFollowTheTable)
{
    static const struct {
        int tiimi;
        float r, g, b;
    } varit[] = {{0, 1, 0.25f, 0.25f}, {1, 0.25f, 0.25f, 1}, {2, 0.25f, 1, 0.25f}, {3, 0, 1, 1},
                 {5, 1, 0, 1},         {7, 1, 0.6f, 0.6f},   {12, 0.6f, 1, 1},    {15, 0, 0, 1},
                 {16, 1, 0, 0},        {-1, 1, 0, 0},        {1000, 1, 0, 0}};
    for (const auto& v : varit) {
        glColor4f(0.5f, 0.5f, 0.5f, 0.5f);
        valitseVari(v.tiimi);
        GLfloat c[4];
        glGetFloatv(GL_CURRENT_COLOR, c);
        EXPECT_FLOAT_EQ(c[0], v.r) << "team " << v.tiimi;
        EXPECT_FLOAT_EQ(c[1], v.g) << "team " << v.tiimi;
        EXPECT_FLOAT_EQ(c[2], v.b) << "team " << v.tiimi;
        EXPECT_GE(c[3], 1.0f) << "team " << v.tiimi;
    }
}

// Every model, in every state its drawing reads, ends in the frame's sprite state with the
// matrix stack as it found it.
TEST_F(Piirto, EveryShipLeavesTheSpriteStateAndTheMatrixAsItFoundThem)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    tasokamera();
    GLint syvyys0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &syvyys0);
    GLfloat m0[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m0);
    while (glGetError() != GL_NO_ERROR) {
    }
    for (int laji = 0; laji < ALUKSIA; laji++)
        for (int tila = 0; tila < 8; tila++) {
            asetaLentaja(0, laji, 0, 0, 90, 0);
            player[0].pylos = tila & 1;
            player[0].suojapaalla = tila & 2;
            hostpeli = tila & 4;
            glEnable(GL_TEXTURE_2D);
            glEnable(GL_BLEND);
            glDisable(GL_LIGHTING);
            glDisable(GL_DEPTH_TEST);
            alus[laji].piirra(10, 5, -35, 90, 45, 0);
            const std::string nimi = "ship " + std::to_string(laji) + " state " + std::to_string(tila);
            EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D)) << nimi;
            EXPECT_TRUE(glIsEnabled(GL_BLEND)) << nimi;
            EXPECT_FALSE(glIsEnabled(GL_LIGHTING)) << nimi;
            EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST)) << nimi;
            GLint syvyys;
            glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &syvyys);
            EXPECT_EQ(syvyys, syvyys0) << nimi;
            GLfloat m[16];
            glGetFloatv(GL_MODELVIEW_MATRIX, m);
            for (int i = 0; i < 16; i++)
                ASSERT_FLOAT_EQ(m[i], m0[i]) << nimi;
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << nimi;
        }
    hostpeli = false;
}

// One ship alone, no ring, at a fixed place and a scale that fills a 96-pixel square.
Kuva yksinaan(int laji, float kulma, bool kaasu = false)
{
    tyhjaAreena(1);
    debugmode = true;
    player[0].kulma = player[0].asekulma = kulma;
    player[0].pylos = kaasu;
    player[0].kuolema = 300;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const float etaisyys = 2.4f * static_cast<float>(alus[laji].sade) / std::tan(22.5f * PI / 180);
    gluLookAt(0, 0, -35 + etaisyys, 0, 0, -35, 0, 1, 0);
    // The arena's light, seen from a ship away from the centre (no highlight straight up).
    const GLfloat paikka[] = {-40, -30, -25, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, paikka);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    alus[laji].piirra(0, 0, -35, kulma, kulma, 0);
    debugmode = false;
    const Kuva koko = lueKuva();
    // The middle square, shrunk 4 x 4 into one pixel each, so small shifts do not count.
    Kuva k;
    k.w = k.h = 96;
    k.rgb.assign(96 * 96 * 3, 0);
    const int x0 = koko.w / 2 - 192, y0 = koko.h / 2 - 192;
    for (int y = 0; y < 384; y++)
        for (int x = 0; x < 384; x++)
            for (int c = 0; c < 3; c++)
                k.rgb[((y / 4) * 96 + x / 4) * 3 + c] += koko.px(x0 + x, y0 + y)[c] / 16;
    return k;
}

double ero(const Kuva& a, const Kuva& b)
{
    double e = 0;
    for (size_t i = 0; i < a.rgb.size(); i++)
        e += std::abs(a.rgb[i] - b.rgb[i]);
    return e / a.rgb.size();
}

int musteella(const Kuva& k)
{
    int n = 0;
    for (int y = 0; y < k.h; y++)
        for (int x = 0; x < k.w; x++)
            n += k.kirkkaus(x, y) > 45;
    return n;
}

// Mean colour of a small picture's lit pixels.
Keskiarvo varitys(const Kuva& k)
{
    Keskiarvo m;
    int n = 0;
    for (int y = 0; y < k.h; y++)
        for (int x = 0; x < k.w; x++)
            if (k.kirkkaus(x, y) > 45) {
                m.r += k.px(x, y)[0];
                m.g += k.px(x, y)[1];
                m.b += k.px(x, y)[2];
                n++;
            }
    if (n > 0) {
        m.r /= n;
        m.g /= n;
        m.b /= n;
    }
    return m;
}

TEST_F(Piirto, TheShipsShowTheirPilotsState)
{
    // Ship 0's shield swaps red and blue; ship 13 glows in the colour of the shot it holds.
    static const struct {
        int laji;
        bool suoja;
        float lataus; // colour of a held shot, < 0 for none
        int suurempi, pienempi; // channel expected to dominate the other (0 r, 1 g, 2 b)
    } tilat[] = {{0, false, -1, 0, 2}, {0, true, -1, 2, 0}, {13, false, 1, 0, 1}, {13, false, -1, 1, 0}};
    for (const auto& t : tilat) {
        asetaLentaja(0, t.laji, 0, 0, 90, 0);
        player[0].suojapaalla = t.suoja;
        if (t.lataus >= 0) {
            player[0].pati[0].aika = static_cast<short>(alus[t.laji].patiaika);
            player[0].pati[0].r = t.lataus;
        } else {
            player[0].pati[0].aika = 0;
        }
        const Keskiarvo m = varitys(yksinaan(t.laji, 90, false));
        const double kanavat[3] = {m.r, m.g, m.b};
        EXPECT_GT(kanavat[t.suurempi], kanavat[t.pienempi] + 15)
            << "ship " << t.laji << " shield " << t.suoja << " charge " << t.lataus;
    }
    player[0].pati[0].aika = 0;
    // A held thrust key shows from above: lift jets, the egg sac, the engine light, a hot
    // engine block, longer flames. (Ships 13 and 19 turn their flames backwards, edge-on
    // to a camera overhead.)
    for (int laji : {4, 8, 12, 14, 15}) {
        asetaLentaja(0, laji, 0, 0, 90, 0);
        const Kuva lepo = yksinaan(laji, 90, false);
        const Kuva kaasu = yksinaan(laji, 90, true);
        EXPECT_GT(ero(lepo, kaasu), 0.1) << "ship " << laji;
    }
}

TEST_F(Piirto, TheShipsAreSolidDistinctAndShowWhichWayTheyHead)
{
    Kuva kuvat[ALUKSIA];
    for (int laji = 0; laji < ALUKSIA; laji++) {
        asetaLentaja(0, laji, 0, 0, 90, 0);
        kuvat[laji] = yksinaan(laji, 90);
        EXPECT_GT(musteella(kuvat[laji]), 200) << "ship " << laji << " is too faint or too small";
        // Turned round it must look different: the nose and the tail differ. Ship 18's body
        // tumbles on every axis by design and has no nose.
        if (laji != 18) {
            EXPECT_GT(ero(kuvat[laji], yksinaan(laji, 270)), 4.0) << "ship " << laji << " looks the same both ways";
        }
    }
    for (int a = 0; a < ALUKSIA; a++)
        for (int b = a + 1; b < ALUKSIA; b++)
            EXPECT_GT(ero(kuvat[a], kuvat[b]), 4.0) << "ships " << a << " and " << b << " look alike";
}

TEST_F(Piirto, AZeroHeightWindowKeepsTheWidthAsTheAspect)
{
    ReSizeGLScene(800, 0);
    GLint nakyma[4];
    glGetIntegerv(GL_VIEWPORT, nakyma);
    EXPECT_EQ(nakyma[2], 800);
    EXPECT_EQ(nakyma[3], 1);
    GLfloat p[16];
    glGetFloatv(GL_PROJECTION_MATRIX, p);
    EXPECT_NEAR(p[5] / p[0], 800.0, 1e-2) << "aspect width / 1";
    EXPECT_NEAR(p[5], 1 / std::tan(22.5 * M_PI / 180), 1e-4) << "45 degrees of view upwards";
    ReSizeGLScene(screenwidth, screenheight);
}

// The match pictures are taken with the game's camera: the box of the sixteen pilots runs
// from x -135 to 130 and y -95 to 95, so the view settles on its centre over 1.2,
// (-5 / 2 / 1.2, 0), at 4/3 of the widest spread (265); the 3D camera tilts towards it.
TEST_F(Piirto, TheMatchPicturesUseTheGamesCamera)
{
    static const struct {
        int cammode;
        double alfa, beta;
    } kamerat[] = {{1, 0, 0},
                   // alfa = atan2(0, -1.5625) in the camera's degrees (180 / 3.14);
                   // beta = -atan2(1.5625, 353.33 + 35) likewise.
                   {0, 180.0913, -0.23063}};
    for (const auto& k : kamerat) {
        asetaOttelu(k.cammode);
        EXPECT_NEAR(camposx, -5 / 2.0 / 1.2, 1e-3) << "camera " << k.cammode;
        EXPECT_NEAR(camposy, 0, 1e-3) << "camera " << k.cammode;
        EXPECT_NEAR(camposz, 265 * 4.0 / 3.0, 1e-2) << "camera " << k.cammode;
        EXPECT_NEAR(alfa, k.alfa, 1e-3) << "camera " << k.cammode;
        EXPECT_NEAR(beta, k.beta, 1e-4) << "camera " << k.cammode;
    }
}

TEST_F(Piirto, TheFrameLeavesBlendingAndTexturingOnAndLightingAndDepthOff)
{
    asetaOttelu(0);
    piirraKuva();
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Piirto, AReloadGivesThePilotsTheNewTextureNamesToo)
{
    for (int i = 0; i < PELAAJIA; i++)
        asetaLentaja(i, i % 2 ? 15 : 20, 0, 0, 90, i);
    LoadGLTextures();
    for (int i = 0; i < PELAAJIA; i++) {
        const Alus& oma = player[i].alus;
        EXPECT_EQ(oma.texture, alus[oma.numero].texture) << "pilot " << i;
        EXPECT_TRUE(glIsTexture(oma.texture)) << "pilot " << i;
        EXPECT_EQ(oma.patitexture, alus[oma.numero].patitexture) << "pilot " << i;
    }
    EXPECT_EQ(tiimitexture, texture[42]);
    EXPECT_EQ(alus[15].texture, texture[8]);
    EXPECT_EQ(alus[20].texture, texture[34]);
    EXPECT_EQ(alus[15].patitexture, 0u) << "slot 36 is never filled";
}

// The loader fills the catalogue from the ship rows of the texture table: slot 0 and the
// never-filled slot 36 give no texture, every other slot its loaded name.
TEST_F(Piirto, EveryShipTakesItsTexturesFromItsCatalogueRow)
{
    LoadGLTextures();
    auto nimi = [](int paikka) { return paikka == 0 || paikka == 36 ? 0u : texture[paikka]; };
    for (int k = 0; k < ALUKSIA; k++) {
        const TekstuuriRivi& r = alustekstuurit[k];
        EXPECT_EQ(alus[k].texture, nimi(r.texture)) << "ship " << k;
        EXPECT_EQ(alus[k].patitexture, nimi(r.patitexture)) << "ship " << k;
        EXPECT_EQ(alus[k].texture2, nimi(r.texture2)) << "ship " << k;
        EXPECT_EQ(alus[k].epatitexture, nimi(r.epatitexture)) << "ship " << k;
        for (unsigned int t : {alus[k].texture, alus[k].patitexture, alus[k].texture2, alus[k].epatitexture})
            if (t != 0) {
                EXPECT_TRUE(glIsTexture(t)) << "ship " << k;
            }
    }
    // A few rows as the catalogue gives them.
    EXPECT_EQ(alus[4].texture2, texture[13]);
    EXPECT_EQ(alus[18].texture2, texture[40]);
    EXPECT_EQ(alus[20].epatitexture, texture[41]);
    EXPECT_EQ(alus[6].patitexture, 0u);
}

// A data folder holding only the given textures, copied from the run folder.
std::string datakansio(std::initializer_list<const char*> tiedostot)
{
    char malli[] = "/tmp/zarnu_gl_XXXXXX";
    std::string kansio = mkdtemp(malli);
    mkdir((kansio + "/textures").c_str(), 0755);
    for (const char* t : tiedostot) {
        const std::string komento = std::string("cp '") + ZARNU_RUN_DIR + "/" + t + "' '" + kansio + "/" + t + "'";
        if (std::system(komento.c_str()) != 0)
            ADD_FAILURE() << komento;
    }
    return kansio;
}

TEST_F(Piirto, AMissingTextureNamesTheFileAndEndsWithCode1)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    static const struct {
        bool mode256;
        const char* odotus;
    } tapaukset[] = {{false, "Cannot load data file \"textures/teksti.png\""},
                     // With the small font present the next file is the first one missing.
                     {true, "Cannot load data file \"textures/tottero1.png\""}};
    for (const auto& t : tapaukset) {
        const std::string kansio = datakansio({"textures/teksti_256.png"});
        EXPECT_EXIT(
            {
                sets->mode256 = t.mode256;
                if (chdir(kansio.c_str()) == 0)
                    LoadGLTextures();
                std::exit(0);
            },
            ::testing::ExitedWithCode(1), t.odotus);
    }
}

TEST_F(Piirto, AnImageThatIsNotRgbIsRefused)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string kansio = datakansio({});
    // A grey image with alpha: the loader would upload garbage if it took it as RGB.
    png_image kuvaus{};
    kuvaus.version = PNG_IMAGE_VERSION;
    kuvaus.width = kuvaus.height = 64;
    kuvaus.format = PNG_FORMAT_GA;
    std::vector<unsigned char> data(64 * 64 * 2, 200);
    ASSERT_TRUE(png_image_write_to_file(&kuvaus, (kansio + "/textures/teksti.png").c_str(), 0, data.data(), 0,
                                        nullptr));
    EXPECT_EXIT(
        {
            if (chdir(kansio.c_str()) == 0)
                LoadGLFont();
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "textures/teksti.png.*not a 24-bit RGB image");
}

// Where the matrix stands after a list called on the identity.
std::array<GLfloat, 16> listanJalkeen(MalliLista lista)
{
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glCallList(list_int[lista]);
    std::array<GLfloat, 16> m;
    glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
    glPopMatrix();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    return m;
}

// A list may hand the drawing code a place (ship 6's turret ring, ship 8's egg sac, ship
// 12's engine, ship 16's tail root), but never a scale: the parts placed after it keep the
// sizes their rows give.
TEST_F(Piirto, NoListLeavesAScaleAndOnlyFourLeaveAPlace)
{
    static const MalliLista paikanJattavat[] = {LISTA_ALUS6_RUNKO, LISTA_ALUS8, LISTA_ALUS12_RUNKO,
                                                 LISTA_ALUS16_RUNKO};
    for (int lista = LISTA_LAATIKKO; lista <= LISTA_ALUS23; lista++) {
        const auto m = listanJalkeen(static_cast<MalliLista>(lista));
        const std::string nimi = "list " + std::to_string(lista);
        double skaala[3];
        for (int sarake = 0; sarake < 3; sarake++)
            skaala[sarake] = std::sqrt(m[4 * sarake] * m[4 * sarake] + m[4 * sarake + 1] * m[4 * sarake + 1] +
                                       m[4 * sarake + 2] * m[4 * sarake + 2]);
        EXPECT_TRUE(std::fabs(skaala[0] - 1) < 1e-5 && std::fabs(skaala[1] - 1) < 1e-5 && std::fabs(skaala[2] - 1) < 1e-5)
            << nimi << " leaves a scale (" << skaala[0] << ", " << skaala[1] << ", " << skaala[2] << ")";
        bool jattaa = false;
        for (MalliLista l : paikanJattavat)
            jattaa = jattaa || l == lista;
        double poikkeama = 0;
        for (int i = 0; i < 16; i++)
            poikkeama = std::fmax(poikkeama, std::fabs(m[i] - ((i % 5 == 0) ? 1 : 0)));
        if (!jattaa) {
            EXPECT_LT(poikkeama, 1e-6) << nimi << " leaves a move or turn";
        }
    }
}

// Scale s, then move (x, y, z), then turn a degrees about x (a multiple of 90).
std::array<GLfloat, 16> skaalaSiirtoKaanto(float s, float x, float y, float z, int a)
{
    const float c = a == 0 ? 1.0f : (a == 180 || a == -180 ? -1.0f : 0.0f);
    const float n = a == 90 ? 1.0f : (a == -90 ? -1.0f : 0.0f);
    return {s, 0, 0, 0, 0, s * c, s * n, 0, 0, -s * n, s * c, 0, s * x, s * y, s * z, 1};
}

// Ship laji alone at the origin heading up (no turn), no ring, on the identity matrix, with
// its quadric calls recorded.
void yksiAlus(int laji, bool kaasu)
{
    asetaLentaja(0, laji, 0, 0, 90, 0);
    player[0].pylos = kaasu;
    debugmode = true;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    kvadrikit.clear();
    kirjataan = true;
    alus[laji].piirra(0, 0, 0, 90, 90, 0);
    kirjataan = false;
    glPopMatrix();
    debugmode = false;
}

std::vector<Kvadrikki> kiekot()
{
    std::vector<Kvadrikki> k;
    for (const Kvadrikki& q : kvadrikit)
        if (q.laji == 'd' && q.lista == 0)
            k.push_back(q);
    return k;
}

// The exhaust disks drawn live after the lists, in the ship's own frame: ship 7's at
// (0, -1.5, 0), radius 0.35, turned +90 degrees about x when thrusting and -90 otherwise;
// ship 8's (radius 0.5) and ship 12's (radius 0.2) where their lists hand over; ship 4's
// two flames at (+-1, 0, 0.8).
TEST_F(Piirto, TheExhaustDisksHaveThePlaceAndSizeOfTheirRows)
{
    const int d = 3;
    asetaTaso(d);
    const float s7 = 0.5f * static_cast<float>(alus[7].sade) / 1.1f;
    for (bool kaasu : {true, false}) {
        yksiAlus(7, kaasu);
        const auto k = kiekot();
        ASSERT_EQ(k.size(), 1u) << "thrust " << kaasu;
        EXPECT_DOUBLE_EQ(k[0].r1, 0);
        EXPECT_NEAR(k[0].r2, 0.35, 1e-9);
        EXPECT_EQ(k[0].viipaleet, 8 * d + 8);
        EXPECT_EQ(k[0].pinot, 2 * d);
        const auto odotus = skaalaSiirtoKaanto(s7, 0, -1.5f, 0, kaasu ? 90 : -90);
        for (int i = 0; i < 16; i++)
            EXPECT_NEAR(k[0].matriisi[i], odotus[i], 1e-5) << "ship 7 thrust " << kaasu << " element " << i;
    }

    static const struct {
        int laji;
        MalliLista lista;
        float skaala; // times sade
        double sade;
        int viipaleet, pinot;
    } jatkot[] = {{8, LISTA_ALUS8, 0.5f / 1.1f, 0.5, 7 * d + 8, 2 * d + 2},
                  {12, LISTA_ALUS12_RUNKO, 0.65f / 1.1f, 0.2, 6 * d + 8, 2 * d + 1}};
    for (const auto& t : jatkot) {
        yksiAlus(t.laji, true);
        const auto k = kiekot();
        ASSERT_EQ(k.size(), 1u) << "ship " << t.laji;
        EXPECT_NEAR(k[0].r2, t.sade, 1e-9) << "ship " << t.laji;
        EXPECT_EQ(k[0].viipaleet, t.viipaleet) << "ship " << t.laji;
        EXPECT_EQ(k[0].pinot, t.pinot) << "ship " << t.laji;
        const float s = t.skaala * static_cast<float>(alus[t.laji].sade);
        // Facing up at the ship's scale, moved to the place the list hands over.
        const auto paikka = listanJalkeen(t.lista);
        const auto odotus = skaalaSiirtoKaanto(s, paikka[12], paikka[13], paikka[14], 0);
        for (int i = 0; i < 16; i++)
            EXPECT_NEAR(k[0].matriisi[i], odotus[i], 1e-5) << "ship " << t.laji << " element " << i;
    }

    // Ship 4 is scaled (0.6, 0.6, 0.7) x sade.
    yksiAlus(4, true);
    const auto k = kiekot();
    ASSERT_EQ(k.size(), 2u);
    const float r = static_cast<float>(alus[4].sade);
    for (int i = 0; i < 2; i++) {
        const float x = i == 0 ? -1.0f : 1.0f;
        EXPECT_NEAR(k[i].r2, 0.3, 1e-9);
        EXPECT_EQ(k[i].viipaleet, 8 * d + 5);
        EXPECT_EQ(k[i].pinot, 2 * d + 2);
        EXPECT_NEAR(k[i].matriisi[12], 0.6f * r * x, 1e-5);
        EXPECT_NEAR(k[i].matriisi[13], 0, 1e-5);
        EXPECT_NEAR(k[i].matriisi[14], 0.7f * r * 0.8f, 1e-5);
    }
    yksiAlus(4, false);
    EXPECT_TRUE(kiekot().empty()) << "no flames without thrust";
}

// Ship 7's disk takes the colour its model last set, one of its row's, thrusting or not.
TEST_F(Piirto, ShipSevensExhaustHasAColourOfItsRow)
{
    static const float rivi[5][3] = {{0.6f, 0.6f, 0.6f}, {0.7f, 0.5f, 0.5f}, {0.8f, 0.3f, 0.3f}, {0.5f, 0.5f, 0.5f},
                                     {0.8f, 0.1f, 0.1f}};
    for (bool kaasu : {false, true}) {
        yksiAlus(7, kaasu);
        const auto k = kiekot();
        ASSERT_EQ(k.size(), 1u);
        const auto& c = k[0].vari;
        bool loytyi = false;
        for (const auto& v : rivi)
            loytyi = loytyi || (std::fabs(c[0] - v[0]) < 1e-6 && std::fabs(c[1] - v[1]) < 1e-6 &&
                                std::fabs(c[2] - v[2]) < 1e-6);
        EXPECT_TRUE(loytyi) << "thrust " << kaasu << ": (" << c[0] << ", " << c[1] << ", " << c[2] << ")";
    }
}

// A flower is a stem cylinder (4d + 5 by d + 1), a centre and six petals, the spheres
// 6d + 8 by 5d + 5, or 4d + 5 stacks in lists 21 and 22. The stem and the centre are GLU's; the
// petals are our own spheres as triangles, 2 x slices x (stacks - 1) each.
TEST_F(Piirto, TheFlowersAreTessellatedByTheDetail)
{
    for (int d : {0, 1, 3}) {
        kvadrikit.clear();
        listoilla.clear();
        kirjataan = true;
        asetaTaso(d);
        kirjataan = false;
        for (MalliLista lista : {LISTA_KUKKA_SININEN, LISTA_KUKKA_PUNAINEN, LISTA_KUKKA_VIOLETTI, LISTA_KUKKA_TIIMI}) {
            const std::string nimi = "list " + std::to_string(lista) + " detail " + std::to_string(d);
            const int pinot = lista <= LISTA_KUKKA_PUNAINEN ? 5 * d + 5 : 4 * d + 5;
            int putkia = 0, palloja = 0;
            for (const Kvadrikki& q : kvadrikit) {
                if (q.lista != list_int[lista])
                    continue;
                if (q.laji == 'c') {
                    putkia++;
                    EXPECT_EQ(q.viipaleet, 4 * d + 5) << nimi;
                    EXPECT_EQ(q.pinot, d + 1) << nimi;
                } else if (q.laji == 's') {
                    palloja++;
                    EXPECT_EQ(q.viipaleet, 6 * d + 8) << nimi << " sphere " << palloja;
                    EXPECT_EQ(q.pinot, pinot) << nimi << " sphere " << palloja;
                }
            }
            EXPECT_EQ(putkia, 1) << nimi;
            EXPECT_EQ(palloja, 1) << nimi;
            EXPECT_EQ(listoilla[list_int[lista]].kolmioidenKulmia, 6 * 3 * 2 * (6 * d + 8) * (pinot - 1)) << nimi;
        }
    }
    asetaTaso(3);
}

// What the batching of the parts rests on: the renderer draws a list's triangles in one run,
// but each strip, fan or quad on its own, and it ends the run at every matrix step. So every
// ship list in every set (ship 1, modelled with GL's own matrix, aside) holds only triangles
// and no matrix step but the place the four hand-over lists leave for the drawing code; ship
// 18's spark is its one quad. Every list, ship 1's too, ends with the parts' own matrix stack
// where it began, or the parts after a missing pop would stand in the wrong place.
TEST_F(Piirto, ShipListsAreTrianglesWithoutMatrixSteps)
{
    static const struct {
        MalliLista lista;
        int askelia;
    } luovuttavat[] = {{LISTA_ALUS6_RUNKO, 2}, {LISTA_ALUS8, 1}, {LISTA_ALUS12_RUNKO, 1}, {LISTA_ALUS16_RUNKO, 2}};
    static const MalliLista alukset[] = {
        LISTA_ALUS2,        LISTA_ALUS4_RUNKO,   LISTA_ALUS4_SIIPI,     LISTA_ALUS6_RUNKO,     LISTA_ALUS6_TORNI,
        LISTA_ALUS7,        LISTA_ALUS8,         LISTA_ALUS9,           LISTA_ALUS3,           LISTA_ALUS5,
        LISTA_ALUS0_RUNKO,  LISTA_ALUS0_KUPU,    LISTA_ALUS0_MOOTTORIT, LISTA_ALUS10,          LISTA_ALUS11,
        LISTA_ALUS12_RUNKO, LISTA_ALUS12_LOPPU,  LISTA_ALUS13,          LISTA_ALUS14_RUNKO,    LISTA_ALUS14_MOOTTORI,
        LISTA_ALUS15_RUNKO, LISTA_ALUS15_LIEKIT, LISTA_ALUS15_SUOJA,    LISTA_ALUS16_RUNKO,    LISTA_ALUS16_PYRSTO,
        LISTA_ALUS17,       LISTA_ALUS18_RUNKO,  LISTA_ALUS18_KIPINA,   LISTA_ALUS19,          LISTA_ALUS20,
        LISTA_ALUS21,       LISTA_ALUS21_VARJO,  LISTA_ALUS22,          LISTA_ALUS23,
    };
    listoilla.clear();
    kirjataan = true;
    asetaTaso(3);
    kirjataan = false;
    ASSERT_GE(listoilla.size(), 3u * 24);
    for (const auto& [nimi, sisalto] : listoilla)
        EXPECT_EQ(sisalto.osapinoLopussa, 0) << "list " << nimi;
    for (int taso : {TASO_TAYSI, TASO_KESKI, TASO_KARKEA}) {
        for (MalliLista lista : alukset) {
            const std::string nimi = "list " + std::to_string(lista) + " set " + std::to_string(taso);
            const ListanSisalto& sisalto = listoilla[malliLista(lista, taso)];
            int askelia = 0;
            for (const auto& l : luovuttavat)
                askelia = l.lista == lista ? l.askelia : askelia;
            EXPECT_EQ(sisalto.matriisiaskelia, askelia) << nimi;
            for (const auto& [tila, n] : sisalto.alut) {
                const bool kipina = lista == LISTA_ALUS18_KIPINA && tila == GL_QUADS && n == 1;
                EXPECT_TRUE(tila == GL_TRIANGLES || kipina) << nimi << ": mode " << tila << " x " << n;
            }
            if (lista != LISTA_ALUS12_LOPPU && lista != LISTA_ALUS18_KIPINA) {
                EXPECT_GT(sisalto.kolmioidenKulmia, 0) << nimi;
            }
        }
    }
}

} // namespace

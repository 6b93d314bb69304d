// The model parts' own quadrics against GLU's: the same triangles, vertices, normals and
// texture coordinates, and the part's transform worked into them as GL would apply it. The GL
// calls of both are caught here on their way out (no GL context needed).
#include <GL/gl.h>
#include <GL/glu.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "aluspiirto_osat.h"

namespace {

// One call: 'B' begin (a = mode), 'E' end, 'N' normal, 'T' texture coordinate, 'V' vertex.
struct Kutsu {
    char laji;
    float a, b, c;
};

bool kirjataan = false;
std::vector<Kutsu> kutsut;

} // namespace

// Caught while a test records, passed on to GL otherwise.
#define OHI(nimi, tyyppi, ...)                                                           \
    static auto oikea = reinterpret_cast<tyyppi>(dlsym(RTLD_NEXT, nimi));                \
    if (oikea)                                                                           \
        oikea(__VA_ARGS__);

extern "C" void glBegin(GLenum tila)
{
    if (kirjataan) {
        kutsut.push_back({'B', static_cast<float>(tila), 0, 0});
        return;
    }
    OHI("glBegin", void (*)(GLenum), tila)
}

extern "C" void glEnd()
{
    if (kirjataan) {
        kutsut.push_back({'E', 0, 0, 0});
        return;
    }
    OHI("glEnd", void (*)())
}

extern "C" void glNormal3f(GLfloat x, GLfloat y, GLfloat z)
{
    if (kirjataan) {
        kutsut.push_back({'N', x, y, z});
        return;
    }
    OHI("glNormal3f", void (*)(GLfloat, GLfloat, GLfloat), x, y, z)
}

extern "C" void glTexCoord2f(GLfloat s, GLfloat t)
{
    if (kirjataan) {
        kutsut.push_back({'T', s, t, 0});
        return;
    }
    OHI("glTexCoord2f", void (*)(GLfloat, GLfloat), s, t)
}

extern "C" void glVertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    if (kirjataan) {
        kutsut.push_back({'V', x, y, z});
        return;
    }
    OHI("glVertex3f", void (*)(GLfloat, GLfloat, GLfloat), x, y, z)
}

namespace {

std::vector<Kutsu> kirjaa(const std::function<void()>& piirra)
{
    kutsut.clear();
    kirjataan = true;
    piirra();
    kirjataan = false;
    return kutsut;
}

// A corner of a triangle with the normal and texture coordinate GL holds for it.
struct Kulma {
    float n[3], t[2], v[3];
};

// The triangles GL draws for the calls, corner by corner: GL_TRIANGLES as they come, and the
// strips, fans and quads cut as the renderer cuts them (kolmioiksi, checked by its numbers below).
std::vector<Kulma> kolmiot(const std::vector<Kutsu>& k, bool vainKolmioita = false)
{
    std::vector<Kulma> ulos;
    Kulma nyt = {{0, 0, 1}, {0, 0}, {0, 0, 0}};
    std::vector<Kulma> prim;
    GLenum tila = 0;
    for (const Kutsu& c : k) {
        if (c.laji == 'N') {
            nyt.n[0] = c.a, nyt.n[1] = c.b, nyt.n[2] = c.c;
        } else if (c.laji == 'T') {
            nyt.t[0] = c.a, nyt.t[1] = c.b;
        } else if (c.laji == 'V') {
            nyt.v[0] = c.a, nyt.v[1] = c.b, nyt.v[2] = c.c;
            prim.push_back(nyt);
        } else if (c.laji == 'B') {
            tila = static_cast<GLenum>(c.a);
            prim.clear();
            if (vainKolmioita) {
                EXPECT_EQ(tila, static_cast<GLenum>(GL_TRIANGLES));
            }
        } else {
            kolmioiksi(tila, prim.size(), [&](size_t a, size_t b, size_t d) {
                ulos.push_back(prim[a]);
                ulos.push_back(prim[b]);
                ulos.push_back(prim[d]);
            });
        }
    }
    return ulos;
}

// A quadric drawn both ways: by GLU and by our own, with or without texture coordinates.
struct Kvadri {
    const char* nimi;
    std::function<void(GLUquadric*)> glu;
    std::function<void()> oma;
};

std::vector<Kvadri> kvadrit()
{
    std::vector<Kvadri> k;
    // The tessellations the models use at detail 0 and 3 and in the coarse sets; GLU itself
    // reads past its slice table when a sphere has more stacks than slices, so none here does.
    const int pallot[][2] = {{8, 5}, {20, 14}, {6, 4}, {5, 3}, {14, 10}, {2, 1}, {3, 3}, {26, 20}};
    for (const auto& p : pallot)
        k.push_back({"sphere", [p](GLUquadric* q) { gluSphere(q, 0.7, p[0], p[1]); },
                     [p] { pallo(0.7, p[0], p[1]); }});
    const int putket[][2] = {{6, 1}, {12, 1}, {4, 1}, {9, 3}};
    for (const auto& p : putket) {
        // Straight, a cone to a point and one that widens (the nozzles).
        k.push_back({"cylinder", [p](GLUquadric* q) { gluCylinder(q, 0.13f, 0.13f, 1.1f, p[0], p[1]); },
                     [p] { sylinteri(0.13f, 0.13f, 1.1f, p[0], p[1]); }});
        k.push_back({"cone", [p](GLUquadric* q) { gluCylinder(q, 0.32f, 0, 0.85f, p[0], p[1]); },
                     [p] { sylinteri(0.32f, 0, 0.85f, p[0], p[1]); }});
        k.push_back({"flare", [p](GLUquadric* q) { gluCylinder(q, 0.2f, 0.42f, 0.9f, p[0], p[1]); },
                     [p] { sylinteri(0.2f, 0.42f, 0.9f, p[0], p[1]); }});
    }
    const int kiekot[][2] = {{6, 1}, {18, 1}, {5, 2}};
    for (const auto& p : kiekot) {
        k.push_back({"disk", [p](GLUquadric* q) { gluDisk(q, 0, 0.3f, p[0], p[1]); },
                     [p] { osakiekko(0, 0.3f, p[0], p[1], 0, 360); }});
        k.push_back({"ring", [p](GLUquadric* q) { gluDisk(q, 0.1f, 0.28f, p[0], p[1]); },
                     [p] { osakiekko(0.1f, 0.28f, p[0], p[1], 0, 360); }});
        k.push_back({"partial disk", [p](GLUquadric* q) { gluPartialDisk(q, 0.2, 1.1, p[0], p[1], 195, 55); },
                     [p] { osakiekko(0.2, 1.1, p[0], p[1], 195, 55); }});
        k.push_back({"backward partial disk", [p](GLUquadric* q) { gluPartialDisk(q, 0, 1, p[0], p[1], 250, -55); },
                     [p] { osakiekko(0, 1, p[0], p[1], 250, -55); }});
        k.push_back({"overswept disk", [p](GLUquadric* q) { gluPartialDisk(q, 0, 1, p[0], p[1], 30, -400); },
                     [p] { osakiekko(0, 1, p[0], p[1], 30, -400); }});
    }
    return k;
}

// At the identity our quadrics draw GLU's triangles to the last bit, normals and texture
// coordinates too, and nothing but triangles.
TEST(OmatKvadrit, SameTrianglesAsGluAtTheIdentity)
{
    GLUquadric* q = gluNewQuadric();
    gluQuadricNormals(q, GLU_SMOOTH);
    osaAlusta();
    for (bool tekstuuri : {false, true}) {
        gluQuadricTexture(q, tekstuuri ? GL_TRUE : GL_FALSE);
        osaTekstuuri(tekstuuri);
        for (const Kvadri& k : kvadrit()) {
            SCOPED_TRACE(std::string(k.nimi) + (tekstuuri ? ", textured" : ""));
            const std::vector<Kulma> glu = kolmiot(kirjaa([&] { k.glu(q); }));
            const std::vector<Kulma> oma = kolmiot(kirjaa(k.oma), true);
            ASSERT_FALSE(glu.empty());
            ASSERT_EQ(oma.size(), glu.size());
            for (size_t i = 0; i < glu.size(); i++) {
                for (int r = 0; r < 3; r++) {
                    ASSERT_EQ(oma[i].v[r], glu[i].v[r]) << "corner " << i;
                    ASSERT_EQ(oma[i].n[r], glu[i].n[r]) << "corner " << i;
                }
                for (int r = 0; r < 2 && tekstuuri; r++)
                    ASSERT_EQ(oma[i].t[r], glu[i].t[r]) << "corner " << i;
            }
        }
    }
    osaAlusta();
    gluDeleteQuadric(q);
}

// The cut by its numbers, corner indices of each primitive.
TEST(OmatKvadrit, TheRenderersCutOfEachPrimitive)
{
    const struct {
        GLenum tila;
        size_t kulmia;
        std::vector<size_t> kolmiot;
    } tapaukset[] = {
        {GL_QUAD_STRIP, 6, {0, 1, 3, 2, 0, 3, 2, 3, 5, 4, 2, 5}},
        {GL_QUAD_STRIP, 3, {}},
        {GL_TRIANGLE_FAN, 5, {0, 1, 2, 0, 2, 3, 0, 3, 4}},
        {GL_QUADS, 8, {0, 1, 3, 1, 2, 3, 4, 5, 7, 5, 6, 7}},
        {GL_TRIANGLES, 7, {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& t : tapaukset) {
        std::vector<size_t> saatu;
        kolmioiksi(t.tila, t.kulmia, [&](size_t a, size_t b, size_t c) { saatu.insert(saatu.end(), {a, b, c}); });
        EXPECT_EQ(saatu, t.kolmiot) << "mode " << t.tila << ", " << t.kulmia << " corners";
    }
}

// The cut on real corners: a cylinder of radius 1 and height 2 in four slices is one strip,
// (0, 1, 0) (0, 1, 2) (1, 0, 0) (1, 0, 2) ... (x = r sin, y = r cos of the slice angle); its first
// quad gives (0, 1, 0) (0, 1, 2) (1, 0, 2), then (1, 0, 0) (0, 1, 0) (1, 0, 2).
TEST(OmatKvadrit, StripCutIntoTheRenderersTriangles)
{
    osaAlusta();
    const std::vector<Kulma> k = kolmiot(kirjaa([] { sylinteri(1, 1, 2, 4, 1); }), true);
    ASSERT_EQ(k.size(), 4u * 6);
    const float odotus[6][3] = {{0, 1, 0}, {0, 1, 2}, {1, 0, 2}, {1, 0, 0}, {0, 1, 0}, {1, 0, 2}};
    for (int i = 0; i < 6; i++)
        for (int r = 0; r < 3; r++)
            EXPECT_NEAR(k[i].v[r], odotus[i][r], 1e-6f) << "corner " << i << " row " << r;
}

// Under a place, a turn and an uneven scale, each corner is the transform of GLU's and each
// normal points along the inverse transpose of GLU's normal, the way GL would turn them
// (GL_NORMALIZE evens out their lengths).
TEST(OmatKvadrit, TransformWorkedIntoVerticesAndNormals)
{
    GLUquadric* q = gluNewQuadric();
    gluQuadricNormals(q, GLU_SMOOTH);
    // translate (0.4, -1, 0.3), rotate 30 degrees about x, scale (0.5, 2, 1.5): the columns of
    // R = [1 0 0; 0 c -s; 0 s c] with c = cos 30, s = sin 30, times the scale.
    const float c = std::cos(30 * 3.14159265f / 180), s = std::sin(30 * 3.14159265f / 180);
    const float m[3][3] = {{0.5f, 0, 0}, {0, 2 * c, -1.5f * s}, {0, 2 * s, 1.5f * c}};  // rows
    const float t[3] = {0.4f, -1, 0.3f};
    // Inverse transpose of R S is R S^-1.
    const float n[3][3] = {{2, 0, 0}, {0, c / 2, -s / 1.5f}, {0, s / 2, c / 1.5f}};
    for (const Kvadri& k : kvadrit()) {
        SCOPED_TRACE(k.nimi);
        const std::vector<Kulma> glu = kolmiot(kirjaa([&] { k.glu(q); }));
        osaAlusta();
        osaTyonna();
        osaSiirra(t[0], t[1], t[2]);
        osaKierra(30, 1, 0, 0);
        osaSkaalaa(0.5f, 2, 1.5f);
        const std::vector<Kulma> oma = kolmiot(kirjaa(k.oma), true);
        osaPalauta();
        ASSERT_EQ(osaPinonSyvyys(), 0);
        ASSERT_EQ(oma.size(), glu.size());
        for (size_t i = 0; i < glu.size(); i++) {
            const float* v = glu[i].v;
            const float* gn = glu[i].n;
            float odotus[3], pituus = 0, omaPituus = 0;
            for (int r = 0; r < 3; r++) {
                ASSERT_NEAR(oma[i].v[r], m[r][0] * v[0] + m[r][1] * v[1] + m[r][2] * v[2] + t[r], 1e-5f)
                    << "corner " << i << " row " << r;
                odotus[r] = n[r][0] * gn[0] + n[r][1] * gn[1] + n[r][2] * gn[2];
                pituus += odotus[r] * odotus[r];
                omaPituus += oma[i].n[r] * oma[i].n[r];
            }
            for (int r = 0; r < 3; r++)
                ASSERT_NEAR(oma[i].n[r] / std::sqrt(omaPituus), odotus[r] / std::sqrt(pituus), 1e-5f)
                    << "normal " << i << " row " << r;
        }
    }
    gluDeleteQuadric(q);
}

// The box's faces under a worked example: scale (2, 1, 1), then a quarter turn about z, then
// a move to (1, 2, 3). The corner (-1, -1, 1) goes to (-2, -1, 1), turns to (1, -2, 1) and lands
// at (2, 0, 4); the +x face's normal (1, 0, 0) shrinks to (0.5, 0, 0) and turns to (0, 0.5, 0).
// drawCube keeps its six quads in one glBegin at the identity (ship 1 and the drawing code place
// it with GL's matrix); the prism's two triangles and three quads each make one.
TEST(OmatKvadrit, BoxPlacedByTheStack)
{
    osaAlusta();
    osaTyonna();
    osaSiirra(1, 2, 3);
    osaKierra(90, 0, 0, 1);
    osaSkaalaa(2, 1, 1);
    const std::vector<Kulma> laatikko = kolmiot(kirjaa(kuutio), true);
    osaPalauta();
    ASSERT_EQ(laatikko.size(), 6u * 6);
    const float kulma[3] = {2, 0, 4}, xNormaali[3] = {0, 0.5f, 0};
    for (int r = 0; r < 3; r++) {
        EXPECT_NEAR(laatikko[0].v[r], kulma[r], 1e-6f);
        EXPECT_NEAR(laatikko[4 * 6].n[r], xNormaali[r], 1e-6f);
    }

    const std::vector<Kutsu> yksikko = kirjaa(drawCube);
    ASSERT_EQ(yksikko.size(), 1u + 6 * 5 + 1);
    EXPECT_EQ(yksikko[0].a, static_cast<float>(GL_QUADS));
    EXPECT_EQ(yksikko[2].a, -1);
    EXPECT_EQ(yksikko[2].b, -1);
    EXPECT_EQ(yksikko[2].c, 1);
    EXPECT_EQ(yksikko[21].a, 1);
    const std::vector<Kutsu> p = kirjaa(drawTri);
    ASSERT_EQ(p.size(), (1u + 2 * 4 + 1) + (1u + 3 * 5 + 1));
    EXPECT_EQ(p[0].a, static_cast<float>(GL_TRIANGLES));
    EXPECT_EQ(p[10].a, static_cast<float>(GL_QUADS));
    // The part's prism is drawTri's triangles.
    const std::vector<Kulma> prismanKulmat = kolmiot(kirjaa(prisma), true), drawTrin = kolmiot(p);
    ASSERT_EQ(prismanKulmat.size(), drawTrin.size());
    for (size_t i = 0; i < drawTrin.size(); i++)
        for (int r = 0; r < 3; r++)
            EXPECT_EQ(prismanKulmat[i].v[r], drawTrin[i].v[r]) << "corner " << i;
}

// Pushes and pops nest like GL's, and a part placed after a pop is back in the outer frame.
TEST(OmatKvadrit, PushAndPopNest)
{
    osaAlusta();
    osaSiirra(0, 0, 5);
    osaTyonna();
    osaSkaalaa(3, 3, 3);
    osaTyonna();
    osaSiirra(1, 0, 0);
    EXPECT_EQ(osaPinonSyvyys(), 2);
    osaPalauta();
    osaPalauta();
    EXPECT_EQ(osaPinonSyvyys(), 0);
    const std::vector<Kulma> laatikko = kolmiot(kirjaa(kuutio), true);
    EXPECT_EQ(laatikko[0].v[0], -1);
    EXPECT_EQ(laatikko[0].v[2], 6);
    // A pop too many stays at the bottom.
    osaPalauta();
    EXPECT_EQ(osaPinonSyvyys(), 0);
    osaAlusta();
}

} // namespace

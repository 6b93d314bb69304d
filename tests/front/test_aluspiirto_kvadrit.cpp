// The model parts' own quadrics against GLU's: the same primitives, vertices, normals and
// texture coordinates call for call, and the part's transform worked into them as GL would
// apply it. The GL calls of both are caught here on their way out (no GL context needed).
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
        k.push_back({"backward partial disk", [p](GLUquadric* q) { gluPartialDisk(q, 0, 1, p[0], p[1], 30, -400); },
                     [p] { osakiekko(0, 1, p[0], p[1], 30, -400); }});
    }
    return k;
}

void vertaa(const std::vector<Kutsu>& glu, const std::vector<Kutsu>& oma)
{
    ASSERT_EQ(oma.size(), glu.size());
    for (size_t i = 0; i < glu.size(); i++) {
        ASSERT_EQ(oma[i].laji, glu[i].laji) << "call " << i;
        EXPECT_EQ(oma[i].a, glu[i].a) << "call " << i << " " << glu[i].laji;
        EXPECT_EQ(oma[i].b, glu[i].b) << "call " << i << " " << glu[i].laji;
        EXPECT_EQ(oma[i].c, glu[i].c) << "call " << i << " " << glu[i].laji;
    }
}

// At the identity our quadrics are GLU's to the last bit, textured or not.
TEST(OmatKvadrit, SameCallsAsGluAtTheIdentity)
{
    GLUquadric* q = gluNewQuadric();
    gluQuadricNormals(q, GLU_SMOOTH);
    osaAlusta();
    for (bool tekstuuri : {false, true}) {
        gluQuadricTexture(q, tekstuuri ? GL_TRUE : GL_FALSE);
        osaTekstuuri(tekstuuri);
        for (const Kvadri& k : kvadrit()) {
            SCOPED_TRACE(std::string(k.nimi) + (tekstuuri ? ", textured" : ""));
            const std::vector<Kutsu> glu = kirjaa([&] { k.glu(q); });
            ASSERT_FALSE(glu.empty());
            vertaa(glu, kirjaa(k.oma));
        }
    }
    osaAlusta();
    gluDeleteQuadric(q);
}

// Under a place, a turn and an uneven scale, each vertex is the transform of GLU's vertex and
// each normal points along the inverse transpose of GLU's normal, the way GL would turn them
// (GL_NORMALIZE evens out their lengths); the rest of the calls are untouched.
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
        const std::vector<Kutsu> glu = kirjaa([&] { k.glu(q); });
        osaAlusta();
        osaTyonna();
        osaSiirra(t[0], t[1], t[2]);
        osaKierra(30, 1, 0, 0);
        osaSkaalaa(0.5f, 2, 1.5f);
        const std::vector<Kutsu> oma = kirjaa(k.oma);
        osaPalauta();
        ASSERT_EQ(osaPinonSyvyys(), 0);
        ASSERT_EQ(oma.size(), glu.size());
        for (size_t i = 0; i < glu.size(); i++) {
            const Kutsu& g = glu[i];
            const Kutsu& o = oma[i];
            ASSERT_EQ(o.laji, g.laji) << "call " << i;
            const float v[3] = {g.a, g.b, g.c};
            if (g.laji == 'V') {
                for (int r = 0; r < 3; r++)
                    EXPECT_NEAR((&o.a)[r], m[r][0] * v[0] + m[r][1] * v[1] + m[r][2] * v[2] + t[r], 1e-5f)
                        << "vertex " << i << " row " << r;
            } else if (g.laji == 'N') {
                float odotus[3], pituus = 0, omaPituus = 0;
                for (int r = 0; r < 3; r++) {
                    odotus[r] = n[r][0] * v[0] + n[r][1] * v[1] + n[r][2] * v[2];
                    pituus += odotus[r] * odotus[r];
                    omaPituus += (&o.a)[r] * (&o.a)[r];
                }
                for (int r = 0; r < 3; r++)
                    EXPECT_NEAR((&o.a)[r] / std::sqrt(omaPituus), odotus[r] / std::sqrt(pituus), 1e-5f)
                        << "normal " << i << " row " << r;
            } else {
                EXPECT_EQ(o.a, g.a) << "call " << i;
            }
        }
    }
    gluDeleteQuadric(q);
}

// The box's faces under a worked example: scale (2, 1, 1), then a quarter turn about z, then
// a move to (1, 2, 3). The corner (-1, -1, 1) goes to (-2, -1, 1), turns to (1, -2, 1) and lands
// at (2, 0, 4); the +x face's normal (1, 0, 0) shrinks to (0.5, 0, 0) and turns to (0, 0.5, 0).
// Back at the identity, the box is the unit box again.
TEST(OmatKvadrit, BoxPlacedByTheStack)
{
    osaAlusta();
    osaTyonna();
    osaSiirra(1, 2, 3);
    osaKierra(90, 0, 0, 1);
    osaSkaalaa(2, 1, 1);
    const std::vector<Kutsu> laatikko = kirjaa(kuutio);
    osaPalauta();
    ASSERT_EQ(laatikko.size(), 1u + 6 * 5 + 1);
    EXPECT_EQ(laatikko[0].laji, 'B');
    EXPECT_EQ(laatikko[0].a, static_cast<float>(GL_QUADS));
    const Kutsu& kulma = laatikko[2];
    EXPECT_NEAR(kulma.a, 2, 1e-6f);
    EXPECT_NEAR(kulma.b, 0, 1e-6f);
    EXPECT_NEAR(kulma.c, 4, 1e-6f);
    const Kutsu& xNormaali = laatikko[1 + 4 * 5];
    ASSERT_EQ(xNormaali.laji, 'N');
    EXPECT_NEAR(xNormaali.a, 0, 1e-6f);
    EXPECT_NEAR(xNormaali.b, 0.5f, 1e-6f);
    EXPECT_NEAR(xNormaali.c, 0, 1e-6f);

    const std::vector<Kutsu> yksikko = kirjaa(kuutio);
    EXPECT_EQ(yksikko[2].a, -1);
    EXPECT_EQ(yksikko[2].b, -1);
    EXPECT_EQ(yksikko[2].c, 1);
    EXPECT_EQ(yksikko[21].a, 1);
    // The prism: its two triangles in one run, then its three quads in another.
    const std::vector<Kutsu> p = kirjaa(prisma);
    ASSERT_EQ(p.size(), (1u + 2 * 4 + 1) + (1u + 3 * 5 + 1));
    EXPECT_EQ(p[0].a, static_cast<float>(GL_TRIANGLES));
    EXPECT_EQ(p[10].a, static_cast<float>(GL_QUADS));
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
    const std::vector<Kutsu> laatikko = kirjaa(kuutio);
    EXPECT_EQ(laatikko[2].a, -1);
    EXPECT_EQ(laatikko[2].c, 6);
    // A pop too many stays at the bottom.
    osaPalauta();
    EXPECT_EQ(osaPinonSyvyys(), 0);
    osaAlusta();
}

} // namespace

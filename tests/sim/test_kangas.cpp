// The flag cloth: how it is built, the wind, the hooks on the pole, the pole itself, and a
// long run that stays in one piece.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kangas.h"

namespace {

int indeksi(const vertex* p)
{
    return static_cast<int>(p - vertexit);
}

std::vector<int> naapurit(int i, bool vinot)
{
    const vertex& p = vertexit[i];
    std::vector<int> n;
    const int alku = vinot ? 4 : 0, maara = vinot ? p.naapureidenMaara2 : p.naapureidenMaara;
    for (int k = 0; k < maara; k++)
        n.push_back(indeksi(p.naapurit[alku + k]));
    return n;
}

// Every particle on a square grid of the rest length, particle 0 at (x0, y0, z0): every
// spring is at rest, so a step moves a particle only by gravity, wind and hooks.
void lepoRuudukko(float x0, float y0, float z0)
{
    for (int i = 0; i < VERTEXEJA; i++) {
        vertex& p = vertexit[i];
        const int r = i / LIPPU_SARAKKEITA, c = i % LIPPU_SARAKKEITA;
        p.position[0] = static_cast<float>(x0 + c * lepoetaisyys);
        p.position[1] = static_cast<float>(y0 - r * lepoetaisyys);
        p.position[2] = z0;
        for (int k = 0; k < 3; k++)
            p.v[k] = p.force[k] = 0;
    }
}

// At frame 1000 the wind strength is sin(0) = 0.
const int TYYNI = 1000;

TEST(Kangas, BuiltAsAGridWithItsNeighboursAndTriangles)
{
    alustaLippu();
    EXPECT_FLOAT_EQ(static_cast<float>(lepoetaisyys), 0.17142858f);
    const vertex& p36 = vertexit[36];
    EXPECT_NEAR(vertexit[37].position[0] - p36.position[0], lepoetaisyys, 1e-6);
    EXPECT_NEAR(p36.position[1] - vertexit[71].position[1], 0.18, 1e-6);
    EXPECT_NEAR(vertexit[0].position[0], 0.2, 1e-7);
    EXPECT_NEAR(vertexit[0].position[1], 14.7, 1e-6);
    EXPECT_NEAR(vertexit[874].position[0], 0.2 + 34 * 6.0 / 35, 1e-5);
    EXPECT_NEAR(vertexit[874].position[1], 14.7 - 24 * 0.18, 1e-5);
    EXPECT_FLOAT_EQ(vertexit[874].texCoord[0], 1);
    EXPECT_FLOAT_EQ(vertexit[874].texCoord[1], 1);
    EXPECT_FLOAT_EQ(p36.texCoord[0], 1 / 34.0f);

    struct Tapaus {
        int i;
        std::vector<int> suorat, vinot, kolmiot;
    };
    const Tapaus tapaukset[] = {
        {36, {1, 35, 37, 71}, {0, 2, 70, 72}, {1, 2, 3, 68, 69, 70}},  // inner (1, 1)
        {5, {4, 40, 6}, {39, 41}, {8, 9, 10}},                         // top row
        {855, {854, 820, 856}, {819, 821}, {1593, 1594, 1595}},        // bottom row
        {175, {140, 176, 210}, {141, 211}, {272, 273, 340}},           // pole column
        {209, {174, 208, 244}, {173, 243}, {339, 406, 407}},           // outer column
        {0, {1, 35}, {36}, {0}},                                       // the four corners
        {34, {33, 69}, {68}, {66, 67}},
        {840, {805, 841}, {806}, {1564, 1565}},
        {874, {839, 873}, {838}, {1631}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "particle " << t.i);
        EXPECT_EQ(naapurit(t.i, false), t.suorat);
        EXPECT_EQ(naapurit(t.i, true), t.vinot);
        const vertex& p = vertexit[t.i];
        EXPECT_EQ(std::vector<int>(p.kolmiot, p.kolmiot + p.kolmiomaara), t.kolmiot);
    }
    // Triangle 2q of cell (r, c) = (1, 2): (r, c), (r + 1, c), (r, c + 1); 2q + 1 the other half.
    const int q = 1 * 34 + 2;
    const triangle& a = trianglet[2 * q];
    const triangle& b = trianglet[2 * q + 1];
    EXPECT_EQ(indeksi(a.kulmat[0]), 37);
    EXPECT_EQ(indeksi(a.kulmat[1]), 72);
    EXPECT_EQ(indeksi(a.kulmat[2]), 38);
    EXPECT_EQ(indeksi(b.kulmat[0]), 73);
    EXPECT_EQ(indeksi(b.kulmat[1]), 38);
    EXPECT_EQ(indeksi(b.kulmat[2]), 72);
    // The flat cloth faces +z everywhere.
    const triangle* tasaiset[] = {&trianglet[0], &trianglet[1], &a, &b, &trianglet[KOLMIOITA - 1]};
    for (const triangle* t : tasaiset) {
        EXPECT_NEAR(t->normal[0], 0, 1e-6);
        EXPECT_NEAR(t->normal[1], 0, 1e-6);
        EXPECT_NEAR(t->normal[2], 1, 1e-6);
    }
}

TEST(Kangas, FreshClothContractsVerticallyFirst)
{
    alustaLippu();
    calculate(TYYNI);
    // Rows are 0.18 apart but rest at 6/35: the inner rows pull together, the columns keep
    // their spacing (x) and nothing leaves the plane without wind.
    const vertex& yla = vertexit[12 * 35 + 17 - 35];
    const vertex& ala = vertexit[12 * 35 + 17 + 35];
    EXPECT_LT(yla.position[1] - ala.position[1], 0.36f);
    EXPECT_NEAR(vertexit[12 * 35 + 18].position[0] - vertexit[12 * 35 + 17].position[0], lepoetaisyys, 1e-5);
    EXPECT_FLOAT_EQ(vertexit[12 * 35 + 17].position[2], 0);
}

TEST(Kangas, WindAtFrame600BlowsAlongZ)
{
    alustaLippu();
    calculate(600);
    EXPECT_FLOAT_EQ(tuulikulma, 0);
    EXPECT_NEAR(tuulenvoimakkuus, -3.8941834e-4, 1e-10);  // sin(-0.4) * 0.001
    // A flat cloth feels w_z = strength * 0.2 once per triangle it touches; springs lie in
    // the plane, so that is all the z motion of the first step.
    struct Tapaus {
        int i;
        double z;
    };
    const Tapaus tapaukset[] = {
        {12 * 35 + 17, -4.6730201e-4},  // inner, 6 triangles
        {17, -2.3365101e-4},            // top row, 3
        {34, -1.5576734e-4},            // top-right corner, 2
        {874, -7.7883668e-5},           // bottom-right corner, 1
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "particle " << t.i);
        EXPECT_NEAR(vertexit[t.i].position[2], t.z, 1e-10);
        EXPECT_NEAR(vertexit[t.i].v[2], t.z, 1e-10);
    }

    // Later the wind turns: at frame 1200 the angle is sin(1.5), the strength sin(0.2) * 0.001,
    // so w_x = sin(0.9975) * 1.9867e-4 * 0.2. A cloth hung in the y-z plane (normals -x) feels it.
    alustaLippu();
    for (int j = 0; j < VERTEXEJA; j++) {
        vertex& p = vertexit[j];
        p.position[0] = 3;
        p.position[1] = static_cast<float>(14 - j / 35 * lepoetaisyys);
        p.position[2] = static_cast<float>(j % 35 * lepoetaisyys);
    }
    for (triangle& t : trianglet) {
        float a[3], b[3];
        for (int k = 0; k < 3; k++) {
            a[k] = t.kulmat[1]->position[k] - t.kulmat[0]->position[k];
            b[k] = t.kulmat[2]->position[k] - t.kulmat[0]->position[k];
        }
        normVectorProd(a, b, t.normal);
    }
    ASSERT_NEAR(trianglet[100].normal[0], -1, 1e-6);
    calculate(1200);
    EXPECT_NEAR(tuulikulma, 0.99749499, 1e-6);
    EXPECT_NEAR(tuulenvoimakkuus, 1.9866933e-4, 1e-10);
    EXPECT_NEAR(vertexit[12 * 35 + 17].position[0], 3 + 6 * 3.3381012e-5, 1e-6);
    EXPECT_NEAR(vertexit[12 * 35 + 17].position[2], 17 * lepoetaisyys, 1e-6);
}

TEST(Kangas, ParticleDrivenIntoThePoleRestsOnItsSurface)
{
    // Particle (12, 17) placed at (x, y, z), its springs at rest: only gravity acts. Within
    // 0.3 of the axis it is laid at radius 0.29 in its own direction, at rest, at its height.
    struct Tapaus {
        float x, z;
        bool tankoon;
    };
    const Tapaus tapaukset[] = {{0.1f, 0.1f, true}, {0.25f, 0.1f, true}, {0, 0.295f, true}, {0.31f, 0, false}};
    const int i = 12 * 35 + 17;
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "at " << t.x << ", " << t.z);
        alustaLippu();
        lepoRuudukko(static_cast<float>(t.x - 17 * lepoetaisyys), 14, t.z);
        const int kauempi = i + 2;  // 0.34 further out: beyond the pole, it just falls
        vertexit[kauempi].v[1] = 0.01f;
        const float y = vertexit[i].position[1];
        calculate(TYYNI);
        const vertex& p = vertexit[i];
        if (t.tankoon) {
            const double r = std::hypot(t.x, t.z);
            EXPECT_NEAR(std::hypot(p.position[0], p.position[2]), 0.29, 1e-6);
            EXPECT_NEAR(p.position[0], t.x / r * 0.29, 1e-6);
            EXPECT_NEAR(p.position[2], t.z / r * 0.29, 1e-6);
            EXPECT_EQ(p.position[1], y);
            EXPECT_EQ(p.v[0], 0);
            EXPECT_EQ(p.v[1], 0);
            EXPECT_EQ(p.v[2], 0);
        } else {
            EXPECT_NEAR(p.position[0], t.x, 1e-6);
            EXPECT_NEAR(p.position[1], y - 0.000058, 1e-6);
            EXPECT_NEAR(p.v[1], -0.000058, 1e-9);
        }
        // Its velocity damped by 1.00185, then gravity: 0.01 / 1.00185 - 0.000058.
        EXPECT_NEAR(vertexit[kauempi].v[1], 0.0099235338, 1e-9);
    }
}

TEST(Kangas, HooksHoldWithSlackThenPullWithTheCube)
{
    // On a rest grid with particle 1 pulled one rest length outward, particle 0 gets
    // +0.055 in x from that spring, which keeps it clear of the pole; the hooks add the rest.
    struct Tapaus {
        const char* nimi;
        float x0, y0;   // particle 0
        int i;          // particle watched
        double x, y;    // where it ends the step
    };
    const double L = 6.0 / 35;
    const Tapaus tapaukset[] = {
        // 0.25 from (0, 15, 0): inside the slack, gravity and the spring only.
        {"top hook slack", 0.25f, 15.0f, 0, 0.305, 14.999942},
        // 0.3905 away: pulled by 0.0905^3 * 0.2 along (0.25, 0.3).
        {"top hook pulls", 0.25f, 15.3f, 0, 0.30496292, 15.299898},
        // Particle 840 at (1, 9.7): 1.118 from (0, 9.2, 0), pulled by 0.818^3 * 0.2.
        {"bottom hook pulls", 1.0f, static_cast<float>(9.7 + 24 * L), 840, 0.89051767, 9.6452008},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        alustaLippu();
        lepoRuudukko(t.x0, t.y0, 0);
        if (t.i == 0)
            vertexit[1].position[0] = static_cast<float>(t.x0 + 2 * lepoetaisyys);
        calculate(TYYNI);
        EXPECT_NEAR(vertexit[t.i].position[0], t.x, 2e-6);
        EXPECT_NEAR(vertexit[t.i].position[1], t.y, 4e-6);
        EXPECT_NEAR(vertexit[t.i].position[2], 0, 1e-7);
    }
}

TEST(Kangas, NormVectorProdIsTheUnitCrossProduct)
{
    float a[3] = {2, 0, 0}, b[3] = {0, 3, 0}, n[3];
    normVectorProd(a, b, n);
    EXPECT_FLOAT_EQ(n[0], 0);
    EXPECT_FLOAT_EQ(n[1], 0);
    EXPECT_FLOAT_EQ(n[2], 1);
    float c[3] = {1, 1, 0}, d[3] = {0, 1, 1};
    normVectorProd(c, d, n);
    const float k = 1 / std::sqrt(3.0f);
    EXPECT_FLOAT_EQ(n[0], k);
    EXPECT_FLOAT_EQ(n[1], -k);
    EXPECT_FLOAT_EQ(n[2], k);
}

TEST(Kangas, TriangleListHoldsAtMostSix)
{
    alustaLippu();
    const int i = 12 * 35 + 17;
    ASSERT_EQ(vertexit[i].kolmiomaara, 6);
    lisaaKolmio(1000, i);
    EXPECT_EQ(vertexit[i].kolmiomaara, 6);
    EXPECT_NE(vertexit[i].kolmiot[5], 1000);
    lisaaKolmio(1000, 0);
    EXPECT_EQ(vertexit[0].kolmiomaara, 2);
    EXPECT_EQ(vertexit[0].kolmiot[1], 1000);
}

TEST(Kangas, TenThousandStepsStayFiniteAndOnThePole)
{
    alustaLippu();
    for (int f = 1; f <= 10000; f++)
        calculate(f);
    for (int i = 0; i < VERTEXEJA; i++) {
        SCOPED_TRACE(testing::Message() << "particle " << i);
        const vertex& p = vertexit[i];
        for (int k = 0; k < 3; k++) {
            ASSERT_TRUE(std::isfinite(p.position[k]));
            ASSERT_TRUE(std::isfinite(p.normal[k]));
            ASSERT_LT(std::fabs(p.v[k]), 0.5f);
        }
        // Hung from the pole near y = 15 and 9.2, a cloth 6 wide reaches no further.
        ASSERT_LT(std::hypot(p.position[0], p.position[2]), 7.5);
        ASSERT_GT(std::hypot(p.position[0], p.position[2]), 0.28);
        ASSERT_GT(p.position[1], 4);
        ASSERT_LT(p.position[1], 16);
    }
}

} // namespace

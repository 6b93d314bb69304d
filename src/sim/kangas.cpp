// The intro's flag cloth: construction and the per-frame step, in single precision but for
// the few constants that are doubles, so the cloth moves as it always has; squares and cubes go
// through pow. Everything lives in fixed arrays: a step allocates nothing.
#include "kangas.h"

#include <cmath>
#include <initializer_list>

vertex vertexit[VERTEXEJA];
triangle trianglet[KOLMIOITA];
float tuulenvoimakkuus = 0;
float tuulikulma = 0;
float hold1[3], hold2[3];
double lepoetaisyys = 6.0f / 35.0f;

namespace {

const int S = LIPPU_SARAKKEITA;
const int R = LIPPU_RIVEJA;

vertex& partikkeli(int r, int c)
{
    return vertexit[r * S + c];
}

float neliosumma(float x, float y, float z)
{
    return static_cast<float>(std::pow(x, 2) + std::pow(y, 2) + std::pow(z, 2));
}

// Straight neighbours in the order each kind of particle lists them.
struct Askel {
    int dr, dc;
};
const Askel YLOS = {-1, 0}, VASEN = {0, -1}, OIKEA = {0, 1}, ALAS = {1, 0};

void lisaaNaapuri(vertex& p, int r, int c, Askel a)
{
    p.naapurit[p.naapureidenMaara++] = &partikkeli(r + a.dr, c + a.dc);
}

void suorat(int r, int c)
{
    vertex& p = partikkeli(r, c);
    p.naapureidenMaara = 0;
    const bool yla = r == 0, ala = r == R - 1, tanko = c == 0, ulko = c == S - 1;
    Askel jarjestys[4];
    int n = 0;
    auto lista = [&](std::initializer_list<Askel> askeleet) {
        for (Askel a : askeleet)
            jarjestys[n++] = a;
    };
    if (yla && tanko)
        lista({OIKEA, ALAS});
    else if (yla && ulko)
        lista({VASEN, ALAS});
    else if (ala && tanko)
        lista({YLOS, OIKEA});
    else if (ala && ulko)
        lista({YLOS, VASEN});
    else if (yla)
        lista({VASEN, ALAS, OIKEA});
    else if (ala)
        lista({VASEN, YLOS, OIKEA});
    else if (tanko)
        lista({YLOS, OIKEA, ALAS});
    else if (ulko)
        lista({YLOS, VASEN, ALAS});
    else
        lista({YLOS, VASEN, OIKEA, ALAS});
    for (int i = 0; i < n; i++)
        lisaaNaapuri(p, r, c, jarjestys[i]);
}

void vinot(int r, int c)
{
    vertex& p = partikkeli(r, c);
    p.naapureidenMaara2 = 0;
    static const Askel kulmat[4] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    for (Askel a : kulmat) {
        const int nr = r + a.dr, nc = c + a.dc;
        if (nr >= 0 && nr < R && nc >= 0 && nc < S)
            p.naapurit[4 + p.naapureidenMaara2++] = &partikkeli(nr, nc);
    }
}

// Kept inline: a call would read hold1 and hold2 back through memory just after writing
// them, which stalls the processor on every one of the 1632 triangles of a step.
inline void yksikkoRistitulo(const float* v1, const float* v2, float* norm)
{
    const float x = v1[1] * v2[2] - v1[2] * v2[1];
    const float y = v1[2] * v2[0] - v1[0] * v2[2];
    const float z = v1[0] * v2[1] - v1[1] * v2[0];
    const float pituus = static_cast<float>(std::sqrt(neliosumma(x, y, z)));
    norm[0] = x / pituus;
    norm[1] = y / pituus;
    norm[2] = z / pituus;
}

void kolmionNormaali(triangle& t)
{
    for (int k = 0; k < 3; k++) {
        hold1[k] = t.kulmat[1]->position[k] - t.kulmat[0]->position[k];
        hold2[k] = t.kulmat[2]->position[k] - t.kulmat[0]->position[k];
    }
    yksikkoRistitulo(hold1, hold2, t.normal);
}

void kolmioidenNormaalit()
{
    for (triangle& t : trianglet)
        kolmionNormaali(t);
}

// The spring between a and b pulls both towards the rest length, 0.055 per unit of strain.
void jousi(vertex& a, vertex& b, double lepo)
{
    float d[3];
    for (int k = 0; k < 3; k++)
        d[k] = a.position[k] - b.position[k];
    const float L = static_cast<float>(std::sqrt(neliosumma(d[0], d[1], d[2])));
    if (L == 0)
        return;
    const double venyma = (L - lepo) / lepo;
    for (int k = 0; k < 3; k++) {
        const float F = static_cast<float>(d[k] / L * venyma * 0.055f);
        a.force[k] -= F;
        b.force[k] += F;
    }
}

// A hook on the pole's axis at height h: slack within 0.3, then a stiffening (cubic) pull.
void koukku(vertex& p, double h)
{
    const float d[3] = {p.position[0], static_cast<float>(p.position[1] - h), p.position[2]};
    const float pituus = static_cast<float>(std::sqrt(neliosumma(d[0], d[1], d[2])));
    if (pituus > 0.3) {
        const double veto = std::pow(pituus - 0.3, 3);
        for (int k = 0; k < 3; k++)
            p.force[k] = static_cast<float>(p.force[k] - veto * d[k] * 0.2);
    }
}

const int YLAKOUKKU = 0;                  // top of the pole column
const int ALAKOUKKU = (R - 1) * S;        // bottom of the pole column, 840

} // namespace

void normVectorProd(float* v1, float* v2, float* norm)
{
    yksikkoRistitulo(v1, v2, norm);
}

void lisaaKolmio(int kolmio, int vertexi)
{
    vertex& p = vertexit[vertexi];
    if (p.kolmiomaara < 6)
        p.kolmiot[p.kolmiomaara++] = kolmio;
}

void alustaLippu()
{
    for (int r = 0; r < R; r++)
        for (int c = 0; c < S; c++) {
            vertex& p = partikkeli(r, c);
            p.position[0] = static_cast<float>(c / 35.0f * 6.0f + 0.2);
            p.position[1] = 14.7f - r / 25.0f * 4.5f;
            p.position[2] = 0;
            p.texCoord[0] = c / 34.0f;
            p.texCoord[1] = r / 24.0f;
            for (int k = 0; k < 3; k++)
                p.force[k] = p.v[k] = p.normal[k] = 0;
            p.kolmiomaara = 0;
            suorat(r, c);
            vinot(r, c);
        }
    for (int r = 0; r < R - 1; r++)
        for (int c = 0; c < S - 1; c++) {
            const int q = r * (S - 1) + c;
            const int a = r * S + c, alle = a + S, oikealle = a + 1, vino = a + S + 1;
            triangle& t1 = trianglet[2 * q];
            t1.kulmat[0] = &vertexit[a];
            t1.kulmat[1] = &vertexit[alle];
            t1.kulmat[2] = &vertexit[oikealle];
            triangle& t2 = trianglet[2 * q + 1];
            t2.kulmat[0] = &vertexit[vino];
            t2.kulmat[1] = &vertexit[oikealle];
            t2.kulmat[2] = &vertexit[alle];
            for (int i : {a, alle, oikealle})
                lisaaKolmio(2 * q, i);
            for (int i : {vino, oikealle, alle})
                lisaaKolmio(2 * q + 1, i);
        }
    kolmioidenNormaalit();
}

void calculate(int framecount)
{
    tuulikulma = std::sin((framecount - 600) / 400.0f);
    tuulenvoimakkuus = static_cast<float>(std::sin(framecount / 1000.0f - 1) * 0.001);
    const float tuuli[3] = {static_cast<float>(std::sin(tuulikulma) * tuulenvoimakkuus * 0.2), 0,
                            static_cast<float>(std::cos(tuulikulma) * tuulenvoimakkuus * 0.2)};

    // The wind pushes each triangle along its normal, by how squarely it meets it.
    for (triangle& t : trianglet) {
        const float* n = t.normal;
        const float osuma = n[0] * tuuli[0] + n[1] * tuuli[1] + n[2] * tuuli[2];
        for (vertex* p : t.kulmat)
            for (int k = 0; k < 3; k++)
                p->force[k] += n[k] * osuma;
    }

    const double vinoLepo = std::sqrt(2 * std::pow(lepoetaisyys, 2));
    for (int i = 0; i < VERTEXEJA; i++) {
        vertex& p = vertexit[i];
        const int r = i / S, c = i % S;
        p.force[1] = static_cast<float>(p.force[1] - 0.000058);
        // Every spring once: straight ones from the particles of one checkerboard colour,
        // diagonal ones from the even columns.
        if (r % 2 == c % 2)
            for (int n = 0; n < p.naapureidenMaara; n++)
                jousi(p, *p.naapurit[n], lepoetaisyys);
        if (c % 2 == 0)
            for (int n = 0; n < p.naapureidenMaara2; n++)
                jousi(p, *p.naapurit[4 + n], vinoLepo);
        if (i == YLAKOUKKU)
            koukku(p, 15.0);
        else if (i == ALAKOUKKU)
            koukku(p, 9.2);
        for (float& v : p.v)
            v /= 1.00185f;
    }

    for (vertex& p : vertexit) {
        const float r = static_cast<float>(
            std::sqrt(std::pow(p.position[0] + p.force[0], 2) + std::pow(p.position[2] + p.force[2], 2)));
        for (int k = 0; k < 3; k++) {
            p.v[k] += p.force[k];
            p.force[k] = 0;
        }
        if (r <= 0.3) {
            // Into the pole: laid on its surface, at rest, at its own height.
            p.position[0] = (p.position[0] + p.v[0]) / r * 0.29f;
            p.position[2] = (p.position[2] + p.v[2]) / r * 0.29f;
            p.v[0] = p.v[1] = p.v[2] = 0;
        } else {
            for (int k = 0; k < 3; k++)
                p.position[k] += p.v[k];
        }
    }

    kolmioidenNormaalit();
    for (vertex& p : vertexit) {
        float n[3] = {0, 0, 0};
        for (int j = 0; j < p.kolmiomaara; j++)
            for (int k = 0; k < 3; k++)
                n[k] += trianglet[p.kolmiot[j]].normal[k];
        for (int k = 0; k < 3; k++)
            p.normal[k] = p.kolmiomaara > 0 ? n[k] / p.kolmiomaara : 0;
    }
}

// The model parts' own quadrics: GLU's spheres, cylinders and disks vertex for vertex, with the
// part's place, turn and scale worked into the vertices and normals while the list is compiled,
// and every strip and fan handed over as plain triangles. The renderer draws a list's run of
// triangles in one go, however many parts and colours it holds, but it draws each quad strip and
// each fan on its own and ends the run at every matrix change: a model of twenty parts placed by
// glTranslate / glScale was some sixty draws a frame, and is one or two now.
#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "aluspiirto_osat.h"

namespace {

// Deep enough for the deepest model (three levels).
const int PINOA = 8;

// Column-major like GL's: m[12..14] is the translation.
struct Matriisi {
    float m[16];
};

const Matriisi YKSIKKO = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

Matriisi pino[PINOA] = {YKSIKKO};
int syvyys = 0;
bool tekstuuri = false;

// The current part's vertex matrix and its normal matrix (the inverse transpose of the 3 x 3),
// taken once per part.
float vm[16];
float nm[9];

// m = m * b, as glMultMatrix does.
void kerro(Matriisi& m, const float b[16])
{
    float t[16];
    for (int s = 0; s < 4; s++)
        for (int r = 0; r < 4; r++)
            t[s * 4 + r] = m.m[r] * b[s * 4] + m.m[4 + r] * b[s * 4 + 1] + m.m[8 + r] * b[s * 4 + 2] +
                           m.m[12 + r] * b[s * 4 + 3];
    for (int i = 0; i < 16; i++)
        m.m[i] = t[i];
}

void otaMuunnos()
{
    const float* m = pino[syvyys].m;
    for (int i = 0; i < 16; i++)
        vm[i] = m[i];
    // The inverse transpose is the cofactor matrix over the determinant; M is
    // [a b c; d e f; g h k] and nm is column-major like m.
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], k = m[10];
    const float c00 = e * k - f * h, c01 = f * g - d * k, c02 = d * h - e * g;
    const float det = a * c00 + b * c01 + c * c02;
    const float r = det != 0 ? 1 / det : 0;
    nm[0] = c00 * r;
    nm[1] = (c * h - b * k) * r;
    nm[2] = (b * f - c * e) * r;
    nm[3] = c01 * r;
    nm[4] = (a * k - c * g) * r;
    nm[5] = (c * d - a * f) * r;
    nm[6] = c02 * r;
    nm[7] = (b * g - a * h) * r;
    nm[8] = (a * e - b * d) * r;
}

// The primitive being emitted, kept until its end and then sent as triangles.
struct Kulma {
    float n[3], t[2], v[3];
};
std::vector<Kulma> kulmat;
GLenum primitiivi = GL_TRIANGLES;
float nytN[3] = {0, 0, 1};
float nytT[2] = {0, 0};

void aloitaPrimitiivi(GLenum tila)
{
    primitiivi = tila;
    kulmat.clear();
}

void normaali(float x, float y, float z)
{
    nytN[0] = nm[0] * x + nm[3] * y + nm[6] * z;
    nytN[1] = nm[1] * x + nm[4] * y + nm[7] * z;
    nytN[2] = nm[2] * x + nm[5] * y + nm[8] * z;
}

void tekstuuriKohta(float s, float t)
{
    nytT[0] = s;
    nytT[1] = t;
}

void karki(float x, float y, float z)
{
    kulmat.push_back({{nytN[0], nytN[1], nytN[2]},
                      {nytT[0], nytT[1]},
                      {vm[0] * x + vm[4] * y + vm[8] * z + vm[12], vm[1] * x + vm[5] * y + vm[9] * z + vm[13],
                       vm[2] * x + vm[6] * y + vm[10] * z + vm[14]}});
}

void laheta(const Kulma& k)
{
    glNormal3f(k.n[0], k.n[1], k.n[2]);
    if (tekstuuri)
        glTexCoord2f(k.t[0], k.t[1]);
    glVertex3f(k.v[0], k.v[1], k.v[2]);
}

// The primitive goes out as triangles, all in one glBegin, which lets the renderer run them
// together with the parts around it.
void paataPrimitiivi()
{
    glBegin(GL_TRIANGLES);
    kolmioiksi(primitiivi, kulmat.size(), [](size_t a, size_t b, size_t c) {
        laheta(kulmat[a]);
        laheta(kulmat[b]);
        laheta(kulmat[c]);
    });
    glEnd();
}

// GLU's caches hold 240 entries; its arguments are clamped to them.
const int VALIMUISTI = 240;
const double PII = 3.14159265358979323846;

} // namespace

void osaTyonna()
{
    if (syvyys + 1 < PINOA) {
        pino[syvyys + 1] = pino[syvyys];
        syvyys++;
    }
}

void osaPalauta()
{
    if (syvyys > 0)
        syvyys--;
}

int osaPinonSyvyys()
{
    return syvyys;
}

void osaAlusta()
{
    syvyys = 0;
    pino[0] = YKSIKKO;
    tekstuuri = false;
}

void osaSiirra(float x, float y, float z)
{
    float* m = pino[syvyys].m;
    for (int r = 0; r < 4; r++)
        m[12 + r] = m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r];
}

void osaSkaalaa(float x, float y, float z)
{
    float* m = pino[syvyys].m;
    for (int r = 0; r < 4; r++) {
        m[r] *= x;
        m[4 + r] *= y;
        m[8 + r] *= z;
    }
}

void osaKierra(float kulma, float x, float y, float z)
{
    const float pituus = std::sqrt(x * x + y * y + z * z);
    if (pituus == 0)
        return;
    x /= pituus;
    y /= pituus;
    z /= pituus;
    const float s = static_cast<float>(std::sin(kulma * PII / 180.0));
    const float c = static_cast<float>(std::cos(kulma * PII / 180.0));
    const float k = 1 - c;
    const float r[16] = {x * x * k + c,     y * x * k + z * s, x * z * k - y * s, 0,
                         x * y * k - z * s, y * y * k + c,     y * z * k + x * s, 0,
                         x * z * k + y * s, y * z * k - x * s, z * z * k + c,     0,
                         0,                 0,                 0,                 1};
    kerro(pino[syvyys], r);
}

void osaTekstuuri(bool paalla)
{
    tekstuuri = paalla;
}

// gluSphere with smooth normals, facing out: fans at the poles and a quad strip per stack, or
// strips all the way when textured (the pole needs a texture coordinate per slice).
void pallo(double sade, int viipaleet, int pinot)
{
    if (viipaleet >= VALIMUISTI)
        viipaleet = VALIMUISTI - 1;
    if (pinot >= VALIMUISTI)
        pinot = VALIMUISTI - 1;
    if (viipaleet < 2 || pinot < 1 || sade < 0)
        return;
    otaMuunnos();
    float sin1a[VALIMUISTI], cos1a[VALIMUISTI], sin1b[VALIMUISTI], cos1b[VALIMUISTI];
    float sin2b[VALIMUISTI], cos2b[VALIMUISTI];
    for (int i = 0; i < viipaleet; i++) {
        const float kulma = static_cast<float>(2 * PII * i / viipaleet);
        sin1a[i] = static_cast<float>(std::sin(static_cast<double>(kulma)));
        cos1a[i] = static_cast<float>(std::cos(static_cast<double>(kulma)));
    }
    for (int j = 0; j <= pinot; j++) {
        const float kulma = static_cast<float>(PII * j / pinot);
        sin2b[j] = static_cast<float>(std::sin(static_cast<double>(kulma)));
        cos2b[j] = static_cast<float>(std::cos(static_cast<double>(kulma)));
        sin1b[j] = static_cast<float>(sade * std::sin(static_cast<double>(kulma)));
        cos1b[j] = static_cast<float>(sade * std::cos(static_cast<double>(kulma)));
    }
    // The poles come to a point.
    sin1b[0] = 0;
    sin1b[pinot] = 0;
    sin1a[viipaleet] = sin1a[0];
    cos1a[viipaleet] = cos1a[0];
    const float* sin2a = sin1a;
    const float* cos2a = cos1a;

    int alku = 0, loppu = pinot;
    if (!tekstuuri) {
        alku = 1;
        loppu = pinot - 1;
        // The apex normals take their slice term from the stack's index, as GLU's do; past the
        // slices there is no such entry and the term is nought (the pole's sine is nought anyway).
        auto apexi = [&](int j) { return j <= viipaleet ? sin2a[j] : 0.0f; };
        auto apexc = [&](int j) { return j <= viipaleet ? cos2a[j] : 0.0f; };
        float s2 = sin1b[1], zy = cos1b[1], s3 = sin2b[1], c3 = cos2b[1];
        normaali(apexi(0) * sin2b[0], apexc(0) * sin2b[0], cos2b[0]);
        aloitaPrimitiivi(GL_TRIANGLE_FAN);
        karki(0, 0, static_cast<float>(sade));
        for (int i = viipaleet; i >= 0; i--) {
            normaali(sin2a[i] * s3, cos2a[i] * s3, c3);
            karki(s2 * sin1a[i], s2 * cos1a[i], zy);
        }
        paataPrimitiivi();
        s2 = sin1b[pinot - 1];
        zy = cos1b[pinot - 1];
        s3 = sin2b[pinot - 1];
        c3 = cos2b[pinot - 1];
        normaali(apexi(pinot) * sin2b[pinot], apexc(pinot) * sin2b[pinot], cos2b[pinot]);
        aloitaPrimitiivi(GL_TRIANGLE_FAN);
        karki(0, 0, static_cast<float>(-sade));
        for (int i = 0; i <= viipaleet; i++) {
            normaali(sin2a[i] * s3, cos2a[i] * s3, c3);
            karki(s2 * sin1a[i], s2 * cos1a[i], zy);
        }
        paataPrimitiivi();
    }
    for (int j = alku; j < loppu; j++) {
        const float zAla = cos1b[j], zYla = cos1b[j + 1];
        const float s1 = sin1b[j], s2 = sin1b[j + 1];
        const float s3 = sin2b[j + 1], c3 = cos2b[j + 1], s4 = sin2b[j], c4 = cos2b[j];
        aloitaPrimitiivi(GL_QUAD_STRIP);
        for (int i = 0; i <= viipaleet; i++) {
            normaali(sin2a[i] * s3, cos2a[i] * s3, c3);
            if (tekstuuri)
                tekstuuriKohta(1 - static_cast<float>(i) / viipaleet, 1 - static_cast<float>(j + 1) / pinot);
            karki(s2 * sin1a[i], s2 * cos1a[i], zYla);
            normaali(sin2a[i] * s4, cos2a[i] * s4, c4);
            if (tekstuuri)
                tekstuuriKohta(1 - static_cast<float>(i) / viipaleet, 1 - static_cast<float>(j) / pinot);
            karki(s1 * sin1a[i], s1 * cos1a[i], zAla);
        }
        paataPrimitiivi();
    }
}

// gluCylinder with smooth normals, facing out: along +z, a quad strip per stack.
void sylinteri(double pohja, double karkiSade, double korkeus, int viipaleet, int pinot)
{
    if (viipaleet >= VALIMUISTI)
        viipaleet = VALIMUISTI - 1;
    if (viipaleet < 2 || pinot < 1 || pohja < 0 || karkiSade < 0 || korkeus < 0)
        return;
    const double pohjaD = pohja, korkeusD = korkeus;
    const float erotus = static_cast<float>(pohjaD - karkiSade);
    const float pituus = static_cast<float>(std::sqrt(erotus * erotus + korkeusD * korkeusD));
    if (pituus == 0)
        return;
    otaMuunnos();
    const float zNormaali = erotus / pituus;
    const float xySuhde = static_cast<float>(korkeusD / pituus);
    float sinv[VALIMUISTI], cosv[VALIMUISTI], sin2[VALIMUISTI], cos2[VALIMUISTI];
    for (int i = 0; i < viipaleet; i++) {
        const float kulma = static_cast<float>(2 * PII * i / viipaleet);
        sin2[i] = static_cast<float>(xySuhde * std::sin(static_cast<double>(kulma)));
        cos2[i] = static_cast<float>(xySuhde * std::cos(static_cast<double>(kulma)));
        sinv[i] = static_cast<float>(std::sin(static_cast<double>(kulma)));
        cosv[i] = static_cast<float>(std::cos(static_cast<double>(kulma)));
    }
    sinv[viipaleet] = sinv[0];
    cosv[viipaleet] = cosv[0];
    sin2[viipaleet] = sin2[0];
    cos2[viipaleet] = cos2[0];
    for (int j = 0; j < pinot; j++) {
        const float zAla = static_cast<float>(j * korkeusD / pinot);
        const float zYla = static_cast<float>((j + 1) * korkeusD / pinot);
        const float rAla = static_cast<float>(pohjaD - erotus * (static_cast<float>(j) / pinot));
        const float rYla = static_cast<float>(pohjaD - erotus * (static_cast<float>(j + 1) / pinot));
        aloitaPrimitiivi(GL_QUAD_STRIP);
        for (int i = 0; i <= viipaleet; i++) {
            normaali(sin2[i], cos2[i], zNormaali);
            if (tekstuuri)
                tekstuuriKohta(1 - static_cast<float>(i) / viipaleet, static_cast<float>(j) / pinot);
            karki(rAla * sinv[i], rAla * cosv[i], zAla);
            if (tekstuuri)
                tekstuuriKohta(1 - static_cast<float>(i) / viipaleet, static_cast<float>(j + 1) / pinot);
            karki(rYla * sinv[i], rYla * cosv[i], zYla);
        }
        paataPrimitiivi();
    }
}

// gluPartialDisk facing +z (gluDisk is the sweep of 360): a fan in the middle when the hole is
// nought, then a quad strip per ring from the outside in.
void osakiekko(double sisa, double ulko, int viipaleet, int renkaat, double alkukulma, double kaari)
{
    if (viipaleet >= VALIMUISTI)
        viipaleet = VALIMUISTI - 1;
    if (viipaleet < 2 || renkaat < 1 || ulko <= 0 || sisa < 0 || sisa > ulko)
        return;
    otaMuunnos();
    double alkuD = alkukulma, kaariD = kaari;
    if (kaariD < -360.0 || kaariD > 360.0)
        kaariD = 360.0;
    if (kaariD < 0) {
        alkuD += kaariD;
        kaariD = -kaariD;
    }
    const double ulkoD = ulko;
    const float erotus = static_cast<float>(ulkoD - sisa);
    const float siirto = static_cast<float>(alkuD / 180.0 * PII);
    float sinv[VALIMUISTI], cosv[VALIMUISTI];
    for (int i = 0; i <= viipaleet; i++) {
        const float kulma = static_cast<float>(siirto + ((PII * kaariD) / 180.0) * i / viipaleet);
        sinv[i] = static_cast<float>(std::sin(static_cast<double>(kulma)));
        cosv[i] = static_cast<float>(std::cos(static_cast<double>(kulma)));
    }
    if (kaariD == 360.0) {
        sinv[viipaleet] = sinv[0];
        cosv[viipaleet] = cosv[0];
    }
    normaali(0, 0, 1);
    auto tekstuurille = [&](float t, int i) {
        if (tekstuuri)
            tekstuuriKohta(t * sinv[i] + 0.5f, t * cosv[i] + 0.5f);
    };
    int loppu = renkaat;
    if (sisa == 0) {
        loppu = renkaat - 1;
        aloitaPrimitiivi(GL_TRIANGLE_FAN);
        if (tekstuuri)
            tekstuuriKohta(0.5f, 0.5f);
        karki(0, 0, 0);
        const float r = static_cast<float>(ulkoD - erotus * (static_cast<float>(renkaat - 1) / renkaat));
        const float t = static_cast<float>(r / ulkoD / 2);
        for (int i = viipaleet; i >= 0; i--) {
            tekstuurille(t, i);
            karki(r * sinv[i], r * cosv[i], 0);
        }
        paataPrimitiivi();
    }
    for (int j = 0; j < loppu; j++) {
        const float rAla = static_cast<float>(ulkoD - erotus * (static_cast<float>(j) / renkaat));
        const float rYla = static_cast<float>(ulkoD - erotus * (static_cast<float>(j + 1) / renkaat));
        const float tAla = static_cast<float>(rAla / ulkoD / 2), tYla = static_cast<float>(rYla / ulkoD / 2);
        aloitaPrimitiivi(GL_QUAD_STRIP);
        for (int i = 0; i <= viipaleet; i++) {
            tekstuurille(tAla, i);
            karki(rAla * sinv[i], rAla * cosv[i], 0);
            tekstuurille(tYla, i);
            karki(rYla * sinv[i], rYla * cosv[i], 0);
        }
        paataPrimitiivi();
    }
}

namespace {

// The faces of the box and the prism: a normal and the corners, in drawing order.
struct Tahko {
    float n[3];
    int kulmia;
    float v[4][3];
};

const Tahko KUUTIO[6] = {
    {{0, 0, 1}, 4, {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}},
    {{0, 0, -1}, 4, {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}},
    {{0, 1, 0}, 4, {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}},
    {{0, -1, 0}, 4, {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}},
    {{1, 0, 0}, 4, {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}},
    {{-1, 0, 0}, 4, {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}},
};

const Tahko PRISMA[5] = {
    {{0, 0, 1}, 3, {{-1, -1, 1}, {1, -1, 1}, {0, 1, 1}}},
    {{0, 0, -1}, 3, {{-1, -1, -1}, {0, 1, -1}, {1, -1, -1}}},
    {{-1, 1, 0}, 4, {{-1, -1, -1}, {-1, -1, 1}, {0, 1, 1}, {0, 1, -1}}},
    {{0, -1, 0}, 4, {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}},
    {{1, 1, 0}, 4, {{1, -1, -1}, {0, 1, -1}, {0, 1, 1}, {1, -1, 1}}},
};

// A part's faces through its transform, as triangles.
void tahkot(const Tahko* t, int n)
{
    otaMuunnos();
    for (int i = 0; i < n; i++) {
        aloitaPrimitiivi(t[i].kulmia == 3 ? GL_TRIANGLES : GL_QUADS);
        normaali(t[i].n[0], t[i].n[1], t[i].n[2]);
        for (int k = 0; k < t[i].kulmia; k++)
            karki(t[i].v[k][0], t[i].v[k][1], t[i].v[k][2]);
        paataPrimitiivi();
    }
}

// The faces as they are, the triangles and the quads each in one glBegin: lists 0 and 1, which
// ship 1 and the drawing code place with GL's own matrix.
void tahkotSellaisinaan(const Tahko* t, int n)
{
    GLenum auki = 0;
    for (int i = 0; i < n; i++) {
        const GLenum tama = t[i].kulmia == 3 ? GL_TRIANGLES : GL_QUADS;
        if (tama != auki) {
            if (auki != 0)
                glEnd();
            glBegin(tama);
            auki = tama;
        }
        glNormal3f(t[i].n[0], t[i].n[1], t[i].n[2]);
        for (int k = 0; k < t[i].kulmia; k++)
            glVertex3f(t[i].v[k][0], t[i].v[k][1], t[i].v[k][2]);
    }
    if (auki != 0)
        glEnd();
}

} // namespace

void kuutio()
{
    tahkot(KUUTIO, 6);
}

void prisma()
{
    tahkot(PRISMA, 5);
}

void drawCube()
{
    tahkotSellaisinaan(KUUTIO, 6);
}

void drawTri()
{
    tahkotSellaisinaan(PRISMA, 5);
}

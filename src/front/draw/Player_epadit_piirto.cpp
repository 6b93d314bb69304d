// Drawing a pilot's special projectiles (glowing, added onto the picture) and the slime blobs
// stuck on its ship.
#include <GL/gl.h>

#include <cmath>

#include "Player.h"
#include "glapi.h"
#include "main.h"

namespace {

// The slime texture, the round glow.
const int LIMA_TEKSTUURI = 18;
const float LIMAN_KOKO = 0.5f;

// How one ship's special projectiles look.
struct EpatiPiirto {
    bool omaTekstuuri;  // binds epatitexture (otherwise the primaries' texture stays bound)
    bool kaantyy;       // turned along kulma - 90
    bool rypale;        // red bombs bigger and pinker than their children
    float r, g, b;      // colour
    bool lentajanAlpha; // opacity is the pilot's alpha (otherwise 1)
};

const EpatiPiirto TAVALLINEN = {true, true, false, 1, 1, 1, true};
const EpatiPiirto epatipiirrot[ALUKSIA] = {
    /*  0 */ TAVALLINEN, /*  1 */ TAVALLINEN, /*  2 */ TAVALLINEN, /*  3 */ TAVALLINEN,
    /*  4 */ TAVALLINEN, /*  5 */ TAVALLINEN, /*  6 */ TAVALLINEN, /*  7 */ TAVALLINEN,
    /*  8 */ TAVALLINEN, /*  9 */ TAVALLINEN, /* 10 */ TAVALLINEN, /* 11 */ TAVALLINEN,
    /* 12 */ TAVALLINEN,
    /* 13 */ {true, true, false, 0.1f, 0.7f, 0.1f, false},  // slime throwers
    /* 14 */ TAVALLINEN, /* 15 */ TAVALLINEN,
    /* 16 */ {false, false, false, 0, 0, 0, false},         // bombs in their generation's colour
    /* 17 */ TAVALLINEN, /* 18 */ TAVALLINEN, /* 19 */ TAVALLINEN, /* 20 */ TAVALLINEN,
    /* 21 */ {true, false, true, 0.7f, 1, 0.7f, true},      // the children; red bombs below
    /* 22 */ TAVALLINEN, /* 23 */ TAVALLINEN,
};

const EpatiPiirto& epatipiirto(int numero)
{
    return numero >= 0 && numero < ALUKSIA ? epatipiirrot[numero] : TAVALLINEN;
}

// The corners of a sprite of half-size s centred at (x, y), turned by (c, sn), one unit above
// z. A full pool is a thousand sprites, so they go in one batch instead of one matrix each.
void kulmat(float x, float y, float z, double s, double c, double sn)
{
    static const double k[4][4] = {{-1, -1, 0, 1}, {1, -1, 1, 1}, {1, 1, 1, 0}, {-1, 1, 0, 0}};
    for (const auto& v : k) {
        glTexCoord2d(v[2], v[3]);
        glVertex3d(x + s * (v[0] * c - v[1] * sn), y + s * (v[0] * sn + v[1] * c), z + 1);
    }
}

} // namespace

void Player::piirraePadit()
{
    const EpatiPiirto& t = epatipiirto(alus.numero);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    if (t.omaTekstuuri)
        glBindTexture(GL_TEXTURE_2D, alus.epatitexture);
    const double s = static_cast<float>(alus.epatisade);
    const float a = t.lentajanAlpha ? alpha : 1;
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    for (int i = 0; i < alus.maxepadit && i < maksimiepadit; i++) {
        const Pati& q = epati[i];
        if (q.aika <= 0)
            continue;
        if (t.rypale && q.r == 1) {
            glColor4f(1, 0.7f, 0.7f, 1);
            kulmat(q.x, q.y, -35, 2 * s, 1, 0);
            continue;
        }
        if (t.omaTekstuuri)
            glColor4f(t.r, t.g, t.b, a);
        else
            glColor4f(q.r, q.g, q.b, 1);
        if (t.kaantyy) {
            const double k = (q.kulma - 90) * M_PI / 180;
            kulmat(q.x, q.y, -35, s, std::cos(k), std::sin(k));
        } else {
            kulmat(q.x, q.y, -35, s, 1, 0);
        }
    }
    glEnd();
}

void Player::piirraLimat()
{
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    // The blob rides and turns with the ship: turned by the ship's heading, placed from it. The
    // texture and colour are set only when a blob is drawn.
    const float a = (kulma - 90) * static_cast<float>(M_PI) / 180, c = std::cos(a), sn = std::sin(a);
    bool alussa = true;
    for (int i = 0; i < LIMOJA; i++) {
        const Pati& blob = lima[i];
        if (blob.aika <= 0)
            continue;
        if (alussa) {
            glBindTexture(GL_TEXTURE_2D, texture[LIMA_TEKSTUURI]);
            glColor4f(0.1f, 0.7f, 0.1f, 1);
            glBegin(GL_QUADS);
            glNormal3f(0, 0, 1);
            alussa = false;
        }
        spriteKulmat(x + blob.x * c - blob.y * sn, y + blob.x * sn + blob.y * c, -35, LIMAN_KOKO, c, sn);
    }
    if (!alussa)
        glEnd();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

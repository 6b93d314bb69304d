// Drawing a pilot's primary projectiles, its exhaust trail, its flying lines and its status
// panel (number, team, shield and fuel bars, credits).
#include "Player_padit_piirto.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Player.h"
#include "Player_liiku.h"
#include "Sets.h"
#include "glapi.h"
#include "main.h"
#include "ohjaimet.h"
#include "ottelun_tiedot.h"
#include "scene.h"

namespace {

// The glow every puff of a trail is drawn with.
const int HEHKU = 18;
// The smallest a human pilot's plain shot is drawn across, in pixels of a 768-row picture:
// the sprite's glow fades to its edges, so its lit core is then about 3 pixels.
const double PIENIN_PATI_PIKSELEINA = 5;

// How one ship's primary projectiles look.
struct PatiPiirto {
    void (*piirra)(const Player& p, const PatiPiirto& t); // draws the live projectiles
    GLenum lahde;                                         // source factor of the starting blend
    float r, g, b, a;                                     // colour of a plain sprite
};

// A 3 x 3 rotation, rows first.
struct Kierto {
    double m[3][3];
};

Kierto kierto(double asteet, double ax, double ay, double az)
{
    const double a = asteet * M_PI / 180, c = std::cos(a), s = std::sin(a), k = 1 - c;
    return {{{ax * ax * k + c, ax * ay * k - az * s, ax * az * k + ay * s},
             {ay * ax * k + az * s, ay * ay * k + c, ay * az * k - ax * s},
             {az * ax * k - ay * s, az * ay * k + ax * s, az * az * k + c}}};
}

Kierto operator*(const Kierto& a, const Kierto& b)
{
    Kierto t{};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            for (int k = 0; k < 3; k++)
                t.m[i][j] += a.m[i][k] * b.m[k][j];
    return t;
}

// The corners of a sprite of half-size s at (x, y, -35): turned along its heading (cosine c,
// sine sn) in its own plane, lifted one unit, then turned by r; inside glBegin(GL_QUADS).
void kaannetytKulmat(const Kierto& kierto, double x, double y, double s, double c, double sn)
{
    static const double kulmat[4][4] = {{-1, -1, 0, 1}, {1, -1, 1, 1}, {1, 1, 1, 0}, {-1, 1, 0, 0}};
    const double (&r)[3][3] = kierto.m;
    for (const auto& k : kulmat) {
        const double kx = s * (k[0] * c - k[1] * sn), ky = s * (k[0] * sn + k[1] * c);
        glTexCoord2d(k[2], k[3]);
        glVertex3d(x + r[0][0] * kx + r[0][1] * ky + r[0][2], y + r[1][0] * kx + r[1][1] * ky + r[1][2],
                   -35 + r[2][0] * kx + r[2][1] * ky + r[2][2]);
    }
}

// Plain sprites with the projectile texture, turned to the camera in the 3D view (by alfa
// about z, beta about y and back by alfa) and along their heading. A full pool is hundreds of
// sprites, so their corners are turned here and sent in one batch instead of one matrix each.
void lentavat(const Player& p, const PatiPiirto& t)
{
    glBindTexture(GL_TEXTURE_2D, p.alus.patitexture);
    Kierto kamera = kierto(0, 0, 0, 1);
    if (sets && sets->cammode == 0)
        kamera = kierto(alfa, 0, 0, 1) * kierto(beta, 0, 1, 0) * kierto(-alfa, 0, 0, 1);
    const double s = static_cast<float>(p.alus.patisade);
    // A human pilot must see its own shots: at least a few pixels across whatever the camera's
    // distance (the world size, and so every hit, stays the ship's own).
    double pienin = 0;
    if (p.ihmispelaaja) {
        GLint v[4];
        glGetIntegerv(GL_VIEWPORT, v);
        const float ppy = pikseliaYksikolle(0, 0, -35);
        if (ppy > 0)
            pienin = PIENIN_PATI_PIKSELEINA / 2 * (v[3] / 768.0) / ppy;
    }
    glColor4f(t.r, t.g, t.b, t.a);
    glBegin(GL_QUADS);
    glNormal3d(kamera.m[0][2], kamera.m[1][2], kamera.m[2][2]);
    for (int i = 0; i < p.alus.maxpadit; i++) {
        const Pati& q = p.pati[i];
        if (q.aika <= 0)
            continue;
        const double a = (q.kulma - 90) * M_PI / 180;
        kaannetytKulmat(kamera, q.x, q.y, std::max(s, pienin), std::cos(a), std::sin(a));
    }
    glEnd();
}

// Charge balls: five nested lit spheres, each spun about its own axis by a multiple of the
// charge, so a ball turns faster and grows more opaque as it charges.
void lataukset(const Player& p, const PatiPiirto&)
{
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_LIGHTING);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    GLUquadric* q = gluNewQuadric();
    for (int i = 0; i < p.alus.maxpadit; i++) {
        const Pati& pallo = p.pati[i];
        if (pallo.aika <= 0)
            continue;
        glPushMatrix();
        glTranslatef(pallo.x, pallo.y, -35);
        glScalef(2, 2, 2);
        const int e = static_cast<int>(pallo.energia);
        glColor4f(pallo.r, pallo.g, pallo.b, static_cast<float>(1 - std::exp(-e * 0.002)));
        for (int k = 1; k <= 9; k += 2) {
            glRotatef(static_cast<float>((k + 5) * e), 0, static_cast<float>(10 - k), static_cast<float>(k));
            gluSphere(q, 0.1 * k, 10, 10);
        }
        glPopMatrix();
    }
    gluDeleteQuadric(q);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
}

// The shell (slot 0) with the ship's second texture, then its fragments with the projectile
// texture in one batch; all turned by alfa about z and beta about y.
void kranaatit(const Player& p, const PatiPiirto&)
{
    const Kierto kamera = kierto(alfa, 0, 0, 1) * kierto(beta, 0, 1, 0);
    for (int sirpaleet = 0; sirpaleet < 2; sirpaleet++) {
        const double s = static_cast<float>(sirpaleet ? p.alus.patisade : p.alus.epatisade);
        bool alussa = true;
        for (int i = sirpaleet; i < (sirpaleet ? p.alus.maxpadit : 1); i++) {
            const Pati& q = p.pati[i];
            if (q.aika <= 0)
                continue;
            if (alussa) {
                glColor4f(1, 1, 1, 1);
                glBindTexture(GL_TEXTURE_2D, sirpaleet ? p.alus.patitexture : p.alus.texture2);
                glBegin(GL_QUADS);
                glNormal3d(kamera.m[0][2], kamera.m[1][2], kamera.m[2][2]);
                alussa = false;
            }
            kaannetytKulmat(kamera, q.x, q.y, s, 1, 0);
        }
        if (!alussa)
            glEnd();
    }
}

// Mines: translucent blue lit spheres. Lighting and depth test stay on afterwards.
void miinat(const Player& p, const PatiPiirto&)
{
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0.2f, 0.2f, 0.8f, 0.5f);
    GLUquadric* q = gluNewQuadric();
    for (int i = 0; i < p.alus.maxpadit; i++) {
        const Pati& m = p.pati[i];
        if (m.aika <= 0)
            continue;
        glPushMatrix();
        glTranslatef(m.x, m.y, -35);
        gluSphere(q, 1.3, 10, 5);
        glPopMatrix();
    }
    gluDeleteQuadric(q);
}

// One row per weapon kind. The colours above 1 in alpha are the ships' own and clamp to 1.
const PatiPiirto VALKOINEN = {lentavat, GL_SRC_COLOR, 1, 1, 1, 1};
const PatiPiirto patipiirrot[ALUKSIA] = {
    /*  0 */ VALKOINEN,
    /*  1 */ {lentavat, GL_SRC_ALPHA, 1, 1, 1, 1},
    /*  2 */ VALKOINEN,
    /*  3 */ VALKOINEN,
    /*  4 */ {kranaatit, GL_SRC_COLOR, 1, 1, 1, 1},
    /*  5 */ VALKOINEN,
    /*  6 */ VALKOINEN,
    /*  7 */ VALKOINEN,
    /*  8 */ VALKOINEN,
    /*  9 */ VALKOINEN,
    /* 10 */ VALKOINEN,
    /* 11 */ VALKOINEN,
    /* 12 */ VALKOINEN,
    /* 13 */ {lataukset, GL_SRC_COLOR, 1, 1, 1, 1},
    /* 14 */ VALKOINEN,
    /* 15 */ {miinat, GL_SRC_COLOR, 1, 1, 1, 1},
    /* 16 */ VALKOINEN,
    /* 17 */ VALKOINEN,
    /* 18 */ VALKOINEN,
    /* 19 */ {lentavat, GL_SRC_COLOR, 0.9f, 0.9f, 0.9f, 2},
    /* 20 */ VALKOINEN,
    /* 21 */ {lentavat, GL_SRC_COLOR, 0.5f, 0.5f, 1.0f, 5},
    /* 22 */ VALKOINEN,
    /* 23 */ VALKOINEN,
};

const PatiPiirto& patipiirto(int aselaji)
{
    return aselaji >= 0 && aselaji < ALUKSIA ? patipiirrot[aselaji] : VALKOINEN;
}

// Ships whose weapon or special leaves lines, and the width they are drawn with.
struct ViivaPiirto {
    bool jattaa;
    float leveys;
};
const ViivaPiirto viivapiirrot[ALUKSIA] = {
    /*  0 */ {false, 1}, /*  1 */ {false, 1}, /*  2 */ {false, 1}, /*  3 */ {false, 1},
    /*  4 */ {false, 1}, /*  5 */ {true, 1},  /*  6 */ {true, 2},  /*  7 */ {true, 1},
    /*  8 */ {false, 1}, /*  9 */ {true, 2},  /* 10 */ {false, 1}, /* 11 */ {true, 2},
    /* 12 */ {false, 1}, /* 13 */ {false, 1}, /* 14 */ {false, 1}, /* 15 */ {false, 1},
    /* 16 */ {false, 1}, /* 17 */ {false, 1}, /* 18 */ {true, 1.5f}, /* 19 */ {false, 1},
    /* 20 */ {false, 1}, /* 21 */ {false, 1}, /* 22 */ {false, 1}, /* 23 */ {false, 1},
};

const ViivaPiirto& viivapiirto(int numero)
{
    static const ViivaPiirto EI = {false, 1};
    return numero >= 0 && numero < ALUKSIA ? viivapiirrot[numero] : EI;
}

// One trail's lit puffs: red glows of the ship's trail size, in one batch.
void jalki(const Kaasujalki* j, float koko)
{
    bool alussa = true;
    for (int i = 0; i < KAASUJALKIA; i++) {
        if (j[i].alpha <= 0)
            continue;
        if (alussa) {
            glBindTexture(GL_TEXTURE_2D, texture[HEHKU]);
            glBegin(GL_QUADS);
            glNormal3f(0, 0, 1);
            alussa = false;
        }
        glColor4f(1, 0, 0, static_cast<float>(j[i].alpha));
        spriteKulmat(static_cast<float>(j[i].x), static_cast<float>(j[i].y), -35, 2 * koko);
    }
    if (!alussa)
        glEnd();
}

// Panels of up to ten pilots: the four corners first, then down the two sides. Pilots from
// ten on have no place of their own in that layout.
const float PANEELIT[10][2] = {{-14.5f, 10},  {12.5f, 10},   {-14.5f, -10}, {12.5f, -10}, {-14.5f, 6.5f},
                               {-14.5f, 3},   {-14.5f, -2.5f}, {-14.5f, -6}, {12.5f, 6.5f}, {12.5f, -6}};
// With more pilots, two columns of eight.
const int SARAKKEESSA = 8;
const float SARAKE_X[2] = {-14.5f, 12.5f};
const float RIVIVALI = 2.85f;

void paneelinPaikka(int numero, float& x, float& y)
{
    x = y = 0;
    if (players <= 10) {
        if (numero >= 0 && numero < 10) {
            x = PANEELIT[numero][0];
            y = PANEELIT[numero][1];
        }
        return;
    }
    const int sarake = numero < SARAKKEESSA ? 0 : 1;
    x = SARAKE_X[sarake];
    y = 10 - RIVIVALI * (numero - SARAKKEESSA * sarake);
}

} // namespace

void palkki(float x0, float y0, float x1, float y1)
{
    glBegin(GL_QUADS);
    glVertex3f(x0, y0, 0);
    glVertex3f(x1, y0, 0);
    glVertex3f(x1, y1, 0);
    glVertex3f(x0, y1, 0);
    glEnd();
}

namespace {

// A bar filled to the share t: green when full, red when empty. A share below 0 (a tank
// that dipped under empty for a frame) colours as empty instead of giving no number at all.
void mittari(double t, float y0, float y1)
{
    const double vari = std::pow(std::max(t, 0.0), 1.7);
    glColor4f(static_cast<float>(1 - vari), static_cast<float>(t), 0, 0.8f);
    palkki(-1, y0, static_cast<float>(2 * t - 1), y1);
}

} // namespace

bool jattaaViivoja(const Alus& a)
{
    return viivapiirto(a.numero).jattaa;
}

void Player::piirraPadit()
{
    const PatiPiirto& t = patipiirto(alus.aselaji);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(t.lahde, GL_ONE_MINUS_SRC_COLOR);
    t.piirra(*this, t);
}

void Player::piirraKaasujaljet()
{
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glEnable(GL_TEXTURE_2D);
    // A ship without exhaust sparks has no trail either.
    if (!onPiirre(alus, EIKIPINOITA)) {
        const float koko = static_cast<float>(alus.jalkikoko);
        jalki(kaasujalki, koko);
        if (onPiirre(alus, KAKSOISJALKI))
            jalki(kaasujalki2, koko);
    }
    glBlendFunc(GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR);
}

void Player::piirraViivat()
{
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_LINE_SMOOTH);
    glLineWidth(viivapiirto(alus.numero).leveys);
    glBegin(GL_LINES);
    for (int i = 0; i < VIIVOJA; i++) {
        const Viivakasa& v = viivat[i];
        if (v.aika <= 0)
            continue;
        glColor4f(static_cast<float>(v.r), static_cast<float>(v.g), static_cast<float>(v.b), 0.9f);
        glVertex3f(static_cast<float>(v.x1), static_cast<float>(v.y1), -35);
        glVertex3f(static_cast<float>(v.x2), static_cast<float>(v.y2), -35);
    }
    glEnd();
    glEnable(GL_TEXTURE_2D);
}

void Player::piirraGraffat()
{
    glPushMatrix();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glDisable(GL_LIGHTING);

    float px, py;
    paneelinPaikka(numero, px, py);
    glTranslatef(px, py, 0);

    const bool verkko = hostpeli || joinpeli;
    // Room for any int, sign included.
    char nro[12], joukkue[12], pisteteksti[12], krediitit[12];
    std::snprintf(nro, sizeof(nro), "%d", numero + 1);
    std::snprintf(joukkue, sizeof(joukkue), "%d", tiimi + 1);
    std::snprintf(pisteteksti, sizeof(pisteteksti), "%d", static_cast<int>(pisteet));
    std::snprintf(krediitit, sizeof(krediitit), "%d", verkko ? mpcredits : static_cast<int>(fullcredits));

    // The panel keeps roughly the same size in pixels whatever the window's width.
    const float k = std::sqrt(512.0f / static_cast<float>(screenwidth));
    glScalef(k, k, k);
    valitseVari(tiimi);

    if (verkko) {
        tekstiEranaan(-1, 1, 0, pelaajanNimi[numero], 0.3f);
    } else {
        tekstiEranaan(-1, 1, 0, "player", 0.3f);
        tekstiEranaan(1, 1, 0, nro, 0.3f);
    }
    tekstiEranaan(2, 1, 0, "team", 0.3f);
    tekstiEranaan(3.7f, 1, 0, joukkue, 0.3f);
    tekstiEranaan(-1, 0.33f, 0, "shield", 0.3f);
    tekstiEranaan(-0.4f, -0.125f, 0, "fuel", 0.3f);
    if (pistepeli || (verkko && (gamemode == 0 || gamemode == 1))) {
        tekstiEranaan(-1.5f, -0.6f, 0, "credits", 0.25f);
        tekstiEranaan(1, -0.6f, 0, pisteteksti, 0.25f);
        tekstiEranaan(2.6f, -0.6f, 0, "/", 0.25f);
        tekstiEranaan(2.8f, -0.6f, 0, krediitit, 0.25f);
    }
    piirraKuolinrivi(*this);

    glTranslatef(2, 0, 0);
    glDisable(GL_TEXTURE_2D);
    // An overkill leaves the shield empty, not reversed.
    if (energia < 0)
        energia = 0;
    glColor4f(0.25f, 0.25f, 0, 0.5f);
    palkki(-1.05f, 0.2f, 1.05f, 0.46f);
    palkki(-1.05f, -0.25f, 1.05f, 0.01f);
    mittari(energia / alus.energia, 0.23f, 0.43f);
    mittari(fuel / alus.fuel, -0.22f, -0.02f);

    glColor4f(0.2f, 0.5f, 0.2f, 0.5f);
    glEnable(GL_TEXTURE_2D);
    glPopMatrix();
}

void piirraNappiohjeet()
{
    const float nakyvyys = nappiohjeenNakyvyys(currenttime);
    if (nakyvyys <= 0 || hostpeli || joinpeli || !player)
        return;
    const float koko = 0.24f;
    const float k = std::sqrt(512.0f / static_cast<float>(screenwidth));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);  // faded by its colour, as the panels' text is lit
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    for (int i = 0; i < players && i < OHJATTAVIA; i++) {
        // A dead pilot's keys give way to why it died and when it is back: they would share
        // the lines under a top panel, and its keys matter again only once it flies.
        if (!player[i].ihmispelaaja || kuolinriviNakyy(player[i]))
            continue;
        char n[NAPPEJA][64];
        for (int b = 0; b < NAPPEJA; b++)
            lyhytNimi(ohjaimet.nappi[i][b], n[b], sizeof(n[b]));
        char rivit[3][160];
        std::snprintf(rivit[0], sizeof(rivit[0]), "thrust %s  down %s", n[NAPPI_KAASU], n[NAPPI_ALAS]);
        std::snprintf(rivit[1], sizeof(rivit[1]), "turn %s / %s", n[NAPPI_VASEN], n[NAPPI_OIKEA]);
        std::snprintf(rivit[2], sizeof(rivit[2]), "fire %s  special %s", n[NAPPI_AMPU], n[NAPPI_ERIKOINEN]);
        float px, py;
        paneelinPaikka(i, px, py);
        glPushMatrix();
        glTranslatef(px, py, 0);
        glScalef(k, k, k);
        // Below a panel in the upper half, above one in the lower half; the right-hand
        // panels' lines end where the panel ends.
        const float y0 = py > 0 ? -1.1f : 1.9f + 2 * 0.55f;
        valitseVari(player[i].tiimi);
        GLfloat vari[4];
        glGetFloatv(GL_CURRENT_COLOR, vari);
        glColor4f(vari[0] * nakyvyys, vari[1] * nakyvyys, vari[2] * nakyvyys, nakyvyys);
        for (int r = 0; r < 3; r++) {
            const float leveys = static_cast<float>(2 * koko * gl_pituus(rivit[r]));
            const float x = px > 0 ? 4.6f - leveys : -1;
            tekstiEranaan(x, y0 - 0.55f * r, 0, rivit[r], koko);
        }
        glPopMatrix();
    }
}

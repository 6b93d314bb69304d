// The match picture: camera, background galaxies and stars, pilots, assembling pilots, the
// planet, the glowing border with its corner flowers, debris and the head-up display frame.
#include "scene_piirra.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL/SDL.h>

#include <cmath>

#include "Player_padit_piirto.h"
#include "Sets.h"
#include "aluspiirto_osat.h"
#include "glapi.h"
#include "main.h"
#include "ottelun_tiedot.h"
#include "scene.h"

float xrot = 0, yrot = 0, zrot = 0;

void otteluValo()
{
    const GLfloat valkoinen[] = {1, 1, 1, 1};
    const GLfloat diffuusi[] = {0.8f, 0.8f, 0.8f, 0.8f};
    const GLfloat paikka[] = {0, 0, -25, 1};
    glMaterialfv(GL_FRONT, GL_SPECULAR, valkoinen);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuusi);
    glLightfv(GL_LIGHT0, GL_POSITION, paikka);
}

namespace {

// The two edge vectors of a square that faces the camera: in the 3D camera a sprite is
// turned by alfa about z and then by beta about y; in the flat camera it lies in the plane.
struct Suunta {
    float ux, uy, uz;
    float vx, vy, vz;
};

Suunta kameraanPain()
{
    if (sets && sets->cammode != 0)
        return {1, 0, 0, 0, 1, 0};
    const float a = alfa * PI / 180, b = beta * PI / 180;
    return {std::cos(b) * std::cos(a), std::cos(b) * std::sin(a), -std::sin(b), -std::sin(a), std::cos(a), 0};
}

// One textured square of half-size s centred at (x, y, z); goes inside glBegin(GL_QUADS).
void nelio(const Suunta& d, float x, float y, float z, float s)
{
    const float ax = s * (d.ux + d.vx), ay = s * (d.uy + d.vy), az = s * (d.uz + d.vz);
    const float bx = s * (d.ux - d.vx), by = s * (d.uy - d.vy), bz = s * (d.uz - d.vz);
    glTexCoord2f(0, 1);
    glVertex3f(x - ax, y - ay, z - az);
    glTexCoord2f(1, 1);
    glVertex3f(x + bx, y + by, z + bz);
    glTexCoord2f(1, 0);
    glVertex3f(x + ax, y + ay, z + az);
    glTexCoord2f(0, 0);
    glVertex3f(x - bx, y - by, z - bz);
}

void kamera()
{
    if (sets && sets->cammode != 0) {
        gluLookAt(camposx, camposy, camposz, camposx, camposy, 0, 0, 1, 0);
        return;
    }
    const double a = alfa2 * 3.14 / 180, b = beta * 3.14 / 180;
    gluLookAt(0.25 * camposx, 0.25 * camposy, camposz, camposx, camposy, -35, std::cos(b) * std::cos(a),
              std::cos(b) * std::sin(a), -std::sin(b));
}

void valaistus()
{
    otteluValo();
    glBlendFunc(GL_ONE, GL_ONE);
}

void tausta(const Suunta& d)
{
    const int taso = sets ? sets->detail : 0;
    spriteTila();
    glColor4f(1, 1, 1, 1);
    if (taso > 1) {
        glBindTexture(GL_TEXTURE_2D, texture[23]);
        glBegin(GL_QUADS);
        nelio(d, 272, -60, -235, 12);
        glEnd();
    }
    if (taso > 0) {
        glBindTexture(GL_TEXTURE_2D, texture[26]);
        glBegin(GL_QUADS);
        nelio(d, -112, -40, -235, 8);
        glEnd();
        if (star) {
            glBindTexture(GL_TEXTURE_2D, texture[18]);
            glBegin(GL_QUADS);
            for (int i = 0; i < TAHTIA; i++) {
                const Star& s = star[i];
                glColor4f(static_cast<float>(s.r), static_cast<float>(s.g), static_cast<float>(s.b), 1);
                nelio(d, static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.z - 35),
                      static_cast<float>(s.koko));
            }
            glEnd();
        }
    }
}

bool mukana(int i)
{
    return !(pistepeli && player[i].pisteet < 0);
}

void lentajat()
{
    for (int i = 0; i < players; i++) {
        Player& p = player[i];
        if (!mukana(i) || p.kuolema > 0)
            continue;
        piirraLentaja(p);
    }
    for (int i = 0; i < players; i++)
        if (mukana(i) && player[i].kuolema >= 1 && player[i].kuolema <= 199)
            player[i].piirraAlkuSirpaleet();
    // The markers over the ships at this machine's keys leave the state as they found it.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
    piirraMerkit();
    glPopAttrib();
}

// The flower is opaque and its stem opens only under the centre, away from the camera, so
// no back face can show: culling them halves what the rasteriser gets.
void kulmakukka(MalliLista lista, float x, float y)
{
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glPushMatrix();
    glTranslatef(x, y, -35);
    glScalef(5, 5, 5);
    glRotatef(90, 1, 0, 0);
    // The flower reaches about 0.7 of its units from its stem's middle.
    glCallList(malliLista(lista, mallitasoRuudulla(0.7f)));
    glPopMatrix();
    glDisable(GL_CULL_FACE);
}

// The border walks the arena's four edges from the top right corner: a flower at each
// corner, then 19 glowing squares whose colour slides along the edge.
void reunat(const Suunta& d)
{
    struct Reuna {
        MalliLista kukka;
        float dx, dy;
        float r0, r1, g0, g1, b0, b1; // colour (c0 + (c1 - c0) * i / 20) per channel
    };
    static const Reuna reunat[4] = {
        {LISTA_KUKKA_SININEN, -16, 0, 1, 0, 0, 0, 0, 1},
        {LISTA_KUKKA_PUNAINEN, 0, -12, 0, 1, 0, 0, 1, 0},
        {LISTA_KUKKA_SININEN, 16, 0, 1, 0, 0, 1, 0, 0},
        {LISTA_KUKKA_VIOLETTI, 0, 12, 0, 1, 1, 0, 0, 0},
    };
    float x = 160, y = 120;
    for (const Reuna& r : reunat) {
        kulmakukka(r.kukka, x, y);
        spriteTila();
        glBlendFunc(GL_ONE, GL_ONE);
        glBindTexture(GL_TEXTURE_2D, texture[18]);
        glBegin(GL_QUADS);
        for (int i = 1; i < 20; i++) {
            x += r.dx;
            y += r.dy;
            const float f = i / 20.0f;
            glColor4f(r.r0 + (r.r1 - r.r0) * f, r.g0 + (r.g1 - r.g0) * f, r.b0 + (r.b1 - r.b0) * f, 0.8f);
            nelio(d, x, y, -35, 6);
        }
        glEnd();
        x += r.dx;
        y += r.dy;
    }
}

// Debris fades with its remaining life; the additive blend makes the drawing order free,
// so the two shapes go in two batches.
void sirpaleet(const Suunta& d)
{
    if (!sirpale)
        return;
    spriteTila();
    glBlendFunc(GL_ONE, GL_ONE);
    for (int muoto10 = 0; muoto10 < 2; muoto10++) {
        glBindTexture(GL_TEXTURE_2D, texture[muoto10 ? 15 : 18]);
        glBegin(GL_QUADS);
        for (int i = 0; i < sirpaleita; i++) {
            const Sirpale& s = sirpale[i];
            if (s.aika <= 0 || (s.muoto == 10) != (muoto10 == 1))
                continue;
            const float h = static_cast<float>(s.aika / s.maxaika);
            glColor4f(static_cast<float>(s.red) * h, static_cast<float>(s.green) * h, static_cast<float>(s.blue) * h, 1);
            nelio(d, static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.z - 35),
                  static_cast<float>(s.koko));
        }
        glEnd();
    }
}

void hud()
{
    glBlendFunc(GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glLoadIdentity();
    glTranslatef(0, 0, -30);
    // Every slot's panel, out-of-match pilots included.
    for (int i = 0; player && i < players; i++)
        player[i].piirraGraffat();
    piirraNappiohjeet();
}

} // namespace

void laskePiikit(int maarat[8])
{
    const double a = 4 / std::sqrt(60.0), d = (M_PI - a) / 6;
    maarat[0] = maarat[7] = 1;
    double jaannos = 0;
    for (int i = 1; i <= 6; i++) {
        const double tarkka = 30 * (std::cos(a / 2 + (i - 1) * d) - std::cos(a / 2 + i * d)) + jaannos;
        maarat[i] = static_cast<int>(std::lround(tarkka));
        jaannos = tarkka - maarat[i];
    }
}

namespace {

// The planet's geometry compiled once per detail level and GL context; the spin stays outside.
int planeetanTaso = -1;

void planeetanMuoto(int taso)
{
    GLUquadric* q = gluNewQuadric();
    gluQuadricNormals(q, GLU_SMOOTH);
    glNewList(list_int[LISTA_PLANEETTA], GL_COMPILE);
    gluSphere(q, 3, taso * 4 + 8, taso * 4 + 8);
    int maarat[8];
    laskePiikit(maarat);
    const double a = 4 / std::sqrt(60.0), d = (M_PI - a) / 6;
    for (int r = 0; r < 8; r++) {
        const double theta = a / 2 + (r - 0.5) * d;
        const double porras = (r % 2 == 0) ? 0.5 : 0;
        for (int k = 0; k < maarat[r]; k++) {
            const double phi = (k + porras) * 2 * M_PI / maarat[r];
            glPushMatrix();
            glRotated(phi * 180 / M_PI, 0, 1, 0);
            glRotated(theta * 180 / M_PI + 90, 1, 0, 0);
            glTranslatef(0, 0, 2.8f);
            gluCylinder(q, 0.5, 0, 1, taso * 4 + 8, taso * 2 + 1);
            glPopMatrix();
        }
    }
    glEndList();
    gluDeleteQuadric(q);
    planeetanTaso = taso;
}

} // namespace

void drawPlanet()
{
    const int taso = sets ? sets->detail : 0;
    // A new context (or a freed list) has lost it; a new detail level needs it anew.
    if (taso != planeetanTaso || !glIsList(static_cast<GLuint>(list_int[LISTA_PLANEETTA])))
        planeetanMuoto(taso);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glPushMatrix();
    glTranslatef(0, 0, -35);
    glScalef(2.2f, 2.2f, 2.2f);
    glRotatef(xrot, 1, 0, 0);
    glRotatef(yrot, 0, 1, 0);
    glRotatef(zrot, 0, 0, 1);
    glColor4f(1, 1, 1, 1);
    glCallList(static_cast<GLuint>(list_int[LISTA_PLANEETTA]));
    glPopMatrix();
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glDisable(GL_LIGHTING);
}

void piirraKuva()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    kamera();
    valaistus();
    const Suunta d = kameraanPain();
    tausta(d);
    if (player)
        lentajat();
    piirraPikkumiehet();
    piirraAsteroidit();
    drawPlanet();
    reunat(d);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR);
    piirraTavoitteet();
    sirpaleet(d);
    hud();
    piirraTavoiteGraffat();
    // Over everything: the kill feed, the objective's goal, the scoreboard under Tab.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
    glDisable(GL_COLOR_MATERIAL);
    glLoadIdentity();
    glTranslatef(0, 0, -30);
    piirraTapposyote();
    piirraTavoiteRivi();
    piirraPaluuRivi();
    piirraPistetaulu();
    glPopAttrib();
}

void drawFrame(int framecount)
{
    (void)framecount;
    piirraKuva();
    xrot += 0.6f;
    yrot += 0.9f;
    zrot += 0.12f;
    SDL_GL_SwapBuffers();
}

void piirraLentaja(Player& p)
{
    p.piirra();
    p.piirraPadit();
    p.piirraePadit();
    p.piirraLimat();
    p.piirraKaasujaljet();
    // These lines move once per drawn frame, not per simulated one.
    if (jattaaViivoja(p.alus)) {
        p.laskeViivat();
        p.piirraViivat();
    }
}

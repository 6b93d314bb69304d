// The intro's picture: meadow, pole, the cloth flag, the lying texts, flowers, the ships
// flying past and the flat shadows of it all; and the display lists it is built from.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "Sets.h"
#include "glapi.h"
#include "kangas.h"
#include "lippu.h"
#include "main.h"

// Draws one picture for demoframe: camera and flight paths follow from the frame number, while the
// cloth is read from trianglet and vertexit as last simulated. luoDisplayListat must run first,
// once the textures have names, to record the still parts as lists; draw then replays them and
// adds cloth, ships and cord directly. The order inside draw matters, because the texts are laid
// without a depth test and the shadows darken what is already in the picture.
float dist = 24, rotX = 23, rotY = 50;
float alkux = 100, alkuy = -27, alkuz = 0;
int anumero = 1;

namespace {

// Display lists of the intro, clear of the game's own (1 to 50).
const int LISTA_MAA = 101;
const int LISTA_TANKO = 102;
const int LISTA_KUKAT = 103;      // 103..107: five kinds of flower
const int KUKKALAJEJA = 5;
const int LISTA_KUKKAPENKKI = 108; // every flower in its place, for the picture and the shadow

const int PARKKIALUS = 21;

int taso()
{
    const int d = sets ? sets->detail : 0;
    return d < 0 ? 0 : d;
}

GLUquadric* uusiKvadri()
{
    GLUquadric* q = gluNewQuadric();
    gluQuadricNormals(q, GLU_SMOOTH);
    return q;
}

// Two flowers of the meadow's own, beside the three of the game: a daisy and a bell.
void paivankakkara(GLUquadric* q)
{
    glColor4f(0.1f, 0.7f, 0.1f, 0.5f);
    glPushMatrix();
    glRotatef(-90, 1, 0, 0);
    gluCylinder(q, 0.06, 0.06, 0.9, 5, 1);
    glTranslatef(0, 0, 0.9f);
    glColor4f(0.95f, 0.95f, 0.9f, 0.5f);
    // Drawn twice, the second time turned over, so that one face survives from above and from
    // below while draw has culling on.
    gluDisk(q, 0.1, 0.45, 12, 1);
    glRotatef(180, 1, 0, 0);
    gluDisk(q, 0.1, 0.45, 12, 1);
    glColor4f(1, 0.8f, 0.1f, 0.5f);
    glScalef(1, 1, 0.5f);
    gluSphere(q, 0.14, 8, 5);
    glPopMatrix();
}

void kellokukka(GLUquadric* q)
{
    glColor4f(0.15f, 0.6f, 0.1f, 0.5f);
    glPushMatrix();
    glRotatef(-90, 1, 0, 0);
    gluCylinder(q, 0.05, 0.05, 1.1, 5, 1);
    glTranslatef(0, 0, 1.1f);
    glRotatef(180, 1, 0, 0);
    glColor4f(0.55f, 0.35f, 0.9f, 0.5f);
    // After the half turn z runs downwards, so the bell widens from 0.08 at the stem's top to 0.3
    // at its mouth, 0.4 lower.
    gluCylinder(q, 0.08, 0.3, 0.4, 10, 2);
    glPopMatrix();
}

void kukkaLajit()
{
    GLUquadric* q = uusiKvadri();
    for (int k = 0; k < KUKKALAJEJA; k++) {
        glNewList(LISTA_KUKAT + k, GL_COMPILE);
        // A nested call is stored by list name: list_int is read now, but the game's list must
        // still exist whenever the flower is drawn.
        if (k < 3)
            glCallList(list_int[19 + k]);
        else if (k == 3)
            paivankakkara(q);
        else
            kellokukka(q);
        glEndList();
    }
    gluDeleteQuadric(q);
}

// Rows in front of the pole, one more flower of each kind per detail level up to 3.
void kukkapenkki()
{
    // Detail 0 gives 2 of each kind, detail 3 or more gives 5, so 10 to 25 flowers. The number is
    // fixed until the list is built again.
    int maara = 2 + (taso() < 3 ? taso() : 3);
    glNewList(LISTA_KUKKAPENKKI, GL_COMPILE);
    glPushMatrix();
    glScalef(1.5f, 1.5f, 1.5f);
    for (int k = 0; k < KUKKALAJEJA; k++)
        for (int n = 0; n < maara; n++) {
            glPushMatrix();
            // Odd n stands half a unit further forward, which staggers the row. For k = 1, n = 1
            // this gives x -3.1 and z 4.1, or -4.65 and 6.15 after the 1.5 scale.
            glTranslatef(-7.0f + 3.1f * n + 0.8f * k, 0, 2.4f + 1.2f * k + 0.5f * (n % 2));
            glRotatef(37.0f * (n + 2 * k), 0, 1, 0);
            glCallList(LISTA_KUKAT + k);
            glPopMatrix();
        }
    glPopMatrix();
    glEndList();
}

void kangas(bool varjo)
{
    glBegin(GL_TRIANGLES);
    for (const triangle& t : trianglet)
        for (const vertex* p : t.kulmat) {
            // Shadows are drawn unlit and untextured, so they need positions only.
            if (!varjo) {
                glNormal3fv(p->normal);
                glTexCoord2fv(p->texCoord);
            }
            glVertex3fv(p->position);
        }
    glEnd();
}

// From the pole top (radius 0.17, height 14.8) through the two hooked corners to the foot.
void naru()
{
    const vertex& yla = vertexit[0];
    const vertex& ala = vertexit[(LIPPU_RIVEJA - 1) * LIPPU_SARAKKEITA];
    auto pinnalla = [](const vertex& p, float korkeus) {
        float x = p.position[0], z = p.position[2];
        const float r = std::sqrt(x * x + z * z);
        // Moves the corner's direction out to the pole's surface: x 0.3, z 0.4 has r 0.5 and
        // becomes 0.102, 0.136. A corner on the axis has no direction, so +x is taken instead of
        // dividing by zero.
        if (r > 0) {
            x *= 0.17f / r;
            z *= 0.17f / r;
        } else {
            x = 0.17f;
        }
        glVertex3f(x, korkeus, z);
    };
    glBegin(GL_LINE_STRIP);
    pinnalla(yla, 14.8f);
    glVertex3fv(yla.position);
    glVertex3fv(ala.position);
    pinnalla(ala, 0.05f);
    glEnd();
}

// Model state for solid things: lit, depth-tested, untextured, opaque.
void kiinteaTila()
{
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}

// Turns a ship model (heading +y, top +z) to fly along (dx, dy, dz) with its top up.
void suunta(float dx, float dy, float dz)
{
    const float aste = 180 / 3.1415927f;
    // The last rotation acts first: it lays the model's heading along -z with its top up, then
    // come pitch and yaw. Only ratios are used, so the direction need not have unit length.
    glRotatef(std::atan2(-dx, -dz) * aste, 0, 1, 0);
    glRotatef(std::atan2(dy, std::sqrt(dx * dx + dz * dz)) * aste, 1, 0, 0);
    glRotatef(-90, 1, 0, 0);
}

void skaalaa(float s)
{
    glScalef(s, s, s);
}

void alusPaikalla(int laji)
{
    alus[laji].piirra(0, 0, 0, 90, 90, 0);
}

void parkkialus()
{
    // Shared by the picture and the shadow, so both get the same pose. The matrix is left changed;
    // callers push and pop around it.
    glTranslatef(10, 2.2f, -5);
    glRotatef(90, 0, 0, 1);
    glRotatef(-45, 1, 0, 0);
    alusPaikalla(PARKKIALUS);
}

// The crossing fly-by's ship for r = trunc(random(15)); random can return 15 itself.
int risteilija(int r)
{
    static const int lajit[16] = {1, 2, 6, 8, 9, 11, 12, 23, 14, 15, 17, 19, 21, 22, 23, 23};
    return lajit[r < 0 ? 0 : (r > 15 ? 15 : r)];
}

void alukset(int f)
{
    // These are globals used outside the intro too; leaving before the end of the function would
    // keep the forced values.
    const int vanhaTaso = sets->detail;
    const bool vanhaDebug = debugmode;
    sets->detail = 1;
    debugmode = true;

    glPushMatrix();
    parkkialus();
    glPopMatrix();

    // One lap of 2400 frames on an ellipse, banked into the turn.
    const int g = f % 2400;
    // The divisor is 2400 / 2 pi, so the lap closes without a jump. At g = 600 the ship is at (0,
    // 12, 25), and the derivative below points it along -x.
    const float a = g / 381.97186f;
    glPushMatrix();
    glTranslatef(std::cos(a) * 20, 12, std::sin(a) * 25);
    suunta(-std::sin(a) * 20, 0, std::cos(a) * 25);
    glRotatef(-20, 0, 1, 0);
    skaalaa(1.5f);
    alusPaikalla(8);
    glPopMatrix();

    if (g >= 251 && g < 750) {
        glPushMatrix();
        glTranslatef(std::sin(g / 100.0f) * 35 - 20, 6, std::cos(g / 300.0f) * 40 + 20);
        suunta(0.35f * std::cos(g / 100.0f), 0, -40.0f / 300 * std::sin(g / 300.0f));
        skaalaa(1.5f);
        alusPaikalla(12);
        glPopMatrix();
    }

    const int h = f % 2700 - 400;
    // For the first 50 frames of each 2700 the ship is hidden and every picture draws a new start;
    // the last one drawn holds for the whole flight.
    if (h < -350) {
        alkux = static_cast<float>(random(10) + 95);
        alkuy = static_cast<float>(random(10) - 32);
        alkuz = static_cast<float>(random(150) / 5 - 15);
    } else {
        glPushMatrix();
        glTranslatef(alkux - 0.1f * h, alkuy + 0.05f * h, alkuz);
        suunta(-0.1f, 0.05f, 0);
        // Somersaults about the model's own x axis, one full turn in 576 frames.
        glRotatef(h / 1.6f, 1, 0, 0);
        alusPaikalla(14);
        glPopMatrix();
    }

    const int k = f % 1500;
    // The type changes only while the ship is hidden. It then crosses from x = 72 at k = 30 to
    // -74.9 at k = 1499.
    if (k < 30) {
        anumero = risteilija(static_cast<int>(random(15)));
    } else {
        glPushMatrix();
        glTranslatef(75 - 0.1f * k, 6, 8);
        suunta(-1, 0, 0);
        skaalaa(0.6f);
        alusPaikalla(anumero);
        glPopMatrix();
    }

    sets->detail = vanhaTaso;
    debugmode = vanhaDebug;
}

void tekstit()
{
    glDisable(GL_LIGHTING);
    // With the test off no depth is written either, so the texts cannot flicker against the ground
    // they lie in, and whatever is drawn later covers them.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glColor4f(1, 1, 1, 1);
    glPushMatrix();
    glRotatef(-90, 1, 0, 0);
    gl_println(-13, 22, 0, "QXD &", 1.1f);
    gl_println(-13, 18, 0, "Palvok", 1.1f);
    gl_println(-5, 20, 0, "/ RWZ Presents", 1.1f);
    gl_println(-5, 15, 0, "Zarnu", 1.6f);
    glPopMatrix();
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// The flag flattened along the light (7, 10, 0): a point at height y falls 0.7 y towards -x,
// where the pole's shadow lies too.
void kankaanVarjo()
{
    // Stored by columns: x' = x - 0.7y, y' = 0.01y + 0.02. The point (0, 10, 3) lands at (-7,
    // 0.12, 3), just above the ground.
    static const GLfloat litistys[16] = {1, 0, 0, 0, -0.7f, 0.01f, 0, 0, 0, 0, 1, 0, 0, 0.02f, 0, 1};
    glPushMatrix();
    glMultMatrixf(litistys);
    kangas(true);
    naru();
    glPopMatrix();
}

void varjot()
{
    glEnable(GL_STENCIL_TEST);
    // Passes only where the stencil is still 0 and then writes 1, so overlapping shadows darken a
    // pixel once. This relies on the stencil being cleared for every picture.
    glStencilFunc(GL_GREATER, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -2);
    glEnable(GL_BLEND);
    // Only the source alpha counts: 0.5 halves what is there. That is why the colours inside the
    // pole and flower lists carry alpha 0.5, which has no effect in the opaque pass.
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);

    glPushMatrix();
    glTranslatef(0, 0.02f, 0);
    glRotatef(90, 0, 0, 1);
    // Flattens the pole before it is laid along -x: its 15 units become 10.5, matching the 0.7
    // slope of the cloth's shadow.
    glScalef(0.1f, 0.7f, 1);
    glCallList(LISTA_TANKO);
    glPopMatrix();

    glColor4f(0, 0, 0, 0.5f);
    kankaanVarjo();

    glPushMatrix();
    varjoOperaatio();
    glCallList(LISTA_KUKKAPENKKI);
    glPopMatrix();

    const bool vanhaDebug = debugmode;
    debugmode = true;
    varjomode = true;
    glColor4f(0, 0, 0, 0.5f);
    glPushMatrix();
    varjoOperaatio();
    parkkialus();
    glPopMatrix();
    varjomode = false;
    debugmode = vanhaDebug;
    glDisable(GL_CULL_FACE);
}

} // namespace

void lippuKamera(int f)
{
    // A pure function of f, so skipped frames do not disturb the path. Frame 0 gives 24, 23 and
    // 50; the distance stays between 16 and 24.
    dist = std::cos(f / 574.0f) * 4 + 20;
    rotX = std::sin(f / 400.0f) * 18 + std::cos(f / 150.0f) * 8 + 15;
    rotY = std::cos(f / 600.0f) * 50 + std::sin(f / 100.0f) * 10;
}

void drawGround()
{
    GLUquadric* q = uusiKvadri();
    gluQuadricTexture(q, GL_TRUE);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texturet[0]);
    glColor4f(0.1f, 0.5f, 0, 0.5f);
    // The grass picture repeats a few times across the meadow, so its blades stay small.
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    // Five repeats over the disk's 60 units make each 12 wide. This needs GL's default repeating
    // wrap, which loadTexture leaves alone.
    glScalef(5, 5, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glRotatef(-90, 1, 0, 0);
    gluDisk(q, 0, 30, 5 * taso() + 30, 6);
    glPopMatrix();
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    gluDeleteQuadric(q);
}

void drawPole()
{
    GLUquadric* q = uusiKvadri();
    gluQuadricTexture(q, GL_TRUE);
    // Texturing is not switched on here, so the same list serves the textured pole and its plain
    // shadow.
    glBindTexture(GL_TEXTURE_2D, texturet[0]);
    glColor4f(0.8f, 0.7f, 0.8f, 0.5f);
    glPushMatrix();
    glRotatef(-90, 1, 0, 0);
    gluCylinder(q, 0.17, 0.17, 15, 3 * taso() + 15, 4);
    glPopMatrix();
    glColor4f(1, 0.8f, 0.1f, 0.5f);
    glPushMatrix();
    glTranslatef(0, 15, 0);
    gluSphere(q, 0.32, 6 * taso() + 13, 6 * taso() + 10);
    glPopMatrix();
    gluDeleteQuadric(q);
}

void varjoOperaatio()
{
    glTranslatef(0, 0.02f, 0);
    glScalef(1, 0.01f, 1);
    // Acts first: 35 degrees is the light's tilt, atan(7 / 10). A point at height 10 swings to x
    // -5.7, then the scale presses it to the ground.
    glRotatef(35, 0, 0, 1);
}

void luoDisplayListat()
{
    glNewList(LISTA_MAA, GL_COMPILE);
    drawGround();
    glEndList();
    glNewList(LISTA_TANKO, GL_COMPILE);
    drawPole();
    glEndList();
    kukkaLajit();
    kukkapenkki();
}

void draw()
{
    const int f = demoframe;
    lippuKamera(f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0, -7.5f, -dist);
    glRotatef(rotX, 1, 0, 0);
    glRotatef(rotY, 0, 1, 0);
    // GL transforms the position by the matrix in force now, so setting it after the camera keeps
    // the light fixed to the meadow.
    glLightfv(GL_LIGHT0, GL_POSITION, light0position);

    kiinteaTila();
    glEnable(GL_TEXTURE_2D);
    glCallList(LISTA_MAA);

    tekstit();

    kiinteaTila();
    glEnable(GL_TEXTURE_2D);
    glCallList(LISTA_TANKO);

    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texturet[lipputekstuuri]);
    glColor3f(0.9f, 1, 0.9f);
    // The cloth shows both sides, so it is drawn before culling goes on and its back is lit with
    // reversed normals.
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    kangas(false);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    glEnable(GL_CULL_FACE);

    kiinteaTila();
    glCallList(LISTA_KUKKAPENKKI);

    alukset(f);

    kiinteaTila();
    glDisable(GL_LIGHTING);
    glColor3f(0.9f, 0.8f, 0.7f);
    naru();

    varjot();

    // Left on, the stencil test would also cut into the hint line drawn after this.
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glDisable(GL_BLEND);
}

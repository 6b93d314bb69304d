// Drawing one ship: its team marker, the model at its size and heading, and the parts
// that follow the pilot's state (rotor, flames, shield colours, charge glow, tail, spike).
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "Alus.h"
#include "Player_liiku.h"
#include "Sets.h"
#include "aluspiirto_osat.h"
#include "ctf.h"
#include "glapi.h"
#include "main.h"

bool debugmode = false;
bool varjomode = false;

namespace {

// What one ship's drawing needs besides the ship record.
struct Piirros {
    const Alus& alus;
    const Player& p;
    bool kaasu;          // thrust shown
    float kulma, asekulma;
    GLUquadric* q;
    int d;               // detail
};

// The level-of-detail set of the ship being drawn.
int piirtotaso = TASO_TAYSI;

void lista(MalliLista i)
{
    glCallList(malliLista(i, piirtotaso));
}

void skaala(float s)
{
    glScalef(s, s, s);
}

void piirra0(const Piirros& t)
{
    malliTila();
    // The shield swaps red and blue in every colour of the model.
    const bool s = t.p.suojapaalla;
    s ? vari(0.5f, 0.8f, 0.9f) : vari(0.9f, 0.8f, 0.5f);
    lista(LISTA_ALUS0_RUNKO);
    s ? vari(0.8f, 0.5f, 0.2f, 0.5f) : vari(0.2f, 0.5f, 0.8f, 0.5f);
    lista(LISTA_ALUS0_KUPU);
    glPushMatrix();
    s ? vari(0.4f, 0.6f, 0.75f) : vari(0.75f, 0.6f, 0.4f);
    glTranslatef(0, -0.9f, 0.2f);
    glScalef(1.5f, 0.35f, 0.02f);
    lista(LISTA_LAATIKKO);
    glTranslatef(0, 0, -20);
    lista(LISTA_LAATIKKO);
    glPopMatrix();
    glPushMatrix();
    glTranslatef(1.3f, -0.9f, 0);
    glScalef(0.7f, 1, 1);
    s ? vari(0.5f, 0.55f, 0.65f) : vari(0.65f, 0.55f, 0.5f);
    lista(LISTA_ALUS0_MOOTTORIT);
    glPopMatrix();
    spriteTila();
}

void piirra1(const Piirros&)
{
    lista(LISTA_ALUS1);
}

void piirra2(const Piirros&)
{
    lista(LISTA_ALUS2);
}

void piirra3(const Piirros&)
{
    lista(LISTA_ALUS3);
}

void piirra4(const Piirros& t)
{
    lista(LISTA_ALUS4_RUNKO);
    for (int k = 0; k < 3; k++) {
        glPushMatrix();
        glRotatef(120.0f * k + t.p.propelli, 0, 0, 1);
        glRotatef(5, 0, 1, 0);
        glScalef(0.02f, 0.3f, 0.2f);
        glTranslatef(0, 1, 3.5f);
        lista(LISTA_LAATIKKO);
        glPopMatrix();
    }
    if (t.kaasu) {
        vari(0.9f, 0.1f, 0.1f);
        for (int s = -1; s <= 1; s += 2) {
            glPushMatrix();
            glTranslatef(static_cast<float>(s), 0, 0.8f);
            gluDisk(t.q, 0, 0.3, 8 * t.d + 5, 2 * t.d + 2);
            glPopMatrix();
        }
    }
    lista(LISTA_ALUS4_SIIPI);
}

void piirra5(const Piirros&)
{
    lista(LISTA_ALUS5);
}

void piirra6(const Piirros& t)
{
    lista(LISTA_ALUS6_RUNKO);
    glRotatef(t.kulma - t.asekulma, 0, 1, 0);
    lista(LISTA_ALUS6_TORNI);
}

void piirra7(const Piirros& t)
{
    lista(LISTA_ALUS7);
    glPushMatrix();
    glTranslatef(0, -1.5f, 0);
    // In the colour the list left: the red of the nose.
    glRotatef(t.kaasu ? 90.0f : -90.0f, 1, 0, 0);
    gluDisk(t.q, 0, 0.35, 8 * t.d + 8, 2 * t.d);
    glPopMatrix();
    spriteTila();
}

void piirra8(const Piirros& t)
{
    lista(LISTA_ALUS8);
    if (t.kaasu) {
        vari(0.8f, 0.1f, 0.1f);
        gluDisk(t.q, 0, 0.5, 7 * t.d + 8, 2 * t.d + 2);
    }
    spriteTila();
}

void piirra9(const Piirros&)
{
    lista(LISTA_ALUS9);
}

void piirra10(const Piirros&)
{
    lista(LISTA_ALUS10);
}

void piirra11(const Piirros& t)
{
    glTranslatef(0, -0.2f, 0);
    if (t.p.suojapaalla)
        glScalef(0.7f, 1.3f, 0.8f);
    lista(LISTA_ALUS11);
}

void piirra12(const Piirros& t)
{
    glDisable(GL_TEXTURE_2D);
    lista(LISTA_ALUS12_RUNKO);
    t.kaasu ? vari(0.9f, 0.1f, 0.1f) : vari(0.5f, 0.1f, 0.1f);
    gluDisk(t.q, 0, 0.2, 6 * t.d + 8, 2 * t.d + 1);
    lista(LISTA_ALUS12_LOPPU);
}

void piirra13(const Piirros& t)
{
    malliTila();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The body glows with the colour of the shot being charged.
    float f = 0.2f;
    if (t.p.pati && t.p.pati[0].aika >= t.alus.patiaika - 3)
        f = t.p.pati[0].r * 0.7f + 0.2f;
    glPushMatrix();
    glScalef(0.7f, 0.5f, 1);
    vari(1, 0, 0, 1);
    gluSphere(t.q, 0.35, 8, 5);
    glPopMatrix();
    glPushMatrix();
    glScalef(0.7f, 1, 0.5f);
    vari(f, 1 - f, 0.2f, 0.7f);
    gluSphere(t.q, 1, 8 * t.d + 12, 6 * t.d + 8);
    glPopMatrix();
    lista(LISTA_ALUS13);
    if (t.kaasu) {
        glPushMatrix();
        glTranslatef(0, -1.8f, 0);
        glScalef(1, 1, 0.5f);
        glRotatef(90, 1, 0, 0);
        vari(0.7f, 0.2f, 0.2f, 0.7f);
        gluDisk(t.q, 0, 0.7, 10 * t.d + 10, 2 * t.d + 1);
        glPopMatrix();
    }
    spriteTila();
}

void piirra14(const Piirros& t)
{
    lista(LISTA_ALUS14_RUNKO);
    t.kaasu ? vari(0.7f, 0.2f, 0.2f) : vari(0.6f, 0.5f, 0.5f);
    lista(LISTA_ALUS14_MOOTTORI);
}

void piirra15(const Piirros& t)
{
    if (t.p.suojapaalla) {
        glBindTexture(GL_TEXTURE_2D, t.alus.texture);
        lista(LISTA_ALUS15_SUOJA);
        return;
    }
    lista(LISTA_ALUS15_RUNKO);
    glScalef(1, t.kaasu ? 1.0f : 0.5f, 1);
    lista(LISTA_ALUS15_LIEKIT);
}

void piirra16(const Piirros& t)
{
    lista(LISTA_ALUS16_RUNKO);
    glRotatef(35 * std::sin(t.p.propelli / 50), 1, 0, 0);
    lista(LISTA_ALUS16_PYRSTO);
    spriteTila();
}

void piirra17(const Piirros&)
{
    lista(LISTA_ALUS17);
}

void piirra18(const Piirros& t)
{
    const float rx = t.p.propelli / 5, ry = t.p.propelli * 0.25f, rz = t.p.propelli / 3;
    glRotatef(rx, 1, 0, 0);
    glRotatef(ry, 0, 1, 0);
    glRotatef(rz, 0, 0, 1);
    glBindTexture(GL_TEXTURE_2D, t.alus.texture2);
    lista(LISTA_ALUS18_RUNKO);
    static const float kipinat[4][4] = {
        {0, -1.3f, 0, 1}, {0, 1.3f, 0, 1}, {0.45f, 0, 0, 0.642857f}, {-0.45f, 0, 0, 0.642857f}};
    for (const auto& k : kipinat) {
        glPushMatrix();
        glTranslatef(k[0], k[1], k[2]);
        skaala(k[3]);
        glRotatef(-rz, 0, 0, 1);
        glRotatef(-ry, 0, 1, 0);
        glRotatef(-rx, 1, 0, 0);
        glColor4f(2, 2, 2, 1.5f);
        glEnable(GL_TEXTURE_2D);
        glBlendFunc(GL_SRC_COLOR, GL_ONE);
        lista(LISTA_ALUS18_KIPINA);
        glPopMatrix();
    }
}

void piirra19(const Piirros& t)
{
    lista(LISTA_ALUS19);
    static const float suuttimet[3] = {0, 40, -40};
    for (float a : suuttimet) {
        glPushMatrix();
        glRotatef(a, 0, 0, 1);
        glTranslatef(0, -0.8f, 0);
        glRotatef(90, 1, 0, 0);
        vari(0.3f, 0.1f, 0.8f);
        gluCylinder(t.q, 0.2, 0.3, 0.6, 8 * t.d + 15, 2 * t.d + 4);
        if (t.kaasu) {
            glTranslatef(0, 0, 0.6f);
            vari(0.8f, 0.1f, 0.1f);
            gluDisk(t.q, 0, 0.3, 8 * t.d + 15, t.d + 2);
        }
        glPopMatrix();
    }
    // The lunge spike grows through the first half of the special's cycle and shrinks back.
    const float viive = t.p.easeviive, nopeus = static_cast<float>(t.alus.easenopeus);
    const float q = viive < nopeus / 2 ? viive / 20 : (nopeus - viive) / 20;
    glPushMatrix();
    glTranslatef(0, q / 5 + 0.9f, 0);
    glScalef(0.3f, q + 0.1f, 0.1f);
    vari(0.8f, 0.2f, 0.2f);
    gluSphere(t.q, 1, 8 * t.d + 12, 4);
    glPopMatrix();
    spriteTila();
}

void piirra20(const Piirros& t)
{
    glBindTexture(GL_TEXTURE_2D, t.alus.texture);
    lista(LISTA_ALUS20);
}

void piirra21(const Piirros&)
{
    lista(varjomode ? LISTA_ALUS21_VARJO : LISTA_ALUS21);
}

void piirra22(const Piirros& t)
{
    lista(LISTA_ALUS22);
    // Each tail segment hangs from the one before, bent by the joint angles of the path.
    for (int i = 1; i <= 5; i++) {
        glRotatef(t.p.kulmahanta[2 * i] - t.p.kulmahanta[2 * i - 2], 0, 0, 1);
        glTranslatef(0, -0.5f, 0);
        vari(0.3f, 0.8f, 0.3f, 1 - 0.1f * i);
        gluSphere(t.q, 0.5 - 0.02 * i, 8 * t.d + 10, 8 * t.d + 6);
    }
    spriteTila();
}

void piirra23(const Piirros& t)
{
    glTranslatef(0.6f, -1.5f, -0.35f);
    glRotatef(-90, 1, 0, 0);
    if (t.kaasu)
        glRotatef(-180, 1, 0, 0);
    lista(LISTA_ALUS23);
}

// Each model's size against the ship's radius: x, y and z factors and a divisor, applied
// before the model and kept for the flowers the ship carries.
struct Mittakaava {
    float x, y, z, jako;
};
const Mittakaava mittakaavat[ALUKSIA] = {
    {1, 1, 1, 1.7f},          {0.7f, 0.7f, 0.7f, 1},    {0.6f, 0.6f, 0.7f, 1},    {1, 1, 1, 1.7f},
    {0.6f, 0.6f, 0.7f, 1},    {1, 1, 1, 1.4f},          {0.7f, 0.7f, 0.7f, 1},    {0.5f, 0.5f, 0.5f, 1.1f},
    {0.5f, 0.5f, 0.5f, 1.1f}, {0.7f, 0.7f, 0.7f, 1.1f}, {0.7f, 0.7f, 0.7f, 1.1f}, {0.8f, 0.8f, 0.8f, 1},
    {0.65f, 0.65f, 0.65f, 1.1f}, {0.65f, 0.65f, 0.65f, 1.1f}, {0.7f, 0.7f, 0.7f, 1}, {0.65f, 0.65f, 0.65f, 1.1f},
    {0.7f, 0.7f, 0.7f, 1.1f}, {0.7f, 0.7f, 0.7f, 1},    {0.7f, 0.7f, 0.7f, 1},    {0.7f, 0.7f, 0.7f, 1},
    {0.5f, 0.5f, 0.5f, 1},    {0.7f, 0.7f, 0.7f, 1.1f}, {0.5f, 0.5f, 0.5f, 1},    {0.5f, 0.5f, 0.5f, 1},
};

void mallinMittakaava(int laji, float sade)
{
    const Mittakaava& m = mittakaavat[laji];
    glScalef(m.x * sade / m.jako, m.y * sade / m.jako, m.z * sade / m.jako);
}

void (*const mallit[ALUKSIA])(const Piirros&) = {
    piirra0,  piirra1,  piirra2,  piirra3,  piirra4,  piirra5,  piirra6,  piirra7,
    piirra8,  piirra9,  piirra10, piirra11, piirra12, piirra13, piirra14, piirra15,
    piirra16, piirra17, piirra18, piirra19, piirra20, piirra21, piirra22, piirra23,
};

void tiimirengas(float s)
{
    glBindTexture(GL_TEXTURE_2D, tiimitexture);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glTexCoord2f(0, 1);
    glVertex3f(-s, -s, -0.2f);
    glTexCoord2f(1, 1);
    glVertex3f(s, -s, -0.2f);
    glTexCoord2f(1, 0);
    glVertex3f(s, s, -0.2f);
    glTexCoord2f(0, 0);
    glVertex3f(-s, s, -0.2f);
    glEnd();
}

void nimikyltti(float kulma, float s, const char* nimi)
{
    glPushMatrix();
    glRotatef(kulma, 0, 0, 1);
    const float k = static_cast<float>(camposz * 0.0035 + 0.5);
    const float x = static_cast<float>(-0.4 * gl_pituus(nimi));
    tekstiEranaan(x, -s / 2, 0, nimi, k);
    glRotatef(-180, 0, 0, 1);
    tekstiEranaan(x, -s / 2, 0, nimi, k);
    glPopMatrix();
}

// Capture the flower: the flowers this pilot carries ride on its ship, in their teams'
// colours, upright to the camera and turning with the ship.
void piirraKannetutKukat(int numero2, float sade, float kulma)
{
    for (int i = 0; i < cpisteita && i < CPISTEITA; i++) {
        const CPiste& c = cpiste[i];
        if (!c.enabled || c.player != numero2)
            continue;
        malliTila();
        glPushMatrix();
        valitseVari(i);
        const float s = 0.5f * sade + 2;
        glScalef(s, s, s);
        glRotatef(90, 1, 0, 0);
        glRotatef(kulma, 0, 1, 0);
        // The flower reaches about 0.7 of its units from its stem's middle.
        glCallList(malliLista(LISTA_KUKKA_TIIMI, mallitasoRuudulla(0.7f)));
        glPopMatrix();
        spriteTila();
    }
}

// How far each model reaches above its centre when it heads up, in ship radii: antennas,
// tails and fins stick out of the radius. Read off the drawn models, a little rounded up.
const float ylareunat[ALUKSIA] = {
    1.05f, 1.15f, 1.1f, 1.3f, 1.1f, 1.2f,  0.75f, 0.9f, 0.9f, 1.2f, 1.3f, 1.15f,
    0.9f,  1.05f, 1.05f, 0.95f, 1.0f, 1.05f, 1.35f, 1.6f, 1.3f, 1.0f, 0.75f, 1.25f,
};
} // namespace

float mallinYlareuna(int laji)
{
    return laji >= 0 && laji < ALUKSIA ? ylareunat[laji] : 1.0f;
}

void Alus::piirra(float x, float y, float z, float kulma, float asekulma, int numero2)
{
    const Player& p = player[numero2];
    const bool kaasu = joinpeli ? p.kaasu : kaasuPohjassa(p);

    glDisable(GL_CULL_FACE);
    glPushMatrix();
    glTranslatef(x, y, z);
    GLUquadric* q = gluNewQuadric();
    gluQuadricNormals(q, GLU_SMOOTH);

    if (!debugmode) {
        const float s = static_cast<float>(3 * sade);
        spriteTila();
        valitseVari(p.tiimi);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR);
        if (!hostpeli && !joinpeli)
            tiimirengas(s);
        else
            nimikyltti(kulma, s, pelaajanNimi[numero2]);
    }

    glRotatef(kulma - 90, 0, 0, 1);
    if (numero >= 0 && numero < ALUKSIA) {
        const Piirros t{*this, p, kaasu, kulma, asekulma, q, sets ? sets->detail : 0};
        // Every model is drawn about as large as the ship's radius.
        piirtotaso = mallitasoRuudulla(static_cast<float>(sade));
        // The model's own scale holds for the flowers it carries too.
        mallinMittakaava(numero, static_cast<float>(sade));
        glPushMatrix();
        mallit[numero](t);
        glPopMatrix();
        piirtotaso = TASO_TAYSI;
    }
    if (gamemode == 3)
        piirraKannetutKukat(numero2, static_cast<float>(sade), kulma);

    gluDeleteQuadric(q);
    glPopMatrix();
    glEnable(GL_CULL_FACE);
}

// Display lists of every solid object: the building blocks, the asteroid, the flowers, the
// mushroom and the menu arrow; the ship models themselves are in aluspiirto_alukset.cpp.
#include "aluspiirto_osat.h"
#include "glapi.h"

#include "Alustuksia.h"
#include "Sets.h"
#include "main.h"

int list_asteroid = 1;
int list_int[100];
float nuolirot = 0;

namespace {
// Every program that draws links this file, so the catalogue fill builds the lists there and
// nowhere else.
const bool listatKytketty = (rakennaListat = varmistaListat, true);

GLuint varatut = 0;      // the names the last build reserved
int rakennettuTaso = -1; // the detail setting of the last build
}

GLUquadric* mallikvadri = nullptr;
int mallitaso = 0;

void elli(float x, float y, float z, float sx, float sy, float sz, bool iso)
{
    osaTyonna();
    osaSiirra(x, y, z);
    osaSkaalaa(sx, sy, sz);
    if (iso)
        isoPallo(1);
    else
        pieniPallo(1);
    osaPalauta();
}

namespace {

// A cylinder laid from (x, y, z) by a turn of its +z axis about `akseli` (0 x, 1 y).
void putkiKaannettyna(float x, float y, float z, float kulma, int akseli, float pohja, float karki, float pituus)
{
    osaTyonna();
    osaSiirra(x, y, z);
    osaKierra(kulma, akseli == 0 ? 1.0f : 0.0f, akseli == 1 ? 1.0f : 0.0f, 0);
    putki(pohja, karki, pituus);
    osaPalauta();
}

void kiekkoKaannettyna(float x, float y, float z, float kulma, float ulko)
{
    osaTyonna();
    osaSiirra(x, y, z);
    osaKierra(kulma, 1, 0, 0);
    kiekko(0, ulko);
    osaPalauta();
}

} // namespace

void putkiEteen(float x, float y, float z, float pohja, float karki, float pituus)
{
    putkiKaannettyna(x, y, z, -90, 0, pohja, karki, pituus);
}

void putkiTaakse(float x, float y, float z, float pohja, float karki, float pituus)
{
    putkiKaannettyna(x, y, z, 90, 0, pohja, karki, pituus);
}

void putkiSivulle(float x, float y, float z, float pohja, float karki, float pituus)
{
    putkiKaannettyna(x, y, z, 90, 1, pohja, karki, pituus);
}

void kiekkoYlos(float x, float y, float z, float sisa, float ulko)
{
    osaTyonna();
    osaSiirra(x, y, z);
    kiekko(sisa, ulko);
    osaPalauta();
}

void kiekkoEdessa(float x, float y, float z, float ulko)
{
    kiekkoKaannettyna(x, y, z, -90, ulko);
}

void kiekkoTakana(float x, float y, float z, float ulko)
{
    kiekkoKaannettyna(x, y, z, 90, ulko);
}

void laatikko(float x, float y, float z, float sx, float sy, float sz)
{
    if (omatPois())
        return;
    osaTyonna();
    osaSiirra(x, y, z);
    osaSkaalaa(sx, sy, sz);
    kuutio();
    osaPalauta();
}

namespace {

void asteroidiLista()
{
    glNewList(list_asteroid, GL_COMPILE);
    gluQuadricTexture(mallikvadri, GL_TRUE);
    gluSphere(mallikvadri, 1, tas(4, 8), tas(4, 7));
    gluQuadricTexture(mallikvadri, GL_FALSE);
    glEndList();
}

// keskus / terat: colours of the centre and the petals; null leaves the caller's colour.
// pinot: stacks of the centre and petal spheres.
void kukka(MalliLista lista, const float* keskus, const float* terat, int pinot)
{
    aloitaLista(lista);
    glPushMatrix();
    glPushMatrix();
    if (keskus)
        vari(0.1f, 0.8f, 0.1f, 0.5f);
    glRotatef(-90, 1, 0, 0);
    gluCylinder(mallikvadri, 0.075, 0.075, 1, tas(4, 5), tas(1, 1));
    glPopMatrix();
    glTranslatef(0, 1, 0);
    if (keskus)
        glColor4fv(keskus);
    glPushMatrix();
    glScalef(1, 0.75f, 1);
    gluSphere(mallikvadri, 0.25, tas(6, 8), pinot);
    glPopMatrix();
    if (terat)
        glColor4fv(terat);
    // The petals are spheres like the centre.
    for (int k = 0; k < 6 && !omatPois(); k++) {
        osaTyonna();
        osaKierra(60.0f * k, 0, 1, 0);
        osaSiirra(0, 0.05f, -0.25f);
        osaKierra(25, 1, 0, 0);
        osaSkaalaa(0.5f, 0.25f, 1);
        pallo(0.4, karsi(tas(6, 8), 8), pinot);
        osaPalauta();
    }
    glPopMatrix();
    glEndList();
}

void nuoli()
{
    glNewList(list_int[LISTA_NUOLI], GL_COMPILE);
    glPushMatrix();
    vari(0.8f, 0.8f, 0.8f, 0.5f);
    glScalef(2, 0.4f, 0.2f);
    gluSphere(mallikvadri, 1, 15, 10);
    glScalef(0.5f, 2.5f, 1.5f);
    glTranslatef(2, 0, 0);
    glRotatef(30, 0, 0, 1);
    gluSphere(mallikvadri, 1, 3, 15);
    glPopMatrix();
    glEndList();
}

} // namespace

void kukat()
{
    static const float sininen[4] = {0.1f, 0.1f, 0.8f, 0.5f}, punertava[4] = {0.7f, 0.3f, 0.3f, 0.5f};
    static const float punainen[4] = {0.8f, 0.1f, 0.1f, 0.5f}, sinertava[4] = {0.3f, 0.3f, 0.7f, 0.5f};
    static const float violetti[4] = {0.8f, 0.1f, 0.8f, 0.5f}, vihertava[4] = {0.3f, 0.7f, 0.3f, 0.5f};
    kukka(LISTA_KUKKA_SININEN, sininen, punertava, tas(5, 5));
    kukka(LISTA_KUKKA_PUNAINEN, punainen, sinertava, tas(5, 5));
    kukka(LISTA_KUKKA_VIOLETTI, violetti, vihertava, tas(4, 5));
    kukka(LISTA_KUKKA_TIIMI, nullptr, nullptr, tas(4, 5));
}

void sieni()
{
    aloitaLista(LISTA_SIENI);
    glPushMatrix();
    vari(0.8f, 0.8f, 0.8f, 0.5f);
    glPushMatrix();
    glRotatef(-90, 1, 0, 0);
    gluCylinder(mallikvadri, 0.1, 0.1, 1, tas(5, 7), tas(1, 1));
    glPopMatrix();
    glTranslatef(0, 1, 0);
    // The cap is thinned in the coarser sets like the ship parts and left out of the floor; the
    // stem and the spots keep their tessellation.
    vari(0.8f, 0.1f, 0.1f, 0.5f);
    if (!omatPois()) {
        osaTyonna();
        osaSkaalaa(1, 0.25f, 1);
        pallo(0.5, karsi(tas(10, 8), 8), karsi(tas(6, 5), 5));
        osaPalauta();
    }
    vari(0.8f, 0.9f, 0.9f, 0.5f);
    static const float koot[7] = {0.08f, 0.075f, 0.06f, 0.07f, 0.075f, 0.075f, 0.075f};
    static const float siirrot[7][3] = {{0.25f, 0.09f, -0.1f}, {-0.1f, 0, 0.35f}, {-0.2f, 0, -0.1f},
                                        {0.05f, 0, -0.15f},    {-0.15f, 0, -0.1f}, {0.1f, 0, 0.45f},
                                        {0, 0, -0.7f}};
    for (int k = 0; k < 7; k++) {
        glTranslatef(siirrot[k][0], siirrot[k][1], siirrot[k][2]);
        gluSphere(mallikvadri, koot[k], tas(2, 4), tas(2, 3));
    }
    glPopMatrix();
    glEndList();
}

void alusPiirto()
{
    static void (*const rakentajat[ALUKSIA])() = {
        alus0,  alus1,  alus2,  alus3,  alus4,  alus5,  alus6,  alus7,  alus8,  alus9,  alus10, alus11,
        alus12, alus13, alus14, alus15, alus16, alus17, alus18, alus19, alus20, alus21, alus22, alus23,
    };
    for (auto rakenna : rakentajat)
        rakenna();
}

void setLists()
{
    // A resize builds everything again in the same context: the lists of the last build go
    // first, or each rebuild would hold 50 more names.
    if (varatut != 0)
        glDeleteLists(varatut, 50);
    varatut = glGenLists(50);
    for (int i = 0; i < 100; i++)
        list_int[i] = i + 2;
    mallitaso = sets ? sets->detail : 0;
    if (mallitaso < 0)
        mallitaso = 0;
    if (mallikvadri)
        gluDeleteQuadric(mallikvadri);
    mallikvadri = gluNewQuadric();
    gluQuadricNormals(mallikvadri, GLU_SMOOTH);

    asteroidiLista();
    glNewList(list_int[LISTA_LAATIKKO], GL_COMPILE);
    drawCube();
    glEndList();
    glNewList(list_int[LISTA_PRISMA], GL_COMPILE);
    drawTri();
    glEndList();

    alusPiirto();

    kukat();
    sieni();
    nuoli();
    rakennaKarkeatListat();
    nuolirot = 0;

    gluDeleteQuadric(mallikvadri);
    mallikvadri = nullptr;
    rakennettuTaso = mallitaso;
}

void varmistaListat()
{
    // A context of its own has none of our lists yet (the asteroid's name is not a list there).
    const int taso = sets && sets->detail > 0 ? sets->detail : 0;
    if (glIsList(static_cast<GLuint>(list_asteroid)) && rakennettuTaso == taso)
        return;
    setLists();
}

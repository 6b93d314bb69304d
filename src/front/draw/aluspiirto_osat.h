// Building blocks of the display-list models: quadrics with detail-scaled tessellation,
// colours and the two render states. Drawing code only.
#ifndef ALUSPIIRTO_OSAT_H
#define ALUSPIIRTO_OSAT_H

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstddef>

#include "glapi.h"

// The quadric and the detail level of the list build in progress.
extern GLUquadric* mallikvadri;
extern int mallitaso;

// Slices and stacks as a × detail + b.
inline int tas(int a, int b)
{
    return a * mallitaso + b;
}

// The level-of-detail set being built (MalliTaso): 0 while the full lists are built.
extern int mallikarkeus;

// A tessellation of the full set thinned for the coarser sets, never below vahin.
inline int karsi(int n, int vahin)
{
    const int k = n / (1 + mallikarkeus);
    return k >= vahin ? k : (n < vahin ? n : vahin);
}

// The floor set is being built: our own parts are left out, the fixed ones and the state stay.
inline bool omatPois()
{
    return mallikarkeus == TASO_LATTIA;
}

// Opens list i of the set being built (glNewList with its name in that set).
void aloitaLista(MalliLista i);
// The coarser sets: the ship models and the flowers again, with mallikarkeus set.
void rakennaKarkeatListat();
// The four flowers (lists 19 to 22) of the set being built.
void kukat();
// The mushroom (list 23) of the set being built.
void sieni();

inline void vari(float r, float g, float b, float a = 1.0f)
{
    glColor4f(r, g, b, a);
}

// Lighting and depth on, texturing and blending off: how every model is drawn.
inline void malliTila()
{
    // A tight highlight: with the default exponent of 0 the white specular light of the
    // arena would wash every lit face out to white.
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 48);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}

// Back to the frame's sprite state.
inline void spriteTila()
{
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
}

// The parts' own geometry (aluspiirto_kvadrit.cpp): GLU's quadrics, the box and the prism,
// emitted as triangles with the part's transform worked into every vertex and normal, so that
// a model's parts make one run of triangles in its list instead of a matrix change and a few
// draws each.
// The transform is a stack of its own beside GL's, relative to GL's matrix where the part is
// emitted; the osa* calls change it as glPushMatrix, glTranslatef, glRotatef, glScalef and
// glPopMatrix change GL's.
void osaTyonna();
void osaPalauta();
void osaSiirra(float x, float y, float z);
void osaKierra(float kulma, float x, float y, float z);
void osaSkaalaa(float x, float y, float z);
// Every list starts with the identity and plain (untextured) parts.
void osaAlusta();
int osaPinonSyvyys();
// Texture coordinates on the parts that follow, as gluQuadricTexture does.
void osaTekstuuri(bool paalla);
// Sizes and angles are doubles as GLU takes them, so the same arguments give the same vertices.
void pallo(double sade, int viipaleet, int pinot);
void sylinteri(double pohja, double karki, double korkeus, int viipaleet, int pinot);
void osakiekko(double sisa, double ulko, int viipaleet, int renkaat, double alkukulma, double kaari);
// The faces of drawCube and drawTri.
void kuutio();
void prisma();

// The triangles a primitive of n corners is drawn as, by corner index, as the software renderer
// cuts it (the pictures keep their pixels only with its cut): strip quad a b c d (a b on one
// edge, c d on the next) into (a, b, d) and (c, a, d), quad a b c d into (a, b, d) and
// (b, c, d), the fan from its apex; anything else as triangles already. Each ends on the
// primitive's last corner, so GL's current normal is left where the primitive left it.
template <typename F>
void kolmioiksi(GLenum tila, size_t n, F kolmio)
{
    if (tila == GL_QUAD_STRIP) {
        for (size_t i = 0; i + 3 < n; i += 2) {
            kolmio(i, i + 1, i + 3);
            kolmio(i + 2, i, i + 3);
        }
    } else if (tila == GL_TRIANGLE_FAN) {
        for (size_t i = 1; i + 1 < n; i++)
            kolmio(0, i, i + 1);
    } else if (tila == GL_QUADS) {
        for (size_t i = 0; i + 3 < n; i += 4) {
            kolmio(i, i + 1, i + 3);
            kolmio(i + 1, i + 2, i + 3);
        }
    } else {
        for (size_t i = 0; i + 2 < n; i += 3)
            kolmio(i, i + 1, i + 2);
    }
}

// Tessellation classes used throughout the models. A match shows a ship some 15 to 40
// pixels across, so these stay modest: sixteen ships of finer spheres cost a software
// renderer more than the rest of the picture together.
inline void isoPallo(float r)
{
    if (omatPois())
        return;
    pallo(r, karsi(tas(4, 8), 6), karsi(tas(3, 5), 4));
}
inline void pieniPallo(float r)
{
    if (omatPois())
        return;
    pallo(r, karsi(tas(3, 5), 5), karsi(tas(2, 4), 3));
}
inline void pilkku(float r)
{
    if (omatPois())
        return;
    pallo(r, karsi(tas(1, 5), 4), karsi(tas(1, 3), 3));
}
inline void putki(float pohja, float karki, float pituus)
{
    if (omatPois())
        return;
    sylinteri(pohja, karki, pituus, karsi(tas(2, 6), 4), tas(0, 1));
}
inline void kiekko(float sisa, float ulko)
{
    if (omatPois())
        return;
    osakiekko(sisa, ulko, karsi(tas(4, 6), 5), tas(0, 1), 0, 360);
}

// A unit sphere stretched to (sx, sy, sz) at (x, y, z); iso picks the large tessellation.
void elli(float x, float y, float z, float sx, float sy, float sz, bool iso = true);
// A cylinder from (x, y, z) running along +y (eteen) or -y (taakse), or along +x.
void putkiEteen(float x, float y, float z, float pohja, float karki, float pituus);
void putkiTaakse(float x, float y, float z, float pohja, float karki, float pituus);
void putkiSivulle(float x, float y, float z, float pohja, float karki, float pituus);
// A disk facing +z at (x, y, z).
void kiekkoYlos(float x, float y, float z, float sisa, float ulko);
// A disk closing the end of a cylinder laid by putkiEteen / putkiTaakse.
void kiekkoEdessa(float x, float y, float z, float ulko);
void kiekkoTakana(float x, float y, float z, float ulko);
// The box of drawCube centred at (x, y, z) with half-sizes (sx, sy, sz).
void laatikko(float x, float y, float z, float sx, float sy, float sz);

// The ship model builders, ship 0 to 23, each compiling its own lists.
void alus0();
void alus1();
void alus2();
void alus3();
void alus4();
void alus5();
void alus6();
void alus7();
void alus8();
void alus9();
void alus10();
void alus11();
void alus12();
void alus13();
void alus14();
void alus15();
void alus16();
void alus17();
void alus18();
void alus19();
void alus20();
void alus21();
void alus22();
void alus23();

#endif

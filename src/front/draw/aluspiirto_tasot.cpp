// The coarser list sets of the models (ships, flowers, mushroom), and the choice of a set by a
// model's size on the screen. A match shows its ships some 15 to 40 pixels across, where the full
// tessellation of our own parts is lost in a few pixels; the close-ups keep the full lists.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "aluspiirto_osat.h"
#include "glapi.h"

int mallikarkeus = TASO_TAYSI;

namespace {

// The coarse sets live above the intro's fixed lists (101 to 108), one set after another.
const int KARKEAT_POHJA = 201;

// 0: the set does not rebuild this list, the full one stands in.
int tasoListat[MALLITASOJA][MALLILISTOJA];

} // namespace

int malliLista(MalliLista i, int taso)
{
    if (taso <= TASO_TAYSI || taso >= MALLITASOJA || tasoListat[taso][i] == 0)
        return list_int[i];
    return tasoListat[taso][i];
}

void aloitaLista(MalliLista i)
{
    int nimi = list_int[i];
    if (mallikarkeus > TASO_TAYSI) {
        nimi = KARKEAT_POHJA + (mallikarkeus - 1) * MALLILISTOJA + i;
        tasoListat[mallikarkeus][i] = nimi;
    }
    osaAlusta();
    glNewList(static_cast<GLuint>(nimi), GL_COMPILE);
}

int mallitasoPakotettu = -1;

namespace {

void rakennaTaso(int taso)
{
    for (int& nimi : tasoListat[taso])
        nimi = 0;
    mallikarkeus = taso;
    alusPiirto();
    kukat();
    sieni();
    mallikarkeus = TASO_TAYSI;
}

} // namespace

void rakennaKarkeatListat()
{
    rakennaTaso(TASO_KESKI);
    rakennaTaso(TASO_KARKEA);
    // A floor set of an earlier build would hold lists of the old detail level.
    for (int& nimi : tasoListat[TASO_LATTIA])
        nimi = 0;
}

void rakennaLattiaListat()
{
    mallikvadri = gluNewQuadric();
    gluQuadricNormals(mallikvadri, GLU_SMOOTH);
    rakennaTaso(TASO_LATTIA);
    gluDeleteQuadric(mallikvadri);
    mallikvadri = nullptr;
}

// Radii in pixels: a match at 1024 x 768 shows its ships 5 to 12 pixels in radius, the
// hangar, selection and victory screens 40 and more.
int mallitasoPikseleista(float pikselit)
{
    if (pikselit >= 24)
        return TASO_TAYSI;
    if (pikselit >= 12)
        return TASO_KESKI;
    return TASO_KARKEA;
}

int mallitasoRuudulla(float sade)
{
    if (mallitasoPakotettu >= 0)
        return mallitasoPakotettu;
    GLfloat m[16], p[16];
    GLint v[4];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    glGetFloatv(GL_PROJECTION_MATRIX, p);
    glGetIntegerv(GL_VIEWPORT, v);
    // Distance in front of the eye, the matrix's scale, and the perspective's focal length.
    const float etaisyys = -m[14];
    const float skaala = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
    if (etaisyys <= 0.01f || p[15] != 0)
        return TASO_TAYSI;
    return mallitasoPikseleista(sade * skaala * p[5] * 0.5f * static_cast<float>(v[3]) / etaisyys);
}

float pikseliaYksikolle(float x, float y, float z)
{
    GLfloat m[16], p[16];
    GLint v[4];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    glGetFloatv(GL_PROJECTION_MATRIX, p);
    glGetIntegerv(GL_VIEWPORT, v);
    // The point's distance in front of the eye; a parallel projection has none.
    const float etaisyys = -(m[2] * x + m[6] * y + m[10] * z + m[14]);
    if (etaisyys <= 0.01f || p[15] != 0)
        return 0;
    const float skaala = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
    return skaala * p[5] * 0.5f * static_cast<float>(v[3]) / etaisyys;
}

// Capture the flower in the picture: each team's glowing base with its flower, dropped
// flowers in the field, and the score display.
#include <GL/gl.h>

#include "ctf.h"
#include "glapi.h"
#include "main.h"
#include "scene_piirra.h"

namespace {

void kukka(float x, float y)
{
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glPushMatrix();
    glTranslatef(x, y, -35);
    glScalef(5, 5, 5);
    glRotatef(90, 1, 0, 0);
    // The flower reaches about 0.7 of its units from its stem's middle.
    glCallList(malliLista(LISTA_KUKKA_TIIMI, mallitasoRuudulla(0.7f)));
    glPopMatrix();
}

void pohja(float x, float y)
{
    const float s = 10;
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    // Blended by the frame's blend for the mode's objects (source alpha, one minus source colour).
    glEnable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, texture[18]);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glTexCoord2f(0, 1);
    glVertex3f(x - s, y - s, -34);
    glTexCoord2f(1, 1);
    glVertex3f(x + s, y - s, -34);
    glTexCoord2f(1, 0);
    glVertex3f(x + s, y + s, -34);
    glTexCoord2f(0, 0);
    glVertex3f(x - s, y + s, -34);
    glEnd();
}

} // namespace

void piirraCPisteet()
{
    for (int i = 0; i < cpisteita; i++) {
        const CPiste& c = cpiste[i];
        if (!c.enabled)
            continue;
        valitseVari(c.numero);
        pohja(alkupiste[i].x, alkupiste[i].y);
        if (c.player == KOTONA)
            kukka(alkupiste[i].x, alkupiste[i].y);
        else if (c.player == PUDONNUT)
            kukka(c.x, c.y);
    }
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
}

void piirraCGraffat()
{
    piirraTiimiPisteet("capture the flower score");
}

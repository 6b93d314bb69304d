// Eat the mushroom in the picture: the white mushroom, and the scores.
#include <GL/gl.h>

#include "glapi.h"
#include "scene_piirra.h"
#include "sieni.h"

void piirraSPisteet()
{
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
    for (int i = 0; i < spisteita; i++) {
        glPushMatrix();
        glTranslatef(static_cast<float>(spiste[i].x), static_cast<float>(spiste[i].y), -35);
        glScalef(5, 5, 5);
        glRotatef(90, 1, 0, 0);
        // The cap, half a unit across its middle, is what a coarser set thins.
        glCallList(malliLista(LISTA_SIENI, mallitasoRuudulla(0.5f)));
        glPopMatrix();
    }
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
}

void piirraSGraffat()
{
    piirraTiimiPisteet("mushroom score");
}

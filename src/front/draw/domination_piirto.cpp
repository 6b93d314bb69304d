// Flower domination in the picture: the two flowers in their holders' colours, and the scores.
#include <GL/gl.h>

#include "domination.h"
#include "glapi.h"
#include "scene_piirra.h"

void piirraDPisteet()
{
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    for (int i = 0; i < dpisteita; i++) {
        const DPiste& d = dpiste[i];
        if (d.tiimi < 0)
            glColor4f(1, 1, 1, 1);
        else
            valitseVari(d.tiimi);
        glPushMatrix();
        glTranslatef(static_cast<float>(d.x), static_cast<float>(d.y), -35);
        glScalef(8, 8, 8);
        glRotatef(90, 1, 0, 0);
        // The flower reaches about 0.7 of its units from its stem's middle.
        glCallList(malliLista(LISTA_KUKKA_TIIMI, mallitasoRuudulla(0.7f)));
        glPopMatrix();
    }
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
}

void piirraDGraffat()
{
    piirraTiimiPisteet("domination score");
}

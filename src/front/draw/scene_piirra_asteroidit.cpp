// Drawing the asteroids (tumbling lit rocks) and the little men (glowing pick-ups).
#include <GL/gl.h>

#include "glapi.h"
#include "main.h"
#include "scene.h"
#include "scene_piirra.h"

void piirraAsteroidit()
{
    glEnable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, texture[39]);
    glColor4f(1, 1, 1, 1);
    for (const Pati& a : asteroidi) {
        glPushMatrix();
        glTranslatef(a.x, a.y, -35);
        glRotatef(xrot * a.r + a.alku, 1, 0, 0);
        glRotatef(yrot * a.g + a.alku, 0, 1, 0);
        glRotatef(zrot * a.b + a.alku, 0, 0, 1);
        glScalef(a.koko, a.koko, a.koko);
        glCallList(list_asteroid);
        glPopMatrix();
    }
    glEnable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
}

void piirraPikkumiehet()
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture[16]);
    glColor4f(1, 1, 1, 1);
    const float s = 0.4f;
    // Every man turned a quarter to the right (by -90 degrees), all in one batch.
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    for (const Pati& m : pikkumies)
        if (m.aika > 0)
            spriteKulmat(m.x, m.y, -35, s, 0, -1);
    glEnd();
}

// Drawing a pilot: its ship where it flies or at a given place, and its assembly glow.
#include <GL/gl.h>

#include "Player.h"
#include "glapi.h"
#include "main.h"

void Player::piirra()
{
    alus.piirra(x, y, -35, kulma, asekulma, numero);
}

void Player::piirra(int x2, int y2, int z2, int kulma2, int asekulma2)
{
    alus.piirra(static_cast<float>(x2), static_cast<float>(y2), static_cast<float>(z2),
                static_cast<float>(kulma2), static_cast<float>(asekulma2), numero);
}

// The fragments glow additively and fade in as they close in on the ship. A pilot's two hundred
// go to the renderer as one batch, placed here rather than by a matrix each.
void Player::piirraAlkuSirpaleet()
{
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    bool alussa = true;
    for (int i = 0; alkusirpale && i < alkusirpaleita; i++) {
        const Sirpale& s = alkusirpale[i];
        if (s.aika <= 0)
            continue;
        if (alussa) {
            glBindTexture(GL_TEXTURE_2D, texture[18]);
            glBegin(GL_QUADS);
            glNormal3f(0, 0, 1);
            alussa = false;
        }
        const double t = 1 - s.aika / s.maxaika;
        glColor4f(static_cast<float>(s.red), static_cast<float>(s.green), static_cast<float>(s.blue),
                  static_cast<float>(1 - t * t));
        // The fragment is placed from the ship.
        spriteKulmat(x + static_cast<float>(s.x), y + static_cast<float>(s.y), -35 + static_cast<float>(s.z),
                     static_cast<float>(s.koko));
    }
    if (!alussa)
        glEnd();
    glBlendFunc(GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR);
}

// The local victory screen: the winners in a row and who won with how much.
#include <GL/gl.h>
#include <SDL/SDL.h>

#include <cstdio>

#include "Menu.h"
#include "glapi.h"
#include "main.h"
#include "ottelun_tiedot.h"
#include "peliloppu.h"

namespace {
const float VOITTAJAT_SYVYYS = -12;
}

void piirraVoittajarivi(const int* paikat, int maara, int rivissa)
{
    glPushMatrix();
    // The row of winners stands this far ahead of the eye, below the text.
    glTranslatef(0, 0, VOITTAJAT_SYVYYS);
    const float skaala = rivissa < 5 ? 0.5f : 0.32f;
    glScalef(skaala, skaala, skaala);
    for (int k = 0; k < maara; k++)
        player[paikat[k]].piirra(4 - 4 * rivissa + 8 * k, -6, -3, 90, 0);
    glPopMatrix();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 0, 0, 1);
}

void piirraVoittoTekstit(int tiimi, int krediitit)
{
    char teksti[32];
    gl_println(-17, 12, -25, "team");
    std::snprintf(teksti, sizeof(teksti), "%d", tiimi + 1);
    gl_println(-4, 12, -25, teksti);
    gl_println(1, 12, -25, "won");
    if (krediitit >= 0) {
        gl_println(-16, 6, -25, "with");
        std::snprintf(teksti, sizeof(teksti), "%d", krediitit);
        gl_println(-2, 6, -25, teksti);
        gl_println(6, 6, -25, "credits");
    }
}

void piirraVoittoTaulu(bool tasapeli)
{
    // Under the team line, above the row of winners: one row per pilot; under the "draw"
    // in the middle when nobody won.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glPushMatrix();
    glTranslatef(0, 0, -40);
    const float rivivali = players > 8 ? 14.0f / static_cast<float>(players + 1) : 1.6f;
    const float koko = players > 8 ? 0.35f : 0.45f;
    piirraPilottitaulu(-11.5f * koko / 0.25f, tasapeli ? -3.0f : 7.0f, rivivali, koko);
    glPopMatrix();
    glPopAttrib();
}

void piirraVoitto(int numero)
{
    const Voittajat v = laskeVoittajat();
    asetaValikkoProjektio();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    piirraVoittajarivi(v.paikat, v.maara, v.maara);
    if (v.maara == 0) {
        gl_println(-4, 0, -25, "draw");
    } else {
        const bool tavoitepeli = gamemode >= 2 && gamemode <= 4;
        piirraVoittoTekstit(tavoitepeli ? v.tiimi : numero, tavoitepeli ? -1 : v.krediitit);
    }
    piirraVoittoTaulu(v.maara == 0);
    glEnable(GL_BLEND);
    palautaProjektio();
    vihjeRivi("Enter: continue");
}

void drawVictory(int numero)
{
    piirraVoitto(numero);
    SDL_GL_SwapBuffers();
}

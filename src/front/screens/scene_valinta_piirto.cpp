// The ship selection screen: the chosen ship spinning, and its price and figures.
#include <GL/gl.h>
#include <SDL/SDL.h>

#include <cstdio>

#include "Menu.h"
#include "Player_liiku.h"
#include "glapi.h"
#include "main.h"
#include "scene_valinta.h"

namespace {

// Paints the whole selection picture in one call and changes no selection: first the GL state,
// then either a tilted "random ship" label or the spinning model, then the pilot's credits and the
// ship's figures. Labels go through teksti and numbers through luku, which prints "x" in place of
// figures the random entry lacks. drawAlusValinta adds the buffer swap, so piirraAlusValinta alone
// leaves the picture in the back buffer.
const float VALINTA_SYVYYS = -12;

void teksti(float x, float y, float z, const char* t)
{
    gl_println(x, y, z, t);
}

void luku(float x, float y, float z, const char* muoto, double arvo, bool satunnainen)
{
    char t[32];
    if (satunnainen)
        std::snprintf(t, sizeof(t), "x");
    else if (muoto[1] == 'd')
        std::snprintf(t, sizeof(t), muoto, static_cast<int>(arvo));
    else
        std::snprintf(t, sizeof(t), muoto, arvo);
    gl_println(x, y, z, t);
}

} // namespace

void piirraAlusValinta(int numero, int alusnumero)
{
    // An entry outside the catalogue counts as random, so alus[] is indexed below only with a
    // valid number.
    const bool satunnainen = alusnumero < 0 || alusnumero >= ALUKSIA;
    asetaValikkoProjektio();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    const GLfloat valo[] = {0, 0, 0, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, valo);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glColor4f(1, 0, 0, 1);
    if (satunnainen) {
        glPushMatrix();
        glRotatef(-45, 0, 0, 1);
        teksti(-17, -22, -45, "random ship");
        glPopMatrix();
    } else {
        glPushMatrix();
        // The model stands in front of the text, left of the figures: the turn, place, spin
        // and scale below are taken in a frame this far ahead of the eye.
        glTranslatef(0, 0, VALINTA_SYVYYS);
        // GL applies these to the model last first: halved, spun about its own axis, moved aside,
        // tilted, pushed away. With the spin before the move it turns on the spot instead of
        // circling.
        glRotatef(-60, 1, 0, 0);
        glTranslatef(-5, -2, -1.5f);
        glRotatef(static_cast<float>(framecounter), 0, 0, 1);
        glScalef(0.5f, 0.5f, 0.5f);
        alus[alusnumero].piirra(0, 0, 0, 90, 0, numero);
        glPopMatrix();
        // The text needs this state again, whatever drawing the ship left set.
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        glColor4f(1, 0, 0, 1);
    }
    const Player& p = player[numero];
    const Alus* a = satunnainen ? nullptr : &alus[alusnumero];
    teksti(-5, 13, -25, "player");
    luku(3, 13, -25, "%d", numero + 1, false);
    teksti(-10, 8, -25, "choose your ship");
    teksti(-25, 6, -40, "remaining credits:");
    luku(-5, 6, -40, "%d", p.pisteet, false);
    teksti(-25, 3.5f, -40, "ship number:");
    luku(-10, 3.5f, -40, "%d", alusnumero + 1, satunnainen);
    teksti(-25, 1, -40, "ship cost:");
    luku(-13, 1, -40, "%d", a ? a->pistemaara : 0, satunnainen);
    // Ships that fly at a set speed have speeds a hundred times smaller than pushes.
    const double nopeuskerroin = a && planeetanKestava(*a) ? 10 : 1000;
    const struct {
        const char* nimi;
        const char* muoto;
        double arvo;
    } rivit[] = {
        {"energy:", "%d", a ? a->energia : 0},
        {"damage:", "%.2f", a ? a->damage : 0},
        {"special damage:", "%.2f", a ? a->edamage : 0},
        {"speed:", "%.2f", a ? a->nopeus * nopeuskerroin : 0},
        {"turning speed:", "%.2f", a ? a->kaantonopeus : 0},
        {"weight:", "%.2f", a ? a->paino : 0},
    };
    // Six rows, 3 units apart, run from -5 down to -20.
    float y = -5;
    for (const auto& r : rivit) {
        teksti(-5, y, -40, r.nimi);
        luku(12, y, -40, r.muoto, r.arvo, satunnainen);
        y -= 3;
    }
    palautaProjektio();
    vihjeRivi("Fire or Enter: buy", 17);
}

void drawAlusValinta(int numero, int alusnumero)
{
    piirraAlusValinta(numero, alusnumero);
    SDL_GL_SwapBuffers();
}

// The local victory screen: the winners in a row and who won with how much.
#include <GL/gl.h>
#include <SDL/SDL.h>

#include <algorithm>
#include <cstdio>

#include "Menu.h"
#include "glapi.h"
#include "main.h"
#include "ottelun_tiedot.h"
#include "peliloppu.h"

namespace {
// The row of winners stands this far ahead of the eye, below the text; each winner at
// RIVI_Y, RIVI_Z of the row's own (scaled) units.
const float VOITTAJAT_SYVYYS = -12;
const int RIVI_Y = -6;
const int RIVI_Z = -3;
const float TAULU_SYVYYS = -40;
// A model is drawn about as large as its ship's radius; antennas and tails reach higher.
const float MALLIN_KORKEUS = 1.3f;
// The closest the table's rows step before the row of winners moves instead, and the glyph
// size that still fits between rows.
const float PIENIN_RIVIVALI = 0.7f;
const float RIVIA_KIRJAIMESSA = 2.3f;

float voittajienSkaala(int rivissa)
{
    return rivissa < 5 ? 0.5f : 0.32f;
}
} // namespace

VoittoAsettelu voittoAsettelu(const int* paikat, int maara, int rivissa, bool tasapeli)
{
    const int rivit = players < PELAAJIA ? players : PELAAJIA;
    VoittoAsettelu a;
    a.taulunY = tasapeli ? -3.0f : 7.0f;
    a.rivivali = rivit > 8 ? 14.0f / static_cast<float>(rivit + 1) : 1.6f;
    a.koko = rivit > 8 ? 0.35f : 0.45f;
    a.lasku = 0;
    float sade = 0;
    for (int k = 0; k < maara; k++)
        if (player[paikat[k]].alus.sade > sade)
            sade = static_cast<float>(player[paikat[k]].alus.sade);
    if (maara == 0)
        return a;
    // The top of the tallest winner, brought to the table's depth.
    const float s = voittajienSkaala(rivissa);
    const float etaisyys = -(VOITTAJAT_SYVYYS + RIVI_Z * s);
    const float yla = s * (RIVI_Y + MALLIN_KORKEUS * sade) * -TAULU_SYVYYS / etaisyys;
    const float tila = a.taulunY - yla;
    if (rivit * a.rivivali + a.koko <= tila)
        return a;
    a.rivivali = std::max(PIENIN_RIVIVALI, (tila - a.koko) / static_cast<float>(rivit));
    a.koko = std::min(a.koko, a.rivivali / RIVIA_KIRJAIMESSA);
    const float puuttuu = rivit * a.rivivali + a.koko - tila;
    if (puuttuu > 0)
        a.lasku = puuttuu * etaisyys / -TAULU_SYVYYS / s;
    return a;
}

void piirraVoittajarivi(const int* paikat, int maara, int rivissa, const VoittoAsettelu& a)
{
    glPushMatrix();
    glTranslatef(0, 0, VOITTAJAT_SYVYYS);
    const float skaala = voittajienSkaala(rivissa);
    glScalef(skaala, skaala, skaala);
    glTranslatef(0, -a.lasku, 0);
    for (int k = 0; k < maara; k++)
        player[paikat[k]].piirra(4 - 4 * rivissa + 8 * k, RIVI_Y, RIVI_Z, 90, 0);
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

void piirraVoittoTaulu(const VoittoAsettelu& a)
{
    // Under the team line, above the row of winners: one row per pilot; under the "draw"
    // in the middle when nobody won.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glPushMatrix();
    glTranslatef(0, 0, TAULU_SYVYYS);
    piirraPilottitaulu(-11.5f * a.koko / 0.25f, a.taulunY, a.rivivali, a.koko);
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
    const VoittoAsettelu a = voittoAsettelu(v.paikat, v.maara, v.maara, v.maara == 0);
    piirraVoittajarivi(v.paikat, v.maara, v.maara, a);
    if (v.maara == 0) {
        gl_println(-4, 0, -25, "draw");
    } else {
        const bool tavoitepeli = gamemode >= 2 && gamemode <= 4;
        piirraVoittoTekstit(tavoitepeli ? v.tiimi : numero, tavoitepeli ? -1 : v.krediitit);
    }
    piirraVoittoTaulu(a);
    glEnable(GL_BLEND);
    palautaProjektio();
    vihjeRivi("Enter: continue");
}

void drawVictory(int numero)
{
    piirraVoitto(numero);
    SDL_GL_SwapBuffers();
}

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
// The closest the table's rows step, and the glyph size that still fits between rows.
const float PIENIN_RIVIVALI = 0.7f;
const float RIVIA_KIRJAIMESSA = 2.3f;
const float PIENI_SKAALA = 0.32f;

float voittajienSkaala(int rivissa)
{
    return rivissa < 5 ? 0.5f : PIENI_SKAALA;
}

// How far the row of winners at scale s stands from the eye.
float rivinEtaisyys(float s)
{
    return -(VOITTAJAT_SYVYYS + RIVI_Z * s);
}
} // namespace

VoittoAsettelu voittoAsettelu(const int* paikat, int maara, int rivissa, bool tasapeli)
{
    const int rivit = players < PELAAJIA ? players : PELAAJIA;
    const float rivivali = rivit > 8 ? 14.0f / static_cast<float>(rivit + 1) : 1.6f;
    const float koko = rivit > 8 ? 0.35f : 0.45f;
    VoittoAsettelu a{tasapeli ? -3.0f : 7.0f, rivivali, koko, voittajienSkaala(rivissa), 0};
    // The tallest winner's top above its centre, in the row's units.
    float korkeus = 0;
    for (int k = 0; k < maara; k++) {
        const Alus& oma = player[paikat[k]].alus;
        korkeus = std::max(korkeus, mallinYlareuna(oma.numero) * static_cast<float>(oma.sade));
    }
    if (maara == 0)
        return a;
    // From the table's header down to the top of the tallest winner, at the table's depth;
    // the small row of winners leaves more room above a large ship.
    float tila = 0;
    for (float s : {a.skaala, PIENI_SKAALA}) {
        a.skaala = s;
        tila = a.taulunY - s * (RIVI_Y + korkeus) * -TAULU_SYVYYS / rivinEtaisyys(s);
        a.rivivali = std::max(PIENIN_RIVIVALI, std::min(rivivali, (tila - koko) / static_cast<float>(rivit)));
        a.koko = std::min(koko, a.rivivali / RIVIA_KIRJAIMESSA);
        if (rivit * a.rivivali + a.koko <= tila)
            return a;
    }
    a.lasku = (rivit * a.rivivali + a.koko - tila) * rivinEtaisyys(a.skaala) / -TAULU_SYVYYS / a.skaala;
    return a;
}

void piirraVoittajarivi(const int* paikat, int maara, int rivissa, const VoittoAsettelu& a)
{
    glPushMatrix();
    glTranslatef(0, 0, VOITTAJAT_SYVYYS);
    glScalef(a.skaala, a.skaala, a.skaala);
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

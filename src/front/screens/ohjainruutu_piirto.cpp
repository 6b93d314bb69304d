// The picture of the controls screen: a column per pilot, a row per button, the message line
// and the gamepads found.
#include <GL/gl.h>
#include <SDL/SDL.h>

#include <cstdio>

#include "Menu.h"
#include "glapi.h"
#include "ohjaimet.h"
#include "ohjainruutu.h"

namespace {

const int TAUSTAKUVA = 30;       // the background of the settings screens
const float RIVI0 = 11;          // the device row; the pilots' heads stand above it
const float RIVIVALI = 1.8f;
const float NIMI_X = -28;        // the row names
const float SARAKE0 = -17.5f;    // pilot 1's column; the others follow at SARAKEVALI
const float SARAKEVALI = 11;
const float SOLU = 0.6f;         // text size of the cells

float rivinY(int rivi)
{
    if (rivi < RIVI_OLETUKSET)
        return RIVI0 - RIVIVALI * rivi;
    return RIVI0 - RIVIVALI * RIVI_OLETUKSET - 1.2f - 2.0f * (rivi - RIVI_OLETUKSET);
}

void solunTeksti(const Ohjaimet& o, int rivi, int pilotti, char* kohde, size_t koko)
{
    if (rivi == RIVI_LAITE) {
        if (o.laite[pilotti] > 0)
            std::snprintf(kohde, koko, "gamepad %d", o.laite[pilotti]);
        else
            std::snprintf(kohde, koko, "keyboard");
        return;
    }
    lyhytNimi(o.nappi[pilotti][rivi - RIVI_NAPIT], kohde, koko);
}

} // namespace

void piirraOhjainmenu(const OhjainKursori& k)
{
    aloitaValikkoKuva(TAUSTAKUVA, -30, -18.5f, 26.5f, 17.5f);
    valikkoTeksti(-5, 15.3f, "Controls");
    char teksti[96];
    for (int p = 0; p < OHJATTAVIA; p++) {
        std::snprintf(teksti, sizeof(teksti), "pilot %d", p + 1);
        valikkoTeksti(SARAKE0 + SARAKEVALI * p, RIVI0 + 1.9f, teksti);
    }
    for (int r = RIVI_LAITE; r < RIVI_OLETUKSET; r++) {
        const float y = rivinY(r);
        glColor4f(1, 0, 0, 1);
        gl_println(NIMI_X, y, -40, r == RIVI_LAITE ? "device" : napinNimi(r - RIVI_NAPIT), SOLU + 0.1f);
        for (int p = 0; p < OHJATTAVIA; p++) {
            const bool valittu = k.rivi == r && k.sarake == p;
            if (valittu && k.odottaa) {
                glColor4f(0.2f, 1, 0.2f, 1);
                std::snprintf(teksti, sizeof(teksti), "press ...");
            } else {
                if (valittu)
                    glColor4f(1, 1, 0.2f, 1);
                else
                    glColor4f(1, 0, 0, 1);
                solunTeksti(ohjaimet, r, p, teksti, sizeof(teksti));
            }
            gl_println(SARAKE0 + SARAKEVALI * p, y, -40, teksti, SOLU);
        }
    }
    glColor4f(1, 0, 0, 1);
    valikkoTeksti(NIMI_X, rivinY(RIVI_OLETUKSET), "Defaults");
    valikkoTeksti(NIMI_X, rivinY(RIVI_TAKAISIN), "Back");

    glColor4f(1, 1, 1, 1);
    if (k.viesti[0])
        gl_println(NIMI_X, -8.2f, -40, k.viesti, 0.5f);
    glColor4f(0.6f, 0.6f, 1, 1);
    if (peliohjaimia() == 0)
        gl_println(NIMI_X, -10.5f, -40, "gamepads: none found (plug one in and start the game again)", 0.5f);
    for (int i = 0; i < peliohjaimia() && i < 4; i++) {
        std::snprintf(teksti, sizeof(teksti), "gamepad %d: %.60s", i + 1, peliohjaimenNimi(i));
        gl_println(NIMI_X, -10.5f - 1.3f * i, -40, teksti, 0.5f);
    }
    glColor4f(1, 0, 0, 1);
    gl_println(NIMI_X, -16.5f, -40, "Up/Down/Left/Right choose, Enter changes, Escape goes back", 0.5f);

    // The arrow stands left of the chosen cell, or of the row name below the table.
    const float ax = k.rivi < RIVI_OLETUKSET ? SARAKE0 + SARAKEVALI * k.sarake - 1.3f : NIMI_X - 0.3f;
    piirraValikkoNuoli(nuolenX(ax), nuolenY(rivinY(k.rivi) - (k.rivi < RIVI_OLETUKSET ? 0.3f : 0)), 0.12f, 0.2f,
                       0.2f, false);
    paataValikkoKuva();
}

void drawOhjainmenu(const OhjainKursori& k)
{
    piirraOhjainmenu(k);
    SDL_GL_SwapBuffers();
}

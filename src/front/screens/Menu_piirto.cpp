// The pictures of the menus: the look they share and the layout of each one.
#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL/SDL.h>

#include <cmath>
#include <cstdio>

#include "aikaleimat.h"
#include "Menu.h"
#include "Sets.h"
#include "glapi.h"
#include "main.h"
#include "ohjaimet.h"

namespace {

// Gives the menus their common look and draws the local ones. A picture is set up by
// aloitaValikkoKuva, filled with valikkoTeksti and piirraValikkoNuoli, and ended by
// paataValikkoKuva, or by lopetaValikkoKuva when the buffers are to be swapped as well. The start
// pushes a projection matrix that the end pops, so the two must be paired. Background, text and
// arrow lie at three depths under one perspective, which is why positions are scaled by the ratio
// of the depths when they have to line up.
const float TEKSTI_Z = -40;   // menu text plane
const float NUOLI_Z = -11;    // the arrow floats in front; its coordinates are scaled to match
const float TAUSTA_Z = -60;   // the background picture, behind everything
const int ALKUKUVA = 31;      // the title picture behind the main and local-match menus
const int TAUSTAKUVA = 30;    // the background of the settings and player set-up screens

// The menu layouts, arrows included, reach x = -30..26 and y = -19..18 at the text plane. The view is widened
// until that fits in the window, whatever its shape, so no item is cut at the edges.
const float LEVEYS = 31;
const float KORKEUS = 19.5f;

float kuvasuhde()
{
    // A window height of 0 counts as a square window instead of dividing by zero.
    return screenheight > 0 ? static_cast<float>(screenwidth) / static_cast<float>(screenheight) : 1.0f;
}

// Half the height of the view at the text plane.
float puoliKorkeus()
{
    // The larger need wins. At 1024x768 the width decides: 31 / 1.333 = 23.25. At 1920x1080 it
    // would give 17.4, so the height of 19.5 is used and the view is wider than 31 to each side.
    float h = LEVEYS / kuvasuhde();
    return h > KORKEUS ? h : KORKEUS;
}

void piirraNelio(float x0, float y0, float x1, float y1, float z)
{
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    // The texture's t runs downwards here, 1 at the bottom edge and 0 at the top, so a picture
    // stored with its top row first stands upright.
    glTexCoord2f(0, 1);
    glVertex3f(x0, y0, z);
    glTexCoord2f(1, 1);
    glVertex3f(x1, y0, z);
    glTexCoord2f(1, 0);
    glVertex3f(x1, y1, z);
    glTexCoord2f(0, 0);
    glVertex3f(x0, y1, z);
    glEnd();
}

void tekstiTila()
{
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    // Adding to what is behind makes the black parts of a texture disappear, so letters need no
    // cut-out background. The red set below is the colour that callers go back to after using
    // another.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glColor4f(1, 0, 0, 1);
}

} // namespace

void vihjeRivi(const char* teksti, float y)
{
    // The line may be drawn over a picture that has its own state, so the switches, blending,
    // colour and texture binding are saved here and restored at the end.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
    glDisable(GL_COLOR_MATERIAL);
    asetaValikkoProjektio();
    tekstiTila();
    glColor4f(1, 1, 1, 1);
    const float koko = 0.6f;
    // The line is centred from its length: a gl_pituus of 10 gives 2 * 0.6 * 10 = 12 units, and
    // the text starts at -6 + 0.6 = -5.4.
    const float leveys = static_cast<float>(2 * koko * gl_pituus(teksti));
    // A height below the view is lifted to 1.5 above its lower edge: with a half height of 19.5, y
    // = -25 becomes -18.
    gl_println(-leveys / 2 + koko, y > -puoliKorkeus() ? y : -puoliKorkeus() + 1.5f, TEKSTI_Z, teksti, koko);
    palautaProjektio();
    glPopAttrib();
}

// The arrow's coordinates are those of the text plane scaled down to its own depth, and it
// sits a little below the text centre.
float nuolenY(float tekstiY)
{
    // For example, the text row at 13 gives 13 * 11 / 40 - 0.1 = 3.475.
    return tekstiY * (NUOLI_Z / TEKSTI_Z) - 0.1f;
}

float nuolenX(float tekstiX)
{
    return tekstiX * (NUOLI_Z / TEKSTI_Z);
}

void asetaValikkoProjektio()
{
    glMatrixMode(GL_PROJECTION);
    // Each call needs one palautaProjektio after it, or the small projection stack fills up. The
    // modelview matrix is reset without being saved, so the caller's own is gone.
    glPushMatrix();
    glLoadIdentity();
    // The angle that makes the text plane, 40 away, exactly puoliKorkeus high on each side of the
    // centre: for 19.5 it is 2 * atan(19.5 / 40), about 52 degrees.
    double fov = 2 * std::atan(puoliKorkeus() / -TEKSTI_Z) * 180.0 / M_PI;
    gluPerspective(fov, kuvasuhde(), 1.0, 1024.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void palautaProjektio()
{
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void aloitaValikkoKuva(int taustapaikka, float x0, float y0, float x1, float y1)
{
    asetaValikkoProjektio();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    // Without the depth test the order of drawing decides what is on top: background, then panel,
    // then text.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);

    // The background lies farther away and must be larger to fill the window: a half height of
    // 19.5 grows to 19.5 * 60 / 40 = 29.25.
    float h = puoliKorkeus() * TAUSTA_Z / TEKSTI_Z;
    float w = h * kuvasuhde();
    glColor4f(1, 1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, texture[taustapaikka]);
    piirraNelio(-w, -h, w, h, TAUSTA_Z);

    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Black at 60 percent darkens the picture under the text. It needs ordinary blending, since
    // added black would change nothing.
    glColor4f(0, 0, 0, 0.6f);
    piirraNelio(x0, y0, x1, y1, TEKSTI_Z);

    tekstiTila();
}

void valikkoTeksti(float x, float y, const char* text)
{
    gl_println(x, y, TEKSTI_Z, text);
}

void piirraValikkoNuoli(float x, float y, float sx, float sy, float sz, bool vasemmalle)
{
    // The arrow is a solid model, so it needs the light and the depth test that text does without.
    // tekstiTila puts the text state back at the end, and with it the red colour, so a colour set
    // before the arrow has to be set again.
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glColor4f(1, 0.2f, 0.1f, 1);
    glPushMatrix();
    glTranslatef(x, y, NUOLI_Z);
    glScalef(sx, sy, sz);
    if (vasemmalle)
        glRotatef(180, 0, 0, 1);
    // The last rotation applies first: the model spins about its length and is then turned round,
    // so both directions spin alike.
    glRotatef(nuolirot, 1, 0, 0);
    glCallList(list_int[LISTA_NUOLI]);
    glPopMatrix();
    tekstiTila();
}

void paataValikkoKuva()
{
    palautaProjektio();
    // Turns by a fixed step per picture, so the speed follows the frame rate. The angle stays
    // within -180 to 180: 182.5 becomes -177.5.
    nuolirot += 2.5f;
    if (nuolirot > 180)
        nuolirot -= 360;
}

void lopetaValikkoKuva()
{
    paataValikkoKuva();
    SDL_GL_SwapBuffers();
    aikaleima("menupicture");
}

void drawmenu(int selection)
{
    static const char* kohdat[] = {"Local Game", "Host Multiplayer", "Join Multiplayer", "Settings", "Quit"};
    // Where the second arrow points back at each item from its right end.
    static const float loppuNuoli[] = {-1.9f, -0.6f, -0.8f, -2.6f, -3.9f};
    aloitaValikkoKuva(ALKUKUVA, -24, -6, 2, 6);
    for (int i = 0; i < 5; i++)
        valikkoTeksti(-20, 4 - 2.0f * i, kohdat[i]);
    // A selection outside the list draws no arrow and keeps loppuNuoli from being read past its
    // end.
    if (selection >= 0 && selection < 5) {
        // The text rows scaled to the arrow's depth: the first is 4 * 11 / 40 - 0.1 = 1, and a
        // step of 2 becomes 0.55.
        float y = 1 - 0.55f * selection;
        piirraValikkoNuoli(-6.5f, y, 0.22f, 0.3f, 0.3f, false);
        piirraValikkoNuoli(loppuNuoli[selection], y, 0.22f, 0.3f, 0.3f, true);
    }
    lopetaValikkoKuva();
}

void piirraPilottienNapit(float x, float y, int n, bool ihmiset)
{
    char rivi[192];
    for (int i = 0; i < n && i < OHJATTAVIA; i++) {
        // With ihmiset set, a seat not held by a human gets a plain note in place of its keys;
        // otherwise the keys are listed for all.
        if (ihmiset && !sets->ihminen[i])
            std::snprintf(rivi, sizeof(rivi), "P%d: a computer pilot", i + 1);
        else
            pilotinNapit(i, rivi, sizeof(rivi));
        gl_println(x, y - 0.8f * i, TEKSTI_Z, rivi, 0.4f);
    }
}

void piirraPaikallinenValikko(int selection)
{
    aloitaValikkoKuva(ALKUKUVA, -29, -19, 14, 6);
    valikkoTeksti(-25, 4, "Start With Random Ships");
    valikkoTeksti(-25, 2, "Resume Game");
    char luku[32];
    std::snprintf(luku, sizeof(luku), "%d", static_cast<int>(fullcredits));
    valikkoTeksti(-25, 0, "Start With");
    valikkoTeksti(-12, 0, luku);
    valikkoTeksti(-5, 0, "Credits");
    static const char* loput[] = {"Start With Credits & Random Ships", "Flower Domination", "Capture The Flower",
                                  "Eat The Mushroom", "Settings", "Controls", "Exit Menu"};
    for (int i = 0; i < 7; i++)
        valikkoTeksti(-25, -2 - 2.0f * i, loput[i]);
    glColor4f(1, 0.6f, 0.2f, 1);
    piirraPilottienNapit(-27.5f, -15.8f, players, true);
    glColor4f(1, 0, 0, 1);
    piirraValikkoNuoli(-7.8f, 1 - 0.55f * selection, 0.2f, 0.3f, 0.3f, false);
    // Ends without a swap, so the finished picture is still in the back buffer when
    // drawOnePlayerGameMenu swaps it.
    paataValikkoKuva();
}

void drawOnePlayerGameMenu(int selection)
{
    piirraPaikallinenValikko(selection);
    SDL_GL_SwapBuffers();
}

void drawAsetusmenu(int selection, int twidht, int theight, int tfull, int tai, int tmus, int tef, int tcr,
                    int tfps, int tmv, int tsv, int tp)
{
    (void)tai;  // the computer opponent switch has no item of its own
    // The order must match the KOHTA_ numbers, since name and value are paired by index alone.
    // Rows such as "Controls" get no value and keep the empty text of the cleared array.
    static const char* nimet[ASETUSKOHTIA] = {
        "Resolution:", "Fullscreen:", "Players:", "Musics:", "Sound Effects:", "Credits:", "Fps:",
        "Music Volume:", "Sound Volume:", "Player Setup", "Controls", "Camera Mode:", "Detail:",
        "Apply and Save Settings",
        "Apply, Save and Exit Menu"};
    char arvot[ASETUSKOHTIA][32] = {};
    std::snprintf(arvot[KOHTA_RESOLUUTIO], 32, "%dx%d", twidht, theight);
    std::snprintf(arvot[KOHTA_FULLSCREEN], 32, "%s", tfull > 0 ? "on" : "off");
    std::snprintf(arvot[KOHTA_PELAAJAT], 32, "%d", tp);
    std::snprintf(arvot[KOHTA_MUSIIKKI], 32, "%s", tmus > 0 ? "on" : "off");
    std::snprintf(arvot[KOHTA_EFEKTIT], 32, "%s", tef > 0 ? "on" : "off");
    std::snprintf(arvot[KOHTA_KREDIITIT], 32, "%d", tcr);
    std::snprintf(arvot[KOHTA_FPS], 32, "%d", tfps);
    std::snprintf(arvot[KOHTA_MUSIIKKIVOIMAKKUUS], 32, "%d", tmv);
    std::snprintf(arvot[KOHTA_AANIVOIMAKKUUS], 32, "%d", tsv);
    // Camera mode and detail are read from the settings themselves, while the other values come in
    // as parameters.
    std::snprintf(arvot[KOHTA_KAMERA], 32, "%s", sets->cammode == 0 ? "3d" : "2d");
    std::snprintf(arvot[KOHTA_DETAIL], 32, "%d", sets->detail);

    aloitaValikkoKuva(TAUSTAKUVA, -24, -17, 14, 15);
    for (int i = 0; i < ASETUSKOHTIA; i++) {
        float y = 13 - 2.0f * i;
        valikkoTeksti(-20, y, nimet[i]);
        valikkoTeksti(2, y, arvot[i]);
    }
    piirraValikkoNuoli(-6.5f, nuolenY(13 - 2.0f * selection), 0.22f, 0.3f, 0.3f, false);
    lopetaValikkoKuva();
}

void drawPlayerMenu(int selection, int selectionrivi)
{
    aloitaValikkoKuva(TAUSTAKUVA, -24, -19.5f, 24, 17.5f);
    valikkoTeksti(-7, 16.5f, "Player Setup");
    char teksti[32];
    for (int i = 0; i < players && i < PELAAJIA; i++) {
        float y = 14 - 2.0f * i;
        glColor4f(1, 0, 0, 1);
        std::snprintf(teksti, sizeof(teksti), "Player %d:", i + 1);
        valikkoTeksti(-21, y, teksti);
        if (sets->ihminen[i]) {
            glColor4f(0, 1, 0, 1);
            valikkoTeksti(-10, y, "Human");
        } else {
            glColor4f(0.3f, 0.4f, 1, 1);
            valikkoTeksti(-10, y, "CPU");
        }
        glColor4f(1, 0, 0, 1);
        std::snprintf(teksti, sizeof(teksti), "Player %d", i + 1);
        valikkoTeksti(-1, y, teksti);
        valitseVari(player[i].tiimi);
        std::snprintf(teksti, sizeof(teksti), "Team %d", player[i].tiimi + 1);
        valikkoTeksti(10, y, teksti);
    }
    glColor4f(1, 0, 0, 1);
    // The exit line follows the last player, so its place moves with the count: with 4 players it
    // is at 14 - 8 = 6.
    valikkoTeksti(-21, 14 - 2.0f * players, "Exit Menu");
    // selectionrivi is the column, despite the name: column 1 gives 5.5 - 6.7 = -1.2, which on the
    // text plane is about -4.4, just left of the second "Player" text.
    piirraValikkoNuoli(selectionrivi * 5.5f - 6.7f, 3.8f - selection * 0.54667f, 0.3f, 0.3f, 0.3f, false);
    lopetaValikkoKuva();
}

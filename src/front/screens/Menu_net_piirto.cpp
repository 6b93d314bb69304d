// The pictures of the network screens: players at this machine, the host lobby and its
// settings, the join menu, the client lobby, nicknames, chat and the error screen.
#include <GL/gl.h>
#include <SDL/SDL.h>

#include <cstdio>
#include <cstring>

#include "Menu.h"
#include "Menu_net.h"
#include "Sets.h"
#include "chat.h"
#include "glapi.h"
#include "main.h"
#include "netav.h"
#include "nethelp.h"

namespace {

// Draws the network screens from the state the menu loops and the network code keep, without
// changing that state. Each picture opens with aloitaValikkoKuva, which lays the background and a
// dark panel and leaves the text colour red, and closes with lopetaValikkoKuva, which also swaps
// the buffers; the chat leaves the swap to its caller. Rows are mostly 2 units apart on the text
// plane, and the arrow's height is worked out from the selected row, so moving a line means moving
// the arrow's formula too. Numbers used as an index into a table of texts are checked first.
const int TAUSTAKUVA = 30;
const float TEKSTI_Z = -40;

// The arrow beside a line of text at (x, y): its coordinates are those of the text plane
// scaled to its own depth.
void nuoli(float x, float y)
{
    // 11 and 40 are the depths of the arrow and the text: x = -22.5 on the text plane becomes
    // -22.5 * 11 / 40 = -6.19, which looks to be in the same place.
    piirraValikkoNuoli(x * 11 / 40, y * 11 / 40 - 0.1f, 0.22f, 0.3f, 0.3f, false);
}

void pieniTeksti(float x, float y, const char* teksti, float koko)
{
    gl_println(x, y, TEKSTI_Z, teksti, koko);
}

// The slot table both lobbies show: status, team (in its colour) and name per slot.
void piirraSlotit(float xStatus, float xTiimi, float xNimi)
{
    char teksti[32];
    // playerslots is a setting and PELAAJIA bounds the arrays, so both limit the loop.
    for (int s = 0; s < playerslots && s < PELAAJIA; s++) {
        float y = 16 - 2.0f * s;
        // The status indexes slottitilat, so a number outside 0 to 3 is shown as state 0 instead
        // of reading past the table.
        int status = mpstatus[s] >= 0 && mpstatus[s] < 4 ? mpstatus[s] : 0;
        glColor4f(1, 0, 0, 1);
        valikkoTeksti(xStatus, y, slottitilat[status]);
        bool pelaa = status == SLOT_CPU || status == SLOT_IHMINEN;
        // Teams count from 0 inside and from 1 on the screen: team 4 is written "team 5". A slot
        // without a pilot shows "team 0" and keeps the red of its status.
        std::snprintf(teksti, sizeof(teksti), "team %i", pelaa ? mptiimi[s] + 1 : 0);
        if (pelaa)
            valitseVari(mptiimi[s]);
        valikkoTeksti(xTiimi, y, teksti);
        glColor4f(1, 1, 1, 1);
        valikkoTeksti(xNimi, y, netnick[s]);
    }
    glColor4f(1, 0, 0, 1);
    int muoto = gamemode >= 0 && gamemode < 5 ? gamemode : 0;
    std::snprintf(teksti, sizeof(teksti), "game mode:");
    pieniTeksti(-29, -18, teksti, 0.6f);
    pieniTeksti(-21, -18, pelimuodot[muoto], 0.6f);
}

} // namespace

void drawMontakoHostia(int selection, int maara)
{
    aloitaValikkoKuva(TAUSTAKUVA, -24, -6, 14, 6);
    char luku[16];
    std::snprintf(luku, sizeof(luku), "%d", maara);
    valikkoTeksti(-20, 4, "players from this machine:");
    valikkoTeksti(10, 4, luku);
    valikkoTeksti(-20, 2, "change nicknames");
    valikkoTeksti(-20, 0, "next");
    valikkoTeksti(-20, -2, "exit");
    nuoli(-22.5f, 4 - 2.0f * selection);
    lopetaValikkoKuva();
}

void drawHostMPMenu(int selection, int rivi)
{
    aloitaValikkoKuva(TAUSTAKUVA, -30, -19.5f, 30, 17.5f);
    static const char* kohdat[] = {"start game", "settings", "chat", "exit"};
    for (int i = 0; i < 4; i++)
        valikkoTeksti(-28, 16 - 2.0f * i, kohdat[i]);
    piirraSlotit(-12, -3, 8);
    // What the joining players type: this machine's own addresses.
    static char osoitteet[4][OSOITTEEN_PITUUS];
    static int osoitteita = -1;
    static Uint32 katsottu = 0;
    // The address list is kept between pictures and looked up again after 5 seconds, so it follows
    // a network change without a lookup for every frame. The -1 forces the first lookup, while 0
    // means that none was found.
    if (osoitteita < 0 || SDL_GetTicks() - katsottu > 5000) {
        osoitteita = omatOsoitteet(osoitteet, 4);
        katsottu = SDL_GetTicks();
    }
    glColor4f(1, 1, 1, 1);
    pieniTeksti(-29, 6, osoitteita > 0 ? "join at:" : "join at: no network", 0.45f);
    // Four addresses at most, from y = 4.8 down to 1.2, in the room under the menu lines.
    for (int i = 0; i < osoitteita; i++)
        pieniTeksti(-28, 4.8f - 1.2f * i, osoitteet[i], 0.45f);
    glColor4f(1, 0, 0, 1);
    static const float sarakkeet[] = {-30.5f, -14.5f, -5.5f};
    int s = rivi >= 0 && rivi < 3 ? rivi : 0;
    nuoli(sarakkeet[s], 16 - 2.0f * selection);
    lopetaValikkoKuva();
}

void drawHostSettingsMenu(int selection)
{
    aloitaValikkoKuva(TAUSTAKUVA, -24, -8, 24, 8);
    char teksti[48];
    std::snprintf(teksti, sizeof(teksti), "maximum players: %d", playerslots);
    valikkoTeksti(-20, 4, teksti);
    std::snprintf(teksti, sizeof(teksti), "credits/limit: %d", mpcredits);
    valikkoTeksti(-20, 2, teksti);
    valikkoTeksti(-20, 0, "visual & audio settings");
    valikkoTeksti(-20, -2, "game mode:");
    pieniTeksti(-0.5f, -2, pelimuodot[gamemode >= 0 && gamemode < 5 ? gamemode : 0], 0.6f);
    valikkoTeksti(-20, -4, "exit menu");
    nuoli(-22.5f, 4 - 2.0f * selection);
    lopetaValikkoKuva();
}

void drawJoinMPMenu(int selection, const char* iptext)
{
    aloitaValikkoKuva(TAUSTAKUVA, -26, -10, 26, 10);
    char teksti[64];
    // luetaan alone is not enough: the prompt belongs to the address line, row 0.
    if (luetaan > 0 && selection == 0) {
        valikkoTeksti(-22, 8, "enter ip/host:");
    } else {
        valikkoTeksti(-22, 8, "change ip");
        valikkoTeksti(-22, 6, "now:");
    }
    glColor4f(1, 1, 1, 1);
    pieniTeksti(-13, 6, iptext, 0.8f);
    glColor4f(1, 0, 0, 1);
    std::snprintf(teksti, sizeof(teksti), "players from this machine: %d", joinaavia);
    valikkoTeksti(-22, 4, teksti);
    valikkoTeksti(-22, 2, "audio & visual settings");
    valikkoTeksti(-22, 0, "change nicknames");
    valikkoTeksti(-22, -2, "connect");
    valikkoTeksti(-22, -4, "exit");
    // A table, because the address takes up y = 6 between the first two items and the rows are not
    // evenly spaced: row 1 is at 4, not 6.
    static const float rivit[] = {8, 4, 2, 0, -2, -4};
    nuoli(-24.5f, rivit[selection >= 0 && selection < 6 ? selection : 0]);
    lopetaValikkoKuva();
}

void drawJoinWait(int selection, int rivi)
{
    aloitaValikkoKuva(TAUSTAKUVA, -30, -19.5f, 30, 17.5f);
    static const char* kohdat[] = {"settings", "chat", "exit"};
    for (int i = 0; i < 3; i++)
        valikkoTeksti(-28, 16 - 2.0f * i, kohdat[i]);
    piirraSlotit(-12, -3, 8);
    // Column 1 puts the arrow beside the slot states, although what is asked for there is a change
    // of team.
    nuoli(rivi == 0 ? -30.5f : -14.5f, 16 - 2.0f * selection);
    lopetaValikkoKuva();
}

void drawNikinVaihtoMenu(int selection, int kirjoitetaan)
{
    aloitaValikkoKuva(TAUSTAKUVA, -24, -8, 24, 8);
    char teksti[48];
    for (int i = 0; i < 4; i++) {
        float y = 6 - 2.0f * i;
        if (i == kirjoitetaan) {
            valikkoTeksti(-20, y, "enter nickname:");
        } else {
            std::snprintf(teksti, sizeof(teksti), "change nick %d:", i + 1);
            valikkoTeksti(-20, y, teksti);
        }
        glColor4f(1, 1, 1, 1);
        valikkoTeksti(4, y, sets->nick[i]);
        // Back to red for the next line's label, which sets no colour of its own.
        glColor4f(1, 0, 0, 1);
    }
    valikkoTeksti(-20, -2, "exit");
    // Row 4 gives 6 - 2 * 4 = -2, the height of "exit".
    nuoli(-22.5f, 6 - 2.0f * selection);
    lopetaValikkoKuva();
}

void drawChatScreen(int selection)
{
    piirraChatRuutu(selection);
    SDL_GL_SwapBuffers();
}

void piirraChatRuutu(int selection)
{
    aloitaValikkoKuva(TAUSTAKUVA, -31, -19.5f, 31, 17.5f);
    // 85 characters must fit across the screen.
    const float koko = 0.36f;
    glColor4f(1, 1, 1, 1);
    for (int i = 0; i < CHATRIVEJA; i++)
        pieniTeksti(-30.5f, -12 + 1.2f * i, chatbuffer[i], koko);
    // One byte longer than the view and filled with zeros, so the text stays terminated even when
    // it fills the whole width.
    char nakyva[CHATLEVEYS + 1] = {};
    // vasenkirjain is the first character in view, which lets a line longer than the screen scroll
    // sideways. Out of range it counts as 0.
    int alku = vasenkirjain >= 0 && vasenkirjain < KIRJOTUSPITUUS ? vasenkirjain : 0;
    for (int i = 0; i < CHATLEVEYS && alku + i < KIRJOTUSPITUUS && kirjotusbuffer[alku + i]; i++)
        nakyva[i] = kirjotusbuffer[alku + i];
    // The line being typed, larger than the lines shown, starts clear of the arrow that
    // marks it and ends in a cursor while it is typed.
    if (selection == 1) {
        size_t n = std::strlen(nakyva);
        // Drawn when there is room for it; at full width the underscore would overwrite the
        // terminating zero.
        if (n < CHATLEVEYS)
            nakyva[n] = '_';
    }
    glColor4f(1, 1, 0.4f, 1);
    pieniTeksti(-28.3f, -14.5f, nakyva, 0.5f);
    glColor4f(1, 0, 0, 1);
    valikkoTeksti(-26, -17, "write");
    valikkoTeksti(6, -17, "exit");
    // Position 1 is the line being typed, above and to the left of the two items, so the numbers
    // do not follow the order on the screen.
    static const float x[] = {-28.5f, -31.5f, 3.5f};
    static const float y[] = {-17, -14.5f, -17};
    int s = selection >= 0 && selection < 3 ? selection : 0;
    nuoli(x[s], y[s]);
    paataValikkoKuva();
}

void drawVirhe(const char* teksti, const char* alarivi)
{
    aloitaValikkoKuva(TAUSTAKUVA, -28, -5, 28, 5);
    glColor4f(1, 1, 1, 1);
    // A null text is drawn as an empty line.
    pieniTeksti(-26, 2, teksti ? teksti : "", 0.7f);
    glColor4f(1, 0, 0, 1);
    valikkoTeksti(-20, -2, alarivi);
    lopetaValikkoKuva();
}

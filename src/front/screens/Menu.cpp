// The main menu, the player set-up screen and the loop shape every menu shares.
#include "Menu.h"
#include "Menu_net.h"

#include "Sets.h"
#include "audio.h"
#include "main.h"
#include "ohjaimet.h"

// Turns key presses into menu moves for the main menu, the player set-up table and the settings
// menu. Each menu loops over the same steps: processEvents gathers the presses, a step function
// uses them up, odotaValikkoFreimi waits one tick, then the picture is drawn and the audio
// updated. Presses arrive as counts in valikkonapit or as pilot 0's flags, Enter and Escape as the
// shared entterpressed and escpressed. Whoever acts on a press must clear it, or the next menu
// opened would act on it again.
int lueValikonSivu()
{
    Player& p = player[0];
    int vasen = otaPainallukset(valikkonapit.vasen, p.pleft);
    int oikea = otaPainallukset(valikkonapit.oikea, p.pright);
    return vasen > 0 ? -1 : (oikea > 0 ? 1 : 0);
}

// The vertical presses are taken into n before the sideways test, so a sideways press cannot
// short-circuit past them and leave them for the next look.
bool lueValikonLiike()
{
    Player& p = player[0];
    int n = otaPainallukset(valikkonapit.ylos, p.pylos) + otaPainallukset(valikkonapit.alas, p.palas);
    return lueValikonSivu() != 0 || n > 0;
}

// Enter is tested before Escape and both before the arrows, so a pass that acts leaves the
// selection where the player saw it, apart from Escape's jump to the last item.
bool lueValikkoNapit(int& selection, int viimeinen)
{
    Player& p = player[0];
    // The key is used up here: a menu opened by this action must not see it again.
    if (entterpressed) {
        entterpressed = false;
        escpressed = false;
        return true;
    }
    if (escpressed) {
        escpressed = false;
        selection = viimeinen;
        return true;
    }
    // The count is taken once, at the start of the loop. With viimeinen 4, two presses of Up from
    // row 1 go to 0 and then wrap to 4.
    for (int n = otaPainallukset(valikkonapit.ylos, p.pylos); n > 0; n--)
        selection = selection <= 0 ? viimeinen : selection - 1;
    for (int n = otaPainallukset(valikkonapit.alas, p.palas); n > 0; n--)
        selection = selection >= viimeinen ? 0 : selection + 1;
    return false;
}

// Setting oldframecounter level with framecounter drops the ticks spent in a menu, so they do not
// pile up as simulation lag.
void odotaValikkoFreimi()
{
    waitFrame();
    oldframecounter = framecounter;
}

// Counts and flags are cleared together because otaPainallukset falls back on the flag when there
// is no count.
void tyhjennaValikkoNapit()
{
    Player& p = player[0];
    p.pylos = p.palas = p.pleft = p.pright = p.pfire = false;
    valikkonapit = ValikkoNapit{0, 0, 0, 0};
    entterpressed = false;
    escpressed = false;
}

namespace {

enum PaavalikonKohta { LOCAL_GAME, HOST, JOIN, SETTINGS, QUIT };

void toimiPaavalikossa(int selection)
{
    switch (selection) {
    case LOCAL_GAME:
        onePlayerGameMenu();
        break;
    case HOST:
        hostMultiplayer();
        break;
    case JOIN:
        joinMultiplayer();
        break;
    case SETTINGS:
        asetusmenu();
        break;
    default:
        break;
    }
}

} // namespace

void mainmenu()
{
    saavalita = true;
    int selection = LOCAL_GAME;
    for (;;) {
        processEvents();
        joinpeli = false;
        hostpeli = false;
        if (lueValikkoNapit(selection, QUIT)) {
            if (selection == QUIT) {
                tyhjennaValikkoNapit();
                return;
            }
            toimiPaavalikossa(selection);
            // The submenu may have ended on a key press, which must not pick an item here.
            tyhjennaValikkoNapit();
        }
        odotaValikkoFreimi();
        drawmenu(selection);
        updateAudio();
    }
}

void liikutaPelaajaKursoria(PelaajaKursori& k)
{
    Player& p = player[0];
    if (lueValikonSivu() != 0) {
        // With two columns, Left and Right both mean "the other one".
        k.sarake = k.sarake == SARAKE_IHMINEN ? SARAKE_TIIMI : SARAKE_IHMINEN;
        // The leaving row has no team to change.
        if (k.sarake == SARAKE_TIIMI && k.rivi >= players)
            k.rivi = players - 1;
    }
    // With 4 players the human column has rows 0..4, row 4 being the way out, while the team
    // column stops at row 3.
    int viimeinen = k.sarake == SARAKE_TIIMI ? players - 1 : players;
    for (int n = otaPainallukset(valikkonapit.ylos, p.pylos); n > 0; n--)
        k.rivi = k.rivi <= 0 ? viimeinen : k.rivi - 1;
    for (int n = otaPainallukset(valikkonapit.alas, p.palas); n > 0; n--)
        k.rivi = k.rivi >= viimeinen ? 0 : k.rivi + 1;
}

// Human or computer is only noted in the record here and reaches the pilots when the leaving row
// is chosen; a team change goes straight to the pilot.
bool toimiPelaajaKursorilla(PelaajaKursori& k)
{
    if (k.rivi >= players) {
        for (int i = 0; i < PELAAJIA; i++)
            player[i].ihmispelaaja = sets->ihminen[i];
        return true;
    }
    if (k.rivi < 0)
        return false;
    if (k.sarake == SARAKE_IHMINEN) {
        // Only the first four pilots have keys on the keyboard.
        if (k.rivi < 4)
            sets->ihminen[k.rivi] = !sets->ihminen[k.rivi];
    } else {
        // Teams run 0..15: 15 steps to 16, which becomes 0.
        int t = player[k.rivi].tiimi + 1;
        player[k.rivi].tiimi = (t > 15 || t < 0) ? 0 : t;
    }
    return false;
}

bool pelaajaValikonAskel(PelaajaKursori& k)
{
    liikutaPelaajaKursoria(k);
    if (!entterpressed && !escpressed)
        return false;
    // Escape alone is turned into a choice of the leaving row; when Enter came too, Enter's row
    // stands.
    if (!entterpressed) {
        k.rivi = players;
        k.sarake = SARAKE_IHMINEN;
    }
    entterpressed = false;
    escpressed = false;
    return toimiPelaajaKursorilla(k);
}

void playerMenu()
{
    for (int i = 0; i < PELAAJIA; i++)
        player[i].pfire = player[i].palas = player[i].pright = player[i].pleft = false;
    entterpressed = false;
    PelaajaKursori k = {0, SARAKE_IHMINEN};
    for (;;) {
        processEvents();
        if (pelaajaValikonAskel(k))
            return;
        odotaValikkoFreimi();
        drawPlayerMenu(k.rivi, k.sarake);
        updateAudio();
    }
}

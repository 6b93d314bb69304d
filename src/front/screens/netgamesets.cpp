// The settings menu of a network match: visual and audio settings from the lobbies and,
// with Escape, during the match, which keeps running underneath.
#include "netgamesets.h"

#include <SDL/SDL.h>

#include "Menu_net.h"
#include "Sets.h"
#include "audio.h"
#include "main.h"
#include "netpeli.h"

// Widths must rise strictly: vaihdaResoluutio compares widths only, so stepping up would skip the
// second of two equal ones.
const int netresoluutiot[NETRESOLUUTIOITA][2] = {
    {320, 240}, {400, 300}, {512, 384}, {640, 480}, {800, 600}, {1024, 768},
    {1152, 864}, {1280, 1024}, {1600, 1200}, {1792, 1344}, {1800, 1440},
};

namespace {

// What the picture shows between passes of the menu's loop.
NetAsetukset naytetyt;
// Both copies must be filled before netGameSetsDraw, which is handed only the selection.
bool naytettyPeli = false;

int vaihda(int arvo) { return arvo > 0 ? 0 : 1; }

// The next larger size (the smallest after the largest), or the next smaller (the largest
// before the smallest); a width not in the list steps to its neighbours in the list.
void vaihdaResoluutio(NetAsetukset& a, int suunta)
{
    int i;
    if (suunta > 0) {
        // Stops at the first wider entry: 1000 gives 1024x768, while 1800 runs off the end and
        // wraps to 320x240.
        for (i = 0; i < NETRESOLUUTIOITA && netresoluutiot[i][0] <= a.tempwidth; i++) {
        }
        if (i == NETRESOLUUTIOITA)
            i = 0;
    } else {
        // The mirror search from the top: 1000 gives 800x600, and 320 ends at -1 and wraps to
        // 1800x1440.
        for (i = NETRESOLUUTIOITA - 1; i >= 0 && netresoluutiot[i][0] >= a.tempwidth; i--) {
        }
        if (i < 0)
            i = NETRESOLUUTIOITA - 1;
    }
    // Width and height are taken from the same entry, so a height not in the list is replaced too.
    a.tempwidth = netresoluutiot[i][0];
    a.tempheight = netresoluutiot[i][1];
}

// Right: +1, past maxdetail - 1 back to 0; left or Enter: -1, below 1 to maxdetail.
void vaihdaDetail(int suunta)
{
    int d = sets->detail;
    if (suunta > 0) {
        d++;
        if (d > sets->maxdetail - 1)
            d = 0;
    } else {
        d--;
        if (d < 1)
            d = sets->maxdetail;
    }
    sets->detail = d;
}

void vaihdaVoimakkuus(int& arvo, int suunta)
{
    // Enter arrives as 0 and counts as a step up.
    arvo = kierra(arvo + voimakkuudenAskel() * (suunta < 0 ? -1 : 1), 0, 100);
}

} // namespace

NetAsetukset lueNetAsetukset()
{
    NetAsetukset a;
    a.tempwidth = sets->width;
    a.tempheight = sets->height;
    a.tempfull = sets->fullscreen;
    a.tempcam = sets->cammode;
    a.tempmus = sets->musics;
    a.tempef = sets->efects;
    // The fraction is cut off: a volume of 72.5 is shown as 72, and applying writes 72 back.
    a.tmv = static_cast<int>(sets->musicvolume);
    a.tsv = static_cast<int>(sets->soundvolume);
    a.tfp = static_cast<int>(calculatefps);
    return a;
}

int viimeinenNetRivi(bool gamestarted)
{
    // Rows are numbered by the enum, so leaving out the exit row only takes a smaller last index;
    // the drawing derives its row count from the same value.
    return gamestarted ? NA_POISTU : NA_JATKA;
}

// Enter has no direction of its own: it steps resolution and detail down but volumes and fps up.
// On/off rows flip whatever the direction, and rows without a value are ignored.
void muutaNetAsetusta(NetAsetukset& a, int rivi, int suunta, bool fpsSallittu)
{
    switch (rivi) {
    case NA_RESOLUUTIO:
        vaihdaResoluutio(a, suunta > 0 ? 1 : -1);
        break;
    case NA_FULLSCREEN:
        a.tempfull = vaihda(a.tempfull);
        break;
    case NA_KAMERA:
        a.tempcam = a.tempcam == 0 ? 1 : 0;
        break;
    case NA_MUSIIKKI:
        a.tempmus = vaihda(a.tempmus);
        break;
    case NA_EFEKTIT:
        a.tempef = vaihda(a.tempef);
        break;
    case NA_MUSIIKKIVOIMAKKUUS:
        vaihdaVoimakkuus(a.tmv, suunta);
        // Heard at once; kept only when applied.
        if (musiikkipaalla && backgroundsong)
            backgroundsong->setVolume(a.tmv / 100.0f);
        break;
    case NA_AANIVOIMAKKUUS:
        // Unlike the music volume, this changes only the working copy until it is applied.
        vaihdaVoimakkuus(a.tsv, suunta);
        break;
    case NA_FPS:
        if (fpsSallittu)
            a.tfp = vaihdaFps(a.tfp, suunta < 0 ? -1 : 1);
        break;
    case NA_DETAIL:
        vaihdaDetail(suunta > 0 ? 1 : -1);
        break;
    default:
        break;
    }
}

void otaNetAsetuksetKayttoon(const NetAsetukset& a, bool gamestarted, VideotilanAsettaja aseta)
{
    sets->width = a.tempwidth;
    sets->height = a.tempheight;
    sets->musics = a.tempmus;
    sets->efects = a.tempef;
    sets->musicvolume = static_cast<float>(a.tmv);
    sets->soundvolume = static_cast<float>(a.tsv);
    sets->fullscreen = a.tempfull;
    sets->fps = a.tfp;
    sets->cammode = a.tempcam;
    calculatefps = static_cast<float>(a.tfp);
    // Uses the detail already stored by its row: detail 3 gives 3 * 500 + 1000 = 2500, and 2500 /
    // 12.5 = 200 for the starting amount.
    sirpaleita = sets->detail * 500 + 1000;
    alkusirpaleita = static_cast<int>(sirpaleita / 12.5);
    screenwidth = a.tempwidth;
    screenheight = a.tempheight;
    const bool efektit = a.tempef > 0;
    otaLaitteetKayttoon(true, a.tempmus > 0, efektit, gamestarted && efektit, aseta);
}

bool netAsetusAskel(NetAsetukset& a, int& selection, bool gamestarted)
{
    int suunta = lueValikonSivu();
    // A sideways key short-circuits the second read, so Up, Down and Enter are not looked at in
    // that pass.
    bool toimi = suunta != 0 || lueValikkoNapit(selection, viimeinenNetRivi(gamestarted));
    if (!toimi)
        return false;
    // Cleared before acting, so one press is not handled again; a leftover Escape would reopen the
    // menu from the match loop.
    entterpressed = escpressed = false;
    switch (selection) {
    // The last three rows ignore suunta, so Left and Right trigger them just as Enter does.
    case NA_TALLENNA:
        otaNetAsetuksetKayttoon(a, gamestarted, nullptr);
        return false;
    case NA_JATKA:
        tyhjennaValikkoNapit();
        return true;
    case NA_POISTU:
        if (!gamestarted)
            return false;
        // The flag outlives this menu: the ship choice loop also ends on it.
        netGameQuit = true;
        tyhjennaValikkoNapit();
        return true;
    default:
        // The frame rate can be changed only before the match and not on a client.
        muutaNetAsetusta(a, selection, suunta, !gamestarted && !joinpeli);
        return false;
    }
}

void netGameSetsDraw(int selection)
{
    piirraNetAsetukset(selection, naytetyt, naytettyPeli);
    SDL_GL_SwapBuffers();
}

void netGameSets(bool gamestarted)
{
    NetAsetukset a = lueNetAsetukset();
    tyhjennaValikkoNapit();
    int selection = 0;
    for (;;) {
        processEvents();
        // Keys are handled first; netGameQuit is tested as well because it can be set outside this
        // menu's rows. Returning drops working values that were not applied.
        if (netAsetusAskel(a, selection, gamestarted) || netGameQuit)
            return;
        waitFrame();
        if (gamestarted) {
            netPeliTaustalla();
        } else {
            oldframecounter = framecounter;
            // A lobby that is not served drops its clients, or is dropped, after a few seconds.
            if (hostpeli || joinpeli)
                palveleVerkkoa();
        }
        // Refreshed after the keys and before drawing, so the picture shows this pass's changes.
        naytetyt = a;
        naytettyPeli = gamestarted;
        netGameSetsDraw(selection);
        updateAudio();
    }
}

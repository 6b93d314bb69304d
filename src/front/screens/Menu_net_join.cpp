// The client's screens: the join menu, text entry, nicknames, the client lobby and its
// start handshake, and the error screens.
#include <SDL/SDL.h>

#include <cstdio>
#include <cstring>

#include "Menu.h"
#include "Menu_net.h"
#include "Sets.h"
#include "audio.h"
#include "main.h"
#include "netav.h"
#include "netpeli.h"

namespace {

// Takes a client from the join menu to the match and back. joinMultiplayer loops over joinMenu,
// the connection and joinwaitforstart, and a failed attempt shows its reason and returns to the
// menu. The long waits take a drawing function as a callback, so the window stays alive and Escape
// can end them. Text entry writes straight into the caller's buffer, which makes the typed host or
// nickname current at once, before anything is saved to disk.
enum { JOIN_IP, JOIN_MAARA, JOIN_ASETUKSET, JOIN_NIKIT, JOIN_YHDISTA, JOIN_POISTU };
enum { ODOTA_ASETUKSET, ODOTA_CHAT, ODOTA_POISTU };

// Waits for Enter under a message.
void naytaVirhe(const char* teksti)
{
    tyhjennaValikkoNapit();
    for (;;) {
        processEvents();
        if (entterpressed)
            break;
        // Escape does not close this message; it is dropped on each pass, and the loop waits for
        // Enter.
        escpressed = false;
        odotaValikkoFreimi();
        drawVirhe(teksti);
        updateAudio();
    }
    tyhjennaValikkoNapit();
}

const int HETKI_MS = 4000;

// One picture while the game waits on the host; false when Escape gives up.
bool odotusKuva(const char* teksti)
{
    processEvents();
    if (escpressed) {
        escpressed = false;
        return false;
    }
    odotaValikkoFreimi();
    drawVirhe(teksti, "escape leaves");
    updateAudio();
    return true;
}

// The wait functions take a callback without arguments, so each text gets a small function of its
// own.
bool yhdistysRuutu()
{
    return odotusKuva("connecting..");
}

bool aloitusRuutu()
{
    return odotusKuva("the host is starting the match..");
}

} // namespace

void dispErrorFullScreen()
{
    naytaVirhe(SDLNet_GetError());
}

void dispCustomError(const char* error)
{
    naytaVirhe(error);
}

void naytaHetki(const char* teksti)
{
    tyhjennaValikkoNapit();
    const Uint32 alku = SDL_GetTicks();
    // The unsigned subtraction stays right when the tick counter wraps: from 4294967000 to 200 it
    // gives 496 ms.
    while (SDL_GetTicks() - alku < static_cast<Uint32>(HETKI_MS) && !entterpressed && !escpressed) {
        processEvents();
        odotaValikkoFreimi();
        drawVirhe(teksti);
        updateAudio();
    }
    tyhjennaValikkoNapit();
}

int readip(char* iptext)
{
    int kohta = 0;
    luetaan = 1;
    // The Enter that opened the entry may still be set, and would end it before a character is
    // typed.
    entterpressed = escpressed = false;
    for (;;) {
        processEvents();
        if (tekstinSyottoAskel(iptext, kohta, TEKSTI_HOSTI))
            return 1;
        odotaValikkoFreimi();
        // JOIN_IP together with a nonzero luetaan is what makes drawJoinMPMenu show the prompt in
        // place of "change ip".
        drawJoinMPMenu(JOIN_IP, iptext);
        updateAudio();
    }
}

int readnick(char* nick)
{
    int kohta = 0;
    luetaan = 1;
    entterpressed = escpressed = false;
    for (;;) {
        processEvents();
        if (tekstinSyottoAskel(nick, kohta, TEKSTI_NIKKI))
            return 1;
        odotaValikkoFreimi();
        int rivi = 0;
        // The row is found by comparing addresses, not texts, so nick has to point into
        // sets->nick; two equal nicknames are still told apart, and a foreign pointer would show
        // row 0.
        for (int i = 0; i < 4; i++)
            if (sets->nick[i] == nick)
                rivi = i;
        drawNikinVaihtoMenu(rivi, rivi);
        updateAudio();
    }
}

void nikinVaihtoMenu()
{
    int selection = 0;
    tyhjennaValikkoNapit();
    for (;;) {
        processEvents();
        if (lueValikkoNapit(selection, 4)) {
            if (selection == 4) {
                // The names change in memory while they are typed, but reach the file when the
                // menu is left. A failed save is printed and the menu closes all the same.
                if (sets->saveFile() != 1)
                    std::printf("Saving settings not finished\n");
                tyhjennaValikkoNapit();
                return;
            }
            readnick(sets->nick[selection]);
            tyhjennaValikkoNapit();
        }
        // The host lobby keeps serving its clients while the names are changed.
        if (hostpeli && tcpsoketit[0].soketti)
            palveleVerkkoa();
        odotaValikkoFreimi();
        drawNikinVaihtoMenu(selection, -1);
        updateAudio();
    }
}

JoinToimi joinMenuAskel(int& selection)
{
    int suunta = lueValikonSivu();
    if (!lueValikkoNapit(selection, JOIN_POISTU) && suunta == 0)
        return JOIN_EI;
    switch (selection) {
    case JOIN_IP:
        return JOIN_KYSY_IP;
    case JOIN_MAARA:
        // Wraps within 1 to 4, since a joining machine brings at least one player, while a host
        // may have none. Enter has suunta 0 and steps up.
        joinaavia = suunta < 0 ? (joinaavia <= 1 ? 4 : joinaavia - 1) : (joinaavia >= 4 ? 1 : joinaavia + 1);
        return JOIN_EI;
    case JOIN_ASETUKSET:
        return JOIN_AVAA_ASETUKSET;
    case JOIN_NIKIT:
        return JOIN_AVAA_NIKIT;
    case JOIN_YHDISTA:
        return JOIN_OTA_YHTEYS;
    default:
        return JOIN_LAHDE;
    }
}

int joinMenu(char* iptext)
{
    // The caller's buffer must hold 48 bytes. Clearing it leaves a valid empty text for
    // readHostFile to fill.
    std::memset(iptext, 0, 48);
    readHostFile(iptext);
    int selection = JOIN_YHDISTA;
    tyhjennaValikkoNapit();
    for (;;) {
        processEvents();
        switch (joinMenuAskel(selection)) {
        case JOIN_KYSY_IP:
            readip(iptext);
            // Saved after Escape as well as Enter, because readip returns the same value for both.
            writeHostFile(iptext);
            tyhjennaValikkoNapit();
            break;
        case JOIN_AVAA_ASETUKSET:
            netGameSets(false);
            tyhjennaValikkoNapit();
            break;
        case JOIN_AVAA_NIKIT:
            nikinVaihtoMenu();
            tyhjennaValikkoNapit();
            break;
        case JOIN_OTA_YHTEYS:
            tyhjennaValikkoNapit();
            return 1;
        case JOIN_LAHDE:
            tyhjennaValikkoNapit();
            return 0;
        default:
            break;
        }
        odotaValikkoFreimi();
        drawJoinMPMenu(selection, iptext);
        updateAudio();
    }
}

void joinMultiplayer()
{
    char iptext[48];
    for (int& c : connectionstatus)
        c = 0;
    // A join that fails is said for a moment and the join menu comes back for another try;
    // one the player gave up with Escape leads to the main menu.
    while (joinMenu(iptext) == 1) {
        // A few seconds for the connection and as many for the greeting; the window is drawn
        // meanwhile and Escape leaves.
        int tulos = yhdistaHostiin(iptext, 5000, yhdistysRuutu);
        // joinwaitforstart runs just when the connection is up. Its true means that the visit is
        // over, for whatever reason; its false falls through to the last message below, "the game
        // is full".
        if (tulos == YHDISTYS_PERUTTU || (tulos == YHDISTYS_OK && joinwaitforstart()))
            break;
        suljeJoinSoketti();
        char syy[200];
        if (tulos == YHDISTYS_VIRHE)
            std::snprintf(syy, sizeof(syy), "cannot join: %s", SDLNet_GetError());
        else if (tulos == YHDISTYS_EI_TERVEHDYSTA)
            std::snprintf(syy, sizeof(syy), "cannot join: the host did not answer");
        else
            std::snprintf(syy, sizeof(syy), "cannot join: the game is full");
        std::fprintf(stderr, "%s\n", syy);
        naytaHetki(syy);
    }
    // Also runs after a failed attempt has closed the socket already, when the player then picks
    // "exit" in the join menu.
    suljeJoinSoketti();
    joinpeli = false;
    palautaPaikallisetPilotit();
    tyhjennaValikkoNapit();
}

bool joinwaitforstart()
{
    alustaJoinLobby();
    int selection = ODOTA_ASETUKSET;
    int sarake = 0;
    tyhjennaValikkoNapit();
    for (;;) {
        processEvents();
        if (lueValikonSivu() != 0) {
            // There are two columns here, so Left and Right do the same. Entering the slots starts
            // at the top row, and going back cuts the row to the menu's last line.
            int uusi = sarake == 0 ? 1 : 0;
            if (uusi == 0)
                selection = selection > ODOTA_POISTU ? ODOTA_POISTU : selection;
            else
                selection = 0;
            sarake = uusi;
        }
        if (sarake == 1 && escpressed)
            sarake = 0;
        // playerslots can be 0; the limit is then row 0 instead of -1, and the test on selection
        // further down keeps that row from sending a request.
        int viimeinen = sarake == 0 ? ODOTA_POISTU : (playerslots > 0 ? playerslots - 1 : 0);
        if (selection > viimeinen)
            selection = viimeinen;
        bool toimi = spacepressed;
        spacepressed = false;
        toimi = lueValikkoNapit(selection, viimeinen) || toimi;
        if (toimi && sarake == 0) {
            if (selection == ODOTA_POISTU) {
                tyhjennaValikkoNapit();
                return true;
            }
            if (selection == ODOTA_CHAT)
                chatScreen();
            else if (selection == ODOTA_ASETUKSET)
                netGameSets(false);
            tyhjennaValikkoNapit();
        } else if (toimi && sarake == 1 && selection < playerslots) {
            // The client does not change the team itself: it names the slot in the fifth byte, so
            // row 3 sends "team", 3, 0, and leaves mptiimi as it is.
            unsigned char pyynto[6] = {'t', 'e', 'a', 'm', static_cast<unsigned char>(selection), 0};
            lahetaHostille(pyynto, 6);
        }
        kuuntelejoin();
        // Being turned away is tested first, as it is the one outcome that returns false and
        // brings the join menu back.
        if (eimahtunut)
            return false;
        if (gamequited)
            return true;
        if (started2) {
            // Three outcomes: a finished handshake plays the match, a time-out is told to the
            // player, and anything else, such as Escape, leaves without a message.
            int aloitus = joinAloitus(aloitusRuutu);
            if (aloitus == ALOITUS_VALMIS) {
                luoVerkkoPelaajat();
                std::printf("network match ready: %i pilots\n", players);
                std::fflush(stdout);
                netJoinPeli();
            } else if (aloitus == ALOITUS_AIKA) {
                dispCustomError("the host did not start the match");
            }
            return true;
        }
        odotaValikkoFreimi();
        drawJoinWait(selection, sarake);
        updateAudio();
    }
}

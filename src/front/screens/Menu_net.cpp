// The host's lobby screens: players at this machine, the lobby, its settings, the start.
#include <SDL/SDL.h>

#include <cerrno>
#include <cstdio>

#include "Menu.h"
#include "Menu_net.h"
#include "Sets.h"
#include "audio.h"
#include "chat.h"
#include "main.h"
#include "netav.h"
#include "netpeli.h"

namespace {

// Runs the host's side from the listening socket to the running match, as loops that read the
// keys, act on them and draw one picture per pass. hostMultiplayer opens the socket into
// tcpsoketit[0] and hands over to hostMenu, which asks for the number of local players and then
// acts on what hostLobbyAskel returns. Slot states, teams, credits and game mode are globals
// shared with the drawing and the network code. A screen opened over the lobby has to keep calling
// palveleVerkkoa itself, because the lobby's own loop stands still meanwhile.
enum { HOST_START, HOST_SETTINGS, HOST_CHAT, HOST_EXIT };
// The numbers are the rows of drawHostSettingsMenu, which places the arrow from the number alone:
// HS_MUOTO is 3, so y = 4 - 2 * 3 = -2, the height of "game mode:".
enum { HS_MAKSIMI, HS_KREDIITIT, HS_ASETUKSET, HS_MUOTO, HS_POISTU };

// One picture and the frame tick of a lobby screen.
void lobbyKuva(int selection, int sarake)
{
    odotaValikkoFreimi();
    drawHostMPMenu(selection, sarake);
    updateAudio();
}

} // namespace

void palveleVerkkoa()
{
    // hostpeli chooses the side, so a screen such as the chat can call this from either lobby
    // without knowing which one it is in.
    if (hostpeli) {
        paivitaPelaajat();
        kuuntele();
        lahettele();
    } else {
        kuuntelejoin();
    }
}

bool tekstinSyottoAskel(char* teksti, int& kohta, int laji)
{
    // A 2 in luetaan means a key is waiting in sdlnappi and luettunappi. Setting it back to 1
    // takes that key once and keeps the entry open for the next.
    if (luetaan == 2) {
        luetaan = 1;
        bool liita = (modifier & KMOD_CTRL) && sdlnappi == SDLK_v;
        if (sdlnappi != SDLK_INSERT && !liita && luettunappi != 0)
            lueTekstiMerkki(teksti, kohta, luettunappi, static_cast<Tekstilaji>(laji));
    }
    // Tested after the character, so one that arrives in the same pass as Enter is still stored.
    // Escape ends the entry exactly as Enter does: the text is not put back, and the caller cannot
    // tell the two apart.
    if (entterpressed || escpressed) {
        entterpressed = escpressed = false;
        luetaan = 0;
        return true;
    }
    return false;
}

void hostMultiplayer()
{
    suljeHostinSoketit();
    // A port another program holds passes: the player is told and stays in the game.
    char syy[160];
    IPaddress osoite;
    // With a null host name SDL_net fills in the any-address, and SDLNet_TCP_Open then listens on
    // the port instead of connecting.
    if (SDLNet_ResolveHost(&osoite, nullptr, static_cast<Uint16>(verkkoportti)) != 0) {
        std::snprintf(syy, sizeof(syy), "cannot host: %s", SDLNet_GetError());
        std::fprintf(stderr, "%s\n", syy);
        naytaHetki(syy);
        return;
    }
    // A successful library call does not reset errno, so without this an old EADDRINUSE could be
    // taken for the result of the open below.
    errno = 0;
    TCPsocket kuuntelija = SDLNet_TCP_Open(&osoite);
    if (!kuuntelija) {
        if (errno == EADDRINUSE)
            std::snprintf(syy, sizeof(syy), "cannot host: port %d is in use", verkkoportti);
        else
            std::snprintf(syy, sizeof(syy), "cannot host on port %d: %s", verkkoportti, SDLNet_GetError());
        std::fprintf(stderr, "%s\n", syy);
        naytaHetki(syy);
        return;
    }
    tcpsoketit[0].soketti = kuuntelija;
    tila[0] = 1;
    hostMenu();
    suljeHostinSoketit();
    palautaPaikallisetPilotit();
}

// Gives 0 to 4, or -1 when the menu is left. Zero is a valid answer, so the caller has to test for
// a negative number.
int montakoHostia()
{
    enum { MAARA, NIKIT, SEURAAVA, POISTU };
    int maara = 1;
    int selection = SEURAAVA;
    tyhjennaValikkoNapit();
    for (;;) {
        processEvents();
        bool toimi = lueValikkoNapit(selection, POISTU);
        int sivu = lueValikonSivu();
        // Enter on the count has sivu 0 and steps up like Right. Both directions wrap: 4 goes up
        // to 0, and 0 goes down to 4. Clearing toimi marks the key as used.
        if (selection == MAARA && (sivu != 0 || toimi)) {
            maara = sivu < 0 ? (maara <= 0 ? 4 : maara - 1) : (maara >= 4 ? 0 : maara + 1);
            toimi = false;
        }
        if (toimi) {
            if (selection == SEURAAVA)
                return maara;
            if (selection == POISTU)
                return -1;
            if (selection == NIKIT)
                nikinVaihtoMenu();
            tyhjennaValikkoNapit();
        }
        odotaValikkoFreimi();
        drawMontakoHostia(selection, maara);
        updateAudio();
    }
}

LobbyToimi hostLobbyAskel(int& selection, int& sarake)
{
    int sivu = lueValikonSivu();
    // Adding 2 modulo 3 is one step left without a negative number: from column 0, Left gives 2
    // and Right gives 1.
    if (sivu != 0)
        sarake = (sarake + (sivu < 0 ? 2 : 1)) % 3;
    // Escape in a slot column is the lobby's Escape: "exit" in the first column, acted on.
    // The column changes before the row limit is taken, or Escape would act on row
    // playerslots - 1 of the first column.
    if (sarake != 0 && escpressed)
        sarake = 0;
    // The columns differ in length. Coming from slot row 9 to the menu column, the row is cut to
    // HOST_EXIT, which is 3.
    int viimeinen = sarake == 0 ? HOST_EXIT : playerslots - 1;
    if (selection > viimeinen)
        selection = viimeinen;
    bool toimi = spacepressed;
    spacepressed = false;
    // lueValikkoNapit stands first so that it runs even when Space was pressed; the other way
    // round, || would skip it and lose its cursor move.
    toimi = lueValikkoNapit(selection, viimeinen) || toimi;
    if (!toimi)
        return LOBBY_EI;
    if (sarake == 1)
        return LOBBY_SLOTTI;
    if (sarake == 2)
        return LOBBY_TIIMI;
    switch (selection) {
    case HOST_EXIT:
        return LOBBY_POISTU;
    case HOST_START:
        return LOBBY_ALOITA;
    case HOST_SETTINGS:
        return LOBBY_ASETUKSET;
    default:
        return LOBBY_CHAT;
    }
}

// Returns -1 when left at the player count, 0 when the lobby is left, and 1 after hostStart has
// come back.
int hostMenu()
{
    for (int& c : pelaajiasoketista)
        c = 0;
    int maara = montakoHostia();
    tyhjennaValikkoNapit();
    hostpeli = true;
    if (maara < 0)
        return -1;
    alustaHostLobby(maara);
    int selection = HOST_START;
    int sarake = 0;
    for (;;) {
        processEvents();
        switch (hostLobbyAskel(selection, sarake)) {
        case LOBBY_POISTU:
            hostQuit();
            tyhjennaValikkoNapit();
            return 0;
        case LOBBY_ALOITA:
            hostStart();
            tyhjennaValikkoNapit();
            return 1;
        case LOBBY_ASETUKSET:
            hostSettingsMenu();
            tyhjennaValikkoNapit();
            break;
        case LOBBY_CHAT:
            chatScreen();
            tyhjennaValikkoNapit();
            break;
        case LOBBY_SLOTTI:
            // The host's own players' slots and the clients' players are not the host's to change.
            if (selection >= hosteja && mpstatus[selection] != SLOT_IHMINEN)
                mpstatus[selection] = mpstatus[selection] == SLOT_CPU ? SLOT_AUKI : mpstatus[selection] + 1;
            break;
        // Teams run from 0 to 15 and wrap. Unlike the slot state, the team can be changed on every
        // row, a client's player included.
        case LOBBY_TIIMI:
            mptiimi[selection] = mptiimi[selection] >= 15 ? 0 : mptiimi[selection] + 1;
            break;
        default:
            break;
        }
        palveleVerkkoa();
        lobbyKuva(selection, sarake);
    }
}

void hostSettingsMenu()
{
    int selection = HS_MAKSIMI;
    tyhjennaValikkoNapit();
    for (;;) {
        processEvents();
        int suunta = lueValikonSivu();
        // Copied before lueValikkoNapit handles the keys, because Enter has to be told apart from
        // other ways of acting on a line.
        bool enter = entterpressed;
        bool toimi = lueValikkoNapit(selection, HS_POISTU);
        if (toimi && selection == HS_POISTU) {
            tyhjennaValikkoNapit();
            return;
        }
        if (enter && suunta == 0 && selection != HS_KREDIITIT)
            suunta = 1;
        if (suunta != 0) {
            switch (selection) {
            case HS_MAKSIMI:
                playerslots += suunta;
                // One step past either end wraps to the other: 17 becomes 2, and 1 becomes 16.
                playerslots = playerslots > 16 ? 2 : (playerslots < 2 ? 16 : playerslots);
                break;
            case HS_KREDIITIT:
                mpcredits = muutaKrediitteja(mpcredits, suunta);
                break;
            case HS_MUOTO:
                // The added 5 keeps the left side of % from going negative: Left from mode 0 gives
                // (0 - 1 + 5) % 5 = 4.
                gamemode = (gamemode + suunta + 5) % 5;
                break;
            case HS_ASETUKSET:
                netGameSets(false);
                tyhjennaValikkoNapit();
                break;
            default:
                break;
            }
        }
        palveleVerkkoa();
        odotaValikkoFreimi();
        drawHostSettingsMenu(selection);
        updateAudio();
    }
}

void hostStart()
{
    // Every client must have seen the start, then the final lobby state; the lobby stays
    // drawn and served meanwhile, and a client that goes silent is dropped by its time-out.
    for (int vaihe = 1; vaihe <= 2; vaihe++) {
        do {
            hostAloitusLahetys(vaihe);
            SDL_Delay(10);
            processEvents();
            kuuntele();
            lobbyKuva(HOST_START, 0);
        } while (hostAloitusOdottaa(vaihe));
    }
    hostKaikkiKunnossa();
    // Starts at 1 because slot 0 holds the listening socket, not a client.
    for (int i = 1; i < PELAAJIA; i++)
        if (tcpsoketit[i].soketti)
            tyhjennaJono(tcpsoketit[i]);
    SDL_Delay(20);
    luoVerkkoPelaajat();
    std::printf("network match ready: %i pilots\n", players);
    // Pushes the line out before the match takes over, as stdout may be buffered when it is not a
    // terminal.
    std::fflush(stdout);
    netHostPeli();
}

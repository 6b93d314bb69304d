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
        escpressed = false;
        odotaValikkoFreimi();
        drawVirhe(teksti);
        updateAudio();
    }
    tyhjennaValikkoNapit();
}

const int HETKI_MS = 4000;

// One pass of the lobby screen while the start handshake runs.
void aloitusRuutu()
{
    processEvents();
    odotaValikkoFreimi();
    drawJoinWait(0, 0);
    updateAudio();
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
    entterpressed = escpressed = false;
    for (;;) {
        processEvents();
        if (tekstinSyottoAskel(iptext, kohta, TEKSTI_HOSTI))
            return 1;
        odotaValikkoFreimi();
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

int joinMenu(char* iptext)
{
    std::memset(iptext, 0, 48);
    readHostFile(iptext);
    int selection = JOIN_YHDISTA;
    tyhjennaValikkoNapit();
    for (;;) {
        processEvents();
        Player& p = player[0];
        int suunta = p.pleft ? -1 : (p.pright ? 1 : 0);
        p.pleft = p.pright = false;
        bool toimi = lueValikkoNapit(selection, JOIN_POISTU) || suunta != 0;
        if (toimi) {
            switch (selection) {
            case JOIN_IP:
                readip(iptext);
                writeHostFile(iptext);
                break;
            case JOIN_MAARA:
                joinaavia = suunta < 0 ? (joinaavia <= 1 ? 4 : joinaavia - 1) : (joinaavia >= 4 ? 1 : joinaavia + 1);
                break;
            case JOIN_ASETUKSET:
                netGameSets(false);
                break;
            case JOIN_NIKIT:
                if (suunta == 0)
                    nikinVaihtoMenu();
                break;
            case JOIN_YHDISTA:
                if (suunta == 0) {
                    tyhjennaValikkoNapit();
                    return 1;
                }
                break;
            default:
                if (suunta == 0) {
                    tyhjennaValikkoNapit();
                    return 0;
                }
                break;
            }
            tyhjennaValikkoNapit();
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
    // A join that fails is said for a moment and the join menu comes back for another try.
    while (joinMenu(iptext) == 1) {
        // The greeting is given three seconds, so no wait passes without the screen coming back.
        drawVirhe("connecting..");
        int tulos = yhdistaHostiin(iptext, 3000);
        char syy[200];
        if (tulos > 0 && joinwaitforstart())
            break;
        if (tulos == 0)
            std::snprintf(syy, sizeof(syy), "cannot join: %s", SDLNet_GetError());
        else if (tulos < 0)
            std::snprintf(syy, sizeof(syy), "cannot join: the host did not answer");
        else
            std::snprintf(syy, sizeof(syy), "cannot join: the game is full");
        std::fprintf(stderr, "%s\n", syy);
        suljeJoinSoketti();
        naytaHetki(syy);
    }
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
        Player& p = player[0];
        if (p.pleft || p.pright) {
            int uusi = sarake == 0 ? 1 : 0;
            p.pleft = p.pright = false;
            if (uusi == 0)
                selection = selection > ODOTA_POISTU ? ODOTA_POISTU : selection;
            else
                selection = 0;
            sarake = uusi;
        }
        if (sarake == 1 && escpressed)
            sarake = 0;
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
            unsigned char pyynto[6] = {'t', 'e', 'a', 'm', static_cast<unsigned char>(selection), 0};
            lahetaHostille(pyynto, 6);
        }
        kuuntelejoin();
        if (eimahtunut)
            return false;
        if (gamequited)
            return true;
        if (started2) {
            if (joinAloitus(aloitusRuutu)) {
                luoVerkkoPelaajat();
                std::printf("network match ready: %i pilots\n", players);
                std::fflush(stdout);
                netJoinPeli();
            }
            return true;
        }
        odotaValikkoFreimi();
        drawJoinWait(selection, sarake);
        updateAudio();
    }
}

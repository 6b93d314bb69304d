// The client's side of the lobby: connecting, the messages from the host, lasthost.txt
// and the text entry rules of the host name and the nicknames.
#include <SDL/SDL.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "Sets.h"
#include "chat.h"
#include "laajennus.h"
#include "loki.h"
#include "main.h"
#include "net.h"
#include "netav.h"
#include "polut.h"
#include "tiedosto.h"

Yhteys joinsoketti;
SDLNet_SocketSet set2 = nullptr;
int joinaavia = 1;
int started2 = 0;
bool alkujuttusaatu = false;
bool valmiinaalottamaan = false;
bool gamequited = false;
bool eimahtunut = false;
int connectionstatus[PELAAJIA];
int aloituksenHiljaisuus = 10000;
int aloituksenAikaraja = 30000;

namespace {

int viimeMoi = 0;
int viimeSaapunut = 0;   // when bytes last came from the host

// The first lobby state only shows who is there; the later ones are told as changes.
bool lobbyNahty = false;

bool ihmisena(const char (&taulu)[PELAAJIA][11], const char* nimi)
{
    for (int s = 0; s < PELAAJIA; s++)
        if (taulu[s][0] && std::strncmp(taulu[s], nimi, 10) == 0)
            return true;
    return false;
}

// Names that came into the human slots join; names that are no longer in any leave.
void kerroTulijatJaLahtijat(const char (&ennen)[PELAAJIA][11])
{
    char nyt[PELAAJIA][11] = {};
    for (int s = 0; s < playerslots && s < PELAAJIA; s++)
        if (mpstatus[s] == SLOT_IHMINEN)
            std::memcpy(nyt[s], netnick[s], 11);
    for (int s = 0; s < PELAAJIA; s++) {
        if (nyt[s][0] && !ihmisena(ennen, nyt[s]))
            lisaaIlmoitus(nyt[s], "joined");
        if (ennen[s][0] && !ihmisena(nyt, ennen[s]))
            lisaaIlmoitus(ennen[s], "left");
    }
}

// A lobby state is taken whole or not at all: every slot and setting is checked first.
bool kelpaaAlkuRuutu(const unsigned char* msg, int n)
{
    int slotit = msg[6];
    if (slotit > PELAAJIA || n < 15 + 13 * slotit)
        return false;
    for (int s = 0; s < slotit; s++) {
        int tiimi = static_cast<signed char>(msg[7 + 13 * s]);
        int status = static_cast<signed char>(msg[8 + 13 * s]);
        if (tiimi < 0 || tiimi > 15 || status < 0 || status > 3)
            return false;
    }
    Kursori k = kursori(const_cast<unsigned char*>(msg), n);
    k.kohta = 7 + 13 * slotit;
    AlkuTiedot a;
    if (!lueAlkuTiedot(&a, k))
        return false;
    return a.gamemode >= 0 && a.gamemode <= 4 && std::isfinite(a.fps) && a.fps >= 1 && a.fps <= 1000;
}

void otaAlkuRuutu(unsigned char* msg, int n)
{
    if (!kelpaaAlkuRuutu(msg, n))
        return;
    // The humans of the last state, to tell this machine's chat who came and who went.
    char ennen[PELAAJIA][11] = {};
    for (int s = 0; s < playerslots && s < PELAAJIA; s++)
        if (mpstatus[s] == SLOT_IHMINEN)
            std::memcpy(ennen[s], netnick[s], 11);
    Kursori k = kursori(msg, n);
    k.kohta = 6;
    playerslots = lueTavu(k);
    for (int s = 0; s < PELAAJIA; s++) {
        mptiimi[s] = 0;
        mpstatus[s] = 0;
    }
    for (int s = 0; s < playerslots; s++) {
        mptiimi[s] = lueMerkkitavu(k);
        mpstatus[s] = lueMerkkitavu(k);
        lueTavut(k, netnick[s], 11);
        netnick[s][10] = 0;
    }
    if (lobbyNahty)
        kerroTulijatJaLahtijat(ennen);
    lobbyNahty = true;
    AlkuTiedot a;
    lueAlkuTiedot(&a, k);
    gamemode = a.gamemode;
    mpcredits = a.mpcredits;
    calculatefps = a.fps;
    if (started2) {
        if (!alkujuttusaatu)
            debugRivi("tiimit saatu lopullisesti\n");
        alkujuttusaatu = true;
    }
}

} // namespace

// "pelaajia ", count, then per local player the byte 11 and 11 bytes of its nickname, zero.
int kirjotaPelaajaVastaus(Kursori& k)
{
    int alku = k.kohta;
    int maara = joinaavia < 0 ? 0 : (joinaavia > 4 ? 4 : joinaavia);
    kirjotaTavut(k, "pelaajia ", 9);
    kirjotaTavu(k, maara);
    for (int p = 0; p < maara; p++) {
        char nikki[11] = {};
        if (sets)
            std::memcpy(nikki, sets->nick[p], strnlen(sets->nick[p], 10));
        kirjotaTavu(k, 11);
        kirjotaTavut(k, nikki, 11);
    }
    kirjotaTavu(k, 0);
    return k.ylivuoto ? 0 : k.kohta - alku;
}

bool lahetaHostille(const void* data, int n)
{
    if (laheta(joinsoketti, data, n))
        return true;
    std::printf("SDLNet_TCP_Send: %s\n", joinsoketti.fd < 0 ? "not connected" : std::strerror(errno));
    gamequited = true;
    return false;
}

void joinwaitKasittele(int, unsigned char* msg, int result2)
{
    const char* m = reinterpret_cast<const char*>(msg);
    if (result2 >= 15 && compare(m, "tiimit", 6)) {
        otaAlkuRuutu(msg, result2);
    } else if (result2 >= 18 && compare(m, "pelaajia montako", 16)) {
        unsigned char vastaus[11 + 12 * 4];
        Kursori k = kursori(vastaus, sizeof(vastaus));
        lahetaHostille(vastaus, kirjotaPelaajaVastaus(k));
    } else if (result2 >= 18 && compare(m, "pelaajia liikaa!", 16)) {
        gamequited = true;
        eimahtunut = true;
    } else if (result2 >= 14 && compare(m, "game started", 12)) {
        if (!started2)
            std::printf("game start signal received\n");
        started2 = 1;
    } else if (result2 >= 11 && compare(m, "quiting", 7)) {
        gamequited = true;
    } else if (result2 >= 17 && compare(m, "kaikki kunnossa", 15)) {
        valmiinaalottamaan = true;
    } else if (laajennusViestinPituus(msg, result2) == LAAJENNUSVIESTI) {
        joinOtaLaajennukset(msg, result2);
    } else if (result2 >= 4 && msg[0] == 0x78 && msg[1] == 0xE4 && msg[2] == 0x74) {
        lisaaRivi(m + 3, result2 - 3);
        kirjaaChatRivi("chat: ", m + 3, result2 - 4);
    }
}

void alustaJoinLobby()
{
    gamequited = false;
    eimahtunut = false;
    started2 = 0;
    alkujuttusaatu = false;
    valmiinaalottamaan = false;
    playerslots = 0;
    lobbyNahty = false;
    viimeMoi = verkkoAika();
    viimeSaapunut = viimeMoi;
}

void kuuntelejoin()
{
    if (!joinsoketti.soketti) {
        gamequited = true;
        return;
    }
    int nyt = verkkoAika();
    if (nyt - viimeMoi >= timeoutaika) {
        viimeMoi = nyt;
        lahetaHostille("Moi!", 5);
    } else if (!tyhjennaJono(joinsoketti)) {
        gamequited = true;
    }
    if (set2 && SDLNet_CheckSockets(set2, 10) > 0 && SDLNet_SocketReady(joinsoketti.soketti)) {
        int n = vastaanota(joinsoketti);
        if (n == VASTAANOTTO_VIRHE || n == VASTAANOTTO_SULJETTU)
            gamequited = true;
        else if (n > 0)
            viimeSaapunut = verkkoAika();
    }
    puraViestit(joinsoketti, KLIENTILLE, joinwaitKasittele, 0);
    // Until "kaikki kunnossa" no match is about to begin: a match message is of no use yet.
    while (!valmiinaalottamaan && ohitaPeliviesti(joinsoketti))
        puraViestit(joinsoketti, KLIENTILLE, joinwaitKasittele, 0);
}

int joinAloitus(bool (*ruutu)())
{
    // Each answer goes out before its condition is looked at: a periodic lobby state that
    // came in with "game started" already sets the first condition, and a host still
    // waiting for "alku huomattu" would never hear it otherwise.
    const char* viestit[2] = {"alku huomattu", "tiimit saatu"};
    const int alku = verkkoAika();
    for (int vaihe = 0; vaihe < 2; vaihe++) {
        for (;;) {
            kuuntelejoin();
            SDL_Delay(2);
            if (gamequited || !lahetaHostille(viestit[vaihe], static_cast<int>(std::strlen(viestit[vaihe])) + 1)) {
                if (vaihe == 0) {
                    debugRivi("yritettiin sanoa alku huomattu hostille\n");
                    debugRivi("errori1\n");
                } else {
                    debugRivi("errori2:%i\n ", vaihe);
                }
                return ALOITUS_VIRHE;
            }
            if (vaihe == 0 ? alkujuttusaatu : valmiinaalottamaan)
                break;
            // A host that is starting sends its lobby state four times a second: one that
            // goes quiet, or never gets to the end, is given up.
            int nyt = verkkoAika();
            if (nyt - viimeSaapunut >= aloituksenHiljaisuus || nyt - alku >= aloituksenAikaraja) {
                std::printf("the host did not finish the start (step %i)\n", vaihe + 1);
                return ALOITUS_AIKA;
            }
            if (ruutu && !ruutu()) {
                std::printf("start left by the player\n");
                return ALOITUS_PERUTTU;
            }
        }
    }
    return ALOITUS_VALMIS;
}

bool erotaPortti(const char* teksti, char* nimi, int koko, int& portti)
{
    const char* kaksoispiste = std::strrchr(teksti, ':');
    const size_t pituus = kaksoispiste ? static_cast<size_t>(kaksoispiste - teksti) : std::strlen(teksti);
    const size_t otettu = pituus < static_cast<size_t>(koko) ? pituus : static_cast<size_t>(koko - 1);
    std::memcpy(nimi, teksti, otettu);
    nimi[otettu] = 0;
    portti = verkkoportti;
    if (!kaksoispiste)
        return true;
    long arvo = 0;
    const char* c = kaksoispiste + 1;
    for (; *c >= '0' && *c <= '9' && arvo <= 65535; c++)
        arvo = arvo * 10 + (*c - '0');
    if (c == kaksoispiste + 1 || *c != 0 || arvo < 1 || arvo > 65535)
        return false;
    portti = static_cast<int>(arvo);
    return true;
}

namespace {

// One connection attempt, made in a thread of its own: SDL_net opens a connection only by
// waiting for it, and a host that never answers holds a connect for minutes. The loop that
// started it keeps drawing and reading keys; an attempt given up closes its own socket when
// it ends.
struct Yhdistys {
    std::mutex lukko;
    bool valmis = false;     // the thread has finished
    bool hylatty = false;    // nobody waits for it any more
    TCPsocket soketti = nullptr;
    char virhe[160] = {};
};

void yhdistaSaikeessa(std::shared_ptr<Yhdistys> y, IPaddress osoite)
{
    TCPsocket s = SDLNet_TCP_Open(&osoite);
    std::lock_guard<std::mutex> lukko(y->lukko);
    if (!s)
        std::snprintf(y->virhe, sizeof(y->virhe), "%s", SDLNet_GetError());
    if (y->hylatty && s)
        SDLNet_TCP_Close(s);
    else
        y->soketti = s;
    y->valmis = true;
}

// Opens the connection within `odotus` ms, calling `odota` between looks. The socket, or
// null with the SDL error set; `peruttu` tells a player's giving up from a failure.
TCPsocket avaaYhteys(IPaddress osoite, const char* iptext, int odotus, bool (*odota)(), bool& peruttu)
{
    std::shared_ptr<Yhdistys> y = std::make_shared<Yhdistys>();
    std::thread(yhdistaSaikeessa, y, osoite).detach();
    int alku = verkkoAika();
    for (;;) {
        {
            std::lock_guard<std::mutex> lukko(y->lukko);
            if (y->valmis) {
                if (!y->soketti)
                    SDLNet_SetError("%s", y->virhe);
                return y->soketti;
            }
        }
        bool jatka = odota ? odota() : (SDL_Delay(10), true);
        bool aika = verkkoAika() - alku >= odotus;
        if (!jatka || aika) {
            std::lock_guard<std::mutex> lukko(y->lukko);
            if (y->valmis && y->soketti)
                return y->soketti;
            y->hylatty = true;
            peruttu = !jatka;
            SDLNet_SetError("no answer from %s in %i seconds", iptext, (odotus + 999) / 1000);
            return nullptr;
        }
    }
}

} // namespace

int yhdistaHostiin(const char* iptext, int odotus, bool (*odota)())
{
    for (int& c : connectionstatus)
        c = 0;
    IPaddress osoite;
    if (!iptext[0]) {
        SDLNet_SetError("no host given");
        return YHDISTYS_VIRHE;
    }
    char nimi[48];
    int portti = 0;
    if (!erotaPortti(iptext, nimi, sizeof(nimi), portti)) {
        SDLNet_SetError("no such port in %s (1..65535)", iptext);
        return YHDISTYS_VIRHE;
    }
    // SDL_net says nothing of a name it cannot resolve: the error screen needs a text.
    if (SDLNet_ResolveHost(&osoite, nimi, static_cast<Uint16>(portti)) != 0) {
        SDLNet_SetError("cannot find the host %s", nimi);
        return YHDISTYS_VIRHE;
    }
    bool peruttu = false;
    TCPsocket s = avaaYhteys(osoite, iptext, odotus, odota, peruttu);
    if (!s)
        return peruttu ? YHDISTYS_PERUTTU : YHDISTYS_VIRHE;
    if (!liitaYhteys(joinsoketti, s)) {
        SDLNet_SetError("cannot use the connection");
        return YHDISTYS_VIRHE;
    }
    set2 = SDLNet_AllocSocketSet(1);
    if (!set2) {
        suljeJoinSoketti();
        return YHDISTYS_VIRHE;
    }
    SDLNet_TCP_AddSocket(set2, joinsoketti.soketti);
    lahetaHostille("Hello!;", 8);
    ilmoitaLaajennukset();
    // The greeting is the first message; what else came with it stays for the lobby.
    int alku = verkkoAika();
    while (verkkoAika() - alku < odotus) {
        if (SDLNet_CheckSockets(set2, 10) > 0) {
            int n = vastaanota(joinsoketti);
            if (n == VASTAANOTTO_VIRHE || n == VASTAANOTTO_SULJETTU)
                break;
        }
        int p = viestinPituus(joinsoketti.saapunut, joinsoketti.saapuneita, KLIENTILLE);
        if (p == VIESTI_KESKEN) {
            if (odota && !odota())
                return YHDISTYS_PERUTTU;
            continue;
        }
        if (p > 0 && compare(reinterpret_cast<const char*>(joinsoketti.saapunut), "you have joined the game", 10)) {
            std::memmove(joinsoketti.saapunut, joinsoketti.saapunut + p, static_cast<size_t>(joinsoketti.saapuneita - p));
            joinsoketti.saapuneita -= p;
            joinpeli = true;
            return YHDISTYS_OK;
        }
        break;
    }
    std::printf("The host did not greet this game: no join\n");
    return YHDISTYS_EI_TERVEHDYSTA;
}

void suljeJoinSoketti()
{
    if (yhteysAuki(joinsoketti))
        tyhjennaJono(joinsoketti);
    irrotaYhteys(joinsoketti);
    if (set2) {
        SDLNet_FreeSocketSet(set2);
        set2 = nullptr;
    }
}

void readHostFile(char* iptext)
{
    // Only a regular file: a pipe or a device of that name would hang the menu.
    std::FILE* f = avaaTavallinenTiedosto(omaTiedosto("lasthost.txt").c_str());
    if (!f) {
        debugRivi("lasthost.txt not found.\n");
        iptext[0] = 0;
        return;
    }
    size_t n = std::fread(iptext, 1, 40, f);
    iptext[n] = 0;
    std::fclose(f);
}

void writeHostFile(const char* iptext)
{
    // Written whole or not at all: a full disk keeps the host typed last time.
    if (!tallennaOma("lasthost.txt", iptext, strnlen(iptext, 64)))
        std::fprintf(stderr, "Cannot write \"lasthost.txt\": %s\n", std::strerror(errno));
}

void lueTekstiMerkki(char* teksti, int& kohta, unsigned char c, Tekstilaji laji)
{
    int pisin = laji == TEKSTI_HOSTI ? 47 : 9;
    if (c == 8) {
        if (kohta > 0)
            kohta--;
        teksti[kohta] = 0;
        return;
    }
    if (laji == TEKSTI_HOSTI && c >= 'A' && c <= 'Z')
        c = static_cast<unsigned char>(c - 'A' + 'a');
    bool hyva = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
        (laji == TEKSTI_HOSTI && c == ':');
    if (laji == TEKSTI_NIKKI)
        hyva = hyva || (c >= 'A' && c <= 'Z') || c == ' ';
    if (!hyva)
        return;
    if (kohta >= pisin) {
        if (laji == TEKSTI_HOSTI)
            return;
        kohta = pisin - 1;   // a further nickname letter replaces the ninth
    }
    teksti[kohta++] = static_cast<char>(c);
    teksti[kohta] = 0;
}

// The host's side of the lobby: connections, the slot table, the lobby messages and the
// start handshake up to the pilots of the match.
#include "netav.h"

#include <SDL/SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Sets.h"
#include "chat.h"
#include "laajennus.h"
#include "loki.h"
#include "main.h"
#include "net.h"
#include "paluu.h"
#include "scene.h"
#include "tahti.h"

// Two kinds of index run through these arrays: tcpsoketit, tila, timeout and pelaajiasoketista go
// by connection, mpstatus, mptiimi and pelaajasoketista by lobby slot. The last one links the two,
// giving the connection behind a slot, while the similarly named pelaajiasoketista counts the
// players a connection brings.
Yhteys tcpsoketit[PELAAJIA];
int tila[PELAAJIA];
int timeout[PELAAJIA];
int pelaajiasoketista[PELAAJIA];
int mpstatus[PELAAJIA];
int mptiimi[PELAAJIA];
int pelaajasoketista[PELAAJIA];
int playerslots = 16;
int hosteja = 1;
int timeoutaika = 250;
int timeouttarkistettu = 0;
int verkkoportti = PORTTI;
int soketinOdotus = 20;
int verkkopelaajia = 0;
void (*katkaisuKuulija)(int i, const char* syy) = nullptr;
void (*chatKuulija)(int i, const char* teksti, int pituus) = nullptr;
// Indexed by pilot number and filled by luoVerkkoPelaajat; just the first verkkopelaajia entries
// count. alustaHostLobby sets that number to 0, so a disconnect in a fresh lobby hands no pilots
// over.
int pelaajanSlotti[PELAAJIA];
int pelaajanSoketti[PELAAJIA];

const char* const pelimuodot[5] = {"death match", "death match with random ships", "flower domination",
                                   "capture the flower", "eat the mushroom"};
const char* const slottitilat[4] = {"open", "closed", "cpu", "human"};

namespace {

// A closed peer stays in tcpsoketit until its time-out, so this flag keeps the close from being
// logged again on later passes. disconnect also reads it to tell a closed connection from a silent
// one.
bool suljettuKerrottu[PELAAJIA];   // the peer's orderly close has been reported once

void lahetaTeksti(int i, const char* teksti)
{
    // The ending zero travels too, hence the + 1. A failed send drops connection i inside this
    // call.
    lahetaSoketille(i, teksti, static_cast<int>(std::strlen(teksti)) + 1);
}

bool yhdistetty(int i)
{
    // Entry 0 is left out because its socket is the listening one, which carries no messages.
    return i > 0 && i < PELAAJIA && tcpsoketit[i].soketti && tila[i] > 0;
}

// The clients the start is sent to: the connections below "maximum players", whose messages
// the lobby reads. A client above it is neither sent the start nor waited for.
bool saaAlun(int i)
{
    return i < playerslots && yhdistetty(i);
}

// A slot name: the first ten characters, always ended.
void asetaNimi(int slotti, const char* nimi)
{
    std::memset(netnick[slotti], 0, sizeof(netnick[slotti]));
    std::memcpy(netnick[slotti], nimi, strnlen(nimi, 10));
}

} // namespace

int verkkoAika()
{
    return static_cast<int>(SDL_GetTicks());
}

// Answers 1 for a match, the reverse of strcmp. It can stop after maara bytes without meeting a
// zero, so "team" followed by a raw slot byte still matches "team" with maara 4.
int compare(const char* eka, const char* toka, int maara)
{
    for (int i = 0; i < maara; i++) {
        if (eka[i] != toka[i])
            return 0;
        if (eka[i] == 0)
            return 1;
    }
    return 1;
}

void alustaHostLobby(int maara)
{
    hosteja = maara;
    hostpeli = true;
    verkkopelaajia = 0;
    for (int i = 0; i < PELAAJIA; i++) {
        pelaajiasoketista[i] = 0;
        pelaajasoketista[i] = -1;
        suljettuKerrottu[i] = false;
    }
    // The host's own players are entered as connection 0 with state 1, so paivitaPelaajat seats
    // them by the same rule as remote ones. It takes names from tcpnick, which is why the
    // nicknames are stored there as well as in netnick.
    pelaajiasoketista[0] = maara;
    tila[0] = 1;
    for (int i = 0; i < PELAAJIA; i++) {
        if (i < maara) {
            mpstatus[i] = SLOT_IHMINEN;
            mptiimi[i] = 0;
            asetaNimi(i, sets->nick[i]);
            std::memset(tcpnick[0][i], 0, sizeof(tcpnick[0][i]));
            std::memcpy(tcpnick[0][i], sets->nick[i], strnlen(sets->nick[i], 10));
        } else {
            mpstatus[i] = SLOT_AUKI;
            mptiimi[i] = 1;
        }
    }
    alustaChat();
}

int addreadysocket(TCPsocket socket)
{
    for (int i = 1; i < PELAAJIA; i++) {
        if (tcpsoketit[i].soketti)
            continue;
        if (!liitaYhteys(tcpsoketit[i], socket))
            return -1;
        tila[i] = 1;
        timeout[i] = TIMEOUT_KIERROKSIA;
        // Zero means the player count is still unknown, which makes lahettele ask for it.
        pelaajiasoketista[i] = 0;
        suljettuKerrottu[i] = false;
        yhteydenLaajennukset[i] = 0;
        lahetaTeksti(i, "you have joined the game;");
        // The greeting may have failed, and lahetaSoketille then has already emptied this entry,
        // so the socket is looked at again before its index is given out.
        return tcpsoketit[i].soketti ? i : -1;
    }
    SDLNet_TCP_Close(socket);
    return -1;
}

// A reason given by the caller wins; otherwise one is worked out from the send fault, the time-out
// and the close flag. The listener is told only while the entry still holds a socket, so dropping
// an empty entry stays silent.
void disconnect(int i, const char* syy)
{
    if (i < 1 || i >= PELAAJIA)
        return;
    // In a match, a client that may come back keeps its slots for a while.
    paluuKatkaisu(i);
    debugRivi("socket %i disconnected\n", i);
    if (katkaisuKuulija && tcpsoketit[i].soketti) {
        if (!syy && tcpsoketit[i].vika)
            syy = "its send failed or it fell behind";
        if (!syy && timeout[i] <= 0)
            syy = suljettuKerrottu[i] ? "it closed the connection" : "nothing heard from it";
        katkaisuKuulija(i, syy ? syy : "dropped");
    }
    // The lobby's chat tells who went; a connection that never said whom it brings told nobody.
    for (int p = 0; p < pelaajiasoketista[i] && p < 4; p++)
        lisaaIlmoitus(tcpnick[i][p], "left");
    // The reset comes after the listener and the chat notices, because they read the socket, the
    // player count and the names of the connection.
    tila[i] = 0;
    irrotaYhteys(tcpsoketit[i]);
    pelaajiasoketista[i] = 0;
    yhteydenLaajennukset[i] = 0;
    if (!hostpeli)
        return;
    for (int k = 0; k < verkkopelaajia; k++) {
        if (pelaajanSoketti[k] != i)
            continue;
        // The pilot is cut loose from the connection number as well, so when a later client gets
        // the same entry and drops, this pilot is not matched again.
        pelaajanSoketti[k] = -2;
        int s = pelaajanSlotti[k];
        if (s >= 0 && s < PELAAJIA) {
            mpstatus[s] = SLOT_CPU;
            pelaajasoketista[s] = -2;
        }
        player[k].ihmispelaaja = false;
    }
}

// False covers a bad index, an empty entry and a failed send. Since a failure disconnects in here,
// a caller must look at the entry again before using it further.
bool lahetaSoketille(int i, const void* data, int n)
{
    if (i < 1 || i >= PELAAJIA || !tcpsoketit[i].soketti)
        return false;
    if (laheta(tcpsoketit[i], data, n))
        return true;
    const bool taynna = tcpsoketit[i].jonossa + n > LAHETYSJONO;
    std::printf("SDLNet_TCP_Send: %s\n", taynna ? "send queue full" : std::strerror(errno));
    disconnect(i, taynna ? "its send queue was full" : "a send failed");
    return false;
}

// Runs on each lobby pass, so the question is repeated until the count is above zero; a client
// that answered 0 keeps being asked.
void lahettele()
{
    for (int i = 1; i < playerslots && i < PELAAJIA; i++)
        if (yhdistetty(i) && pelaajiasoketista[i] == 0)
            lahetaTeksti(i, "pelaajia montako;");
}

// "tiimit" lobby state:
//  0 "tiimit"   6 playerslots (n)   then per slot k: 7+13k team, 8+13k status, 9+13k 11 name bytes
//  7+13n AlkuTiedot (gamemode, mpcredits int16, fps float)   14+13n ";"
int kirjotaAlkuRuutu(Kursori& k)
{
    int alku = k.kohta;
    int n = playerslots < 0 ? 0 : (playerslots > PELAAJIA ? PELAAJIA : playerslots);
    kirjotaTavut(k, "tiimit", 6);
    kirjotaTavu(k, n);
    for (int s = 0; s < n; s++) {
        kirjotaTavu(k, mptiimi[s]);
        kirjotaTavu(k, mpstatus[s]);
        kirjotaTavut(k, netnick[s], 11);
    }
    AlkuTiedot a = {static_cast<char>(gamemode), static_cast<short>(mpcredits), calculatefps};
    kirjotaAlkuTiedot(k, &a);
    kirjotaTavu(k, ';');
    return k.ylivuoto ? 0 : k.kohta - alku;
}

void lahetaAlkuRuutu(int i)
{
    // The fixed part is 6 + 1 + 7 + 1 = 15 bytes and each slot takes 1 + 1 + 11 = 13, so 16 slots
    // need 223 bytes.
    unsigned char msg[15 + 13 * PELAAJIA];
    Kursori k = kursori(msg, sizeof(msg));
    int n = kirjotaAlkuRuutu(k);
    lahetaSoketille(i, msg, n);
}

// Seats everyone afresh on each call, connections in index order and slots from 0 up. The slot
// counter s runs on from one connection to the next: with one host player, slot 1 closed and two
// players on connection 1, the host gets slot 0 and the client slots 2 and 3. When someone leaves,
// those after them may move to lower slots.
void paivitaPelaajat()
{
    for (int i = 0; i < playerslots && i < PELAAJIA; i++)
        if (tila[i] <= 0)
            pelaajiasoketista[i] = 0;
    int s = 0;
    // Counts on through the closing loop too, so computer names are numbered without gaps or
    // repeats across the whole table.
    int cpu = 1;
    char nimi[16];
    for (int i = 0; i < PELAAJIA; i++) {
        if (tila[i] <= 0 || pelaajiasoketista[i] <= 0)
            continue;
        int maara = pelaajiasoketista[i] > 4 ? 4 : pelaajiasoketista[i];
        int sijoitettu = 0;
        for (; s < playerslots && s < PELAAJIA && sijoitettu < maara; s++) {
            if (mpstatus[s] == SLOT_SULJETTU) {
                pelaajasoketista[s] = -1;
                asetaNimi(s, "closed");
            } else if (mpstatus[s] == SLOT_CPU) {
                pelaajasoketista[s] = -2;
                std::snprintf(nimi, sizeof(nimi), "cpu %i", cpu++);
                asetaNimi(s, nimi);
            } else {
                pelaajasoketista[s] = i;
                char nikki[11] = {};
                std::memcpy(nikki, tcpnick[i][sijoitettu], 10);
                asetaNimi(s, nikki);
                mpstatus[s] = SLOT_IHMINEN;
                sijoitettu++;
            }
        }
    }
    // Slots nobody holds: an open slot answers to no connection.
    for (; s < PELAAJIA; s++) {
        // A human mark past the last seated player is left over from someone who has gone, so the
        // slot opens again.
        if (mpstatus[s] == SLOT_IHMINEN)
            mpstatus[s] = SLOT_AUKI;
        if (mpstatus[s] == SLOT_CPU) {
            pelaajasoketista[s] = -2;
            std::snprintf(nimi, sizeof(nimi), "cpu %i", cpu++);
            asetaNimi(s, nimi);
        } else {
            pelaajasoketista[s] = -1;
            asetaNimi(s, "-");
        }
    }
}

void hostNetKasittele(int i, unsigned char* msg, int result)
{
    if (i < 1 || i >= PELAAJIA || result < 1)
        return;
    // Set before the message is told apart, so any whole message counts as a sign of life, even
    // one that matches nothing below.
    timeout[i] = TIMEOUT_KIERROKSIA;
    const char* m = reinterpret_cast<const char*>(msg);
    if (result >= 6 && compare(m, "team", 4)) {
        int s = msg[4];
        // Only the connection that controls the slot may change its team. Teams step up by one and
        // wrap, so 14 becomes 15 and 15 becomes 0.
        if (s < playerslots && s < PELAAJIA && pelaajasoketista[s] == i)
            mptiimi[s] = mptiimi[s] >= 15 || mptiimi[s] < 0 ? 0 : mptiimi[s] + 1;
        return;
    }
    if (result >= 4 && msg[0] == 0x78 && msg[1] == 0xE4 && msg[2] == 0x74) {
        lisaaRivi(m + 3, result - 3);
        char alku[24];
        std::snprintf(alku, sizeof(alku), "chat from %i: ", i);
        kirjaaChatRivi(alku, m + 3, result - 4);
        // The sender is not skipped, so its line comes back to it as well.
        for (int k = 1; k < PELAAJIA; k++)
            if (tcpsoketit[k].soketti && tila[k] >= 0)
                lahetaSoketille(k, msg, result);
        // The text runs from after the head (3 + 10 + ":") to the ";" before the zero.
        if (chatKuulija && result >= 16)
            chatKuulija(i, m + 14, result - 16);
        return;
    }
    if (laajennusViestinPituus(msg, result) == LAAJENNUSVIESTI) {
        hostOtaLaajennukset(i, msg, result);
        return;
    }
    if (hostOtaTahti(i, msg, result))
        return;
    if (result >= 11 && compare(m, "pelaajia ", 9)) {
        int c = msg[9];   // 0..4: the framing refuses anything else
        // Open slots, and the ones this connection already holds: an answer repeated while
        // the host was still asking must not push the client out of its own slots.
        int vapaita = 0;
        // With no open slot left, a client holding two slots that repeats its answer of 2 gets
        // vapaita 2 and is kept; a newcomer bringing 2 gets 0 and is refused.
        for (int s = 0; s < playerslots && s < PELAAJIA; s++)
            if (mpstatus[s] == SLOT_AUKI || (mpstatus[s] == SLOT_IHMINEN && pelaajasoketista[s] == i))
                vapaita++;
        if (vapaita < c) {
            // 18 is the seventeen characters and the ending zero. The queue is flushed next so
            // that the refusal has a chance to leave before the connection is let go.
            lahetaSoketille(i, "pelaajia liikaa!;", 18);
            tyhjennaJono(tcpsoketit[i]);
            disconnect(i, "too few open slots for its players");
            return;
        }
        Kursori k = kursori(msg, result);
        // Names start after the nine characters of "pelaajia " and the count byte, each as a
        // length byte followed by that many bytes.
        k.kohta = 10;
        for (int p = 0; p < c; p++) {
            int l = lueTavu(k);
            if (l <= 11) {
                std::memset(tcpnick[i][p], 0, sizeof(tcpnick[i][p]));
                lueTavut(k, tcpnick[i][p], l);
            } else {
                // An overlong name is stepped over, since the cursor must still land on the next
                // length byte; the name stored earlier stays.
                k.kohta += l;
            }
        }
        // A first answer seats new players; a repeated one (the host asks until it hears) does not.
        if (pelaajiasoketista[i] == 0)
            for (int p = 0; p < c; p++)
                lisaaIlmoitus(tcpnick[i][p], "joined");
        // Stored only after the "joined" notices, whose test needs the old count to know a first
        // answer from a repeated one.
        pelaajiasoketista[i] = c;
        debugRivi("connection %i brings %i players:", i, c);
        for (int p = 0; p < c; p++)
            debugRivi(" \"%.10s\"", tcpnick[i][p]);
        debugRivi("\n");
        return;
    }
    if (result >= 14 && compare(m, "alku huomattu", 14)) {
        // The state climbs one step at a time and these answers never lower it: a repeated "alku
        // huomattu" in state 3 changes nothing, and "tiimit saatu" in state 1 is ignored.
        if (tila[i] == 1)
            tila[i] = 2;
        return;
    }
    if (result >= 13 && compare(m, "tiimit saatu", 13)) {
        if (tila[i] == 2)
            tila[i] = 3;
        return;
    }
    // "Hello!;", "Moi!" and match messages only keep the connection alive here.
}

void kuuntele()
{
    int nyt = verkkoAika();
    // With the starting values, 40 passes of 250 ms give a silent client about ten seconds. The
    // lobby state goes out on the same beat, so clients hear from the host regularly too.
    if (nyt - timeouttarkistettu >= timeoutaika) {
        timeouttarkistettu = nyt;
        for (int i = 1; i < PELAAJIA; i++) {
            if (tila[i] <= 0 || !tcpsoketit[i].soketti)
                continue;
            if (--timeout[i] <= 0)
                disconnect(i);
            else
                lahetaAlkuRuutu(i);
        }
    }
    // Whatever the sockets would not take before goes out now.
    for (int i = 1; i < PELAAJIA; i++)
        if (tcpsoketit[i].soketti && !tyhjennaJono(tcpsoketit[i]))
            disconnect(i, "a send failed");

    SDLNet_SocketSet joukko = SDLNet_AllocSocketSet(PELAAJIA);
    if (!joukko)
        return;
    // The listening socket is watched whatever tila[0] holds, while a client needs a state above
    // 0.
    for (int i = 0; i < PELAAJIA; i++)
        if (tcpsoketit[i].soketti && (i == 0 || tila[i] > 0))
            SDLNet_TCP_AddSocket(joukko, tcpsoketit[i].soketti);
    // This wait, at most soketinOdotus ms, is also what paces a lobby pass when nothing arrives.
    int valmiita = SDLNet_CheckSockets(joukko, soketinOdotus);
    if (valmiita < 0) {
        std::printf("SDLNet_CheckSockets: %s\n", SDLNet_GetError());
        std::perror("SDLNet_CheckSockets");
    }
    if (valmiita <= 0) {
        SDLNet_FreeSocketSet(joukko);
        return;
    }
    int uusi = -1;
    if (tcpsoketit[0].soketti && SDLNet_SocketReady(tcpsoketit[0].soketti)) {
        TCPsocket s = SDLNet_TCP_Accept(tcpsoketit[0].soketti);
        if (s)
            uusi = addreadysocket(s);
    }
    // A connection accepted in this pass is skipped: its socket was not in the set just checked,
    // so its ready mark means nothing yet.
    for (int i = 1; i < playerslots && i < PELAAJIA; i++) {
        Yhteys& y = tcpsoketit[i];
        if (!y.soketti || tila[i] < 0 || i == uusi || !SDLNet_SocketReady(y.soketti))
            continue;
        int n = vastaanota(y);
        if (n == VASTAANOTTO_VIRHE) {
            disconnect(i, "a receive failed");
            continue;
        }
        if (n == VASTAANOTTO_SULJETTU && !suljettuKerrottu[i]) {
            // It stays listed until its time-out drops it.
            debugRivi("connection %i closed by the client\n", i);
            suljettuKerrottu[i] = true;
        }
        // Reached after an orderly close as well, so whole messages that came in before it are
        // still handled.
        puraViestit(y, HOSTILLE, hostNetKasittele, i);
    }
    SDLNet_FreeSocketSet(joukko);
}

void hostQuit()
{
    for (int i = 1; i < PELAAJIA; i++) {
        if (!tcpsoketit[i].soketti)
            continue;
        lahetaTeksti(i, "quiting..;");
        // A failed send has already dropped the entry, so the socket is tested again before its
        // queue is flushed.
        if (tcpsoketit[i].soketti)
            tyhjennaJono(tcpsoketit[i]);
    }
}

void suljeHostinSoketit()
{
    lopetaPaluut();
    for (int i = 0; i < PELAAJIA; i++) {
        if (i > 0 && tcpsoketit[i].soketti)
            tyhjennaJono(tcpsoketit[i]);
        irrotaYhteys(tcpsoketit[i]);
        tila[i] = 0;
    }
    hostpeli = false;
}

void hostAloitusLahetys(int vaihe)
{
    for (int i = 1; i < PELAAJIA; i++) {
        if (!saaAlun(i))
            continue;
        if (vaihe == 1)
            lahetaTeksti(i, "game started;");
        else
            lahetaAlkuRuutu(i);
    }
}

// With no clients to wait for this is false at once, so a host playing alone passes straight
// through the start.
bool hostAloitusOdottaa(int vaihe)
{
    for (int i = 1; i < PELAAJIA; i++) {
        if (!saaAlun(i))
            continue;
        if (tila[i] == 1 || (vaihe == 2 && tila[i] == 2))
            return true;
    }
    return false;
}

void hostKaikkiKunnossa()
{
    for (int i = 1; i < PELAAJIA; i++) {
        if (!yhdistetty(i))
            continue;
        debugRivi("sanottiin %i:lle:\"%s\"\n", i, "kaikki kunnossa;");
        lahetaTeksti(i, "kaikki kunnossa;");
    }
}

// kierros may be null; otherwise it runs once per pass, and false from it leaves before any pilots
// are made, with each client's tila at the step it had reached.
bool hostAloitus(bool (*kierros)())
{
    // Every client must have seen the start, then the final lobby state; the lobby stays
    // served meanwhile, and a client that goes silent is dropped by its time-out.
    for (int vaihe = 1; vaihe <= 2; vaihe++) {
        // Sending comes before the test, so each step goes out at least once and is repeated until
        // nobody lags behind.
        do {
            hostAloitusLahetys(vaihe);
            SDL_Delay(10);
            kuuntele();
            if (kierros && !kierros())
                return false;
        } while (hostAloitusOdottaa(vaihe));
    }
    hostKaikkiKunnossa();
    for (int i = 1; i < PELAAJIA; i++)
        if (tcpsoketit[i].soketti)
            tyhjennaJono(tcpsoketit[i]);
    SDL_Delay(20);
    luoVerkkoPelaajat();
    std::printf("network match ready: %i pilots\n", players);
    std::fflush(stdout);
    return true;
}

void hostLobbyKierros()
{
    // Seating comes first so that a lobby state sent by kuuntele shows the current slots;
    // lahettele comes last so that a client accepted in this pass is asked for its players right
    // away.
    paivitaPelaajat();
    kuuntele();
    lahettele();
}

namespace {

// The local set-up while a network match holds the pilots.
struct PaikallisetPilotit {
    bool talletettu;
    int players;
    bool ihminen[PELAAJIA];
    int tiimi[PELAAJIA];
};
PaikallisetPilotit paikalliset = {};

} // namespace

void palautaPaikallisetPilotit()
{
    // The flag is cleared on the first restore, so later calls leave the local set-up as the
    // player has since changed it.
    if (!paikalliset.talletettu)
        return;
    paikalliset.talletettu = false;
    players = paikalliset.players;
    for (int i = 0; i < PELAAJIA; i++) {
        player[i].numero = i;
        player[i].ihmispelaaja = paikalliset.ihminen[i];
        player[i].tiimi = paikalliset.tiimi[i];
    }
}

void luoVerkkoPelaajat()
{
    // Saved only when nothing is held yet; a second network match in a row would otherwise store
    // the first one's pilots as the local set-up.
    if (!paikalliset.talletettu) {
        paikalliset.talletettu = true;
        paikalliset.players = players;
        for (int i = 0; i < PELAAJIA; i++) {
            paikalliset.ihminen[i] = player[i].ihmispelaaja;
            paikalliset.tiimi[i] = player[i].tiimi;
        }
    }
    int k = 0;
    // Packs the used slots into consecutive pilots. With slot 0 human, slot 1 closed and slot 2
    // cpu, pilots 0 and 1 get slots 0 and 2, and players becomes 2.
    for (int s = 0; s < playerslots && s < PELAAJIA; s++) {
        if (mpstatus[s] != SLOT_CPU && mpstatus[s] != SLOT_IHMINEN)
            continue;
        pelaajanSlotti[k] = s;
        pelaajanSoketti[k] = pelaajasoketista[s];
        k++;
    }
    verkkopelaajia = k;
    players = k;
    for (int p = 0; p < k; p++) {
        Player& pl = player[p];
        int s = pelaajanSlotti[p];
        pl.asetaAlus(alus[1]);
        int tyyppi = static_cast<int>(random(1000) / 1000 * ALUKSIA);
        // The limits keep the index inside alus: a draw of exactly 1000 would give ALUKSIA, one
        // past the last type.
        pl.uudestaan(alus[tyyppi < 0 ? 0 : (tyyppi >= ALUKSIA ? ALUKSIA - 1 : tyyppi)]);
        pl.kuolema = 0;
        pl.numero = p;
        pl.pylos = pl.palas = pl.pleft = pl.pright = pl.pfire = pl.pease = false;
        pl.pisteet = static_cast<float>(fullcredits);
        pl.tiimi = mptiimi[s];
        // Remote players count as human here too; disconnect clears the mark when their connection
        // goes.
        pl.ihmispelaaja = mpstatus[s] != SLOT_CPU;
        // The nameplates and panels are drawn per pilot; a closed or open slot has no pilot.
        std::memcpy(pelaajanNimi[p], netnick[s], sizeof(pelaajanNimi[p]));
        pelaajanNimi[p][10] = 0;
    }
    for (int p = 0; p < PELAAJIA; p++)
        playeruudestaan[p] = 0;
    for (bool& a : asteroidiuudestaan)
        a = true;
}

// Steps are 25 up to 1000 and 100 above it, and the different comparisons make both directions
// meet there: 975, 1000, 1100 going up and 1100, 1000, 975 going down. The ends wrap: up from 9000
// gives 25, down from 25 gives 9000.
int muutaKrediitteja(int c, int suunta)
{
    if (suunta > 0) {
        c += c < 1000 ? 25 : 100;
        return c > 9000 ? 25 : c;
    }
    if (suunta < 0) {
        c -= c <= 1000 ? 25 : 100;
        return c < 25 ? 9000 : c;
    }
    return c;
}

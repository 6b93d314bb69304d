// Coming back to a running match: the keys, the host's kept slots and its waiting connections,
// the client's connect attempts in the background.
#include "paluu.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <random>

#include "chat.h"
#include "laajennus.h"
#include "loki.h"
#include "main.h"
#include "net.h"
#include "netav.h"
#include "netpeli.h"
#include "scene.h"
#include "tahti.h"

// Optional listener for the host's rejoin events: kerro calls it after printing, with the
// connection's number, or -1 for a newcomer that showed no valid key.
void (*paluuKuulija)(int i, const char* mita) = nullptr;
// In milliseconds: paluuKatkaisu adds it to verkkoAika for the deadline, and lahetaAvain tells it
// to the client in whole seconds.
int paluuaika = PALUUAIKA;
// Milliseconds a waiting connection has to deliver its whole key message; the client allows the
// host twice this for an answer.
int avaimenOdotus = AVAIMEN_ODOTUS;

int kokokuvanPituus(const unsigned char* b, int n);
int kokopatienPituus(const unsigned char* b, int n);

namespace {

// A message of fixed bytes that starts with `tunnus` and ends with ";" and a zero.
int kiinteaPituus(const unsigned char* b, int n, const char* tunnus, int pituus)
{
    // Only the bytes already here are compared with the tag, so a cut message is not rejected
    // early: for "avain", the bytes "ava" give VIESTI_KESKEN and "avx" gives VIESTI_TUNTEMATON.
    int t = static_cast<int>(std::strlen(tunnus));
    int m = n < t ? n : t;
    if (std::memcmp(b, tunnus, static_cast<size_t>(m)) != 0)
        return VIESTI_TUNTEMATON;
    if (n < pituus)
        return VIESTI_KESKEN;
    return b[pituus - 2] == ';' && b[pituus - 1] == 0 ? pituus : VIESTI_TUNTEMATON;
}

// A message whose length is walked from its counts: not this one, maybe unfinished, or its length.
int kavellen(const unsigned char* b, int n, const char* tunnus, int (*pituus)(const unsigned char*, int))
{
    int t = static_cast<int>(std::strlen(tunnus));
    int m = n < t ? n : t;
    if (std::memcmp(b, tunnus, static_cast<size_t>(m)) != 0)
        return VIESTI_TUNTEMATON;
    // The walker runs once the whole tag has matched, so it may count on those bytes being there.
    return n < t ? VIESTI_KESKEN : pituus(b, n);
}

// The key goes low byte first whatever the machine's byte order: 0x0102 is sent as 2, 1 and six
// zeros.
void kirjotaAvaimenTavut(Kursori& k, unsigned long long avain)
{
    for (int t = 0; t < 8; t++)
        kirjotaTavu(k, static_cast<int>((avain >> (8 * t)) & 0xFF));
}

// The inverse of kirjotaAvaimenTavut; the caller must have checked that eight bytes can be read at
// b.
unsigned long long lueAvaimenTavut(const unsigned char* b)
{
    unsigned long long a = 0;
    for (int t = 0; t < 8; t++)
        a |= static_cast<unsigned long long>(b[t]) << (8 * t);
    return a;
}

} // namespace

// Tries each rejoin message that may travel in the given direction and lets parempiPituus pick
// among the answers. Towards the host that is "takaisin" alone.
int paluuviestinPituus(const unsigned char* b, int n, Suunta suunta)
{
    if (suunta == HOSTILLE)
        return kiinteaPituus(b, n, "takaisin", TAKAISINVIESTI);
    int p = parempiPituus(kiinteaPituus(b, n, "avain", AVAINVIESTI), kavellen(b, n, "kokokuva", kokokuvanPituus));
    p = parempiPituus(p, kavellen(b, n, "kokopadit", kokopatienPituus));
    // In this direction a whole message is reported as VIESTI_PELI instead of its length, and the
    // refusal is not recognised at all.
    if (suunta == KLIENTILLE)
        return p > 0 ? VIESTI_PELI : p;
    return parempiPituus(p, kiinteaPituus(b, n, "ei paluuta;", KIELTOVIESTI));
}

// "avain", 17 bytes: 0 "avain"   5 key, low byte first   13 seconds the slots are kept, int16   15
// ";"   16 zero. Returns 0 when it does not fit.
int kirjotaAvain(Kursori& k, unsigned long long avain, int sekunteja)
{
    const int alku = k.kohta;
    kirjotaTavut(k, "avain", 5);
    kirjotaAvaimenTavut(k, avain);
    kirjotaShort(k, sekunteja);
    // Two bytes of a one-character string: its terminating zero is the message's last byte.
    kirjotaTavut(k, ";", 2);
    return k.ylivuoto ? 0 : k.kohta - alku;
}

// "takaisin", 18 bytes: 0 "takaisin"   8 key, low byte first   16 ";"   17 zero. Returns 0 when it
// does not fit.
int kirjotaTakaisin(Kursori& k, unsigned long long avain)
{
    const int alku = k.kohta;
    kirjotaTavut(k, "takaisin", 8);
    kirjotaAvaimenTavut(k, avain);
    kirjotaTavut(k, ";", 2);
    return k.ylivuoto ? 0 : k.kohta - alku;
}

// Gives 0 for anything but exactly one whole message; avaimenYhteys matches 0 to no connection.
unsigned long long lueTakaisin(const unsigned char* msg, int n)
{
    if (paluuviestinPituus(msg, n, HOSTILLE) != TAKAISINVIESTI || n != TAKAISINVIESTI)
        return 0;
    return lueAvaimenTavut(msg + 8);
}

// --- Host ---

namespace {

// What the host keeps of connection i for its return.
struct Paikka {
    unsigned long long avain;   // 0: none
    bool kadonnut;              // the connection was dropped, its slots are kept
    bool palannut;              // came back; its key is replaced once it is heard from
    int loppuu;                 // ms on verkkoAika when they are given up
    // Copied by paluuKatkaisu when the connection is lost, so that palauta can hand the same
    // pilots back.
    bool pilotit[PELAAJIA];     // its pilots
    int pelaajia;
    char nimet[4][11];
    unsigned laajennukset;
};
// Indexed by connection number like tcpsoketit; place 0 stays empty, as tcpsoketit[0] is the
// listening socket.
Paikka paikat[PELAAJIA];
// False until annaAvaimet has given out a key; while it is false, losses are not kept and
// hostinPaluut accepts nobody.
bool avaimiaAnnettu = false;

// New connections during the match, until they show a key or their time is up.
const int ODOTTAVIA = 4;
// Held apart from tcpsoketit, so a newcomer takes no part in the match before its key is checked.
Yhteys odottavat[ODOTTAVIA];
int odottavanAlku[ODOTTAVIA];

// Joins two 32-bit draws into one key and draws again on 0, because 0 means "no key" everywhere
// here.
unsigned long long uusiAvain()
{
    static std::random_device lahde;
    unsigned long long a = 0;
    while (a == 0)
        a = static_cast<unsigned long long>(lahde()) << 32 | lahde();
    return a;
}

void kerro(int i, const char* mita)
{
    if (i > 0)
        std::printf("rejoin: %s (connection %i)\n", mita, i);
    else
        std::printf("rejoin: %s\n", mita);
    std::fflush(stdout);
    if (paluuKuulija)
        paluuKuulija(i, mita);
}

// The time is rounded up to whole seconds, so 30001 ms is told as 31.
void lahetaAvain(int i)
{
    unsigned char msg[AVAINVIESTI];
    Kursori k = kursori(msg, sizeof(msg));
    lahetaSoketille(i, msg, kirjotaAvain(k, paikat[i].avain, (paluuaika + 999) / 1000));
}

void suljeOdottava(int o, bool kielletty)
{
    if (kielletty) {
        // The refusal is queued and pushed out before the connection is dropped, so that the
        // client can learn why and stop trying.
        laheta(odottavat[o], "ei paluuta;", KIELTOVIESTI);
        tyhjennaJono(odottavat[o]);
    }
    irrotaYhteys(odottavat[o]);
}

// The waiting connection o takes connection i's place and its pilots.
void palauta(int i, int o)
{
    // The client may notice a break before the host does, so the old connection can still be open;
    // it has to be gone before its place is overwritten.
    if (yhteysAuki(tcpsoketit[i]))
        disconnect(i, "it came back on a new connection");
    Paikka& p = paikat[i];
    // The count belongs to the place, not to the socket moved into it, so it is saved across the
    // copy.
    const unsigned sukupolvi = tcpsoketit[i].sukupolvi;
    std::memcpy(&tcpsoketit[i], &odottavat[o], sizeof(Yhteys));
    tcpsoketit[i].sukupolvi = sukupolvi;
    // Emptied rather than passed to irrotaYhteys, because the socket lives on in tcpsoketit[i].
    nollaaYhteys(odottavat[o]);
    tila[i] = 3;
    timeout[i] = TIMEOUT_KIERROKSIA;
    pelaajiasoketista[i] = p.pelaajia;
    std::memcpy(tcpnick[i], p.nimet, sizeof(p.nimet));
    yhteydenLaajennukset[i] = p.laajennukset;
    for (int k = 0; k < verkkopelaajia && k < PELAAJIA; k++) {
        if (!p.pilotit[k])
            continue;
        pelaajanSoketti[k] = i;
        const int s = pelaajanSlotti[k];
        if (s >= 0 && s < PELAAJIA) {
            mpstatus[s] = SLOT_IHMINEN;
            pelaajasoketista[s] = i;
        }
        Player& pl = player[k];
        pl.ihmispelaaja = true;
        // Buttons held when the connection broke must not stay pressed until the client's next
        // button message.
        pl.pylos = pl.palas = pl.pleft = pl.pright = pl.pfire = pl.pease = false;
        // A ship choice it was asked for on the old connection is asked again.
        if (playeruudestaan[k] == 4)
            playeruudestaan[k] = 2;
    }
    // Must come before the send: paluuKatkaisu ignores a place already marked lost, so a loss
    // during the send could not be kept.
    p.kadonnut = false;
    static unsigned char kuva[KOKOKUVAPUSKURI];
    const int n = kirjotaKokokuva(kuva, sizeof(kuva));
    // A send that fails drops the connection again, and the slots are kept once more.
    if (!lahetaSoketille(i, kuva, n))
        return;
    // The old key stays valid for now. If this connection breaks before the client is heard from,
    // the client can still return with the key it has.
    p.palannut = true;
    for (int m = 0; m < p.pelaajia && m < 4; m++)
        lisaaIlmoitus(tcpnick[i][m], "came back");
    kerro(i, "came back into its slots");
}

} // namespace

// The client has been heard from after its return, so the used key is replaced. Clearing the flag
// first makes this happen once per return.
void paluuKuultu(int i)
{
    if (i < 1 || i >= PELAAJIA || !paikat[i].palannut)
        return;
    paikat[i].palannut = false;
    paikat[i].avain = uusiAvain();
    lahetaAvain(i);
}

namespace {

void katsoOdottava(int o, int nyt)
{
    Yhteys& y = odottavat[o];
    int n = vastaanota(y);
    if (n == VASTAANOTTO_VIRHE || n == VASTAANOTTO_SULJETTU) {
        suljeOdottava(o, false);
        return;
    }
    int pituus = viestinPituus(y.saapunut, y.saapuneita, HOSTILLE);
    // An unfinished message may wait until avaimenOdotus is over; after that it falls through and
    // is refused like a wrong key.
    if (pituus == VIESTI_KESKEN && nyt - odottavanAlku[o] < avaimenOdotus)
        return;
    const int i = pituus == TAKAISINVIESTI ? avaimenYhteys(lueTakaisin(y.saapunut, pituus)) : -1;
    if (i < 0) {
        kerro(-1, "a new connection showed no key of this match");
        suljeOdottava(o, true);
        return;
    }
    // Whatever followed the key message moves to the front of the buffer and goes with the
    // connection into its place.
    std::memmove(y.saapunut, y.saapunut + pituus, static_cast<size_t>(y.saapuneita - pituus));
    y.saapuneita -= pituus;
    palauta(i, o);
}

} // namespace

// Starts from a clean table, so keys and waiting connections of an earlier match cannot reach into
// this one. Clients that did not announce LAAJ_PALUU get no key, and their slots are not kept.
void annaAvaimet()
{
    lopetaPaluut();
    avaimiaAnnettu = false;
    for (int i = 1; i < PELAAJIA; i++) {
        Paikka& p = paikat[i];
        p = Paikka();
        if (!tcpsoketit[i].soketti || tila[i] <= 0 || !(yhteydenLaajennukset[i] & LAAJ_PALUU))
            continue;
        p.avain = uusiAvain();
        avaimiaAnnettu = true;
        lahetaAvain(i);
    }
}

// Has to run while the pilot, player, name and extension tables still describe the lost
// connection, since it copies them. A second call for the same loss changes nothing, so the
// deadline is not pushed back.
void paluuKatkaisu(int i)
{
    if (i < 1 || i >= PELAAJIA || !hostpeli || !avaimiaAnnettu || paikat[i].avain == 0 || paikat[i].kadonnut)
        return;
    Paikka& p = paikat[i];
    p.kadonnut = true;
    p.loppuu = verkkoAika() + paluuaika;
    for (int k = 0; k < PELAAJIA; k++)
        p.pilotit[k] = k < verkkopelaajia && pelaajanSoketti[k] == i;
    p.pelaajia = pelaajiasoketista[i];
    std::memcpy(p.nimet, tcpnick[i], sizeof(p.nimet));
    p.laajennukset = yhteydenLaajennukset[i];
    kerro(i, "lost; its slots are kept");
}

int avaimenYhteys(unsigned long long avain)
{
    if (avain == 0)
        return -1;
    const int nyt = verkkoAika();
    for (int i = 1; i < PELAAJIA; i++) {
        const Paikka& p = paikat[i];
        if (p.avain != avain)
            continue;
        // A lost place accepts its key until the deadline. One not marked lost accepts it while
        // its old connection still looks open, which covers a client that noticed the break first.
        if (p.kadonnut ? nyt - p.loppuu < 0 : yhteysAuki(tcpsoketit[i]))
            return i;
    }
    return -1;
}

bool paluuOdottaa()
{
    for (const Paikka& p : paikat)
        if (p.avain && p.kadonnut)
            return true;
    return false;
}

// One pass over the rejoins: places past their deadline are freed first, so a late key finds
// nothing; then pending connections are accepted, and every waiting one is looked at, including
// those just accepted.
void hostinPaluut()
{
    if (!avaimiaAnnettu)
        return;
    const int nyt = verkkoAika();
    for (int i = 1; i < PELAAJIA; i++) {
        Paikka& p = paikat[i];
        if (p.avain && p.kadonnut && nyt - p.loppuu >= 0) {
            p = Paikka();
            kerro(i, "did not come back in time; its slots stay the computer's");
        }
    }
    for (TCPsocket s; tcpsoketit[0].soketti && (s = SDLNet_TCP_Accept(tcpsoketit[0].soketti)) != nullptr;) {
        int o = 0;
        while (o < ODOTTAVIA && yhteysAuki(odottavat[o]))
            o++;
        if (o == ODOTTAVIA || !liitaYhteys(odottavat[o], s)) {
            // With all waiting places taken nothing else holds the accepted socket, so it is
            // closed here.
            if (o == ODOTTAVIA)
                SDLNet_TCP_Close(s);
            continue;
        }
        odottavanAlku[o] = nyt;
    }
    for (int o = 0; o < ODOTTAVIA; o++)
        if (yhteysAuki(odottavat[o]))
            katsoOdottava(o, nyt);
}

// Drops waiting connections without a refusal and forgets every key; annaAvaimet also uses it to
// begin anew.
void lopetaPaluut()
{
    for (int o = 0; o < ODOTTAVIA; o++)
        if (yhteysAuki(odottavat[o]))
            irrotaYhteys(odottavat[o]);
    for (Paikka& p : paikat)
        p = Paikka();
    avaimiaAnnettu = false;
}

// --- Client ---

namespace {

// A connect attempt on its way.
struct Yritys {
    // -1 marks a free place.
    int fd = -1;
    int alku = 0;   // ms when it started
};

struct Paluu {
    unsigned long long avain = 0;   // 0: no key, the client leaves as a plain one
    int aikaa = 0;                  // ms the host keeps the slots
    sockaddr_in osoite = {};        // the host
    int viimeSaapunut = 0;          // ms when bytes last came
    bool kaynnissa = false;
    int alkoi = 0;                  // ms when the connection was lost
    int viimeYritys = 0;
    // One attempt starts per YRITYSVALI and each lives about YRITYKSEN_IKA, so the quotient bounds
    // those under way and the two extra places cover rounding and late passes.
    Yritys yritys[YRITYKSEN_IKA / YRITYSVALI + 2];
    int avainLahti = 0;             // ms when the key went over the new connection
    // Set by uudenViesti, the first by a picture that was applied, the second by a refusal or an
    // unusable picture; klientinPaluu acts on them afterwards.
    bool hyvaksytty = false, kielletty = false;
};
Paluu paluu;
Yhteys uusi = {};               // the new connection once it is up

void suljeYritykset()
{
    for (Yritys& y : paluu.yritys) {
        if (y.fd >= 0)
            close(y.fd);
        y.fd = -1;
    }
}

// Stops the attempts but keeps the key, so a later break can still be rejoined.
void lopetaYrittaminen()
{
    suljeYritykset();
    if (yhteysAuki(uusi))
        irrotaYhteys(uusi);
    paluu.kaynnissa = false;
    paluu.hyvaksytty = paluu.kielletty = false;
}

void uudenViesti(int i, unsigned char* msg, int pituus)
{
    if (pituus >= 8 && std::memcmp(msg, "kokokuva", 8) == 0) {
        if (otaKokokuva(msg, pituus))
            paluu.hyvaksytty = true;
        else
            paluu.kielletty = true;
    } else if (pituus >= 10 && std::memcmp(msg, "ei paluuta", 10) == 0) {
        paluu.kielletty = true;
    } else if (paluu.hyvaksytty) {
        // Messages that come before the picture are ignored, as they would be applied to a state
        // the client does not have yet.
        joinPeliViesti(i, msg, pituus);
    }
}

// The new connection takes the old one's place; what came after the picture stays for the loop.
void vaihdaYhteys()
{
    // The old socket leaves the set before it is closed; otherwise the set would go on pointing to
    // it.
    if (set2 && joinsoketti.soketti)
        SDLNet_TCP_DelSocket(set2, joinsoketti.soketti);
    const unsigned sukupolvi = joinsoketti.sukupolvi;
    irrotaYhteys(joinsoketti);
    std::memcpy(&joinsoketti, &uusi, sizeof(Yhteys));
    joinsoketti.sukupolvi = sukupolvi + 1;
    nollaaYhteys(uusi);
    suljeYritykset();
    // The new connection asks its send rate again, and the pilots' steps start from the picture.
    aloitaTahti();
    paluu.kaynnissa = false;
    paluu.hyvaksytty = false;
    // Without this the silence measured from before the break would still exceed HILJAISUUSRAJA,
    // and klientinPaluu would start rejoining again at once.
    paluu.viimeSaapunut = verkkoAika();
    std::printf("rejoined the match after %i ms\n", paluu.viimeSaapunut - paluu.alkoi);
    std::fflush(stdout);
}

// Looks through the attempts under way and, if none has come up, starts at most one more per call.
// The first to connect becomes `uusi` and sends the key.
void yrita(int nyt)
{
    for (Yritys& y : paluu.yritys) {
        if (y.fd < 0)
            continue;
        int valmis = yhdistysValmis(y.fd);
        if (valmis == 0 && nyt - y.alku < YRITYKSEN_IKA)
            continue;
        const int fd = y.fd;
        // Cleared before the descriptor is handed on, so that suljeYritykset below closes the
        // other attempts and not the one that succeeded.
        y.fd = -1;
        if (valmis <= 0) {
            close(fd);
            continue;
        }
        if (!liitaKuvaaja(uusi, fd))
            continue;
        suljeYritykset();
        unsigned char msg[TAKAISINVIESTI];
        Kursori k = kursori(msg, sizeof(msg));
        laheta(uusi, msg, kirjotaTakaisin(k, paluu.avain));
        paluu.avainLahti = nyt;
        return;
    }
    if (nyt - paluu.viimeYritys < YRITYSVALI)
        return;
    for (Yritys& y : paluu.yritys) {
        if (y.fd >= 0)
            continue;
        y.fd = aloitaYhdistys(paluu.osoite);
        y.alku = nyt;
        paluu.viimeYritys = nyt;
        return;
    }
}

void luovu(const char* miksi)
{
    std::printf("rejoin given up: %s\n", miksi);
    std::fflush(stdout);
    lopetaYrittaminen();
    // Without a key paluuKatko returns false, so the loss now counts as final.
    paluu.avain = 0;
    netGameQuit = true;
    suljeJoinSoketti();
}

} // namespace

void otaAvain(const unsigned char* msg, int n)
{
    if (!(hostinLaajennukset & LAAJ_PALUU) || n != AVAINVIESTI || !yhteysAuki(joinsoketti))
        return;
    sockaddr_in osoite;
    socklen_t pituus = sizeof(osoite);
    // The host's address is taken while the connection works, because a lost socket can no longer
    // be asked for it.
    if (getpeername(joinsoketti.fd, reinterpret_cast<sockaddr*>(&osoite), &pituus) != 0 || osoite.sin_family != AF_INET)
        return;
    paluu.osoite = osoite;
    paluu.avain = lueAvaimenTavut(msg + 5);
    // Low byte first: bytes 44 and 1 make 300 seconds, kept as 300000 ms. A zero falls back to
    // PALUUAIKA.
    const int sekunteja = msg[13] | msg[14] << 8;
    paluu.aikaa = 1000 * (sekunteja > 0 ? sekunteja : PALUUAIKA / 1000);
    paluu.viimeSaapunut = verkkoAika();
}

// True means the loss is being handled by rejoining; false leaves it to the caller. Repeated calls
// during one break do not restart its clock.
bool paluuKatko(const char* syy)
{
    if (!paluu.avain || !joinpeli)
        return false;
    if (!paluu.kaynnissa) {
        std::printf("connection to the host lost (%s): rejoining\n", syy);
        std::fflush(stdout);
        paluu.kaynnissa = true;
        paluu.alkoi = verkkoAika();
        // Set one interval back so that the first attempt starts without waiting.
        paluu.viimeYritys = paluu.alkoi - YRITYSVALI;
    }
    return true;
}

void paluuKuuli()
{
    paluu.viimeSaapunut = verkkoAika();
    // The old connection came back before a new one was up: it goes on as it was.
    if (paluu.kaynnissa && !yhteysAuki(uusi))
        lopetaYrittaminen();
}

// One step of the client's return, made to be called again and again: notice the silence, give up
// when the host's time is over, get a connection up, then read its answer.
void klientinPaluu()
{
    if (!paluu.avain || !joinpeli)
        return;
    const int nyt = verkkoAika();
    if (!paluu.kaynnissa) {
        if (nyt - paluu.viimeSaapunut < HILJAISUUSRAJA)
            return;
        paluuKatko("nothing heard for a second");
    }
    if (nyt - paluu.alkoi >= paluu.aikaa) {
        luovu("the host's time for it is over");
        return;
    }
    if (!yhteysAuki(uusi)) {
        yrita(nyt);
        if (!yhteysAuki(uusi))
            return;
    }
    int n = tyhjennaJono(uusi) ? vastaanota(uusi) : VASTAANOTTO_VIRHE;
    // Messages are unpacked even when the read reported a closed connection, because the host
    // closes right after sending a refusal.
    puraViestit(uusi, KLIENTILLE_OTTELUSSA, uudenViesti, 0);
    if (paluu.hyvaksytty) {
        vaihdaYhteys();
        return;
    }
    if (paluu.kielletty) {
        luovu("the host refused it");
        return;
    }
    // A connection that broke or brought no answer in time: the attempts start again.
    if (n == VASTAANOTTO_VIRHE || n == VASTAANOTTO_SULJETTU || nyt - paluu.avainLahti >= 2 * avaimenOdotus)
        irrotaYhteys(uusi);
}

bool paluuKaynnissa()
{
    return paluu.kaynnissa;
}

int paluuSekunteja()
{
    if (!paluu.kaynnissa)
        return 0;
    const int jaljella = paluu.aikaa - (verkkoAika() - paluu.alkoi);
    // Rounded up, so 1 ms left still shows as 1 and 0 means the time is over.
    return jaljella > 0 ? (jaljella + 999) / 1000 : 0;
}

// Unlike luovu, this leaves the match loop and the host connection alone.
void unohdaPaluu()
{
    lopetaYrittaminen();
    paluu.avain = 0;
}

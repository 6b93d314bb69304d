// The server's lobby and match: the host's own code with nobody at this machine, the start
// rules, and the operator's lines.
#include "palvelin.h"

#include <SDL/SDL.h>
#include <SDL/SDL_net.h>

#include <cstdarg>
#include <cstring>
#include <ctime>

#include "chat.h"
#include "main.h"
#include "netav.h"
#include "netpeli.h"
#include "paluu.h"
#include "prosessi.h"

// Runs a server that alternates between a lobby and a match until a stop is requested. In the
// lobby each pass serves the network, logs new connections and lets aloitusAskel decide on the
// countdown; the match then runs in the host's own loop through hooks that count frames, watch for
// an end and wait for the victory message to go out. The connection arrays are shared by all steps
// and indexed by connection, where 0 is the listening socket and clients start at 1. Signals only
// raise flags, which the passes poll.
Palvelin palvelin;
std::FILE* palvelinLoki = nullptr;
// sig_atomic_t and volatile let a signal handler write this while the main loop reads it. It is
// not cleared again in this code, so a stop asked for during a match also ends the server after
// it.
volatile std::sig_atomic_t lopetaPyynto = 0;
volatile std::sig_atomic_t lueUudelleenPyynto = 0;

namespace {

// Clients that have not answered the start after this long are dropped, so a connection that
// talks but never answers cannot hold the others in the lobby.
const int ALOITUKSEN_RAJA_MS = 5000;
// After the victory message the queues get this long to reach the clients.
const int VOITON_LAHETYS_MS = 3000;

void pysayta(int) { lopetaPyynto = 1; }
void lueUudelleen(int) { lueUudelleenPyynto = 1; }

// Host and port lie in network byte order, so reading them byte by byte gives the same text on any
// machine: port bytes 31 and 144 give 31 * 256 + 144 = 8080. A closed socket gives "?".
std::string osoite(int i)
{
    IPaddress* a = tcpsoketit[i].soketti ? SDLNet_TCP_GetPeerAddress(tcpsoketit[i].soketti) : nullptr;
    if (!a)
        return "?";
    const unsigned char* b = reinterpret_cast<const unsigned char*>(&a->host);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&a->port);
    return std::to_string(b[0]) + "." + std::to_string(b[1]) + "." + std::to_string(b[2]) + "." +
        std::to_string(b[3]) + ":" + std::to_string(p[0] << 8 | p[1]);
}

// The nicknames a connection brought, in its order.
std::string nimet(int i)
{
    std::string s;
    // At most four names are read, each of at most 10 bytes, so a name that fills its field needs
    // no terminator.
    const int n = pelaajiasoketista[i] > 4 ? 4 : pelaajiasoketista[i];
    for (int p = 0; p < n; p++) {
        s += p ? ", \"" : "\"";
        s.append(tcpnick[i][p], strnlen(tcpnick[i][p], 10));
        s += "\"";
    }
    return s.empty() ? "no players yet" : s;
}

void lahetaRivi(int i, const std::string& teksti)
{
    unsigned char msg[KIRJOTUSPITUUS + 16];
    const int n = kirjotaChatRivi(msg, teksti.c_str(), static_cast<int>(teksti.size()));
    lahetaSoketille(i, msg, n);
}

// Clears the marks tied to whoever holds the connection, so the next one in the same place is
// announced anew and has to send its own /ready.
void unohda(int i)
{
    palvelin.kerrottu[i] = false;
    palvelin.aloitus.valmis[i] = false;
}

// Must run while the slot still has its socket and names, since the log line is built from them.
void katkaisu(int i, const char* syy)
{
    loki("leave: connection %i %s (%s): %s", i, osoite(i).c_str(), nimet(i).c_str(), syy);
    unohda(i);
}

// New connections and joins (the players reported) since the last pass.
void seuraaLiittymisia()
{
    for (int i = 1; i < PELAAJIA; i++) {
        const Yhteys& y = tcpsoketit[i];
        if (!y.soketti || tila[i] <= 0) {
            unohda(i);
            continue;
        }
        // The generation is stored plus one, so a stored 0 differs even from generation 0. A place
        // that is vacated and refilled between two passes still shows up as new, because its
        // generation has changed.
        if (palvelin.sukupolvi[i] != y.sukupolvi + 1) {
            palvelin.sukupolvi[i] = y.sukupolvi + 1;
            unohda(i);
            loki("connect: connection %i from %s", i, osoite(i).c_str());
        }
        // The join is told once, and only when the connection has brought players; until then it
        // is looked at again on each pass.
        if (palvelin.kerrottu[i] || pelaajiasoketista[i] <= 0)
            continue;
        palvelin.kerrottu[i] = true;
        loki("join: connection %i %s: %s", i, osoite(i).c_str(), nimet(i).c_str());
        if (!palvelin.asetukset.tervehdys.empty())
            lahetaRivi(i, palvelin.asetukset.tervehdys);
    }
}

// The match's figures, counted by the loop's steps.
struct Luvut {
    long freimeja = 0, myohassa = 0;
    // Holds the running total of sent bytes at the start of the match; the difference is taken at
    // the end.
    unsigned long long tavuja = 0;
    int alku = 0;
    double cpuAlku = 0;
    int asiakkaita = 0;
    bool voitto = false;
    // Logged only when there was no victory; it stays as it is unless otteluKierros puts in its
    // own reason.
    const char* loppu = "it ended";
};
Luvut luvut;
int aloituksenAlku = 0;

// Called repeatedly while hostAloitus waits for the clients; false gives the start up. Past the
// limit, clients in state 1 or 2 are dropped, while those at 3 or above are kept.
bool aloitusKierros()
{
    if (lopetaPyynto)
        return false;
    if (verkkoAika() - aloituksenAlku > ALOITUKSEN_RAJA_MS)
        for (int i = 1; i < PELAAJIA; i++)
            if (tcpsoketit[i].soketti && tila[i] > 0 && tila[i] < 3)
                disconnect(i, "it did not answer the start");
    return true;
}

// With oldframecounter at 100, a framecounter of 101 is on time; 102 or more adds one late frame,
// however many are due.
void freiminAlussa()
{
    luvut.freimeja++;
    // The frame about to be simulated is oldframecounter + 1; the clock is past it.
    if (framecounter - oldframecounter > 1)
        luvut.myohassa++;
}

bool ihmisiaOttelussa()
{
    for (int k = 0; k < players && k < PELAAJIA; k++)
        if (player[k].ihmispelaaja)
            return true;
    return false;
}

void otteluKierros()
{
    std::fflush(stdout);
    if (lopetaPyynto) {
        // As a host that leaves: every client hears it and goes back to its menus.
        hostQuit();
        luvut.loppu = "the server was stopped";
        netGameQuit = true;
        return;
    }
    // A human whose connection was lost may still come back to its slots.
    if (!ihmisiaOttelussa() && !paluuOdottaa()) {
        hostQuit();
        luvut.loppu = "every human left";
        netGameQuit = true;
        return;
    }
    // Nobody joins a running match: a knock is let in and shown out at once.
    for (TCPsocket s; tcpsoketit[0].soketti && (s = SDLNet_TCP_Accept(tcpsoketit[0].soketti)) != nullptr;) {
        // Accept returns null when nobody is waiting, so the loop empties the queue without
        // blocking the match.
        loki("refused: a connection during match %i", palvelin.otteluita);
        SDLNet_TCP_Close(s);
    }
}

void voitonJalkeen()
{
    luvut.voitto = true;
    const int alku = verkkoAika();
    while (verkkoAika() - alku < VOITON_LAHETYS_MS) {
        bool tyhja = true;
        for (int i = 1; i < PELAAJIA; i++) {
            Yhteys& y = tcpsoketit[i];
            if (!y.soketti)
                continue;
            // A failed connection is dropped and does not count as unfinished, so it cannot
            // prolong the wait for the others.
            if (!tyhjennaJono(y))
                disconnect(i, "a send failed");
            else if (y.jonossa > 0)
                tyhja = false;
        }
        if (tyhja)
            break;
        // The short sleep keeps the wait from using a whole processor core.
        SDL_Delay(10);
    }
}

std::string pilotit()
{
    std::string s;
    for (int k = 0; k < players && k < PELAAJIA; k++) {
        // k numbers the pilots of the match, while names and teams are kept by lobby slot, so the
        // index has to be translated first.
        const int slotti = pelaajanSlotti[k];
        s += k ? ", " : "";
        s.append(netnick[slotti], strnlen(netnick[slotti], 10));
        s += " (team " + std::to_string(mptiimi[slotti] + 1) + (player[k].ihmispelaaja ? ")" : ", computer)");
    }
    return s;
}

std::string voittajat()
{
    const NetVoitto v = hostinVoitto();
    if (v.tiimi < 0)
        return "nobody won";
    std::string s = "team " + std::to_string(v.tiimi + 1) + " won:";
    for (int m = 0; m < v.maara; m++) {
        const int k = v.paikat[m];
        // Pilots from verkkopelaajia upwards have no entry to look up here; their number is used
        // as the slot itself.
        const int slotti = k < verkkopelaajia ? pelaajanSlotti[k] : k;
        s += m ? ", " : " ";
        s.append(netnick[slotti], strnlen(netnick[slotti], 10));
    }
    if (v.krediitit >= 0)
        s += " with " + std::to_string(v.krediitit) + " credits";
    return s;
}

void suljeAsiakkaat()
{
    int n = 0;
    for (int i = 1; i < PELAAJIA; i++) {
        if (tcpsoketit[i].soketti) {
            // One last try to send what is queued; the result does not matter, as the connection
            // goes either way.
            tyhjennaJono(tcpsoketit[i]);
            n++;
        }
        // Done for empty places too, so each client place ends up reset. Place 0 is left out,
        // which keeps the port open for the next lobby.
        irrotaYhteys(tcpsoketit[i]);
        tila[i] = 0;
        pelaajiasoketista[i] = 0;
        unohda(i);
    }
    if (n > 0)
        loki("closed: %i client connections", n);
}

} // namespace

// Writes one line with a UTC time and flushes it, so the log is current even if the process dies.
// Text that came from a client must be passed as an argument, never as muoto, because a percent
// sign in it would be read as a format.
void loki(const char* muoto, ...)
{
    std::FILE* f = palvelinLoki ? palvelinLoki : stdout;
    char aika[32];
    const std::time_t nyt = std::time(nullptr);
    std::tm t;
    gmtime_r(&nyt, &t);
    std::strftime(aika, sizeof(aika), "%Y-%m-%dT%H:%M:%SZ", &t);
    std::fprintf(f, "%s ", aika);
    va_list a;
    va_start(a, muoto);
    std::vfprintf(f, muoto, a);
    va_end(a);
    std::fputc('\n', f);
    std::fflush(f);
}

void asennaSignaalit()
{
    struct sigaction s = {};
    s.sa_handler = pysayta;
    sigemptyset(&s.sa_mask);
    sigaction(SIGINT, &s, nullptr);
    sigaction(SIGTERM, &s, nullptr);
    s.sa_handler = lueUudelleen;
    sigaction(SIGHUP, &s, nullptr);
    // Writing to a connection the other end has closed would otherwise kill the process; ignored,
    // the write returns an error that the send code can handle.
    s.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &s, nullptr);
}

bool avaaKuuntelija(int portti)
{
    IPaddress a;
    TCPsocket s = nullptr;
    if (SDLNet_ResolveHost(&a, nullptr, static_cast<Uint16>(portti)) == 0)
        s = SDLNet_TCP_Open(&a);
    if (!s) {
        loki("error: cannot listen on port %i: %s", portti, SDLNet_GetError());
        return false;
    }
    // Reached only once the new socket is open, so a failure above leaves the listener as it was.
    irrotaYhteys(tcpsoketit[0]);
    tcpsoketit[0].soketti = s;
    tila[0] = 1;
    loki("listening: port %i", portti);
    return true;
}

void asetaAulaan(const PalvelimenAsetukset& a)
{
    playerslots = a.pelaajia;
    for (int s = 0; s < PELAAJIA; s++) {
        mptiimi[s] = a.tiimit[s];
        // With 8 players of which 2 are computers, slots 0-5 are for humans, 6 and 7 for computers
        // and the rest closed. A human already in slots 0-5 stays when settings are read again.
        if (s >= a.pelaajia)
            mpstatus[s] = SLOT_SULJETTU;
        else if (s >= a.pelaajia - a.tietokoneita)
            mpstatus[s] = SLOT_CPU;
        else if (mpstatus[s] != SLOT_IHMINEN)
            mpstatus[s] = SLOT_AUKI;
    }
    gamemode = a.muoto;
    mpcredits = a.krediitit;
    fullcredits = a.krediitit;
    calculatefps = static_cast<float>(a.fps);
    paivitaPelaajat();
}

void avaaAula()
{
    alustaHostLobby(0);
    palvelin.aloitus = Aloitus();
    // Comes after the lobby's own set-up so that the configured slots and mode have the last word.
    asetaAulaan(palvelin.asetukset);
    loki("lobby: open for match %i: %s", palvelin.otteluita + 1, kuvaaAsetukset(palvelin.asetukset).c_str());
}

int ihmisiaAulassa()
{
    int n = 0;
    for (int s = 0; s < playerslots && s < PELAAJIA; s++)
        n += mpstatus[s] == SLOT_IHMINEN && pelaajasoketista[s] >= 1;
    return n;
}

void kerroKaikille(const std::string& teksti)
{
    lahetaRiviKlienteille(teksti.c_str(), static_cast<int>(teksti.size()));
    loki("say: %s", teksti.c_str());
}

// Called on every lobby pass with the current time in milliseconds; returns true on the pass in
// which the match should begin. What it has to remember between passes is kept in
// palvelin.aloitus.
bool aloitusAskel(int ihmisia, int nyt)
{
    Aloitus& a = palvelin.aloitus;
    const PalvelimenAsetukset& c = palvelin.asetukset;
    if (ihmisia <= 0) {
        if (a.laskee)
            kerroKaikille("countdown stopped: nobody is left");
        // An empty lobby also forgets an earlier /start, so the next arrivals begin from nothing.
        a = Aloitus();
        return false;
    }
    // A /start stands in for the minimum number of pilots and stays in force, so a later departure
    // does not stop that countdown while someone remains.
    const bool riittaa = ihmisia >= c.aloittajia || a.pyydetty;
    if (!a.laskee && riittaa) {
        a.laskee = true;
        a.loppuu = nyt + c.laskenta * 1000;
        // The opening line has already named this number, so only smaller ones are announced
        // later.
        a.kerrottu = c.laskenta;
        kerroKaikille("the match starts in " + std::to_string(c.laskenta) + " s (" + std::to_string(ihmisia) +
                      " pilots here; type /ready to start sooner)");
    } else if (a.laskee && !riittaa) {
        a.laskee = false;
        const int puuttuu = c.aloittajia - ihmisia;
        kerroKaikille("countdown stopped: waiting for " + std::to_string(puuttuu) + " more pilot" +
                      (puuttuu == 1 ? "" : "s") + " (or /start)");
    }
    if (!a.laskee)
        return false;
    bool kaikki = true;
    int tuojia = 0;
    for (int i = 1; i < PELAAJIA; i++)
        if (tcpsoketit[i].soketti && tila[i] > 0 && pelaajiasoketista[i] > 0) {
            tuojia++;
            kaikki = kaikki && a.valmis[i];
        }
    // kaikki starts out true, so without the count a lobby with no joined connection would pass as
    // ready.
    if (tuojia > 0 && kaikki) {
        kerroKaikille("everyone is ready: the match starts");
        return true;
    }
    if (nyt - a.loppuu >= 0) {
        kerroKaikille("the match starts");
        return true;
    }
    // Rounds up to whole seconds: 2001 ms left gives 3, 2000 gives 2 and 1 gives 1.
    const int jaljella = (a.loppuu - nyt + 999) / 1000;
    // From a countdown of 10 this announces 5, 3, 2 and 1. The comparison with kerrottu keeps a
    // number from being repeated on the many passes within one second.
    if (jaljella < a.kerrottu && (jaljella <= 3 || jaljella % 5 == 0)) {
        a.kerrottu = jaljella;
        kerroKaikille(std::to_string(jaljella) + " s");
    }
    return false;
}

void palvelinChat(int i, const char* teksti, int pituus)
{
    if (i < 1 || i >= PELAAJIA || pituus < 0)
        return;
    // The text may lack a terminator, so it ends at the first zero byte or after pituus bytes.
    std::string t(teksti, strnlen(teksti, static_cast<size_t>(pituus)));
    const std::string nimi(tcpnick[i][0], strnlen(tcpnick[i][0], 10));
    loki("chat: connection %i \"%s\": %s", i, nimi.c_str(), t.c_str());
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    // A connection without players gets its line logged but cannot steer the start.
    if (pelaajiasoketista[i] <= 0)
        return;
    if (t == "/start" && !palvelin.aloitus.pyydetty) {
        palvelin.aloitus.pyydetty = true;
        kerroKaikille(nimi + " asked for the start");
    } else if (t == "/ready" && !palvelin.aloitus.valmis[i]) {
        // Kept even when no countdown is running; it is weighed once one starts.
        palvelin.aloitus.valmis[i] = true;
        kerroKaikille(nimi + " is ready");
    }
}

bool aulaKierros()
{
    hostLobbyKierros();
    // Follows the network pass so that connections and names received in it are reported at once.
    seuraaLiittymisia();
    return aloitusAskel(ihmisiaAulassa(), verkkoAika());
}

bool pelaaOttelu()
{
    // Must be set before hostAloitus, because aloitusKierros measures its limit from here.
    aloituksenAlku = verkkoAika();
    if (!hostAloitus(aloitusKierros)) {
        hostQuit();
        return false;
    }
    palvelin.otteluita++;
    luvut = Luvut();
    for (int i = 1; i < PELAAJIA; i++)
        luvut.asiakkaita += tcpsoketit[i].soketti != nullptr;
    loki("start: match %i, %s, %s %i, %.0f fps, %i pilots: %s", palvelin.otteluita, pelimuodot[gamemode],
         gamemode <= 1 ? "credits" : "score limit", mpcredits, static_cast<double>(calculatefps), players,
         pilotit().c_str());
    luvut.alku = verkkoAika();
    luvut.cpuAlku = prosessorinSekunnit();
    luvut.tavuja = lahetettyjaTavuja;
    const HostinKierros k = {waitFrame, freiminAlussa, otteluKierros, voitonJalkeen};
    ajaHostPeli(k);
    const double sekunteja = (verkkoAika() - luvut.alku) / 1000.0;
    const double cpu = prosessorinSekunnit() - luvut.cpuAlku;
    const unsigned long long tavuja = lahetettyjaTavuja - luvut.tavuja;
    loki("end: match %i after %.1f s: %s", palvelin.otteluita, sekunteja,
         luvut.voitto ? voittajat().c_str() : luvut.loppu);
    // Rates are worked out only when their divisor is above zero. 1,200,000 bytes in 60 s to 4
    // clients gives 5000 bytes/s per client; 3 s of processor time over 6000 frames gives 500 us.
    loki("figures: match %i: frames %ld, late %ld, sent %llu bytes (%.0f bytes/s per client, %i clients), "
         "cpu %.1f us per frame, rss %ld kB",
         palvelin.otteluita, luvut.freimeja, luvut.myohassa, tavuja,
         sekunteja > 0 && luvut.asiakkaita > 0 ? static_cast<double>(tavuja) / sekunteja / luvut.asiakkaita : 0.0,
         luvut.asiakkaita, luvut.freimeja > 0 ? cpu * 1e6 / static_cast<double>(luvut.freimeja) : 0.0, asuvaMuistiKt());
    suljeAsiakkaat();
    return !lopetaPyynto;
}

void lueAsetuksetUudelleen()
{
    // The command line is read into a separate copy, so an error leaves the settings in use
    // untouched.
    PalvelimenAsetukset uusi;
    std::string tiedosto, virhe;
    if (lueKomentorivi(uusi, palvelin.argc, palvelin.argv, tiedosto, virhe) != KOMENTORIVI_AJA) {
        loki("reload: %s; the settings in use stay", virhe.c_str());
        return;
    }
    if (uusi.portti != palvelin.asetukset.portti) {
        // The new port is opened before the old one closes, so a bad one keeps the server reachable.
        TCPsocket vanha = tcpsoketit[0].soketti;
        // Emptied first so that avaaKuuntelija finds no old socket to release; vanha holds it
        // until the outcome is known.
        tcpsoketit[0].soketti = nullptr;
        if (!avaaKuuntelija(uusi.portti)) {
            tcpsoketit[0].soketti = vanha;
            // Only the port falls back to the old one; the other new settings still take effect
            // below.
            uusi.portti = palvelin.asetukset.portti;
        } else if (vanha) {
            SDLNet_TCP_Close(vanha);
        }
    }
    palvelin.asetukset = uusi;
    asetaAulaan(uusi);
    loki("reload: %s", kuvaaAsetukset(uusi).c_str());
}

void suljePalvelin()
{
    suljeAsiakkaat();
    irrotaYhteys(tcpsoketit[0]);
    tila[0] = 0;
    hostpeli = false;
}

namespace {

void paluuLoki(int i, const char* mita)
{
    if (i > 0)
        loki("rejoin: connection %i: %s", i, mita);
    else
        loki("refused: a connection during match %i: %s", palvelin.otteluita, mita);
}

} // namespace

void asennaKuulijat(bool paalle)
{
    katkaisuKuulija = paalle ? katkaisu : nullptr;
    paluuKuulija = paalle ? paluuLoki : nullptr;
    chatKuulija = paalle ? palvelinChat : nullptr;
}

// Returns 3 when the port cannot be opened and 0 after a requested stop.
int ajaPalvelin()
{
    asennaKuulijat(true);
    if (!avaaKuuntelija(palvelin.asetukset.portti))
        return 3;
    for (;;) {
        avaaAula();
        bool alkaa = false;
        while (!alkaa && !lopetaPyynto) {
            if (lueUudelleenPyynto) {
                // Cleared before the reading, so a signal that arrives meanwhile causes another
                // one. The flag is looked at only in the lobby; a request made during a match
                // waits for the next lobby.
                lueUudelleenPyynto = 0;
                lueAsetuksetUudelleen();
            }
            alkaa = aulaKierros();
        }
        if (lopetaPyynto) {
            hostQuit();
            loki("stop: in the lobby");
            break;
        }
        if (!pelaaOttelu()) {
            loki("stop: during match %i", palvelin.otteluita);
            break;
        }
    }
    suljePalvelin();
    asennaKuulijat(false);
    return 0;
}

// The network match's simulation side: the host's receiving, respawns and state message,
// the client's applying of it and its buttons.
#include "netpeli.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Alustuksia.h"
#include "Player_epadit.h"
#include "ctf.h"
#include "domination.h"
#include "laajennus.h"
#include "loki.h"
#include "main.h"
#include "net.h"
#include "netav.h"
#include "paluu.h"
#include "scene.h"
#include "sieni.h"
#include "tahti.h"
#include "tilasto.h"
#include "verkkojalki.h"

// Runs both ends of a network match. Each host frame reads the clients' messages, advances the
// simulation, settles respawns and sends one state message. On the client, incoming messages
// update the same global tables of pilots, projectiles, asteroids and objectives, and the local
// buttons go back. Both ends pass received bytes through puraViestit, which hands whole messages
// to hostPeliViesti or joinPeliViesti. The writer kirjotaPal and the reader otaPal must agree
// field by field, since nothing in the message marks where a section begins. aloitaHostPeli or
// aloitaJoinPeli resets the shared state before the first frame.
bool netGameQuit = false;
// When set, this callback chooses a ship in place of the random draw. The host passes the pilot's
// number twice; the client passes its local index first and the pilot's number in the match
// second.
void (*netAlusvalinta)(int localplayer, int netplayer) = nullptr;
// On the host this counts simulated network frames, on the client state messages applied. It is 16
// bits wide and wraps, so differences must be taken modulo 65536, as klientinFreimit does.
unsigned short netframe = 0;
unsigned short netframe2 = 0;
int yhteyksia = 0;
int asteroidipaivitysaika = 0;
int paivitettavaasteroidi = 0;
// Client only: maps a local pilot's index to its pilot number in the match, filled in by otaP2a
// and read by joinValinnat.
char pelaajanumero[PELAAJIA];
bool voittoSaapui = false;
unsigned char voittoviesti[12 + 4 * PELAAJIA];
int voittoviestinPituus = 0;

namespace {

// Respawn states of a pilot on the host.
enum { UUSI_EI, UUSI_ILMOITA, UUSI_VALITSE, UUSI_VALITTU, UUSI_KYSYTTY };
// Announcement states of a projectile slot.
enum { PATI_TUNTEMATON, PATI_UUSI, PATI_KERROTTU, PATI_KUOLLUT };

// Slot 0 is never a client, because it stands for the host itself. Callers ask again after
// anything that may have dropped the connection.
bool asiakas(int i)
{
    return i > 0 && i < PELAAJIA && tcpsoketit[i].soketti && tila[i] > 0;
}

// Any send may drop a connection, so the count is taken again rather than kept by hand.
void laskeYhteydet()
{
    yhteyksia = 0;
    for (int i = 1; i < PELAAJIA; i++)
        yhteyksia += asiakas(i);
}

// The connection that steers pilot k: 0 the host's own machine, -2 the computer, 1..15 a client.
int ohjaaja(int k)
{
    // Pilots numbered from verkkopelaajia upwards have no connection, so pelaajanSoketti is read
    // only for the ones below it.
    if (k < 0 || k >= verkkopelaajia)
        return -2;
    return pelaajanSoketti[k];
}

// A ship type trunc(random(24)); the rare 24 itself is no ship and is drawn again.
int arvoAlus()
{
    int k;
    do
        k = static_cast<int>(random(24));
    while (k < 0 || k >= ALUKSIA);
    return k;
}

// The start ship: trunc(random(10000) / 10001 * 24), 24 and above wrapping.
int alkuAlus()
{
    int k = static_cast<int>(random(10000) / 10001 * ALUKSIA);
    while (k >= ALUKSIA)
        k -= ALUKSIA;
    return k < 0 ? 0 : k;
}

// A placed pilot: its start debris, and its death clock moves past the host's wait at 200.
void paikalle(Player& p)
{
    p.laitaAlkuSirpaleet();
    p.kuolema--;
}

// Capture the flower: every flower at home and disabled, then the flowers of the teams in play.
void kukatAlkuun()
{
    for (int i = 0; i < cpisteita; i++) {
        cpiste[i].enabled = false;
        cpiste[i].x = alkupiste[i].x;
        cpiste[i].y = alkupiste[i].y;
        cpiste[i].player = KOTONA;
    }
    for (int k = 0; k < players; k++) {
        // The team number doubles as the index of its flower, so a pilot whose team has no flower
        // here must be passed over.
        int t = player[k].tiimi;
        if (t >= 0 && t < cpisteita)
            cpiste[t].enabled = true;
    }
}

// The flag decides whether kirjotaTavoitteet sends the mushrooms: the host passes true so that its
// first state message carries them all, the client false because it only receives them.
void sienetAlkuun(bool lahetettavaksi)
{
    for (int i = 0; i < spisteita; i++) {
        spiste[i].x = 0;
        spiste[i].y = 50;
        spiste[i].uusiks = lahetettavaksi;
    }
}

// The tables are flat, with one row of `maksimi` slots for each pilot. With 100 slots, pilot 2's
// slot 5 would be at 2 * 100 + 5 = 205.
unsigned char& patiTila(unsigned char* taulu, int maksimi, int pelaaja, int j)
{
    return taulu[pelaaja * maksimi + j];
}

// Step 4 of the state message for one kind of projectile: budgeted state changes, then the
// new ones (netPati) and the dead ones (kuolevaPati), each list after its count.
void kirjotaPadit(Kursori& k, int& budjetti, bool erikois)
{
    // A slot goes from PATI_TUNTEMATON through PATI_UUSI to PATI_KERROTTU when it is announced,
    // and through PATI_KUOLLUT back to PATI_TUNTEMATON when its death is told. The tables are kept
    // once for all clients, not for each connection.
    unsigned char* taulu = erikois ? netepatilahetetaan : netpatilahetetaan;
    const int maksimi = erikois ? maksimiepadit : maksimipadit;
    auto paikkoja = [&](const Player& p) {
        int m = static_cast<int>(erikois ? p.alus.maxepadit : p.alus.maxpadit);
        return m < maksimi ? m : maksimi;
    };
    // Only state changes cost budget. When it runs out, the remaining slots keep their old state
    // and are looked at again in the next message, so a projectile is announced later; one that
    // dies before its turn is never mentioned.
    for (int p = 0; p < players && budjetti > 0; p++) {
        Player& pl = player[p];
        Pati* padit = erikois ? pl.epati : pl.pati;
        int m = paikkoja(pl);
        for (int j = 0; j < m && budjetti > 0; j++) {
            unsigned char& t = patiTila(taulu, maksimi, p, j);
            bool elossa = padit[j].aika > 0;
            if (t == PATI_TUNTEMATON && elossa) {
                t = PATI_UUSI;
                budjetti--;
            } else if ((t == PATI_KERROTTU || (erikois && t == PATI_UUSI)) && !elossa) {
                t = PATI_KUOLLUT;
                budjetti--;
            }
        }
    }
    for (int lista = 0; lista < 2; lista++) {
        const int haettu = lista == 0 ? PATI_UUSI : PATI_KUOLLUT;
        // The count comes before its list but is known only after it, so a zero holds its place
        // and is overwritten at the end. The check against k.koko is needed there because a full
        // buffer leaves no such byte to patch.
        int laskuri = k.kohta;
        int maara = 0;
        kirjotaTavu(k, 0);
        for (int p = 0; p < players; p++) {
            Player& pl = player[p];
            Pati* padit = erikois ? pl.epati : pl.pati;
            int m = paikkoja(pl);
            for (int j = 0; j < m; j++) {
                unsigned char& t = patiTila(taulu, maksimi, p, j);
                if (t != haettu)
                    continue;
                if (lista == 0) {
                    const Pati& q = padit[j];
                    netPati n = {q.x, q.y, q.xv, q.yv, q.kulma, static_cast<char>(p),
                                 static_cast<unsigned short>(j), q.r, q.g, q.b};
                    kirjotaNetpati(k, &n);
                    t = PATI_KERROTTU;
                } else {
                    kuolevaPati d = {static_cast<short>(j), static_cast<char>(p)};
                    kirjotaKuolevapati(k, &d);
                    // Back to unknown, so the next projectile fired into this slot is announced as
                    // a new one.
                    t = PATI_TUNTEMATON;
                }
                maara++;
            }
        }
        if (laskuri < k.koko)
            k.data[laskuri] = static_cast<unsigned char>(maara);
    }
}

void kirjotaTavoitteet(Kursori& k)
{
    if (gamemode == 2) {
        kirjotaTavu(k, dpisteita);
        // A team is sent as one byte: the -1 that aloitaHostPeli gives every point becomes 255,
        // and the client reads it back as a signed byte.
        for (int i = 0; i < dpisteita; i++)
            kirjotaTavu(k, dpiste[i].tiimi & 0xFF);
    } else if (gamemode == 3) {
        int maara = 0;
        // The count must use the same test as the loop that writes the records, or the client
        // would read the bytes after them as flowers.
        for (int i = 0; i < cpisteita; i++)
            maara += cpiste[i].enabled;
        kirjotaTavu(k, maara);
        for (int i = 0; i < cpisteita; i++)
            if (cpiste[i].enabled)
                kirjotaCPiste(k, &cpiste[i]);
    } else if (gamemode == 4) {
        int maara = 0;
        // Only mushrooms marked as changed are sent, each with its index. Clearing the mark below
        // makes this a single announcement, so whoever moves a mushroom must set it again.
        for (int i = 0; i < spisteita; i++)
            maara += spiste[i].uusiks;
        kirjotaTavu(k, maara);
        for (int i = 0; i < spisteita; i++) {
            if (!spiste[i].uusiks)
                continue;
            kirjotaTavu(k, i);
            kirjotaSPiste(k, &spiste[i]);
            spiste[i].uusiks = false;
        }
    }
}

// "p2a" to every connection with pilots waiting to be asked for a ship:
//   "p2a"  c  c x (its index among the connection's pilots, pilot)  "plo;" zero  three zeros
void kysyAlukset()
{
    // One message serves all of a connection's waiting pilots, so the outer loop passes over a
    // connection that has already been asked in this call.
    bool kysytty[PELAAJIA] = {};
    for (int k = 0; k < players; k++) {
        int c = ohjaaja(k);
        if (playeruudestaan[k] != UUSI_VALITSE || c <= 0 || c >= PELAAJIA || kysytty[c] || !asiakas(c))
            continue;
        kysytty[c] = true;
        // The size is exact for four pilots: tag 3, count 1, pairs 4 x 2, "plo;" with its zero 5
        // and three zeros make 20 bytes. The bound on `oma` keeps the pairs within it.
        unsigned char msg[12 + 2 * 4];
        Kursori w = kursori(msg, sizeof(msg));
        kirjotaTavut(w, "p2a", 3);
        int laskuri = w.kohta;
        kirjotaTavu(w, 0);
        // `oma` counts the connection's pilots whether they wait or not, because the client knows
        // them by that position. If it steers pilots 2, 5 and 7 and only the last two wait, the
        // pairs are (1, 5) and (2, 7) and the count is 2.
        int oma = 0, maara = 0;
        for (int m = 0; m < players && oma < 4; m++) {
            if (ohjaaja(m) != c)
                continue;
            if (playeruudestaan[m] == UUSI_VALITSE) {
                kirjotaTavu(w, oma);
                kirjotaTavu(w, m);
                // In this state the pilot is not asked again in later frames, and only in this
                // state does hostPeliViesti accept a ship for it.
                playeruudestaan[m] = UUSI_KYSYTTY;
                maara++;
            }
            oma++;
        }
        msg[laskuri] = static_cast<unsigned char>(maara);
        kirjotaTavut(w, "plo;", 5);
        kirjotaTavut(w, "\0\0\0", 3);
        debugRivi("p2a socketille %i, %i pelaajaa\n", c, maara);
        lahetaSoketille(c, msg, w.kohta);
    }
}

// The client's side of "victory": the winning team and, after a death match, the scores; the
// loop then closes the connection and shows the screen. A malformed one changes nothing.
void voittoSaapuu(const unsigned char* msg, int n)
{
    if (!otaVoitto(msg, n))
        return;
    // The copy is cut to the buffer's size, and the stored length is the cut one, so readers of
    // voittoviesti must go by voittoviestinPituus.
    int m = n < static_cast<int>(sizeof(voittoviesti)) ? n : static_cast<int>(sizeof(voittoviesti));
    std::memcpy(voittoviesti, msg, static_cast<size_t>(m));
    voittoviestinPituus = m;
    voittoSaapui = true;
    netGameQuit = true;
}

// No length is passed: puraViestit hands over only whole messages, so the pairs that the count
// promises are there. A pair naming a local pilot or a match pilot out of range is skipped without
// stopping the rest.
void otaP2a(const unsigned char* msg)
{
    int c = msg[3];
    for (int r = 0; r < c; r++) {
        int l = msg[4 + 2 * r];
        int p = msg[5 + 2 * r];
        if (l >= joinaavia || l >= PELAAJIA || p >= players)
            continue;
        // On the client this table is indexed by local pilot, on the host by pilot number in the
        // match. joinValinnat picks the request up from here.
        playeruudestaan[l] = UUSI_VALITSE;
        pelaajanumero[l] = static_cast<char>(p);
    }
}

void otaKuollutPati(const kuolevaPati& d, bool erikois)
{
    // Going through unsigned char turns a negative pilot number into one of 128 or more, so the
    // single upper bound rejects it too.
    int p = static_cast<unsigned char>(d.pelaaja);
    if (p >= players || d.pati < 0 || d.pati >= (erikois ? maksimiepadit : maksimipadit))
        return;
    Player& pl = player[p];
    Pati& q = erikois ? pl.epati[d.pati] : pl.pati[d.pati];
    // Zeroing the whole slot also sets `aika` to 0, which is what marks a projectile as dead.
    std::memset(&q, 0, sizeof(q));
}

// Explosions, little men and slime travel as raw floats: one that is no number is no place.
bool aarellinen(float v)
{
    return std::isfinite(v);
}

// "pal", applied in the order it was written; the framing has already checked every count.
void otaPal(unsigned char* msg, int n)
{
    Kursori k = kursori(msg, n);
    k.kohta = 3;
    int pilotteja = lueTavu(k);
    for (int p = 0; p < pilotteja; p++) {
        // Records beyond the local table are stepped over by their size, since the cursor must
        // land exactly on the asteroid count.
        if (p < PELAAJIA)
            lueCoords(&player[p], k);
        else
            k.kohta += coordkoko;
    }
    tahtiKoordinaatit(pilotteja);
    netframe++;
    jalkiSaapui(netframe);
    int asteroideja = lueTavu(k);
    for (int a = 0; a < asteroideja; a++) {
        int i = lueTavu(k);
        if (i < ASTEROIDEJA) {
            lueAsteroidi(&asteroidi[i], k);
        } else {
            // An asteroid with an index out of range is still read, into a throwaway, because only
            // reading it moves the cursor to the next record.
            Pati roska;
            lueAsteroidi(&roska, k);
        }
    }
    int liput = lueTavu(k);
    if (liput & 1) {
        asteroidipox paikka;
        lueAsteroidipox(&paikka, k);
        if (aarellinen(paikka.x) && aarellinen(paikka.y)) {
            arajahdys = paikka;
            asteroidirajahtaa = true;
        }
    }
    for (int r = 0; r < (liput >> 2); r++) {
        int p = lueTavu(k);
        asteroidipox paikka;
        lueAsteroidipox(&paikka, k);
        // The pilot and position are checked after both have been read, so a rejected explosion
        // does not shift what follows.
        if (p < players && aarellinen(paikka.x) && aarellinen(paikka.y)) {
            playerrajahtaa[p] = true;
            prajahdys[p] = paikka;
        }
    }
    if (liput & 2) {
        int r = lueTavu(k);
        for (int j = 0; j < r; j++) {
            int p = lueTavu(k);
            int tyyppi = lueTavu(k);
            if (p >= players || tyyppi >= ALUKSIA)
                continue;
            // Respawns must come before the projectile lists: otaUusiPati takes lifetime, energy
            // and size from the pilot's ship, so a shot in the same message needs the new ship in
            // place.
            player[p].uudestaan(alus[tyyppi]);
            player[p].laitaAlkuSirpaleet();
            tahtiUudestaan(p);
        }
    }
    // The four lists follow the two kirjotaPadit calls: 0 new and 1 dead primaries, 2 new and 3
    // dead specials. Even numbers therefore carry netPati records and odd ones kuolevaPati.
    for (int lista = 0; lista < 4; lista++) {
        bool erikois = lista >= 2;
        int maara = lueTavu(k);
        for (int j = 0; j < maara; j++) {
            if (lista % 2 == 0) {
                netPati uusi;
                lueNetpati(&uusi, k);
                otaUusiPati(uusi, erikois);
            } else {
                kuolevaPati kuollut;
                lueKuolevapati(&kuollut, k);
                otaKuollutPati(kuollut, erikois);
            }
        }
    }
    int miehet = lueTavu(k);
    for (int j = 0; j < (miehet >> 1); j++) {
        pikkumiessiirto s;
        luePikkumiessiirto(&s, k);
        if (kelpaaSiirto(s))
            otaSiirto(s, 70);
    }
    if (miehet & 1) {
        limajuttu l;
        lueLimajuttu(&l, k);
        if (l.player >= 0 && l.player < players && l.kohta >= 0 && l.kohta < LIMOJA && aarellinen(l.x) &&
            aarellinen(l.y)) {
            Pati& b = player[l.player].lima[l.kohta];
            b.x = l.x;
            b.y = l.y;
            b.aika = 400;
        }
    }
    if (gamemode == 2) {
        int f = lueTavu(k);
        for (int j = 0; j < f; j++) {
            int t = lueMerkkitavu(k);
            // Teams for points this machine does not have are read and dropped, which keeps the
            // cursor in step with the host's count.
            if (j < dpisteita)
                dpiste[j].tiimi = t;
        }
    } else if (gamemode == 3) {
        int c = lueTavu(k);
        for (int j = 0; j < c; j++) {
            CPiste piste;
            lueCPiste(&piste, k);
            int i = static_cast<unsigned char>(piste.numero);
            if (i < cpisteita)
                cpiste[i] = piste;
        }
    } else if (gamemode == 4) {
        int c = lueTavu(k);
        for (int j = 0; j < c; j++) {
            int i = lueTavu(k);
            SPiste piste;
            lueSPiste(&piste, k);
            if (i >= spisteita)
                continue;
            // Only the position is taken over, so the client's `uusiks` mark stays as sienetAlkuun
            // left it.
            spiste[i].x = piste.x;
            spiste[i].y = piste.y;
            debugRivi("vastaanotettu sieni:l=%i,x=%f,y=%f\n", i, static_cast<double>(piste.x),
                        static_cast<double>(piste.y));
        }
    }
}

// The length is compared first, so a message shorter than the tag is never read past its end. Only
// the beginning has to match, so the order of tests matters if one tag ever begins another.
bool alkaa(const unsigned char* msg, int n, const char* tunnus)
{
    int t = static_cast<int>(std::strlen(tunnus));
    return n >= t && std::memcmp(msg, tunnus, static_cast<size_t>(t)) == 0;
}

} // namespace

// --- Host ---

void aloitaHostPeli()
{
    laskeYhteydet();
    hostpeli = true;
    joinpeli = false;
    netframe = 0;
    aloitaOttelunTilasto();
    netGameQuit = false;
    pistepeli = false;
    // The host hands out every ship itself; the frame step must not buy starting ships.
    ekapisteframe = false;
    asteroidipaivitysaika = 0;
    paivitettavaasteroidi = 0;
    for (int k = 0; k < players; k++) {
        Player& p = player[k];
        p.kuolema = 0;
        playerrajahtaa[k] = false;
        if (gamemode == 0 || gamemode == 1) {
            // Mode 0 lets each pilot choose a ship before the start, while mode 1 announces the
            // drawn one at once. Both give the starting credits and play for points; the other
            // modes start from zero points.
            playeruudestaan[k] = gamemode == 0 ? UUSI_VALITSE : UUSI_ILMOITA;
            p.pisteet = static_cast<float>(mpcredits);
            pistepeli = true;
        } else {
            playeruudestaan[k] = UUSI_ILMOITA;
            p.pisteet = 0;
        }
    }
    if (gamemode == 3)
        kukatAlkuun();
    if (gamemode == 2)
        for (int i = 0; i < dpisteita; i++)
            dpiste[i].tiimi = -1;
    if (gamemode == 4)
        sienetAlkuun(true);
    // Every pilot gets a drawn ship, even those still to choose, so that none is without one. The
    // ones in UUSI_ILMOITA are announced by the first state message.
    for (int k = 0; k < players; k++)
        player[k].uudestaan(alus[alkuAlus()]);
    // What clients knew of an earlier match is gone: they start with no projectiles.
    std::memset(netpatilahetetaan, 0, static_cast<size_t>(maksimipadit) * PELAAJIA);
    // Zero is PATI_TUNTEMATON, so clearing the bytes is enough to make every slot unknown.
    std::memset(netepatilahetetaan, 0, static_cast<size_t>(maksimiepadit) * PELAAJIA);
    // A transfer counts as waiting while its `aika` is above 0; kirjotaPal sends such entries and
    // sets them back to 0.
    for (pikkumiessiirto& s : siirrot)
        s.aika = 0;
    asteroidirajahtaa = false;
    limalaitetaan = false;
    annaAvaimet();
}

void hostKuuntelePeli()
{
    hostinPaluut();
    int nyt = verkkoAika();
    // Once per `timeoutaika` each client loses one round, and any received bytes restore the full
    // TIMEOUT_KIERROKSIA. Only a client silent for that many rounds in a row is dropped.
    if (nyt - timeouttarkistettu >= timeoutaika) {
        timeouttarkistettu = nyt;
        for (int i = 1; i < PELAAJIA; i++) {
            if (!asiakas(i))
                continue;
            if (--timeout[i] <= 0)
                disconnect(i);
        }
    }
    for (int i = 1; i < PELAAJIA; i++) {
        if (!asiakas(i))
            continue;
        // Bytes left in the queue by earlier frames go out first; a failure here means the
        // connection is gone, so it is not read.
        if (!tyhjennaJono(tcpsoketit[i])) {
            std::printf("SDLNet_TCP_Send: %s\n", std::strerror(errno));
            disconnect(i, "a send failed");
            continue;
        }
        // A few reads at most, so one busy client cannot hold up the frame.
        for (int luku = 0; luku < 4 && asiakas(i); luku++) {
            int n = vastaanota(tcpsoketit[i]);
            if (n == VASTAANOTTO_VIRHE) {
                std::printf("SDLNet_TCP_Recv: %s\n", std::strerror(errno));
                disconnect(i, "a receive failed");
                break;
            }
            // A closed peer (0) and nothing to read (-2) both end the reading without renewing the
            // countdown, so a connection closed at the far end runs out at the latest by its
            // timeout.
            if (n <= 0)
                break;
            timeout[i] = TIMEOUT_KIERROKSIA;
            paluuKuultu(i);
            // Unpacking after each read, not after all four, frees receive buffer space for the
            // next one. A handler may drop the connection, which is why the loop condition asks
            // asiakas again.
            puraViestit(tcpsoketit[i], HOSTILLE, hostPeliViesti, i);
        }
    }
    laskeYhteydet();
}

void hostKasittele(unsigned char* msg, int result, int i)
{
    if (i < 1 || i >= PELAAJIA || result <= 0)
        return;
    timeout[i] = TIMEOUT_KIERROKSIA;
    Yhteys& y = tcpsoketit[i];
    // The release counter is remembered because a handler may drop the connection midway. The rest
    // of the bytes would then belong to a peer that is gone, and the loop stops.
    unsigned sukupolvi = y.sukupolvi;
    while (result > 0 && y.sukupolvi == sukupolvi) {
        int otettu = lisaaSaapuneet(y, msg, result);
        puraViestit(y, HOSTILLE, hostPeliViesti, i);
        // When the buffer takes nothing the loop could not advance, so it ends instead of running
        // forever.
        if (otettu == 0)
            break;
        msg += otettu;
        result -= otettu;
    }
}

void hostPeliViesti(int i, unsigned char* msg, int pituus)
{
    if (i < 1 || i >= PELAAJIA)
        return;
    if (alkaa(msg, pituus, "nap") && pituus >= 4) {
        // The bytes go to this connection's pilots in pilot order; extra bytes are ignored.
        int c = static_cast<signed char>(msg[3]);
        int tavu = 0;
        // `tavu` moves on only at pilots this connection steers, and it is bounded both by the
        // sender's count and by the real length. Pilots left without a byte keep their previous
        // buttons.
        for (int k = 0; k < players && tavu < c && 4 + tavu < pituus; k++) {
            if (ohjaaja(k) != i)
                continue;
            // Each bit is one button, matching lahetaNapitHostille. A byte of 84 is 64 + 16 + 4,
            // which sets pylos, pfire and pleft and releases the other three.
            int b = msg[4 + tavu++];
            Player& p = player[k];
            p.pylos = (b & 64) != 0;
            p.palas = (b & 2) != 0;
            p.pleft = (b & 4) != 0;
            p.pright = (b & 8) != 0;
            p.pfire = (b & 16) != 0;
            p.pease = (b & 32) != 0;
        }
    } else if (laajennusViestinPituus(msg, pituus) == LAAJENNUSVIESTI) {
        hostOtaLaajennukset(i, msg, pituus);
    } else if (hostOtaTahti(i, msg, pituus)) {
    } else if (alkaa(msg, pituus, "tiimit saatu")) {
        // One client's confirmation is answered to every connected client, not just to its sender.
        // The 17 bytes are the 16 characters and the closing zero.
        for (int j = 1; j < PELAAJIA; j++) {
            if (!asiakas(j))
                continue;
            debugRivi("sanottiin %i:lle:\"%s\"\n", j, "kaikki kunnossa;");
            lahetaSoketille(j, "kaikki kunnossa;", 17);
        }
    } else if (alkaa(msg, pituus, "alusv") && pituus >= 7) {
        // Read as signed, a byte of 128 or more becomes negative and fails the range check below.
        int p = static_cast<signed char>(msg[5]);
        int s = static_cast<signed char>(msg[6]);
        debugRivi("clientti %i, pelaaja %i, alus %i\n", i, p, s);
        // Only an answer to this connection's own request counts: anything else would place
        // a pilot that is flying, or one the connection does not steer.
        if (p < 0 || p >= players || s < 0 || s >= ALUKSIA || ohjaaja(p) != i ||
            playeruudestaan[p] != UUSI_KYSYTTY)
            return;
        Player& pl = player[p];
        // The host checks the price against its own points. A ship that is too dear costs nothing
        // and puts the pilot back to waiting, so kysyAlukset asks the client again.
        if (pl.pisteet >= alus[s].pistemaara) {
            pl.pisteet -= static_cast<float>(alus[s].pistemaara);
            pl.uudestaan(alus[s]);
            paikalle(pl);
            playeruudestaan[p] = UUSI_VALITTU;
        } else {
            playeruudestaan[p] = UUSI_VALITSE;
        }
    }
}

void playeritUudestaanJuttu()
{
    uudestaanSatunnaisilla();
    for (int k = 0; k < players; k++) {
        Player& p = player[k];
        // A pilot whose client went away before it answered is the computer's to choose now.
        if (playeruudestaan[k] == UUSI_KYSYTTY && ohjaaja(k) <= 0)
            playeruudestaan[k] = UUSI_VALITSE;
        // Covers pilots steered at the host's own machine (0) and by the computer (-2). They need
        // no question over the network and go straight to being announced.
        if (playeruudestaan[k] == UUSI_VALITSE && ohjaaja(k) <= 0) {
            if (netAlusvalinta)
                netAlusvalinta(k, k);
            else
                ostaSatunnainenAlus(p);
            paikalle(p);
            playeruudestaan[k] = UUSI_ILMOITA;
        }
        // An accepted answer from a client is promoted here, before hostLahetaPeli runs in the
        // same frame, so the new ship goes out with this frame's state.
        if (playeruudestaan[k] == UUSI_VALITTU)
            playeruudestaan[k] = UUSI_ILMOITA;
    }
}

// "pal", once per network frame to every client:
//   "pal"  n  n x coords (13)  a  a x (index, compact asteroid 10)
//   events: bit 0 asteroid burst (8), bit 1 respawn list, >> 2 pilot explosions (pilot, 8)
//   [burst] [explosions] [r, r x (pilot, ship)]
//   new primaries c, c x netPati (15); dead primaries c, c x kuolevaPati (2); the same for specials
//   2 x little-man transfers + slime flag, transfers (16 each), [slime (12)]
//   domination: f, f x team | capture the flower: c, c x CPiste (6) | mushroom: c, c x (index, SPiste 4)
//   "plo;" and a zero
int kirjotaPal(unsigned char* msg, int koko)
{
    Kursori k = kursori(msg, koko);
    kirjotaTavut(k, "pal", 3);
    kirjotaTavu(k, players);
    for (int p = 0; p < players; p++)
        kirjotaCoords(k, &player[p]);

    // Besides the asteroids marked elsewhere, one is refreshed in turn every third message: the
    // counter is set to 2, then falls to 1 and 0, and the next call marks another. A full round
    // takes 3 * ASTEROIDEJA messages.
    if (asteroidipaivitysaika < 1) {
        asteroidipaivitysaika = 2;
        asteroidiuudestaan[paivitettavaasteroidi] = true;
        paivitettavaasteroidi = (paivitettavaasteroidi + 1) % ASTEROIDEJA;
    } else {
        asteroidipaivitysaika--;
    }
    int asteroideja = 0;
    for (bool a : asteroidiuudestaan)
        asteroideja += a;
    kirjotaTavu(k, asteroideja);
    for (int i = 0; i < ASTEROIDEJA; i++) {
        if (!asteroidiuudestaan[i])
            continue;
        kirjotaTavu(k, i);
        kirjotaAsteroidi(k, &asteroidi[i]);
        // Writing uses up the mark, as it does for explosions, respawns and transfers below. The
        // message must therefore be built once per frame and shared by the clients; a second call
        // would lack these events.
        asteroidiuudestaan[i] = false;
    }

    int rajahdyksia = 0, uudestaan = 0;
    for (int p = 0; p < players; p++) {
        rajahdyksia += playerrajahtaa[p];
        uudestaan += playeruudestaan[p] == UUSI_ILMOITA;
    }
    // An asteroid burst, no respawns and three pilot explosions give 1 | 0 | 12 = 13. The client
    // gets them back as 13 & 1 = 1, 13 & 2 = 0 and 13 >> 2 = 3.
    kirjotaTavu(k, (asteroidirajahtaa ? 1 : 0) | (uudestaan > 0 ? 2 : 0) | (rajahdyksia << 2));
    if (asteroidirajahtaa)
        kirjotaAsteroidipox(k, &arajahdys);
    asteroidirajahtaa = false;
    for (int p = 0; p < players; p++) {
        if (!playerrajahtaa[p])
            continue;
        kirjotaTavu(k, p);
        kirjotaAsteroidipox(k, &prajahdys[p]);
        playerrajahtaa[p] = false;
    }
    if (uudestaan > 0) {
        kirjotaTavu(k, uudestaan);
        for (int p = 0; p < players; p++) {
            if (playeruudestaan[p] != UUSI_ILMOITA)
                continue;
            kirjotaTavu(k, p);
            kirjotaTavu(k, player[p].alus.numero);
            playeruudestaan[p] = UUSI_EI;
            debugRivi("uudestaan pelaaja %i\n", p);
        }
    }

    // The two kinds share one budget, passed by reference, with primaries served first. Many new
    // or dead primaries can thus delay the specials to a later message.
    int budjetti = PATIBUDJETTI;
    kirjotaPadit(k, budjetti, false);
    kirjotaPadit(k, budjetti, true);

    int siirtoja = 0;
    for (const pikkumiessiirto& s : siirrot)
        siirtoja += s.aika > 0;
    // Three transfers with slime give 2 * 3 + 1 = 7, which otaPal splits into 7 >> 1 = 3 transfers
    // and 7 & 1 = 1 slime.
    kirjotaTavu(k, 2 * siirtoja + (limalaitetaan ? 1 : 0));
    for (pikkumiessiirto& s : siirrot) {
        if (s.aika <= 0)
            continue;
        kirjotaPikkumiessiirto(k, &s);
        s.aika = 0;
    }
    if (limalaitetaan)
        kirjotaLimajuttu(k, &netlima);
    limalaitetaan = false;

    kirjotaTavoitteet(k);
    kirjotaTavut(k, "plo;", 5);
    // A message that did not fit reports length 0, never a cut length.
    return k.ylivuoto ? 0 : k.kohta;
}

// A client that gets the pilot records only every few frames must still see them in a frame
// that places a pilot anew (its respawn) and in the one frame a pilot comes alive.
bool palKoordinaateilla()
{
    for (int k = 0; k < players; k++)
        if (playeruudestaan[k] == UUSI_ILMOITA || player[k].kuolema == 1)
            return true;
    return false;
}

void hostLahetaPeli()
{
    static unsigned char msg[PELIPUSKURI], tiivis[PELIPUSKURI];
    // This must be asked before kirjotaPal, which turns every UUSI_ILMOITA into UUSI_EI and so
    // erases the evidence of a respawn.
    const bool koordinaatit = palKoordinaateilla();
    int n = kirjotaPal(msg, sizeof(msg));
    // Negative means that no compact form has been made yet. It is built when the first client
    // with a rate above 1 comes up, and then reused for the others.
    int m = -1;
    jalkiLahetetty(netframe);
    for (int i = 1; i < playerslots && i < PELAAJIA; i++) {
        if (!asiakas(i))
            continue;
        bool ok;
        if (yhteydenTahti(i) <= 1) {
            ok = lahetaSoketille(i, msg, n);
        } else {
            if (m < 0)
                m = tiivistaPal(msg, n, tiivis, sizeof(tiivis));
            ok = lahetaTahdissa(i, msg, n, tiivis, m, koordinaatit);
        }
        if (!ok)
            std::printf("state message to connection %i failed\n", i);
    }
    kysyAlukset();
    laskeYhteydet();
}

void hostPeliNetwork() {}

// The order matters: buttons received now steer this frame, and respawns are settled after the
// simulation step, so the message sent last describes the finished frame.
void hostPeliFreimi(int framecount)
{
    hostKuuntelePeli();
    netframe++;
    calculateFrame(framecount);
    playeritUudestaanJuttu();
    hostLahetaPeli();
}

// With a limit of 5, going from 100 to 103 gives 3 frames and from 100 to 120 gives 5. A clock
// that has gone back gives 0.
int hostinFreimit(int viimeinen, int nyt, int raja)
{
    int n = nyt - viimeinen;
    return n < 0 ? 0 : (n > raja ? raja : n);
}

// A new projectile from the host into its owner's slot, alive for its ship's lifetime.
Pati* otaUusiPati(const netPati& n, bool erikois)
{
    int p = static_cast<unsigned char>(n.pelaaja);
    // The slot number is unsigned, so the upper bound alone keeps it in the table. Callers get
    // null when the pilot or slot does not exist.
    if (p >= players || n.pati >= (erikois ? maksimiepadit : maksimipadit))
        return nullptr;
    Player& pl = player[p];
    Pati& q = erikois ? pl.epati[n.pati] : pl.pati[n.pati];
    q.x = n.x;
    q.y = n.y;
    q.xv = n.xv;
    q.yv = n.yv;
    q.kulma = n.kulma;
    q.r = n.r;
    q.g = n.g;
    q.b = n.b;
    // Lifetime, energy and size are not in the message; they come from the ship this machine has
    // for the owner.
    q.aika = static_cast<short>(erikois ? pl.alus.easekesto : pl.alus.patiaika);
    q.energia = static_cast<float>(erikois ? pl.alus.epatienergia : pl.alus.patienergia);
    q.koko = static_cast<float>(erikois ? pl.alus.epatisade : pl.alus.patisade);
    return &q;
}

// --- Client ---

int klientinFreimit(unsigned short saapuneita, unsigned short& simuloituja, int raja)
{
    // The cast keeps the difference right across the wrap: with 2 arrived and 65534 simulated, 2 -
    // 65534 becomes 4.
    int n = static_cast<unsigned short>(saapuneita - simuloituja);
    if (n > raja)
        n = raja;
    // Only the frames granted are counted as simulated, so those over the limit remain for later
    // calls. In the example above a limit of 3 moves the counter from 65534 to 1, leaving one
    // frame.
    simuloituja = static_cast<unsigned short>(simuloituja + n);
    return n;
}

void aloitaJoinPeli()
{
    netframe = netframe2 = 0;
    joinpeli = true;
    hostpeli = false;
    aloitaOttelunTilasto();
    netGameQuit = false;
    voittoSaapui = false;
    voittoviestinPituus = 0;
    pistepeli = gamemode == 0 || gamemode == 1;
    ekapisteframe = false;
    // Goes through the whole table, not just this match's pilots, so nothing of an earlier match
    // remains in the slots above `players`.
    for (int k = 0; k < PELAAJIA; k++) {
        Player& p = player[k];
        p.kuolema = 0;
        for (int j = 0; j < maksimipadit; j++)
            p.pati[j].aika = 0;
        for (int j = 0; j < maksimiepadit; j++)
            p.epati[j].aika = 0;
        playeruudestaan[k] = UUSI_EI;
        playerrajahtaa[k] = false;
    }
    for (int k = 0; k < joinaavia && k < PELAAJIA; k++) {
        Player& p = player[k];
        p.pylos = p.palas = p.pleft = p.pright = p.pfire = p.pease = false;
    }
    if (gamemode == 3)
        kukatAlkuun();
    sienetAlkuun(false);
    asteroidirajahtaa = false;
    // A key of an earlier match opens nothing; this match's comes from its host.
    unohdaPaluu();
    aloitaTahti();
}

namespace {

void luePeliyhteys()
{
    if (!yhteysAuki(joinsoketti))
        return;
    if (!tyhjennaJono(joinsoketti)) {
        std::printf("SDLNet_TCP_Send: %s\n", std::strerror(errno));
        // paluuKatko answers whether the break is handled as a way back into the match; only when
        // it is not does the match end here.
        if (!paluuKatko("a send failed"))
            netGameQuit = true;
        return;
    }
    // Like the host, at most four reads per call. The conditions are tested again each time
    // because a handled message may close the socket or bring the victory, after which nothing
    // more is read.
    for (int luku = 0; luku < 4 && yhteysAuki(joinsoketti) && !voittoSaapui; luku++) {
        int n = vastaanota(joinsoketti);
        if (n == VASTAANOTTO_VIRHE || (n == VASTAANOTTO_SULJETTU && paluuKatko("the host closed it"))) {
            std::printf("SDLNet_TCP_Recv: %s\n", n == VASTAANOTTO_VIRHE ? std::strerror(errno) : "closed");
            if (!paluuKatko("a receive failed"))
                netGameQuit = true;
            suljeJoinSoketti();
            return;
        }
        if (n <= 0)
            break;
        paluuKuuli();
        results += n;
        packets++;
        puraViestit(joinsoketti, KLIENTILLE_OTTELUSSA, joinPeliViesti, 0);
    }
    pyydaTahti();
}

} // namespace

void joinKuuntelePeli()
{
    luePeliyhteys();
    // After what has come is read: a lost connection is the way back, in the background.
    klientinPaluu();
}

// Feeds bytes from memory through the same path as the socket, in pieces as large as the receive
// buffer takes. It stops at the victory, or when nothing more fits.
void kasittelePeliMsg(unsigned char* msg, int result)
{
    while (result > 0 && !voittoSaapui) {
        int otettu = lisaaSaapuneet(joinsoketti, msg, result);
        puraViestit(joinsoketti, KLIENTILLE_OTTELUSSA, joinPeliViesti, 0);
        if (otettu == 0)
            break;
        msg += otettu;
        result -= otettu;
    }
}

void joinPeliViesti(int i, unsigned char* msg, int pituus)
{
    // After the victory nothing more of this match is applied.
    if (voittoSaapui)
        return;
    // Match messages are recognised here by their tag; whatever is left goes to the lobby's
    // handler, since lobby messages can arrive during the match too.
    if (alkaa(msg, pituus, "pal"))
        otaPal(msg, pituus);
    else if (alkaa(msg, pituus, "p2a"))
        otaP2a(msg);
    else if (alkaa(msg, pituus, "victory"))
        voittoSaapuu(msg, pituus);
    else if (alkaa(msg, pituus, "quiting"))
        netGameQuit = true;
    else if (alkaa(msg, pituus, "avain"))
        otaAvain(msg, pituus);
    else if (alkaa(msg, pituus, "kokopadit"))
        otaKokopadit(msg, pituus);
    else
        joinwaitKasittele(i, msg, pituus);
}

void lahetaNapitHostille()
{
    // The size is exact for four pilots: tag 3, count 1, one byte for each pilot, and ";" with its
    // zero 2. That is why the number of pilots is clamped to 0..4 below.
    unsigned char msg[6 + 4];
    int maara = joinaavia < 0 ? 0 : (joinaavia > 4 ? 4 : joinaavia);
    Kursori k = kursori(msg, sizeof(msg));
    kirjotaTavut(k, "nap", 3);
    kirjotaTavu(k, maara);
    for (int j = 0; j < maara; j++) {
        const Player& p = player[j];
        kirjotaTavu(k, (p.pylos ? 64 : 0) | (p.palas ? 2 : 0) | (p.pleft ? 4 : 0) | (p.pright ? 8 : 0) |
                           (p.pfire ? 16 : 0) | (p.pease ? 32 : 0));
    }
    kirjotaTavut(k, ";", 2);
    // On the way back to the match there is no host to hear them.
    if (paluuKaynnissa() && !yhteysAuki(joinsoketti))
        return;
    if (!laheta(joinsoketti, msg, k.kohta) && !paluuKatko("a send failed")) {
        std::printf("SDLNet_TCP_Send: %s\n", joinsoketti.fd < 0 ? "not connected" : std::strerror(errno));
        netGameQuit = true;
    }
}

bool lahetaAlusvalinta(int pilotti, int tyyppi)
{
    unsigned char msg[9];
    Kursori k = kursori(msg, sizeof(msg));
    const int n = kirjotaAlusvalinta(k, pilotti, tyyppi);
    // Nothing is sent unless the writer filled exactly the nine bytes. True means the choice was
    // queued, not that the host accepted it.
    if (n == 9 && laheta(joinsoketti, msg, n))
        return true;
    std::printf("SDLNet_TCP_Send: %s\n", joinsoketti.fd < 0 ? "not connected" : std::strerror(errno));
    return false;
}

void joinValinnat()
{
    for (int l = 0; l < joinaavia && l < PELAAJIA; l++) {
        if (playeruudestaan[l] != UUSI_VALITSE)
            continue;
        // Cleared before choosing, so one request gets one choice. If the host refuses the ship,
        // it sends a new "p2a", which sets the state again.
        playeruudestaan[l] = UUSI_EI;
        int p = pelaajanumero[l];
        debugRivi("valitaan alus pelaajalle l=%i, n=%i\n", l, p);
        if (netAlusvalinta) {
            netAlusvalinta(l, p);
            continue;
        }
        if (p < 0 || p >= players)
            continue;
        // Tells whether the pilot can afford any ship at all. Without it the draw below would
        // never end for a pilot with 50 points when the cheapest ship costs 100; here it stops
        // after one draw, and the host decides.
        bool jokin = false;
        for (int s = 0; s < ALUKSIA; s++)
            jokin = jokin || alus[s].pistemaara <= player[p].pisteet;
        int s;
        do
            s = arvoAlus();
        while (jokin && alus[s].pistemaara > player[p].pisteet);
        lahetaAlusvalinta(p, s);
    }
}

void joinPeliNetwork()
{
    joinKuuntelePeli();
    lahetaNapitHostille();
}

// The number is used as an index into `pikkumies` and the floats come raw from the network, so
// otaPal applies a transfer only after this test. Infinities fail it as well as values that are
// not numbers.
bool kelpaaSiirto(const pikkumiessiirto& s)
{
    return s.numero >= 0 && s.numero < PIKKUMIEHIA && std::isfinite(s.x) && std::isfinite(s.y) &&
        std::isfinite(s.energia);
}

// Does no checking of its own: the caller must have passed the transfer through kelpaaSiirto. The
// speed is not part of what is taken over, so the little man starts from rest at the new place.
void otaSiirto(const pikkumiessiirto& s, short ampumisviive)
{
    Pati& m = pikkumies[s.numero];
    m.aika = s.aika;
    m.energia = s.energia;
    m.x = s.x;
    m.y = s.y;
    m.xv = m.yv = 0;
    m.ampumisviive = ampumisviive;
}

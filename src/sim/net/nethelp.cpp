// The connection layer: descriptors under SDL_net's sockets, non-blocking bounded sends,
// and the receive buffer that cuts the byte stream into whole messages.
#include "nethelp.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Define.h"
#include "ctf.h"
#include "domination.h"
#include "laajennus.h"
#include "main.h"
#include "paluu.h"
#include "sieni.h"
#include "tahti.h"

namespace {

// Descriptors held by a connection record, so a second search cannot take the same one.
const int KUVAAJIA = 4096;
bool varattu[KUVAAJIA];

} // namespace

int etsiKuvaaja(TCPsocket soketti)
{
    if (!soketti)
        return -1;
    IPaddress* peer = SDLNet_TCP_GetPeerAddress(soketti);
    if (!peer)
        return -1;
    for (int fd = 0; fd < KUVAAJIA; fd++) {
        if (varattu[fd])
            continue;
        sockaddr_in osoite;
        socklen_t pituus = sizeof(osoite);
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&osoite), &pituus) != 0)
            continue;
        if (osoite.sin_family != AF_INET)
            continue;
        // SDL_net keeps both in network byte order.
        if (osoite.sin_addr.s_addr == peer->host && osoite.sin_port == peer->port)
            return fd;
    }
    return -1;
}

void nollaaYhteys(Yhteys& y)
{
    y.soketti = nullptr;
    y.fd = -1;
    y.saapuneita = 0;
    y.jonoAlku = 0;
    y.jonossa = 0;
    y.pidossa = 0;
    y.vika = false;
    y.omaKuvaaja = false;
}

bool liitaYhteys(Yhteys& y, TCPsocket soketti)
{
    nollaaYhteys(y);
    int fd = etsiKuvaaja(soketti);
    if (fd < 0 || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) != 0) {
        SDLNet_TCP_Close(soketti);
        return false;
    }
    // Lobby and match messages are small and wanted at once, not gathered for a full packet.
    int yksi = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yksi, sizeof(yksi));
    varattu[fd] = true;
    y.soketti = soketti;
    y.fd = fd;
    return true;
}

bool liitaKuvaaja(Yhteys& y, int fd)
{
    nollaaYhteys(y);
    if (fd < 0 || fd >= KUVAAJIA || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) != 0) {
        if (fd >= 0)
            close(fd);
        return false;
    }
    int yksi = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yksi, sizeof(yksi));
    varattu[fd] = true;
    y.fd = fd;
    y.omaKuvaaja = true;
    return true;
}

bool yhteysAuki(const Yhteys& y)
{
    return y.soketti || y.omaKuvaaja;
}

int aloitaYhdistys(const sockaddr_in& osoite)
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&osoite), sizeof(osoite)) != 0 && errno != EINPROGRESS) {
        close(fd);
        return -1;
    }
    return fd;
}

int yhdistysValmis(int fd)
{
    pollfd p = {fd, POLLOUT, 0};
    int n = poll(&p, 1, 0);
    if (n == 0)
        return 0;
    int virhe = 0;
    socklen_t pituus = sizeof(virhe);
    if (n < 0 || getsockopt(fd, SOL_SOCKET, SO_ERROR, &virhe, &pituus) != 0 || virhe != 0)
        return -1;
    return 1;
}

void irrotaYhteys(Yhteys& y)
{
    if (y.fd >= 0 && y.fd < KUVAAJIA)
        varattu[y.fd] = false;
    if (y.soketti)
        SDLNet_TCP_Close(y.soketti);
    else if (y.omaKuvaaja && y.fd >= 0)
        close(y.fd);
    nollaaYhteys(y);
    y.sukupolvi++;
}

unsigned long long lahetettyjaTavuja = 0;

bool tyhjennaJono(Yhteys& y)
{
    if (y.vika)
        return false;
    while (y.jonossa > y.pidossa && y.fd >= 0) {
        const int kirjoitettava = y.jonossa - y.pidossa;
        ssize_t n = send(y.fd, y.jono + y.jonoAlku, static_cast<size_t>(kirjoitettava), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return true;
            y.vika = true;
            return false;
        }
        y.jonoAlku += static_cast<int>(n);
        y.jonossa -= static_cast<int>(n);
        lahetettyjaTavuja += static_cast<unsigned long long>(n);
    }
    if (y.jonossa == 0)
        y.jonoAlku = 0;
    return true;
}

namespace {

// Appends to the queue; false (nothing queued, the connection failed) when it would grow past
// LAHETYSJONO.
bool jonoon(Yhteys& y, const void* data, int n)
{
    if (y.jonossa + n > LAHETYSJONO) {
        y.vika = true;
        return false;
    }
    if (y.jonoAlku + y.jonossa + n > LAHETYSJONO) {
        std::memmove(y.jono, y.jono + y.jonoAlku, static_cast<size_t>(y.jonossa));
        y.jonoAlku = 0;
    }
    std::memcpy(y.jono + y.jonoAlku + y.jonossa, data, static_cast<size_t>(n));
    y.jonossa += n;
    return true;
}

} // namespace

bool laheta(Yhteys& y, const void* data, int n)
{
    if (y.vika || n < 0)
        return false;
    // Older bytes first, so a message never overtakes the queue; held ones go with this.
    y.pidossa = 0;
    if (!tyhjennaJono(y))
        return false;
    return jonoon(y, data, n) && tyhjennaJono(y);
}

bool pidata(Yhteys& y, const void* data, int n)
{
    if (y.vika || n < 0)
        return false;
    if (!jonoon(y, data, n))
        return false;
    y.pidossa += n;
    return true;
}

int vastaanota(Yhteys& y)
{
    if (y.fd < 0)
        return VASTAANOTTO_VIRHE;
    int tilaa = VASTAANOTTOPUSKURI - y.saapuneita;
    if (tilaa <= 0)
        return VASTAANOTTO_EI_MITAAN;  // the buffer is handled before more is read
    for (;;) {
        ssize_t n = recv(y.fd, y.saapunut + y.saapuneita, static_cast<size_t>(tilaa), MSG_DONTWAIT);
        if (n > 0) {
            y.saapuneita += static_cast<int>(n);
            return static_cast<int>(n);
        }
        if (n == 0)
            return VASTAANOTTO_SULJETTU;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return VASTAANOTTO_EI_MITAAN;
        return VASTAANOTTO_VIRHE;
    }
}

int lisaaSaapuneet(Yhteys& y, const void* data, int n)
{
    int tilaa = VASTAANOTTOPUSKURI - y.saapuneita;
    if (n > tilaa)
        n = tilaa;
    if (n <= 0)
        return 0;
    std::memcpy(y.saapunut + y.saapuneita, data, static_cast<size_t>(n));
    y.saapuneita += n;
    return n;
}

namespace {

const unsigned char CHAT0 = 0x78, CHAT1 = 0xE4, CHAT2 = 0x74;

// A message of fixed bytes: whole (its length), maybe unfinished, or not this one.
int kiintea(const unsigned char* b, int n, const char* teksti, int pituus)
{
    int m = n < pituus ? n : pituus;
    if (std::memcmp(b, teksti, static_cast<size_t>(m)) != 0)
        return VIESTI_TUNTEMATON;
    return n < pituus ? VIESTI_KESKEN : pituus;
}

// Does the start of the bytes agree with the tag so far?
bool alkaa(const unsigned char* b, int n, const char* tunnus)
{
    int t = static_cast<int>(std::strlen(tunnus));
    int m = n < t ? n : t;
    return std::memcmp(b, tunnus, static_cast<size_t>(m)) == 0;
}

int chatRivi(const unsigned char* b, int n)
{
    for (int j = 3; j < n && j < CHATRIVIMAX; j++)
        if (b[j] == 0)
            return j + 1;
    return n < CHATRIVIMAX ? VIESTI_KESKEN : VIESTI_TUNTEMATON;
}

// "pelaajia " count (0..4), per player a length byte (0..127) and its bytes, a zero byte.
int pelaajaVastaus(const unsigned char* b, int n)
{
    if (n < 10)
        return VIESTI_KESKEN;
    if (b[8] != ' ' || b[9] > 4)
        return VIESTI_TUNTEMATON;
    int kohta = 10;
    for (int k = 0; k < b[9]; k++) {
        if (kohta >= n)
            return VIESTI_KESKEN;
        if (b[kohta] > 127)
            return VIESTI_TUNTEMATON;
        kohta += 1 + b[kohta];
    }
    if (kohta >= n)
        return VIESTI_KESKEN;
    return b[kohta] == 0 ? kohta + 1 : VIESTI_TUNTEMATON;
}

// "tiimit", slot count n (0..16), 13 bytes per slot, the 7 start facts, ";".
int lobbyTila(const unsigned char* b, int n)
{
    if (n < 7)
        return VIESTI_KESKEN;
    if (b[6] > 16)
        return VIESTI_TUNTEMATON;
    int pituus = 15 + 13 * b[6];
    if (n < pituus)
        return VIESTI_KESKEN;
    return b[pituus - 1] == ';' ? pituus : VIESTI_TUNTEMATON;
}

// "nap", count c (0..16), c button bytes, ";", zero.
int napitViesti(const unsigned char* b, int n)
{
    if (n < 4)
        return VIESTI_KESKEN;
    if (b[3] > 16)
        return VIESTI_TUNTEMATON;
    int pituus = 6 + b[3];
    if (n < pituus)
        return VIESTI_KESKEN;
    return b[pituus - 2] == ';' && b[pituus - 1] == 0 ? pituus : VIESTI_TUNTEMATON;
}

// "alusv", pilot, ship, ";", zero.
int alusViesti(const unsigned char* b, int n)
{
    if (n < 9)
        return VIESTI_KESKEN;
    return b[7] == ';' && b[8] == 0 ? 9 : VIESTI_TUNTEMATON;
}

// The match state "pal", walked field by field; every count is checked against its table
// before the bytes it announces are counted:
//   "pal", pilots n (<= 16), 13 n, asteroids a (<= 20), 11 a, events e: bit 0 an asteroid
//   explosion (8), e >> 2 pilot explosions (<= 16) of 9, bit 1 a respawn list: r (<= 16) and 2 r;
//   four projectile lists (new 15 each, dead 2 each; <= 30 each), little men byte m:
//   m >> 1 transfers (<= 10) of 16 and, with bit 0, slime (12); the objective section of the
//   mode; "plo;" and a zero.
const int PAL_PATEJA = 30;

struct PalKavely {
    const unsigned char* b;
    int n;
    int kohta;
    enum { KAY, KESKEN, VIRHE } tulos;   // still walking, the bytes ran out, a count was wrong
};

// The next byte as a count no larger than `suurin`; -1 when the walk has ended.
int palLaskuri(PalKavely& w, int suurin)
{
    if (w.tulos != PalKavely::KAY)
        return -1;
    if (w.kohta >= w.n) {
        w.tulos = PalKavely::KESKEN;
        return -1;
    }
    int c = w.b[w.kohta++];
    if (c > suurin) {
        w.tulos = PalKavely::VIRHE;
        return -1;
    }
    return c;
}

void palOhita(PalKavely& w, int tavuja)
{
    if (w.tulos == PalKavely::KAY)
        w.kohta += tavuja;
}

int palViesti(const unsigned char* b, int n)
{
    PalKavely w = {b, n, 3, PalKavely::KAY};
    palOhita(w, 13 * palLaskuri(w, PELAAJIA));
    palOhita(w, 11 * palLaskuri(w, ASTEROIDEJA));
    int e = palLaskuri(w, 255);
    if (e >= 0) {
        if ((e >> 2) > PELAAJIA) {
            w.tulos = PalKavely::VIRHE;
        } else {
            palOhita(w, (e & 1 ? 8 : 0) + 9 * (e >> 2));
            if (e & 2)
                palOhita(w, 2 * palLaskuri(w, PELAAJIA));
        }
    }
    for (int lista = 0; lista < 4; lista++)
        palOhita(w, (lista % 2 == 0 ? 15 : 2) * palLaskuri(w, PAL_PATEJA));
    int m = palLaskuri(w, 2 * SIIRTOJA + 1);
    if (m >= 0)
        palOhita(w, 16 * (m >> 1) + (m & 1 ? 12 : 0));
    if (gamemode == 2)
        palOhita(w, palLaskuri(w, DPISTEITA));
    else if (gamemode == 3)
        palOhita(w, 6 * palLaskuri(w, CPISTEITA));
    else if (gamemode == 4)
        palOhita(w, 5 * palLaskuri(w, SPISTEITA));
    if (w.tulos != PalKavely::KAY)
        return w.tulos == PalKavely::KESKEN ? VIESTI_KESKEN : VIESTI_TUNTEMATON;
    if (w.kohta + 5 > n)
        return VIESTI_KESKEN;
    return std::memcmp(b + w.kohta, "plo;", 5) == 0 ? w.kohta + 5 : VIESTI_TUNTEMATON;
}

// "p2a", count c (<= 4 local players), c pairs, "plo;", zero, three bytes of nothing.
int p2aViesti(const unsigned char* b, int n)
{
    if (n < 4)
        return VIESTI_KESKEN;
    if (b[3] > 4)
        return VIESTI_TUNTEMATON;
    int loppu = 4 + 2 * b[3];
    if (n < loppu + 8)
        return VIESTI_KESKEN;
    return std::memcmp(b + loppu, "plo;", 5) == 0 ? loppu + 8 : VIESTI_TUNTEMATON;
}

// "victoryo", team, ";", zero; or "victoryd", team, count m (<= 16), 4 m, ";", zero.
int voittoViesti(const unsigned char* b, int n)
{
    if (n < 8)
        return VIESTI_KESKEN;
    int pituus;
    if (b[7] == 'o') {
        pituus = 11;
    } else if (b[7] == 'd') {
        if (n < 10)
            return VIESTI_KESKEN;
        if (b[9] > PELAAJIA)
            return VIESTI_TUNTEMATON;
        pituus = 12 + 4 * b[9];
    } else {
        return VIESTI_TUNTEMATON;
    }
    if (n < pituus)
        return VIESTI_KESKEN;
    return b[pituus - 2] == ';' && b[pituus - 1] == 0 ? pituus : VIESTI_TUNTEMATON;
}

struct Kiintea {
    const char* teksti;
    int pituus;   // with the zero byte where one is sent
};

const Kiintea hostilleKiinteat[] = {
    {"Hello!;", 8}, {"Moi!", 5}, {"alku huomattu", 14}, {"tiimit saatu", 13},
};
const Kiintea klientilleKiinteat[] = {
    {"you have joined the game;", 26}, {"pelaajia montako;", 18}, {"pelaajia liikaa!;", 18},
    {"game started;", 14}, {"kaikki kunnossa;", 17}, {"quiting..;", 11},
};

// The best of two answers: a whole message wins, then "maybe", then "no".
int parempi(int a, int b)
{
    if (a > 0 || b > 0)
        return a > b ? a : b;
    return a == VIESTI_KESKEN || b == VIESTI_KESKEN ? VIESTI_KESKEN : VIESTI_TUNTEMATON;
}

// Can a message begin with this byte? Used to find the next message after a ";".
bool voiAlkaa(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || c == 'H' || c == 'M';
}

} // namespace

int parempiPituus(int a, int b)
{
    return parempi(a, b);
}

int viestinPituus(const unsigned char* b, int n, Suunta suunta)
{
    if (n <= 0)
        return VIESTI_KESKEN;
    int tulos = VIESTI_TUNTEMATON;
    // The announcement of extensions travels both ways, in the lobby and in the match.
    int laaj = laajennusViestinPituus(b, n);
    if (laaj >= 0)
        tulos = laaj == 0 ? VIESTI_KESKEN : laaj;
    if (b[0] == CHAT0) {
        if (n >= 2 && b[1] != CHAT1)
            return VIESTI_TUNTEMATON;
        if (n >= 3 && b[2] != CHAT2)
            return VIESTI_TUNTEMATON;
        return n < 3 ? VIESTI_KESKEN : chatRivi(b, n);
    }
    // The rejoining's own messages, known only where the extension is in use.
    const int paluu = paluuviestinPituus(b, n, suunta);
    if (paluu != VIESTI_TUNTEMATON)
        return paluu;
    if (suunta == HOSTILLE) {
        for (const Kiintea& k : hostilleKiinteat)
            tulos = parempi(tulos, kiintea(b, n, k.teksti, k.pituus));
        if (alkaa(b, n, "team"))
            tulos = parempi(tulos, n < 6 ? VIESTI_KESKEN : (b[5] == 0 ? 6 : VIESTI_TUNTEMATON));
        if (alkaa(b, n, "pelaajia "))
            tulos = parempi(tulos, pelaajaVastaus(b, n));
        if (alkaa(b, n, "nap"))
            tulos = parempi(tulos, napitViesti(b, n));
        if (alkaa(b, n, "alusv"))
            tulos = parempi(tulos, alusViesti(b, n));
        // The send rate a client asks for; only a client of ours that was granted it sends one.
        const int tahti = tahtiViestinPituus(b, n);
        if (tahti >= 0)
            tulos = parempi(tulos, tahti == 0 ? VIESTI_KESKEN : tahti);
        return tulos;
    }
    for (const Kiintea& k : klientilleKiinteat)
        tulos = parempi(tulos, kiintea(b, n, k.teksti, k.pituus));
    // "tiimit" is followed by the slot count; "tiimit saatu" never travels this way.
    if (alkaa(b, n, "tiimit"))
        tulos = parempi(tulos, lobbyTila(b, n));
    if (tulos != VIESTI_TUNTEMATON)
        return tulos;
    if (suunta == KLIENTILLE_OTTELUSSA) {
        if (alkaa(b, n, "pal"))
            return n < 3 ? VIESTI_KESKEN : palViesti(b, n);
        if (alkaa(b, n, "p2a"))
            return n < 3 ? VIESTI_KESKEN : p2aViesti(b, n);
        if (alkaa(b, n, "victory"))
            return n < 7 ? VIESTI_KESKEN : voittoViesti(b, n);
        return VIESTI_TUNTEMATON;
    }
    static const char* const peliviestit[] = {"pal", "p2a", "victory"};
    for (const char* t : peliviestit) {
        if (alkaa(b, n, t))
            return n < static_cast<int>(std::strlen(t)) ? VIESTI_KESKEN : VIESTI_PELI;
    }
    return VIESTI_TUNTEMATON;
}

int puraViestit(Yhteys& y, Suunta suunta, ViestinKasittelija kasittele, int i)
{
    static unsigned char viesti[VASTAANOTTOPUSKURI];
    int kasiteltyja = 0;
    unsigned sukupolvi = y.sukupolvi;
    for (;;) {
        int alku = 0;
        while (alku < y.saapuneita && y.saapunut[alku] == 0)
            alku++;
        int pituus = viestinPituus(y.saapunut + alku, y.saapuneita - alku, suunta);
        if (pituus == VIESTI_TUNTEMATON) {
            // Resynchronise: past the next ";", then past bytes that start no message.
            int j = alku;
            while (j < y.saapuneita && y.saapunut[j] != ';')
                j++;
            if (j < y.saapuneita) {
                j++;
                for (int k = 0; k < 3 && j < y.saapuneita && !voiAlkaa(y.saapunut[j]); k++)
                    j++;
            }
            alku = j;
            pituus = 0;
        } else if (pituus <= 0) {
            pituus = 0;
        }
        int pois = alku + pituus;
        if (pituus > 0)
            std::memcpy(viesti, y.saapunut + alku, static_cast<size_t>(pituus));
        if (pois > 0) {
            std::memmove(y.saapunut, y.saapunut + pois, static_cast<size_t>(y.saapuneita - pois));
            y.saapuneita -= pois;
        }
        if (pituus > 0) {
            kasittele(i, viesti, pituus);
            kasiteltyja++;
            if (y.sukupolvi != sukupolvi)
                return kasiteltyja;
            continue;
        }
        if (pois == 0)
            return kasiteltyja;
    }
}

bool ohitaPeliviesti(Yhteys& y)
{
    int alku = 0;
    while (alku < y.saapuneita && y.saapunut[alku] == 0)
        alku++;
    const unsigned char* b = y.saapunut;
    if (viestinPituus(b + alku, y.saapuneita - alku, KLIENTILLE) != VIESTI_PELI)
        return false;
    int pituus = viestinPituus(b + alku, y.saapuneita - alku, KLIENTILLE_OTTELUSSA);
    int j = alku + (pituus > 0 ? pituus : 1);
    if (pituus <= 0)
        while (j < y.saapuneita && viestinPituus(b + j, y.saapuneita - j, KLIENTILLE) == VIESTI_TUNTEMATON)
            j++;
    std::memmove(y.saapunut, y.saapunut + j, static_cast<size_t>(y.saapuneita - j));
    y.saapuneita -= j;
    return true;
}

bool naytettavaOsoite(const sockaddr* osoite)
{
    if (!osoite || osoite->sa_family != AF_INET)
        return false;
    const uint32_t a = ntohl(reinterpret_cast<const sockaddr_in*>(osoite)->sin_addr.s_addr);
    return (a >> 24) != 127 && a != 0;
}

int omatOsoitteet(char (*osoitteet)[OSOITTEEN_PITUUS], int max)
{
    ifaddrs* lista = nullptr;
    if (getifaddrs(&lista) != 0)
        return 0;
    int n = 0;
    for (ifaddrs* i = lista; i && n < max; i = i->ifa_next) {
        if (!naytettavaOsoite(i->ifa_addr))
            continue;
        const in_addr& a = reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr;
        if (inet_ntop(AF_INET, &a, osoitteet[n], OSOITTEEN_PITUUS))
            n++;
    }
    freeifaddrs(lista);
    return n;
}

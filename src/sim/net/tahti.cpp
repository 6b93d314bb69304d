// The send rate a client asks of the host: the request, the host's held and batched state
// messages, and the client's step per frame from records that come every few frames.
#include "tahti.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Define.h"
#include "laajennus.h"
#include "loki.h"
#include "main.h"
#include "net.h"
#include "netav.h"
#include "netpeli.h"

unsigned short koordinaatteja = 0;

namespace {

const char TUNNUS[] = "tahti";
const int TUNNUKSEN_PITUUS = 5;

// A connection's rate. A record is its connection's only while the connection's generation is
// the one it was asked in: a new client in the same entry starts plain.
struct YhteydenTahti {
    int freimeja;        // frames per write, 1..TAHTI_SUURIN
    int pidetty;         // frames held since the last write
    unsigned sukupolvi;
};
YhteydenTahti tahdit[PELAAJIA];

// The client's side.
bool pyydetty = false;
int valissa = 0;                     // state messages since the last one with records
bool perusta = false;                // a record has come this match
float perusX[PELAAJIA], perusY[PELAAJIA];  // each pilot's place in it

bool tahdissa()
{
    return (hostinLaajennukset & LAAJ_TAHTI) != 0;
}

int pyydettava()
{
    const char* arvo = std::getenv("ZARNU_NET_RATE");
    const int n = arvo ? std::atoi(arvo) : 0;
    return n >= 1 && n <= TAHTI_SUURIN ? n : TAHTI_PYYNTO;
}

} // namespace

// "tahti" 0..4, frames per write 5, ";" 6, zero 7.
int kirjotaTahti(Kursori& k, int freimeja)
{
    if (jaljella(k) < TAHTIVIESTI)
        return 0;
    kirjotaTavut(k, TUNNUS, TUNNUKSEN_PITUUS);
    kirjotaTavu(k, freimeja);
    kirjotaTavu(k, ';');
    kirjotaTavu(k, 0);
    return TAHTIVIESTI;
}

int tahtiViestinPituus(const unsigned char* b, int n)
{
    const int m = n < TUNNUKSEN_PITUUS ? n : TUNNUKSEN_PITUUS;
    if (n <= 0 || std::memcmp(b, TUNNUS, static_cast<size_t>(m)) != 0)
        return -1;
    if (n < TAHTIVIESTI)
        return 0;
    return b[6] == ';' && b[7] == 0 ? TAHTIVIESTI : -1;
}

bool hostOtaTahti(int i, const unsigned char* msg, int n)
{
    if (tahtiViestinPituus(msg, n) != TAHTIVIESTI)
        return false;
    const int freimeja = msg[5];
    if (i < 1 || i >= PELAAJIA || !(yhteydenLaajennukset[i] & LAAJ_TAHTI) || freimeja < 1 ||
        freimeja > TAHTI_SUURIN) {
        debugRivi("connection %i: send rate %i refused\n", i, freimeja);
        return true;
    }
    YhteydenTahti& t = tahdit[i];
    if (t.sukupolvi != tcpsoketit[i].sukupolvi)
        t.pidetty = 0;
    t.sukupolvi = tcpsoketit[i].sukupolvi;
    t.freimeja = freimeja;
    debugRivi("connection %i: extensions 0x%x, %i frames per write\n", i, yhteydenLaajennukset[i], freimeja);
    return true;
}

int yhteydenTahti(int i)
{
    if (i < 1 || i >= PELAAJIA || !(yhteydenLaajennukset[i] & LAAJ_TAHTI))
        return 1;
    const YhteydenTahti& t = tahdit[i];
    return t.sukupolvi == tcpsoketit[i].sukupolvi && t.freimeja > 1 ? t.freimeja : 1;
}

int tiivistaPal(const unsigned char* pal, int n, unsigned char* ulos, int koko)
{
    if (n < 4 || std::memcmp(pal, "pal", 3) != 0)
        return 0;
    const int alku = 4 + coordkoko * pal[3];
    const int m = 4 + n - alku;
    if (alku > n || m > koko)
        return 0;
    std::memcpy(ulos, "pal", 3);
    ulos[3] = 0;
    std::memcpy(ulos + 4, pal + alku, static_cast<size_t>(n - alku));
    return m;
}

bool lahetaTahdissa(int i, const unsigned char* taysi, int n, const unsigned char* tiivis, int m,
                    bool koordinaatit)
{
    const int freimeja = yhteydenTahti(i);
    if (freimeja <= 1)
        return lahetaSoketille(i, taysi, n);
    YhteydenTahti& t = tahdit[i];
    if (++t.pidetty >= freimeja) {
        t.pidetty = 0;
        return lahetaSoketille(i, taysi, n);
    }
    const bool kokonaan = koordinaatit || m <= 0;
    if (pidata(tcpsoketit[i], kokonaan ? taysi : tiivis, kokonaan ? n : m))
        return true;
    std::printf("SDLNet_TCP_Send: send queue full\n");
    disconnect(i, "its send queue was full");
    return false;
}

void aloitaTahti()
{
    pyydetty = false;
    valissa = 0;
    perusta = false;
    koordinaatteja = 0;
}

void pyydaTahti()
{
    if (pyydetty || !tahdissa())
        return;
    pyydetty = true;
    const int freimeja = pyydettava();
    unsigned char msg[TAHTIVIESTI];
    Kursori k = kursori(msg, sizeof(msg));
    debugRivi("host: extensions 0x%x, asking %i frames per write\n", hostinLaajennukset, freimeja);
    if (!laheta(joinsoketti, msg, kirjotaTahti(k, freimeja))) {
        std::printf("SDLNet_TCP_Send: %s\n", joinsoketti.fd < 0 ? "not connected" : std::strerror(errno));
        netGameQuit = true;
    }
}

void tahtiKoordinaatit(int pilotteja)
{
    valissa++;
    if (pilotteja <= 0)
        return;
    koordinaatteja++;
    const int n = pilotteja < PELAAJIA ? pilotteja : PELAAJIA;
    for (int p = 0; p < n; p++) {
        Player& pl = player[p];
        if (tahdissa() && perusta) {
            pl.xvauhti = (pl.x - perusX[p]) / static_cast<float>(valissa);
            pl.yvauhti = (pl.y - perusY[p]) / static_cast<float>(valissa);
        }
        perusX[p] = pl.x;
        perusY[p] = pl.y;
    }
    perusta = true;
    valissa = 0;
}

void tahtiUudestaan(int p)
{
    if (!tahdissa() || !perusta || p < 0 || p >= PELAAJIA)
        return;
    player[p].x = perusX[p];
    player[p].y = perusY[p];
}

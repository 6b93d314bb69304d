/*
 * Agrees with the peer on protocol extensions through one fixed 19-byte message, used in both
 * directions. The client sends its offer, the host stores the bits both sides have and sends them
 * back, and the client masks that answer with its own offer. The environment setting has to be
 * read before any of this, since an empty offer turns off both sending and receiving.
 */
#include "laajennus.h"

#include <cstdlib>
#include <cstring>

#include "loki.h"
#include "net.h"
#include "netav.h"

unsigned omatLaajennukset = KAIKKI_LAAJENNUKSET;
unsigned yhteydenLaajennukset[PELAAJIA];
unsigned hostinLaajennukset = 0;

namespace {
const char TUNNUS[] = "laajennukset";
const int TUNNUKSEN_PITUUS = 12;
}

int kirjotaLaajennukset(Kursori& k, unsigned bitit)
{
    // Checked once for the whole message, so a short buffer gets nothing rather than a part.
    if (jaljella(k) < LAAJENNUSVIESTI)
        return 0;
    kirjotaTavut(k, TUNNUS, TUNNUKSEN_PITUUS);
    kirjotaTavu(k, LAAJENNUSVERSIO);
    for (int s = 0; s < 32; s += 8)
        kirjotaTavu(k, static_cast<int>((bitit >> s) & 0xFF));
    kirjotaTavu(k, ';');
    kirjotaTavu(k, 0);
    return LAAJENNUSVIESTI;
}

int laajennusViestinPituus(const unsigned char* b, int n)
{
    // Compares only what has arrived: "laaje" gives 0, wait for more, while a wrong byte gives -1
    // at once.
    int m = n < TUNNUKSEN_PITUUS ? n : TUNNUKSEN_PITUUS;
    if (std::memcmp(b, TUNNUS, static_cast<size_t>(m)) != 0)
        return -1;
    if (n < LAAJENNUSVIESTI)
        return 0;
    // A later version may say more, but never in these bytes: only the ending is checked.
    return b[17] == ';' && b[18] == 0 ? LAAJENNUSVIESTI : -1;
}

bool lueLaajennukset(const unsigned char* msg, int n, unsigned& bitit)
{
    // Later versions are accepted and version 0 is refused.
    if (laajennusViestinPituus(msg, n) != LAAJENNUSVIESTI || msg[12] < 1)
        return false;
    bitit = 0;
    for (int s = 0; s < 4; s++)
        bitit |= static_cast<unsigned>(msg[13 + s]) << (8 * s);
    return true;
}

void lueLaajennusAsetus()
{
    const char* arvo = std::getenv("ZARNU_NET_PLAIN");
    omatLaajennukset = arvo && arvo[0] && std::strcmp(arvo, "0") != 0 ? 0 : KAIKKI_LAAJENNUKSET;
}

void ilmoitaLaajennukset()
{
    // Cleared before the early return, so a grant from an earlier host does not linger.
    hostinLaajennukset = 0;
    if (!omatLaajennukset)
        return;
    unsigned char viesti[LAAJENNUSVIESTI];
    Kursori k = kursori(viesti, sizeof(viesti));
    lahetaHostille(viesti, kirjotaLaajennukset(k, omatLaajennukset));
}

void hostOtaLaajennukset(int i, const unsigned char* msg, int n)
{
    unsigned bitit;
    if (i < 1 || i >= PELAAJIA || !omatLaajennukset || !lueLaajennukset(msg, n, bitit))
        return;
    // Bits unknown here drop out: 7 offered against 3 gives 3. The answer goes out even when
    // nothing is common.
    yhteydenLaajennukset[i] = bitit & omatLaajennukset;
    debugRivi("connection %i: extensions 0x%x\n", i, yhteydenLaajennukset[i]);
    unsigned char viesti[LAAJENNUSVIESTI];
    Kursori k = kursori(viesti, sizeof(viesti));
    lahetaSoketille(i, viesti, kirjotaLaajennukset(k, yhteydenLaajennukset[i]));
}

void joinOtaLaajennukset(const unsigned char* msg, int n)
{
    unsigned bitit;
    // Only an answer to our own announcement counts.
    if (!omatLaajennukset || !lueLaajennukset(msg, n, bitit))
        return;
    hostinLaajennukset = bitit & omatLaajennukset;
    debugRivi("host: extensions 0x%x\n", hostinLaajennukset);
}

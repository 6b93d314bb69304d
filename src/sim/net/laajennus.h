// Extensions of the network protocol that only two games of ours speak. The client announces
// what it offers right after its greeting; the host answers with what both offer. A peer that
// announces nothing (or a host that does not answer) gets the plain protocol: nothing new is
// ever sent to it.
#ifndef LAAJENNUS_H
#define LAAJENNUS_H

#include "Define.h"

struct Kursori;

// One bit per extension.
enum : unsigned {
    LAAJ_TAHTI = 1u << 0,   // the client asks a send rate: several frames per write
    LAAJ_PALUU = 1u << 1,   // a client that lost its connection rejoins its own slots
};
const unsigned KAIKKI_LAAJENNUKSET = LAAJ_TAHTI | LAAJ_PALUU;

// What this game offers: every extension, or none with ZARNU_NET_PLAIN=1 in the environment
// (the game then speaks only the plain protocol, as host and as client).
extern unsigned omatLaajennukset;
// Host: what connection i and this host both offer (0: a plain peer, or not announced yet).
extern unsigned yhteydenLaajennukset[PELAAJIA];
// Client: what the host and this client both offer (0: a plain host, or no answer yet).
extern unsigned hostinLaajennukset;

// "laajennukset", version byte, 4-byte little-endian bits, ";", zero.
const int LAAJENNUSVIESTI = 19;
const int LAAJENNUSVERSIO = 1;
int kirjotaLaajennukset(Kursori& k, unsigned bitit);
// The bits of a whole announcement of n bytes; false (nothing set) when it is none.
bool lueLaajennukset(const unsigned char* msg, int n, unsigned& bitit);
// Reassembly: the length of the announcement at the start of the bytes, 0 while it may
// still be arriving, -1 when the bytes are no announcement.
int laajennusViestinPituus(const unsigned char* b, int n);

// omatLaajennukset from the environment; called once at start-up.
void lueLaajennusAsetus();
// Client: the announcement, right after the greeting (nothing when this game offers none).
void ilmoitaLaajennukset();
// Host: an announcement from connection i: its grant noted and answered.
void hostOtaLaajennukset(int i, const unsigned char* msg, int n);
// Client: the host's answer.
void joinOtaLaajennukset(const unsigned char* msg, int n);

#endif

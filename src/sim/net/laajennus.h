// Extensions of the network protocol that two games of ours announce to each other after
// "Hello!;"; a peer that announces nothing gets the plain protocol.
#ifndef LAAJENNUS_H
#define LAAJENNUS_H

#include "Define.h"

// One bit per extension.
enum : unsigned {
    LAAJ_TAHTI = 1u << 0,   // the client asks a send rate: several frames per write
    LAAJ_PALUU = 1u << 1,   // a client that lost its connection rejoins its own slots
};
extern unsigned omatLaajennukset;               // what this game offers
extern unsigned yhteydenLaajennukset[PELAAJIA]; // host: what connection i and this host both offer
extern unsigned hostinLaajennukset;             // client: what the host and this client both offer

#endif

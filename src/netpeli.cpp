// The network match's simulation side: the host's receiving, respawns and state message,
// the client's applying of it and its buttons.
#include "netpeli.h"

bool netGameQuit = false;
void (*netAlusvalinta)(int localplayer, int netplayer) = nullptr;

void hostKuuntelePeli() {}
void hostKasittele(unsigned char*, int, int) {}
void hostLahetaPeli() {}
void playeritUudestaanJuttu() {}
void hostPeliNetwork() {}

void joinKuuntelePeli() {}
void kasittelePeliMsg(unsigned char*, int) {}
void lahetaNapitHostille() {}
void joinPeliNetwork() {}

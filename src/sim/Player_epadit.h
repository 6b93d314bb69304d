// Special projectiles and slime: the news of a slime blob a network host sends its clients.
#ifndef PLAYER_EPADIT_H
#define PLAYER_EPADIT_H

#include "net.h"

// Set by a host when a blob sticks, for the network code to send (plain state here).
extern bool limalaitetaan;
extern limajuttu netlima;

#endif

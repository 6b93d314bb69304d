// Special projectiles and slime: the news of a slime blob a network host sends its clients.
#ifndef PLAYER_EPADIT_H
#define PLAYER_EPADIT_H

// A slime blob stuck on a pilot: its place relative to the pilot and its slot.
struct limajuttu {
    float x, y;
    short player;  // pilot index
    short kohta;   // slot in that pilot's lima
};

// Set by a host when a blob sticks, for the network code to send (plain state here).
extern bool limalaitetaan;
extern limajuttu netlima;

#endif

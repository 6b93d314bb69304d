// The client's own picture of a network match: which pilot is its own, its own ship flown
// at once by its keys, and the other pilots carried on between late state messages and eased
// to the host's state when it comes. Nothing here goes on the wire: it works with any host.
#ifndef ENNUSTE_H
#define ENNUSTE_H

// The match pilot local player `paikallinen` steers, worked out from the lobby state the way
// the host numbers its pilots (every computer or human slot in slot order): the human slot
// whose nickname is this player's. -1 when none or more than one slot has that nickname.
int omaPilotti(int paikallinen);

#endif

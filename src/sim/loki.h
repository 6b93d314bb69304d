// Debugging lines on standard output: written only when the game runs with ZARNU_DEBUG=1,
// so a player's terminal shows what is meant for players and nothing of the inner workings.
#ifndef LOKI_H
#define LOKI_H

// Whether debugging lines are written: ZARNU_DEBUG is "1".
bool debugPaalla();
// printf to standard output when debugPaalla().
void debugRivi(const char* muoto, ...) __attribute__((format(printf, 1, 2)));

#endif

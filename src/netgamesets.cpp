// The settings menu of a network match, which keeps the match running underneath.
#include "netpeli.h"

void netGameSets(bool) {}

// The victory screens of a network match.
#include "netpeli.h"

void netVictory() {}
void netVictoryLoop() {}

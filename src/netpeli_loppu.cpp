// The end of a network match: the victory messages.
#include "netpeli.h"

char voittotiimi = 0;

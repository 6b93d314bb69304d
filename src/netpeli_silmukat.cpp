// The network match loops of the host and of a client: receive, simulate, send, draw.
#include "netpeli.h"

void netHostPeli() {}
void netJoinPeli() {}

// Ship choice while a network match goes on.
#include "netpeli.h"

void netValitseAlus(int, int) {}

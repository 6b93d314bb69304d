// Debugging lines: ZARNU_DEBUG=1 turns them on.
#include "loki.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Prints formatted text to standard output while the environment variable, read afresh at every
// call, is exactly "1"; unset counts as off.
bool debugPaalla()
{
    const char* arvo = std::getenv("ZARNU_DEBUG");
    return arvo && std::strcmp(arvo, "1") == 0;
}

void debugRivi(const char* muoto, ...)
{
    if (!debugPaalla())
        return;
    va_list arvot;
    va_start(arvot, muoto);
    std::vprintf(muoto, arvot);
    va_end(arvot);
}

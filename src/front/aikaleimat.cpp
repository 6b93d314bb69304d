// Start-up stamps (see aikaleimat.h).
#include "aikaleimat.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// Appends a stage name and the current wall-clock time to the file named in the environment,
// checking a small table of earlier names to skip repeats.
const int VAIHEITA = 16;
const char* kirjatut[VAIHEITA];
int kirjattuja = 0;

} // namespace

void aikaleima(const char* vaihe)
{
    static const char* tiedosto = std::getenv("ZARNU_KELLO");
    if (!tiedosto || !*tiedosto)
        return;
    for (int i = 0; i < kirjattuja; i++)
        if (std::strcmp(kirjatut[i], vaihe) == 0)
            return;
    // Only the pointer is kept, so the name must outlive the call, as a string literal does.
    if (kirjattuja < VAIHEITA)
        kirjatut[kirjattuja++] = vaihe;
    timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    if (std::FILE* f = std::fopen(tiedosto, "a")) {
        std::fprintf(f, "%s %.3f\n", vaihe, t.tv_sec * 1000.0 + t.tv_nsec / 1e6);
        std::fclose(f);
    }
}

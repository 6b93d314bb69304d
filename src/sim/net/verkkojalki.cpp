// The link lab's trace lines (ZARNU_NETLAB=file).
#include "verkkojalki.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "main.h"

namespace {

// The environment is read on the first call only; later calls return the same handle, or null when
// the variable is unset or empty or the open failed, so a failure is reported once.
std::FILE* jalki()
{
    static bool katsottu = false;
    static std::FILE* f = nullptr;
    if (!katsottu) {
        katsottu = true;
        const char* nimi = std::getenv("ZARNU_NETLAB");
        if (nimi && *nimi) {
            // Mode "w" empties an existing file, so two processes that trace at once need
            // different names.
            f = std::fopen(nimi, "w");
            if (!f)
                std::fprintf(stderr, "Cannot write the link lab trace \"%s\"\n", nimi);
        }
    }
    return f;
}

} // namespace

double jalkiAika()
{
    timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

void jalkiLahetetty(unsigned short freimi)
{
    if (std::FILE* f = jalki())
        std::fprintf(f, "S %.3f %u\n", jalkiAika(), freimi);
}

void jalkiSaapui(unsigned short freimi)
{
    if (std::FILE* f = jalki())
        std::fprintf(f, "M %.3f %u\n", jalkiAika(), freimi);
}

void jalkiPiirretty(unsigned short freimi, int oma, int kannettu)
{
    std::FILE* f = jalki();
    if (!f)
        return;
    double summa = 0;
    for (int p = 0; p < players && p < PELAAJIA; p++)
        summa += player[p].x + player[p].y;
    // An own pilot of -1, or one past the pilots in play, leaves `o` null, and its place and
    // thrust are written as zeros.
    const bool omaOk = oma >= 0 && oma < players && oma < PELAAJIA;
    const Player* o = omaOk ? &player[oma] : nullptr;
    std::fprintf(f, "D %.3f %u %d %.3f %.3f %d %.3f %d\n", jalkiAika(), freimi, oma, o ? o->x : 0.0,
                 o ? o->y : 0.0, o && o->kaasu ? 1 : 0, summa, kannettu);
}

void jalkiKaasu(bool alhaalla)
{
    if (std::FILE* f = jalki()) {
        std::fprintf(f, "K %.3f %d\n", jalkiAika(), alhaalla ? 1 : 0);
        // Pushes out this line and the ones still buffered before it; the other trace calls leave
        // flushing to stdio.
        std::fflush(f);
    }
}

// Resident memory from /proc/self/statm and CPU time from getrusage.
#include "prosessi.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

long asuvaMuistiKt()
{
    long koko = 0, sivut = 0;
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (f) {
        // The second field is the resident page count; the first is read only to get past it.
        if (std::fscanf(f, "%ld %ld", &koko, &sivut) != 2)
            sivut = 0;
        std::fclose(f);
    }
    // Pages to kB: with 4096-byte pages, 2500 pages give 10000.
    return sivut * (sysconf(_SC_PAGESIZE) / 1024);
}

double prosessorinSekunnit()
{
    rusage r;
    getrusage(RUSAGE_SELF, &r);
    // Microseconds may add up past a second: 1.7 s user and 0.6 s system give 1 + 1.3.
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
        static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

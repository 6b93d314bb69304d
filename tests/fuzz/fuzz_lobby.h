// Shared by the lobby fuzz targets: the settings they need and the cuts of an input into reads.
#ifndef FUZZ_LOBBY_H
#define FUZZ_LOBBY_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Sets.h"
#include "main.h"

inline void fuzzAlusta()
{
    if (!sets)
        sets = new Sets();
    std::snprintf(sets->nick[0], sizeof(sets->nick[0]), "fuzz");
}

// Cuts the bytes after the first two into reads whose lengths follow from those two bytes,
// so the fuzzer picks the splits as well as the stream. Calls luku(data, n) for each read.
template <class F>
void fuzzPaloiksi(const uint8_t* data, size_t size, F luku)
{
    if (size < 2)
        return;
    unsigned tila = data[0] | (data[1] << 8);
    size_t i = 2;
    while (i < size) {
        tila = tila * 1103515245u + 12345u;
        size_t n = 1 + (tila >> 16) % 64;
        if (data[0] & 1)
            n = 1 + (tila >> 16) % 4;   // many short reads
        if (n > size - i)
            n = size - i;
        luku(data + i, static_cast<int>(n));
        i += n;
    }
}

#define FUZZ_VARMISTA(ehto)                                                                        \
    do {                                                                                           \
        if (!(ehto)) {                                                                             \
            std::fprintf(stderr, "broken: %s\n", #ehto);                                          \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

#endif

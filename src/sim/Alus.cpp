// The ship type record's defaults.
#include "Alus.h"

#include <cstring>

Alus::Alus()
{
    // Zero everything first so that fields added later cannot start as garbage.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    ampumisaani = nullptr;
    osumisaani = nullptr;
    eampumisaani = nullptr;
    eosumisaani = nullptr;
    ampumisnopeus = 10;
    patiaika = 100;
    maxpadit = 5;
    patinopeus = 0.6;
    patisade = 0.2;
}

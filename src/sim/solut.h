// The cell grids of the simulation (projectile contacts, gravity wells, pilots in reach,
// asteroids against projectiles) share these two steps: the cell along one axis, and a stable
// counting sort of entries into their cells.
#ifndef SOLUT_H
#define SOLUT_H

#include <cstddef>
#include <cstdint>
#include <vector>

// The cell of a position already measured in cells (t) along an axis of n cells. Everything
// below the first or beyond the last cell falls into the edge cells, so the cells of a box
// are always a range and the exact test sorts the rest out; a NaN goes to cell 0.
inline int soluAkselilla(double t, int n)
{
    if (!(t > 0))
        return 0;
    if (t >= n - 1)
        return n - 1;
    return static_cast<int>(t);
}

// Cell c of the sorted entries is lajitellut[alku[c] .. alku[c + 1]); entries keep their
// collected order within a cell.
template <class T>
void jarjestaSoluihin(const std::vector<T>& uudet, const std::vector<uint32_t>& solut, size_t soluja,
                      std::vector<uint32_t>& alku, std::vector<T>& lajitellut)
{
    const size_t n = uudet.size();
    alku.assign(soluja + 1, 0);
    for (size_t k = 0; k < n; k++)
        alku[solut[k] + 1]++;
    for (size_t c = 0; c < soluja; c++)
        alku[c + 1] += alku[c];
    lajitellut.resize(n);
    for (size_t k = 0; k < n; k++)
        lajitellut[alku[solut[k]]++] = uudet[k];
    // Placing moved every start to the next cell's; shift them back.
    for (size_t c = soluja; c > 0; c--)
        alku[c] = alku[c - 1];
    alku[0] = 0;
}

#endif

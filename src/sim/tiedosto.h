// Small file helpers shared by everything that keeps a file of the player's: the settings
// ("sets.txt") and the last host typed in the join menu ("lasthost.txt").
#ifndef TIEDOSTO_H
#define TIEDOSTO_H

#include <cstddef>
#include <cstdio>

// Replaces the file `polku` with the `n` bytes of `data`, or leaves it exactly as it was.
// The bytes go to a new temporary file in the same folder, which is flushed to the disk
// (fsync) and closed; only then is it renamed over `polku`. A full disk, a file-size
// limit (SIGXFSZ is held off meanwhile, so the limit is an error and not the end of the
// process), a read-only folder or anything else that fails leaves the old file
// byte-identical and removes the temporary. A symbolic link is followed: the file it
// names is replaced, the link stays.
// On failure returns false and, when `syy` is given, writes there one line (no line end)
// with the reason and the path, for the caller to print under its own message.
bool tallennaTurvallisesti(const char* polku, const char* data, size_t n, char* syy = nullptr,
                           size_t syynKoko = 0);

// Opens `polku` for reading only if it is a regular file: a named pipe or a device would
// block or never end. Returns the open file (binary mode), or null with errno set:
// ENOENT when there is no such file, EISDIR for a folder, EINVAL for anything else that
// is not a regular file.
FILE* avaaTavallinenTiedosto(const char* polku);

#endif

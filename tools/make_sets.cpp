// Writes the default "sets.txt" into the working directory with the game's own settings
// code, so the file format has exactly one home. Sound effects and music start switched on.
// A sets.txt already in the run folder holds the player's choices: it is never overwritten.
#include <cstdio>

#include "Sets.h"

int main() {
    if (FILE* existing = std::fopen("sets.txt", "rb")) {
        std::fclose(existing);
        return 0;
    }
    Sets sets;
    sets.efects = 1;
    sets.musics = 1;
    return sets.saveFile() == 1 ? 0 : 1;
}

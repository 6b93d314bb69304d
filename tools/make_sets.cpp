// Writes the default "sets.txt" into the working directory with the game's own settings
// code, so the file format has exactly one home. Sound effects and music start switched on.
#include "Sets.h"

int main() {
    Sets sets;
    sets.efects = 1;
    sets.musics = 1;
    return sets.saveFile() == 1 ? 0 : 1;
}

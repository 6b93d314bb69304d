// Where the game's files are: the data it reads and the player's own files it writes.
//
// A file the game writes for the player (sets.txt, lasthost.txt, or a new one) is always read
// from omaTiedosto("name") and saved with tallennaOma("name", ...), never by another path; data files
// (textures/, sounds/, musics/, icon.bmp) are opened by their relative names, because the
// game works in its data folder.
#ifndef POLUT_H
#define POLUT_H

#include <cstddef>
#include <string>

// The folders of one run, decided once at start.
// - Started in a run folder (the working folder holds textures/, sounds/ and musics/): data and
//   the player's files are both that folder, as they always were (both fields empty).
// - Otherwise, with the installed data beside the program (<prefix>/share/zarnu from
//   <prefix>/bin, wherever the prefix is): the data is that folder and the player's files live
//   in $XDG_CONFIG_HOME/zarnu (~/.config/zarnu when it is not set), each user their own.
// - Neither: the working folder for both, and the data's absence is said as it always was.
struct Polut {
    std::string data;       // folder of the data; "" is the working folder
    std::string omat;       // folder of the player's files; "" is the working folder
    bool tallentuu = true;  // false: the player's files have no folder; defaults, nothing saved
    std::string syy;        // why nothing is saved (one line, naming the folder)
};

// What the decision depends on; alustaPolut() takes it from the process.
struct PolkujenLahto {
    std::string tyokansio;          // the working folder
    std::string ohjelmanKansio;     // the folder of the running program; "" when unknown
    const char* xdgConfigHome;      // $XDG_CONFIG_HOME, or null
    const char* koti;               // $HOME (or the user's home folder), or null
};

// The folder that holds textures/, sounds/ and musics/.
bool pitaaDatan(const std::string& kansio);

// Decides the folders; looks at the file system, changes nothing.
Polut paataPolut(const PolkujenLahto& lahto);

// Makes the folder of the player's files when it is not the data folder, and on the first start
// copies into it the default files shipped with the data (the default settings). A folder that
// cannot be made or written turns saving off, with the reason in `p.syy`. Returns whether it
// made the folder now.
bool perustaOmaKansio(Polut& p);

// Decides the folders for this run from the working folder, the program's own path and the
// environment, makes the player's folder, says where things are when it is not the run folder
// (and, once, when nothing will be saved), and moves into the data folder.
void alustaPolut();

// The folders in use (a run folder until alustaPolut or otaPolutKayttoon says otherwise).
const Polut& polut();
// Takes `p` for the rest of the run (and moves into its data folder when it has one).
bool otaPolutKayttoon(const Polut& p);

// The path of the player's file `nimi`, to read it; saved only through tallennaOma. When the
// player's files have no folder, it is the default shipped with the data (or nothing), so the
// game runs on the same defaults a first start would copy.
std::string omaTiedosto(const char* nimi);

// Saves the player's file `nimi` whole or not at all (see tallennaTurvallisesti). When saving is
// off, which was said once at start, writes nothing and returns true.
bool tallennaOma(const char* nimi, const char* data, size_t n, char* syy = nullptr, size_t syynKoko = 0);

#endif

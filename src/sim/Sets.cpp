// The settings record and its forgiving reader/writer for "sets.txt".
//
// The file is a list of "key=value;" CR LF lines. The reader does not parse
// keys: it cuts the file into records and asks of every record whether it
// contains a short prefix of each key, then takes the first digits it finds.
// Those quirks are what older files rely on, so they are kept as they are.
#include "Sets.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "main.h"
#include "polut.h"
#include "tiedosto.h"

namespace {

const int RECORD = 40;                        // characters of a record that are looked at
const size_t MAX_FILE = 1024 * 1024;          // a settings file is a few hundred bytes; never read more

int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

void lisaa(std::string& t, const char* muoto, ...) __attribute__((format(printf, 2, 3)));
void lisaa(std::string& t, const char* muoto, ...)
{
    char rivi[64];
    va_list arvot;
    va_start(arvot, muoto);
    std::vsnprintf(rivi, sizeof(rivi), muoto, arvot);
    va_end(arvot);
    t += rivi;
}

// Why the last save failed: one line with the reason and the path.
char tallennusvirhe[PATH_MAX + 160];

} // namespace

Sets::Sets()
{
    width = 640;
    height = 480;
    fps = 100;
    filee = nullptr;
    for (int i = 0; i < 4; i++) {
        std::memset(nick[i], 0, sizeof(nick[i]));
        std::snprintf(nick[i], sizeof(nick[i]), "Player %d", i + 1);
    }
    fileluettu = false;
    ai = 0;
    ini = nullptr;
    efects = 0;
    musics = 0;
    fullscreen = 0;
    credits = 200;
    musicvolume = 100;
    soundvolume = 100;
    playermaara = 2;
    for (int i = 0; i < PELAAJIA; i++) {
        ihminen[i] = i < 4;
        team[i] = 0;
    }
    aikohteet = false;
    cammode = 0;
    detail = 3;
    maxdetail = 3;
    mode256 = false;
}

Sets::~Sets()
{
    std::free(filee);
}

bool Sets::sisaltaa(const char* data, const char* teksti, int pituus)
{
    int matched = 0;
    for (int i = 0; i < RECORD; i++) {
        if (data[i] == teksti[matched])
            matched++;
        else
            matched = 0;
        if (matched >= pituus)
            return true;
    }
    return false;
}

int Sets::arvo(const char* data)
{
    return arvo(data, 0);
}

// Collects digits: a new run of digits after a gap writes over the start of
// the number already collected instead of starting a fresh one.
int Sets::arvo(const char* data, int kohta)
{
    char digits[10] = {0};
    int n = 0;
    int collected = 0;
    bool started = false;
    bool prevDigit = false;
    for (int i = kohta < 0 ? 0 : kohta; i < RECORD && collected < 9; i++) {
        bool isDigit = data[i] >= '0' && data[i] <= '9';
        if (isDigit) {
            if (started && !prevDigit)
                n = 0;
            digits[n++] = data[i];
            collected++;
            started = true;
        }
        prevDigit = isDigit;
    }
    return std::atoi(digits);
}

void Sets::nimi(char* target, const char* data, int kohta)
{
    std::memset(target, 0, 21);
    // 20 characters at most, so the name always stays terminated.
    for (int i = 0; i < 20 && kohta + i < RECORD; i++) {
        char c = data[kohta + i];
        if (c >= 'A' && c <= 'Z')
            c = c - 'A' + 'a';
        target[i] = c;
    }
}

int Sets::loadFile(const char* filename)
{
    ini = avaaTavallinenTiedosto(filename);
    if (!ini) {
        // No file is the usual first start; a file that is there but cannot be read is said.
        if (errno != ENOENT)
            std::printf("\"%s\" cannot be read (%s); using the default settings\n", filename,
                        errno == EISDIR ? "it is a folder" : errno == EINVAL ? "it is not a regular file"
                                                                             : std::strerror(errno));
        return 0;
    }
    std::free(filee);
    filee = strdup(filename);

    std::vector<char> data;
    char chunk[4096];
    size_t got;
    while (data.size() < MAX_FILE && (got = std::fread(chunk, 1, sizeof(chunk), ini)) > 0)
        data.insert(data.end(), chunk, chunk + got);
    if (data.size() > MAX_FILE)
        data.resize(MAX_FILE);
    std::fclose(ini);
    ini = nullptr;

    const size_t n = data.size();
    if (fileluettu || n == 0)
        return 1;

    size_t start = 0;
    while (!fileluettu) {
        size_t end = start;
        size_t next = n;
        bool last = false;
        for (size_t i = start;; i++) {
            if (i >= n - 1) {
                // The file's last character ends the data and belongs to the record.
                end = (i < n && data[i] != ';' && data[i] != ']') ? i + 1 : i;
                last = true;
                break;
            }
            char c = data[i];
            if (c == ']') {
                end = i;
                last = true;
                break;
            }
            if (c == ';') {
                end = i;
                next = (i + 2 < n && data[i + 2] == '\r') ? i + 3 : i + 2;
                break;
            }
            if (c == '\n' && i > start && data[i - 1] == '\r') {
                end = i;
                next = i - 1 + 3;
                break;
            }
        }
        if (next >= n - 1)
            last = true;

        char rec[RECORD + 1] = {0};
        size_t len = end > start ? end - start : 0;
        if (len > RECORD)
            len = RECORD;
        std::memcpy(rec, &data[start], len);

        static const char* nickKeys[4] = {"nick1=", "nick2=", "nick3=", "nick4="};
        // A nickname record (its key where the record starts, after the line end if one
        // leads it: none on the first line, nor after an LF alone) is a name and nothing
        // else: a name such as "screenwidth" or "fps 5" must not change another setting.
        int avain = rec[0] == '\n' ? 1 : 0;
        int nimitietue = -1;
        for (int k = 0; k < 4; k++)
            if (std::strncmp(rec + avain, nickKeys[k], 6) == 0)
                nimitietue = k;
        if (nimitietue >= 0) {
            nimi(nick[nimitietue], rec, avain + 6);
            if (last)
                fileluettu = true;
            else
                start = next;
            continue;
        }
        for (int k = 0; k < 4; k++)
            if (sisaltaa(rec, nickKeys[k], 5))
                nimi(nick[k], rec);
        if (sisaltaa(rec, "screenwidth", 10))
            width = arvo(rec);
        if (sisaltaa(rec, "cammode", 6))
            cammode = arvo(rec);
        if (sisaltaa(rec, "screenheight", 10))
            height = arvo(rec);
        if (sisaltaa(rec, "soundeffects", 7))
            efects = arvo(rec);
        if (sisaltaa(rec, "musics", 6))
            musics = arvo(rec);
        if (sisaltaa(rec, "detail", 6)) {
            detail = clampInt(arvo(rec), 0, maxdetail);
            sirpaleita = detail * 500 + 1000;
            alkusirpaleita = static_cast<int>(sirpaleita / 12.5);
        }
        if (sisaltaa(rec, "mode256", 7))
            mode256 = arvo(rec, 8) >= 1;
        if (sisaltaa(rec, "ai vs ai", 6))
            aikohteet = arvo(rec) >= 1;
        for (int k = 0; k < 10; k++) {
            char key[16];
            std::snprintf(key, sizeof(key), "player%dteam", k + 1);
            if (sisaltaa(rec, key, 9))
                team[k] = clampInt(arvo(rec, 9) - 1, 0, 15);
        }
        if (sisaltaa(rec, "player1ihmis", 10))
            ihminen[0] = arvo(rec, 10) >= 1;
        for (int k = 1; k < 4; k++) {
            char key[16];
            std::snprintf(key, sizeof(key), "player%dihmis", k + 1);
            if (sisaltaa(rec, key, 9))
                ihminen[k] = arvo(rec, 9) >= 1;
        }
        if (sisaltaa(rec, "sound volume", 7))
            soundvolume = clampInt(arvo(rec), 0, 100);
        if (sisaltaa(rec, "music volume", 10))
            musicvolume = clampInt(arvo(rec), 0, 100);
        if (sisaltaa(rec, "credits", 6))
            credits = clampInt(arvo(rec), 20, 1000);
        if (sisaltaa(rec, "fullscreen", 8))
            fullscreen = arvo(rec);
        if (sisaltaa(rec, "test", 4))
            ai = arvo(rec);
        if (sisaltaa(rec, "fps", 3))
            fps = clampInt(arvo(rec), 50, 200);
        if (sisaltaa(rec, "players", 7))
            playermaara = clampInt(arvo(rec), 2, 16);

        if (last)
            fileluettu = true;
        else
            start = next;
    }
    return 1;
}

int Sets::saveFile()
{
    // The whole file is made in memory first, so that it can replace the old one in one step.
    std::string t;
    lisaa(t, "screenwidth=%d;\r\n", width);
    lisaa(t, "screenheight=%d;\r\n", height);
    lisaa(t, "soundeffects=%d;\r\n", efects);
    lisaa(t, "musics=%d;\r\n", musics);
    lisaa(t, "fullscreen=%d;\r\n", fullscreen);
    lisaa(t, "credits=%d;\r\n", static_cast<int>(credits));
    lisaa(t, "testopponent=%d;\r\n", ai);
    lisaa(t, "fps=%d;\r\n", fps);
    lisaa(t, "music volume=%d;\r\n", static_cast<int>(musicvolume));
    lisaa(t, "sound volume=%d;\r\n", static_cast<int>(soundvolume));
    lisaa(t, "players=%d;\r\n", playermaara);
    lisaa(t, "ai vs ai=%d;\r\n", aikohteet ? 1 : 0);
    for (int i = 0; i < 4; i++)
        lisaa(t, "nick%d=%s;\r\n", i + 1, nick[i]);
    lisaa(t, "cammode=%d;\r\n", cammode);
    lisaa(t, "detail=%d;\r\n", detail);
    lisaa(t, "mode256=%d;\r\n", mode256 ? 1 : 0);
    for (int i = 0; i < PELAAJIA; i++)
        lisaa(t, "player%dihmispelaaja=%d;\r\n", i + 1, ihminen[i] ? 1 : 0);
    for (int i = 0; i < PELAAJIA; i++)
        lisaa(t, "player%dteam=%d;\r\n", i + 1, team[i] + 1);
    t += "[]\r\n";
    // A full disk or any other failure leaves the old file as it was, never cut short.
    return tallennaOma("sets.txt", t.data(), t.size(), tallennusvirhe, sizeof(tallennusvirhe)) ? 1 : 0;
}

const char* asetustenTallennusvirhe()
{
    return tallennusvirhe;
}

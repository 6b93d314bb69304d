// The local pilots' bindings: defaults, names, duplicates, the controls file and the gamepads.
#include "ohjaimet.h"

#include <SDL/SDL.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "polut.h"
#include "tiedosto.h"

namespace {

// One row per keyboard pilot: its keys and how many pilots must be in play for them to act.
struct Nappainrivi {
    // The first row holds 0, so the first pilot's keys act however few pilots play; the other rows
    // ask for two, three and four.
    int vahintaan;
    SDLKey key[NAPPEJA];
};

// The key columns run in the order of napinNimet, since one button number indexes both tables. No
// key appears twice across the rows, and oletusOhjaimet copies them without a check for clashes,
// so a changed default must stay unique.
const Nappainrivi nappaimet[OHJATTAVIA] = {
    {0, {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_RSHIFT, SDLK_RCTRL}},
    {2, {SDLK_w, SDLK_s, SDLK_a, SDLK_d, SDLK_LSHIFT, SDLK_LCTRL}},
    {3, {SDLK_i, SDLK_k, SDLK_j, SDLK_l, SDLK_b, SDLK_n}},
    {4, {SDLK_KP8, SDLK_KP5, SDLK_KP4, SDLK_KP6, SDLK_KP0, SDLK_KP_PERIOD}},
};

// These words are also the syntax of the controls file: ohjaintenTeksti writes them and lueAvain
// looks for them, so renaming one makes its lines in saved files unreadable.
const char* const napinNimet[NAPPEJA] = {"thrust", "down", "left", "right", "fire", "special"};

struct Hattusuunta {
    int bitti;
    const char* nimi;
};
// Shared by the reader and the writer of hat bindings. Only the four single directions have a
// name; a diagonal, which SDL reports as two bits together, has none.
const Hattusuunta hattusuunnat[] = {
    {SDL_HAT_UP, "up"}, {SDL_HAT_RIGHT, "right"}, {SDL_HAT_DOWN, "down"}, {SDL_HAT_LEFT, "left"}};

// The gamepads found at start-up, in SDL's order (the index is the events' `which`).
struct Peliohjain {
    std::string nimi;
    // Compared with 2 in asetaPeliohjain to choose between stick and hat steering.
    int akseleita;
};
std::vector<Peliohjain> loydetyt;

// Devices and codes are counted from 0 here but from 1 in the file and on the screen. The last
// value is a hat bit for hats, -1 or 1 for axes, and 0 where direction has no meaning.
Sidonta sidonta(int laji, int laite, int koodi, int suunta)
{
    Sidonta s = {laji, laite, koodi, suunta};
    return s;
}

// Reads a whole number at *p, moving past it; false when there is none.
bool lueLuku(const char*& p, int* luku)
{
    while (*p == ' ')
        p++;
    // The cast matters because isdigit is undefined for negative values, which a plain char above
    // 127 can have.
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return false;
    long n = 0;
    // Stopping once n reaches 100000 keeps a long run of digits from overflowing. "1000000" gives
    // 100000 and leaves the last 0 unread, and the callers' range checks then refuse the number.
    while (std::isdigit(static_cast<unsigned char>(*p)) && n < 100000)
        n = n * 10 + (*p++ - '0');
    *luku = static_cast<int>(n);
    return true;
}

// The word `sana` at *p (after spaces), moving past it.
bool lueSana(const char*& p, const char* sana)
{
    while (*p == ' ')
        p++;
    size_t n = std::strlen(sana);
    // Compares only the beginning and ignores case, with no demand that the word ends there:
    // "button3" reads like "button 3". Callers that need the end of the text ask loppu.
    if (strncasecmp(p, sana, n) != 0)
        return false;
    p += n;
    return true;
}

// Takes the pointer by value, so the caller's position does not move.
bool loppu(const char* p)
{
    while (*p == ' ')
        p++;
    return *p == '\0';
}

// Continues after the word "gamepad" has been consumed. "2 button 3" becomes device 1, code 2. The
// binding is written only when the whole text fits, so a failure leaves the caller's value alone.
// Whether such a gamepad is connected is not asked, so bindings survive a start without it.
bool luePeliohjainSidonta(const char* p, Sidonta* s)
{
    int laite, koodi;
    if (!lueLuku(p, &laite) || laite < 1 || laite > 16)
        return false;
    if (lueSana(p, "button")) {
        if (!lueLuku(p, &koodi) || koodi < 1 || koodi > 256 || !loppu(p))
            return false;
        *s = sidonta(SIDONTA_NAPPI, laite - 1, koodi - 1, 0);
        return true;
    }
    if (lueSana(p, "hat")) {
        if (!lueLuku(p, &koodi) || koodi < 1 || koodi > 16)
            return false;
        for (const Hattusuunta& h : hattusuunnat) {
            // Each direction is tried from the same place on a copy, since lueSana moves the
            // pointer when it matches.
            const char* q = p;
            if (lueSana(q, h.nimi) && loppu(q)) {
                *s = sidonta(SIDONTA_HATTU, laite - 1, koodi - 1, h.bitti);
                return true;
            }
        }
        return false;
    }
    if (lueSana(p, "axis")) {
        if (!lueLuku(p, &koodi) || koodi < 1 || koodi > 64)
            return false;
        // A missing sign gives 0, which is refused below: an axis binding must name one half of
        // the axis.
        int suunta = lueSana(p, "-") ? -1 : (lueSana(p, "+") ? 1 : 0);
        if (suunta == 0 || !loppu(p))
            return false;
        *s = sidonta(SIDONTA_AKSELI, laite - 1, koodi - 1, suunta);
        return true;
    }
    return false;
}

std::string siistitty(const char* alku, const char* loppuun)
{
    while (alku < loppuun && (*alku == ' ' || *alku == '\t'))
        alku++;
    // The carriage return is dropped only at the end, which lets files with Windows line endings
    // read the same.
    while (loppuun > alku && (loppuun[-1] == ' ' || loppuun[-1] == '\t' || loppuun[-1] == '\r'))
        loppuun--;
    return std::string(alku, loppuun);
}

// "pilot N button" or "pilot N device": the pilot 0..3 and the button, or NAPPEJA for the device.
bool lueAvain(const std::string& avain, int* pilotti, int* nappi, std::string* virhe)
{
    const char* p = avain.c_str();
    int n;
    if (!lueSana(p, "pilot") || !lueLuku(p, &n)) {
        *virhe = "not a \"pilot N button = input\" line";
        return false;
    }
    // The pilot is stored only after this check, so the caller still has -1 after a bad number and
    // does not index with it.
    if (n < 1 || n > OHJATTAVIA) {
        *virhe = "no pilot " + std::to_string(n) + " at this machine (1 to 4)";
        return false;
    }
    *pilotti = n - 1;
    while (*p == ' ')
        p++;
    for (int b = 0; b < NAPPEJA; b++) {
        // The whole remainder must equal the name, so trailing words make the button unknown. The
        // spaces were skipped above because strcasecmp does not skip them.
        if (strcasecmp(p, napinNimet[b]) == 0) {
            *nappi = b;
            return true;
        }
    }
    if (strcasecmp(p, "device") == 0) {
        *nappi = NAPPEJA;
        return true;
    }
    *virhe = "unknown button \"" + std::string(p) + "\"";
    return false;
}

// Gives 0 for the keyboard or the gamepad's number from 1, unlike the device in a binding, which
// counts from 0. The target is untouched on failure, so the caller can pass the live field.
bool lueLaite(const std::string& arvo, int* laite)
{
    const char* p = arvo.c_str();
    if (strcasecmp(p, "keyboard") == 0) {
        *laite = 0;
        return true;
    }
    int n;
    if (lueSana(p, "gamepad") && lueLuku(p, &n) && n >= 1 && n <= 16 && loppu(p)) {
        *laite = n;
        return true;
    }
    return false;
}

std::string pilotinNappi(int pilotti, int nappi)
{
    return "pilot " + std::to_string(pilotti + 1) + " " + napinNimet[nappi];
}

} // namespace

// Filled in before main runs. That works because the default table is constant data and building
// the defaults calls nothing in SDL.
Ohjaimet ohjaimet = oletusOhjaimet();
int nappiohjeAlkaa = -1;

float nappiohjeenNakyvyys(int nyt)
{
    // A negative start time means the hint has not been started; a time before the start also
    // shows nothing.
    if (nappiohjeAlkaa < 0 || nyt < nappiohjeAlkaa)
        return 0;
    const int kulunut = nyt - nappiohjeAlkaa;
    if (kulunut <= NAPPIOHJE_MS)
        return 1;
    if (kulunut >= NAPPIOHJE_MS + NAPPIOHJE_HAIPUU_MS)
        return 0;
    // Falls evenly from 1 to 0 over the fade: halfway through it the result is 0.5. Without the
    // cast the integer division would give 0 until the end.
    return 1 - static_cast<float>(kulunut - NAPPIOHJE_MS) / NAPPIOHJE_HAIPUU_MS;
}

// Compares only the fields that matter for the kind: a key has no device, and a button has no
// direction. Hats and axes include the direction, so left and right on one stick count as
// different inputs.
bool samaSidonta(const Sidonta& a, const Sidonta& b)
{
    if (a.laji != b.laji)
        return false;
    switch (a.laji) {
    case SIDONTA_EI: return true;
    case SIDONTA_NAPPAIN: return a.koodi == b.koodi;
    case SIDONTA_NAPPI: return a.laite == b.laite && a.koodi == b.koodi;
    default: return a.laite == b.laite && a.koodi == b.koodi && a.suunta == b.suunta;
    }
}

// Neither index is checked; the pilot must be below OHJATTAVIA and the button below NAPPEJA.
Sidonta oletusSidonta(int pilotti, int nappi)
{
    return sidonta(SIDONTA_NAPPAIN, 0, nappaimet[pilotti].key[nappi], 0);
}

int vahimmatPelaajat(int pilotti)
{
    return nappaimet[pilotti].vahintaan;
}

Ohjaimet oletusOhjaimet()
{
    Ohjaimet o;
    for (int p = 0; p < OHJATTAVIA; p++) {
        o.laite[p] = 0;
        for (int b = 0; b < NAPPEJA; b++)
            o.nappi[p][b] = oletusSidonta(p, b);
    }
    return o;
}

// Replaces all six bindings of the pilot without looking for clashes with the others. The device
// comes in counted from 0 and is stored plus 1, because 0 there means the keyboard.
void asetaPeliohjain(Ohjaimet& o, int pilotti, int laite, int akseleita)
{
    Sidonta* n = o.nappi[pilotti];
    o.laite[pilotti] = laite + 1;
    // Steering needs axis 0 for left and right and axis 1 for down; with fewer axes the first hat
    // takes over. SDL reports down as the positive end of a vertical axis, hence the 1.
    if (akseleita >= 2) {
        n[NAPPI_VASEN] = sidonta(SIDONTA_AKSELI, laite, 0, -1);
        n[NAPPI_OIKEA] = sidonta(SIDONTA_AKSELI, laite, 0, 1);
        n[NAPPI_ALAS] = sidonta(SIDONTA_AKSELI, laite, 1, 1);
    } else {
        n[NAPPI_VASEN] = sidonta(SIDONTA_HATTU, laite, 0, SDL_HAT_LEFT);
        n[NAPPI_OIKEA] = sidonta(SIDONTA_HATTU, laite, 0, SDL_HAT_RIGHT);
        n[NAPPI_ALAS] = sidonta(SIDONTA_HATTU, laite, 0, SDL_HAT_DOWN);
    }
    // Codes 0, 1 and 2 appear to the player as buttons 1, 2 and 3.
    n[NAPPI_KAASU] = sidonta(SIDONTA_NAPPI, laite, 0, 0);
    n[NAPPI_AMPU] = sidonta(SIDONTA_NAPPI, laite, 1, 0);
    n[NAPPI_ERIKOINEN] = sidonta(SIDONTA_NAPPI, laite, 2, 0);
}

bool sidontaVarattu(const Ohjaimet& o, const Sidonta& s, int pilotti, int nappi, Haltija* haltija)
{
    // Any number of buttons may be unbound at once, so "none" never counts as taken.
    if (s.laji == SIDONTA_EI)
        return false;
    for (int p = 0; p < OHJATTAVIA; p++) {
        for (int b = 0; b < NAPPEJA; b++) {
            // The button being set is skipped, so giving it the input it already has is no clash.
            // The first other holder in pilot and button order is reported; on false the holder is
            // not written.
            if ((p == pilotti && b == nappi) || !samaSidonta(o.nappi[p][b], s))
                continue;
            if (haltija)
                *haltija = Haltija{p, b};
            return true;
        }
    }
    return false;
}

const char* napinNimi(int nappi)
{
    return nappi >= 0 && nappi < NAPPEJA ? napinNimet[nappi] : "?";
}

// Writes the form that lueSidonta reads back, so a change to the wording here needs the same
// change there. Text longer than the buffer is cut by snprintf.
void sidonnanNimi(const Sidonta& s, char* kohde, size_t koko)
{
    switch (s.laji) {
    case SIDONTA_NAPPAIN: {
        const char* nimi = SDL_GetKeyName(static_cast<SDLKey>(s.koodi));
        // A null name counts as length 0 and ends up as "key #" with the code. For "[8]" the
        // length is 3, so one character is copied from inside the brackets; the plain "[" key is
        // too short to be mistaken for a keypad key.
        const size_t n = nimi ? std::strlen(nimi) : 0;
        // SDL names the keypad's keys "[8]"; a player reads "keypad 8" better.
        if (n > 2 && nimi[0] == '[' && nimi[n - 1] == ']')
            std::snprintf(kohde, koko, "keypad %.*s", static_cast<int>(n - 2), nimi + 1);
        else if (n > 0 && std::strcmp(nimi, "unknown key") != 0)
            std::snprintf(kohde, koko, "%s", nimi);
        else
            std::snprintf(kohde, koko, "key #%d", s.koodi);
        break;
    }
    case SIDONTA_NAPPI:
        std::snprintf(kohde, koko, "gamepad %d button %d", s.laite + 1, s.koodi + 1);
        break;
    case SIDONTA_HATTU: {
        const char* suunta = "?";
        for (const Hattusuunta& h : hattusuunnat)
            if (h.bitti == s.suunta)
                suunta = h.nimi;
        std::snprintf(kohde, koko, "gamepad %d hat %d %s", s.laite + 1, s.koodi + 1, suunta);
        break;
    }
    case SIDONTA_AKSELI:
        std::snprintf(kohde, koko, "gamepad %d axis %d %c", s.laite + 1, s.koodi + 1, s.suunta < 0 ? '-' : '+');
        break;
    default:
        std::snprintf(kohde, koko, "none");
        break;
    }
}

// Tries "none", then gamepads, then a numbered key, and last the key names. The target is written
// only on success.
bool lueSidonta(const char* teksti, Sidonta* s)
{
    const char* p = teksti;
    if (strcasecmp(p, "none") == 0) {
        *s = sidonta(SIDONTA_EI, 0, 0, 0);
        return true;
    }
    if (lueSana(p, "gamepad "))
        return luePeliohjainSidonta(p, s);
    p = teksti;
    int koodi;
    if (lueSana(p, "key #")) {
        // Accepts the numbered form that sidonnanNimi writes for keys without a name, within SDL's
        // range of key codes.
        if (!lueLuku(p, &koodi) || koodi <= SDLK_FIRST || koodi >= SDLK_LAST || !loppu(p))
            return false;
        *s = sidonta(SIDONTA_NAPPAIN, 0, koodi, 0);
        return true;
    }
    std::string haettu = teksti;
    p = teksti;
    // Turns "keypad 8" back into SDL's "[8]", undoing the change made by sidonnanNimi.
    if (lueSana(p, "keypad "))
        haettu = "[" + std::string(p) + "]";
    // SDL 1.2 offers no search by name, so every code is asked for its name. The placeholder
    // shared by nameless keys is passed over, or it would match the first of them.
    for (int k = SDLK_FIRST + 1; k < SDLK_LAST; k++) {
        const char* nimi = SDL_GetKeyName(static_cast<SDLKey>(k));
        if (nimi && std::strcmp(nimi, "unknown key") != 0 && strcasecmp(nimi, haettu.c_str()) == 0) {
            *s = sidonta(SIDONTA_NAPPAIN, 0, k, 0);
            return true;
        }
    }
    return false;
}

const char* ohjainTiedosto()
{
    return "controls.txt";
}

std::string ohjaintenTeksti(const Ohjaimet& o)
{
    std::string t = "# Zarnu controls: \"pilot N button = input\", an input being a key (as the controls screen\n"
                    "# names it), \"gamepad G button B\", \"gamepad G hat H up|down|left|right\",\n"
                    "# \"gamepad G axis A -|+\" or \"none\". Changed on the controls screen of the settings.\n";
    char nimi[64];
    for (int p = 0; p < OHJATTAVIA; p++) {
        if (o.laite[p] > 0)
            t += "pilot " + std::to_string(p + 1) + " device = gamepad " + std::to_string(o.laite[p]) + "\n";
        else
            t += "pilot " + std::to_string(p + 1) + " device = keyboard\n";
        // The buttons are written even for a gamepad pilot, because reading a device line sets
        // only the device and binds nothing.
        for (int b = 0; b < NAPPEJA; b++) {
            sidonnanNimi(o.nappi[p][b], nimi, sizeof(nimi));
            t += pilotinNappi(p, b) + " = " + nimi + "\n";
        }
    }
    return t;
}

void lueOhjaimet(const char* teksti, Ohjaimet& o)
{
    // Marks the buttons the file has set, "none" included, which separates them from defaults that
    // may still give way.
    bool tiedostosta[OHJATTAVIA][NAPPEJA] = {};
    int rivi = 0;
    const char* p = teksti;
    while (*p) {
        const char* loppuun = std::strchr(p, '\n');
        if (!loppuun)
            loppuun = p + std::strlen(p);
        // Counted before blank lines and comments are skipped, so the reported number matches the
        // one in an editor.
        rivi++;
        std::string koko = siistitty(p, loppuun);
        p = *loppuun ? loppuun + 1 : loppuun;
        if (koko.empty() || koko[0] == '#')
            continue;

        std::string virhe;
        int pilotti = -1, nappi = -1;
        // Only the first equals sign separates, so "pilot 1 fire = =" still binds the equals key.
        size_t yhtakuin = koko.find('=');
        if (yhtakuin == std::string::npos) {
            virhe = "not a \"pilot N button = input\" line";
        } else if (lueAvain(siistitty(koko.c_str(), koko.c_str() + yhtakuin), &pilotti, &nappi, &virhe)) {
            std::string arvo = siistitty(koko.c_str() + yhtakuin + 1, koko.c_str() + koko.size());
            Sidonta s;
            Haltija h;
            // A default holder does not block the line; only one set by an earlier line does. With
            // "pilot 1 fire = w" the key is accepted although it is pilot 2's default thrust, and
            // the pass after the loop settles that.
            if (nappi == NAPPEJA) {
                if (!lueLaite(arvo, &o.laite[pilotti]))
                    virhe = "unknown device \"" + arvo + "\"";
            } else if (!lueSidonta(arvo.c_str(), &s)) {
                virhe = "unknown input \"" + arvo + "\"";
            } else if (sidontaVarattu(o, s, pilotti, nappi, &h) && tiedostosta[h.pilotti][h.nappi]) {
                virhe = "\"" + arvo + "\" is already " + pilotinNappi(h.pilotti, h.nappi);
            } else {
                o.nappi[pilotti][nappi] = s;
                tiedostosta[pilotti][nappi] = true;
            }
        }
        if (virhe.empty())
            continue;
        std::printf("%s line %d (\"%s\"): %s", ohjainTiedosto(), rivi, koko.c_str(), virhe.c_str());
        // Only a line whose pilot and button were both understood can say what stays in force. The
        // device value NAPPEJA is kept out because it is no index into the bindings.
        if (pilotti >= 0 && nappi >= 0 && nappi < NAPPEJA) {
            char nimi[64];
            sidonnanNimi(o.nappi[pilotti][nappi], nimi, sizeof(nimi));
            std::printf("; %s stays %s", pilotinNappi(pilotti, nappi).c_str(), nimi);
        }
        std::printf("\n");
    }
    // A button the file left at its default loses it to a button the file gave that input.
    for (int a = 0; a < OHJATTAVIA; a++) {
        for (int b = 0; b < NAPPEJA; b++) {
            Haltija h;
            // Waiting until the whole file is read makes the line order irrelevant: if a later
            // line gave pilot 2 thrust another key, "w" for pilot 1 costs nobody a button.
            if (tiedostosta[a][b] || !sidontaVarattu(o, o.nappi[a][b], a, b, &h) || !tiedostosta[h.pilotti][h.nappi])
                continue;
            char nimi[64];
            sidonnanNimi(o.nappi[a][b], nimi, sizeof(nimi));
            std::printf("%s: %s is %s, the default of %s, which is left unbound\n", ohjainTiedosto(),
                        pilotinNappi(h.pilotti, h.nappi).c_str(), nimi, pilotinNappi(a, b).c_str());
            o.nappi[a][b] = sidonta(SIDONTA_EI, 0, 0, 0);
        }
    }
}

Ohjaimet lataaOhjaimet(const char* polku)
{
    Ohjaimet o = oletusOhjaimet();
    FILE* f = avaaTavallinenTiedosto(polku);
    if (!f) {
        // A missing file is the ordinary first start and passes silently; other failures are
        // reported, and both end with the defaults.
        if (errno != ENOENT)
            std::printf("%s cannot be read (%s): the default controls are used\n", polku, std::strerror(errno));
        return o;
    }
    std::string teksti;
    char pala[4096];
    size_t n;
    // A controls file is a few hundred bytes; anything past 64 kB is not one.
    while ((n = std::fread(pala, 1, sizeof(pala), f)) > 0 && teksti.size() < 65536)
        teksti.append(pala, n);
    std::fclose(f);
    // A stray zero byte ends the text there; what follows is not read.
    lueOhjaimet(teksti.c_str(), o);
    return o;
}

bool tallennaOhjaimet(const Ohjaimet& o)
{
    std::string t = ohjaintenTeksti(o);
    char syy[512];
    // The reason in the buffer is printed only on failure, and false tells the caller that the
    // controls were not saved.
    if (tallennaOma(ohjainTiedosto(), t.data(), t.size(), syy, sizeof(syy)))
        return true;
    std::printf("Saving the controls not finished\n%s\n", syy);
    return false;
}

void avaaPeliohjaimet()
{
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        std::printf("No gamepads: %s\n", SDL_GetError());
        return;
    }
    int n = SDL_NumJoysticks();
    for (int i = 0; i < n; i++) {
        // Kept open for the run: a closed joystick sends no events.
        SDL_Joystick* j = SDL_JoystickOpen(i);
        // Stops instead of skipping: the list is indexed by SDL's device number, and a gap would
        // shift every later gamepad to the wrong index.
        if (!j)
            break;
        const char* nimi = SDL_JoystickName(i);
        lisaaPeliohjain(nimi ? nimi : "gamepad", SDL_JoystickNumAxes(j));
        std::printf("gamepad %d: %s (%d axes, %d hats, %d buttons)\n", i + 1, nimi ? nimi : "?",
                    SDL_JoystickNumAxes(j), SDL_JoystickNumHats(j), SDL_JoystickNumButtons(j));
    }
    // SDL 1.2 queues joystick events only once this is enabled.
    SDL_JoystickEventState(SDL_ENABLE);
}

void lisaaPeliohjain(const char* nimi, int akseleita)
{
    loydetyt.push_back(Peliohjain{nimi, akseleita});
}

void unohdaPeliohjaimet()
{
    loydetyt.clear();
}

int peliohjaimia()
{
    return static_cast<int>(loydetyt.size());
}

const char* peliohjaimenNimi(int laite)
{
    // Bindings may name a gamepad that was not found, hence the general word. The pointer belongs
    // to the list and stops being valid when gamepads are added or forgotten.
    return laite >= 0 && laite < peliohjaimia() ? loydetyt[laite].nimi.c_str() : "gamepad";
}

int peliohjaimenAkselit(int laite)
{
    // An unknown gamepad is taken to have two axes, which asetaPeliohjain answers with stick
    // steering.
    return laite >= 0 && laite < peliohjaimia() ? loydetyt[laite].akseleita : 2;
}

// Short forms for display only: "pad1 b3" is not something lueSidonta can read, so the file needs
// sidonnanNimi. Keys and "none" have no shorter form and pass through to it.
void lyhytNimi(const Sidonta& s, char* kohde, size_t koko)
{
    switch (s.laji) {
    case SIDONTA_NAPPI:
        std::snprintf(kohde, koko, "pad%d b%d", s.laite + 1, s.koodi + 1);
        break;
    case SIDONTA_HATTU:
        sidonnanNimi(s, kohde, koko);
        std::snprintf(kohde, koko, "pad%d hat %s", s.laite + 1, std::strrchr(kohde, ' ') + 1);
        break;
    case SIDONTA_AKSELI:
        std::snprintf(kohde, koko, "pad%d axis%d%c", s.laite + 1, s.koodi + 1, s.suunta < 0 ? '-' : '+');
        break;
    default:
        sidonnanNimi(s, kohde, koko);
        break;
    }
}

// Reads the bindings in force from the global, not from a set being edited. The pilot index is not
// checked.
void pilotinNapit(int pilotti, char* kohde, size_t koko)
{
    char n[NAPPEJA][64];
    for (int b = 0; b < NAPPEJA; b++)
        lyhytNimi(ohjaimet.nappi[pilotti][b], n[b], sizeof(n[b]));
    std::snprintf(kohde, koko, "P%d: %s %s %s %s, fire %s, special %s", pilotti + 1, n[NAPPI_KAASU],
                  n[NAPPI_ALAS], n[NAPPI_VASEN], n[NAPPI_OIKEA], n[NAPPI_AMPU], n[NAPPI_ERIKOINEN]);
}

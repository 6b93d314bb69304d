// The server's keys, one row each: the name shared by the file and the command line, what it
// takes, and the setter that checks the value.
#include "palvelin_asetukset.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "netav.h"

namespace {

// A whole decimal number within lo..hi.
bool luku(const std::string& arvo, int lo, int hi, int& tulos)
{
    // The size limit comes before strtol: nine digits make at most 999999999, which fits even a
    // 32-bit long, so the conversion cannot overflow. Leading zeros count towards the nine.
    if (arvo.empty() || arvo.size() > 9)
        return false;
    // Digits are checked by hand because strtol alone would take a sign or leading blanks and
    // would stop quietly at trailing text, reading "12x" as 12.
    for (char c : arvo)
        if (c < '0' || c > '9')
            return false;
    const long v = std::strtol(arvo.c_str(), nullptr, 10);
    if (v < lo || v > hi)
        return false;
    // The result is written only after every check, so a refused value leaves the caller's field
    // as it was. The setters below rely on this when they pass the settings field itself.
    tulos = static_cast<int>(v);
    return true;
}

// Narrows the half-open range a..b from both ends; a string of blanks ends with a == b and gives
// an empty string. '\r' is stripped too, since getline leaves it on lines that end in CR LF.
std::string trimmaa(const std::string& s)
{
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r' || s[a] == '\n'))
        a++;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r' || s[b - 1] == '\n'))
        b--;
    return s.substr(a, b - a);
}

// The limits in these setters are repeated as text in the `avaimet` rows, which the error messages
// and --help print, so change both together.
bool portti(PalvelimenAsetukset& a, const std::string& v) { return luku(v, 1, 65535, a.portti); }
bool pelaajia(PalvelimenAsetukset& a, const std::string& v) { return luku(v, 2, PELAAJIA, a.pelaajia); }
// This checks the key alone. Whether the computers fit the chosen max-players is left to
// tarkistaAsetukset, because the keys may come in any order.
bool tietokoneita(PalvelimenAsetukset& a, const std::string& v) { return luku(v, 0, PELAAJIA - 1, a.tietokoneita); }
bool krediitit(PalvelimenAsetukset& a, const std::string& v) { return luku(v, 1, 9000, a.krediitit); }
bool fps(PalvelimenAsetukset& a, const std::string& v) { return luku(v, 10, 400, a.fps); }
bool aloittajia(PalvelimenAsetukset& a, const std::string& v) { return luku(v, 1, PELAAJIA, a.aloittajia); }
bool laskenta(PalvelimenAsetukset& a, const std::string& v) { return luku(v, 0, 3600, a.laskenta); }

bool tervehdys(PalvelimenAsetukset& a, const std::string& v)
{
    // A chat line carries bytes up to the ";" that ends it.
    if (v.size() > static_cast<size_t>(TERVEHDYSMAX) || v.find(';') != std::string::npos)
        return false;
    // The loop variable is unsigned so that bytes from 128 up, as in UTF-8 letters, are not
    // negative and taken for control characters. The length limit above counts bytes, not letters.
    for (unsigned char c : v)
        if (c < 32)
            return false;
    a.tervehdys = v;
    return true;
}

// Names of the game modes, in the host lobby's order.
const char* const muotojenNimet[5] = {"death-match", "random-ships", "domination", "capture", "mushroom"};

bool muoto(PalvelimenAsetukset& a, const std::string& v)
{
    // The number is compared as text: "2" and "domination" both give mode 2, while "02" or
    // "Domination" match nothing and are refused.
    for (int m = 0; m < 5; m++)
        if (v == muotojenNimet[m] || v == std::to_string(m)) {
            a.muoto = m;
            return true;
        }
    return false;
}

// "ffa": every slot its own team; "two": slots alternate between teams 1 and 2; or a team
// 1..16 per slot, separated by commas (slots past the list keep their own team).
bool tiimit(PalvelimenAsetukset& a, const std::string& v)
{
    // The teams are gathered here and copied at the end, so a list that fails halfway leaves the
    // settings untouched.
    int t[PELAAJIA];
    // Teams are stored from 0: "two" gives 0, 1, 0, 1 and so on, anything else starts with each
    // slot's own index. A list then overwrites from slot 0.
    for (int s = 0; s < PELAAJIA; s++)
        t[s] = v == "two" ? s % 2 : s;
    if (v != "ffa" && v != "two") {
        size_t alku = 0;
        int s = 0;
        for (;;) {
            size_t pilkku = v.find(',', alku);
            // "1, 1,2" gives slots 0..2 the teams 0, 0 and 1, and slot 3 keeps 3. An empty part,
            // as in "1,,2" or after a trailing comma, is refused by luku.
            std::string osa = trimmaa(v.substr(alku, pilkku == std::string::npos ? std::string::npos : pilkku - alku));
            int n = 0;
            // The slot is tested before anything is stored, so a list longer than PELAAJIA is
            // refused instead of writing past `t`.
            if (s >= PELAAJIA || !luku(osa, 1, PELAAJIA, n))
                return false;
            t[s++] = n - 1;
            if (pilkku == std::string::npos)
                break;
            alku = pilkku + 1;
        }
    }
    std::memcpy(a.tiimit, t, sizeof(t));
    // The text is kept as typed because kuvaaAsetukset prints it instead of the numbers.
    a.tiimiTeksti = v;
    return true;
}

// `aseta` must return false without changing the settings when it refuses a value; `arvot` then
// tells the operator what the key takes.
struct Avain {
    const char* nimi;
    const char* arvot;
    const char* selitys;
    bool (*aseta)(PalvelimenAsetukset&, const std::string&);
};

// A new key needs a row here and a setter; the file, the command line and --help all work from
// this table, and --help prints it in this order. The defaults in brackets are only text: the real
// ones are in PalvelimenAsetukset.
const Avain avaimet[] = {
    {"port", "1..65535", "TCP port of the lobby (9999)", portti},
    {"max-players", "2..16", "slots of the lobby (16)", pelaajia},
    {"computers", "0..15", "the last slots are computer pilots (0)", tietokoneita},
    {"teams", "ffa|two|T,T,..", "free-for-all, two teams, or a team 1..16 per slot (ffa)", tiimit},
    {"mode", "0..4|name", "death-match, random-ships, domination, capture, mushroom (death-match)", muoto},
    {"credits", "1..9000", "credits of a death match, score limit of the others (250)", krediitit},
    {"fps", "10..400", "frames a second of the match (100)", fps},
    {"start-humans", "1..16", "humans in the lobby that start the countdown (2)", aloittajia},
    {"countdown", "0..3600", "seconds from enough humans to the start (10)", laskenta},
    {"greeting", "text", "chat line to every pilot who joins (empty: none)", tervehdys},
};

} // namespace

// The array has no initialiser in the struct, so it is filled here to agree with the default text
// "ffa".
PalvelimenAsetukset::PalvelimenAsetukset()
{
    for (int s = 0; s < PELAAJIA; s++)
        tiimit[s] = s;
}

bool asetaAvain(PalvelimenAsetukset& a, const std::string& avain, const std::string& arvo, std::string& virhe)
{
    for (const Avain& k : avaimet) {
        if (avain != k.nimi)
            continue;
        if (k.aseta(a, arvo))
            return true;
        // For port 0 this reads: bad value for port: "0" (takes 1..65535).
        virhe = "bad value for " + avain + ": \"" + arvo + "\" (takes " + k.arvot + ")";
        return false;
    }
    virhe = "unknown key \"" + avain + "\"";
    return false;
}

bool tarkistaAsetukset(const PalvelimenAsetukset& a, std::string& virhe)
{
    // Passing this check leaves at least one human slot, so the subtraction below is never zero or
    // negative.
    if (a.tietokoneita >= a.pelaajia) {
        virhe = "computers (" + std::to_string(a.tietokoneita) + ") must leave a slot of max-players (" +
            std::to_string(a.pelaajia) + ") for a human";
        return false;
    }
    // With 4 slots and 3 computers one human slot is left, so the default start-humans of 2 is
    // refused until it is set to 1.
    if (a.aloittajia > a.pelaajia - a.tietokoneita) {
        virhe = "start-humans (" + std::to_string(a.aloittajia) + ") is more than the " +
            std::to_string(a.pelaajia - a.tietokoneita) + " slots left for humans";
        return false;
    }
    return true;
}

// Lines before a bad one have already been applied to `a` when this returns false, so a caller
// that must keep its old settings should pass a copy. The rules between keys are not checked here.
bool lueAsetustiedosto(PalvelimenAsetukset& a, const char* polku, std::string& virhe)
{
    std::ifstream f(polku);
    if (!f) {
        virhe = std::string("cannot read the configuration ") + polku;
        return false;
    }
    std::string rivi;
    for (int n = 1; std::getline(f, rivi); n++) {
        std::string s = trimmaa(rivi);
        // '#' counts only as the first character after blanks; further along a line it belongs to
        // the value.
        if (s.empty() || s[0] == '#')
            continue;
        // The first '=' divides the line, so a greeting may contain more of them.
        const size_t yhtasuuri = s.find('=');
        const std::string kohta = std::string(polku) + ":" + std::to_string(n) + ": ";
        if (yhtasuuri == std::string::npos) {
            virhe = kohta + "\"" + s + "\" is no key = value line";
            return false;
        }
        if (!asetaAvain(a, trimmaa(s.substr(0, yhtasuuri)), trimmaa(s.substr(yhtasuuri + 1)), virhe)) {
            virhe = kohta + virhe;
            return false;
        }
    }
    return true;
}

int lueKomentorivi(PalvelimenAsetukset& a, int argc, char** argv, std::string& tiedosto, std::string& virhe)
{
    tiedosto.clear();
    // The first pass only looks for help and the file, because the file's values must be in place
    // before the options overwrite them, wherever --config stands. The last --config wins.
    for (int i = 1; i < argc; i++) {
        const std::string s = argv[i];
        if (s == "--help" || s == "-h")
            return KOMENTORIVI_OHJE;
        // A --config with nothing after it is passed over here; the second pass reports the
        // missing value.
        if (s == "--config" && i + 1 < argc)
            tiedosto = argv[i + 1];
        else if (s.rfind("--config=", 0) == 0)
            tiedosto = s.substr(9);
    }
    if (!tiedosto.empty() && !lueAsetustiedosto(a, tiedosto.c_str(), virhe))
        return KOMENTORIVI_VIRHE;
    for (int i = 1; i < argc; i++) {
        std::string s = argv[i];
        if (s.rfind("--", 0) != 0) {
            virhe = "\"" + s + "\" is no option (see --help)";
            return KOMENTORIVI_VIRHE;
        }
        std::string avain = s.substr(2), arvo;
        const size_t yhtasuuri = avain.find('=');
        if (yhtasuuri != std::string::npos) {
            // The value is cut out before `avain` is shortened, since both come from the same
            // string.
            arvo = avain.substr(yhtasuuri + 1);
            avain = avain.substr(0, yhtasuuri);
        } else if (i + 1 < argc) {
            // Stepping `i` keeps the value from being read as the next option.
            arvo = argv[++i];
        } else {
            virhe = "--" + avain + " needs a value";
            return KOMENTORIVI_VIRHE;
        }
        // The file was read in the first pass; its name has been consumed above like any other
        // value.
        if (avain == "config")
            continue;
        if (!asetaAvain(a, avain, arvo, virhe))
            return KOMENTORIVI_VIRHE;
    }
    // The rules between keys are judged last, on file and options together, so an option can mend
    // a combination that the file alone would get wrong.
    return tarkistaAsetukset(a, virhe) ? KOMENTORIVI_AJA : KOMENTORIVI_VIRHE;
}

void tulostaOhje(std::FILE* f)
{
    std::fprintf(f, "zarnu-server: the network host of Zarnu without a window; games join it by its address.\n\n"
                    "usage: zarnu-server [--config FILE] [--KEY VALUE | --KEY=VALUE]...\n\n"
                    "FILE holds \"KEY = VALUE\" lines ('#' starts a comment); options on the command line\n"
                    "win over the file. SIGHUP reads the file again for the next match; SIGINT and SIGTERM\n"
                    "end the match for every client and stop the server (exit status 0). A bad value\n"
                    "stops it before it starts (exit status 2).\n\nkeys:\n");
    for (const Avain& k : avaimet)
        std::fprintf(f, "  %-13s %-15s %s\n", k.nimi, k.arvot, k.selitys);
    std::fprintf(f, "\nIn the lobby a human may type \"/start\" (the countdown starts with fewer humans) or\n"
                    "\"/ready\" (once the countdown runs and every connection with players has, the match starts).\n");
}

std::string kuvaaAsetukset(const PalvelimenAsetukset& a)
{
    // `muoto` is used as an index here, which is why its setter lets only 0..4 through.
    return "port " + std::to_string(a.portti) + ", " + std::to_string(a.pelaajia) + " slots, " +
        std::to_string(a.tietokoneita) + " computers, teams " + a.tiimiTeksti + ", " + pelimuodot[a.muoto] + ", " +
        (a.muoto <= 1 ? "credits " : "score limit ") + std::to_string(a.krediitit) + ", " + std::to_string(a.fps) +
        " fps, starts at " + std::to_string(a.aloittajia) + " humans after " + std::to_string(a.laskenta) + " s";
}

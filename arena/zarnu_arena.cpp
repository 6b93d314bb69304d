// The headless arena: computer pilots only, no window and no sound, on the game's own frame
// step. It plays one match and prints what each pilot did, or plays every ship against every
// other one on one and prints (and draws) who wins. The same seed gives the same run.
//
//   zarnu_arena [--frames N] [--seed S] [--mode M] [--until-score N] [--ships 3,7,13] [--teams 0,1,0]
//               [--random-ships] [--ai-vs-ai] [--idle 1,2] [--steered 0]
//   zarnu_arena --round-robin [--frames N] [--seed S] [--png file.png]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "../tests/sim/ottelun_tietueet.h"
#include "../tests/tools/lentaja.h"
#include "ctf.h"
#include "domination.h"
#include "kit.h"
#include "scene.h"
#include "sieni.h"
#include "tilasto.h"

namespace {

struct Asetukset {
    long frames = 10000;
    unsigned seed = 1;
    int mode = 1;
    long raja = 0;          // objective modes: stop when a pilot's score reaches this (0 = never)
    bool kierros = false;
    bool satunnaiset = false;   // ships drawn at random at the start and at every respawn, as a local match does
    bool aivsai = false;        // the "ai vs ai" setting: no target on the own team
    std::string png = "round_robin.png";
    std::vector<int> laivat;
    std::vector<int> tiimit;
    std::vector<int> joutilaat;  // slots of humans at the keyboard who press nothing
    int ohjattu = -1;            // the slot the end-to-end tests' pilot flies (-1: none)
};

// The totals of one pilot over a match, or of one ship over the round robin.
struct Tulos {
    long tapot = 0, kuolemat = 0, planeetta = 0, laukaukset = 0, osumat = 0;
    double vahinko = 0;
    long ruudut = 0;

    void lisaa(const Ottelutilasto& t, int i, long n)
    {
        tapot += t.tapot[i];
        kuolemat += t.kuolemat[i];
        planeetta += t.planeettakuolemat[i];
        laukaukset += t.laukaukset[i];
        osumat += t.osumat[i];
        vahinko += t.vahinko[i];
        ruudut += n;
    }
};

bool lueLista(const char* s, std::vector<int>& lista, int yla)
{
    lista.clear();
    const char* p = s;
    while (*p) {
        char* loppu = nullptr;
        const long v = std::strtol(p, &loppu, 10);
        if (loppu == p || v < 0 || v > yla)
            return false;
        lista.push_back(static_cast<int>(v));
        p = loppu;
        if (*p == ',')
            p++;
        else if (*p)
            return false;
    }
    return !lista.empty();
}

bool lueLuku(const char* s, long ala, long yla, long& arvo)
{
    char* loppu = nullptr;
    arvo = std::strtol(s, &loppu, 10);
    return loppu != s && *loppu == 0 && arvo >= ala && arvo <= yla;
}

void kaytto()
{
    std::fprintf(stderr,
                 "usage: zarnu_arena [--frames N] [--seed S] [--mode 1..4] [--until-score N] [--ships a,b,...] "
                 "[--teams a,b,...] [--random-ships] [--ai-vs-ai] [--idle a,b,...] [--steered slot]\n"
                 "       zarnu_arena --round-robin [--frames N] [--seed S] [--png file]\n"
                 "ships 0..23, 2 to 16 of them (default 0..15); teams 0..15 (default one each)\n");
}

bool lueAsetukset(int argc, char** argv, Asetukset& a)
{
    for (int i = 1; i < argc; i++) {
        const std::string k = argv[i];
        const char* arvo = i + 1 < argc ? argv[i + 1] : nullptr;
        long n = 0;
        if (k == "--round-robin") {
            a.kierros = true;
            continue;
        }
        if (k == "--random-ships") {
            a.satunnaiset = true;
            continue;
        }
        if (k == "--ai-vs-ai") {
            a.aivsai = true;
            continue;
        }
        if (!arvo) {
            std::fprintf(stderr, "zarnu_arena: %s needs a value\n", k.c_str());
            return false;
        }
        i++;
        if (k == "--frames" && lueLuku(arvo, 1, 100000000, n)) {
            a.frames = n;
        } else if (k == "--seed" && lueLuku(arvo, 0, 2147483647, n)) {
            a.seed = static_cast<unsigned>(n);
        } else if (k == "--mode" && lueLuku(arvo, 1, 4, n)) {
            a.mode = static_cast<int>(n);
        } else if (k == "--until-score" && lueLuku(arvo, 1, 1000000, n)) {
            a.raja = n;
        } else if (k == "--ships" && lueLista(arvo, a.laivat, ALUKSIA - 1)) {
        } else if (k == "--teams" && lueLista(arvo, a.tiimit, PELAAJIA - 1)) {
        } else if (k == "--idle" && lueLista(arvo, a.joutilaat, PELAAJIA - 1)) {
        } else if (k == "--steered" && lueLuku(arvo, 0, PELAAJIA - 1, n)) {
            a.ohjattu = static_cast<int>(n);
        } else if (k == "--png") {
            a.png = arvo;
        } else {
            std::fprintf(stderr, "zarnu_arena: bad option or value: %s %s\n", k.c_str(), arvo);
            return false;
        }
    }
    if (a.laivat.empty())
        for (int i = 0; i < PELAAJIA; i++)
            a.laivat.push_back(i);
    if (a.laivat.size() < 2 || a.laivat.size() > PELAAJIA) {
        std::fprintf(stderr, "zarnu_arena: 2 to %d ships, not %zu\n", PELAAJIA, a.laivat.size());
        return false;
    }
    if (a.ohjattu >= static_cast<int>(a.laivat.size())) {
        std::fprintf(stderr, "zarnu_arena: no slot %d among %zu pilots\n", a.ohjattu, a.laivat.size());
        return false;
    }
    if (!a.tiimit.empty() && a.tiimit.size() != a.laivat.size()) {
        std::fprintf(stderr, "zarnu_arena: %zu teams for %zu ships\n", a.tiimit.size(), a.laivat.size());
        return false;
    }
    return true;
}

// What a match left behind besides the statistics.
struct Loppu {
    long ruutu = -1;            // the frame that reached the score limit, or -1
    long tavoitteet = 0;        // captures and mushrooms eaten (a team's score jumping at once)
    long ensimmainen = -1;      // the frame of the first of them
};

// The end-to-end tests' pilot at the keys of slot p, reading the same state line the game
// writes for it in a real match.
void ohjaa(Player& p, int freimi)
{
    static char rivi[16384];
    static LentajaNapit edellinen = {0, 0, 0, 0};
    std::FILE* f = fmemopen(rivi, sizeof rivi, "w");
    if (!f)
        return;
    kirjaaTila(f, freimi);
    std::fclose(f);
    LentajaTila t;
    if (!lentajaLue(rivi, &t))
        return;
    edellinen = lentajaOhjaa(&t, p.numero, edellinen);
    p.pylos = edellinen.ylos;
    p.pleft = edellinen.vasen;
    p.pright = edellinen.oikea;
    p.pfire = edellinen.ampuu;
}

// The first ship of a slot: its own, or drawn as the local match's menu draws it.
int alkuAlus(const std::vector<int>& laivat, int i, bool satunnaiset)
{
    if (!satunnaiset)
        return laivat[i];
    const int k = static_cast<int>(random(10000) / 10001 * ALUKSIA);
    return (k >= ALUKSIA || k < 0) ? 0 : k;
}

// One match of computer pilots. Unless the ships are random, a respawned pilot is given its own
// ship back, so each slot's numbers belong to one ship type. The objectives are reset as the
// local match's menu resets them.
Ottelutilasto pelaa(const std::vector<int>& laivat, const std::vector<int>& tiimit, int mode, long frames,
                    unsigned seed, long raja = 0, Loppu* loppu = nullptr, bool satunnaiset = false,
                    bool aivsai = false, const std::vector<int>& joutilaat = {}, int ohjattu = -1)
{
    std::srand(seed);
    const int n = static_cast<int>(laivat.size());
    luoOttelu(0, n);
    gamemode = mode;
    sets->aikohteet = aivsai;
    for (int i = 0; i < PELAAJIA; i++) {
        sets->ihminen[i] = false;
        sets->team[i] = i < n && !tiimit.empty() ? tiimit[i] : i;
    }
    for (int j : joutilaat)
        sets->ihminen[j] = true;
    if (ohjattu >= 0)
        sets->ihminen[ohjattu] = true;
    alota();
    for (int i = 0; i < n; i++) {
        Player& p = player[i];
        p.asetaAlus(alus[1]);
        p.uudestaan(alus[alkuAlus(laivat, i, satunnaiset)]);
    }
    if (mode == 2)
        aloitaDPisteet();
    if (mode == 3)
        aloitaCPisteet();
    if (mode == 4)
        alustaSPisteet();
    Ottelutilasto t{};
    for (int i = 0; i < PELAAJIA; i++)
        t.viimeinenOsuja[i] = OSUJA_EI;
    tilasto = &t;
    Loppu tyhja;
    Loppu& l = loppu ? *loppu : tyhja;
    float ennen[PELAAJIA] = {};
    for (long f = 0; f < frames; f++) {
        for (int i = 0; i < n; i++)
            ennen[i] = player[i].pisteet;
        if (ohjattu >= 0)
            ohjaa(player[ohjattu], static_cast<int>(f));
        calculateFrame(static_cast<int>(f));
        // A capture gives 25 and a mushroom 10 at once; holding a flower only a little a frame.
        for (int i = 0; i < n; i++) {
            if (player[i].pisteet - ennen[i] >= 5) {
                const int tiimi = player[i].tiimi;
                bool ensimmainenTiimista = true;
                for (int j = 0; j < i; j++)
                    if (player[j].tiimi == tiimi)
                        ensimmainenTiimista = false;
                if (ensimmainenTiimista) {
                    l.tavoitteet++;
                    if (l.ensimmainen < 0)
                        l.ensimmainen = f + 1;
                }
            }
        }
        if (raja > 0 && l.ruutu < 0)
            for (int i = 0; i < n; i++)
                if (player[i].pisteet >= raja)
                    l.ruutu = f + 1;
        if (l.ruutu >= 0)
            break;
        if (satunnaiset)
            continue;
        for (int i = 0; i < n; i++) {
            Player& p = player[i];
            if (p.kuolema == 199 && p.alus.numero != laivat[i]) {
                p.uudestaan(alus[laivat[i]]);
                p.laitaAlkuSirpaleet();
            }
        }
    }
    tilasto = nullptr;
    puraOttelu();
    return t;
}

void tulostaOttelu(const Asetukset& a)
{
    Loppu l;
    const Ottelutilasto t =
        pelaa(a.laivat, a.tiimit, a.mode, a.frames, a.seed, a.raja, &l, a.satunnaiset, a.aivsai, a.joutilaat,
              a.ohjattu);
    std::printf("match: %zu pilots (%zu idle humans, the rest computers), mode %d, %ld frames, seed %u%s%s%s\n",
                a.laivat.size(), a.joutilaat.size(), a.mode, a.frames, a.seed,
                a.satunnaiset ? ", random ships" : "", a.aivsai ? ", ai vs ai" : "",
                a.ohjattu >= 0 ? (", slot " + std::to_string(a.ohjattu) + " flown by the test pilot").c_str() : "");
    if (a.raja > 0) {
        if (l.ruutu >= 0)
            std::printf("score limit %ld reached after %ld frames (%.1f s at 100 fps)\n", a.raja, l.ruutu,
                        l.ruutu / 100.0);
        else
            std::printf("score limit %ld not reached in %ld frames\n", a.raja, a.frames);
    }
    if (a.mode == 3 || a.mode == 4)
        std::printf("%s: %ld (first after %ld frames)\n", a.mode == 3 ? "captures" : "mushrooms eaten",
                    l.tavoitteet, l.ensimmainen);
    std::printf("slot ship team  kills deaths planet   shots   hits   damage\n");
    for (size_t i = 0; i < a.laivat.size(); i++)
        std::printf("%4zu %4s %4d %6ld %6ld %6ld %7ld %6ld %8.1f\n", i,
                    a.satunnaiset ? "-" : std::to_string(a.laivat[i]).c_str(),
                    a.tiimit.empty() ? static_cast<int>(i) : a.tiimit[i], t.tapot[i], t.kuolemat[i],
                    t.planeettakuolemat[i], t.laukaukset[i], t.osumat[i], t.vahinko[i]);
}

// --- The heat map ---

// Digits 0..9 as 3 x 5 dots, rows from the top, for the ship numbers along the edges.
const unsigned char NUMEROT[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

void piirraNumero(Image& kuva, int x, int y, int luku, int koko)
{
    const std::string s = std::to_string(luku);
    for (size_t k = 0; k < s.size(); k++)
        for (int r = 0; r < 5; r++)
            for (int c = 0; c < 3; c++)
                if (NUMEROT[s[k] - '0'][r] & (4 >> c))
                    for (int dy = 0; dy < koko; dy++)
                        for (int dx = 0; dx < koko; dx++)
                            kuva.set(x + (static_cast<int>(k) * 4 + c) * koko + dx, y + r * koko + dy, 1, 1, 1);
}

// Share 0 (lost everything) blue, 0.5 even grey, 1 (won everything) red.
void vari(double s, float& r, float& g, float& b)
{
    const double k = std::fabs(s - 0.5) * 2;
    const double harmaa = 0.35;
    if (s >= 0.5) {
        r = static_cast<float>(harmaa + k * (0.95 - harmaa));
        g = b = static_cast<float>(harmaa * (1 - k) + 0.1 * k);
    } else {
        b = static_cast<float>(harmaa + k * (1.0 - harmaa));
        r = static_cast<float>(harmaa * (1 - k) + 0.1 * k);
        g = static_cast<float>(harmaa * (1 - k) + 0.35 * k);
    }
}

bool piirraLampokartta(const std::string& polku, const double osuus[ALUKSIA][ALUKSIA])
{
    const int ruutu = 24, reuna = 36;
    Image kuva(reuna + ALUKSIA * ruutu + 4, reuna + ALUKSIA * ruutu + 4);
    for (int i = 0; i < ALUKSIA; i++) {
        piirraNumero(kuva, 4, reuna + i * ruutu + 7, i, 2);
        piirraNumero(kuva, reuna + i * ruutu + 4, 10, i, 2);
        for (int j = 0; j < ALUKSIA; j++) {
            float r = 0.15f, g = 0.15f, b = 0.15f;
            if (i != j && osuus[i][j] >= 0)
                vari(osuus[i][j], r, g, b);
            for (int y = 1; y < ruutu; y++)
                for (int x = 1; x < ruutu; x++)
                    kuva.set(reuna + j * ruutu + x, reuna + i * ruutu + y, r, g, b);
        }
    }
    return writePng(polku, kuva);
}

// Every ship against every other, one on one, ship a in slot 0. A cell is a's share of the
// damage the two dealt each other (-1 when neither hurt the other).
int kierros(const Asetukset& a)
{
    static double osuus[ALUKSIA][ALUKSIA];
    static long tapot[ALUKSIA][ALUKSIA];
    Tulos laivoittain[ALUKSIA];
    for (int i = 0; i < ALUKSIA; i++) {
        for (int j = 0; j < ALUKSIA; j++) {
            osuus[i][j] = -1;
            if (i == j)
                continue;
            const unsigned siemen = a.seed * 1000003u + static_cast<unsigned>(i * ALUKSIA + j);
            const Ottelutilasto t = pelaa({i, j}, {0, 1}, 1, a.frames, siemen);
            const double yht = t.vahinko[0] + t.vahinko[1];
            if (yht > 0)
                osuus[i][j] = t.vahinko[0] / yht;
            tapot[i][j] = t.tapot[0];
            laivoittain[i].lisaa(t, 0, a.frames);
            laivoittain[j].lisaa(t, 1, a.frames);
        }
    }
    std::printf("round robin: 24 x 23 one-on-one matches of %ld frames, seed %u\n", a.frames, a.seed);
    std::printf("row ship's share of the damage dealt in its match against the column ship, %%"
                " (row ship in slot 0; '  -' nobody hurt anybody)\n    ");
    for (int j = 0; j < ALUKSIA; j++)
        std::printf("%4d", j);
    std::printf("  mean\n");
    for (int i = 0; i < ALUKSIA; i++) {
        std::printf("%4d", i);
        double summa = 0;
        int n = 0;
        for (int j = 0; j < ALUKSIA; j++) {
            if (i == j)
                std::printf("   .");
            else if (osuus[i][j] < 0)
                std::printf("   -");
            else
                std::printf("%4.0f", 100 * osuus[i][j]);
            if (i != j && osuus[i][j] >= 0) {
                summa += osuus[i][j];
                n++;
            }
        }
        std::printf("  %4.0f\n", n ? 100 * summa / n : 0.0);
    }
    std::printf("\nkills of the row ship on the column ship\n    ");
    for (int j = 0; j < ALUKSIA; j++)
        std::printf("%4d", j);
    std::printf("\n");
    for (int i = 0; i < ALUKSIA; i++) {
        std::printf("%4d", i);
        for (int j = 0; j < ALUKSIA; j++)
            if (i == j)
                std::printf("   .");
            else
                std::printf("%4ld", tapot[i][j]);
        std::printf("\n");
    }
    std::printf("\nper ship over its 46 matches\nship  kills deaths planet planet/10k   shots   hits   damage\n");
    int eiOsumia = 0;
    for (int i = 0; i < ALUKSIA; i++) {
        const Tulos& t = laivoittain[i];
        eiOsumia += t.osumat == 0;
        std::printf("%4d %6ld %6ld %6ld %10.2f %7ld %6ld %8.1f\n", i, t.tapot, t.kuolemat, t.planeetta,
                    10000.0 * t.planeetta / t.ruudut, t.laukaukset, t.osumat, t.vahinko);
    }
    std::printf("ship types that never hit an opponent: %d\n", eiOsumia);
    if (!a.png.empty()) {
        if (!piirraLampokartta(a.png, osuus)) {
            std::fprintf(stderr, "zarnu_arena: could not write %s\n", a.png.c_str());
            return 1;
        }
        std::printf("heat map: %s\n", a.png.c_str());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Asetukset a;
    if (!lueAsetukset(argc, argv, a)) {
        kaytto();
        return 2;
    }
    if (a.kierros)
        return kierros(a);
    tulostaOttelu(a);
    return 0;
}

// The headless arena: computer pilots only, no window and no sound, on the game's own frame
// step. It plays one match and prints what each pilot did, or plays every ship against every
// other one on one and prints (and draws) who wins. The same seed gives the same run.
//
// In the objective modes it counts per team what the match is about, and --paths draws where
// the pilots flew; --seeds plays a row of seeds and sums up how fast the limit falls and who wins.
//
//   zarnu_arena [--frames N] [--seed S] [--mode M] [--until-score N] [--ships 3,7,13] [--teams 0,1,0]
//               [--random-ships] [--ai-vs-ai] [--idle 1,2] [--steered 0] [--rules-only 1,3]
//               [--paths file.png] [--seeds N]
//   zarnu_arena --round-robin [--frames N] [--seed S] [--png file.png]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <string>
#include <vector>

#include "../tests/sim/ottelun_tietueet.h"
#include "Player_ai.h"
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
    std::vector<int> saannot;    // slots of computer pilots on the rules alone, without goals
    std::string polut;           // --paths: the picture of the tracks
    long siemenia = 0;           // --seeds: matches on seeds seed .. seed + N - 1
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
                 "       [--rules-only a,b,...] [--paths file.png] [--seeds N]\n"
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
        } else if (k == "--rules-only" && lueLista(arvo, a.saannot, PELAAJIA - 1)) {
        } else if (k == "--paths") {
            a.polut = arvo;
        } else if (k == "--seeds" && lueLuku(arvo, 1, 100000, n)) {
            a.siemenia = n;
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
    int voittaja = -1;          // the team that reached the limit
    long kaappaukset[PELAAJIA] = {};  // per team: flowers carried home
    long palautukset[PELAAJIA] = {};  // own dropped flowers touched back home
    long hallinta[PELAAJIA] = {};     // domination flowers held, summed over frames
    long sienet[PELAAJIA] = {};       // mushrooms eaten
    long ruutuja = 0;                 // frames played
    double pisteet[PELAAJIA] = {};    // each team's score at the end (its first pilot's)
    // Where each pilot was, every other frame (x, y, team; a wreck is left out).
    struct Jalki {
        float x, y;
        int tiimi;
    };
    std::vector<Jalki>* jaljet = nullptr;
    // What the picture marks: flower homes of the teams in play (team), domination flowers
    // (-1) and every place the mushroom stood (-2).
    std::vector<Jalki> merkit;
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
                    bool aivsai = false, const std::vector<int>& joutilaat = {}, int ohjattu = -1,
                    const std::vector<int>& saannot = {})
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
    // Pilots on the rules alone think here, before the frame, as the frame's own would.
    for (int j : saannot)
        sets->ihminen[j] = true;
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
    Loppu tyhja;
    Loppu& l = loppu ? *loppu : tyhja;
    if (mode == 2)
        for (int i = 0; i < dpisteita; i++)
            l.merkit.push_back({static_cast<float>(dpiste[i].x), static_cast<float>(dpiste[i].y), -1});
    if (mode == 3)
        for (int i = 0; i < cpisteita; i++)
            if (cpiste[i].enabled)
                l.merkit.push_back({alkupiste[i].x, alkupiste[i].y, i});
    if (mode == 4)
        l.merkit.push_back({static_cast<float>(spiste[0].x), static_cast<float>(spiste[0].y), -2});
    for (int i = 0; i < PELAAJIA; i++)
        t.viimeinenOsuja[i] = OSUJA_EI;
    tilasto = &t;
    float ennen[PELAAJIA] = {};
    char kukat[CPISTEITA];
    for (long f = 0; f < frames; f++) {
        for (int i = 0; i < n; i++)
            ennen[i] = player[i].pisteet;
        for (int i = 0; i < cpisteita; i++)
            kukat[i] = cpiste[i].player;
        if (ohjattu >= 0)
            ohjaa(player[ohjattu], static_cast<int>(f));
        for (int j : saannot)
            if (j < n && pelissa(j))
                aisaannoilla(player[j]);
        calculateFrame(static_cast<int>(f));
        l.ruutuja = f + 1;
        if (mode == 3)
            for (int i = 0; i < cpisteita; i++) {
                if (!cpiste[i].enabled || cpiste[i].player != KOTONA || kukat[i] == KOTONA)
                    continue;
                if (kukat[i] == PUDONNUT)
                    l.palautukset[i]++;
                else if (kukat[i] >= 0 && kukat[i] < n && player[static_cast<int>(kukat[i])].tiimi >= 0)
                    l.kaappaukset[player[static_cast<int>(kukat[i])].tiimi % PELAAJIA]++;
            }
        if (mode == 2)
            for (int i = 0; i < dpisteita; i++)
                if (dpiste[i].tiimi >= 0 && dpiste[i].tiimi < PELAAJIA)
                    l.hallinta[dpiste[i].tiimi]++;
        if (l.jaljet && f % 2 == 0)
            for (int i = 0; i < n; i++)
                if (player[i].kuolema < 1)
                    l.jaljet->push_back({player[i].x, player[i].y, player[i].tiimi});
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
                    if (mode == 4 && tiimi >= 0 && tiimi < PELAAJIA) {
                        l.sienet[tiimi]++;
                        l.merkit.push_back({static_cast<float>(spiste[0].x), static_cast<float>(spiste[0].y), -2});
                    }
                    if (l.ensimmainen < 0)
                        l.ensimmainen = f + 1;
                }
            }
        }
        if (raja > 0 && l.ruutu < 0)
            for (int i = 0; i < n; i++)
                if (player[i].pisteet >= raja && l.ruutu < 0) {
                    l.ruutu = f + 1;
                    l.voittaja = player[i].tiimi;
                }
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
    for (int i = n - 1; i >= 0; i--)
        if (player[i].tiimi >= 0 && player[i].tiimi < PELAAJIA)
            l.pisteet[player[i].tiimi] = player[i].pisteet;
    tilasto = nullptr;
    puraOttelu();
    return t;
}

// --- The tracks ---

// Team colours, and white for the marks.
const float TIIMIVARIT[8][3] = {{1, 0.3f, 0.25f}, {0.3f, 0.55f, 1}, {0.3f, 1, 0.35f}, {1, 0.9f, 0.2f},
                                {1, 0.4f, 1}, {0.3f, 1, 1}, {1, 0.6f, 0.2f}, {0.7f, 0.7f, 0.7f}};
const int POLKU_MITTA = 3;    // pixels per arena unit
const int POLKU_L = 340, POLKU_K = 260;  // the arena and a little margin, in units

void polkupiste(Image& kuva, double x, double y, int& px, int& py)
{
    px = static_cast<int>((x + POLKU_L / 2) * POLKU_MITTA);
    py = static_cast<int>((POLKU_K / 2 - y) * POLKU_MITTA);  // y grows upwards in the arena
    (void)kuva;
}

void ympyra(Image& kuva, double x, double y, double r, const float* c, bool tayte)
{
    int cx, cy;
    polkupiste(kuva, x, y, cx, cy);
    const int R = static_cast<int>(r * POLKU_MITTA);
    for (int dy = -R; dy <= R; dy++)
        for (int dx = -R; dx <= R; dx++) {
            const double e = std::hypot(dx, dy);
            if (e <= R && (tayte || e > R - 1.5))
                kuva.set(cx + dx, cy + dy, c[0], c[1], c[2]);
        }
}

// Every other frame's place of each live pilot, faint so that busy lanes stand out; the
// planet grey, flower homes as rings in their team's colour, domination flowers and the
// mushroom's places as white rings and dots.
bool piirraPolut(const std::string& polku, const Loppu& l)
{
    Image kuva(POLKU_L * POLKU_MITTA, POLKU_K * POLKU_MITTA);
    const float reuna[3] = {0.25f, 0.25f, 0.25f};
    for (int x = -160; x <= 160; x++) {
        int px, py;
        polkupiste(kuva, x, 120, px, py);
        kuva.set(px, py, reuna[0], reuna[1], reuna[2]);
        polkupiste(kuva, x, -120, px, py);
        kuva.set(px, py, reuna[0], reuna[1], reuna[2]);
    }
    for (int y = -120; y <= 120; y++) {
        int px, py;
        polkupiste(kuva, -160, y, px, py);
        kuva.set(px, py, reuna[0], reuna[1], reuna[2]);
        polkupiste(kuva, 160, y, px, py);
        kuva.set(px, py, reuna[0], reuna[1], reuna[2]);
    }
    const float valo = 0.35f;
    if (l.jaljet)
        for (const Loppu::Jalki& j : *l.jaljet) {
            int px, py;
            polkupiste(kuva, j.x, j.y, px, py);
            const float* c = TIIMIVARIT[((j.tiimi % 8) + 8) % 8];
            kuva.add(px, py, c[0] * valo, c[1] * valo, c[2] * valo);
        }
    const float planeetta[3] = {0.45f, 0.45f, 0.45f};
    ympyra(kuva, 0, 0, 5, planeetta, true);
    const float valkea[3] = {1, 1, 1};
    for (const Loppu::Jalki& m : l.merkit) {
        if (m.tiimi >= 0)
            ympyra(kuva, m.x, m.y, 7, TIIMIVARIT[m.tiimi % 8], false);
        else if (m.tiimi == -1)
            ympyra(kuva, m.x, m.y, 10, valkea, false);
        else
            ympyra(kuva, m.x, m.y, 1.5, valkea, true);
    }
    return writePng(polku, kuva);
}

int tiimeja(const Asetukset& a)
{
    int n = 0;
    for (size_t i = 0; i < a.laivat.size(); i++)
        n = std::max(n, (a.tiimit.empty() ? static_cast<int>(i) : a.tiimit[i]) + 1);
    return n;
}

void tulostaTiimit(const Asetukset& a, const Loppu& l)
{
    std::printf("team pilots   score captures returns held/frame mushrooms\n");
    for (int k = 0; k < tiimeja(a); k++) {
        int maara = 0;
        for (size_t i = 0; i < a.laivat.size(); i++)
            maara += (a.tiimit.empty() ? static_cast<int>(i) : a.tiimit[i]) == k;
        if (maara == 0)
            continue;
        std::printf("%4d %6d %7.1f %8ld %7ld %10.3f %9ld\n", k, maara, l.pisteet[k], l.kaappaukset[k],
                    l.palautukset[k], l.ruutuja ? static_cast<double>(l.hallinta[k]) / l.ruutuja : 0.0, l.sienet[k]);
    }
}

int tulostaOttelu(const Asetukset& a)
{
    Loppu l;
    std::vector<Loppu::Jalki> jaljet;
    if (!a.polut.empty())
        l.jaljet = &jaljet;
    const Ottelutilasto t =
        pelaa(a.laivat, a.tiimit, a.mode, a.frames, a.seed, a.raja, &l, a.satunnaiset, a.aivsai, a.joutilaat,
              a.ohjattu, a.saannot);
    std::printf("match: %zu pilots (%zu idle humans, the rest computers), mode %d, %ld frames, seed %u%s%s%s\n",
                a.laivat.size(), a.joutilaat.size(), a.mode, a.frames, a.seed,
                a.satunnaiset ? ", random ships" : "", a.aivsai ? ", ai vs ai" : "",
                a.ohjattu >= 0 ? (", slot " + std::to_string(a.ohjattu) + " flown by the test pilot").c_str() : "");
    if (!a.saannot.empty())
        std::printf("%zu computer pilots on the rules alone\n", a.saannot.size());
    if (a.raja > 0) {
        if (l.ruutu >= 0)
            std::printf("score limit %ld reached after %ld frames (%.1f s at 100 fps) by team %d\n", a.raja, l.ruutu,
                        l.ruutu / 100.0, l.voittaja);
        else
            std::printf("score limit %ld not reached in %ld frames\n", a.raja, a.frames);
    }
    if (a.mode == 3 || a.mode == 4)
        std::printf("%s: %ld (first after %ld frames)\n", a.mode == 3 ? "captures" : "mushrooms eaten",
                    l.tavoitteet, l.ensimmainen);
    if (a.mode >= 2)
        tulostaTiimit(a, l);
    std::printf("slot ship team  kills deaths planet   shots   hits   damage\n");
    for (size_t i = 0; i < a.laivat.size(); i++)
        std::printf("%4zu %4s %4d %6ld %6ld %6ld %7ld %6ld %8.1f\n", i,
                    a.satunnaiset ? "-" : std::to_string(a.laivat[i]).c_str(),
                    a.tiimit.empty() ? static_cast<int>(i) : a.tiimit[i], t.tapot[i], t.kuolemat[i],
                    t.planeettakuolemat[i], t.laukaukset[i], t.osumat[i], t.vahinko[i]);
    if (!a.polut.empty()) {
        if (!piirraPolut(a.polut, l)) {
            std::fprintf(stderr, "zarnu_arena: could not write %s\n", a.polut.c_str());
            return 1;
        }
        std::printf("tracks: %s\n", a.polut.c_str());
    }
    return 0;
}

// Matches on a row of seeds: how many reach the limit, how fast, and which team wins.
int siemenet(const Asetukset& a)
{
    std::vector<long> ruudut;
    long voitot[PELAAJIA] = {};
    long paattyi = 0;
    for (long k = 0; k < a.siemenia; k++) {
        Loppu l;
        const unsigned siemen = a.seed + static_cast<unsigned>(k);
        pelaa(a.laivat, a.tiimit, a.mode, a.frames, siemen, a.raja, &l, a.satunnaiset, a.aivsai, a.joutilaat,
              a.ohjattu, a.saannot);
        if (l.ruutu >= 0) {
            paattyi++;
            ruudut.push_back(l.ruutu);
            if (l.voittaja >= 0 && l.voittaja < PELAAJIA)
                voitot[l.voittaja]++;
        }
    }
    std::sort(ruudut.begin(), ruudut.end());
    std::printf("seeds %u..%u: %zu pilots, mode %d, limit %ld, at most %ld frames%s%s\n", a.seed,
                a.seed + static_cast<unsigned>(a.siemenia) - 1, a.laivat.size(), a.mode, a.raja, a.frames,
                a.satunnaiset ? ", random ships" : "", a.ohjattu >= 0 ? ", a test pilot" : "");
    std::printf("reached the limit: %ld of %ld (%.0f %%)\n", paattyi, a.siemenia, 100.0 * paattyi / a.siemenia);
    if (!ruudut.empty())
        std::printf("frames to the limit: median %ld, longest %ld\n", ruudut[ruudut.size() / 2], ruudut.back());
    for (int k = 0; k < tiimeja(a); k++)
        std::printf("team %d won %ld (%.0f %%)\n", k, voitot[k], 100.0 * voitot[k] / a.siemenia);
    return 0;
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
    if (a.siemenia > 0)
        return siemenet(a);
    return tulostaOttelu(a);
}

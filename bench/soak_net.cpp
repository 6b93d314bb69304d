// Soak run of the network host: a real host runs a 16-pilot credit match at 100 frames a
// second while 15 protocol-level clients attach to it over loopback: valid ones sending their
// buttons every frame and answering ship requests, ones sending random bytes, truncated
// messages, one-byte dribbles, ones that stop reading, and ones that reset and reconnect.
// Prints the host's frames simulated against those due, the longest frame, the largest send
// queue, the state message sizes and the resident memory at start and end (on standard
// error; the host's own lines go to soak_net_host.log).
//
//   soak_net [seconds = 600] [port = 9998]
//
// Against a running zarnu-server instead (started with 16 slots, one computer pilot and a
// start at 15 humans, countdown 0): every client joins its lobby with one player and answers
// the start as a game does, then behaves as its kind in the match. The server's frames are
// the state messages a valid client receives, against those due on the clock; its frame cost,
// memory and descriptors are read from /proc/PID. With --valid N only N valid clients join
// (the figures run: 3 humans and 13 computers).
//
//   soak_net --server PID [seconds = 600] [port = 9999] [--valid N]
#include <SDL/SDL.h>
#include <SDL/SDL_net.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "netav.h"
#include "netpeli.h"
#include "ottelun_tietueet.h"
#include "prosessi.h"
#include "scene.h"

namespace {

enum Laji { KUNNON, SATUNNAINEN, KATKAISTU, TIPUTTELIJA, EI_LUE, YHDISTAA_UUDELLEEN };
const char* const lajinimet[] = {"valid", "random bytes", "truncated", "one-byte dribble", "stops reading",
                                 "resets and reconnects"};
// Five valid clients and two of every other kind.
const Laji lajit[15] = {KUNNON,  KUNNON,      KUNNON,      KUNNON, KUNNON,       SATUNNAINEN, SATUNNAINEN, KATKAISTU,
                        KATKAISTU, TIPUTTELIJA, TIPUTTELIJA, EI_LUE, EI_LUE, YHDISTAA_UUDELLEEN, YHDISTAA_UUDELLEEN};

int portti = 9998;

double nytMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// A client that will stop reading keeps a small receive buffer, so the host's own send queue
// is what fills up, not megabytes of the system's buffers first.
int yhdista(int puskuri = 0)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (puskuri > 0)
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &puskuri, sizeof(puskuri));
    int yksi = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yksi, sizeof(yksi));
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(portti));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

struct Asiakas {
    Laji laji;
    int fd = -1;
    std::string saapunut;
    std::string tiputus;         // a dribbler's message still going out
    double seuraavaKatkos = 0;   // a reconnecting client's next reset
    long palViesteja = 0;
    long palTavuja = 0;
    int suurinPal = 0;

    void laheta(const void* d, size_t n)
    {
        if (fd >= 0)
            (void)!send(fd, d, n, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    void lue()
    {
        char b[65536];
        for (;;) {
            ssize_t n = recv(fd, b, sizeof(b), MSG_DONTWAIT);
            if (n <= 0)
                return;
            if (laji == KUNNON)
                saapunut.append(b, static_cast<size_t>(n));
        }
    }
    // A valid client frames what it hears: counts the state messages, answers ship requests.
    void kasittele()
    {
        size_t i = 0;
        for (;;) {
            int n = viestinPituus(reinterpret_cast<const unsigned char*>(saapunut.data() + i),
                                  static_cast<int>(saapunut.size() - i), KLIENTILLE_OTTELUSSA);
            if (n == VIESTI_KESKEN)
                break;
            if (n < 0) {
                i++;
                continue;
            }
            const char* m = saapunut.data() + i;
            if (std::memcmp(m, "pal", 3) == 0) {
                palViesteja++;
                palTavuja += n;
                suurinPal = std::max(suurinPal, n);
            } else if (std::memcmp(m, "p2a", 3) == 0) {
                for (int r = 0; r < static_cast<unsigned char>(m[3]); r++) {
                    unsigned char v[9] = {'a', 'l', 'u', 's', 'v', static_cast<unsigned char>(m[5 + 2 * r]),
                                          static_cast<unsigned char>(std::rand() % ALUKSIA), ';', 0};
                    laheta(v, 9);
                }
            }
            i += static_cast<size_t>(n);
        }
        saapunut.erase(0, i);
    }
    void napit()
    {
        unsigned char nap[7] = {'n', 'a', 'p', 1, static_cast<unsigned char>(std::rand() & 0x7E), ';', 0};
        laheta(nap, 7);
    }
    void kierros(double aika, double alku)
    {
        if (fd < 0)
            return;
        switch (laji) {
        case KUNNON:
            lue();
            kasittele();
            napit();
            break;
        case SATUNNAINEN: {
            lue();
            unsigned char roska[64];
            size_t n = 1 + static_cast<size_t>(std::rand() % 64);
            for (size_t k = 0; k < n; k++)
                roska[k] = static_cast<unsigned char>(std::rand());
            laheta(roska, n);
            break;
        }
        case KATKAISTU: {
            lue();
            static const unsigned char viestit[3][9] = {{'n', 'a', 'p', 1, 16, ';', 0},
                                                        {'a', 'l', 'u', 's', 'v', 1, 2, ';', 0},
                                                        {'n', 'a', 'p', 4, 1, 2, 3, 4, ';'}};
            const unsigned char* v = viestit[std::rand() % 3];
            laheta(v, 1 + static_cast<size_t>(std::rand() % 6));
            break;
        }
        case TIPUTTELIJA:
            lue();
            if (tiputus.empty())
                tiputus = std::string("nap\x01\x40;\0", 7);
            laheta(tiputus.data(), 1);
            tiputus.erase(0, 1);
            break;
        case EI_LUE:
            // Reads for the first five seconds, then never again.
            if (aika - alku < 5000)
                lue();
            napit();
            break;
        case YHDISTAA_UUDELLEEN:
            lue();
            napit();
            if (aika >= seuraavaKatkos) {
                linger l = {1, 0};
                setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof(l));
                close(fd);
                fd = yhdista();
                seuraavaKatkos = aika + 5000 + std::rand() % 5000;
            }
            break;
        }
    }
};

// The state messages all valid clients received: bytes in all, the mean and the largest.
struct PalLuvut {
    long tavuja = 0;
    double keski = 0;
    int suurin = 0;
};

PalLuvut palYhteensa(const std::vector<Asiakas>& asiakkaat)
{
    PalLuvut p;
    long viesteja = 0;
    for (const Asiakas& a : asiakkaat) {
        viesteja += a.palViesteja;
        p.tavuja += a.palTavuja;
        p.suurin = std::max(p.suurin, a.suurinPal);
    }
    p.keski = viesteja > 0 ? static_cast<double>(p.tavuja) / static_cast<double>(viesteja) : 0;
    return p;
}

// --- Against a running server ---

// A process's CPU seconds (user + system), resident memory and open descriptors.
struct Prosessi {
    double cpu = 0;
    long rss = 0;
    int kuvaajia = 0;
};

Prosessi lueProsessi(int pid)
{
    Prosessi p;
    const std::string juuri = "/proc/" + std::to_string(pid);
    if (std::FILE* f = std::fopen((juuri + "/stat").c_str(), "r")) {
        char rivi[1024] = {};
        if (std::fgets(rivi, sizeof(rivi), f)) {
            // Past the command's ")": state is field 3, utime and stime fields 14 and 15.
            const char* c = std::strrchr(rivi, ')');
            unsigned long ut = 0, st = 0;
            if (c && std::sscanf(c + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &ut, &st) == 2)
                p.cpu = static_cast<double>(ut + st) / static_cast<double>(sysconf(_SC_CLK_TCK));
        }
        std::fclose(f);
    }
    if (std::FILE* f = std::fopen((juuri + "/statm").c_str(), "r")) {
        long koko = 0, sivut = 0;
        if (std::fscanf(f, "%ld %ld", &koko, &sivut) == 2)
            p.rss = sivut * (sysconf(_SC_PAGESIZE) / 1024);
        std::fclose(f);
    }
    if (DIR* d = opendir((juuri + "/fd").c_str())) {
        while (dirent* e = readdir(d))
            p.kuvaajia += e->d_name[0] != '.';
        closedir(d);
    }
    return p;
}

// One client's way through the server's lobby, as the game answers: its player and nickname,
// then the two steps of the start. True once "kaikki kunnossa;" has arrived; what came after
// it waits in `saapunut` for the match.
struct Aula {
    std::string tavut;
    bool vastattu = false, alku = false, tiimit = false;
    double moi = 0;
};

bool aulaAskel(Asiakas& a, Aula& l, int numero, double nyt)
{
    char b[65536];
    for (ssize_t n; (n = recv(a.fd, b, sizeof(b), MSG_DONTWAIT)) > 0;)
        l.tavut.append(b, static_cast<size_t>(n));
    auto loyty = [&](const char* t) { return l.tavut.find(std::string(t, std::strlen(t) + 1)); };
    if (!l.vastattu && loyty("pelaajia montako;") != std::string::npos) {
        char nimi[16] = {};
        std::snprintf(nimi, sizeof(nimi), "soak%02d", numero % 100);
        std::string v = std::string("pelaajia \x01\x0b", 11) + std::string(nimi, 11) + std::string(1, '\0');
        a.laheta(v.data(), v.size());
        l.vastattu = true;
    }
    const size_t alkoi = loyty("game started;");
    if (!l.alku && alkoi != std::string::npos) {
        a.laheta("alku huomattu", 14);
        l.alku = true;
    }
    if (l.alku && !l.tiimit && l.tavut.find("tiimit", alkoi) != std::string::npos) {
        a.laheta("tiimit saatu", 13);
        l.tiimit = true;
    }
    if (nyt - l.moi > 200) {
        a.laheta("Moi!", 5);
        l.moi = nyt;
    }
    const size_t kunnossa = loyty("kaikki kunnossa;");
    if (kunnossa == std::string::npos)
        return false;
    if (a.laji == KUNNON)
        a.saapunut = l.tavut.substr(kunnossa + 17);
    return true;
}

int palvelimelle(int argc, char** argv)
{
    const int pid = std::atoi(argv[2]);
    double sekunteja = 600;
    int kunnollisia = -1;
    portti = 9999;
    int paikka = 0;
    for (int i = 3; i < argc; i++) {
        if (std::strcmp(argv[i], "--valid") == 0 && i + 1 < argc)
            kunnollisia = std::atoi(argv[++i]);
        else if (paikka++ == 0)
            sekunteja = std::atof(argv[i]);
        else
            portti = std::atoi(argv[i]);
    }
    if (pid <= 0 || lueProsessi(pid).rss <= 0) {
        std::fprintf(stderr, "no server process %s\n", argv[2]);
        return 2;
    }
    const int maara = kunnollisia > 0 ? kunnollisia : 15;
    std::vector<Asiakas> asiakkaat(static_cast<size_t>(maara));
    std::vector<Aula> aulat(static_cast<size_t>(maara));
    for (int c = 0; c < maara; c++) {
        Asiakas& a = asiakkaat[static_cast<size_t>(c)];
        a.laji = kunnollisia > 0 ? KUNNON : lajit[c];
        a.fd = yhdista(a.laji == EI_LUE ? 4096 : 0);
        if (a.fd < 0) {
            std::fprintf(stderr, "client %i cannot connect to port %i\n", c + 1, portti);
            return 4;
        }
    }
    // The lobby: every client joins, then the server's countdown and start.
    const double aulaAlku = nytMs();
    for (int valmiita = 0; valmiita < maara;) {
        if (nytMs() - aulaAlku > 60000) {
            std::fprintf(stderr, "the match did not start within 60 s (%i of %i clients through the start)\n",
                         valmiita, maara);
            return 4;
        }
        valmiita = 0;
        for (int c = 0; c < maara; c++)
            valmiita += aulaAskel(asiakkaat[static_cast<size_t>(c)], aulat[static_cast<size_t>(c)], c + 1, nytMs());
        SDL_Delay(5);
    }
    std::fprintf(stderr, "soak against zarnu-server %i on port %i: %i clients through the start, %.0f s\n", pid, portti,
                 maara, sekunteja);
    for (int c = 0; c < maara; c++)
        std::fprintf(stderr, "  client %2i: %s\n", c + 1, lajinimet[asiakkaat[static_cast<size_t>(c)].laji]);

    const double alku = nytMs();
    const Prosessi p0 = lueProsessi(pid);
    double seuraavaRaportti = alku + 60000;
    long ensimmaiset = -1;
    auto viesteja = [&]() {
        long n = 0;
        for (const Asiakas& a : asiakkaat)
            if (a.laji == KUNNON)
                n = std::max(n, a.palViesteja);
        return n;
    };
    double ensimmainenAika = alku;
    for (;;) {
        const double nyt = nytMs();
        if (nyt - alku >= sekunteja * 1000)
            break;
        for (Asiakas& a : asiakkaat)
            a.kierros(nyt, alku);
        if (ensimmaiset < 0 && viesteja() > 0) {
            ensimmaiset = viesteja();
            ensimmainenAika = nytMs();
        }
        if (nytMs() >= seuraavaRaportti) {
            seuraavaRaportti += 60000;
            const Prosessi p = lueProsessi(pid);
            std::fprintf(stderr, "  %6.0f s: state messages %ld, server cpu %.1f s, rss %ld kB, descriptors %i\n",
                         (nytMs() - alku) / 1000, viesteja(), p.cpu - p0.cpu, p.rss, p.kuvaajia);
        }
        SDL_Delay(2);
    }
    const double loppu = nytMs();
    const Prosessi p1 = lueProsessi(pid);
    // Frames simulated: the state messages a valid client received since its first one.
    const long simuloitu = viesteja() - std::max(0L, ensimmaiset);
    const double fps = 100;
    const long erapaiva = static_cast<long>((loppu - ensimmainenAika) * fps / 1000);
    const long myohassa = erapaiva - simuloitu > 0 ? erapaiva - simuloitu : 0;
    const PalLuvut pal = palYhteensa(asiakkaat);
    const double kesto = (loppu - alku) / 1000;
    std::fprintf(stderr, "soak over %.1f s\n", kesto);
    std::fprintf(stderr, "server frames (state messages at a valid client): %ld, due at 100 fps %ld, behind %ld\n",
                 simuloitu, erapaiva, myohassa);
    std::fprintf(stderr, "server cpu: %.2f s in %.1f s, %.1f us per frame\n", p1.cpu - p0.cpu, kesto,
                 simuloitu > 0 ? (p1.cpu - p0.cpu) * 1e6 / static_cast<double>(simuloitu) : 0.0);
    std::fprintf(stderr, "state message: mean %.0f bytes, largest %i; per client %.1f kB/s\n", pal.keski, pal.suurin,
                 kesto > 0 ? static_cast<double>(pal.tavuja) / kesto / 1024 /
                         std::max(1, static_cast<int>(std::count_if(asiakkaat.begin(), asiakkaat.end(),
                                                                    [](const Asiakas& a) { return a.palViesteja > 0; })))
                           : 0.0);
    std::fprintf(stderr, "server resident memory: start %ld kB, end %ld kB; descriptors: start %i, end %i\n", p0.rss,
                 p1.rss, p0.kuvaajia, p1.kuvaajia);
    for (Asiakas& a : asiakkaat)
        if (a.fd >= 0)
            close(a.fd);
    // One state message in 10 short at the end is network jitter; more is a server falling behind.
    return myohassa <= erapaiva / 10 + 2 ? 0 : 1;
}

int prosessissa(int argc, char** argv);

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--server") == 0) {
        if (SDL_Init(SDL_INIT_TIMER) != 0)
            return 2;
        const int tulos = palvelimelle(argc, argv);
        SDL_Quit();
        return tulos;
    }
    return prosessissa(argc, argv);
}

namespace {

int prosessissa(int argc, char** argv)
{
    double sekunteja = argc > 1 ? std::atof(argv[1]) : 600;
    if (argc > 2)
        portti = std::atoi(argv[2]);
    const long rssAlussa = asuvaMuistiKt();
    if (SDL_Init(SDL_INIT_TIMER) != 0 || SDLNet_Init() != 0) {
        std::printf("SDL: %s\n", SDL_GetError());
        return 2;
    }
    std::srand(1);
    luoOttelu(1, 16);
    alota();
    for (int k = 0; k < PELAAJIA; k++)
        player[k].asetaAlus(alus[1]);
    verkkoportti = portti;
    IPaddress osoite;
    if (SDLNet_ResolveHost(&osoite, nullptr, static_cast<Uint16>(portti)) != 0 ||
        !(tcpsoketit[0].soketti = SDLNet_TCP_Open(&osoite))) {
        std::printf("cannot listen on port %i: %s\n", portti, SDLNet_GetError());
        return 3;
    }
    tila[0] = 1;
    playerslots = 16;
    calculatefps = 100;
    mpcredits = 9000;
    alustaHostLobby(1);

    std::vector<Asiakas> asiakkaat;
    for (int c = 0; c < 15; c++) {
        Asiakas a;
        a.laji = lajit[c];
        a.fd = yhdista(a.laji == EI_LUE ? 4096 : 0);
        asiakkaat.push_back(a);
        int i = -1;
        for (int yritys = 0; yritys < 200 && i < 0; yritys++) {
            TCPsocket s = SDLNet_TCP_Accept(tcpsoketit[0].soketti);
            if (s)
                i = addreadysocket(s);
            else
                SDL_Delay(5);
        }
        if (i < 0) {
            std::printf("client %i was not accepted\n", c);
            return 4;
        }
        tila[i] = 3;
        pelaajiasoketista[i] = 1;
    }
    gamemode = 0;
    paivitaPelaajat();
    luoVerkkoPelaajat();
    player[0].ihmispelaaja = false;
    aloitaHostPeli();
    std::printf("soak: %i pilots, %i clients, %.0f s\n", players, yhteyksia, sekunteja);
    for (int c = 0; c < 15; c++)
        std::printf("  client %2i: %s\n", c + 1, lajinimet[asiakkaat[static_cast<size_t>(c)].laji]);
    std::fflush(stdout);

    // The host's stdout would be the soak's noise: its lines go to a file.
    std::FILE* loki = std::freopen("soak_net_host.log", "w", stdout);
    (void)loki;
    std::FILE* tulos = stderr;

    const double alku = nytMs();
    long simuloitu = 0, torjuttuja = 0, suurinViive = 0;
    double pisin = 0, yhteensa = 0;
    int suurinJono = 0;
    playeritUudestaanJuttu();
    hostLahetaPeli();
    double seuraavaRaportti = alku + 60000;
    for (;;) {
        double nyt = nytMs();
        if (nyt - alku >= sekunteja * 1000)
            break;
        long erapaiva = static_cast<long>((nyt - alku) * calculatefps / 1000);
        // As the match loop does: at most ten frames a pass, the rest in the passes after.
        int freimeja = hostinFreimit(static_cast<int>(simuloitu), static_cast<int>(erapaiva), 10);
        suurinViive = std::max(suurinViive, erapaiva - simuloitu);
        bool teki = false;
        for (int f = 0; f < freimeja; f++) {
            double t0 = nytMs();
            hostPeliFreimi(static_cast<int>(simuloitu));
            double t = nytMs() - t0;
            pisin = std::max(pisin, t);
            yhteensa += t;
            simuloitu++;
            teki = true;
            for (int i = 1; i < PELAAJIA; i++)
                suurinJono = std::max(suurinJono, tcpsoketit[i].jonossa);
        }
        // No one joins a running match: whoever knocks is let in and shown out.
        for (TCPsocket s; (s = SDLNet_TCP_Accept(tcpsoketit[0].soketti)) != nullptr;) {
            SDLNet_TCP_Close(s);
            torjuttuja++;
        }
        if (teki)
            for (Asiakas& a : asiakkaat)
                a.kierros(nytMs(), alku);
        if (nytMs() >= seuraavaRaportti) {
            seuraavaRaportti += 60000;
            std::fprintf(tulos, "  %6.0f s: frames %ld, due %ld, longest %.2f ms, connections %i, rss %ld kB\n",
                         (nytMs() - alku) / 1000, simuloitu, static_cast<long>((nytMs() - alku) * calculatefps / 1000),
                         pisin, yhteyksia, asuvaMuistiKt());
            std::fflush(tulos);
        }
        if (!teki)
            SDL_Delay(1);
    }
    const double kesto = nytMs() - alku;
    long erapaiva = static_cast<long>(kesto * calculatefps / 1000);
    // The frame due at the very end may be a moment from its turn: one behind is on time.
    long pudonnut = erapaiva - simuloitu > 1 ? erapaiva - simuloitu : 0;
    const PalLuvut pal = palYhteensa(asiakkaat);
    std::fprintf(tulos, "soak over %.1f s at %.0f fps\n", kesto / 1000, static_cast<double>(calculatefps));
    std::fprintf(tulos, "host frames: simulated %ld, due %ld, behind at the end %ld\n", simuloitu, erapaiva, pudonnut);
    std::fprintf(tulos, "largest lag behind the clock: %ld frames (caught up at most 10 a pass)\n", suurinViive);
    std::fprintf(tulos, "host frame (receive, simulate, respawns, send to all): mean %.3f ms, longest %.2f ms\n",
                 simuloitu > 0 ? yhteensa / static_cast<double>(simuloitu) : 0.0, pisin);
    std::fprintf(tulos, "largest send queue: %i bytes (limit %i)\n", suurinJono, LAHETYSJONO);
    std::fprintf(tulos, "state message at 16 pilots: mean %.0f bytes, largest %i; per client at 100 fps %.1f kB/s\n",
                 pal.keski, pal.suurin, pal.keski * 100 / 1024);
    std::fprintf(tulos, "connections left %i of 15; knocks shown out %ld\n", yhteyksia, torjuttuja);
    std::fprintf(tulos, "resident memory: start %ld kB, end %ld kB\n", rssAlussa, asuvaMuistiKt());
    std::fflush(tulos);
    for (Asiakas& a : asiakkaat)
        if (a.fd >= 0)
            close(a.fd);
    suljeHostinSoketit();
    puraOttelu();
    SDLNet_Quit();
    SDL_Quit();
    return pudonnut == 0 ? 0 : 1;
}

} // namespace

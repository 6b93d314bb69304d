// The real zarnu-server program with no display in its environment: --help and bad values,
// SIGTERM and SIGINT in the lobby and in the match (the clients are told, exit status 0), and
// SIGHUP reading the file again.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

#include "palvelin_asiakas.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

// One run of the server as a child process: aja starts it, odota collects its exit status, and the
// destructor ends whatever is still running. ulos and virheet are the paths of the output files,
// not their text. A pid of -1 means there is no child to wait for.
struct Ohjelma {
    pid_t pid = -1;
    std::string ulos, virheet;

    // Starts the server with `args`, its standard output and error into files, DISPLAY unset.
    bool aja(const std::vector<std::string>& args, const std::string& nimi)
    {
        ulos = testing::TempDir() + nimi + ".out";
        virheet = testing::TempDir() + nimi + ".err";
        std::vector<std::string> sanat = {ZARNU_SERVER_BIN};
        sanat.insert(sanat.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& s : sanat)
            argv.push_back(&s[0]);
        argv.push_back(nullptr);
        std::vector<char*> env;
        // The equals sign is among the eight characters compared, so DISPLAY=:0 is dropped but a
        // variable whose name merely begins with DISPLAY stays.
        for (char** e = environ; *e; e++)
            if (std::strncmp(*e, "DISPLAY=", 8) != 0)
                env.push_back(*e);
        env.push_back(nullptr);
        posix_spawn_file_actions_t f;
        posix_spawn_file_actions_init(&f);
        // The opens are carried out in the child, onto descriptors 1 and 2. With files the server
        // cannot stall on a full pipe, and the tests can read the output while it runs.
        posix_spawn_file_actions_addopen(&f, 1, ulos.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&f, 2, virheet.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // posix_spawn returns the error number itself, and 0 on success.
        const int r = posix_spawn(&pid, argv[0], &f, nullptr, argv.data(), env.data());
        posix_spawn_file_actions_destroy(&f);
        return r == 0;
    }
    // The exit status, or -1 when it did not end by itself within `ms`.
    int odota(int ms)
    {
        for (int k = 0; k < ms / 10; k++) {
            int tila = 0;
            if (waitpid(pid, &tila, WNOHANG) == pid) {
                // Once the child is collected, the system may give its number to another process,
                // which the destructor must not kill.
                pid = -1;
                // Death by a signal becomes 128 plus its number, as in a shell: an unhandled
                // SIGTERM gives 143 and cannot pass for status 0.
                return WIFEXITED(tila) ? WEXITSTATUS(tila) : 128 + WTERMSIG(tila);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }
    ~Ohjelma()
    {
        // The check matters: kill with -1 would signal every process the user may reach. The wait
        // after it leaves no zombie, even when an ASSERT ended the test early.
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

} // namespace

TEST(PalvelinOhjelma, HelpListsEveryKeyAndABadValueStopsWithStatusTwo)
{
    Ohjelma ohje;
    ASSERT_TRUE(ohje.aja({"--help"}, "ohje"));
    EXPECT_EQ(ohje.odota(5000), 0);
    const std::string teksti = tiedostonSisalto(ohje.ulos);
    for (const char* avain : {"port", "max-players", "computers", "teams", "mode", "credits", "fps", "start-humans",
                              "countdown", "greeting", "--config", "/start", "/ready"})
        EXPECT_NE(teksti.find(avain), std::string::npos) << avain;

    struct Tapaus {
        std::vector<std::string> args;
        const char* virhe;
    };
    const std::string huono = testing::TempDir() + "huono_palvelin.conf";
    std::ofstream(huono) << "mode = domination\nteams = 1,2,x\n";
    const Tapaus tapaukset[] = {
        {{"--fps", "5"}, "zarnu-server: bad value for fps: \"5\" (takes 10..400)"},
        {{"--colour", "red"}, "zarnu-server: unknown key \"colour\""},
        {{"--config", huono}, ":2: bad value for teams: \"1,2,x\""},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.virhe);
        Ohjelma o;
        ASSERT_TRUE(o.aja(t.args, "huono"));
        EXPECT_EQ(o.odota(5000), 2);
        EXPECT_NE(tiedostonSisalto(o.virheet).find(t.virhe), std::string::npos) << tiedostonSisalto(o.virheet);
        // The settings must be refused before the server reports its port.
        EXPECT_EQ(tiedostonSisalto(o.ulos).find("listening"), std::string::npos);
    }
}

TEST(PalvelinOhjelma, SigtermAndSigintEndTheLobbyOrTheMatchForTheClientsWithStatusZero)
{
    struct Tapaus {
        int signaali;
        const char* laskenta;   // 0: the match starts at the join
        const char* loppu;
    };
    // A countdown of 600 s outlasts all the waits below, so that signal finds the lobby; with 0
    // the one client's join begins the match.
    const Tapaus tapaukset[] = {
        {SIGTERM, "600", "stop: in the lobby"},
        {SIGTERM, "0", "stop: during match 1"},
        {SIGINT, "0", "stop: during match 1"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.loppu);
        const int portti = omaPortti();
        Ohjelma o;
        ASSERT_TRUE(o.aja({"--port", std::to_string(portti), "--start-humans", "1", "--countdown", t.laskenta,
                           "--computers", "2", "--mode", "random-ships"},
                          "signaali"));
        // Joining before this line appears could find no one listening.
        ASSERT_TRUE(odotaRivia(o.ulos, "listening: port " + std::to_string(portti), 5000)) << tiedostonSisalto(o.virheet);
        PalvelinAsiakas a;
        ASSERT_TRUE(a.liity(portti, "alpha"));
        // Waits until the server is in the phase the row is about, since a signal sent too early
        // would give the other stop line. The first character tells the rows apart: "600" begins
        // with 6.
        if (t.laskenta[0] == '0')
            ASSERT_TRUE(a.odota(Tavut("pal"), 5000));
        else
            ASSERT_TRUE(odotaRivia(o.ulos, "join: connection 1", 3000));
        kill(o.pid, t.signaali);
        EXPECT_EQ(o.odota(5000), 0);
        EXPECT_TRUE(a.odota(teksti("quiting..;"), 2000));
        EXPECT_NE(tiedostonSisalto(o.ulos).find(t.loppu), std::string::npos) << tiedostonSisalto(o.ulos);
        EXPECT_EQ(tiedostonSisalto(o.virheet), "");
    }
}

TEST(PalvelinOhjelma, SighupReadsTheFileAgainAndABadFileKeepsTheSettings)
{
    const int portti = omaPortti();
    const std::string conf = testing::TempDir() + "hup_palvelin.conf";
    std::ofstream(conf) << "port = " << portti << "\ngreeting = first greeting\ncountdown = 600\n";
    Ohjelma o;
    ASSERT_TRUE(o.aja({"--config", conf, "--start-humans", "3"}, "hup"));
    ASSERT_TRUE(odotaRivia(o.ulos, "listening: port " + std::to_string(portti), 5000));
    // The new file has no countdown, and the reload below reports 10 s, the default, not the
    // earlier 600: the settings are built anew and not laid over the old ones. The 3 humans come
    // from the command line.
    std::ofstream(conf) << "port = " << portti << "\ngreeting = second greeting\nmode = capture\n";
    kill(o.pid, SIGHUP);
    // The command line still wins over the file.
    ASSERT_TRUE(odotaRivia(o.ulos, "reload: port " + std::to_string(portti) + ", 16 slots", 3000));
    EXPECT_NE(tiedostonSisalto(o.ulos).find("capture the flower, score limit 250, 100 fps, starts at 3 humans after 10 s"),
              std::string::npos)
        << tiedostonSisalto(o.ulos);
    PalvelinAsiakas a;
    ASSERT_TRUE(a.liity(portti, "alpha"));
    EXPECT_TRUE(a.odota(Tavut("server    :second greeting;"), 3000));
    std::ofstream(conf) << "fps = 1\n";
    kill(o.pid, SIGHUP);
    // The complaint is looked for in standard output, whereas bad values at start-up go to
    // standard error.
    EXPECT_TRUE(odotaRivia(o.ulos, "bad value for fps: \"1\" (takes 10..400); the settings in use stay", 3000))
        << tiedostonSisalto(o.ulos);
    kill(o.pid, SIGTERM);
    // Status 0 here also shows that the refused file did not end the server.
    EXPECT_EQ(o.odota(5000), 0);
}

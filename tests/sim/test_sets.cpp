// The settings file: what saveFile writes comes back, the reader's clamps and quirks, broken files.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Sets.h"
#include "main.h"
#include "tiedosto.h"

namespace {

class SetsFile : public ::testing::Test {
protected:
    char dir[64] = "/tmp/zarnu_sets_XXXXXX";
    char old[4096];

    void SetUp() override
    {
        ASSERT_NE(getcwd(old, sizeof(old)), nullptr);
        ASSERT_NE(mkdtemp(dir), nullptr);
        ASSERT_EQ(chdir(dir), 0);
        sirpaleita = 1500;
        alkusirpaleita = 120;
    }
    void TearDown() override
    {
        // Whatever a test left, the folder must go.
        for (const std::string& f : files())
            std::remove(f.c_str());
        rmdir("sets.txt");
        ASSERT_EQ(chdir(old), 0);
        rmdir(dir);
    }
    void write(const std::string& bytes, const char* name = "other.txt")
    {
        FILE* f = std::fopen(name, "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    // Every name in the test folder.
    std::vector<std::string> files()
    {
        std::vector<std::string> v;
        DIR* d = opendir(".");
        if (!d)
            return v;
        while (dirent* e = readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                v.push_back(e->d_name);
        closedir(d);
        return v;
    }
    std::string read(const char* name)
    {
        std::string s;
        FILE* f = std::fopen(name, "rb");
        if (!f)
            return s;
        int c;
        while ((c = std::fgetc(f)) != EOF)
            s += static_cast<char>(c);
        std::fclose(f);
        return s;
    }
};

TEST_F(SetsFile, RoundTripKeepsEveryFieldTheReaderReads)
{
    Sets out;
    out.width = 1280;
    out.height = 1024;
    out.efects = 1;
    out.musics = 1;
    out.fullscreen = 1;
    out.credits = 475;
    out.ai = 3;
    out.fps = 120;
    out.musicvolume = 35;
    out.soundvolume = 65;
    out.playermaara = 11;
    out.aikohteet = true;
    std::snprintf(out.nick[0], 21, "alpha");
    std::snprintf(out.nick[1], 21, "bravo two");
    std::snprintf(out.nick[2], 21, "charlie");
    std::snprintf(out.nick[3], 21, "abcdefghijklmnopqrst");
    out.cammode = 1;
    out.detail = 1;
    out.mode256 = true;
    for (int i = 0; i < 16; i++) {
        out.ihminen[i] = (i % 2) == 1;
        out.team[i] = (i * 5 + 3) % 16;
    }
    ASSERT_EQ(out.saveFile(), 1);

    Sets in;
    ASSERT_EQ(in.loadFile("sets.txt"), 1);
    EXPECT_TRUE(in.fileluettu);
    EXPECT_EQ(in.width, 1280);
    EXPECT_EQ(in.height, 1024);
    EXPECT_EQ(in.efects, 1);
    EXPECT_EQ(in.musics, 1);
    EXPECT_EQ(in.fullscreen, 1);
    EXPECT_EQ(in.credits, 475);
    EXPECT_EQ(in.ai, 3);
    EXPECT_EQ(in.fps, 120);
    EXPECT_EQ(in.musicvolume, 35);
    EXPECT_EQ(in.soundvolume, 65);
    EXPECT_EQ(in.playermaara, 11);
    EXPECT_TRUE(in.aikohteet);
    for (int k = 0; k < 4; k++)
        EXPECT_STREQ(in.nick[k], out.nick[k]) << k;
    EXPECT_EQ(in.cammode, 1);
    EXPECT_EQ(in.detail, 1);
    EXPECT_EQ(sirpaleita, 1500);
    EXPECT_EQ(alkusirpaleita, 120);
    EXPECT_TRUE(in.mode256);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(in.ihminen[i], out.ihminen[i]) << i;
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(in.team[i], out.team[i]) << i;
    // Slots whose lines are written but not read keep their defaults.
    for (int i = 10; i < 16; i++)
        EXPECT_EQ(in.team[i], 0) << i;
    for (int i = 4; i < 16; i++)
        EXPECT_FALSE(in.ihminen[i]) << i;

    // Writing the read record again gives the same bytes for the fields read back.
    std::string first = read("sets.txt");
    EXPECT_EQ(first.substr(0, 16), "screenwidth=1280");
    EXPECT_EQ(first.substr(first.size() - 4), "[]\r\n");
    EXPECT_NE(first.find("player3ihmispelaaja=0;\r\n"), std::string::npos);
    EXPECT_NE(first.find("player2team=9;\r\n"), std::string::npos);
}

// A new record, before any file: what a missing "sets.txt" leaves.
TEST_F(SetsFile, NewRecordHasTheDefaults)
{
    Sets s;
    EXPECT_EQ(s.width, 640);
    EXPECT_EQ(s.height, 480);
    EXPECT_EQ(s.fps, 100);
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(std::string(s.nick[k]), "Player " + std::to_string(k + 1));
    EXPECT_FALSE(s.fileluettu);
    EXPECT_EQ(s.ai, 0);
    EXPECT_EQ(s.efects, 0);
    EXPECT_EQ(s.musics, 0);
    EXPECT_EQ(s.fullscreen, 0);
    EXPECT_DOUBLE_EQ(s.credits, 200);
    EXPECT_FLOAT_EQ(s.musicvolume, 100);
    EXPECT_FLOAT_EQ(s.soundvolume, 100);
    EXPECT_EQ(s.playermaara, 2);
    for (int i = 0; i < 16; i++) {
        EXPECT_EQ(s.ihminen[i], i < 4) << i;
        EXPECT_EQ(s.team[i], 0) << i;
    }
    EXPECT_FALSE(s.aikohteet);
    EXPECT_EQ(s.cammode, 0);
    EXPECT_EQ(s.detail, 3);
    EXPECT_EQ(s.maxdetail, 3);
    EXPECT_FALSE(s.mode256);
}

// The writer's exact bytes for a record of known values: every key, its order and its line end.
TEST_F(SetsFile, WriterPutsEveryKeyInItsOrderWithSemicolonCrLf)
{
    Sets out;
    out.width = 800;
    out.height = 600;
    out.efects = 1;
    out.fullscreen = 1;
    out.credits = 333.9;
    out.ai = 2;
    out.fps = 60;
    out.musicvolume = 45.7f;
    out.soundvolume = 9.99f;
    out.playermaara = 3;
    out.aikohteet = true;
    out.cammode = 1;
    out.detail = 2;
    out.mode256 = true;
    out.ihminen[1] = false;
    out.ihminen[15] = true;
    out.team[0] = 4;
    out.team[15] = 15;
    ASSERT_EQ(out.saveFile(), 1);
    std::string expected =
        "screenwidth=800;\r\nscreenheight=600;\r\nsoundeffects=1;\r\nmusics=0;\r\nfullscreen=1;\r\n"
        "credits=333;\r\ntestopponent=2;\r\nfps=60;\r\nmusic volume=45;\r\nsound volume=9;\r\nplayers=3;\r\n"
        "ai vs ai=1;\r\nnick1=Player 1;\r\nnick2=Player 2;\r\nnick3=Player 3;\r\nnick4=Player 4;\r\n"
        "cammode=1;\r\ndetail=2;\r\nmode256=1;\r\n";
    const int ihminen[16] = {1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    for (int i = 0; i < 16; i++)
        expected += "player" + std::to_string(i + 1) + "ihmispelaaja=" + std::to_string(ihminen[i]) + ";\r\n";
    const int team[16] = {5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 16};
    for (int i = 0; i < 16; i++)
        expected += "player" + std::to_string(i + 1) + "team=" + std::to_string(team[i]) + ";\r\n";
    expected += "[]\r\n";
    EXPECT_EQ(read("sets.txt"), expected);
}

// The key's own digits must not be taken for its value.
TEST_F(SetsFile, Mode256IsReadFromAfterItsKey)
{
    struct {
        const char* name;
        const char* file;
        bool expected;
    } const cases[] = {
        {"on, after another line", "fps=60;\r\nmode256=1;\r\n[]\r\n", true},
        {"off, after another line", "fps=60;\r\nmode256=0;\r\n[]\r\n", false},
        {"on, as the first line", "mode256=1;\r\nfps=60;\r\n[]\r\n", true},
        {"off, as the first line", "mode256=0;\r\nfps=60;\r\n[]\r\n", false},
        {"any value of 1 or more is on", "fps=60;\r\nmode256=7;\r\n[]\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.file);
        Sets s;
        s.mode256 = !c.expected;
        ASSERT_EQ(s.loadFile("other.txt"), 1);
        EXPECT_EQ(s.mode256, c.expected);
        EXPECT_EQ(s.fps, 60);
    }
    for (bool on : {false, true}) {
        Sets out;
        out.mode256 = on;
        ASSERT_EQ(out.saveFile(), 1);
        Sets in;
        in.mode256 = !on;
        ASSERT_EQ(in.loadFile("sets.txt"), 1);
        EXPECT_EQ(in.mode256, on) << "written " << on;
    }
}

struct QuirkCase {
    const char* name;
    const char* file;
    std::function<void(const Sets&)> check;
};

TEST_F(SetsFile, ClampsAndQuirksOfTheReader)
{
    const QuirkCase cases[] = {
        {"fps 10 becomes 50", "fps=10;\r\n[]\r\n", [](const Sets& s) { EXPECT_EQ(s.fps, 50); }},
        {"fps 500 becomes 200", "fps=500;\r\n[]\r\n", [](const Sets& s) { EXPECT_EQ(s.fps, 200); }},
        {"players 1 becomes 2", "players=1;\r\n[]\r\n", [](const Sets& s) { EXPECT_EQ(s.playermaara, 2); }},
        {"players 40 becomes 16", "players=40;\r\n[]\r\n", [](const Sets& s) { EXPECT_EQ(s.playermaara, 16); }},
        {"credits 5 becomes 20", "credits=5;\r\n[]\r\n", [](const Sets& s) { EXPECT_EQ(s.credits, 20); }},
        {"credits 5000 becomes 1000", "credits=5000;\r\n[]\r\n", [](const Sets& s) { EXPECT_EQ(s.credits, 1000); }},
        {"detail 9 becomes 3 with 2500 debris", "detail=9;\r\n[]\r\n",
         [](const Sets& s) {
             EXPECT_EQ(s.detail, 3);
             EXPECT_EQ(sirpaleita, 2500);
             EXPECT_EQ(alkusirpaleita, 200);
         }},
        {"volume above 100 is kept at 100", "screenwidth=800;\r\nsound volume=300;\r\n[]\r\n",
         [](const Sets& s) {
             EXPECT_EQ(s.width, 800);
             EXPECT_EQ(s.soundvolume, 100);
         }},
        {"a minus sign is ignored", "screenwidth=-800;\r\nscreenheight=-600;\r\n[]\r\n",
         [](const Sets& s) {
             EXPECT_EQ(s.width, 800);
             EXPECT_EQ(s.height, 600);
         }},
        {"names are lower-cased", "fps=60;\r\nnick2=BIG Boss;\r\n[]\r\n",
         [](const Sets& s) { EXPECT_STREQ(s.nick[1], "big boss"); }},
        {"a name longer than 20 characters is cut and stays terminated",
         "fps=60;\r\nnick1=ABCDEFGHIJKLMNOPQRSTUVWXYZ;\r\n[]\r\n",
         [](const Sets& s) { EXPECT_STREQ(s.nick[0], "abcdefghijklmnopqrst"); }},
        {"reading stops at ]", "fps=60;\r\n[]\r\nfps=150;\r\nplayers=9;\r\n",
         [](const Sets& s) {
             EXPECT_EQ(s.fps, 60);
             EXPECT_EQ(s.playermaara, 2);
         }},
        {"a second run of digits overwrites the first digits", "screenwidth=12x3;\r\n[]\r\n",
         [](const Sets& s) { EXPECT_EQ(s.width, 32); }},
        {"team value is one more than the team, kept within 0..15", "fps=60;\r\nplayer3team=40;\r\nplayer10team=0;\r\n[]\r\n",
         [](const Sets& s) {
             EXPECT_EQ(s.team[2], 15);
             EXPECT_EQ(s.team[9], 0);
         }},
        {"team lines past slot 10 are not read", "fps=60;\r\nplayer12team=5;\r\n[]\r\n",
         [](const Sets& s) { EXPECT_EQ(s.team[11], 0); }},
        {"human flags past slot 4 are not read", "fps=60;\r\nplayer1ihmispelaaja=0;\r\nplayer6ihmispelaaja=1;\r\n[]\r\n",
         [](const Sets& s) {
             EXPECT_FALSE(s.ihminen[0]);
             EXPECT_FALSE(s.ihminen[5]);
         }},
        {"keys are found by prefix anywhere in the record", "fps=60;\r\nxxmusics=1;\r\n[]\r\n",
         [](const Sets& s) { EXPECT_EQ(s.musics, 1); }},
        {"a file without line ends or end mark", "fps=75", [](const Sets& s) { EXPECT_EQ(s.fps, 75); }},
    };
    for (const QuirkCase& c : cases) {
        SCOPED_TRACE(c.name);
        sirpaleita = 1500;
        alkusirpaleita = 120;
        write(c.file);
        Sets s;
        ASSERT_EQ(s.loadFile("other.txt"), 1);
        c.check(s);
    }
}

void expectDefaults(const Sets& s)
{
    Sets d;
    EXPECT_EQ(s.width, d.width);
    EXPECT_EQ(s.height, d.height);
    EXPECT_EQ(s.playermaara, d.playermaara);
    EXPECT_EQ(s.credits, d.credits);
    EXPECT_STREQ(s.nick[0], d.nick[0]);
}

TEST_F(SetsFile, BrokenFilesNeverCrashAndKeepDefaults)
{
    Sets missing;
    EXPECT_EQ(missing.loadFile("no-such-file.txt"), 0);
    expectDefaults(missing);

    write("");
    Sets empty;
    EXPECT_EQ(empty.loadFile("other.txt"), 1);
    expectDefaults(empty);

    // Random bytes with no digits after a key: whatever is read, nothing outside the buffer is touched.
    std::string noise;
    std::srand(7);
    for (int i = 0; i < 5000; i++)
        noise += static_cast<char>('a' + std::rand() % 20);
    write(noise);
    Sets garbage;
    EXPECT_EQ(garbage.loadFile("other.txt"), 1);
    expectDefaults(garbage);

    std::string binary;
    for (int i = 0; i < 70000; i++)
        binary += static_cast<char>(std::rand() & 0xFF);
    write(binary);
    Sets bin;
    EXPECT_EQ(bin.loadFile("other.txt"), 1);
    EXPECT_GE(bin.fps, 50);
    EXPECT_LE(bin.fps, 200);
    EXPECT_GE(bin.playermaara, 2);
    EXPECT_LE(bin.playermaara, 16);
    EXPECT_EQ(bin.nick[0][20], '\0');

    // Over a megabyte of one endless record, then a key the reader never reaches.
    write(std::string(3 * 1024 * 1024, 'z') + ";\r\nfps=60;\r\n");
    Sets huge;
    EXPECT_EQ(huge.loadFile("other.txt"), 1);
    EXPECT_EQ(huge.fps, 100);

    // Every truncation of a good file reads what is there and keeps the rest.
    Sets good;
    good.width = 800;
    good.playermaara = 5;
    ASSERT_EQ(good.saveFile(), 1);
    std::string whole = read("sets.txt");
    for (size_t len = 1; len < whole.size(); len += 7) {
        write(whole.substr(0, len));
        Sets cut;
        EXPECT_EQ(cut.loadFile("other.txt"), 1);
        EXPECT_TRUE(cut.width == 800 || cut.width == 640 || cut.width == 8 || cut.width == 80) << len;
        EXPECT_TRUE(cut.playermaara == 5 || cut.playermaara == 2) << len;
    }
}

TEST_F(SetsFile, SaveReportsAFileThatCannotBeWritten)
{
    ASSERT_EQ(mkdir("sets.txt", 0700), 0);  // a directory in the way
    Sets s;
    EXPECT_EQ(s.saveFile(), 0);
    rmdir("sets.txt");
}

// A save in a child process whose files may grow to `limit` bytes (as on a full disk).
// Returns saveFile's result, or -1 when the child did not end normally (killed by SIGXFSZ);
// `why` gets the reason line the menu would print.
int saveUnderLimit(const Sets& values, rlim_t limit, std::string& why)
{
    int pipefd[2];
    if (pipe(pipefd) != 0)
        return -2;
    pid_t pid = fork();
    if (pid == 0) {
        close(pipefd[0]);
        struct rlimit r = {limit, limit};
        setrlimit(RLIMIT_FSIZE, &r);
        Sets s;
        s.width = values.width;
        s.cammode = values.cammode;
        s.detail = values.detail;
        std::memcpy(s.nick, values.nick, sizeof(s.nick));
        int got = s.saveFile();
        const char* line = asetustenTallennusvirhe();
        ssize_t w = write(pipefd[1], line, std::strlen(line));
        (void)w;
        _exit(got);
    }
    close(pipefd[1]);
    char buf[1024];
    ssize_t n;
    why.clear();
    while ((n = ::read(pipefd[0], buf, sizeof(buf))) > 0)
        why.append(buf, static_cast<size_t>(n));
    close(pipefd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A failed save must not cost the player the settings they had: the old file stays byte for
// byte, no temporary is left beside it, and the reason names the file.
TEST_F(SetsFile, SaveThatCannotFinishLeavesTheOldFileByteIdentical)
{
    Sets changed;
    changed.width = 800;
    std::snprintf(changed.nick[0], 21, "other");
    ASSERT_EQ(changed.saveFile(), 1);
    const size_t newSize = read("sets.txt").size();

    Sets kept;
    kept.width = 1024;
    kept.cammode = 1;
    kept.detail = 1;
    std::snprintf(kept.nick[0], 21, "keeper");
    ASSERT_EQ(kept.saveFile(), 1);
    const std::string before = read("sets.txt");
    ASSERT_GT(before.size(), 600u);
    struct {
        const char* name;
        rlim_t limit;
    } const cases[] = {
        {"the limit cuts the file in the middle", 200},
        {"not one byte may be written", 0},
        {"one byte short of the new file", newSize - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_EQ(saveUnderLimit(changed, c.limit, why), 0) << "the save did not report its failure";
        EXPECT_EQ(read("sets.txt"), before);
        EXPECT_EQ(files(), std::vector<std::string>{"sets.txt"}) << "a temporary file was left";
        EXPECT_NE(why.find("sets.txt"), std::string::npos) << why;
        EXPECT_NE(why.find(std::strerror(EFBIG)), std::string::npos) << why;
        EXPECT_EQ(why.find('\n'), std::string::npos) << "one line: " << why;
    }

    // With room enough the same save goes through and replaces the file whole.
    std::string why;
    chmod("sets.txt", 0640);
    EXPECT_EQ(saveUnderLimit(changed, 1 << 20, why), 1) << why;
    Sets in;
    ASSERT_EQ(in.loadFile("sets.txt"), 1);
    EXPECT_EQ(in.width, 800);
    EXPECT_STREQ(in.nick[0], "other");
    EXPECT_EQ(files(), std::vector<std::string>{"sets.txt"});
    struct stat st;
    ASSERT_EQ(stat("sets.txt", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the new file did not keep the old one's permissions";
}

// The helper as the join menu uses it for "lasthost.txt": a new file, a replaced one, a link.
TEST_F(SetsFile, SafeSaveWritesNewFilesAndFollowsALink)
{
    char why[512] = "stale";
    ASSERT_TRUE(tallennaTurvallisesti("lasthost.txt", "127.0.0.1", 9, why, sizeof(why)));
    EXPECT_EQ(read("lasthost.txt"), "127.0.0.1");
    EXPECT_STREQ(why, "");
    ASSERT_TRUE(tallennaTurvallisesti("lasthost.txt", "", 0, why, sizeof(why)));
    EXPECT_EQ(read("lasthost.txt"), "");

    write("old host", "real.txt");
    ASSERT_EQ(symlink("real.txt", "link.txt"), 0);
    ASSERT_TRUE(tallennaTurvallisesti("link.txt", "new host", 8));
    struct stat st;
    ASSERT_EQ(lstat("link.txt", &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced by a file";
    EXPECT_EQ(read("real.txt"), "new host");

    // Something that is not a file is left alone and named.
    ASSERT_EQ(mkdir("folder.txt", 0700), 0);
    EXPECT_FALSE(tallennaTurvallisesti("folder.txt", "x", 1, why, sizeof(why)));
    EXPECT_NE(std::string(why).find("folder.txt"), std::string::npos) << why;
    rmdir("folder.txt");
    EXPECT_EQ(files().size(), 3u) << "a temporary file was left";
}

// A nickname is a name: whatever it spells, no other setting moves.
TEST_F(SetsFile, NicknameRecordSetsOnlyTheName)
{
    struct {
        const char* name;
        const char* file;
        std::function<void(const Sets&)> check;
    } const cases[] = {
        {"a name that is a key", "fps=60;\r\nnick1=screenwidth;\r\n[]\r\n",
         [](const Sets& s) {
             EXPECT_STREQ(s.nick[0], "screenwidth");
             EXPECT_EQ(s.width, 640);
         }},
        {"a name that holds the test key", "fps=60;\r\nnick2=tester;\r\n[]\r\n",
         [](const Sets& s) {
             EXPECT_STREQ(s.nick[1], "tester");
             EXPECT_EQ(s.ai, 0);
         }},
        {"a name with a key and a value", "fps=60;\r\nnick3=players=9 fps=77;\r\n[]\r\n",
         [](const Sets& s) {
             EXPECT_STREQ(s.nick[2], "players=9 fps=77");
             EXPECT_EQ(s.playermaara, 2);
             EXPECT_EQ(s.fps, 60);
         }},
        {"a name that names another nickname key", "fps=60;\r\nnick4=nick1=x;\r\n[]\r\n",
         [](const Sets& s) {
             EXPECT_STREQ(s.nick[3], "nick1=x");
             EXPECT_STREQ(s.nick[0], "Player 1");
         }},
        // The record's key where it starts, whatever the line ends: the first line has no
        // line end before it, and after an LF alone the next record starts at its key.
        {"the first line", "nick1=fps 5;\r\n[]\r\n",
         [](const Sets& s) {
             EXPECT_STREQ(s.nick[0], "fps 5");
             EXPECT_EQ(s.fps, 100);
         }},
        {"LF line ends", "fps=60;\nnick2=players 16;\nnick3=credits 20;\nnick4=Ab;\n[]\n",
         [](const Sets& s) {
             EXPECT_STREQ(s.nick[1], "players 16");
             EXPECT_STREQ(s.nick[2], "credits 20");
             EXPECT_STREQ(s.nick[3], "ab");
             EXPECT_EQ(s.playermaara, 2);
             EXPECT_EQ(s.credits, 200);
             EXPECT_EQ(s.fps, 60);
         }},
        // Not a nickname record (the key is not where the writer puts it): the old rules.
        {"a key found inside another record", "fps=60;\r\nxxnick1=abcdefg;\r\n[]\r\n",
         [](const Sets& s) { EXPECT_STREQ(s.nick[0], "1=abcdefg"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.file);
        Sets s;
        ASSERT_EQ(s.loadFile("other.txt"), 1);
        c.check(s);
    }
}

// Random records written and read back: every field the reader reads comes back as written,
// whatever the names spell. Names are what the writer can carry: no ";" or "]", no line
// ends, lower case (the reader lowers them).
TEST_F(SetsFile, FuzzedSaveAndReloadKeepsEveryField)
{
    std::mt19937 rng(19);
    auto upTo = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    static const char* const pieces[] = {"screenwidth=", "screenheight=", "cammode=", "soundeffects=",
                                         "musics=", "detail=", "mode256=", "ai vs ai=", "player1team=",
                                         "player2ihmis", "sound volume=", "music volume=", "credits=",
                                         "fullscreen=", "test", "fps=", "players=", "nick1=", "nick4=", "9",
                                         "12345", " ", "="};
    const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789 =-_.:,!?#";
    for (int round = 0; round < 300; round++) {
        SCOPED_TRACE(round);
        Sets out;
        out.width = upTo(0, 99999999);
        out.height = upTo(0, 99999999);
        out.efects = upTo(0, 5);
        out.musics = upTo(0, 5);
        out.fullscreen = upTo(0, 5);
        out.credits = upTo(20, 1000);
        out.ai = upTo(0, 100000);
        out.fps = upTo(50, 200);
        out.musicvolume = static_cast<float>(upTo(0, 100));
        out.soundvolume = static_cast<float>(upTo(0, 100));
        out.playermaara = upTo(2, 16);
        out.aikohteet = upTo(0, 1) == 1;
        for (auto& n : out.nick) {
            std::string name;
            while (name.size() < 20 && upTo(0, 5) > 0) {
                if (upTo(0, 2) == 0)
                    name += pieces[upTo(0, sizeof(pieces) / sizeof(pieces[0]) - 1)];
                else
                    name += letters[static_cast<size_t>(upTo(0, static_cast<int>(letters.size()) - 1))];
            }
            name = name.substr(0, 20);
            std::snprintf(n, 21, "%s", name.c_str());
        }
        out.cammode = upTo(0, 3);
        out.detail = upTo(0, 3);
        out.mode256 = upTo(0, 1) == 1;
        for (int i = 0; i < 16; i++) {
            out.ihminen[i] = upTo(0, 1) == 1;
            out.team[i] = upTo(0, 15);
        }
        ASSERT_EQ(out.saveFile(), 1);
        Sets in;
        ASSERT_EQ(in.loadFile("sets.txt"), 1);
        EXPECT_EQ(in.width, out.width);
        EXPECT_EQ(in.height, out.height);
        EXPECT_EQ(in.efects, out.efects);
        EXPECT_EQ(in.musics, out.musics);
        EXPECT_EQ(in.fullscreen, out.fullscreen);
        EXPECT_EQ(in.credits, out.credits);
        EXPECT_EQ(in.ai, out.ai);
        EXPECT_EQ(in.fps, out.fps);
        EXPECT_EQ(in.musicvolume, out.musicvolume);
        EXPECT_EQ(in.soundvolume, out.soundvolume);
        EXPECT_EQ(in.playermaara, out.playermaara);
        EXPECT_EQ(in.aikohteet, out.aikohteet);
        for (int k = 0; k < 4; k++)
            EXPECT_STREQ(in.nick[k], out.nick[k]) << k;
        EXPECT_EQ(in.cammode, out.cammode);
        EXPECT_EQ(in.detail, out.detail);
        EXPECT_EQ(in.mode256, out.mode256);
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(in.ihminen[i], out.ihminen[i]) << i;
        for (int i = 0; i < 10; i++)
            EXPECT_EQ(in.team[i], out.team[i]) << i;
        if (HasFailure())
            break;
    }
}

// Only a regular file is read: a pipe would block the start for ever, a folder or a file
// that cannot be read gives the defaults with one line saying why; a missing file says nothing.
TEST_F(SetsFile, OnlyARegularFileIsReadAndAnUnreadableOneIsSaid)
{
    struct {
        const char* name;
        std::function<void()> make;
        const char* said;  // null: nothing said
    } const cases[] = {
        {"no file", [] {}, nullptr},
        {"a folder", [] { mkdir("sets.txt", 0700); },
         "\"sets.txt\" cannot be read (it is a folder); using the default settings\n"},
        {"a named pipe with no writer", [] { mkfifo("sets.txt", 0600); },
         "\"sets.txt\" cannot be read (it is not a regular file); using the default settings\n"},
        {"a file nobody may read",
         [this] {
             write("fps=60;\r\n[]\r\n", "sets.txt");
             chmod("sets.txt", 0);
         },
         geteuid() == 0 ? nullptr : "\"sets.txt\" cannot be read (Permission denied); using the default settings\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.said && std::strcmp(c.name, "no file") != 0)
            continue;  // root reads any file
        c.make();
        alarm(10);  // a blocked open ends the test instead of hanging it
        testing::internal::CaptureStdout();
        Sets s;
        int got = s.loadFile("sets.txt");
        std::string out = testing::internal::GetCapturedStdout();
        alarm(0);
        EXPECT_EQ(got, 0);
        expectDefaults(s);
        EXPECT_EQ(out, c.said ? c.said : "");
        std::remove("sets.txt");
        rmdir("sets.txt");
    }
}

// The settings scripts/measure_match.sh plays with: a real fight of two even teams. The reader
// takes team lines for slots 1 to 10 only, so slots 11 to 16 stay on the first team and the file
// evens the sides within slots 1 to 10.
TEST_F(SetsFile, MeasuredMatchSetsStageTwoEvenTeams)
{
    Sets s;
    ASSERT_EQ(s.loadFile(ZARNU_SOURCE_DIR "/scripts/measure_match_sets.txt"), 1);
    ASSERT_EQ(s.playermaara, 16);
    EXPECT_EQ(s.fps, 100);
    EXPECT_EQ(s.detail, 3);
    int jasenia[16] = {};
    for (int i = 0; i < s.playermaara; i++)
        jasenia[s.team[i]]++;
    EXPECT_EQ(jasenia[0], 8);
    EXPECT_EQ(jasenia[1], 8);
    // The two keyboard slots, idle in the measurement, are one on each side.
    EXPECT_TRUE(s.ihminen[0] && s.ihminen[1] && !s.ihminen[2] && !s.ihminen[3]);
    EXPECT_NE(s.team[0], s.team[1]);
}

} // namespace

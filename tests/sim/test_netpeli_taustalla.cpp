// A network match kept running under a menu: how many frames a pass catches up, the
// respawns the host hands out meanwhile, and a client's "alusv".
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "net.h"
#include "netav.h"
#include "nethelp.h"
#include "netpeli.h"
#include "test_frame_ottelu.h"

namespace {

// Checks a match that goes on while a menu is open. netPeliTaustalla() takes the frames due as
// framecounter less oldframecounter, runs them for a host or a client and brings the counters
// level. A host's frame also moves playeruudestaan on and announces it in the state message.
// Everything lives in globals, so roles, counters and pilots are set before each call, and
// movement is checked by replaying the same start with plain frame steps.
class Taustalla : public Ottelu {
protected:
    void SetUp() override
    {
        Ottelu::SetUp();
        netGameQuit = false;
        netframe = netframe2 = 0;
    }
    void TearDown() override
    {
        hostpeli = joinpeli = false;
        Ottelu::TearDown();
    }

    // The same start for every run: the world, the two pilots, one drifting.
    void alku()
    {
        // Seeded before alota(), so whatever it and the later frames draw from std::rand comes out
        // the same in both runs compared.
        std::srand(77);
        alota();
        aseta(0, 2, 100, 0).xvauhti = 0.01f;
        aseta(1, 7, -60, 50, 90).yvauhti = -0.02f;
    }

    // Where everything that moves stands: the pilots and the asteroids.
    static std::vector<float> jalki()
    {
        std::vector<float> v;
        for (int i = 0; i < PELAAJIA; i++) {
            v.push_back(player[i].x);
            v.push_back(player[i].y);
        }
        for (const Pati& a : asteroidi) {
            v.push_back(a.x);
            v.push_back(a.y);
        }
        return v;
    }
};

TEST_F(Taustalla, APassCatchesUpTheDueFramesOrOnlyOneWhenFarBehind)
{
    // For a host 10 due frames are all run, while 11 give just one. A client is seen to catch up 4
    // and to cut 40 down to one.
    struct {
        const char* nimi;
        bool host, join;
        int jaljessa;
        int freimeja;
    } const tapaukset[] = {
        {"host, three due", true, false, 3, 3},
        {"host, ten due", true, false, 10, 10},
        {"host, eleven due: one", true, false, 11, 1},
        {"host, 25 due: one", true, false, 25, 1},
        {"host, none due", true, false, 0, 0},
        {"client, four due", false, true, 4, 4},
        {"client, far behind", false, true, 40, 1},
        {"no match: only counted", false, false, 5, 0},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        hostpeli = t.host;
        joinpeli = t.join;
        netframe = 7;
        netframe2 = 2;
        oldframecounter = 1000;
        framecounter = 1000 + t.jaljessa;
        // The same start twice: once through the pass, once through that many frame steps.
        alku();
        for (int f = 0; f < t.freimeja; f++)
            calculateFrame(f);
        const std::vector<float> odotettu = jalki();
        alku();
        // A client's buttons go out every frame: it needs a connection that takes them.
        int pari[2] = {-1, -1};
        if (t.join) {
            // A socket pair takes the host's place: the buttons land in a local buffer that nobody
            // reads, and O_NONBLOCK keeps a full buffer from hanging the test.
            ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pari), 0);
            fcntl(pari[0], F_SETFL, O_NONBLOCK);
            nollaaYhteys(joinsoketti);
            joinsoketti.fd = pari[0];
        }
        netPeliTaustalla();
        if (t.join) {
            nollaaYhteys(joinsoketti);
            close(pari[0]);
            close(pari[1]);
        }
        EXPECT_FALSE(netGameQuit);
        EXPECT_EQ(jalki(), odotettu) << "the frame step ran once per frame";
        // With 25 due and one run, the other 24 are dropped and not saved for the next pass.
        EXPECT_EQ(oldframecounter, framecounter) << "every due frame is handled";
        if (t.host) {
            EXPECT_EQ(netframe, 7 + t.freimeja) << "one state message per frame";
        }
        if (t.join) {
            EXPECT_EQ(netframe2, t.freimeja > 0 ? 7 : 2) << "the client has simulated what it received";
        }
    }
}

TEST_F(Taustalla, ALeftMatchRunsNoMoreFrames)
{
    hostpeli = true;
    netGameQuit = true;
    oldframecounter = 10;
    framecounter = 14;
    netPeliTaustalla();
    EXPECT_EQ(netframe, 0);
}

TEST_F(Taustalla, PilotsWaitingForARandomShipComeBackMeanwhile)
{
    hostpeli = true;
    players = 4;
    for (int tila : {0, 2}) {
        SCOPED_TRACE(tila);
        gamemode = tila;
        // Pilots 0 and 2 are in state 1 and should come back, which shows as kuolema going from
        // 200 to 199. Pilots 1 and 3 must keep 200, their ship and their credits.
        const int uudestaan[] = {1, 0, 1, 2};
        const float pisteet[] = {20, 20, 9, 20};
        for (int i = 0; i < players; i++) {
            aseta(i, 16, 0, 0);
            player[i].kuolema = 200;
            player[i].pisteet = pisteet[i];
            playeruudestaan[i] = static_cast<char>(uudestaan[i]);
        }
        uudestaanSatunnaisilla();
        for (int i = 0; i < players; i++) {
            const Player& p = player[i];
            EXPECT_EQ(playeruudestaan[i], uudestaan[i]) << "state 1 waits for its announcement";
            if (uudestaan[i] != 1) {
                EXPECT_EQ(p.kuolema, 200) << i;
                EXPECT_EQ(p.alus.numero, 16) << i;
                EXPECT_FLOAT_EQ(p.pisteet, pisteet[i]) << i;
                continue;
            }
            EXPECT_EQ(p.kuolema, 199) << i;
            if (tila == 0) {
                // The ship is random, so its price is looked up afterwards. Ship 16, which he flew
                // before, costs 47, so 20 credits could not have bought it again.
                EXPECT_LE(alus[p.alus.numero].pistemaara, pisteet[i]) << i;
                EXPECT_FLOAT_EQ(p.pisteet, pisteet[i] - alus[p.alus.numero].pistemaara) << i;
            } else {
                EXPECT_FLOAT_EQ(p.pisteet, pisteet[i]) << "no price outside the credit modes";
            }
        }
        if (tila == 0) {
            // Ship 2 costs 9, so a price equal to the credits is allowed and leaves the pilot with
            // 0.
            EXPECT_EQ(player[2].alus.numero, 2) << "9 credits buy only ship 2";
        }
    }
}

TEST_F(Taustalla, AChosenShipIsAnnouncedByTheSameFramesStateMessage)
{
    hostpeli = true;
    gamemode = 0;
    players = 3;
    playeruudestaan[0] = 3;
    playeruudestaan[1] = 4;
    playeruudestaan[2] = 2;
    netTaustaFreimi(5);
    // Both steps happen in one call and in this order: if the message went out before 3 became 1,
    // the state would still be 1 here.
    EXPECT_EQ(playeruudestaan[0], 0) << "3 became 1, and the state message announced it";
    EXPECT_EQ(playeruudestaan[1], 4) << "a client asked to choose is still asked";
    EXPECT_EQ(playeruudestaan[2], 2) << "one who must choose still must";
}

TEST_F(Taustalla, AClientsChoiceIsNineBytes)
{
    unsigned char msg[16] = {};
    Kursori k = kursori(msg, sizeof(msg));
    // Five letters, the two values as one byte each, ";" and a zero make 9.
    ASSERT_EQ(kirjotaAlusvalinta(k, 3, 17), 9);
    const std::vector<unsigned char> odotettu = {'a', 'l', 'u', 's', 'v', 3, 17, ';', 0};
    EXPECT_EQ(std::vector<unsigned char>(msg, msg + 9), odotettu);
    k = kursori(msg, 8);
    EXPECT_EQ(kirjotaAlusvalinta(k, 3, 17), 0);
}

} // namespace

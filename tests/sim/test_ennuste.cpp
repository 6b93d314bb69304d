// The client's own picture of a network match: the frame steps a pass runs against the
// messages and the clock, the other pilots carried on and eased in, the own ship flown by its
// keys and flown again on the host's state after the measured round trip, the own pilot found
// from the lobby, and the pilot records left as the host's state around a picture.
#include <cstring>

#include "Sets.h"
#include "ennuste.h"
#include "netav.h"
#include "test_frame_ottelu.h"

namespace {

TEST(KlientinAskeleet, MessagesLeadTheClockStepsOnWhileTheyAreLate)
{
    struct Tapaus {
        const char* mika;
        unsigned short saapuneita, simuloituja;
        int kello;
        int askelia;
        unsigned short jalkeen;
    };
    // Ahead at most 10 frames of the messages, at most 200 messages a pass.
    const Tapaus tapaukset[] = {
        {"five new messages", 105, 100, 5, 5, 105},
        {"a backlog: 200 now, the rest next pass", 1000, 100, 3, 200, 300},
        {"none new: the clock's 3 frames", 100, 100, 3, 3, 103},
        {"8 ahead: 2 more", 100, 108, 5, 2, 110},
        {"10 ahead: none", 100, 110, 5, 0, 110},
        {"12 arrive, 10 were stepped ahead", 112, 110, 4, 2, 112},
        {"counters wrapped, messages lead", 3, 65534, 2, 5, 3},
        {"counters wrapped, 5 ahead", 65535, 4, 2, 2, 6},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        unsigned short s = t.simuloituja;
        EXPECT_EQ(klientinAskeleet(t.saapuneita, s, t.kello, 10, 200), t.askelia);
        EXPECT_EQ(s, t.jalkeen);
    }
}

class EnnusteTesti : public Ottelu {
protected:
    void SetUp() override
    {
        Ottelu::SetUp();
        players = 4;
        for (int k = 0; k < players; k++)
            aseta(k, 1, 0, 0);
    }

    // The host's newest state of pilot k as a state message leaves it in the record.
    static void tila(int k, float x, float y, float xv, float kulma = 0)
    {
        Player& p = player[k];
        p.x = x;
        p.y = y;
        p.xvauhti = xv;
        p.yvauhti = 0;
        p.kulma = kulma;
    }

    Ennuste e;
};

TEST_F(EnnusteTesti, AnotherPilotIsCarriedOnAndALateStateIsEasedIn)
{
    aloitaEnnuste(e, -1);
    tila(2, 10, 5, 0.5f);
    ennusteTila(e);
    EXPECT_FLOAT_EQ(piirtoX(e, 2), 10);
    for (int f = 0; f < 3; f++)
        ennusteFreimi(e, 0);
    EXPECT_FLOAT_EQ(piirtoX(e, 2), 11.5f);  // three steps of 0.5 while no state came
    EXPECT_EQ(e.kannettu, 3);
    EXPECT_FLOAT_EQ(piirtoY(e, 2), 5);
    // The host was at 11 when it sent: the picture stays at 11.5 and closes the 0.5 by 15 % a frame.
    tila(2, 11, 5, 0.5f);
    ennusteTila(e);
    EXPECT_EQ(e.kannettu, 0);
    EXPECT_FLOAT_EQ(piirtoX(e, 2), 11.5f);
    ennusteFreimi(e, 0);
    EXPECT_NEAR(piirtoX(e, 2), 11.5 + 0.5 * 0.85, 1e-5);
    ennusteFreimi(e, 0);
    EXPECT_NEAR(piirtoX(e, 2), 12 + 0.5 * 0.85 * 0.85, 1e-5);
    // Carried on 25 frames at most: 11 + 25 x 0.5, with the rest of the correction gone.
    for (int f = 0; f < 40; f++)
        ennusteFreimi(e, 0);
    EXPECT_NEAR(piirtoX(e, 2), 23.5, 1e-3);
    EXPECT_EQ(e.kannettu, 25);
    // The record itself is the host's state throughout.
    EXPECT_FLOAT_EQ(player[2].x, 11);
}

TEST_F(EnnusteTesti, JumpsDeathsAndWildStepsAreTakenAtOnce)
{
    struct Tapaus {
        const char* mika;
        float x, xv;
        short kuolema;
        float piirto;       // drawn at once
        float seuraava;     // drawn a frame later
    };
    // Before each: drawn at 10, carried on by 0.5 a frame.
    const Tapaus tapaukset[] = {
        {"a correction of 19.9 is eased", 29.9f, 0, 0, 10, 29.9f - 19.9f * 0.85f},
        {"a correction of 20 is a jump", 30, 0, 0, 30, 30},
        {"a wreck is drawn where the host has it", 12, 0, 300, 12, 12},
        {"a step of 10 is a respawn, not a speed", 12, 10, 0, 10, 12 - 2 * 0.85f},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        aloitaEnnuste(e, -1);
        player[2].kuolema = 0;
        tila(2, 10, 0, 0.5f);
        ennusteTila(e);
        player[2].kuolema = t.kuolema;
        tila(2, t.x, 0, t.xv);
        ennusteTila(e);
        EXPECT_NEAR(piirtoX(e, 2), t.piirto, 1e-4);
        ennusteFreimi(e, 0);
        EXPECT_NEAR(piirtoX(e, 2), t.seuraava, 1e-4);
    }
}

TEST_F(EnnusteTesti, TheOwnShipAnswersItsKeysInTheFirstFrame)
{
    aloitaEnnuste(e, 1);
    tila(1, 0, 0, 0);
    ennusteTila(e);
    // Ship 1 (push 0.003, turn 2): thrust at heading 0, then the drags of the flight step:
    // 0.003 / (1.003 x 0.0054 + 1) = 0.00298381, / (1.00298381 x 0.0006 + 1) = 0.00298204.
    ennusteFreimi(e, NAPPI_KAASU);
    EXPECT_NEAR(piirtoX(e, 1), 0.00298204, 1e-7);
    ennusteFreimi(e, NAPPI_VASEN);
    EXPECT_NEAR(piirtoKulma(e, 1), 2, 1e-5);
    ennusteFreimi(e, NAPPI_OIKEA);
    ennusteFreimi(e, NAPPI_OIKEA);
    EXPECT_NEAR(piirtoKulma(e, 1), -2, 1e-5);
    // The host has not moved it, and the picture's own flame is the key's.
    EXPECT_FLOAT_EQ(player[1].x, 0);
    EXPECT_FLOAT_EQ(player[1].kulma, 0);
    Paikat talteen;
    player[1].kaasu = false;
    ennusteFreimi(e, NAPPI_KAASU);
    ennustePiirtoon(e, talteen);
    EXPECT_TRUE(player[1].kaasu);
    EXPECT_NEAR(player[1].kulma, -2, 1e-5);
    ennusteTakaisin(e, talteen);
    EXPECT_FALSE(player[1].kaasu);
    EXPECT_FLOAT_EQ(player[1].kulma, 0);
    EXPECT_FLOAT_EQ(player[1].x, 0);
}

TEST_F(EnnusteTesti, TheEchoOfAKeyGivesTheRoundTripAndTheKeysSinceAreFlownAgain)
{
    aloitaEnnuste(e, 1);
    tila(1, 0, 0, 0);
    ennusteTila(e);
    for (int f = 0; f < 3; f++)
        ennusteFreimi(e, NAPPI_KAASU);
    // A state from before the host saw the key: no round trip yet, nothing flown again.
    player[1].kaasu = false;
    tila(1, 0, 0, 0);
    ennusteTila(e);
    EXPECT_EQ(e.viive, 0);
    EXPECT_EQ(e.muutos, 0);
    // The host flew the key pressed in frame 0 and its state arrives before frame 3: the round
    // trip is 3 frames, and the presses of frames 1 and 2 are flown again from the host's
    // x 0.01, speed 0.002982: speed 0.00596.., x 0.01596..; speed 0.0088922, x 0.0248383.
    player[1].kaasu = true;
    tila(1, 0.01f, 0, 0.002982f);
    const float ennen = piirtoX(e, 1);
    ennusteTila(e);
    EXPECT_EQ(e.viive, 3);
    EXPECT_EQ(e.muutos, -1);
    EXPECT_NEAR(e.p[1].x, 0.0248383, 1e-6);
    EXPECT_NEAR(e.ovx, 0.0088922, 1e-6);
    // The picture does not jump to it.
    EXPECT_FLOAT_EQ(piirtoX(e, 1), ennen);
}

TEST_F(EnnusteTesti, TheOwnPilotIsTheOnlyHumanSlotWithTheOwnNickname)
{
    struct Slotti {
        int tila;
        const char* nikki;
    };
    struct Tapaus {
        const char* mika;
        const char* oma;
        Slotti slotit[5];
        int pilotti;
    };
    const Tapaus tapaukset[] = {
        {"second", "labclient", {{SLOT_IHMINEN, "labhost"}, {SLOT_IHMINEN, "labclient"}, {SLOT_CPU, "cpu 1"},
                                 {SLOT_AUKI, "-"}, {SLOT_AUKI, "-"}}, 1},
        {"open and closed slots are no pilots", "me", {{SLOT_IHMINEN, "a"}, {SLOT_AUKI, "-"}, {SLOT_SULJETTU, "-"},
                                                     {SLOT_CPU, "cpu 2"}, {SLOT_IHMINEN, "me"}}, 2},
        {"a computer pilot of the same name", "cpu 1", {{SLOT_IHMINEN, "a"}, {SLOT_CPU, "cpu 1"},
                                                       {SLOT_AUKI, "-"}, {SLOT_AUKI, "-"}, {SLOT_AUKI, "-"}}, -1},
        {"two of the same name", "Player 1", {{SLOT_IHMINEN, "Player 1"}, {SLOT_IHMINEN, "Player 1"},
                                              {SLOT_AUKI, "-"}, {SLOT_AUKI, "-"}, {SLOT_AUKI, "-"}}, -1},
        {"not there", "zed", {{SLOT_IHMINEN, "a"}, {SLOT_IHMINEN, "b"}, {SLOT_AUKI, "-"}, {SLOT_AUKI, "-"},
                              {SLOT_AUKI, "-"}}, -1},
        {"ten letters travel", "abcdefghijkl", {{SLOT_IHMINEN, "a"}, {SLOT_IHMINEN, "abcdefghij"},
                                                {SLOT_AUKI, "-"}, {SLOT_AUKI, "-"}, {SLOT_AUKI, "-"}}, 1},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        playerslots = 5;
        std::memset(sets->nick[0], 0, sizeof(sets->nick[0]));
        std::strncpy(sets->nick[0], t.oma, sizeof(sets->nick[0]) - 1);
        for (int s = 0; s < 5; s++) {
            mpstatus[s] = t.slotit[s].tila;
            std::memset(netnick[s], 0, sizeof(netnick[s]));
            std::strncpy(netnick[s], t.slotit[s].nikki, 10);
        }
        EXPECT_EQ(omaPilotti(0), t.pilotti);
    }
    EXPECT_EQ(omaPilotti(4), -1);
    EXPECT_EQ(omaPilotti(-1), -1);
}

} // namespace

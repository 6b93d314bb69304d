// The keys of the network menus without drawing: the host lobby's columns and Escape, and
// the join menu's lines.
#include <gtest/gtest.h>

#include "Menu.h"
#include "Menu_net.h"
#include "netav.h"
#include "test_menu_maailma.h"

namespace {

class VerkkoValikko : public ::testing::Test {
protected:
    static void SetUpTestSuite() { luoTestimaailma(); }
    void SetUp() override { vapautaNapit(); }
    void TearDown() override
    {
        vapautaNapit();
        playerslots = 16;
    }
};

const int LOBBY_EXIT = 3;   // "exit", the fourth row of the lobby's first column

TEST_F(VerkkoValikko, EscapeInAnyLobbyColumnLeavesTheLobby)
{
    // The row limit of the slot columns is playerslots - 1: Escape there must not act on that
    // row of the first column (settings with 2, chat with 3 or 16, exit by chance with 4).
    for (int slotteja : {2, 3, 4, 5, 16}) {
        for (int sarake : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << slotteja << " slots, column " << sarake);
            vapautaNapit();
            playerslots = slotteja;
            int selection = 1;
            int s = sarake;
            escpressed = true;
            EXPECT_EQ(hostLobbyAskel(selection, s), LOBBY_POISTU);
            EXPECT_EQ(s, 0);
            EXPECT_EQ(selection, LOBBY_EXIT);
            EXPECT_FALSE(escpressed);
        }
    }
}

TEST_F(VerkkoValikko, LobbyColumnsAndTheirActions)
{
    playerslots = 5;
    struct {
        const char* nimi;
        int selection, sarake;
        bool vasen, oikea, alas, enter, valilyonti;
        LobbyToimi toimi;
        int selection2, sarake2;
    } const tapaukset[] = {
        {"enter on start", 0, 0, false, false, false, true, false, LOBBY_ALOITA, 0, 0},
        {"space on settings", 1, 0, false, false, false, false, true, LOBBY_ASETUKSET, 1, 0},
        {"enter on chat", 2, 0, false, false, false, true, false, LOBBY_CHAT, 2, 0},
        {"enter on exit", 3, 0, false, false, false, true, false, LOBBY_POISTU, 3, 0},
        {"right into the slots", 2, 0, false, true, false, false, false, LOBBY_EI, 2, 1},
        {"left wraps to the teams", 2, 0, true, false, false, false, false, LOBBY_EI, 2, 2},
        {"down reaches the last slot", 3, 1, false, false, true, false, false, LOBBY_EI, 4, 1},
        {"back to the menu limits the row", 4, 2, false, true, false, false, false, LOBBY_EI, 3, 0},
        {"enter on a slot", 4, 1, false, false, false, true, false, LOBBY_SLOTTI, 4, 1},
        {"enter on a team", 4, 2, false, false, false, true, false, LOBBY_TIIMI, 4, 2},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        vapautaNapit();
        player[0].pleft = t.vasen;
        player[0].pright = t.oikea;
        player[0].palas = t.alas;
        entterpressed = t.enter;
        spacepressed = t.valilyonti;
        int selection = t.selection, sarake = t.sarake;
        EXPECT_EQ(hostLobbyAskel(selection, sarake), t.toimi);
        EXPECT_EQ(selection, t.selection2);
        EXPECT_EQ(sarake, t.sarake2);
    }
}

TEST_F(VerkkoValikko, EnterLeftOrRightActOnEveryJoinMenuLine)
{
    // Lines 0 change ip, 1 players from this machine, 2 audio & visual settings, 3 change
    // nicknames, 4 connect, 5 exit.
    const JoinToimi toimet[] = {JOIN_KYSY_IP, JOIN_EI, JOIN_AVAA_ASETUKSET, JOIN_AVAA_NIKIT, JOIN_OTA_YHTEYS,
                                JOIN_LAHDE};
    for (int rivi = 0; rivi < 6; rivi++) {
        for (int nappi = 0; nappi < 3; nappi++) {
            SCOPED_TRACE(testing::Message() << "line " << rivi << (nappi == 0 ? " enter" : nappi == 1 ? " left" : " right"));
            vapautaNapit();
            entterpressed = nappi == 0;
            player[0].pleft = nappi == 1;
            player[0].pright = nappi == 2;
            joinaavia = 2;
            int selection = rivi;
            EXPECT_EQ(joinMenuAskel(selection), toimet[rivi]);
            EXPECT_EQ(selection, rivi);
            EXPECT_EQ(joinaavia, rivi != 1 ? 2 : (nappi == 1 ? 1 : 3));
        }
    }
    // The player count wraps both ways; Escape picks "exit" and leaves; nothing pressed, nothing.
    vapautaNapit();
    int selection = 1;
    joinaavia = 4;
    player[0].pright = true;
    joinMenuAskel(selection);
    EXPECT_EQ(joinaavia, 1);
    player[0].pleft = true;
    joinMenuAskel(selection);
    EXPECT_EQ(joinaavia, 4);
    escpressed = true;
    EXPECT_EQ(joinMenuAskel(selection), JOIN_LAHDE);
    EXPECT_EQ(selection, 5);
    EXPECT_EQ(joinMenuAskel(selection), JOIN_EI);
    joinaavia = 1;
}

} // namespace

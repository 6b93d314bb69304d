// A network match on the host for tests: real loopback sockets, test clients made of plain
// sockets that speak the protocol's bytes, and the pilots set up as the lobby leaves them.
#ifndef VERKKO_OTTELU_H
#define VERKKO_OTTELU_H

#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <SDL/SDL_net.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "netav.h"
#include "netpeli.h"
#include "test_frame_ottelu.h"
#include "verkko_testi.h"

class VerkkoOttelu : public Ottelu {
protected:
    void SetUp() override
    {
        Ottelu::SetUp();
        ASSERT_EQ(SDL_Init(SDL_INIT_TIMER), 0);
        ASSERT_EQ(SDLNet_Init(), 0);
        verkkoportti = omaPortti();
        ASSERT_GT(verkkoportti, 0) << "the system handed out no free port";
        IPaddress osoite;
        ASSERT_EQ(SDLNet_ResolveHost(&osoite, nullptr, static_cast<Uint16>(verkkoportti)), 0);
        tcpsoketit[0].soketti = SDLNet_TCP_Open(&osoite);
        ASSERT_NE(tcpsoketit[0].soketti, nullptr)
            << "port " << verkkoportti << " is held by another program: " << SDLNet_GetError();
        tila[0] = 1;
        playerslots = 16;
        mpcredits = 250;
        calculatefps = 100;
        timeoutaika = 250;
        netAlusvalinta = nullptr;
        alustaHostLobby(1);
    }
    void TearDown() override
    {
        suljeHostinSoketit();
        verkkoportti = PORTTI;
        netGameQuit = false;
        SDLNet_Quit();
        SDL_Quit();
        Ottelu::TearDown();
    }

    template <class F>
    static bool odota(F ehto)
    {
        for (int n = 0; n < 400; n++) {
            if (ehto())
                return true;
            SDL_Delay(5);
        }
        return false;
    }

    // The next connection to the host, accepted as the lobby would: its number, -1 if none came.
    static int hyvaksy()
    {
        int i = -1;
        odota([&] {
            TCPsocket s = SDLNet_TCP_Accept(tcpsoketit[0].soketti);
            if (s)
                i = addreadysocket(s);
            return i > 0;
        });
        return i;
    }

    // A test client connected and accepted as the lobby would: its connection number.
    int liita(TestiKlientti& k, int pelaajia)
    {
        EXPECT_TRUE(k.yhdista(verkkoportti));
        int i = hyvaksy();
        EXPECT_GT(i, 0);
        if (i > 0) {
            tila[i] = 3;
            pelaajiasoketista[i] = pelaajia;
        }
        return i;
    }

    // The host's one player in slot 0, then the connections' players, then `cpu` computer
    // pilots; the match of mode `muoto` started.
    void aloita(int muoto, std::initializer_list<int> yhteydet, int cpu)
    {
        int ihmisia = 1;
        for (int i : yhteydet)
            ihmisia += pelaajiasoketista[i];
        for (int s = 1; s < PELAAJIA; s++)
            mpstatus[s] = s < ihmisia ? SLOT_AUKI : (s < ihmisia + cpu ? SLOT_CPU : SLOT_SULJETTU);
        gamemode = muoto;
        paivitaPelaajat();
        luoVerkkoPelaajat();
        aloitaHostPeli();
    }
    // No clients: the host's player and n - 1 computer pilots.
    void aloitaKoneilla(int muoto, int n) { aloita(muoto, {}, n - 1); }
};

#endif

// Loopback sockets for the network tests: a free port, the bytes of a text message, and a
// test client made of a plain socket that speaks the protocol's bytes.
#ifndef VERKKO_TESTI_H
#define VERKKO_TESTI_H

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>

using Tavut = std::string;

// A text message as the game sends it: with its terminating zero.
inline Tavut teksti(const char* t)
{
    return Tavut(t, std::strlen(t) + 1);
}

// A port nobody uses now, as the system hands one out, so tests may run side by side.
inline int omaPortti()
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    socklen_t l = sizeof(a);
    int portti = -1;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &l) == 0)
        portti = ntohs(a.sin_port);
    close(fd);
    return portti;
}

// A client made of a plain socket: it sends what it is told and collects what arrives.
struct TestiKlientti {
    int fd = -1;
    Tavut saatu;
    bool suljettu = false;

    // A small receive buffer (puskuri > 0) makes a client that stops reading fill the host's
    // own send queue soon.
    bool yhdista(int portti, int puskuri = 0)
    {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        if (puskuri > 0)
            setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &puskuri, sizeof(puskuri));
        // Small messages go at once, as the game's own sockets send them.
        int yksi = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yksi, sizeof(yksi));
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(portti));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
    }
    void laheta(const Tavut& t) { ASSERT_EQ(send(fd, t.data(), t.size(), MSG_NOSIGNAL), static_cast<ssize_t>(t.size())); }
    void lue()
    {
        char b[70000];
        for (;;) {
            ssize_t n = recv(fd, b, sizeof(b), MSG_DONTWAIT);
            if (n > 0) {
                saatu.append(b, static_cast<size_t>(n));
                continue;
            }
            if (n == 0)
                suljettu = true;
            return;
        }
    }
    bool sai(const Tavut& t) const { return saatu.find(t) != Tavut::npos; }
    ~TestiKlientti()
    {
        if (fd >= 0)
            close(fd);
    }
};

#endif

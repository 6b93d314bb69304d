// A network match's host and client in two processes for tests: the client's frame step after
// every state message but the last, and the client's picture handed to the host's process
// through a pipe.
#ifndef KAKSI_PROSESSIA_H
#define KAKSI_PROSESSIA_H

#include <unistd.h>

#include <vector>

#include "main.h"
#include "netav.h"
#include "netpeli.h"
#include "scene.h"

// The count of the host's last state message: after it the client steps no more, so its
// picture stands where the host's last state does, however the reads came on a loaded machine.
inline int viimeinenViesti = 0;

// One whole message from the host, and the client's frame step right after each state message.
inline void askelViestilta(int i, unsigned char* msg, int n)
{
    unsigned short ennen = netframe;
    joinPeliViesti(i, msg, n);
    if (netframe == ennen || netframe >= viimeinenViesti)
        return;
    netframe2 = netframe;
    lahetaNapitHostille();
    calculateFrame(netframe2);
}

// Forks the client's process (fork's value: 0 in the child). The child closes the host's
// listening socket and takes the slots as the lobby would have told it: the host's player in
// slot 0, the client's in slot 1.
inline pid_t haarautaKlientti()
{
    pid_t lapsi = fork();
    if (lapsi == 0) {
        SDLNet_TCP_Close(tcpsoketit[0].soketti);
        tcpsoketit[0].soketti = nullptr;
        hostpeli = false;
        pelaajasoketista[0] = 0;
        pelaajasoketista[1] = 1;
        mpstatus[1] = SLOT_IHMINEN;
    }
    return lapsi;
}

// The picture's numbers into the pipe (their count first); false when the write fell short.
inline bool kirjotaKuva(int fd, const std::vector<float>& t)
{
    const int n = static_cast<int>(t.size());
    return write(fd, &n, sizeof(n)) == static_cast<ssize_t>(sizeof(n)) &&
        write(fd, t.data(), sizeof(float) * t.size()) == static_cast<ssize_t>(sizeof(float) * t.size());
}

// The picture from the pipe; false when it ended first.
inline bool lueKuva(int fd, std::vector<float>& t)
{
    int n = 0;
    if (read(fd, &n, sizeof(n)) != static_cast<ssize_t>(sizeof(n)) || n < 0)
        return false;
    t.assign(static_cast<size_t>(n), 0);
    size_t saatu = 0;
    while (saatu < t.size() * sizeof(float)) {
        ssize_t r = read(fd, reinterpret_cast<char*>(t.data()) + saatu, t.size() * sizeof(float) - saatu);
        if (r <= 0)
            return false;
        saatu += static_cast<size_t>(r);
    }
    return true;
}

#endif

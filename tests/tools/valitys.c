/* A link between a client and a host that the end-to-end tests can hold:
 *   valitys PORT HOSTPORT SECONDS
 * listens on PORT and joins every connection to 127.0.0.1:HOSTPORT, copying both ways.
 * SIGUSR1 holds the link: nothing is read or written, as over a line that is down (the
 * systems' own queues fill and the peers hear nothing), and no new connection is made (the
 * port is closed meanwhile, so no connection waits half made in its queue); SIGHUP breaks it:
 * every joined connection is reset at both ends and none is made; SIGUSR2 lets either go.
 * Prints "ready" once listening, "held" and "going" on the signals, and "connection N" for
 * every connection it joins. Ends after SECONDS. */
#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#define PAREJA 32

static volatile sig_atomic_t pidossa = 0;   /* 1 held, 2 broken */
static void pida(int s) { (void)s; pidossa = 1; }
static void katkaise(int s) { (void)s; pidossa = 2; }
static void paasta(int s) { (void)s; pidossa = 0; }

static int kuuntele(const struct sockaddr_in* a)
{
    int l = socket(AF_INET, SOCK_STREAM, 0);
    int yksi = 1;
    setsockopt(l, SOL_SOCKET, SO_REUSEADDR, &yksi, sizeof(yksi));
    if (bind(l, (const struct sockaddr*)a, sizeof(*a)) != 0 || listen(l, 16) != 0) {
        perror("valitys: listen");
        close(l);
        return -1;
    }
    return l;
}

static long nyt(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000L + t.tv_nsec / 1000000L;
}

/* One joined pair: a[0] the client's side, a[1] the host's. */
struct Pari {
    int a[2];
};

static void sulje(struct Pari* p, int nollaa)
{
    struct linger pois = {1, 0};
    for (int k = 0; k < 2; k++)
        if (p->a[k] >= 0) {
            if (nollaa)
                setsockopt(p->a[k], SOL_SOCKET, SO_LINGER, &pois, sizeof(pois));
            close(p->a[k]);
        }
    p->a[0] = p->a[1] = -1;
}

/* Copies what one side has to the other; 0 when the pair is over. */
static int kopioi(int mista, int mihin)
{
    char b[16384];
    ssize_t n = recv(mista, b, sizeof(b), MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
        return 0;
    for (ssize_t tehty = 0; n > 0 && tehty < n;) {
        ssize_t m = send(mihin, b + tehty, (size_t)(n - tehty), MSG_NOSIGNAL);
        if (m < 0 && errno != EAGAIN && errno != EINTR)
            return 0;
        if (m > 0)
            tehty += m;
        else
            usleep(1000);
    }
    return 1;
}

int main(int argc, char** argv)
{
    if (argc != 4) {
        fprintf(stderr, "use: valitys PORT HOSTPORT SECONDS\n");
        return 2;
    }
    signal(SIGUSR1, pida);
    signal(SIGUSR2, paasta);
    signal(SIGHUP, katkaise);
    signal(SIGPIPE, SIG_IGN);
    struct sockaddr_in a;
    memset(&a, 0, sizeof(a));
    a.sin_family = AF_INET;
    a.sin_port = htons((unsigned short)atoi(argv[1]));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int yksi = 1;
    int l = kuuntele(&a);
    if (l < 0)
        return 2;
    struct sockaddr_in h = a;
    h.sin_port = htons((unsigned short)atoi(argv[2]));
    printf("ready\n");
    fflush(stdout);
    struct Pari parit[PAREJA];
    for (int i = 0; i < PAREJA; i++)
        parit[i].a[0] = parit[i].a[1] = -1;
    const long loppu = nyt() + 1000L * atol(argv[3]);
    int liitetty = 0, kerrottu = 0;
    while (nyt() < loppu) {
        if (pidossa != kerrottu) {
            kerrottu = pidossa;
            if (kerrottu && l >= 0) {
                close(l);
                l = -1;
            } else if (!kerrottu && (l = kuuntele(&a)) < 0) {
                return 2;
            }
            if (kerrottu == 2)
                for (int i = 0; i < PAREJA; i++)
                    sulje(&parit[i], 1);
            printf(kerrottu == 1 ? "held\n" : (kerrottu == 2 ? "broken\n" : "going\n"));
            fflush(stdout);
        }
        if (pidossa) {
            usleep(5000);
            continue;
        }
        struct pollfd p[1 + 2 * PAREJA];
        int n = 0;
        p[n].fd = l;
        p[n++].events = POLLIN;
        for (int i = 0; i < PAREJA; i++)
            for (int k = 0; k < 2; k++)
                if (parit[i].a[k] >= 0) {
                    p[n].fd = parit[i].a[k];
                    p[n++].events = POLLIN;
                }
        if (poll(p, (nfds_t)n, 10) <= 0)
            continue;
        if (p[0].revents & POLLIN) {
            int c = accept(l, NULL, NULL);
            int i = 0;
            while (i < PAREJA && parit[i].a[0] >= 0)
                i++;
            int u = c >= 0 && i < PAREJA ? socket(AF_INET, SOCK_STREAM, 0) : -1;
            if (u >= 0 && connect(u, (struct sockaddr*)&h, sizeof(h)) == 0) {
                setsockopt(c, IPPROTO_TCP, 1 /* TCP_NODELAY */, &yksi, sizeof(yksi));
                setsockopt(u, IPPROTO_TCP, 1, &yksi, sizeof(yksi));
                parit[i].a[0] = c;
                parit[i].a[1] = u;
                printf("connection %d\n", ++liitetty);
                fflush(stdout);
            } else {
                if (u >= 0)
                    close(u);
                if (c >= 0)
                    close(c);
            }
        }
        for (int i = 0; i < PAREJA; i++)
            for (int k = 0; k < 2 && parit[i].a[0] >= 0; k++)
                if (!kopioi(parit[i].a[k], parit[i].a[1 - k]))
                    sulje(&parit[i], 0);
    }
    return 0;
}

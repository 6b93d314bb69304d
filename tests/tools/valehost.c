/* A host that misbehaves, for the end-to-end tests of joining:
 *   valehost jono PORT SECONDS       listens with a queue of one and fills it itself, never
 *                                    accepting: a connect to it gets no answer at all
 *   valehost hiljainen PORT SECONDS  greets every client and says "game started;", then says
 *                                    nothing more; reads what the clients send
 * Prints "ready" once listening; "hiljainen" also prints "alku huomattu" when a client's
 * answer arrives and "closed after N s" when such a client leaves. Ends after SECONDS. */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

static int kuuntele(int portti, int jono)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int yksi = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yksi, sizeof(yksi));
    struct sockaddr_in a;
    memset(&a, 0, sizeof(a));
    a.sin_family = AF_INET;
    a.sin_port = htons((unsigned short)portti);
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    if (bind(fd, (struct sockaddr*)&a, sizeof(a)) != 0 || listen(fd, jono) != 0) {
        perror("valehost: listen");
        exit(2);
    }
    return fd;
}

static long nyt(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000L + t.tv_nsec / 1000000L;
}

int main(int argc, char** argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: valehost jono|hiljainen PORT SECONDS\n");
        return 1;
    }
    int portti = atoi(argv[2]);
    long loppu = nyt() + 1000L * atoi(argv[3]);
    setvbuf(stdout, NULL, _IOLBF, 0);
    if (strcmp(argv[1], "jono") == 0) {
        int l = kuuntele(portti, 0);
        /* A queue of 0 holds one connection: this one. */
        int t = socket(AF_INET, SOCK_STREAM, 0);
        struct sockaddr_in a;
        memset(&a, 0, sizeof(a));
        a.sin_family = AF_INET;
        a.sin_port = htons((unsigned short)portti);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(t, (struct sockaddr*)&a, sizeof(a)) != 0) {
            perror("valehost: connect");
            return 2;
        }
        printf("ready\n");
        while (nyt() < loppu)
            usleep(100000);
        close(t);
        close(l);
        return 0;
    }
    if (strcmp(argv[1], "hiljainen") != 0)
        return 1;
    int l = kuuntele(portti, 4);
    printf("ready\n");
    /* Every client is greeted (an earlier connect the game gave up may arrive first and close
       at once); only one that answered the start counts. */
    enum { YHTEYKSIA = 8 };
    struct pollfd p[1 + YHTEYKSIA];
    int kuultu[1 + YHTEYKSIA] = {0};
    long alku[1 + YHTEYKSIA] = {0};
    char edellinen[1 + YHTEYKSIA][16];
    int n = 1;
    p[0].fd = l;
    p[0].events = POLLIN;
    static const char tervehdys[] = "you have joined the game;\0game started;";
    char b[4096];
    for (;;) {
        long jaljella = loppu - nyt();
        if (jaljella <= 0 || poll(p, (nfds_t)n, (int)jaljella) <= 0)
            break;
        if ((p[0].revents & POLLIN) && n < 1 + YHTEYKSIA) {
            int k = accept(l, NULL, NULL);
            if (k >= 0) {
                send(k, tervehdys, sizeof(tervehdys), MSG_NOSIGNAL);
                p[n].fd = k;
                p[n].events = POLLIN;
                p[n].revents = 0;
                kuultu[n] = 0;
                alku[n] = nyt();
                edellinen[n][0] = 0;
                n++;
            }
        }
        for (int j = 1; j < n; j++) {
            if (!(p[j].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            ssize_t m = recv(p[j].fd, b, sizeof(b), 0);
            if (m <= 0) {
                if (kuultu[j])
                    printf("closed after %ld s\n", (nyt() - alku[j] + 500) / 1000);
                close(p[j].fd);
                p[j] = p[n - 1];
                kuultu[j] = kuultu[n - 1];
                alku[j] = alku[n - 1];
                memcpy(edellinen[j], edellinen[n - 1], sizeof(edellinen[j]));
                n--;
                j--;
                continue;
            }
            /* The answer may be cut between two reads: the end of the last one is kept. */
            char katsottava[sizeof(b) + 16];
            size_t e = strlen(edellinen[j]);
            memcpy(katsottava, edellinen[j], e);
            memcpy(katsottava + e, b, (size_t)m);
            size_t koko = e + (size_t)m;
            for (size_t i = 0; !kuultu[j] && i + 13 <= koko; i++)
                if (memcmp(katsottava + i, "alku huomattu", 13) == 0) {
                    printf("alku huomattu\n");
                    kuultu[j] = 1;
                }
            size_t pidetaan = koko < 12 ? koko : 12;
            for (size_t i = 0; i < pidetaan; i++)
                edellinen[j][i] = katsottava[koko - pidetaan + i] ? katsottava[koko - pidetaan + i] : ' ';
            edellinen[j][pidetaan] = 0;
        }
    }
    for (int j = 0; j < n; j++)
        close(p[j].fd);
    return 0;
}

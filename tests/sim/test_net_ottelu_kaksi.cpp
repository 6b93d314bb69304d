// A host and a real client in two processes on loopback: after a credit match's ship choices
// over "p2a"/"alusv" and a few hundred frames, the client's picture of pilots, asteroids and
// projectiles is the host's within the wire's rounding, and its player's keys fly on the host.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Alustuksia.h"
#include "kaksi_prosessia.h"
#include "verkko_ottelu.h"

namespace {

const int FREIMEJA = 300;

// Pilots (x, y, heading, energy), asteroids (x, y), then for every live projectile (owner,
// slot, x, y, life).
std::vector<float> kuva()
{
    std::vector<float> t;
    for (int k = 0; k < players; k++)
        t.insert(t.end(), {player[k].x, player[k].y, player[k].kulma, player[k].energia});
    for (const Pati& a : asteroidi)
        t.insert(t.end(), {a.x, a.y});
    for (int k = 0; k < players; k++)
        for (int j = 0; j < static_cast<int>(player[k].alus.maxpadit) && j < maksimipadit; j++)
            if (player[k].pati[j].aika > 0)
                t.insert(t.end(), {static_cast<float>(k), static_cast<float>(j), player[k].pati[j].x,
                                   player[k].pati[j].y, static_cast<float>(player[k].pati[j].aika)});
    return t;
}

// The client's life in the child process: join, play until the host's last state message,
// then write its picture into the pipe.
[[noreturn]] void klienttiProsessi(int kirjoitus, int viesteja)
{
    alarm(60);
    if (yhdistaHostiin("127.0.0.1", 5000) != 1)
        _exit(2);
    luoVerkkoPelaajat();
    joinaavia = 1;
    aloitaJoinPeli();
    viimeinenViesti = viesteja;
    int alku = verkkoAika();
    while (netframe < viesteja && verkkoAika() - alku < 30000 && !netGameQuit) {
        // The one local player holds thrust and turns left.
        player[0].pylos = true;
        player[0].pleft = true;
        if (vastaanota(joinsoketti) == VASTAANOTTO_VIRHE)
            _exit(5);
        puraViestit(joinsoketti, KLIENTILLE_OTTELUSSA, askelViestilta, 0);
        joinValinnat();
        SDL_Delay(1);
    }
    if (!kirjotaKuva(kirjoitus, kuva()))
        _exit(3);
    suljeJoinSoketti();
    _exit(netframe == viesteja ? 0 : 4);
}

class KaksiProsessia : public VerkkoOttelu {};

TEST_F(KaksiProsessia, ClientAgreesWithTheHostAfterACreditMatch)
{
    // Host's player in slot 0, the client's in slot 1, four computer pilots; a credit match
    // in which everyone chooses a ship first.
    for (int s = 1; s < PELAAJIA; s++)
        mpstatus[s] = s == 1 ? SLOT_AUKI : (s < 6 ? SLOT_CPU : SLOT_SULJETTU);
    gamemode = 0;
    mpcredits = 300;
    int putki[2];
    ASSERT_EQ(pipe(putki), 0);
    pid_t lapsi = haarautaKlientti();
    ASSERT_GE(lapsi, 0);
    if (lapsi == 0) {
        close(putki[0]);
        klienttiProsessi(putki[1], FREIMEJA + 1);
    }
    close(putki[1]);
    const int i = hyvaksy();
    ASSERT_GT(i, 0);
    tila[i] = 3;
    pelaajiasoketista[i] = 1;
    paivitaPelaajat();
    luoVerkkoPelaajat();
    ASSERT_EQ(players, 6);
    ASSERT_EQ(pelaajanSoketti[1], i);
    aloitaHostPeli();
    playeritUudestaanJuttu();
    hostLahetaPeli();
    for (int f = 1; f <= FREIMEJA; f++) {
        SDL_Delay(2);
        hostPeliFreimi(f);
    }
    // The rest of the queue out, then the client's picture.
    ASSERT_TRUE(odota([&] { tyhjennaJono(tcpsoketit[i]); return tcpsoketit[i].jonossa == 0; }));
    std::vector<float> klientin;
    ASSERT_TRUE(lueKuva(putki[0], klientin));
    close(putki[0]);
    int tila2 = 0;
    ASSERT_EQ(waitpid(lapsi, &tila2, 0), lapsi);
    ASSERT_TRUE(WIFEXITED(tila2));
    ASSERT_EQ(WEXITSTATUS(tila2), 0);

    // The remote pilot chose its ship over "p2a"/"alusv" and paid for it; its keys fly it.
    EXPECT_EQ(tila[i], 3);
    EXPECT_LT(player[1].pisteet, 300);
    EXPECT_TRUE(player[1].pylos);
    EXPECT_TRUE(player[1].pleft);
    EXPECT_FALSE(player[1].pfire);

    const std::vector<float> hostin = kuva();
    ASSERT_GE(klientin.size(), static_cast<size_t>(4 * players + 2 * ASTEROIDEJA));
    for (int k = 0; k < players; k++) {
        SCOPED_TRACE(k);
        const float* h = &hostin[static_cast<size_t>(4 * k)];
        const float* c = &klientin[static_cast<size_t>(4 * k)];
        EXPECT_NEAR(c[0], h[0], 1.0 / 150 + 1e-4);
        EXPECT_NEAR(c[1], h[1], 1.0 / 150 + 1e-4);
        EXPECT_NEAR(c[2], h[2], 1.0 / 150 + 1e-4);
        EXPECT_NEAR(c[3], h[3], player[k].alus.energia / 200 + 1e-3);
    }
    // Asteroids: refreshed in turn from the compact record (1/100 in position, 1/1000 in speed)
    // and flown by the client for at most sixty frames since. One that drifted past 327.6, the
    // most the record carries, arrives at that edge and cannot agree.
    int asteroideja = 0;
    float kiviero = 0, patiero = 0;
    for (int a = 0; a < ASTEROIDEJA; a++) {
        SCOPED_TRACE(a);
        size_t o = static_cast<size_t>(4 * players + 2 * a);
        if (std::fabs(hostin[o]) > 320 || std::fabs(hostin[o + 1]) > 320)
            continue;
        asteroideja++;
        kiviero = std::max(kiviero, std::max(std::fabs(klientin[o] - hostin[o]), std::fabs(klientin[o + 1] - hostin[o + 1])));
        EXPECT_NEAR(klientin[o], hostin[o], 0.1);
        EXPECT_NEAR(klientin[o + 1], hostin[o + 1], 0.1);
    }
    EXPECT_GE(asteroideja, ASTEROIDEJA / 2);
    // Every projectile the host has told of and that is not at the end of its life is flying
    // on the client too, near the same place.
    size_t alku = static_cast<size_t>(4 * players + 2 * ASTEROIDEJA);
    int verrattuja = 0;
    for (size_t h = alku; h + 5 <= hostin.size(); h += 5) {
        int k = static_cast<int>(hostin[h]), j = static_cast<int>(hostin[h + 1]);
        if (netpatilahetetaan[k * maksimipadit + j] != 2 || hostin[h + 4] < 3)
            continue;
        bool loytyi = false;
        for (size_t c = alku; c + 5 <= klientin.size(); c += 5) {
            if (static_cast<int>(klientin[c]) != k || static_cast<int>(klientin[c + 1]) != j)
                continue;
            loytyi = true;
            patiero = std::max(patiero, std::max(std::fabs(klientin[c + 2] - hostin[h + 2]), std::fabs(klientin[c + 3] - hostin[h + 3])));
            EXPECT_NEAR(klientin[c + 2], hostin[h + 2], 0.2) << "pilot " << k << " slot " << j;
            EXPECT_NEAR(klientin[c + 3], hostin[h + 3], 0.2) << "pilot " << k << " slot " << j;
        }
        EXPECT_TRUE(loytyi) << "pilot " << k << " slot " << j;
        verrattuja++;
    }
    EXPECT_GT(verrattuja, 0);
    std::printf("largest gap: asteroids %.4f, projectiles %.4f (%i compared)\n", static_cast<double>(kiviero),
                static_cast<double>(patiero), verrattuja);
}

} // namespace

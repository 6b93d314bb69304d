// The debris pool's free-slot search: inside a simulation frame it remembers the taken prefix,
// and it must still give exactly what a plain scan from `alku` gives.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Sirpale.h"
#include "main.h"

namespace {

// The answer of the rule itself: the lowest slot at or after alku whose aika is below 1.
int tavallinenHaku(const std::vector<Sirpale>& pooli, int alku)
{
    for (int i = alku < 0 ? 0 : alku; i < static_cast<int>(pooli.size()); i++)
        if (pooli[i].aika < 1)
            return i;
    return -1;
}

class Sirpalehaku : public testing::Test {
protected:
    std::vector<Sirpale> pooli;
    Sirpale* vanhaPooli = nullptr;
    int vanhaKoko = 0;

    void SetUp() override
    {
        vanhaPooli = sirpale;
        vanhaKoko = sirpaleita;
    }
    void TearDown() override
    {
        suljeSirpaleVihje();
        sirpale = vanhaPooli;
        sirpaleita = vanhaKoko;
    }
    void kayta(int koko)
    {
        pooli.assign(koko, Sirpale());
        sirpale = pooli.data();
        sirpaleita = koko;
    }
};

// Random pools of every density, each played through as a frame plays it: bursts that ask from
// 0 and then from the slot after the last one taken, single sparks from 0, searches from
// anywhere, and slots handed back unfilled (a spray that gives up, or a life that rounds to 0).
TEST_F(Sirpalehaku, InsideAFrameEveryAnswerIsThatOfAPlainScan)
{
    std::mt19937 arpa(18);
    const double tiheydet[] = {0, 0.1, 0.5, 0.9, 0.99, 1};
    for (double tiheys : tiheydet) {
        for (int kierros = 0; kierros < 40; kierros++) {
            SCOPED_TRACE(testing::Message() << "density " << tiheys << " round " << kierros);
            kayta(1 + static_cast<int>(arpa() % 400));
            std::uniform_real_distribution<double> u(0, 1);
            for (Sirpale& s : pooli)
                s.aika = u(arpa) < tiheys ? 1 + static_cast<int>(arpa() % 50) : -static_cast<int>(arpa() % 3);
            avaaSirpaleVihje();
            for (int op = 0; op < 300; op++) {
                const int laji = static_cast<int>(arpa() % 4);
                int alku = 0;
                if (laji == 2)
                    alku = static_cast<int>(arpa() % (sirpaleita + 10)) - 5;
                int n = laji == 0 ? 1 + static_cast<int>(arpa() % 30) : 1;
                for (int i = alku; n > 0; n--) {
                    const int odotettu = tavallinenHaku(pooli, i);
                    const int saatu = vapaaSirpale(i);
                    ASSERT_EQ(saatu, odotettu) << "op " << op << " from " << i;
                    if (saatu < 0)
                        break;
                    // Mostly a spark with some life; now and then the slot stays free.
                    pooli[saatu].aika = arpa() % 8 == 0 ? 0 : 1 + static_cast<int>(arpa() % 300);
                    i = laji == 3 ? saatu : saatu + 1;
                }
            }
            suljeSirpaleVihje();
        }
    }
}

// Between frames anything may write the pool: a slot freed below what the last frame saw taken,
// a pool emptied by hand, or a new pool in its place. The next search, in or out of a frame,
// still finds the lowest free slot.
TEST_F(Sirpalehaku, WritesBetweenFramesAreSeen)
{
    kayta(100);
    for (Sirpale& s : pooli)
        s.aika = 5;
    pooli[90].aika = 0;
    avaaSirpaleVihje();
    EXPECT_EQ(vapaaSirpale(0), 90);
    pooli[90].aika = 7;
    EXPECT_EQ(vapaaSirpale(0), -1);
    suljeSirpaleVihje();

    pooli[3].aika = 0;  // the ageing pass, or a test, frees a low slot
    EXPECT_EQ(vapaaSirpale(0), 3);
    avaaSirpaleVihje();
    EXPECT_EQ(vapaaSirpale(0), 3);
    EXPECT_EQ(vapaaSirpale(4), -1);

    // A new, empty pool of another size while the frame's memory is still open.
    std::vector<Sirpale> uusi(50);
    sirpale = uusi.data();
    sirpaleita = 50;
    EXPECT_EQ(vapaaSirpale(0), 0);
    EXPECT_EQ(vapaaSirpale(49), 49);
    EXPECT_EQ(vapaaSirpale(50), -1);
}

// The edges: a search from below 0 starts at 0, from the end or beyond finds nothing, and a
// slot's aika counts as free below 1 (0 and negative lives) and taken from 1.
TEST_F(Sirpalehaku, EdgesOfThePoolAndOfALife)
{
    kayta(10);
    const struct {
        int aika0, alku, odotettu;
    } tapaukset[] = {{0, -7, 0}, {1, -7, 1}, {-3, 0, 0}, {1, 10, -1}, {1, 11, -1}, {0, 9, 9}};
    for (bool kehyksessa : {false, true}) {
        for (const auto& t : tapaukset) {
            SCOPED_TRACE(testing::Message() << "in frame " << kehyksessa << " aika " << t.aika0 << " from " << t.alku);
            for (Sirpale& s : pooli)
                s.aika = 0;
            pooli[0].aika = t.aika0;
            if (kehyksessa)
                avaaSirpaleVihje();
            EXPECT_EQ(vapaaSirpale(t.alku), t.odotettu);
            suljeSirpaleVihje();
        }
    }
}

} // namespace

// The drawing benchmark's matches: each case sets up its own, so the busy fight drawn alone is
// the fight drawn after the other cases. Needs X and the generated data.
#include <gtest/gtest.h>

#include <vector>

#include "../../../bench/penkin_ottelu.h"
#include "ikkunatesti.h"
#include "scene_piirra.h"

namespace {

class PenkinOttelu : public IkkunaTesti<1024, 768> {};

// The fight some pictures in: every pilot's place, ship and death clock, and the pools' counts.
std::vector<double> taistelunKuva()
{
    Sisalto s;
    for (int k = 0; k < 20; k++) {
        jatkaTaistelua();
        s.laske();
    }
    std::vector<double> kuva = {s.sirpaleet, s.padit, s.epadit, s.limat, s.elossa, s.kokoutuvat};
    for (int i = 0; i < players; i++) {
        const Player& p = player[i];
        kuva.insert(kuva.end(), {p.x, p.y, static_cast<double>(p.kuolema), static_cast<double>(p.alus.numero)});
    }
    return kuva;
}

TEST_F(PenkinOttelu, FightIsTheSameAloneAndAfterTheOtherCases)
{
    if (eiAjeta())
        return;
    taistelu();
    const std::vector<double> yksin = taistelunKuva();
    ASSERT_GT(yksin[1], 0) << "no shots in the fight";

    // The other cases in the order of the full run, each drawn once.
    uusiOttelu();
    drawFrame(0);
    taydetPoolit();
    drawFrame(0);
    tyhjaAreena();
    drawFrame(0);
    taistelu();
    EXPECT_EQ(taistelunKuva(), yksin);
}

} // namespace

// Level of detail: which list set a model takes by its size on the screen, and that a match
// draws its ships and corner flowers from the coarse sets while the hangar, selection and
// victory screens keep the full lists. Needs X and the generated data.
#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL/SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "Sets.h"
#include "ctf.h"
#include "glapi.h"
#include "harness.h"
#include "ikkunatesti.h"
#include "main.h"
#include "peliloppu.h"
#include "scene_piirra.h"
#include "scene_valinta.h"

// The lists the drawing code calls, recorded on their way to GL (lists called from inside
// other lists are GL's own business and do not pass here).
static std::vector<GLuint> kutsututListat;
static bool kirjataanListat = false;
// The model-view matrix at each call of the list named here (0: none).
static GLuint katsottavaLista = 0;
static std::vector<std::vector<float>> listanMatriisit;

extern "C" void glCallList(GLuint lista)
{
    static auto oikea = reinterpret_cast<void (*)(GLuint)>(dlsym(RTLD_NEXT, "glCallList"));
    if (kirjataanListat)
        kutsututListat.push_back(lista);
    if (katsottavaLista != 0 && lista == katsottavaLista) {
        std::vector<float> m(16);
        glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
        listanMatriisit.push_back(m);
    }
    oikea(lista);
}

namespace {

class Tarkkuus : public TyhjaAreenaTesti {
protected:
    void TearDown() override
    {
        kirjataanListat = false;
        players = PELAAJIA;
    }
};

// The lists of set `taso` that are its own (not the full list standing in), by GL name.
std::set<GLuint> omatListat(int taso)
{
    std::set<GLuint> nimet;
    for (int i = 0; i < MALLILISTOJA; i++) {
        const int nimi = malliLista(static_cast<MalliLista>(i), taso);
        if (nimi != list_int[i])
            nimet.insert(static_cast<GLuint>(nimi));
    }
    return nimet;
}

// The full lists that a coarse set has its own copy of: the ones a close-up must call.
std::set<GLuint> taydetVastineet()
{
    std::set<GLuint> nimet;
    for (int i = 0; i < MALLILISTOJA; i++)
        if (malliLista(static_cast<MalliLista>(i), TASO_KESKI) != list_int[i])
            nimet.insert(static_cast<GLuint>(list_int[i]));
    return nimet;
}

struct Laskut {
    int taydet = 0, karkeat = 0;
};

template <typename F>
Laskut laskeKutsut(F piirra)
{
    kutsututListat.clear();
    kirjataanListat = true;
    piirra();
    kirjataanListat = false;
    const std::set<GLuint> taydet = taydetVastineet();
    std::set<GLuint> karkeat = omatListat(TASO_KESKI);
    const std::set<GLuint> karkein = omatListat(TASO_KARKEA);
    karkeat.insert(karkein.begin(), karkein.end());
    Laskut l;
    for (GLuint n : kutsututListat) {
        l.taydet += taydet.count(n) > 0;
        l.karkeat += karkeat.count(n) > 0;
    }
    return l;
}

// The thresholds by their numbers: full from 24 pixels of radius, the middle set from 12, the
// coarsest below.
TEST_F(Tarkkuus, SetByRadiusInPixels)
{
    const struct {
        float pikselit;
        int taso;
    } tapaukset[] = {{200, TASO_TAYSI}, {24, TASO_TAYSI}, {23.9f, TASO_KESKI}, {12, TASO_KESKI},
                     {11.9f, TASO_KARKEA}, {0.5f, TASO_KARKEA}, {0, TASO_KARKEA}};
    for (const auto& t : tapaukset)
        EXPECT_EQ(mallitasoPikseleista(t.pikselit), t.taso) << t.pikselit << " px";
}

// The radius on the screen from the matrices: 45 degrees of view over 768 rows puts a radius r
// at distance d at r / tan(22.5) * 384 / d pixels, and a scale of the model-view matrix counts.
TEST_F(Tarkkuus, RadiusOnTheScreenFollowsDistanceAndScale)
{
    glViewport(0, 0, 1024, 768);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluPerspective(45, 1024.0 / 768, 1, 1024);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const struct {
        float etaisyys, skaala, sade;
        int taso; // 46.4, 18.5, 9.27, 23.2, 46.4 and 46.4 pixels
    } tapaukset[] = {{100, 1, 5, TASO_TAYSI}, {100, 1, 2, TASO_KESKI}, {100, 1, 1, TASO_KARKEA},
                     {200, 1, 5, TASO_KESKI}, {200, 2, 5, TASO_TAYSI}, {100, 5, 1, TASO_TAYSI}};
    for (const auto& t : tapaukset) {
        glLoadIdentity();
        glTranslatef(3, -2, -t.etaisyys);
        glRotatef(40, 0, 0, 1);
        glScalef(t.skaala, t.skaala, t.skaala);
        EXPECT_EQ(mallitasoRuudulla(t.sade), t.taso) << "distance " << t.etaisyys << " scale " << t.skaala;
    }
    // A forced set wins over the size (the benchmark's floor).
    glLoadIdentity();
    glTranslatef(0, 0, -10);
    mallitasoPakotettu = TASO_LATTIA;
    EXPECT_EQ(mallitasoRuudulla(5), TASO_LATTIA);
    mallitasoPakotettu = -1;
    EXPECT_EQ(mallitasoRuudulla(5), TASO_TAYSI);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

// Every ship model, the flowers and the mushroom have coarse copies of their own lists.
TEST_F(Tarkkuus, CoarseSetsHoldTheShipsAndFlowers)
{
    for (int taso : {TASO_KESKI, TASO_KARKEA}) {
        SCOPED_TRACE(taso);
        for (MalliLista i : {LISTA_ALUS0_RUNKO, LISTA_ALUS2, LISTA_ALUS8, LISTA_ALUS21, LISTA_ALUS23,
                             LISTA_KUKKA_SININEN, LISTA_KUKKA_TIIMI, LISTA_SIENI})
            EXPECT_NE(malliLista(i, taso), list_int[i]) << i;
        // Geometry nobody thins: the boxes, the menu arrow, the planet.
        for (MalliLista i : {LISTA_LAATIKKO, LISTA_PRISMA, LISTA_NUOLI, LISTA_PLANEETTA})
            EXPECT_EQ(malliLista(i, taso), list_int[i]) << i;
    }
}

// A match frame in either camera: the ships and flowers come from the coarse sets, none of the
// full lists that have coarse copies is called.
TEST_F(Tarkkuus, MatchDrawsTheCoarseLists)
{
    for (int cammode : {0, 1}) {
        SCOPED_TRACE(cammode);
        asetaOttelu(cammode);
        const Laskut l = laskeKutsut([] { drawFrame(0); });
        EXPECT_GE(l.karkeat, 16 + 4);
        EXPECT_EQ(l.taydet, 0);
    }
}

// The objective modes' own objects in a match frame: the domination flowers, the capture flowers
// at home and dropped, and the mushroom come from the coarse sets, never from the full list.
TEST_F(Tarkkuus, ModeObjectsDrawTheCoarseLists)
{
    const struct {
        int tila;
        MalliLista lista;
        int vahintaan; // coarse calls at least: 2 domination flowers, 2 at home and 1 dropped, 1 mushroom
    } tilat[] = {{2, LISTA_KUKKA_TIIMI, 2}, {3, LISTA_KUKKA_TIIMI, 3}, {4, LISTA_SIENI, 1}};
    for (const auto& t : tilat) {
        SCOPED_TRACE(t.tila);
        asetaTavoiteOttelu(t.tila);
        kutsututListat.clear();
        kirjataanListat = true;
        drawFrame(0);
        kirjataanListat = false;
        int taydet = 0, karkeat = 0;
        for (GLuint n : kutsututListat) {
            taydet += n == static_cast<GLuint>(list_int[t.lista]);
            karkeat += n == static_cast<GLuint>(malliLista(t.lista, TASO_KESKI)) ||
                       n == static_cast<GLuint>(malliLista(t.lista, TASO_KARKEA));
        }
        EXPECT_EQ(taydet, 0);
        EXPECT_GE(karkeat, t.vahintaan);
    }
    gamemode = 1;
}

// Capture the flower: a carried flower rides on its carrier's ship, so it is drawn exactly
// when the carrier is.
TEST_F(Tarkkuus, CarriedFlowerIsDrawnWithItsCarrier)
{
    auto kukkia = [] {
        kutsututListat.clear();
        kirjataanListat = true;
        drawFrame(0);
        kirjataanListat = false;
        int n = 0;
        for (GLuint l : kutsututListat)
            for (int taso = 0; taso < MALLITASOJA; taso++)
                n += l == static_cast<GLuint>(malliLista(LISTA_KUKKA_TIIMI, taso));
        return n;
    };
    asetaTavoiteOttelu(3);
    ASSERT_EQ(cpiste[2].player, 0);
    const int kantaja = kukkia();
    player[0].kuolema = 50;   // the carrier is not in the picture: neither is its flower
    const int poissa = kukkia();
    EXPECT_EQ(kantaja, poissa + 1);
    // A second flower taken from its home onto the same ship: drawn there instead.
    player[0].kuolema = 0;
    cpiste[3].player = 0;
    EXPECT_EQ(kukkia(), kantaja);
    player[0].kuolema = 50;
    EXPECT_EQ(kukkia(), kantaja - 2);
    player[0].kuolema = 0;
    gamemode = 1;
}

// The carried flower takes its carrier model's own scale and then its own, 0.5 x radius + 2.
// Heading 90 degrees: the ship's turn is none and the flower's x axis falls on y, its y on z.
TEST_F(Tarkkuus, CarriedFlowerTakesItsCarriersScale)
{
    const struct {
        int laji;
        float x, y, z;  // lengths of the flower's axes in the picture's units
    } alukset[] = {
        {1, 5.376f, 5.376f, 5.376f},  // radius 2.4: 0.7 x 2.4 = 1.68 times 3.2
        {2, 1.872f, 2.184f, 1.872f},  // radius 1.2: (0.72, 0.72, 0.84) times 2.6; y lands on z
        {0, 5.0471f, 5.0471f, 5.0471f},  // radius 2.6: 2.6 / 1.7 times 3.3
        {7, 4.3273f, 4.3273f, 4.3273f},  // radius 2.8: 0.5 x 2.8 / 1.1 times 3.4
    };
    asetaTavoiteOttelu(3);
    mallitasoPakotettu = TASO_TAYSI;
    debugmode = true;
    katsottavaLista = static_cast<GLuint>(malliLista(LISTA_KUKKA_TIIMI, TASO_TAYSI));
    for (const auto& a : alukset) {
        SCOPED_TRACE(a.laji);
        player[0].asetaAlus(alus[a.laji]);
        listanMatriisit.clear();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        player[0].alus.piirra(0, 0, 0, 90, 90, 0);
        ASSERT_EQ(listanMatriisit.size(), 1u);
        const std::vector<float>& m = listanMatriisit[0];
        auto pituus = [&m](int sarake) {
            return std::sqrt(m[4 * sarake] * m[4 * sarake] + m[4 * sarake + 1] * m[4 * sarake + 1] +
                             m[4 * sarake + 2] * m[4 * sarake + 2]);
        };
        EXPECT_NEAR(pituus(0), a.x, 1e-3);
        EXPECT_NEAR(pituus(1), a.y, 1e-3);
        EXPECT_NEAR(pituus(2), a.z, 1e-3);
        // The flower's y axis (its stem) points along the picture's z, away from the plane.
        EXPECT_NEAR(m[6], a.y, 1e-3);
    }
    katsottavaLista = 0;
    debugmode = false;
    mallitasoPakotettu = -1;
    gamemode = 1;
}

// The close-ups: the hangar sheets, the selection screen and both victory screens call only
// the full lists.
TEST_F(Tarkkuus, CloseUpsKeepTheFullLists)
{
    const struct {
        const char* nimi;
        void (*piirra)();
        int vahintaan; // full model lists called at least
    } ruudut[] = {
        {"hangar", [] { piirraHangaari(false); }, 24},
        {"hangar at the selection angle", [] { piirraHangaari(true); }, 24},
        {"hangar thrusting", [] { piirraHangaari(true, true); }, 24},
        {"selection", [] { piirraAlusValinta(0, 7); }, 1},
        {"objective victory", [] { asetaVoitto(3); piirraVoitto(1); }, 1},
        {"credit victory", [] { asetaVoitto(0); piirraVoitto(1); }, 1},
    };
    for (const auto& r : ruudut) {
        SCOPED_TRACE(r.nimi);
        const Laskut l = laskeKutsut(r.piirra);
        EXPECT_EQ(l.karkeat, 0);
        EXPECT_GE(l.taydet, r.vahintaan);
        players = PELAAJIA;
    }
}

} // namespace

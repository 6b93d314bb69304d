// The intro in a real window: Enter on its first pass ends it at once with the configured
// frame rate back and the GL state as it was; the cloth keeps 150 steps a second however
// slowly pictures come; the camera's start. Needs X and the generated data.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <SDL/SDL.h>

#include <vector>

#include "Sets.h"
#include "harness.h"
#include "ikkunatesti.h"
#include "lippu.h"
#include "main.h"

namespace {

class Intro : public IkkunaTesti<640, 480> {
protected:
    void SetUp() override
    {
        IkkunaTesti<640, 480>::SetUp();
        if (eiAjeta())
            return;
        entterpressed = escpressed = false;
        sets->fps = 100;
        calculatefps = 100;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }
    void TearDown() override { entterpressed = escpressed = false; }

    static SDL_Event nappain(SDLKey k)
    {
        SDL_Event e = {};
        e.type = SDL_KEYDOWN;
        e.key.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = k;
        return e;
    }
};

// What the menus after the intro rely on, read back from GL.
std::vector<float> glTila()
{
    std::vector<float> t;
    static const GLenum kytkimet[] = {GL_LIGHTING, GL_LIGHT0, GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE,
                                      GL_STENCIL_TEST, GL_POLYGON_OFFSET_FILL, GL_TEXTURE_2D,
                                      GL_NORMALIZE, GL_COLOR_MATERIAL};
    for (GLenum k : kytkimet)
        t.push_back(glIsEnabled(k) ? 1.0f : 0.0f);
    static const GLenum arvot[] = {GL_COLOR_CLEAR_VALUE, GL_LIGHT_MODEL_AMBIENT, GL_LIGHT_MODEL_TWO_SIDE,
                                   GL_LIGHT_MODEL_LOCAL_VIEWER, GL_BLEND_SRC, GL_BLEND_DST, GL_SHADE_MODEL,
                                   GL_DEPTH_FUNC, GL_CURRENT_COLOR, GL_VIEWPORT, GL_PROJECTION_MATRIX,
                                   GL_MODELVIEW_MATRIX, GL_TEXTURE_BINDING_2D, GL_COLOR_MATERIAL_FACE,
                                   GL_COLOR_MATERIAL_PARAMETER};
    for (GLenum a : arvot) {
        GLfloat v[16] = {};
        glGetFloatv(a, v);
        t.insert(t.end(), v, v + 16);
    }
    static const GLenum valo[] = {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_POSITION};
    for (GLenum a : valo) {
        GLfloat v[4] = {};
        glGetLightfv(GL_LIGHT0, a, v);
        t.insert(t.end(), v, v + 4);
    }
    return t;
}

TEST_F(Intro, EnterOnTheFirstPassEndsItWithTheFrameRateAndGlStateAsBefore)
{
    const std::vector<float> ennen = glTila();
    SDL_Event e = nappain(SDLK_RETURN);
    ASSERT_EQ(SDL_PushEvent(&e), 0);
    EXPECT_EQ(AlotaLippu(), 0);
    EXPECT_EQ(demoframe, 0) << "no cloth step before the key was seen";
    EXPECT_FLOAT_EQ(calculatefps, 100);
    EXPECT_EQ(glTila(), ennen);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

Uint32 escapeMyohemmin(Uint32, void*)
{
    SDL_Event e = {};
    e.type = SDL_KEYDOWN;
    e.key.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    return 0;
}

TEST_F(Intro, TheClothStepsAHundredAndFiftyTimesASecondWhateverThePictureRate)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
    const std::vector<float> ennen = glTila();
    const Uint32 alku = SDL_GetTicks();
    SDL_TimerID ajastin = SDL_AddTimer(2500, escapeMyohemmin, nullptr);
    ASSERT_NE(ajastin, nullptr);
    EXPECT_EQ(AlotaLippu(), 0);
    const double sekunnit = (SDL_GetTicks() - alku) / 1000.0;
    // The intro's clock starts after its set-up, so a little under 150 a second of the whole;
    // the pictures meanwhile come at whatever rate the software renderer manages.
    EXPECT_LE(demoframe, 150 * sekunnit + 1);
    EXPECT_GE(demoframe, 150 * (sekunnit - 0.5));
    EXPECT_FLOAT_EQ(calculatefps, 100);
    EXPECT_EQ(glTila(), ennen);
}

TEST_F(Intro, EveryMomentShowsSkyOverMeadowWithoutGlErrors)
{
    const std::vector<float> ennen = glTila();
    for (int f : {0, 300, 700, 1400, 2500}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        piirraIntro(f, 23);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        const Kuva k = lueKuva();
        // The clear colour (0.4, 0.4, 0.8) above, the green meadow at the bottom edge.
        const unsigned char* taivas = k.px(k.w / 2, 2);
        EXPECT_NEAR(taivas[0], 102, 2);
        EXPECT_NEAR(taivas[1], 102, 2);
        EXPECT_NEAR(taivas[2], 204, 2);
        const unsigned char* maa = k.px(k.w / 4, k.h - 3);
        EXPECT_GT(maa[1], maa[0] + 20);
        EXPECT_GT(maa[1], maa[2] + 20);
    }
    suljeIntro();
    EXPECT_EQ(glTila(), ennen);
}

TEST_F(Intro, CameraDriftsFromDistance24AndAngles23And50)
{
    struct {
        int f;
        float dist, rotX, rotY;
    } const tapaukset[] = {
        {0, 24, 23, 50},
        // cos(1000/574) * 4 + 20; sin(2.5) * 18 + cos(6.667) * 8 + 15; cos(1.667) * 50 + sin(10) * 10
        {1000, 19.317894f, 33.191440f, -10.226389f},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.f);
        lippuKamera(t.f);
        EXPECT_NEAR(dist, t.dist, 1e-4);
        EXPECT_NEAR(rotX, t.rotX, 1e-4);
        EXPECT_NEAR(rotY, t.rotY, 1e-4);
    }
}

} // namespace

// The window the drawing tests share: opened at the start of each suite at its size. With a
// display present a window that will not open is a failure, not a skip; without a display
// or without the generated data the tests are skipped.
#ifndef IKKUNATESTI_H
#define IKKUNATESTI_H

#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <cstdlib>

#include "harness.h"
#include "main.h"

template <int W, int H>
class IkkunaTesti : public ::testing::Test {
protected:
    static inline bool valmis = false;
    static inline bool epaonnistui = false;

    static void SetUpTestSuite()
    {
        valmis = epaonnistui = false;
        if (!ZARNU_HAVE_DATA || !std::getenv("DISPLAY"))
            return;
        if (avaaIkkuna(W, H)) {
            alustaPeli();
            valmis = true;
        } else {
            epaonnistui = true;
        }
    }

    // A derived SetUp calls this first and returns when the test is skipped or failed.
    void SetUp() override
    {
        ASSERT_FALSE(epaonnistui) << "no GL window on " << std::getenv("DISPLAY") << ": " << SDL_GetError();
        if (!valmis)
            GTEST_SKIP() << "needs an X display with OpenGL and the generated data";
    }

    bool eiAjeta() const { return IsSkipped() || HasFatalFailure(); }
};

// The usual start of a drawing test: detail 3, nobody in the picture, every slot in play.
class TyhjaAreenaTesti : public IkkunaTesti<1024, 768> {
protected:
    void SetUp() override
    {
        IkkunaTesti<1024, 768>::SetUp();
        if (eiAjeta())
            return;
        asetaTaso(3);
        tyhjaAreena(1);
        players = PELAAJIA;
    }
};

#endif

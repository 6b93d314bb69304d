// Pilot construction and release.
#include "Player.h"

#include <cstring>

#include "main.h"

Player::Player()
{
    // Start from all-zero so that the arrays a ship assignment allocates are
    // null until then and every counter starts at rest.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    alus = Alus();
    easeviive = 0;
    easekesto = 0;
    kulma = 0;
    x = 0;
    y = 0;
    // Never start on top of the planet.
    while (x * x + y * y < 15 * 15) {
        x = random(320) - 160;
        y = random(240) - 120;
    }
    pylos = palas = pleft = pright = pfire = pease = false;
    suojapaalla = false;
    xvauhti = 0;
    yvauhti = 0;
    alpha = 1;
    kaasujalki = new Kaasujalki[KAASUJALKIA]();
    kaasujalki2 = new Kaasujalki[KAASUJALKIA]();
    asekulma = 0;
    propelli = 0;
}

Player::~Player()
{
    delete[] kaasujalki;
    delete[] kaasujalki2;
    delete[] pati;
    delete[] epati;
    delete[] lima;
    delete[] alkusirpale;
    delete[] viivat;
}

// A pilot's exhaust trail (five fading puffs behind the nozzle, the low-detail exhaust) and
// its flying line segments: how they move from frame to frame.
#include <cmath>

#include "Player.h"
#include "Player_liiku.h"

namespace {

// Frames the trail waits between two moves: it moves on the eleventh.
const int JALKIVALI = 10;
// What a puff loses each time the trail moves, so a puff the thrust no longer renews goes out.
const double HIIPUMINEN = 0.01;

// One move of a trail: a lit puff 0 is placed at the nozzle (heading minus `suutin` degrees,
// one ship radius out), the older puffs take the places of the newer ones, each dimmer by a
// fifth, and puff 0 fades a little.
void siirraJalki(Kaasujalki* j, const Player& p, float suutin)
{
    if (j[0].alpha >= 1) {
        const double a = static_cast<float>(p.kulma - suutin) / 180 * PI;
        j[0].x = p.x + p.alus.sade * std::cos(a);
        j[0].y = p.y + p.alus.sade * std::sin(a);
    } else {
        j[0].alpha = 0;
    }
    for (int i = KAASUJALKIA - 1; i >= 1; i--) {
        j[i].x = j[i - 1].x;
        j[i].y = j[i - 1].y;
        j[i].alpha = j[i - 1].alpha > 0 ? 1 - (i + 1) / 5.0 : 0;
    }
    j[0].alpha -= HIIPUMINEN;
}

} // namespace

void Player::laskeKaasujaljet()
{
    if (kaasujalkiaika >= 1) {
        kaasujalkiaika--;
        return;
    }
    kaasujalkiaika = JALKIVALI;
    // The nozzles are those of the flight table: a twin-engine ship's first trail leaves its
    // second nozzle and the twin trail its first; a single nozzle serves both values.
    const Lentotapa& t = lentotapa(alus);
    siirraJalki(kaasujalki, *this, t.suutin2);
    if (t.piirteet & KAKSOISJALKI)
        siirraJalki(kaasujalki2, *this, t.suutin1);
}

void Player::laskeViivat()
{
    for (int i = 0; i < VIIVOJA; i++) {
        Viivakasa& v = viivat[i];
        if (v.aika <= 0)
            continue;
        v.aika -= 1;
        v.x1 += v.xv;
        v.y1 += v.yv;
        v.x2 += v.xv;
        v.y2 += v.yv;
    }
}

// The wire records: explicit byte writes on a bounds-checked cursor, layouts beside the code.
#include "net.h"

#include <cmath>
#include <cstring>

#include "Pati.h"
#include "Player.h"
#include "Player_liiku.h"
#include "ctf.h"
#include "sieni.h"

int coordkoko = 13;
int netpatikoko = 15;
int kuolevapatikoko = 2;
int asteroidikoko = 10;
int patikoko = 48;
int pikkumieskoko = 16;
int asteroidipoxkoko = 8;
int limakoko = 12;
int cpistekoko = 6;
int spistekoko = 4;

Kursori kursori(void* data, int koko)
{
    Kursori k;
    k.data = static_cast<unsigned char*>(data);
    k.koko = koko < 0 ? 0 : koko;
    k.kohta = 0;
    k.ylivuoto = false;
    return k;
}

int jaljella(const Kursori& k)
{
    return k.koko - k.kohta;
}

void kirjotaTavu(Kursori& k, int arvo)
{
    if (jaljella(k) < 1) {
        k.ylivuoto = true;
        return;
    }
    k.data[k.kohta++] = static_cast<unsigned char>(arvo & 0xFF);
}

void kirjotaShort(Kursori& k, int arvo)
{
    if (jaljella(k) < 2) {
        k.ylivuoto = true;
        return;
    }
    k.data[k.kohta++] = static_cast<unsigned char>(arvo & 0xFF);
    k.data[k.kohta++] = static_cast<unsigned char>((arvo >> 8) & 0xFF);
}

void kirjotaFloat(Kursori& k, float arvo)
{
    unsigned int bitit;
    std::memcpy(&bitit, &arvo, 4);
    if (jaljella(k) < 4) {
        k.ylivuoto = true;
        return;
    }
    for (int i = 0; i < 4; i++)
        k.data[k.kohta++] = static_cast<unsigned char>((bitit >> (8 * i)) & 0xFF);
}

void kirjotaTavut(Kursori& k, const void* data, int n)
{
    if (n < 0 || jaljella(k) < n) {
        k.ylivuoto = true;
        return;
    }
    std::memcpy(k.data + k.kohta, data, static_cast<size_t>(n));
    k.kohta += n;
}

int lueTavu(Kursori& k)
{
    if (jaljella(k) < 1) {
        k.ylivuoto = true;
        return 0;
    }
    return k.data[k.kohta++];
}

int lueMerkkitavu(Kursori& k)
{
    int t = lueTavu(k);
    return t >= 128 ? t - 256 : t;
}

int lueShort(Kursori& k)
{
    if (jaljella(k) < 2) {
        k.ylivuoto = true;
        return 0;
    }
    int v = k.data[k.kohta] | (k.data[k.kohta + 1] << 8);
    k.kohta += 2;
    return v >= 32768 ? v - 65536 : v;
}

float lueFloat(Kursori& k)
{
    if (jaljella(k) < 4) {
        k.ylivuoto = true;
        return 0;
    }
    unsigned int bitit = 0;
    for (int i = 0; i < 4; i++)
        bitit |= static_cast<unsigned int>(k.data[k.kohta++]) << (8 * i);
    float f;
    std::memcpy(&f, &bitit, 4);
    return f;
}

void lueTavut(Kursori& k, void* data, int n)
{
    if (n < 0 || jaljella(k) < n) {
        k.ylivuoto = true;
        std::memset(data, 0, n > 0 ? static_cast<size_t>(n) : 0);
        return;
    }
    std::memcpy(data, k.data + k.kohta, static_cast<size_t>(n));
    k.kohta += n;
}

namespace {

// The low 16 bits of a whole number held in a double, as a signed short; a value too large
// for any integer type (or not a number) gives 0 rather than undefined behaviour.
int alaBitit(double v)
{
    if (!std::isfinite(v))
        return 0;
    v = std::fmod(v, 65536.0);
    int i = static_cast<int>(v) & 0xFFFF;
    return i >= 32768 ? i - 65536 : i;
}

// A reader takes a record only when all of it is there: the fields are read from a copy of
// the cursor, and the cursor moves on (and the record is changed) only on success.
bool mahtuu(const Kursori& k, int koko)
{
    return jaljella(k) >= koko;
}

int kirjoitettu(const Kursori& k, int alku)
{
    return k.ylivuoto ? 0 : k.kohta - alku;
}

// Energy and fuel bytes of coords: the share of the ship's full value, 200 = full. The
// product comes before the division, as every peer computes it: 200 × (13.25 / 50) in floats
// is 52.99.., 200 × 13.25 / 50 is 53.
int taysiTavu(float arvo, double taysi)
{
    if (arvo < 0)
        return 0;
    float t = static_cast<float>(taysi);
    if (!(t > 0))
        return 0;
    if (arvo / t > 1.25f)
        return 250;
    return static_cast<int>(200 * arvo / t);
}

} // namespace

int skaalattuShort(float arvo, float skaala)
{
    float p = arvo * skaala;
    return alaBitit(std::trunc(static_cast<double>(p)));
}

int rajattuShort(float arvo, float skaala)
{
    float p = arvo * skaala;
    if (p > 32760)
        return 32760;
    if (p < -32760)
        return -32760;
    if (p != p)
        return 0;
    return static_cast<int>(p);
}

int osuusTavu(float arvo)
{
    float p = arvo * 255;
    if (!(p > 0))
        return 0;
    if (p > 255)
        return 255;
    return static_cast<int>(p);
}

// coords, 13 bytes:
//  0 int16 x*150 clamped   2 int16 y*150 clamped   4 int16 kulma*150
//  6 uint8 energy (200 = full, 250 cap, 0 when dying)   7 uint8 fuel (200 = full, 250 cap)
//  8 int16 kuolema   10 int16 pisteet   12 uint8 buttons 1 fire, 2 ease, 4 up, 8 left, 16 right, 32 shield
int kirjotaCoords(Kursori& msg, const Player* player)
{
    int alku = msg.kohta;
    if (!mahtuu(msg, coordkoko)) {
        msg.ylivuoto = true;
        return 0;
    }
    kirjotaShort(msg, rajattuShort(player->x, 150));
    kirjotaShort(msg, rajattuShort(player->y, 150));
    kirjotaShort(msg, skaalattuShort(player->kulma, 150));
    kirjotaTavu(msg, player->kuolema > 0 ? 0 : taysiTavu(player->energia, player->alus.energia));
    kirjotaTavu(msg, taysiTavu(player->fuel, player->alus.fuel));
    kirjotaShort(msg, player->kuolema);
    kirjotaShort(msg, alaBitit(std::trunc(static_cast<double>(player->pisteet))));
    int napit = (player->pfire ? 1 : 0) | (player->pease ? 2 : 0) | (kaasuPohjassa(*player) ? 4 : 0) |
        (player->pleft ? 8 : 0) | (player->pright ? 16 : 0) | (player->suojapaalla ? 32 : 0);
    kirjotaTavu(msg, napit);
    return kirjoitettu(msg, alku);
}

int lueCoords(Player* player, Kursori& msg)
{
    if (!mahtuu(msg, coordkoko)) {
        msg.ylivuoto = true;
        return 0;
    }
    float x = static_cast<float>(lueShort(msg)) / 150;
    float y = static_cast<float>(lueShort(msg)) / 150;
    // Only the position travels: the speed is the step since the last record.
    player->xvauhti = x - player->x;
    player->yvauhti = y - player->y;
    player->x = x;
    player->y = y;
    player->kulma = static_cast<float>(lueShort(msg)) / 150;
    player->energia = static_cast<float>(lueTavu(msg)) / 200 * static_cast<float>(player->alus.energia);
    player->fuel = static_cast<float>(lueTavu(msg)) / 200 * static_cast<float>(player->alus.fuel);
    short kuolema = static_cast<short>(lueShort(msg));
    // 1 is the moment of coming alive, which the client's own frame step must see.
    if (player->kuolema != 1)
        player->kuolema = kuolema;
    player->pisteet = static_cast<float>(lueShort(msg));
    int napit = lueTavu(msg);
    player->joinase = (napit & 1) != 0;
    player->joinease = (napit & 2) != 0;
    player->kaasu = (napit & 4) != 0;
    player->joinleft = (napit & 8) != 0;
    player->joinright = (napit & 16) != 0;
    player->suojapaalla = (napit & 32) != 0;
    return coordkoko;
}

// netPati, 15 bytes:
//  0 int16 x*150 clamped   2 int16 y*150 clamped   4 int16 xv*2000 clamped   6 int16 yv*2000 clamped
//  8 int16 kulma*50   10..12 uint8 r, g, b (x255)   13 uint8 low byte of pati   14 uint8 pelaaja
int kirjotaNetpati(Kursori& msg, const netPati* pati)
{
    int alku = msg.kohta;
    if (!mahtuu(msg, netpatikoko)) {
        msg.ylivuoto = true;
        return 0;
    }
    kirjotaShort(msg, rajattuShort(pati->x, 150));
    kirjotaShort(msg, rajattuShort(pati->y, 150));
    kirjotaShort(msg, rajattuShort(pati->xv, 2000));
    kirjotaShort(msg, rajattuShort(pati->yv, 2000));
    kirjotaShort(msg, skaalattuShort(pati->kulma, 50));
    kirjotaTavu(msg, osuusTavu(pati->r));
    kirjotaTavu(msg, osuusTavu(pati->g));
    kirjotaTavu(msg, osuusTavu(pati->b));
    kirjotaTavu(msg, pati->pati);
    kirjotaTavu(msg, pati->pelaaja);
    return kirjoitettu(msg, alku);
}

int lueNetpati(netPati* pati, Kursori& msg)
{
    if (!mahtuu(msg, netpatikoko)) {
        msg.ylivuoto = true;
        return 0;
    }
    pati->x = static_cast<float>(lueShort(msg)) / 150;
    pati->y = static_cast<float>(lueShort(msg)) / 150;
    pati->xv = static_cast<float>(lueShort(msg)) / 2000;
    pati->yv = static_cast<float>(lueShort(msg)) / 2000;
    pati->kulma = static_cast<float>(lueShort(msg)) / 50;
    pati->r = static_cast<float>(lueTavu(msg)) / 255;
    pati->g = static_cast<float>(lueTavu(msg)) / 255;
    pati->b = static_cast<float>(lueTavu(msg)) / 255;
    pati->pati = static_cast<unsigned short>(lueTavu(msg));
    pati->pelaaja = static_cast<char>(lueTavu(msg));
    return netpatikoko;
}

// kuolevaPati, 2 bytes: 0 uint8 low byte of pati, 1 uint8 pelaaja.
int kirjotaKuolevapati(Kursori& msg, const kuolevaPati* pati)
{
    int alku = msg.kohta;
    if (!mahtuu(msg, kuolevapatikoko)) {
        msg.ylivuoto = true;
        return 0;
    }
    kirjotaTavu(msg, pati->pati);
    kirjotaTavu(msg, pati->pelaaja);
    return kirjoitettu(msg, alku);
}

int lueKuolevapati(kuolevaPati* pati, Kursori& msg)
{
    if (!mahtuu(msg, kuolevapatikoko)) {
        msg.ylivuoto = true;
        return 0;
    }
    pati->pati = static_cast<short>(lueTavu(msg));
    pati->pelaaja = static_cast<char>(lueTavu(msg));
    return kuolevapatikoko;
}

// Asteroid, compact, 10 bytes:
//  0 int16 x*100 clamped   2 int16 y*100 clamped   4 int16 xv*1000   6 int16 yv*1000   8 int16 koko*10000
int kirjotaAsteroidi(Kursori& msg, const Pati* pati)
{
    int alku = msg.kohta;
    if (!mahtuu(msg, asteroidikoko)) {
        msg.ylivuoto = true;
        return 0;
    }
    kirjotaShort(msg, rajattuShort(pati->x, 100));
    kirjotaShort(msg, rajattuShort(pati->y, 100));
    kirjotaShort(msg, skaalattuShort(pati->xv, 1000));
    kirjotaShort(msg, skaalattuShort(pati->yv, 1000));
    kirjotaShort(msg, skaalattuShort(pati->koko, 10000));
    return kirjoitettu(msg, alku);
}

int lueAsteroidi(Pati* pati, Kursori& msg)
{
    if (!mahtuu(msg, asteroidikoko)) {
        msg.ylivuoto = true;
        return 0;
    }
    pati->x = static_cast<float>(lueShort(msg)) / 100;
    pati->y = static_cast<float>(lueShort(msg)) / 100;
    pati->xv = static_cast<float>(lueShort(msg)) / 1000;
    pati->yv = static_cast<float>(lueShort(msg)) / 1000;
    pati->koko = static_cast<float>(lueShort(msg)) / 10000;
    pati->energia = 10;
    return asteroidikoko;
}

// Pati, full form, 48 bytes: x, y, xv, yv, kulma, energia, r, g, b, alku, koko (float each),
// then aika, ampumisviive (int16 each).
int kirjotaPati(Kursori& msg, const Pati* pati)
{
    int alku = msg.kohta;
    if (!mahtuu(msg, patikoko)) {
        msg.ylivuoto = true;
        return 0;
    }
    const float kentat[] = {pati->x, pati->y, pati->xv, pati->yv, pati->kulma, pati->energia,
                            pati->r, pati->g, pati->b, pati->alku, pati->koko};
    for (float f : kentat)
        kirjotaFloat(msg, f);
    kirjotaShort(msg, pati->aika);
    kirjotaShort(msg, pati->ampumisviive);
    return kirjoitettu(msg, alku);
}

int luePati(Pati* pati, Kursori& msg)
{
    if (!mahtuu(msg, patikoko)) {
        msg.ylivuoto = true;
        return 0;
    }
    float* kentat[] = {&pati->x, &pati->y, &pati->xv, &pati->yv, &pati->kulma, &pati->energia,
                       &pati->r, &pati->g, &pati->b, &pati->alku, &pati->koko};
    for (float* f : kentat)
        *f = lueFloat(msg);
    pati->aika = static_cast<short>(lueShort(msg));
    pati->ampumisviive = static_cast<short>(lueShort(msg));
    return patikoko;
}

// pikkumiessiirto, 16 bytes: x, y, energia (float each), aika, numero (int16 each).
int kirjotaPikkumiessiirto(Kursori& msg, const pikkumiessiirto* siirto)
{
    int alku = msg.kohta;
    if (!mahtuu(msg, pikkumieskoko)) {
        msg.ylivuoto = true;
        return 0;
    }
    kirjotaFloat(msg, siirto->x);
    kirjotaFloat(msg, siirto->y);
    kirjotaFloat(msg, siirto->energia);
    kirjotaShort(msg, siirto->aika);
    kirjotaShort(msg, siirto->numero);
    return kirjoitettu(msg, alku);
}

int luePikkumiessiirto(pikkumiessiirto* siirto, Kursori& msg)
{
    if (!mahtuu(msg, pikkumieskoko)) {
        msg.ylivuoto = true;
        return 0;
    }
    siirto->x = lueFloat(msg);
    siirto->y = lueFloat(msg);
    siirto->energia = lueFloat(msg);
    siirto->aika = static_cast<short>(lueShort(msg));
    siirto->numero = static_cast<short>(lueShort(msg));
    return pikkumieskoko;
}

// limajuttu, 12 bytes: x, y (float each), player, kohta (int16 each).
int kirjotaLimajuttu(Kursori& msg, const limajuttu* pati)
{
    int alku = msg.kohta;
    if (!mahtuu(msg, limakoko)) {
        msg.ylivuoto = true;
        return 0;
    }
    kirjotaFloat(msg, pati->x);
    kirjotaFloat(msg, pati->y);
    kirjotaShort(msg, pati->player);
    kirjotaShort(msg, pati->kohta);
    return kirjoitettu(msg, alku);
}

int lueLimajuttu(limajuttu* pati, Kursori& msg)
{
    if (!mahtuu(msg, limakoko)) {
        msg.ylivuoto = true;
        return 0;
    }
    pati->x = lueFloat(msg);
    pati->y = lueFloat(msg);
    pati->player = static_cast<short>(lueShort(msg));
    pati->kohta = static_cast<short>(lueShort(msg));
    return limakoko;
}

// asteroidipox, 8 bytes: x, y (float each).
int kirjotaAsteroidipox(Kursori& msg, const asteroidipox* ast)
{
    int alku = msg.kohta;
    if (!mahtuu(msg, asteroidipoxkoko)) {
        msg.ylivuoto = true;
        return 0;
    }
    kirjotaFloat(msg, ast->x);
    kirjotaFloat(msg, ast->y);
    return kirjoitettu(msg, alku);
}

int lueAsteroidipox(asteroidipox* ast, Kursori& msg)
{
    if (!mahtuu(msg, asteroidipoxkoko)) {
        msg.ylivuoto = true;
        return 0;
    }
    ast->x = lueFloat(msg);
    ast->y = lueFloat(msg);
    return asteroidipoxkoko;
}

// CPiste, 6 bytes: 0 int16 x*150 clamped, 2 int16 y*150 clamped, 4 uint8 numero (+32 when
// enabled), 5 uint8 player.
int kirjotaCPiste(Kursori& msg, const CPiste* piste)
{
    int alku = msg.kohta;
    if (!mahtuu(msg, cpistekoko)) {
        msg.ylivuoto = true;
        return 0;
    }
    kirjotaShort(msg, rajattuShort(piste->x, 150));
    kirjotaShort(msg, rajattuShort(piste->y, 150));
    kirjotaTavu(msg, piste->numero + (piste->enabled ? 32 : 0));
    kirjotaTavu(msg, piste->player);
    return kirjoitettu(msg, alku);
}

int lueCPiste(CPiste* piste, Kursori& msg)
{
    if (!mahtuu(msg, cpistekoko)) {
        msg.ylivuoto = true;
        return 0;
    }
    piste->x = static_cast<float>(lueShort(msg)) / 150;
    piste->y = static_cast<float>(lueShort(msg)) / 150;
    int n = lueTavu(msg);
    piste->enabled = (n & 32) != 0;
    if (piste->enabled)
        n -= 32;
    piste->numero = static_cast<char>(n);
    piste->player = static_cast<char>(lueTavu(msg));
    return cpistekoko;
}

// SPiste, 4 bytes: 0 int16 x*150 clamped, 2 int16 y*150 clamped.
int kirjotaSPiste(Kursori& msg, const SPiste* piste)
{
    int alku = msg.kohta;
    if (!mahtuu(msg, spistekoko)) {
        msg.ylivuoto = true;
        return 0;
    }
    kirjotaShort(msg, rajattuShort(static_cast<float>(piste->x), 150));
    kirjotaShort(msg, rajattuShort(static_cast<float>(piste->y), 150));
    return kirjoitettu(msg, alku);
}

int lueSPiste(SPiste* piste, Kursori& msg)
{
    if (!mahtuu(msg, spistekoko)) {
        msg.ylivuoto = true;
        return 0;
    }
    piste->x = static_cast<int>(static_cast<float>(lueShort(msg)) / 150);
    piste->y = static_cast<int>(static_cast<float>(lueShort(msg)) / 150);
    return spistekoko;
}

// VictoryPlayer, 4 bytes: pisteet, numero (int16 each).
int kirjotaVictoryPlayer(Kursori& msg, const VictoryPlayer* v)
{
    int alku = msg.kohta;
    if (!mahtuu(msg, VICTORYPLAYERKOKO)) {
        msg.ylivuoto = true;
        return 0;
    }
    kirjotaShort(msg, v->pisteet);
    kirjotaShort(msg, v->numero);
    return kirjoitettu(msg, alku);
}

int lueVictoryPlayer(VictoryPlayer* v, Kursori& msg)
{
    if (!mahtuu(msg, VICTORYPLAYERKOKO)) {
        msg.ylivuoto = true;
        return 0;
    }
    v->pisteet = static_cast<short>(lueShort(msg));
    v->numero = static_cast<short>(lueShort(msg));
    return VICTORYPLAYERKOKO;
}

// AlkuTiedot, 7 bytes: 0 uint8 gamemode, 1 int16 mpcredits, 3 float fps.
int kirjotaAlkuTiedot(Kursori& msg, const AlkuTiedot* a)
{
    int alku = msg.kohta;
    if (!mahtuu(msg, ALKUTIEDOTKOKO)) {
        msg.ylivuoto = true;
        return 0;
    }
    kirjotaTavu(msg, a->gamemode);
    kirjotaShort(msg, a->mpcredits);
    kirjotaFloat(msg, a->fps);
    return kirjoitettu(msg, alku);
}

int lueAlkuTiedot(AlkuTiedot* a, Kursori& msg)
{
    if (!mahtuu(msg, ALKUTIEDOTKOKO)) {
        msg.ylivuoto = true;
        return 0;
    }
    a->gamemode = static_cast<char>(lueMerkkitavu(msg));
    a->mpcredits = static_cast<short>(lueShort(msg));
    a->fps = lueFloat(msg);
    return ALKUTIEDOTKOKO;
}

// The end of a network match: the host's victory message, the client's reading of it, and
// who stands on each side's victory screen.
#include <cstring>

#include "main.h"
#include "net.h"
#include "netpeli.h"

char voittotiimi = 0;

namespace {

const int EI_TIIMIA = 255;   // the team byte when nobody is left

// The winner of an objective match, as the host's screen shows it: the team of the first
// pilot, in pilot order, at the score limit; -1 if none.
int tavoitteenVoittaja()
{
    for (int i = 0; i < players && i < PELAAJIA; i++)
        if (player[i].pisteet >= mpcredits)
            return player[i].tiimi;
    return -1;
}

// The team of the last pilot, in pilot order, still in the match; EI_TIIMIA if none.
int viimeinenTiimi()
{
    int tiimi = EI_TIIMIA;
    for (int i = 0; i < players && i < PELAAJIA; i++)
        if (player[i].pisteet >= 0)
            tiimi = player[i].tiimi;
    return tiimi;
}

void lisaa(NetVoitto& v, int i)
{
    if (v.maara < PELAAJIA)
        v.paikat[v.maara++] = i;
}

// Credits left plus the price of the ship flown, the running total kept whole.
void lisaaKrediitit(NetVoitto& v, const Player& p)
{
    v.krediitit = static_cast<int>(v.krediitit + p.pisteet + p.alus.pistemaara);
}

NetVoitto tyhjaVoitto()
{
    NetVoitto v{};
    v.tiimi = -1;
    v.krediitit = -1;
    return v;
}

// Every pilot of the team, for the objective screens.
void tiiminPilotit(NetVoitto& v, int tiimi)
{
    for (int i = 0; i < players && i < PELAAJIA; i++)
        if (player[i].tiimi == tiimi)
            lisaa(v, i);
    v.rivissa = v.maara;
    v.tiimi = v.maara > 0 ? tiimi : -1;
}

} // namespace

// "victoryo", objective modes, 11 bytes:
//  0 "victoryo"   8 the winning team, the one at the score limit (255 none)   9 ";"   10 zero
// "victoryd", credit modes, 12 + 4m bytes:
//  0 "victoryd"   8 team (255 none)   9 m   10 m x VictoryPlayer (score int16, pilot int16)
//  10+4m ";"   11+4m zero
int kirjotaVoitto(Kursori& k)
{
    const int alku = k.kohta;
    const bool tavoitepeli = gamemode >= 2 && gamemode <= 4;
    if (!tavoitepeli && gamemode != 0 && gamemode != 1)
        return 0;
    kirjotaTavut(k, tavoitepeli ? "victoryo" : "victoryd", 8);
    if (tavoitepeli) {
        // The team that reached the limit, which need not be the last pilot's still in play.
        int tiimi = tavoitteenVoittaja();
        kirjotaTavu(k, tiimi < 0 ? EI_TIIMIA : tiimi);
    } else {
        kirjotaTavu(k, viimeinenTiimi());
    }
    if (!tavoitepeli) {
        int m = 0;
        for (int i = 0; i < players && i < PELAAJIA; i++)
            if (player[i].pisteet >= 0)
                m++;
        kirjotaTavu(k, m);
        for (int i = 0; i < players && i < PELAAJIA; i++) {
            if (player[i].pisteet < 0)
                continue;
            VictoryPlayer v;
            v.pisteet = static_cast<short>(skaalattuShort(player[i].pisteet, 1));
            v.numero = static_cast<short>(i);
            kirjotaVictoryPlayer(k, &v);
        }
    }
    kirjotaTavu(k, ';');
    kirjotaTavu(k, 0);
    return k.ylivuoto ? 0 : k.kohta - alku;
}

bool otaVoitto(const unsigned char* msg, int n)
{
    if (!msg || n < 11 || std::memcmp(msg, "victory", 7) != 0)
        return false;
    if (msg[7] == 'o') {
        if (msg[9] != ';')
            return false;
        voittotiimi = static_cast<char>(msg[8]);
        gamemode = 2;
        return true;
    }
    if (msg[7] != 'd')
        return false;
    const int m = msg[9];
    if (m > PELAAJIA || n < 12 + 4 * m || msg[10 + 4 * m] != ';')
        return false;
    gamemode = 0;
    voittotiimi = static_cast<char>(msg[8]);
    Kursori k = kursori(const_cast<unsigned char*>(msg) + 10, 4 * m);
    for (int r = 0; r < m; r++) {
        VictoryPlayer v;
        if (!lueVictoryPlayer(&v, k))
            break;
        // A record naming no pilot of this match is passed over.
        if (v.numero >= 0 && v.numero < players && v.numero < PELAAJIA)
            player[v.numero].pisteet = v.pisteet;
    }
    return true;
}

NetVoitto hostinVoitto()
{
    NetVoitto v = tyhjaVoitto();
    if (gamemode >= 2 && gamemode <= 4) {
        int tiimi = tavoitteenVoittaja();
        if (tiimi >= 0)
            tiiminPilotit(v, tiimi);
        return v;
    }
    v.krediitit = 0;
    for (int i = 0; i < players && i < PELAAJIA; i++) {
        if (player[i].pisteet < 0)
            continue;
        if (v.maara == 0)
            v.tiimi = player[i].tiimi;
        lisaa(v, i);
        lisaaKrediitit(v, player[i]);
    }
    v.rivissa = v.maara;
    if (v.maara == 0)
        v.krediitit = -1;
    return v;
}

NetVoitto joininVoitto()
{
    NetVoitto v = tyhjaVoitto();
    // 255 (nobody) is no team of any pilot.
    const int tiimi = static_cast<unsigned char>(voittotiimi);
    if (gamemode >= 2 && gamemode <= 4) {
        tiiminPilotit(v, tiimi);
        return v;
    }
    int kaikki = 0;
    v.krediitit = 0;
    for (int i = 0; i < players && i < PELAAJIA; i++) {
        const Player& p = player[i];
        if (p.pisteet < 0)
            continue;
        kaikki++;
        lisaaKrediitit(v, p);
        if (p.tiimi == tiimi)
            lisaa(v, i);
    }
    if (kaikki == 0 || tiimi == EI_TIIMIA)
        return tyhjaVoitto();
    v.tiimi = tiimi;
    v.rivissa = kaikki;
    return v;
}

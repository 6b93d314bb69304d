// Writes the look-at-me pictures: the hangar sheets, match frames and the text sample.
// Run under an X display (xvfb-run) from anywhere; the first argument is the output folder.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "Menu.h"
#include "Menu_net.h"
#include "Sets.h"
#include "chat.h"
#include "harness.h"
#include "harness_aseet.h"
#include "main.h"
#include "netgamesets.h"
#include "netpeli.h"
#include "ohjaimet.h"
#include "ohjainruutu.h"
#include "peliloppu.h"
#include "scene_valinta.h"
#include "scene_piirra.h"
#include "tilasto.h"

namespace {

bool talleta(const std::string& kansio, const char* nimi)
{
    const std::string polku = kansio + "/" + nimi;
    if (!tallennaPng(polku.c_str(), lueKuva())) {
        std::fprintf(stderr, "cannot write %s\n", polku.c_str());
        return false;
    }
    std::printf("%s\n", polku.c_str());
    return true;
}

// The intro's opening, a fly-by past the pole, the diagonal climber, the flag in full wave.
bool intronKuvat(const std::string& kansio)
{
    static const struct {
        int freimi, risteilija;
        const char* nimi;
    } hetket[] = {{0, 1, "intro_start.png"}, {700, 15, "intro_flyby.png"}, {1400, 23, "intro_climb.png"},
                  {1800, 9, "intro_wave.png"}};
    bool ok = true;
    for (const auto& h : hetket) {
        piirraIntro(h.freimi, h.risteilija);
        ok &= talleta(kansio, h.nimi);
    }
    suljeIntro();
    return ok;
}

// The network match's screens: a client's ship choice, the settings menu during a match, the
// host's victory screens (a team that won, a draw) and a client's "nobody won".
bool verkkoKuvat(const std::string& kansio)
{
    bool ok = true;
    const int pelaajia = players;
    const int tila = gamemode;
    player[5].pisteet = 12;
    piirraAlusValinta(5, 4);
    ok &= talleta(kansio, "net_select_ship4.png");

    NetAsetukset a = lueNetAsetukset();
    a.tempwidth = 1800;
    a.tempheight = 1440;
    a.tmv = 35;
    piirraNetAsetukset(NA_POISTU, a, true);
    ok &= talleta(kansio, "net_settings_match.png");
    piirraNetAsetukset(NA_FPS, a, false);
    ok &= talleta(kansio, "net_settings_lobby.png");

    asetaVoitto(0);
    for (int i = 0; i < PELAAJIA; i++)
        std::snprintf(netnick[i], sizeof(netnick[i]), "pilot %d", i + 1);
    hostpeli = true;
    piirraNetVoitto(true);
    ok &= talleta(kansio, "net_victory_host_team.png");
    for (int i = 0; i < players; i++)
        player[i].pisteet = -1;
    piirraNetVoitto(true);
    ok &= talleta(kansio, "net_victory_host_draw.png");
    hostpeli = false;
    joinpeli = true;
    gamemode = 2;
    voittotiimi = static_cast<char>(255);
    piirraNetVoitto(false);
    ok &= talleta(kansio, "net_victory_client_nobody.png");
    asetaVoitto(0);
    gamemode = 0;
    voittotiimi = 1;
    piirraNetVoitto(false);
    ok &= talleta(kansio, "net_victory_client_team.png");
    joinpeli = false;
    players = pelaajia;
    gamemode = tila;

    // The lobby's chat while a line is typed, with who joined and left.
    alustaChat();
    lisaaIlmoitus("Pilotti", "joined");
    const char rivi[] = "Pilotti   :hello from the client";
    lisaaRivi(rivi, sizeof(rivi) - 1);
    lisaaIlmoitus("Toinen", "left");
    for (const char* c = "a line being typed"; *c; c++)
        kirjotaChatMerkki(*c);
    piirraChatRuutu(1);
    ok &= talleta(kansio, "net_chat_typing.png");
    alustaChat();
    return ok;
}

// The controls screen with the default keys, then with two gamepads listed, pilot 1's thrust on
// E, pilot 2 on a gamepad, a refused duplicate and a wait for a new input; the local-match menu with the
// bindings' compact lines; a match's first seconds with the keys beside the human pilots' panels.
bool ohjainKuvat(const std::string& kansio)
{
    bool ok = true;
    const Ohjaimet ennen = ohjaimet;
    ohjaimet = oletusOhjaimet();
    OhjainKursori k = uusiOhjainKursori();
    piirraOhjainmenu(k);
    ok &= talleta(kansio, "controls_default.png");

    lisaaPeliohjain("a pad with a stick", 2);
    lisaaPeliohjain("a pad with a hat only", 0);
    ohjaimet.nappi[0][NAPPI_KAASU] = Sidonta{SIDONTA_NAPPAIN, 0, SDLK_e, 0};
    asetaPeliohjain(ohjaimet, 1, 0, 2);
    ohjaimet.nappi[2][NAPPI_AMPU] = Sidonta{SIDONTA_HATTU, 0, 0, SDL_HAT_UP};
    k.rivi = RIVI_NAPIT + NAPPI_AMPU;
    k.sarake = 3;
    std::snprintf(k.viesti, sizeof(k.viesti), "i is already pilot 3 thrust: not changed");
    piirraOhjainmenu(k);
    ok &= talleta(kansio, "controls_changed.png");
    k.rivi = RIVI_NAPIT + NAPPI_ERIKOINEN;
    k.sarake = 0;
    k.odottaa = true;
    std::snprintf(k.viesti, sizeof(k.viesti), "press the new key or gamepad input for pilot 1 special (right ctrl); "
                                               "Escape cancels");
    piirraOhjainmenu(k);
    ok &= talleta(kansio, "controls_waiting.png");
    unohdaPeliohjaimet();

    const int pelaajia = players;
    players = 3;
    sets->ihminen[0] = sets->ihminen[1] = true;
    sets->ihminen[2] = false;
    piirraPaikallinenValikko(KOHTA_PELIN_OHJAIMET);
    ok &= talleta(kansio, "localmenu_controls.png");

    players = 4;
    asetaTaso(3);
    asetaOttelu(0);
    for (int i = 0; i < players; i++)
        player[i].ihmispelaaja = i < 3;
    nappiohjeAlkaa = currenttime;
    piirraKuva();
    ok &= talleta(kansio, "match_keys.png");
    nappiohjeAlkaa = -1;
    players = pelaajia;
    ohjaimet = ennen;
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    std::string kansio = argc > 1 ? argv[1] : ZARNU_BUILD_DIR "/render";
    if (kansio[0] != '/') {
        char tama[4096];
        if (getcwd(tama, sizeof(tama)))
            kansio = std::string(tama) + "/" + kansio;
    }
    mkdir(kansio.c_str(), 0755);
    if (!avaaIkkuna(1200, 800)) {
        std::fprintf(stderr, "no X display with OpenGL (run under xvfb-run)\n");
        return 2;
    }
    alustaPeli();
    bool ok = true;

    piirraHangaari(false);
    ok &= talleta(kansio, "hangar_match.png");
    piirraHangaari(true);
    ok &= talleta(kansio, "hangar_select.png");
    piirraHangaari(true, true);
    ok &= talleta(kansio, "hangar_thrust.png");
    // Weapons: every ship's shots, lines and trail.
    piirraAsearkki();
    ok &= talleta(kansio, "weapons_sheet.png");
    // Specials: every ship's special projectiles and slime, flown a few frames.
    piirraErikoisarkki();
    ok &= talleta(kansio, "specials_sheet.png");

    avaaIkkuna(1024, 768);
    piirraPelikoko();
    ok &= talleta(kansio, "hangar_gamescale.png");

    static const struct {
        int cammode, detail;
        const char* nimi;
    } ottelut[] = {{0, 0, "match_3d_detail0.png"}, {0, 3, "match_3d_detail3.png"},
                   {1, 0, "match_2d_detail0.png"}, {1, 3, "match_2d_detail3.png"}};
    for (const auto& o : ottelut) {
        asetaTaso(o.detail);
        asetaOttelu(o.cammode);
        piirraKuva();
        ok &= talleta(kansio, o.nimi);
    }

    // Armed matches with every pilot's panel.
    static const struct {
        int cammode, detail;
        const char* nimi;
    } aseottelut[] = {{0, 3, "match_weapons_3d_detail3.png"}, {1, 0, "match_weapons_2d_detail0.png"}};
    for (const auto& o : aseottelut) {
        asetaAseOttelu(o.cammode, o.detail);
        piirraKuva();
        ok &= talleta(kansio, o.nimi);
    }
    asetaLuottoOttelu();
    piirraKuva();
    ok &= talleta(kansio, "match_credits_6.png");
    players = PELAAJIA;
    pistepeli = false;
    asetaTaso(3);
    asetaTulitaistelu(170);
    piirraKuva();
    ok &= talleta(kansio, "match_firefight_2d.png");

    piirraTekstinayte();
    ok &= talleta(kansio, "text_sample.png");

    // The match world: each objective mode with asteroids and little men, then the victory
    // and ship selection screens.
    asetaTaso(3);
    static const struct {
        int tila;
        const char* nimi;
    } tilat[] = {{2, "mode_domination.png"}, {3, "mode_capture.png"}, {4, "mode_mushroom.png"}};
    for (const auto& t : tilat) {
        asetaTavoiteOttelu(t.tila);
        piirraKuva();
        ok &= talleta(kansio, t.nimi);
    }
    const int pelaajia = players;
    asetaVoitto(3);
    piirraVoitto(1);
    ok &= talleta(kansio, "victory_objective.png");
    asetaVoitto(0);
    piirraVoitto(1);
    ok &= talleta(kansio, "victory_credits.png");
    players = pelaajia;
    player[0].pisteet = 120;
    piirraAlusValinta(0, 7);
    ok &= talleta(kansio, "select_ship7.png");
    piirraAlusValinta(0, 24);
    ok &= talleta(kansio, "select_random.png");

    ok &= verkkoKuvat(kansio);
    ok &= ohjainKuvat(kansio);

    avaaIkkuna(1024, 768);
    ok &= intronKuvat(kansio);

    // The first match of a new player: whose ship is whose, why pilots died, the kill feed,
    // the scoreboard under Tab and an objective's goal line.
    asetaEnsimmainenOttelu(1);
    piirraKuva();
    ok &= talleta(kansio, "match_first_minute.png");
    tabpidetty = true;
    piirraKuva();
    ok &= talleta(kansio, "match_scoreboard.png");
    tabpidetty = false;
    // The same first seconds with pilots 1 and 2 at the keys: pilot 2 died while its keys
    // are still shown beside its panel.
    player[1].ihmispelaaja = true;
    nappiohjeAlkaa = currenttime;
    piirraKuva();
    ok &= talleta(kansio, "match_keys_dead.png");
    nappiohjeAlkaa = -1;
    asetaEnsimmainenOttelu(3);
    piirraKuva();
    ok &= talleta(kansio, "match_goal_capture.png");
    player[0].pisteet = 100;
    piirraVoitto(0);
    ok &= talleta(kansio, "victory_first_match.png");
    lopetaTilasto();
    // Full victory tables, last so the pictures above keep their state: the most rows the
    // table has, a row of winners at each scale, and the host's screen of a network match.
    for (int n : {8, 16}) {
        const std::string luku = std::to_string(n);
        asetaVoitto(3, n);
        piirraVoitto(1);
        ok &= talleta(kansio, ("victory_objective_" + luku + ".png").c_str());
        asetaVoitto(0, n);
        piirraVoitto(1);
        ok &= talleta(kansio, ("victory_credits_" + luku + ".png").c_str());
    }
    hostpeli = true;
    piirraNetVoitto(true);
    ok &= talleta(kansio, "net_victory_host_16.png");
    hostpeli = false;
    players = PELAAJIA;
    return ok ? 0 : 1;
}

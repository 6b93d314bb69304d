// A protocol-level game client for the server's tests: joins with one nickname, answers the
// start handshake as the game does, keeps itself alive in the match with its buttons.
#ifndef PALVELIN_ASIAKAS_H
#define PALVELIN_ASIAKAS_H

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "verkko_testi.h"

struct PalvelinAsiakas : TestiKlientti {
    bool alkuSanottu = false, tiimitSanottu = false;
    // Run between the client's polls when the server shares the thread (one lobby pass).
    void (*palvele)() = nullptr;

    // Connects and answers "pelaajia montako;" with one player called `nimi`.
    bool liity(int portti, const char* nimi)
    {
        for (int yritys = 0; yritys < 100 && !yhdista(portti); yritys++) {
            close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!odota(teksti("you have joined the game;"), 3000))
            return false;
        std::string n(nimi);
        n.resize(11, '\0');
        laheta(Tavut("pelaajia \x01", 10) + '\x0b' + n + '\0');
        return true;
    }
    // Reads (and plays its part of the start) until `t` has arrived or `ms` passed.
    bool odota(const Tavut& t, int ms)
    {
        for (int k = 0; k < ms / 5; k++) {
            if (palvele)
                palvele();
            kierros();
            if (sai(t))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    // One pass: what arrived, the start's answers as soon as their cues are here, the buttons
    // once the match runs.
    void kierros()
    {
        lue();
        // As the game's lobby keeps itself alive; the match's buttons do it later.
        if (!suljettu && !sai(teksti("kaikki kunnossa;")))
            (void)!send(fd, "Moi!", 5, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (!alkuSanottu && sai(teksti("game started;"))) {
            laheta(teksti("alku huomattu"));
            alkuSanottu = true;
        }
        if (alkuSanottu && !tiimitSanottu && saatu.find("tiimit", saatu.find("game started;")) != Tavut::npos) {
            laheta(teksti("tiimit saatu"));
            tiimitSanottu = true;
        }
        // The server may have closed its end after the match: the buttons go if they can.
        if (sai(teksti("kaikki kunnossa;")) && !suljettu)
            (void)!send(fd, "nap\x01\x00;", 7, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    void chat(const char* rivi)
    {
        std::string viesti = "\x78\xE4\x74";
        viesti += Tavut("tester    :", 11);
        viesti += rivi;
        viesti += Tavut(";\0", 2);
        laheta(viesti);
    }
};

// The whole file, as it is now.
inline std::string tiedostonSisalto(const std::string& polku)
{
    std::ifstream f(polku);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Waits (at most `ms`) until the file holds `teksti`.
inline bool odotaRivia(const std::string& polku, const std::string& teksti, int ms)
{
    for (int k = 0; k < ms / 10; k++) {
        if (tiedostonSisalto(polku).find(teksti) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

#endif

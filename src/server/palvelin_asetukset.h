// The server's configuration: its keys, their values from a file of "key = value" lines and
// from the command line, and the checks that name a bad value.
#ifndef PALVELIN_ASETUKSET_H
#define PALVELIN_ASETUKSET_H

#include <cstdio>
#include <string>

#include "Define.h"

const int TERVEHDYSMAX = 400;

struct PalvelimenAsetukset {
    int portti = 9999;
    int pelaajia = 16;              // slots of the lobby, 2..16
    int tietokoneita = 0;           // the last slots are computer pilots
    int tiimit[PELAAJIA];           // per slot; "ffa" gives each slot its own
    std::string tiimiTeksti = "ffa";
    int muoto = 0;                  // game mode 0..4, as the host's lobby numbers them
    int krediitit = 250;            // credits, or the score limit of an objective mode
    int fps = 100;
    int aloittajia = 2;             // humans in the lobby that start the countdown
    int laskenta = 10;              // seconds of the countdown
    std::string tervehdys = "welcome to zarnu-server: the match starts when enough pilots are here, or type /start";

    PalvelimenAsetukset();
};

// One key and its value. False with `virhe` naming the key and the value when the key is
// unknown or the value is not one the key takes.
bool asetaAvain(PalvelimenAsetukset& a, const std::string& avain, const std::string& arvo, std::string& virhe);
// The rules between keys: computers leave a slot for a human, the humans that start fit.
bool tarkistaAsetukset(const PalvelimenAsetukset& a, std::string& virhe);
// A file of "key = value" lines ('#' starts a comment, blank lines are passed over). False at
// the first bad line, `virhe` naming the file and the line.
bool lueAsetustiedosto(PalvelimenAsetukset& a, const char* polku, std::string& virhe);

enum { KOMENTORIVI_AJA, KOMENTORIVI_OHJE, KOMENTORIVI_VIRHE };
// --config FILE is read first, then every "--key value" (or "--key=value") over it, then the
// rules between keys. `tiedosto` keeps the file's name (empty without one) for re-reading.
int lueKomentorivi(PalvelimenAsetukset& a, int argc, char** argv, std::string& tiedosto, std::string& virhe);
// What --help prints.
void tulostaOhje(std::FILE* f);
// The set-up in one line, for the operator.
std::string kuvaaAsetukset(const PalvelimenAsetukset& a);

#endif

// The controls screen: a table of every local pilot's bindings, changed by pressing the new
// input; opened from the settings menu and the local-match menu.
#ifndef OHJAINRUUTU_H
#define OHJAINRUUTU_H

// The table's rows: the device, the six buttons (row 1 + button), then "defaults" and "back".
enum OhjainRivi { RIVI_LAITE = 0, RIVI_NAPIT = 1, RIVI_OLETUKSET = 7, RIVI_TAKAISIN = 8 };

struct OhjainKursori {
    int rivi;        // OhjainRivi, or RIVI_NAPIT + button
    int sarake;      // the pilot 0..3
    bool odottaa;    // Enter on a button row: the next input becomes its binding
    bool muutettu;   // something changed since the screen opened: saved on the way out
    char viesti[160];
};

OhjainKursori uusiOhjainKursori();
// The keys of one pass: Up/Down rows, Left/Right pilots, Enter acts, Escape leaves (or
// cancels a wait). Writes `ohjaimet` and the message; true when the screen is to close.
bool ohjainruudunAskel(OhjainKursori& k);
// The screen's loop; saves the controls file on the way out when anything changed.
void ohjainmenu();
void drawOhjainmenu(const OhjainKursori& k);
// The same picture without the swap (for tools that read pixels).
void piirraOhjainmenu(const OhjainKursori& k);

#endif

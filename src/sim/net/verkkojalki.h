// The link lab's trace: with ZARNU_NETLAB=file set, the host writes a line per state message it
// sends and the client a line per state message it takes and per picture it draws, so a script
// can measure gaps, freezes and the age of what the client shows. Off, nothing is written.
#ifndef VERKKOJALKI_H
#define VERKKOJALKI_H

// Milliseconds on the wall clock: a host and a client on one machine read the same clock, so
// their lines can be compared.
double jalkiAika();
// "S ms frame": the host sent the state of network frame `freimi`.
void jalkiLahetetty(unsigned short freimi);
// "M ms frame": the client applied a state message; `freimi` counts them from 1.
void jalkiSaapui(unsigned short freimi);
// "D ms frame own x y thrust sum carried": a picture drawn from the pilot records as they are
// now; `oma` is the client's own pilot (-1 unknown), `sum` adds up every pilot's x and y,
// `kannettu` is the frames the picture is carried on past the newest state.
void jalkiPiirretty(unsigned short freimi, int oma, int kannettu);
// "K ms 0|1": the client's own thrust key went up or down.
void jalkiKaasu(bool alhaalla);

#endif

// Chat in the lobby: the shown lines, the line being typed, and the lines on the wire.
#ifndef CHAT_H
#define CHAT_H

const int CHATRIVEJA = 23;
const int CHATLEVEYS = 85;
const int KIRJOTUSPITUUS = 500;

extern char chatbuffer[CHATRIVEJA][CHATLEVEYS];   // line 0 is the newest, drawn lowest
extern char kirjotusbuffer[KIRJOTUSPITUUS];
extern int kirjotettavakirjain;                   // cursor in kirjotusbuffer
extern int vasenkirjain;                          // first shown character of the typed line
extern int vikakirjain;
extern int ruudunleveys;                          // characters the editor shows

// A chat line on the wire:
//  0 0x78 0xE4 0x74   3 the sender's first nickname, 10 bytes, zeros made spaces   13 ":"
//  14 the text (at most 500 bytes)   14+L ";"   15+L zero          (L + 16 bytes)
int kirjotaChatRivi(unsigned char* msg, const char* teksti, int pituus);

// Adds a line: `data` starts at the nickname, `pituus` counts the bytes from there. The
// first 11 bytes head every shown line, the rest is cut into parts of 73.
void lisaaRivi(const char* data, int pituus);
// A line of this machine's own, never sent: "NAME joined", "NAME left" (`nimi` at most 10
// bytes, not necessarily terminated), under a blank head.
void lisaaIlmoitus(const char* nimi, const char* mita);
// The typed line is finished: to the host, or (on the host) shown and sent to every client.
void tekstiValmis();
void lahetaRiviKlienteille(const char* teksti, int pituus);
void lahetaRiviHostille(const char* teksti, int pituus);
void alustaChat();
// A received chat line to standard output (a debugging line: only with ZARNU_DEBUG=1), as one
// line after `alku` (control characters, a line end among them, written as "?"). The log takes CHATLOKI_PURSKE lines at once and
// CHATLOKI_SEKUNNISSA a second after that, so a flood cannot fill a disk; the lines left out
// are counted, and the count goes out before the next line that is written.
const int CHATLOKI_PURSKE = 20;
const int CHATLOKI_SEKUNNISSA = 10;
void kirjaaChatRivi(const char* alku, const char* teksti, int pituus);
void tyhjennaKirjotusBufferi();
void tyhjennaChatBufferi();
void tyhjennaChatRivi(int rivi);
// Editing: one typed character at the cursor, Backspace, and the view that keeps it shown.
void kirjotaChatMerkki(char c);
void poistaChatMerkki();

#endif

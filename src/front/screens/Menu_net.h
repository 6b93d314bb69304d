// The screens of network play before a match: hosting, joining, nicknames and chat.
#ifndef MENU_NET_H
#define MENU_NET_H

// --- Host (Menu_net.cpp) ---
void hostMultiplayer();
int montakoHostia();
int hostMenu();
void hostSettingsMenu();
void hostStart();

// --- Client (Menu_net_join.cpp) ---
void joinMultiplayer();
int joinMenu(char* iptext);
int readip(char* iptext);
void nikinVaihtoMenu();
int readnick(char* nick);
// The client lobby; false when the host turned this machine away (the game is full).
bool joinwaitforstart();
void dispErrorFullScreen();
void dispCustomError(const char* error);
// A message that goes by itself after a few seconds (or at Enter or Escape), for a condition
// that passes: a busy port, a join that failed.
void naytaHetki(const char* teksti);

// --- Chat (Menu_net_chat.cpp) ---
void chatScreen();

// --- Pictures (Menu_net_piirto.cpp) ---
void drawMontakoHostia(int selection, int hosteja);
// The host lobby: `selection` the row, `rivi` the column (0 menu, 1 slot states, 2 teams).
void drawHostMPMenu(int selection, int rivi);
void drawHostSettingsMenu(int selection);
// The join menu; while the host text is typed the prompt stands on its line.
void drawJoinMPMenu(int selection, const char* iptext);
void drawJoinWait(int selection, int rivi);
// The nickname menu; `kirjoitetaan` is the line being typed (-1 none).
void drawNikinVaihtoMenu(int selection, int kirjoitetaan);
void drawChatScreen(int selection);
// Its picture without the swap (for tools that read pixels).
void piirraChatRuutu(int selection);
// A message and "press enter to continue..".
void drawVirhe(const char* teksti);
// One pass of the lobby's network service on this side: the host's slot assignment, sockets
// and player-count requests, or the client's sockets.
void palveleVerkkoa();

// One text entry pass: a typed character (or Backspace) into `teksti`. Insert and Ctrl+V are
// ignored. True when Enter or Escape has ended the entry.
bool tekstinSyottoAskel(char* teksti, int& kohta, int laji);

#endif

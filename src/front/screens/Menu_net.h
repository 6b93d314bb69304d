// The screens of network play before a match: hosting, joining, nicknames and chat.
#ifndef MENU_NET_H
#define MENU_NET_H

// --- Host (Menu_net.cpp) ---
void hostMultiplayer();
int montakoHostia();
int hostMenu();
// One key pass of the host lobby: the cursor (row `selection`, column `sarake`: 0 the menu,
// 1 slot states, 2 teams) moves, and the action asked for comes back.
enum LobbyToimi { LOBBY_EI, LOBBY_ALOITA, LOBBY_ASETUKSET, LOBBY_CHAT, LOBBY_POISTU, LOBBY_SLOTTI, LOBBY_TIIMI };
LobbyToimi hostLobbyAskel(int& selection, int& sarake);
void hostSettingsMenu();
void hostStart();

// --- Client (Menu_net_join.cpp) ---
void joinMultiplayer();
int joinMenu(char* iptext);
// One key pass of the join menu (lines: change ip, players from this machine, audio & visual
// settings, change nicknames, connect, exit): Enter, Left or Right act on the line; the player
// count steps here, what else the line asks for comes back.
enum JoinToimi { JOIN_EI, JOIN_KYSY_IP, JOIN_AVAA_ASETUKSET, JOIN_AVAA_NIKIT, JOIN_OTA_YHTEYS, JOIN_LAHDE };
JoinToimi joinMenuAskel(int& selection);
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
// A message and, under it, what to press ("press enter to continue.." or another line).
void drawVirhe(const char* teksti, const char* alarivi = "press enter to continue..");
// One pass of the lobby's network service on this side: the host's slot assignment, sockets
// and player-count requests, or the client's sockets.
void palveleVerkkoa();

// One text entry pass: a typed character (or Backspace) into `teksti`. Insert and Ctrl+V are
// ignored. True when Enter or Escape has ended the entry.
bool tekstinSyottoAskel(char* teksti, int& kohta, int laji);

#endif

// Storage of the shared globals declared in main.h, and the shared random source.
#include "main.h"

#include <cstdlib>

// Scales one std::rand() draw to 0..x, where RAND_MAX is 2147483647. The upper end is included, so
// static_cast<int>(random(100)) can give 100, which varita's closing rows with ylin 100 still
// cover.
double random(double x)
{
    return static_cast<double>(static_cast<long double>(std::rand()) * x / 2147483647.0L);
}

bool dserver = false;
int screenwidth = 1024, screenheight = 768;
int screenbpp = 0;
SDL_Rect** modes = nullptr;
int modenumber = 0;
Sets* sets = nullptr;

int players = 0;
double fullcredits = 0;
int gamemode = 1;
bool pistepeli = false;
bool saavalita = false;
bool ekapisteframe = false;
bool hostpeli = false;
bool joinpeli = false;

int starttime = 0;
int currenttime = 0;
float calculatefps = 100;
int framecounter = 0, oldframecounter = 0;
int framesdrawn = 0;
unsigned long calculatedframes = 0, drawedframes = 0;
int results = 0, packets = 0;

bool entterpressed = false, escpressed = false, spacepressed = false;
bool tabpidetty = false;
int luetaan = 0;
unsigned char luettunappi = 0;
unsigned char modifier = 0;
int sdlnappi = 0;
ValikkoNapit valikkonapit = {0, 0, 0, 0};

bool musiikkipaalla = false, efektitpaalla = false;
char** names = nullptr;
int count = 0;
Sound* backgroundsong = nullptr;
bool alotettu = false;

double camposx = 0, camposy = 0, camposz = 20.0;

char netnick[PELAAJIA][11];
char pelaajanNimi[PELAAJIA][11];
int mpcredits = 250;
char tcpnick[PELAAJIA][PELAAJIA][11];

Player* player = nullptr;
Alus* alus = nullptr;
Sirpale* sirpale = nullptr;
int sirpaleita = 1500;
// Sizes alkusirpale in asetaAlus and bounds the later loops over it, so raising it after ships are
// assigned would run past their arrays.
int alkusirpaleita = 120;
Star* star = nullptr;
Pati asteroidi[ASTEROIDEJA];
Pati pikkumies[PIKKUMIEHIA];
// These must stay at or above the largest maxpadit and maxepadit in the catalogue, 200 and 1000,
// because uudestaan indexes up to those.
int maksimipadit = 10000, maksimiepadit = 10000;

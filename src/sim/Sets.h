// The user's settings and their file "sets.txt".
#ifndef SETS_H
#define SETS_H

#include <cstdio>

#include "Define.h"

class Sets {
public:
    int width, height;
    int fps;
    char* filee;             // name of the file last loaded (owned)
    char nick[4][21];
    bool fileluettu;         // the file has been read completely
    int ai;                  // the "testopponent" value
    FILE* ini;
    int efects;
    int musics;
    int fullscreen;
    double credits;
    float musicvolume;       // 0..100
    float soundvolume;       // 0..100
    int playermaara;
    bool ihminen[PELAAJIA];
    bool aikohteet;          // "ai vs ai"
    int team[PELAAJIA];
    int cammode;             // 0 = 3D camera, otherwise flat
    int detail;
    int maxdetail;
    bool mode256;

    Sets();
    ~Sets();
    Sets(const Sets&) = delete;
    Sets& operator=(const Sets&) = delete;

    int loadFile(const char* filename);
    int saveFile();
    bool sisaltaa(const char* data, const char* teksti, int pituus);
    int arvo(const char* data);
    int arvo(const char* data, int kohta);
    // The name from position `kohta` of the record (7: after the line end and the key).
    void nimi(char* nick, const char* data, int kohta = 7);
};

// After a saveFile() that returned 0: one line (no line end) with the reason and the path.
const char* asetustenTallennusvirhe();

#endif

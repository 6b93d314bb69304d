// Sounds and music: every effect and track is a Sound, kept in one list that updateAudio() polls.
//
// The mixer is SDL_mixer. Samples (effects) are chunks and play on any free
// one of 64 mixing channels, so any number of them sound together. Streams and
// modules are SDL_mixer music, and SDL_mixer has exactly one music slot: the
// game only ever needs one background track at a time, so the rule here is
// "the latest music started owns the slot". Starting a music while another one
// plays stops the old one the way stop() does, without reporting an end, so
// its stop callback does not fire and the rotation of tracks cannot double up.
// Effects are never music, so no effect can cut the background track.
//
// A music holds its decoder and open file only until it leaves the slot (it
// ended, was replaced or stopped); then the handle is freed and a later play()
// opens the file again. The rotation makes a new Sound for every track, so
// without this each track kept a descriptor and its decoder for the whole run.
#ifndef AUDIO_H
#define AUDIO_H

#include <SDL/SDL_mixer.h>

#include <string>

class Sound;
typedef void (*STOPCALLBACK)(Sound*);

class Sound {
public:
    int type;                 // 1 module, 2 stream, 3 sample, 0 not recognised
    Mix_Music* module;        // type 1; null once the music left the slot, until it plays again
    Mix_Music* stream;        // type 2; null once the music left the slot, until it plays again
    Mix_Chunk* sample;        // type 3
    int channel;              // mixing channel of the last start of a sample, -1 none
    bool loops;
    volatile bool finished;   // the mixer reported the end of this music
    bool running;             // started and not yet reported as finished
    float volume;             // 0..1
    STOPCALLBACK stopcallback;
    std::string tiedosto;     // a music's file, opened again when it is played after leaving the slot

    explicit Sound(const char* filename);
    Sound(const char* filename, int type);
    Sound(const char* filename, bool loops);
    Sound(const char* filename, int type, bool loops);
    // A second voice of the same file: an effect shares the loaded data and has its own
    // channel and state; a music opens its own handle, since each music frees its own.
    explicit Sound(Sound* source);
    // Leaves the list and stops only its own looping voice; the shared effect data stays
    // loaded, a music's own handle is freed.
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    void load(const char* filename, int type, bool loops);
    void play();
    void stop();
    void setVolume(float volume);
    void setStopCallback(STOPCALLBACK callback);
    void setFinished();
    bool isFinished();
    void update();
};

struct soundlist {
    Sound* sound;
    soundlist* next;
};

extern soundlist* allsounds;  // every Sound ever made, newest first; never shrinks
extern char working;          // the mixer is open; every mixer call depends on it

void initAudio();
void uninitAudio();
void updateAudio();
bool endsWith(const char* str1, const char* str2);

// The sound that owns SDL_mixer's single music slot now (null when none plays).
Sound* playingMusic();

#endif

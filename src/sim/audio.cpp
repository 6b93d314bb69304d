// Sounds and music on SDL_mixer: loading by extension, playing, volumes and end reports.
#include "audio.h"

#include <SDL/SDL.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <initializer_list>

soundlist* allsounds = nullptr;
char working = 0;

namespace {

const int MIXAUSKANAVIA = 64;

// The decoders open files by name and block on a named pipe: only regular files are loaded
// (a missing file is left to the decoder, which says so itself).
bool eiTavallinen(const char* polku)
{
    struct stat st;
    return stat(polku, &st) == 0 && !S_ISREG(st.st_mode);
}

// Who started each mixing channel last. A channel is reused as soon as its
// sample ends, so a sound may only stop or re-volume a channel it still owns;
// otherwise a late stop() would cut somebody else's effect.
Sound* kanavanOmistaja[MIXAUSKANAVIA];

// The sound in SDL_mixer's one music slot. Written by the main thread under
// the audio lock, read and cleared by the mixer thread's end hook.
Sound* volatile musiikinOmistaja = nullptr;

// The mixer thread calls this when the music ends by itself; it only marks the
// sound, the stop callback runs later from updateAudio() on the main thread.
void musiikkiLoppui()
{
    Sound* s = musiikinOmistaja;
    musiikinOmistaja = nullptr;
    if (s)
        s->setFinished();
}

// Our volumes are 0..1 (256 steps); SDL_mixer's are 0..128.
int mikserinVoimakkuus(float volume)
{
    int v = static_cast<int>(volume * 256) / 2;
    if (v < 0)
        return 0;
    return v > MIX_MAX_VOLUME ? MIX_MAX_VOLUME : v;
}

int lajiPaatteesta(const char* filename)
{
    int laji = 0;
    for (const char* p : {"mp3", "mp2", "ogg"})
        if (endsWith(filename, p))
            laji = 2;
    for (const char* p : {"wav", "raw"})
        if (endsWith(filename, p))
            laji = 3;
    for (const char* p : {"s3m", "xm", "it", "mid", "rmi", "sgr", "mod"})
        if (endsWith(filename, p))
            laji = 1;
    return laji;
}

// Where a music keeps its handle (module or stream); null for other kinds.
Mix_Music** musiikkikahva(Sound* s)
{
    return s->type == 1 ? &s->module : s->type == 2 ? &s->stream : nullptr;
}

// Empties the music slot without reporting an end: a track that is stopped or
// replaced has not finished, so its stop callback must not start another one.
void tyhjennaMusiikki()
{
    SDL_LockAudio();
    musiikinOmistaja = nullptr;
    Mix_HaltMusic();
    SDL_UnlockAudio();
}

// A music out of the slot gives its decoder and open file back. Called on the
// main thread only: the mixer thread's end hook must not free anything.
void vapautaMusiikki(Sound* s)
{
    Mix_Music** m = musiikkikahva(s);
    if (!m || !*m)
        return;
    if (musiikinOmistaja == s)
        tyhjennaMusiikki();
    Mix_FreeMusic(*m);
    *m = nullptr;
}

// Opens the file again for a music that gave its handle back. A file that never
// opened has no name kept and stays silent, as at loading.
void avaaMusiikki(Sound* s)
{
    Mix_Music** m = musiikkikahva(s);
    if (!m || *m || s->tiedosto.empty())
        return;
    *m = eiTavallinen(s->tiedosto.c_str()) ? nullptr : Mix_LoadMUS(s->tiedosto.c_str());
    if (!*m)
        std::fprintf(stderr, "Sound file not loaded: %s (%s)\n", s->tiedosto.c_str(), Mix_GetError());
}

void lisaaListaan(Sound* s)
{
    allsounds = new soundlist{s, allsounds};
}

} // namespace

Sound::Sound(const char* filename)
{
    load(filename, 0, false);
}

Sound::Sound(const char* filename, int type_)
{
    load(filename, type_, false);
}

Sound::Sound(const char* filename, bool loops_)
{
    load(filename, 0, loops_);
}

Sound::Sound(const char* filename, int type_, bool loops_)
{
    load(filename, type_, loops_);
}

Sound::Sound(Sound* source)
{
    type = source->type;
    module = source->module;
    stream = source->stream;
    sample = source->sample;
    channel = -1;
    loops = source->loops;
    finished = false;
    running = false;
    volume = source->volume;
    stopcallback = source->stopcallback;
    tiedosto = source->tiedosto;
    // Each music frees its own handle when it leaves the slot, so a copy cannot share one.
    if (musiikkikahva(this)) {
        module = nullptr;
        stream = nullptr;
        if (working)
            avaaMusiikki(this);
    }
    lisaaListaan(this);
}

Sound::~Sound()
{
    if (working) {
        if (musiikinOmistaja == this)
            tyhjennaMusiikki();
        vapautaMusiikki(this);
        if (type == 3 && channel >= 0 && channel < MIXAUSKANAVIA && kanavanOmistaja[channel] == this) {
            // Nobody could stop a loop whose sound is gone; a one-shot may ring out.
            if (loops)
                Mix_HaltChannel(channel);
            kanavanOmistaja[channel] = nullptr;
        }
    }
    for (soundlist** l = &allsounds; *l; l = &(*l)->next)
        if ((*l)->sound == this) {
            soundlist* pois = *l;
            *l = pois->next;
            delete pois;
            break;
        }
}

void Sound::load(const char* filename, int type_, bool loops_)
{
    module = nullptr;
    stream = nullptr;
    sample = nullptr;
    channel = -1;
    finished = false;
    running = false;
    loops = false;
    type = 0;
    tiedosto.clear();
    if (type_ == 0)
        type_ = lajiPaatteesta(filename);
    if (working && type_ != 0 && eiTavallinen(filename)) {
        type = type_;
        std::fprintf(stderr, "Sound file not loaded: %s (not a regular file)\n", filename);
    } else if (working) {
        type = type_;
        if (type == 1) {
            module = Mix_LoadMUS(filename);
        } else if (type == 3) {
            sample = Mix_LoadWAV(filename);
            loops = loops_;
        } else if (type == 2) {
            stream = Mix_LoadMUS(filename);
            loops = loops_;
        }
        // Without its file a sound stays silent; say which file so the data can be fixed.
        if (type != 0 && !module && !stream && !sample)
            std::fprintf(stderr, "Sound file not loaded: %s (%s)\n", filename, Mix_GetError());
        else if (module || stream)
            tiedosto = filename;
    }
    stopcallback = nullptr;
    volume = 1;
    lisaaListaan(this);
}

void Sound::play()
{
    running = true;
    finished = false;
    if (!working)
        return;
    if (type == 1 || type == 2) {
        avaaMusiikki(this);
        Mix_Music* m = *musiikkikahva(this);
        if (!m)
            return;
        // One music slot: the new track takes it over from whatever played there.
        SDL_LockAudio();
        Sound* korvattu = musiikinOmistaja;
        musiikinOmistaja = nullptr;
        Mix_HaltMusic();
        musiikinOmistaja = this;
        if (Mix_PlayMusic(m, loops ? -1 : 0) != 0)
            musiikinOmistaja = nullptr;
        SDL_UnlockAudio();
        Mix_VolumeMusic(mikserinVoimakkuus(volume));
        if (korvattu && korvattu != this)
            vapautaMusiikki(korvattu);
    } else if (type == 3) {
        channel = sample ? Mix_PlayChannel(-1, sample, loops ? -1 : 0) : -1;
        if (channel >= 0 && channel < MIXAUSKANAVIA) {
            kanavanOmistaja[channel] = this;
            Mix_Volume(channel, mikserinVoimakkuus(volume));
        }
        // A one-shot effect never reports its end.
        if (!loops)
            running = false;
    }
}

void Sound::stop()
{
    if (!working)
        return;
    if (type == 1 || type == 2) {
        if (musiikinOmistaja == this)
            vapautaMusiikki(this);
    } else if (type == 3) {
        if (channel >= 0 && channel < MIXAUSKANAVIA && kanavanOmistaja[channel] == this)
            Mix_HaltChannel(channel);
    }
}

void Sound::setVolume(float volume_)
{
    volume = volume_;
    if (!working)
        return;
    if (type == 1 || type == 2) {
        if (musiikinOmistaja == this)
            Mix_VolumeMusic(mikserinVoimakkuus(volume));
    } else if (type == 3) {
        if (channel >= 0 && channel < MIXAUSKANAVIA && kanavanOmistaja[channel] == this)
            Mix_Volume(channel, mikserinVoimakkuus(volume));
    }
}

void Sound::setStopCallback(STOPCALLBACK callback)
{
    // The mixer's end hook covers every music; nothing to register per sound.
    stopcallback = callback;
}

void Sound::setFinished()
{
    finished = true;
}

bool Sound::isFinished()
{
    if (!working)
        return false;
    return (type == 1 || type == 2) && finished;
}

void Sound::update()
{
    if (!running || !isFinished())
        return;
    running = false;
    vapautaMusiikki(this);  // it played out; play() would open it again
    if (stopcallback)
        stopcallback(this);
}

void initAudio()
{
    working = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // No Mix_Init/Mix_Quit: the decoders are linked in, and this SDL_mixer's
        // Mix_Quit frees twice when the mixer is opened again later.
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
            working = 1;
            Mix_AllocateChannels(MIXAUSKANAVIA);
            std::memset(kanavanOmistaja, 0, sizeof(kanavanOmistaja));
            musiikinOmistaja = nullptr;
            Mix_HookMusicFinished(musiikkiLoppui);
        } else {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!working)
        std::printf("Audio system not initialized\r\n");
}

void uninitAudio()
{
    if (!working)
        return;
    tyhjennaMusiikki();
    Mix_HookMusicFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    working = 0;
}

void updateAudio()
{
    for (soundlist* l = allsounds; l; l = l->next)
        l->sound->update();
}

bool endsWith(const char* str1, const char* str2)
{
    if (!str1 || !str2)
        return false;
    size_t n1 = std::strlen(str1), n2 = std::strlen(str2);
    if (n2 > n1)
        return false;
    const char* a = str1 + (n1 - n2);
    for (size_t i = 0; i < n2; i++)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(str2[i])))
            return false;
    return true;
}

Sound* playingMusic()
{
    return musiikinOmistaja;
}

// The music steps of start-up: the playlist, the start tune and the first playlist track.
#ifndef AUDIO_MUSIIKKI_H
#define AUDIO_MUSIIKKI_H

// Fills names/count from musics/ (*.mp3, *.s3m, *.ogg, *.xm, *.mod, *.it, each sorted) and prints them.
void lueSoittolista();
// The start tune becomes the background song; test() brings it round again until the intro ends.
void aloitaAlkumusiikki();
// Stops the start tune at the end of the intro.
void lopetaAlkumusiikki();
// Prints "Starting musics, Song:" and starts a random playlist track as the background song.
void aloitaSoittolista();

// A background song that ends within this many milliseconds of its start counts as one that
// cannot play: the rotation passes it by, and stops when no track is left.
extern int musiikinLyhinKesto;

#endif

// Compressed audio writers for the music: Ogg Vorbis (libvorbisenc) and MP3 (LAME).
#ifndef ZARNU_TOOLS_ENCODE_H
#define ZARNU_TOOLS_ENCODE_H

#include <string>

#include "synth.h"

// Interleaved stereo at kRate; quality is Vorbis VBR quality (-0.1 .. 1).
bool writeOgg(const std::string& path, const Buffer& lr, double quality);
// Interleaved stereo at kRate, constant bit rate in kbit/s.
bool writeMp3(const std::string& path, const Buffer& lr, int kbps);

#endif

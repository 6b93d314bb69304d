// Ogg Vorbis and MP3 writers for the music generator.
#include "encode.h"

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <vector>

namespace {

// Moves finished pages from the Ogg stream to the file. Without flush a page comes out only once
// enough data has gathered, so a call may write nothing; with flush the partly filled page is
// forced out too. A short write returns false at once.
bool writePages(FILE* f, ogg_stream_state& os, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
        if (std::fwrite(page.header, 1, size_t(page.header_len), f) != size_t(page.header_len)) return false;
        if (std::fwrite(page.body, 1, size_t(page.body_len), f) != size_t(page.body_len)) return false;
    }
    return true;
}

}  // namespace

bool writeOgg(const std::string& path, const Buffer& lr, double quality) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) { std::fprintf(stderr, "cannot write %s\n", path.c_str()); return false; }
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 2, kRate, float(quality)) != 0) { std::fclose(f); return false; }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "zarnu gen_music");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x5A41524E);  // fixed serial number keeps the file reproducible
    ogg_packet h0, h1, h2;
    vorbis_analysis_headerout(&vd, &vc, &h0, &h1, &h2);
    ogg_stream_packetin(&os, &h0);
    ogg_stream_packetin(&os, &h1);
    ogg_stream_packetin(&os, &h2);
    // Flushing here ends the header pages, so that the first audio packet begins on a page of its
    // own, as Vorbis in Ogg requires.
    bool ok = writePages(f, os, true);
    const size_t chunk = 4096;
    size_t frames = lr.size() / 2, pos = 0;
    bool eos = false;
    // The loop ends on the encoder's end-of-stream packet, not on the last sample. With 10000
    // frames the passes take 4096, 4096 and 1808, and a fourth with n = 0 announces the end and
    // drains what the encoder still holds.
    while (ok && !eos) {
        size_t n = frames - pos < chunk ? frames - pos : chunk;
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, int(n));
            for (size_t i = 0; i < n; ++i) {
                buf[0][i] = lr[(pos + i) * 2];
                buf[1][i] = lr[(pos + i) * 2 + 1];
            }
            vorbis_analysis_wrote(&vd, int(n));
            pos += n;
        }
        // One chunk may complete no block or several, hence the inner loops.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                ok = ok && writePages(f, os, false);
                if (op.e_o_s) eos = true;
            }
        }
    }
    // The last page is seldom full, so it has to be forced out.
    ok = ok && writePages(f, os, true);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // fclose stands first so that the file is closed even after a failure, and an error in writing
    // out buffered data still counts.
    return std::fclose(f) == 0 && ok;
}

bool writeMp3(const std::string& path, const Buffer& lr, int kbps) {
    lame_global_flags* gf = lame_init();
    if (!gf) return false;
    lame_set_num_channels(gf, 2);
    lame_set_in_samplerate(gf, kRate);
    lame_set_out_samplerate(gf, kRate);
    lame_set_brate(gf, kbps);
    lame_set_mode(gf, JOINT_STEREO);
    lame_set_quality(gf, 5);
    lame_set_VBR(gf, vbr_off);
    if (lame_init_params(gf) < 0) { lame_close(gf); return false; }
    FILE* f = std::fopen(path.c_str(), "w+b");  // LAME reads the file back to fill in its tag
    if (!f) { lame_close(gf); std::fprintf(stderr, "cannot write %s\n", path.c_str()); return false; }
    size_t frames = lr.size() / 2;
    const size_t chunk = 8192;
    // LAME's worst case, 1.25 bytes per frame plus 7200: here 10240 + 7200 = 17440 bytes.
    std::vector<unsigned char> out(chunk * 5 / 4 + 7200);
    bool ok = true;
    for (size_t pos = 0; pos < frames && ok; pos += chunk) {
        int n = int(frames - pos < chunk ? frames - pos : chunk);
        int bytes = lame_encode_buffer_interleaved_ieee_float(gf, &lr[pos * 2], n, out.data(), int(out.size()));
        // Zero bytes is no error: LAME may hold samples back, and writing nothing then compares
        // equal.
        if (bytes < 0) ok = false;
        else ok = std::fwrite(out.data(), 1, size_t(bytes), f) == size_t(bytes);
    }
    int bytes = lame_encode_flush(gf, out.data(), int(out.size()));
    if (bytes > 0) ok = ok && std::fwrite(out.data(), 1, size_t(bytes), f) == size_t(bytes);
    ok = ok && bytes >= 0;
    // Needs the flushed stream and a live gf, so it sits between the flush and lame_close.
    lame_mp3_tags_fid(gf, f);  // fills in the Info header LAME reserved in the first frame
    lame_close(gf);
    return std::fclose(f) == 0 && ok;
}

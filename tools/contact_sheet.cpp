// Lays every texture out on one labelled sheet so all pictures can be judged at once.
// Usage: contact_sheet <out.png> <texture.png ...>
#include <cstdio>
#include <string>
#include <vector>

#include "glyphs.h"
#include "kit.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <out.png> <texture.png ...>\n", argv[0]);
        return 2;
    }
    const int tile = 256, label = 40, cols = 6;
    int count = argc - 2;
    int rows = (count + cols - 1) / cols;
    Image sheet(cols * (tile + 16) + 16, rows * (tile + label + 16) + 16);
    for (auto& v : sheet.px) v = 0.18f;  // grey page, so black sprite borders show
    GlyphFace* face = openFace(ZARNU_FONT_DIR "DejaVuSans.ttf", 15);
    for (int i = 0; i < count; ++i) {
        std::string path = argv[i + 2];
        int w = 0, h = 0;
        std::vector<uint8_t> rgb;
        int cx = 16 + (i % cols) * (tile + 16), cy = 16 + (i / cols) * (tile + label + 16);
        std::string name = path.substr(path.rfind('/') + 1);
        if (!readPng(path, w, h, rgb)) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            name += " (unreadable)";
        } else {
            for (int y = 0; y < tile; ++y)  // nearest-neighbour fit into the tile
                for (int x = 0; x < tile; ++x) {
                    int sx = x * w / tile, sy = y * h / tile;
                    const uint8_t* p = &rgb[(size_t(sy) * w + sx) * 3];
                    sheet.set(cx + x, cy + y, p[0] / 255.f, p[1] / 255.f, p[2] / 255.f);
                }
            name += "  " + std::to_string(w) + "x" + std::to_string(h);
        }
        if (face) drawText(sheet, face, name, cx, cy + tile + 22, 1.f, 1.f, 1.f, true);
    }
    closeFace(face);
    return writePng(argv[1], sheet) ? 0 : 1;
}

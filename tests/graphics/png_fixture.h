// Reading the one-bit grey PNG files that Ghostscript's pngmono device
// writes, so tests can look at rendered pages.
#ifndef PLEXAS_TESTS_GRAPHICS_PNG_FIXTURE_H
#define PLEXAS_TESTS_GRAPHICS_PNG_FIXTURE_H

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct MonoImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> black;  // row by row, 1 where the page has ink
    // A point off the page counts as having no ink, so callers may probe the neighbours of an edge
    // pixel without checking bounds.
    bool ink(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && black[size_t(y) * width + x];
    }
};

#ifdef PLEXAS_HAVE_ZLIB
#include <zlib.h>

namespace png_detail {

// Most significant byte first: 00 00 02 EE gives 750. The casts come before the shifts because a
// byte promotes to int, where a shift by 24 could reach the sign bit.
inline uint32_t be32(const uint8_t *p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Picks whichever of left, up and upper left is nearest to a + b - c; ties go to a, then b. For
// 10, 20 and 12 the estimate is 18 and the result 20.
inline int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
}

}  // namespace png_detail

// Reads a non-interlaced grey PNG of bit depth 1.  On failure returns false
// and says why.
inline bool read_mono_png(const std::string &path, MonoImage *out, std::string *why) {
    using namespace png_detail;
    // A file that cannot be opened reads as empty and is turned away by the signature test.
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (file.size() < 8 || !std::equal(kSignature, kSignature + 8, file.begin())) {
        *why = "not a PNG file";
        return false;
    }
    std::vector<uint8_t> packed;
    bool header = false;
    // A chunk is a length, a type, the data and a checksum; the three fixed parts make the 12
    // bytes.
    for (size_t at = 8; at + 12 <= file.size();) {
        const uint32_t length = be32(&file[at]);
        if (at + 12 + length > file.size()) break;
        const std::string type(file.begin() + at + 4, file.begin() + at + 8);
        const uint8_t *data = &file[at + 8];
        if (type == "IHDR") {
            out->width = int(be32(data));
            out->height = int(be32(data + 4));
            if (data[8] != 1 || data[9] != 0 || data[12] != 0) {
                *why = "not a one-bit grey non-interlaced image";
                return false;
            }
            header = true;
        } else if (type == "IDAT") {
            // The image data may be split over several chunks that form one zlib stream, so they
            // are joined before inflating.
            packed.insert(packed.end(), data, data + length);
        }
        at += 12 + length;
    }
    if (!header || out->width <= 0 || out->height <= 0) {
        *why = "no image header";
        return false;
    }
    // Rows are padded to whole bytes and led by a filter byte: 750 pixels take 94 + 1 bytes.
    const size_t row_bytes = (size_t(out->width) + 7) / 8;
    std::vector<uint8_t> raw(out->height * (row_bytes + 1));
    uLongf raw_size = raw.size();
    if (uncompress(raw.data(), &raw_size, packed.data(), packed.size()) != Z_OK ||
        raw_size != raw.size()) {
        *why = "image data do not inflate to the image size";
        return false;
    }
    // The filters refer to decoded bytes, and the row above the first counts as zeros.
    std::vector<uint8_t> prior(row_bytes, 0), row(row_bytes);
    out->black.assign(size_t(out->width) * out->height, 0);
    for (int y = 0; y < out->height; ++y) {
        const uint8_t *line = &raw[y * (row_bytes + 1)];
        for (size_t i = 0; i < row_bytes; ++i) {
            const int left = i ? row[i - 1] : 0, up = prior[i], up_left = i ? prior[i - 1] : 0;
            int v = line[1 + i];
            switch (line[0]) {
                case 1:
                    v += left;
                    break;
                case 2:
                    v += up;
                    break;
                case 3:
                    v += (left + up) / 2;
                    break;
                case 4:
                    v += paeth(left, up, up_left);
                    break;
                default:
                    break;
            }
            // Sums wrap modulo 256, as the filters require.
            row[i] = uint8_t(v);
        }
        // The leftmost pixel is the top bit: x = 10 is byte 1 shifted right by 5.
        for (int x = 0; x < out->width; ++x)  // grey 0 is black
            out->black[size_t(y) * out->width + x] = !((row[x / 8] >> (7 - x % 8)) & 1);
        prior = row;
    }
    return true;
}

#else

// Stands in for the reader when zlib is absent; the image is left untouched.
inline bool read_mono_png(const std::string &, MonoImage *, std::string *why) {
    *why = "built without zlib";
    return false;
}

#endif

#endif

// The hostile pictures tests/pictures/make_hostile_pictures.py writes at build time, and
// the reason the decoder refuses each for.
#pragma once
#include <fstream>
#include <sstream>
#include <string>

namespace lompat::testing {

inline std::string hostilePicture(const std::string& name) {
    std::ifstream in(std::string(LOMPAT_HOSTILE_PICTURES) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct HostilePicture {
    const char* file;
    const char* reason;
};

inline const HostilePicture kHostilePictures[] = {
    {"dht_656_codes.jpg", "unreadable picture header (Bogus Huffman table definition)"},
    {"undefined_table.jpg", "cannot be decoded (Huffman table 0x03 was not defined)"},
    {"many_scans.jpg", "more than 500 scans"},
    {"many_scans_small.jpg", "more than 500 scans"},
    // one image data chunk longer than any picture of the declared size could need
    {"inflates_1x1.png", "unreadable picture header (IDAT: chunk data is too large)"},
    {"inflates_1x1_split.png", "image data beyond what 1 x 1 pixels need"},
    {"inflates_1x1_small.png", "image data beyond what 1 x 1 pixels need"},
    {"declares_100000.png", "declared size 100000 x 100000, over the cap of 4194304 pixels and 4096 a side"},
};

}  // namespace lompat::testing

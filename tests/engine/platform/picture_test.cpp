// The picture decoder against the hostile pictures tests/pictures/make_hostile_pictures.py
// writes: each is refused with its reason, quickly and in little memory; and its limits,
// deadline and stop flag hold for sound pictures too.
#include "engine/platform/picture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <fstream>
#include <sstream>

#include <stb_image_write.h>

#include "tests/pictures/hostile_pictures.h"

namespace lompat {
namespace {

using testing::hostilePicture;

// Runs encoded pictures, some made here with stb_image_write and some from the hostile set,
// through decodePicture and PictureDecoder, and checks results, error texts, time and memory. A
// direct call returns its verdict and fills the picture or the error; the decoder hands back an
// object whose done() is asked before picture() or error() is read. Memory figures cover the whole
// process, so anything else allocating during a measured call counts too.
std::string pngOf(int w, int h) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>(i * 7);
    std::string out;
    // The writer may deliver the file in several pieces, so each is appended to the string passed
    // through ctx.
    stbi_write_png_to_func([](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
                           &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

// A /proc/self/status figure in kB.
long statusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    // std::stol skips the blanks after the field name and stops at the unit, so "VmRSS:   2048 kB"
    // gives 2048.
    while (std::getline(in, line))
        if (line.starts_with(field)) return std::stol(line.substr(std::strlen(field)));
    return -1;
}

// How far the resident memory rose above where it was while f ran, in MB.
template <class F>
double peakGrowthMb(F f) {
    // The temporary stream closes at the end of this statement, so the reset is written out before
    // the starting size is read.
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from now
    const long before = statusKb("VmRSS:");
    f();
    // Both figures are in kB: a start of 51200 and a peak of 61440 give 10 MB.
    return (statusKb("VmHWM:") - before) / 1024.0;
}

TEST(PictureDecoder, HostilePicturesAreRefusedQuicklyInLittleMemory) {
    for (const testing::HostilePicture& c : testing::kHostilePictures) {
        SCOPED_TRACE(c.file);
        const std::string bytes = hostilePicture(c.file);
        ASSERT_FALSE(bytes.empty());
        ASSERT_LE(bytes.size(), PictureLimits{}.maxBytes);  // each passes the byte cap
        Picture out;
        std::string error;
        bool decoded = true;
        const auto t0 = std::chrono::steady_clock::now();
        const double mb = peakGrowthMb([&] { decoded = decodePicture(bytes, PictureLimits{}, out, error); });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        EXPECT_FALSE(decoded);
        EXPECT_EQ(error, c.reason);
        EXPECT_EQ(out.rgba.size(), 0u);
        EXPECT_LT(mb, 100) << "peak growth " << mb << " MB";
        EXPECT_LT(seconds, PictureLimits{}.maxSeconds);
        std::printf("%-24s refused in %.3f s, peak growth %.1f MB: %s\n", c.file, seconds, mb, error.c_str());
    }
}

TEST(PictureDecoder, SoundPicturesDecodeAndTheScanLimitCounts) {
    Picture png;
    std::string error;
    ASSERT_TRUE(decodePicture(pngOf(300, 7), PictureLimits{}, png, error)) << error;
    EXPECT_EQ(png.width, 300);
    EXPECT_EQ(png.height, 7);
    // Byte 21 is the second channel of the sixth pixel in the top row; pngOf gave it 21 * 7 = 147.
    EXPECT_EQ(png.rgba[4 * 5 + 1], static_cast<std::uint8_t>(21 * 7));

    const std::string jpeg = hostilePicture("progressive_ok.jpg");
    Picture pic;
    ASSERT_TRUE(decodePicture(jpeg, PictureLimits{}, pic, error)) << error;
    EXPECT_EQ(pic.width, 64);
    EXPECT_EQ(pic.height, 32);
    EXPECT_EQ(pic.rgba.size(), 64u * 32 * 4);
    // JPEG carries no alpha, so the first pixel's fourth byte has to be filled in as opaque.
    EXPECT_EQ(pic.rgba[3], 255);
    PictureLimits fewScans;
    fewScans.maxScans = 5;  // the file has 12
    EXPECT_FALSE(decodePicture(jpeg, fewScans, pic, error));
    EXPECT_EQ(error, "more than 5 scans");
}

TEST(PictureDecoder, TheDeadlineAndTheStopFlagEndADecode) {
    const std::string big = pngOf(1024, 1024);
    Picture out;
    std::string error;
    PictureLimits hurried;
    hurried.maxSeconds = 0;
    EXPECT_FALSE(decodePicture(big, hurried, out, error));
    EXPECT_EQ(error, "took longer than 0 s to decode");
    const std::atomic<bool> stop{true};
    EXPECT_FALSE(decodePicture(big, PictureLimits{}, out, error, &stop));
    EXPECT_EQ(error, "stopped");
    EXPECT_EQ(out.rgba.size(), 0u);
    // The same bytes decode under the default limits, so the two refusals above came from the
    // deadline and the flag, not from the picture.
    EXPECT_TRUE(decodePicture(big, PictureLimits{}, out, error)) << error;
}

TEST(PictureDecoder, ADecodeRunsOffTheCallersThreadAndDroppingItWaitsForNothing) {
    PictureDecoder decoder;
    decoder.setFrameExact(false);
    auto decode = decoder.start(hostilePicture("many_scans.jpg"), PictureLimits{});
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_FALSE(decode->done());  // 500 scans of 2048 x 2048 take a while
    decode.reset();
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 0.01);

    // The same decoder has to take new work after a decode was dropped unfinished.
    auto sound = decoder.start(pngOf(16, 8), PictureLimits{});
    while (!sound->done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_NE(sound->picture(), nullptr);
    EXPECT_EQ(sound->picture()->width, 16);

    decoder.setFrameExact(true);  // scripted runs: the first look waits for the result
    auto exact = decoder.start(hostilePicture("dht_656_codes.jpg"), PictureLimits{});
    // No polling loop here: the first done() must already be true, and a refused picture shows as
    // a null picture() with an error text.
    EXPECT_TRUE(exact->done());
    EXPECT_EQ(exact->picture(), nullptr);
    EXPECT_EQ(exact->error(), "unreadable picture header (Bogus Huffman table definition)");
}

}  // namespace
}  // namespace lompat

// Picture decoding from memory: PNG over libpng, JPEG over libjpeg-turbo, each with its
// own limits, and decodes on threads of their own.
//
// Both libraries report errors by longjmp. Each decode runs in a function whose locals
// have no destructors, writing into buffers its caller made, so the jump skips nothing.
#include "engine/platform/picture.h"

#include <chrono>
#include <climits>
#include <condition_variable>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include <png.h>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "engine/platform/settings.h"

namespace lompat {

namespace {

bool isPng(std::string_view b) { return b.starts_with(std::string_view("\x89PNG\r\n\x1a\n", 8)); }
bool isJpeg(std::string_view b) { return b.starts_with("\xff\xd8\xff"); }

std::uint32_t bigEndian32(std::string_view b, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.data()) + at;
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

std::string overCap(std::int64_t w, std::int64_t h, const PictureLimits& l) {
    return "declared size " + std::to_string(w) + " x " + std::to_string(h) + ", over the cap of " +
           std::to_string(l.maxPixels) + " pixels and " + std::to_string(l.maxSide) + " a side";
}

bool overLimits(std::int64_t w, std::int64_t h, const PictureLimits& l) {
    return w > l.maxSide || h > l.maxSide || w * h > l.maxPixels;
}

// What every decode checks between rows and scans: its deadline and its stop flag.
struct Watch {
    std::chrono::steady_clock::time_point deadline;
    const std::atomic<bool>* stop = nullptr;
    char late[64] = {};
    // The reason to stop now, or null.
    const char* interrupted() const {
        if (stop && stop->load(std::memory_order_relaxed)) return "stopped";
        return std::chrono::steady_clock::now() > deadline ? late : nullptr;
    }
};

// Where a decode stands when it fails: in the header or among the pixels.
enum class Stage { Header, Pixels };

// The outcome a failed decode leaves: its own reason, or the library's message.
struct Failure {
    Stage stage = Stage::Header;
    const char* reason = nullptr;  // ours, when set
    char message[JMSG_LENGTH_MAX > 256 ? JMSG_LENGTH_MAX : 256] = {};
};

std::string describe(const Failure& f) {
    if (f.reason) return f.reason;
    const char* what = f.message[0] ? f.message : "no reason given";
    return std::string(f.stage == Stage::Header ? "unreadable picture header (" : "cannot be decoded (") + what + ")";
}

// ---- PNG ----

struct PngRead {
    const unsigned char* data;
    std::size_t size, at;
    const Watch* watch;
    // Bytes read from the last row's start: past `lastRowLimit` they are image data the
    // declared size does not need, which libpng would otherwise inflate to the end.
    bool lastRow = false;
    std::size_t lastRowRead = 0, lastRowLimit = 0;
    char tooMuch[96] = {};
    Failure failure;
    std::jmp_buf jump;
};

void pngError(png_structp png, png_const_charp message) {
    auto* r = static_cast<PngRead*>(png_get_error_ptr(png));
    std::snprintf(r->failure.message, sizeof r->failure.message, "%s", message);
    std::longjmp(r->jump, 1);
}

void pngWarning(png_structp, png_const_charp) {}

void pngSource(png_structp png, png_bytep out, png_size_t n) {
    auto* r = static_cast<PngRead*>(png_get_io_ptr(png));
    if (n > r->size - r->at) png_error(png, "the picture ends early");
    if (const char* why = r->watch->interrupted()) {
        r->failure.reason = why;
        png_error(png, why);
    }
    if (r->lastRow && (r->lastRowRead += n) > r->lastRowLimit) {
        r->failure.reason = r->tooMuch;
        png_error(png, r->tooMuch);
    }
    std::memcpy(out, r->data + r->at, n);
    r->at += n;
}

// The chunks no picture here needs; not reading them keeps their buffers unmade.
constexpr png_byte kIgnoredChunks[] = "iCCP\0iTXt\0tEXt\0zTXt\0sPLT\0eXIf\0tIME\0pCAL\0sCAL\0hIST\0oFFs\0pHYs\0";

bool decodePngInto(PngRead& r, const PictureLimits& limits, std::vector<std::uint8_t>& rgba,
                   int& width, int& height) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, pngError, pngWarning);
    if (!png) return r.failure.reason = "no memory for the decoder", false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return r.failure.reason = "no memory for the decoder", false;
    }
    if (setjmp(r.jump)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &r, pngSource);
    png_set_user_limits(png, static_cast<png_uint_32>(limits.maxSide), static_cast<png_uint_32>(limits.maxSide));
    // No chunk of a picture this size needs more; compressed ones never inflate past it.
    png_set_chunk_malloc_max(png, 1 << 20);
    png_set_chunk_cache_max(png, 64);
    // Image data beyond what the declared size needs, and other such slips, are errors.
    png_set_benign_errors(png, 0);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kIgnoredChunks, static_cast<int>(sizeof kIgnoredChunks / 5));
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    if (overLimits(w, h, limits)) {
        // The header check before the decoder caught this already; kept for any path round it.
        r.failure.reason = "declared size over the cap";
        png_error(png, "over the cap");
    }
    r.failure.stage = Stage::Pixels;
    png_set_expand(png);  // palette and low bit depths to 8 bits, tRNS to alpha
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    if (png_get_rowbytes(png, info) != stride) png_error(png, "unexpected row layout");
    rgba.assign(stride * h, 0);
    // Room for the last row, the read ahead of one buffer and the stream's end.
    r.lastRowLimit = 2 * (stride + 1) + (32 << 10);
    std::snprintf(r.tooMuch, sizeof r.tooMuch, "image data beyond what %u x %u pixels need", w, h);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < h; ++y) {
            if (const char* why = r.watch->interrupted()) {
                r.failure.reason = why;
                png_error(png, why);
            }
            // libpng inflates what is left of the image data with the last row.
            r.lastRow = pass == passes - 1 && y == h - 1;
            png_read_row(png, rgba.data() + stride * y, nullptr);
        }
    r.lastRow = false;
    // The rest of the image data and the chunks after it: data past the last row is refused here.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// ---- JPEG ----

struct JpegRead {
    jpeg_error_mgr errors;
    jpeg_progress_mgr progress;
    const Watch* watch;
    int maxScans;
    char tooMany[64];
    Failure failure;
    std::jmp_buf jump;
};

JpegRead& jpegOf(j_common_ptr c) { return *reinterpret_cast<JpegRead*>(c->err); }

[[noreturn]] void jpegError(j_common_ptr c) {
    JpegRead& r = jpegOf(c);
    if (!r.failure.reason) (*c->err->format_message)(c, r.failure.message);
    std::longjmp(r.jump, 1);
}

// Corrupt-data warnings: the library recovers (filling what is missing) and says nothing.
void jpegMessage(j_common_ptr, int) {}

// Called as scans are read and rows come out: the scan limit libjpeg-turbo advises for
// progressive files, the deadline and the stop flag.
void jpegProgress(j_common_ptr c) {
    JpegRead& r = jpegOf(c);
    if (c->is_decompressor && reinterpret_cast<j_decompress_ptr>(c)->input_scan_number > r.maxScans) {
        std::snprintf(r.tooMany, sizeof r.tooMany, "more than %d scans", r.maxScans);
        r.failure.reason = r.tooMany;
        jpegError(c);
    }
    if (const char* why = r.watch->interrupted()) {
        r.failure.reason = why;
        jpegError(c);
    }
}

// A 4-component JPEG (CMYK, or YCCK turned into CMYK by the library) as Adobe writes it,
// inverted, to RGBA.
void cmykRow(const std::uint8_t* in, std::uint8_t* out, int width) {
    for (int x = 0; x < width; ++x, in += 4, out += 4) {
        const unsigned k = in[3];
        for (int i = 0; i < 3; ++i) out[i] = static_cast<std::uint8_t>(in[i] * k / 255);
        out[3] = 255;
    }
}

bool decodeJpegInto(JpegRead& r, std::string_view bytes, const PictureLimits& limits, std::vector<std::uint8_t>& rgba,
                    int& width, int& height, std::string& capError) {
    jpeg_decompress_struct cinfo;
    cinfo.err = jpeg_std_error(&r.errors);
    r.errors.error_exit = jpegError;
    r.errors.emit_message = jpegMessage;
    if (setjmp(r.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    r.progress.progress_monitor = jpegProgress;
    cinfo.progress = &r.progress;
    // The coefficients of a progressive 4096 x 1024 CMYK picture fit; a picture that needs
    // more is refused rather than spilled to disk.
    cinfo.mem->max_memory_to_use = 48L << 20;
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    if (overLimits(cinfo.image_width, cinfo.image_height, limits)) {
        capError = overCap(cinfo.image_width, cinfo.image_height, limits);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    r.failure.stage = Stage::Pixels;
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_width != cinfo.image_width || cinfo.output_height != cinfo.image_height ||
        cinfo.output_components != 4) {
        r.failure.reason = "unexpected output layout";
        jpegError(reinterpret_cast<j_common_ptr>(&cinfo));
    }
    const std::size_t stride = static_cast<std::size_t>(cinfo.output_width) * 4;
    rgba.assign(stride * cinfo.output_height, 0);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = rgba.data() + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
        if (cmyk) cmykRow(row, row, static_cast<int>(cinfo.output_width));
    }
    // The scans after the last row (of a file that ends early) are not waited for.
    width = static_cast<int>(cinfo.output_width);
    height = static_cast<int>(cinfo.output_height);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

}  // namespace

PictureLimits dialogPictureLimitsFrom(const Settings& s) {
    PictureLimits l;
    l.maxBytes = static_cast<std::size_t>(s.ranged("dialogImageMaxBytes", static_cast<double>(l.maxBytes)));
    l.maxPixels = static_cast<std::int64_t>(s.ranged("dialogImageMaxPixels", static_cast<double>(l.maxPixels)));
    return l;
}

bool decodePicture(std::string_view bytes, const PictureLimits& limits, Picture& out, std::string& error,
                   const std::atomic<bool>* stop) {
    if (bytes.empty()) return error = "empty body", false;
    if (bytes.size() > limits.maxBytes || bytes.size() > static_cast<std::size_t>(INT_MAX))
        return error = std::to_string(bytes.size()) + " bytes, over the cap of " + std::to_string(limits.maxBytes), false;
    const bool png = isPng(bytes);
    if (!png && !isJpeg(bytes)) return error = "not a PNG or JPEG picture", false;

    Watch watch;
    watch.stop = stop;
    watch.deadline = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(limits.maxSeconds));
    std::snprintf(watch.late, sizeof watch.late, "took longer than %g s to decode", limits.maxSeconds);
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (png) {
        // The size a PNG declares is its first chunk's; checked before the decoder sees it.
        if (bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR" &&
            overLimits(bigEndian32(bytes, 16), bigEndian32(bytes, 20), limits))
            return error = overCap(bigEndian32(bytes, 16), bigEndian32(bytes, 20), limits), false;
        PngRead r{};
        r.data = reinterpret_cast<const unsigned char*>(bytes.data());
        r.size = bytes.size();
        r.watch = &watch;
        if (!decodePngInto(r, limits, rgba, w, h)) return error = describe(r.failure), false;
    } else {
        JpegRead r{};
        r.watch = &watch;
        r.maxScans = limits.maxScans;
        std::string capError;
        if (!decodeJpegInto(r, bytes, limits, rgba, w, h, capError))
            return error = capError.empty() ? describe(r.failure) : capError, false;
    }
    if (w <= 0 || h <= 0) return error = "declared size of zero", false;
    out.width = w;
    out.height = h;
    out.rgba = std::move(rgba);
    return true;
}

// ---- Decodes on threads of their own ----

struct PictureDecode::State {
    std::atomic<bool> stop{false};
    std::atomic<bool> finished{false};
    std::mutex mutex;
    std::condition_variable cv;
    std::shared_ptr<Picture> picture;
    std::string error;

    void finish(std::shared_ptr<Picture> p, std::string e) {
        {
            std::lock_guard lock(mutex);
            picture = std::move(p);
            error = std::move(e);
            finished.store(true, std::memory_order_release);
        }
        cv.notify_all();
    }
};

PictureDecode::PictureDecode(std::shared_ptr<State> state, bool waitAtFirstLook)
    : state_(std::move(state)), waitAtFirstLook_(waitAtFirstLook) {}

PictureDecode::~PictureDecode() { state_->stop.store(true, std::memory_order_relaxed); }

bool PictureDecode::done() const {
    if (waitAtFirstLook_) {
        std::unique_lock lock(state_->mutex);
        state_->cv.wait(lock, [&] { return state_->finished.load(std::memory_order_relaxed); });
        return true;
    }
    return state_->finished.load(std::memory_order_acquire);
}

std::shared_ptr<Picture> PictureDecode::picture() const { return state_->picture; }
const std::string& PictureDecode::error() const { return state_->error; }

std::unique_ptr<PictureDecode> PictureDecoder::start(std::string bytes, const PictureLimits& limits) {
    auto state = std::make_shared<PictureDecode::State>();
    const auto decode = [state, limits](std::string_view bytes) {
        auto picture = std::make_shared<Picture>();
        std::string error;
        if (decodePicture(bytes, limits, *picture, error, &state->stop)) state->finish(std::move(picture), {});
        else state->finish(nullptr, std::move(error));
    };
    // Shared, so the bytes are still here when no thread starts.
    auto held = std::make_shared<const std::string>(std::move(bytes));
    try {
        // Detached: the thread holds the bytes and the state, so nobody ever joins it.
        std::thread([decode, held] { decode(*held); }).detach();
    } catch (const std::system_error&) {
        // No thread to be had (the browser build has none): decoded here, before the frame goes on.
        decode(*held);
    }
    return std::make_unique<PictureDecode>(std::move(state), frameExact_);
}

}  // namespace lompat

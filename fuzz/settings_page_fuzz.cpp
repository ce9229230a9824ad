// The settings-page reader over any body, as the dialog page and as the main page, through
// the page checker (the ad manager's own page code, every line read again replaced). A
// refused page is fine; a crash, a sanitizer report or a hang is not.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/page_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    for (lompat::PageKind kind : {lompat::PageKind::Dialog, lompat::PageKind::Main}) {
        std::ostringstream out;
        lompat::pageCheckBody(body, "fuzz", kind, LOMPAT_CONTENT_DIR, out);
    }
    return 0;
}

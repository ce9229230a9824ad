// `lompat page-check`: what a settings page sets, line by line, read by the ad manager's
// own page code, with the warnings a page operator needs.
#pragma once
#include <iosfwd>
#include <string>

namespace lompat {

enum class PageKind { Guess, Dialog, Main };

// Reads FILE or URL (http, https or file://pages/...; a main page base address without
// ".html" is completed the way the game completes it). Exit code: 0 when the game accepts
// the page, 1 when it would not (or it cannot be read), 2 for broken content.
int pageCheck(const std::string& source, PageKind kind, const std::string& contentDir, std::ostream& out, std::ostream& err);
// The same for a page body already at hand, named `source` in what it prints (Guess: main).
int pageCheckBody(const std::string& body, const std::string& source, PageKind kind, const std::string& contentDir,
                  std::ostream& out);

}  // namespace lompat

// Text lines built in place.
#include "game/common/text_line.h"

#include <charconv>

#include "engine/ui/ui.h"

namespace lompat {

TextLine& TextLine::add(std::string_view s) {
    for (char c : s)
        if (length_ < sizeof buffer_) buffer_[length_++] = c;
    return *this;
}

TextLine& TextLine::add(int n) {
    auto [end, ec] = std::to_chars(buffer_ + length_, buffer_ + sizeof buffer_, n);
    if (ec == std::errc()) length_ = static_cast<std::size_t>(end - buffer_);
    return *this;
}

void setText(Text* text, std::string_view s) {
    if (text && text->text != s) text->text.assign(s);
}

}  // namespace lompat

// Texts rebuilt every frame (HUD lines, clocks, countdowns), built and set without allocating.
#pragma once
#include <cstddef>
#include <string_view>

namespace lompat {

class Text;

// A line of up to 96 characters built in place; what does not fit is left out.
class TextLine {
public:
    TextLine& add(std::string_view s);
    TextLine& add(int n);
    std::string_view view() const { return {buffer_, length_}; }

private:
    char buffer_[96];
    std::size_t length_ = 0;
};

// Writes the text only when it changed; an empty slot is skipped.
void setText(Text* text, std::string_view s);

}  // namespace lompat

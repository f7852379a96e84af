#pragma once
// UTF-8 checks for text that is stored or shown.

#include <string_view>

namespace eng {

// True when text is well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing beyond U+10FFFF.
bool validUtf8(std::string_view text);

} // namespace eng

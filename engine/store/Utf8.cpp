/*
 * Decodes the text one sequence at a time and stops at the first malformed one; empty text passes.
 */
#include "engine/store/Utf8.h"

namespace eng {

bool validUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char lead = *p++;
        if (lead < 0x80) continue;
        int more;
        unsigned min; // the smallest code point that needs this many bytes
        unsigned cp;
        if ((lead & 0xe0) == 0xc0) {
            more = 1, min = 0x80, cp = lead & 0x1fu;
        } else if ((lead & 0xf0) == 0xe0) {
            more = 2, min = 0x800, cp = lead & 0x0fu;
        } else if ((lead & 0xf8) == 0xf0) {
            more = 3, min = 0x10000, cp = lead & 0x07u;
        } else {
            // A stray continuation byte (0x80 to 0xbf) or a lead from 0xf8 up lands here.
            return false;
        }
        // Checked before the loop, which would otherwise read past the end of a cut-off sequence.
        if (end - p < more) return false;
        for (int i = 0; i < more; ++i, ++p) {
            if ((*p & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (*p & 0x3fu);
        }
        // The bytes c0 80 decode to 0, below min 0x80, so they fail.
        if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
    }
    return true;
}

} // namespace eng

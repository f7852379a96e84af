/*
 * Checks a TrueType font's tables and outlines before the rasteriser is let loose on the bytes.
 * Multi-byte values are read through a Reader, which throws Bad when a read would leave its table
 * or glyph; the two entry points at the end turn that into an error text, empty when the font
 * passes. checkFontTables has to pass first on the same bytes, because checkFontGlyphs takes glyph
 * offsets from the location table without testing their order or range again. Offsets are absolute
 * positions in the file throughout, so a table's fields are found by adding to its reader's begin.
 */
#include "engine/ui/FontCheck.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace eng {

namespace {

// Own type, so that the entry points catch failed checks only; running out of memory, for one,
// still reaches the caller.
struct Bad : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Big-endian reads that refuse to leave [begin, end).
struct Reader {
    std::span<const unsigned char> data;
    std::size_t begin = 0, end = 0;

    // Testing at against end first keeps end - at from wrapping, and comparing n with what is left
    // avoids the sum at + n. With end 110, at 108 and n 4, only 2 bytes remain and it throws. Zero
    // bytes at end itself are allowed.
    std::size_t need(std::size_t at, std::size_t n, const char* what) const {
        if (at < begin || at > end || n > end - at) throw Bad(std::string(what) + " runs past its table");
        return at;
    }
    unsigned u8(std::size_t at, const char* what) const { return data[need(at, 1, what)]; }
    unsigned u16(std::size_t at, const char* what) const {
        need(at, 2, what);
        return static_cast<unsigned>(data[at] << 8 | data[at + 1]);
    }
    // The 16-bit cast restores the sign: 0xFFFE reads as -2, not 65534.
    int s16(std::size_t at, const char* what) const {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(u16(at, what)));
    }
    std::uint32_t u32(std::size_t at, const char* what) const {
        need(at, 4, what);
        return std::uint32_t(data[at]) << 24 | std::uint32_t(data[at + 1]) << 16 |
               std::uint32_t(data[at + 2]) << 8 | std::uint32_t(data[at + 3]);
    }
};

// found tells a missing table from one that is present but empty.
struct Table {
    std::size_t offset = 0, length = 0;
    bool found = false;
};

// The first record with the tag, as the rasteriser looks tables up.
Table findTable(const Reader& file, const char* tag) {
    const unsigned count = file.u16(4, "table directory");
    for (unsigned i = 0; i < count; ++i) {
        // Records of 16 bytes follow a 12-byte header: the tag first, the offset at 8 and the
        // length at 12.
        const std::size_t rec = 12 + 16 * std::size_t(i);
        file.need(rec, 16, "table directory");
        if (std::equal(tag, tag + 4, file.data.begin() + static_cast<long>(rec))) {
            Table t{file.u32(rec + 8, "table directory"), file.u32(rec + 12, "table directory"), true};
            if (t.offset > file.end || t.length > file.end - t.offset)
                throw Bad(std::string("table ") + tag + " lies outside the file");
            return t;
        }
    }
    return {};
}

Reader tableReader(const Reader& file, const Table& t) { return {file.data, t.offset, t.offset + t.length}; }

// minLength covers a table's fixed part, or an array whose size the caller has already worked out.
// A missing table and a short one give different errors.
Reader required(const Reader& file, const char* tag, std::size_t minLength) {
    const Table t = findTable(file, tag);
    if (!t.found) throw Bad(std::string("no ") + tag + " table");
    if (t.length < minLength) throw Bad(std::string("table ") + tag + " is too short");
    return tableReader(file, t);
}

void checkFormat4(const Reader& map, std::size_t at) {
    const unsigned segX2 = map.u16(at + 6, "character map");
    const unsigned segs = segX2 / 2;
    if (segs == 0 || segX2 % 2) throw Bad("character map has no segments");
    // The rasteriser binary-searches with the header's own search values: they must be the
    // ones the segment count gives.
    unsigned log2 = 0;
    while ((2u << log2) <= segs) ++log2;
    // For 5 segments segX2 is 10 and log2 ends at 2, so the header must hold 8, 2 and 10 - 8 = 2.
    const unsigned range = 2u << log2;
    if (map.u16(at + 8, "character map") != range || map.u16(at + 10, "character map") != log2 ||
        map.u16(at + 12, "character map") != segX2 - range)
        throw Bad("character map search values do not match its segments");
    // Four arrays of segX2 bytes each: ends, starts, deltas and range offsets, with 2 bytes of
    // padding after the ends. That gives the 8 * segs + 2 bytes needed below, 42 for 5 segments.
    const std::size_t ends = at + 14, starts = ends + segX2 + 2, rangeOffsets = starts + 2 * segX2;
    map.need(ends, 8 * std::size_t(segs) + 2, "character map");
    for (unsigned i = 0; i < segs; ++i) {
        const std::size_t slot = rangeOffsets + 2 * std::size_t(i);
        const unsigned offset = map.u16(slot, "character map");
        const unsigned start = map.u16(starts + 2 * i, "character map");
        const unsigned end = map.u16(ends + 2 * i, "character map");
        // A range offset counts from its own slot. Zero means the segment has no glyph list, and a
        // segment with start above end covers no code point. Codes 65 to 90 need a list of 52
        // bytes.
        if (offset != 0 && start <= end)
            map.need(slot + offset, 2 * (std::size_t(end - start) + 1), "character map glyph list");
    }
}

// Each format states its size differently: 0 by a byte length, 6 by a count of 2-byte glyph
// indices, 12 and 13 by a count of 12-byte groups.
void checkSubtable(const Reader& map, std::size_t at) {
    const unsigned format = map.u16(at, "character map");
    switch (format) {
    case 0: map.need(at, map.u16(at + 2, "character map"), "character map"); break;
    case 4: checkFormat4(map, at); break;
    case 6: map.need(at + 10, 2 * std::size_t(map.u16(at + 8, "character map")), "character map"); break;
    case 12:
    case 13: map.need(at + 16, 12 * std::size_t(map.u32(at + 12, "character map")), "character map"); break;
    default: throw Bad("character map format " + std::to_string(format) + " is not supported");
    }
}

// Every Unicode map, since the rasteriser uses one of them.
void checkCharacterMaps(const Reader& map) {
    const unsigned count = map.u16(map.begin + 2, "character map");
    bool any = false;
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t rec = map.begin + 4 + 8 * std::size_t(i);
        const unsigned platform = map.u16(rec, "character map"), encoding = map.u16(rec + 2, "character map");
        // Platform 0 is Unicode in any encoding; platform 3 is Windows, where 1 and 10 are the
        // Unicode encodings. Other maps are skipped unchecked and do not count towards any.
        if (platform != 0 && !(platform == 3 && (encoding == 1 || encoding == 10))) continue;
        checkSubtable(map, map.begin + map.u32(rec + 4, "character map"));
        any = true;
    }
    if (!any) throw Bad("no Unicode character map");
}

struct Layout {
    Reader loca, glyf;
    unsigned glyphs = 0;
    bool longOffsets = false;
};

Layout glyphLayout(const Reader& file) {
    const Reader head = required(file, "head", 54);
    const unsigned unitsPerEm = head.u16(head.begin + 18, "head");
    if (unitsPerEm < 16 || unitsPerEm > 16384) throw Bad("units per em out of range");
    const unsigned locFormat = head.u16(head.begin + 50, "head");
    if (locFormat > 1) throw Bad("unknown glyph location format");
    Layout l;
    l.longOffsets = locFormat == 1;
    const Reader maxp = required(file, "maxp", 6);
    l.glyphs = maxp.u16(maxp.begin + 4, "maxp");
    if (l.glyphs == 0) throw Bad("no glyphs");
    const Reader hhea = required(file, "hhea", 36);
    const unsigned metrics = hhea.u16(hhea.begin + 34, "hhea");
    // This also keeps glyphs - metrics below from wrapping.
    if (metrics == 0 || metrics > l.glyphs) throw Bad("horizontal metrics count out of range");
    // The first metrics glyphs have an advance and a bearing, 4 bytes; the rest have only a
    // bearing, 2 bytes. 10 glyphs with 3 metrics need 12 + 14 = 26 bytes.
    required(file, "hmtx", 4 * std::size_t(metrics) + 2 * std::size_t(l.glyphs - metrics));
    // One entry more than there are glyphs, since glyph i ends where entry i + 1 begins.
    l.loca = required(file, "loca", (std::size_t(l.glyphs) + 1) * (l.longOffsets ? 4 : 2));
    l.glyf = required(file, "glyf", 0);
    return l;
}

// Short entries store half the offset, so 150 means byte 300 of glyf.
std::size_t locaEntry(const Layout& l, unsigned i) {
    return l.longOffsets ? l.loca.u32(l.loca.begin + 4 * std::size_t(i), "loca")
                         : 2 * std::size_t(l.loca.u16(l.loca.begin + 2 * std::size_t(i), "loca"));
}

// Equal neighbours are fine and mark an empty glyph. The loop includes entry l.glyphs, the end of
// the last glyph.
void checkLocations(const Layout& l) {
    std::size_t last = 0;
    for (unsigned i = 0; i <= l.glyphs; ++i) {
        const std::size_t at = locaEntry(l, i);
        if (at < last || at > l.glyf.end - l.glyf.begin) throw Bad("glyph locations out of order or range");
        last = at;
    }
}

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool contains(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// The outline checks, memoised per glyph: how many outline vertices a glyph gives at most.
class GlyphChecker {
public:
    explicit GlyphChecker(const Layout& l) : l_(l) {}

    long check(int glyph, int depth = 0) {
        if (glyph < 0 || static_cast<unsigned>(glyph) >= l_.glyphs) throw Bad("glyph index out of range");
        // done_ is written only once a glyph is finished, so one that contains itself never finds
        // its own entry and recurses until the depth limit stops it.
        if (auto it = done_.find(glyph); it != done_.end()) return it->second;
        if (depth > kMaxDepth) throw Bad("glyph components nest too deep or in a loop");
        const std::size_t from = locaEntry(l_, static_cast<unsigned>(glyph));
        const std::size_t to = locaEntry(l_, static_cast<unsigned>(glyph) + 1);
        long vertices = 0;
        if (to > from) {
            // The reader covers this glyph's bytes alone, so an outline cannot run on into the
            // next glyph.
            const Reader g{l_.glyf.data, l_.glyf.begin + from, l_.glyf.begin + to};
            const Box box{g.s16(g.begin + 2, "glyph"), g.s16(g.begin + 4, "glyph"),
                          g.s16(g.begin + 6, "glyph"), g.s16(g.begin + 8, "glyph")};
            if (box.x0 > box.x1 || box.y0 > box.y1) throw Bad("glyph box is inverted");
            const int contours = g.s16(g.begin, "glyph");
            // A negative contour count marks a compound glyph.
            vertices = contours >= 0 ? simple(g, contours, box) : compound(g, box, depth);
        }
        // Tested for compounds too, where a child used twice counts twice.
        if (vertices > kMaxVertices) throw Bad("glyph has too many points");
        return done_[glyph] = vertices;
    }

private:
    static constexpr int kMaxDepth = 8;
    static constexpr long kMaxVertices = 1 << 16;

    long simple(const Reader& g, int contours, const Box& box) const {
        if (contours == 0) return 0;
        const std::size_t ends = g.begin + 10;
        unsigned last = 0;
        std::vector<unsigned> starts;
        for (int c = 0; c < contours; ++c) {
            const unsigned end = g.u16(ends + 2 * std::size_t(c), "glyph contours");
            if (c > 0 && end <= last) throw Bad("glyph contours out of order");
            // The file stores only each contour's last point: ends of 3 and 7 give starts 0 and 4,
            // and 8 points in all.
            starts.push_back(c == 0 ? 0 : last + 1);
            last = end;
        }
        const std::size_t n = std::size_t(last) + 1;
        std::size_t at = ends + 2 * std::size_t(contours);
        at += 2 + g.u16(at, "glyph instructions");
        std::vector<unsigned> flags;
        while (flags.size() < n) {
            const unsigned f = g.u8(at++, "glyph flags");
            // Bit 8 says that the next byte counts further copies of this flag: a count of 3
            // covers 4 points. Copies beyond the last point are dropped.
            const unsigned repeat = (f & 8) ? g.u8(at++, "glyph flags") : 0;
            for (unsigned r = 0; r <= repeat && flags.size() < n; ++r) flags.push_back(f);
        }
        // The x values must be read first: both calls move at along, and the y values lie right
        // behind.
        std::vector<int> xs = coordinates(g, at, flags, 2, 16), ys = coordinates(g, at, flags, 4, 32);
        for (std::size_t i = 0; i < n; ++i)
            if (!box.contains(xs[i], ys[i])) throw Bad("glyph point outside its box");
        // A contour that starts with an off-curve point looks at the point after it.
        for (unsigned s : starts)
            if (s + 1 == n && !(flags[s] & 1)) throw Bad("glyph ends with a lone off-curve point");
        return static_cast<long>(n) + 2 * contours;
    }

    // Points are stored as steps from the one before. With shortBit the step is one byte and
    // sameBit its sign, so byte 20 without sameBit takes 100 to 80. Without shortBit, sameBit
    // means no step and no bytes; otherwise a signed 16-bit step follows.
    static std::vector<int> coordinates(const Reader& g, std::size_t& at, const std::vector<unsigned>& flags,
                                        unsigned shortBit, unsigned sameBit) {
        std::vector<int> v;
        int p = 0;
        for (unsigned f : flags) {
            if (f & shortBit) {
                const int d = static_cast<int>(g.u8(at++, "glyph points"));
                p += (f & sameBit) ? d : -d;
            } else if (!(f & sameBit)) {
                p += g.s16(at, "glyph points");
                at += 2;
            }
            v.push_back(p);
        }
        return v;
    }

    long compound(const Reader& g, const Box& box, int depth) {
        std::size_t at = g.begin + 10;
        long vertices = 0;
        // Every round moves at forward within the glyph's reader, so a chain that never clears its
        // last flag ends in a throw.
        for (bool more = true; more;) {
            const unsigned flags = g.u16(at, "glyph component");
            const int child = g.s16(at + 2, "glyph component");
            at += 4;
            if (!(flags & 2)) throw Bad("glyph component placed by matching points");
            double m[6] = {1, 0, 0, 1, 0, 0};
            if (flags & 1) {
                m[4] = g.s16(at, "glyph component");
                m[5] = g.s16(at + 2, "glyph component");
                at += 4;
            } else {
                m[4] = static_cast<std::int8_t>(g.u8(at, "glyph component"));
                m[5] = static_cast<std::int8_t>(g.u8(at + 1, "glyph component"));
                at += 2;
            }
            // Fixed point with 14 fraction bits: 24576 gives 1.5. Each call moves at on, so the
            // order of the calls below is the order in the file.
            auto f2dot14 = [&] {
                const double v = g.s16(at, "glyph component") / 16384.0;
                at += 2;
                return v;
            };
            if (flags & 8) {
                m[0] = m[3] = f2dot14();
            } else if (flags & 64) {
                m[0] = f2dot14();
                m[3] = f2dot14();
            } else if (flags & 128) {
                m[0] = f2dot14();
                m[1] = f2dot14();
                m[2] = f2dot14();
                m[3] = f2dot14();
            }
            // check comes before placed, which uses the child's index and box without testing them
            // itself.
            vertices += check(child, depth + 1);
            placed(child, m, box);
            more = flags & 32;
        }
        return vertices;
    }

    // The component's box, moved as the rasteriser moves its points, stays inside the
    // compound's box; and so does the origin, which stands in for unused control points.
    void placed(int child, const double (&m)[6], const Box& box) const {
        const std::size_t from = locaEntry(l_, static_cast<unsigned>(child));
        if (locaEntry(l_, static_cast<unsigned>(child) + 1) == from) return;
        const Reader c{l_.glyf.data, l_.glyf.begin + from, l_.glyf.end};
        // The scale multiplies the offset as well: with m[0] = 0.5, no skew and an offset of 10, x
        // = 100 lands at 0.5 * (50 + 10) = 30.
        const double sx = std::sqrt(m[0] * m[0] + m[1] * m[1]), sy = std::sqrt(m[2] * m[2] + m[3] * m[3]);
        const int xs[] = {c.s16(c.begin + 2, "glyph"), c.s16(c.begin + 6, "glyph"), 0};
        const int ys[] = {c.s16(c.begin + 4, "glyph"), c.s16(c.begin + 8, "glyph"), 0};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // Leaves the four corners of the child's box and the origin, without mixing the
                // two.
                if ((i == 2) != (j == 2)) continue;
                const double x = sx * (m[0] * xs[i] + m[2] * ys[j] + m[4]);
                const double y = sy * (m[1] * xs[i] + m[3] * ys[j] + m[5]);
                const bool inRange = std::abs(x) < 32767 && std::abs(y) < 32767;
                // Corners must be in range and in the box after rounding towards zero, so 10.7
                // passes an edge at 10. The origin, i == 2, is held to the range only.
                if (!inRange || (i < 2 && !box.contains(std::trunc(x), std::trunc(y))))
                    throw Bad("glyph component outside its box");
            }
    }

    // A reference: the Layout has to outlive the checker.
    const Layout& l_;
    std::map<int, long> done_;
};

Reader fileReader(std::span<const unsigned char> data) {
    Reader file{data, 0, data.size()};
    const std::uint32_t version = file.u32(0, "font header");
    if (version != 0x00010000 && version != 0x74727565) throw Bad("not a TrueType font");
    return file;
}

} // namespace

FontTables checkFontTables(std::span<const unsigned char> data) {
    FontTables t;
    try {
        const Reader file = fileReader(data);
        file.need(12, 16 * std::size_t(file.u16(4, "table directory")), "table directory");
        // Asked before glyphLayout so that a font without glyf gets this message, not one about
        // some other table.
        if (!findTable(file, "glyf").found) throw Bad("no TrueType outlines");
        const Layout l = glyphLayout(file);
        checkLocations(l);
        checkCharacterMaps(required(file, "cmap", 4));
        t.glyphCount = static_cast<int>(l.glyphs);
    } catch (const Bad& e) {
        t.error = e.what();
    }
    return t;
}

std::string checkFontGlyphs(std::span<const unsigned char> data, const std::vector<int>& glyphs) {
    try {
        const Layout l = glyphLayout(fileReader(data));
        GlyphChecker checker(l);
        // Glyph 0 is what a code point missing from the font is drawn with, so it is checked
        // whatever the list holds. Duplicates in the list cost only a lookup in done_.
        checker.check(0);
        for (int g : glyphs) checker.check(g);
    } catch (const Bad& e) {
        return e.what();
    }
    return {};
}

} // namespace eng

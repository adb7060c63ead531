/*
 * Converts between CP932 bytes and UTF-16 through lookup tables that iconv fills on first use.
 * Both directions and the encodability check share that one read-only instance. Decoding indexes
 * by byte or byte pair; encoding uses a reverse table in which each character has a single
 * preferred code. Bad input never stops a conversion: it is replaced and counted.
 */
#include "Cp932.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <memory>

namespace ptext {
namespace {

constexpr char16_t kNone = 0xFFFF; // no character / no code (U+FFFF is a non-character)

// Bytes above 0x7F outside these ranges, such as half-width katakana 0xA1 to 0xDF, stand alone.
bool isLead(unsigned b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
// Trail bytes overlap ASCII, backslash (0x5C) included, so a byte's role is known only by walking
// from the start of the text.
bool isTrail(unsigned b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// Where a character has several codes: JIS X 0208 rows first, then NEC row 13, then the IBM
// extensions FA-FC; the NEC-selected IBM rows ED-EE are read but never written.
int rank(unsigned code)
{
    const unsigned lead = code >> 8;
    if (lead == 0x87) return 1;
    if (lead >= 0xFA && lead <= 0xFC) return 2;
    if (lead == 0xED || lead == 0xEE) return 3;
    return 0;
}

struct Tables {
    std::array<char16_t, 256> single{};
    std::array<char16_t, 0x10000> dbl{};   // indexed by lead << 8 | trail
    std::array<uint16_t, 0x10000> encode{}; // 0 = unmappable (no character encodes to 0 but U+0000)

    Tables()
    {
        single.fill(kNone);
        dbl.fill(kNone);
        encode.fill(0);
        // Naming the byte order keeps iconv from writing a byte order mark, which would upset the
        // two-byte check in the lambda below.
        iconv_t cd = iconv_open("UTF-16LE", "CP932");
        if (cd == reinterpret_cast<iconv_t>(-1)) {
            // No converter: ASCII still works so nothing crashes; the rest is reported as bad.
            for (unsigned b = 0; b < 0x80; ++b) single[b] = char16_t(b);
        } else {
            auto one = [&](const unsigned char* in, size_t n) -> char16_t {
                // Resets the converter, so a rejected sequence leaves no state behind for the next
                // one.
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                char* ip = reinterpret_cast<char*>(const_cast<unsigned char*>(in));
                size_t il = n;
                char16_t out[4];
                char* op = reinterpret_cast<char*>(out);
                size_t ol = sizeof out;
                // Accepts only input consumed whole that gives exactly one UTF-16 unit, since a
                // table cell holds no more.
                if (iconv(cd, &ip, &il, &op, &ol) == size_t(-1) || il != 0 || sizeof out - ol != 2)
                    return kNone;
                return out[0];
            };
            for (unsigned b = 0; b < 256; ++b) {
                if (isLead(b)) continue;
                const unsigned char c = static_cast<unsigned char>(b);
                single[b] = one(&c, 1);
            }
            for (unsigned l = 0; l < 256; ++l) {
                if (!isLead(l)) continue;
                for (unsigned t = 0; t < 256; ++t) {
                    if (!isTrail(t)) continue;
                    const unsigned char c[2] = {static_cast<unsigned char>(l), static_cast<unsigned char>(t)};
                    dbl[l << 8 | t] = one(c, 2);
                }
            }
            iconv_close(cd);
        }
        // Single bytes go in first, and the loop below never replaces a code of 0xFF or less.
        for (unsigned b = 0; b < 256; ++b)
            if (single[b] != kNone) encode[single[b]] = uint16_t(b);
        for (unsigned code = 0; code < 0x10000; ++code) {
            const char16_t u = dbl[code];
            if (u == kNone) continue;
            const uint16_t cur = encode[u];
            // 髙 is met first as 0xEEE0 (rank 3), then as 0xFBFC (rank 2), which replaces it. On
            // equal rank the lower code stays, because codes are visited in ascending order.
            if (cur == 0 || (cur > 0xFF && rank(code) < rank(cur))) encode[u] = uint16_t(code);
        }
        encode[0] = 0; // U+0000 encodes as byte 0
    }
};

const Tables& tables()
{
    // Concurrent first callers wait for one construction; afterwards nothing writes to the tables,
    // so lookups need no lock.
    static const std::unique_ptr<Tables> t = std::make_unique<Tables>();
    return *t;
}

} // namespace

// For example, 82 A0 81 0A decodes to あ, U+FFFD and a newline, with one bad byte.
QString fromCp932(QByteArrayView bytes, int* badBytes)
{
    const Tables& t = tables();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    // Each step consumes at least one byte and writes one unit, so n units suffice.
    QString out(n, Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    char16_t* const start = o;
    int bad = 0;
    for (qsizetype i = 0; i < n;) {
        const unsigned b = p[i];
        if (b < 0x80) {
            *o++ = char16_t(b);
            ++i;
        } else if (!isLead(b)) {
            const char16_t u = t.single[b];
            if (u == kNone) ++bad;
            *o++ = u == kNone ? char16_t(0xFFFD) : u;
            ++i;
        } else if (i + 1 < n && isTrail(p[i + 1])) {
            const char16_t u = t.dbl[b << 8 | p[i + 1]];
            // The count is in bytes, so an unmapped pair adds two yet yields one U+FFFD.
            if (u == kNone) bad += 2;
            *o++ = u == kNone ? char16_t(0xFFFD) : u;
            i += 2;
        } else {
            // A lead byte without a trail: the next byte starts afresh, so no text after it is lost.
            ++bad;
            *o++ = char16_t(0xFFFD);
            ++i;
        }
    }
    out.truncate(o - start);
    if (badBytes) *badBytes = bad;
    return out;
}

QByteArray toCp932(QStringView s, int* unmappable)
{
    const Tables& t = tables();
    const char16_t* p = s.utf16();
    const qsizetype n = s.size();
    // A UTF-16 unit becomes at most two bytes, so the loop needs no bounds check on the output.
    QByteArray out(n * 2, Qt::Uninitialized);
    char* o = out.data();
    char* const start = o;
    int bad = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = p[i];
        if (u < 0x80) {
            *o++ = char(u);
            continue;
        }
        // ASCII, U+0000 included, was handled above, so 0 here can only mean unmappable.
        const uint16_t code = t.encode[u];
        if (code == 0) {
            ++bad;
            *o++ = '?';
            // A surrogate pair is one character.
            if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) ++i;
        } else if (code > 0xFF) {
            *o++ = char(code >> 8);
            *o++ = char(code & 0xFF);
        } else {
            *o++ = char(code);
        }
    }
    out.truncate(o - start);
    if (unmappable) *unmappable = bad;
    return out;
}

bool isCp932Encodable(QStringView s)
{
    const Tables& t = tables();
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        // U+0000 is exempt because its valid code equals the unmappable mark. An empty string
        // passes.
        if (u != 0 && t.encode[u] == 0) return false;
    }
    return true;
}

} // namespace ptext

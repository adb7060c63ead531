/*
 * Splits a DXF byte buffer, in text or binary form, into pairs of a group code and a typed value.
 * The constructor picks the form from the leading bytes, and next() then calls the matching reader
 * until it returns false. Both readers advance pos_ and use valueKind() to decide how a value is
 * parsed. False means either the end of the data or an error; only an error goes through fail(),
 * which sets error_.
 */
#include "PwDxfTokens.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace pwdxf {

namespace {

constexpr char kBinarySentinel[] = "AutoCAD Binary DXF\r\n\x1a";  // followed by a zero byte
constexpr size_t kSentinelSize = 22;

std::string_view trimmed(std::string_view v)
{
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t'))
        v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r'))
        v.remove_suffix(1);
    return v;
}

bool toInt(std::string_view v, int64_t& out)
{
    // Surrounding blanks and one plus sign go first because from_chars accepts neither. out may
    // already be overwritten when this returns false: "1.5" leaves 1 there.
    v = trimmed(v);
    if (!v.empty() && v.front() == '+')
        v.remove_prefix(1);
    const auto r = std::from_chars(v.data(), v.data() + v.size(), out);
    if (r.ec == std::errc() && r.ptr == v.data() + v.size())
        return true;
    // Some writers put integers as reals ("1.0").
    double d = 0;
    const auto q = std::from_chars(v.data(), v.data() + v.size(), d);
    // The 9e18 bound keeps the cast inside int64_t, and the negated comparison also rejects NaN.
    // "1.0" gives 1, while "1.5" fails the floor test.
    if (q.ec != std::errc() || q.ptr != v.data() + v.size() || !(std::fabs(d) < 9e18) || d != std::floor(d))
        return false;
    out = int64_t(d);
    return true;
}

bool toReal(std::string_view v, double& out)
{
    v = trimmed(v);
    if (!v.empty() && v.front() == '+')
        v.remove_prefix(1);
    const auto r = std::from_chars(v.data(), v.data() + v.size(), out);
    return r.ec == std::errc() && r.ptr == v.data() + v.size() && !v.empty();
}

} // namespace

// Maps a group code to its ValueKind as an int, or -1 for codes in the gaps, such as 150 or 240.
// Both readers treat -1 as an error, since they could not tell how to read the value.
int valueKind(int code)
{
    auto in = [code](int a, int b) { return code >= a && code <= b; };
    if (in(0, 9) || in(100, 109) || in(300, 369) || in(390, 399) || in(410, 419) || in(430, 439) ||
        in(470, 481) || code == 999 || in(1000, 1009))
        return int(ValueKind::Text);
    if (in(10, 59) || in(110, 149) || in(210, 239) || in(460, 469) || in(1010, 1059))
        return int(ValueKind::Real);
    if (in(60, 99) || in(160, 179) || in(270, 299) || in(370, 389) || in(400, 409) || in(420, 429) ||
        in(440, 459) || in(1060, 1071))
        return int(ValueKind::Int);
    return -1;
}

Tokens::Tokens(std::string_view bytes) : bytes_(bytes)
{
    if (bytes_.size() >= kSentinelSize && std::memcmp(bytes_.data(), kBinarySentinel, kSentinelSize - 1) == 0 &&
        bytes_[kSentinelSize - 1] == '\0') {
        binary_ = true;
        // Must be set before the width test, which looks at the second byte after the sentinel.
        pos_ = kSentinelSize;
        // The first pair is 0/SECTION: a zero second byte means two-byte codes.
        wideCodes_ = bytes_.size() > pos_ + 1 && bytes_[pos_ + 1] == '\0';
    } else if (bytes_.size() >= 3 && std::memcmp(bytes_.data(), "\xEF\xBB\xBF", 3) == 0) {
        pos_ = 3;  // a byte-order mark before the first code
    }
}

bool Tokens::fail(const QString& why)
{
    // The first message wins. Moving pos_ to the end makes later next() calls return false too.
    if (error_.isEmpty())
        error_ = why;
    pos_ = bytes_.size();
    return false;
}

QString Tokens::place(const Pair& p) const
{
    // Needs only p.where, so the readers set that before anything can fail: a byte offset in
    // binary, a line number in text.
    return binary_ ? QStringLiteral("%1 バイト目").arg(p.where) : QStringLiteral("%1 行目").arg(p.where);
}

bool Tokens::next(Pair& p)
{
    for (;;) {
        if (!(binary_ ? nextBinary(p) : nextAscii(p)))
            return false;
        // The comment's value is already consumed here, so the next read starts at a group code.
        if (p.code != 999)  // comments
            return true;
    }
}

bool Tokens::line(std::string_view& out)
{
    if (pos_ >= bytes_.size())
        return false;
    const char* begin = bytes_.data() + pos_;
    const void* nl = std::memchr(begin, '\n', bytes_.size() - pos_);
    // A last line without a newline still counts, so a file ending in "0\nEOF" yields its final
    // pair.
    const size_t len = nl ? size_t(static_cast<const char*>(nl) - begin) : bytes_.size() - pos_;
    out = std::string_view(begin, len);
    pos_ += len + (nl ? 1 : 0);
    ++line_;
    if (!out.empty() && out.back() == '\r')
        out.remove_suffix(1);
    return true;
}

bool Tokens::nextAscii(Pair& p)
{
    std::string_view codeLine, value;
    do {
        if (!line(codeLine))
            return false;
    } while (trimmed(codeLine).empty() && pos_ >= bytes_.size());  // blank lines at the very end
    // Taken before the value line is read, so errors about the value also name the line of its
    // code.
    p.where = line_;
    int64_t code = 0;
    // Clamping comes before narrowing to int: 4294967296 would otherwise wrap to 0 and pass as a
    // text code, but as 100000 it gets -1.
    if (!toInt(codeLine, code) || valueKind(int(std::clamp<int64_t>(code, -1, 100000))) < 0)
        return fail(QStringLiteral("%1のグループコード「%2」が読めません。")
                        .arg(place(p), QString::fromLatin1(trimmed(codeLine).substr(0, 20).data(),
                                                           qsizetype(std::min<size_t>(trimmed(codeLine).size(), 20)))));
    if (!line(value))
        return fail(QStringLiteral("%1のグループコード %2 に値がありません（ファイルが途中で切れています）。")
                        .arg(place(p))
                        .arg(code));
    p.code = int(code);
    // Numeric pairs keep their source text here as well, unlike in the binary reader. Of p.d and
    // p.i, only the one matching the kind is written; the other keeps its old content.
    p.s = value;
    switch (ValueKind(valueKind(p.code))) {
    case ValueKind::Text:
        break;
    case ValueKind::Real:
        if (!toReal(value, p.d))
            return fail(QStringLiteral("%1のグループコード %2 の値が数値ではありません。").arg(place(p)).arg(p.code));
        break;
    case ValueKind::Int:
        if (!toInt(value, p.i))
            return fail(QStringLiteral("%1のグループコード %2 の値が整数ではありません。").arg(place(p)).arg(p.code));
        break;
    }
    return true;
}

bool Tokens::nextBinary(Pair& p)
{
    if (pos_ >= bytes_.size())
        return false;
    p.where = int64_t(pos_);
    auto need = [&](size_t n) { return bytes_.size() - pos_ >= n; };
    auto u8 = [&]() { return uint8_t(bytes_[pos_++]); };
    // Assembles n little-endian bytes by shifting, whatever the host's byte order. It does no
    // bounds check, so need(n) must succeed first.
    auto le = [&](int n) {
        uint64_t v = 0;
        for (int k = 0; k < n; ++k)
            v |= uint64_t(uint8_t(bytes_[pos_ + size_t(k)])) << (8 * k);
        pos_ += size_t(n);
        return v;
    };
    int code = 0;
    if (wideCodes_) {
        if (!need(2))
            return fail(QStringLiteral("%1でファイルが途中で切れています。").arg(place(p)));
        code = int(int16_t(le(2)));
    } else {
        code = u8();
        // In the one-byte form 255 announces a two-byte code: FF E8 03 reads as 1000.
        if (code == 255) {
            if (!need(2))
                return fail(QStringLiteral("%1でファイルが途中で切れています。").arg(place(p)));
            code = int(int16_t(le(2)));
        }
    }
    if (valueKind(code) < 0)
        return fail(QStringLiteral("%1のグループコード %2 は DXF にありません。").arg(place(p)).arg(code));
    p.code = code;
    auto in = [code](int a, int b) { return code >= a && code <= b; };
    auto cut = [&]() { return fail(QStringLiteral("%1でファイルが途中で切れています。").arg(place(p))); };
    // Comes before the switch because valueKind() calls these codes text, and a search for a
    // terminator would stop at the first zero byte inside the data.
    if (in(310, 319) || code == 1004) {  // binary chunk: a length byte, then the bytes
        if (!need(1))
            return cut();
        const size_t n = u8();
        if (!need(n))
            return cut();
        p.s = bytes_.substr(pos_, n);
        pos_ += n;
        return true;
    }
    switch (ValueKind(valueKind(code))) {
    case ValueKind::Text: {
        const void* z = std::memchr(bytes_.data() + pos_, '\0', bytes_.size() - pos_);
        if (!z)
            return cut();
        const size_t n = size_t(static_cast<const char*>(z) - (bytes_.data() + pos_));
        p.s = bytes_.substr(pos_, n);
        // Skips the terminator too, which p.s leaves out.
        pos_ += n + 1;
        return true;
    }
    case ValueKind::Real: {
        if (!need(8))
            return cut();
        const uint64_t bits = le(8);
        std::memcpy(&p.d, &bits, 8);
        p.s = {};
        return true;
    }
    case ValueKind::Int: {
        // Two bytes is the default width; a wrong width would misalign every pair after it.
        int n = 2;
        if (in(90, 99) || in(420, 429) || in(440, 449) || in(450, 459) || code == 1071)
            n = 4;
        else if (in(160, 169))
            n = 8;
        else if (in(290, 299))
            n = 1;
        if (!need(size_t(n)))
            return cut();
        const uint64_t v = le(n);
        // The narrowing casts restore the sign: FF FF becomes -1, not 65535. One-byte values stay
        // in 0 to 255.
        p.i = n == 1 ? int64_t(v) : n == 2 ? int64_t(int16_t(v)) : n == 4 ? int64_t(int32_t(v)) : int64_t(v);
        p.s = {};
        return true;
    }
    }
    return cut();
}

} // namespace pwdxf

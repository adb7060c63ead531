/*
 * Turns a drawing into a checksummed, sectioned byte format and back. Encoding appends the
 * sections to one byte array through Writer and fills in the header last, when length and checksum
 * are known. Both ways of decoding check the header and then run the same payload decoder over a
 * Reader, which takes its bytes from memory or from a feed that checksums pieces while they are
 * decoded. Element records are skimmed for their ends and, when enough lie at hand, decoded in
 * parallel runs. Writer, reader and skimmer each spell out the record layout, so a change to one
 * has to be made in the others. The caller's drawing is replaced only after a decode without
 * fault.
 */
#include "PwFileCodec.h"

#include "PwGeometry.h"
#include "PwUserArea.h"
#include "PwWorkPool.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <system_error>
#include <sys/mman.h>

namespace pwcodec {

namespace {

// The first byte has its high bit set and both kinds of line end follow, so a transfer that strips
// bits or converts line ends changes these bytes and checkHeader no longer recognises the file.
constexpr char kMagic[8] = {'\x89', 'P', 'W', 'F', '\r', '\n', '\x1A', '\n'};

constexpr uint32_t tag(const char (&s)[5])
{
    // The first letter goes into the lowest byte, so a tag written little-endian reads in order in
    // the file: "HEAD" is 0x44414548 and lies there as H, E, A, D. The parameter type takes
    // exactly four characters plus the terminator, which is why "DUA " is padded with a blank.
    return uint32_t(uint8_t(s[0])) | uint32_t(uint8_t(s[1])) << 8 | uint32_t(uint8_t(s[2])) << 16 |
           uint32_t(uint8_t(s[3])) << 24;
}
constexpr uint32_t kTagHead = tag("HEAD"), kTagLayers = tag("LAYR"), kTagPalette = tag("PALT"),
                   kTagLineTypes = tag("LTYP"), kTagDocArea = tag("DUA "), kTagElms = tag("ELMS");

// ------------------------------------------------------------------ CRC-32 (slicing by 8)

struct CrcTables {
    // t[s][i] is what byte value i contributes to the CRC when s more bytes follow it within the
    // same step.
    uint32_t t[8][256];
    CrcTables()
    {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        // Row s is row s - 1 moved on by one zero byte. This looks up t[0] at arbitrary places, so
        // the first row must be complete before this loop starts.
        for (uint32_t i = 0; i < 256; ++i)
            for (int s = 1; s < 8; ++s)
                t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
    }
};

const CrcTables& crcTables()
{
    // A local static is built once even when several threads arrive together, which matters
    // because pool threads compute checksums at the same time.
    static const CrcTables tables;
    return tables;
}

// ------------------------------------------------------------------ writer

class Writer {
public:
    explicit Writer(QByteArray& out) : b_(out) {}
    void raw(const void* p, size_t n)
    {
        // An empty vector may hand over a null pointer, so nothing is appended for a length of
        // zero.
        if (n > 0)
            b_.append(static_cast<const char*>(p), qsizetype(n));
    }
    template <typename T>
    void le(T v)
    {
        // The targets are little-endian, so the bytes go as they lie in memory.
        raw(&v, sizeof v);
    }
    void u8(int v) { le(uint8_t(v)); }
    void u32(uint32_t v) { le(v); }
    void i32(int v) { le(int32_t(v)); }
    void f64(double v) { le(v); }
    void str(const QString& s)
    {
        // The count is in UTF-16 units, not bytes: "ab" takes 4 + 2 * 2 = 8 bytes, and an empty
        // string is just four zero bytes.
        u32(uint32_t(s.size()));
        raw(s.utf16(), size_t(s.size()) * 2);
    }
    void vec(std::span<const double> v)
    {
        u32(uint32_t(v.size()));
        raw(v.data(), v.size() * sizeof(double));
    }
    // Sections carry their length, so a reader can pass over one it does not know.
    qsizetype beginSection(uint32_t t)
    {
        u32(t);
        // The length is not known yet; endSection puts it into these eight bytes. What is returned
        // is an offset and not a pointer, because later appends may move the buffer.
        le(uint64_t(0));
        return b_.size();
    }
    void endSection(qsizetype start)
    {
        // The length counts what follows the tag and length fields, without those 12 bytes. An
        // element section with no elements holds its count and last number, so it says 8 and takes
        // 20 bytes in the file.
        const uint64_t n = uint64_t(b_.size() - start);
        std::memcpy(b_.data() + start - 8, &n, 8);
    }

private:
    QByteArray& b_;
};

// getTextAttr reads these fields in the same order, and Skim passes over them by size: 5 doubles
// and 2 ints are 48 bytes before the font, and 2 + 20 + 1 + 8 + 4 + 8 + 12 = 55 bytes follow it. A
// field added here changes both of the others.
void putTextAttr(Writer& w, const pw::TextAttr& t)
{
    for (double d : {t.height2, t.width2, t.pitch2, t.linePitch2, t.angle})
        w.f64(d);
    w.i32(t.position);
    w.i32(t.dir);
    w.str(t.font);
    w.u8(t.italic);
    w.u8(t.underline);
    for (int v : {t.color, t.frameType, t.frameColor, t.frameLnType, t.frameLnWidth})
        w.i32(v);
    w.u8(t.frameFixed);
    w.f64(t.frameSize2);
    w.i32(t.arrowType);
    w.f64(t.arrowSize2);
    for (int v : {t.arrowColor, t.arrowLnType, t.arrowLnWidth})
        w.i32(v);
}

// Skim counts on these sizes: 4 doubles are 32 bytes, then the font, 1 + 4 = 5 bytes for italic
// and colour, the four strings, and 12 + 4 + 8 + 8 + 24 + 16 + 2 + 8 = 82 bytes for the rest.
// getDimAttr has to keep the same order.
void putDimAttr(Writer& w, const pw::DimAttr& d)
{
    for (double v : {d.textHeight2, d.textWidth2, d.textPitch2, d.textDist2})
        w.f64(v);
    w.str(d.textFont);
    w.u8(d.textItalic);
    w.i32(d.textColor);
    for (const QString* s : {&d.toleStr1, &d.toleStr2, &d.beforeStr, &d.afterStr})
        w.str(*s);
    for (int v : {d.decimal, d.rndType, d.textSepType})
        w.i32(v);
    for (bool b : {d.zeroSup, d.radiusMark, d.diameterMark, d.filletMark})
        w.u8(b);
    w.i32(d.angleMode);
    w.i32(d.arrowType);
    w.f64(d.arrowSize2);
    for (int v : {d.arrowColor, d.arrowLnType, d.arrowLnWidth, d.slineColor, d.slineLnType, d.slineLnWidth})
        w.i32(v);
    w.f64(d.slineDist2);
    w.f64(d.slineOver2);
    w.u8(d.slineS);
    w.u8(d.slineE);
    w.f64(d.angle);
}

void putArea(Writer& w, const pw::UserArea& a)
{
    // Two counted lists: the raw bytes, then offset and length pairs of 8 bytes each. getArea and
    // Skim take the 1 and 8 byte item sizes from this layout.
    w.u32(uint32_t(a.bytes.size()));
    w.raw(a.bytes.data(), a.bytes.size());
    w.u32(uint32_t(a.strs.size()));
    for (const auto& [off, n] : a.strs) {
        w.i32(off);
        w.i32(n);
    }
}

// The shortest element record: fixed fields, an empty group and no points.
constexpr size_t kMinElmBytes = 58;

// The reader refuses flag bits outside 0x0F here and outside 0x03 for ExtraFlag, so a new flag
// needs its mask widened in ElmReader::read and its data followed in Skim::record.
enum ElmFlag { kVisible = 1, kPartMember = 2, kHasExtra = 4, kHasArea = 8 };
enum ExtraFlag { kHasText = 1, kHasDim = 2 };

// The fixed part up to the layer is 4 + 1 + 1 + 12 + 8 + 4 = 30 bytes, with the flags at offset 5.
// The group's count adds 4, tag, z and rgb add 20, and the point count adds 4, which gives the 58
// of kMinElmBytes. Skim steps by the same 30 and 20.
void putElm(Writer& w, const pw::Elm& e)
{
    // An area that exists but holds neither bytes nor strings is written as if there were none, so
    // it comes back as an unset one.
    const bool hasArea = e.ua && (!e.ua->bytes.empty() || !e.ua->strs.empty());
    w.u32(uint32_t(e.no));
    w.u8(e.type);
    w.u8((e.visible ? kVisible : 0) | (e.partMember ? kPartMember : 0) | (e.extra ? kHasExtra : 0) |
         (hasArea ? kHasArea : 0));
    w.i32(e.attr.color);
    w.i32(e.attr.lineType);
    w.i32(e.attr.lineWidth);
    w.f64(e.attr.value);
    w.i32(e.attr.layer);
    w.str(e.group);
    w.i32(e.tag);
    w.f64(e.z);
    w.le(int64_t(e.rgb));
    w.vec(e.g);
    if (e.extra) {
        const pw::Extra& x = *e.extra;
        w.u8((x.textAttr ? kHasText : 0) | (x.dimAttr ? kHasDim : 0));
        w.str(x.text);
        w.str(x.name);
        w.str(x.file);
        w.i32(x.kind);
        w.vec(x.xy2);
        w.vec(x.sc);
        w.u32(uint32_t(x.holes.size()));
        for (const auto& h : x.holes)
            w.vec(h);
        w.u32(uint32_t(x.refs.size()));
        for (int r : x.refs)
            w.i32(r);
        // Members are complete element records nested inside this one, written by the same
        // function. The text and dimension attributes of the owner therefore lie behind the last
        // member, and a reader has to get through the members to reach them.
        w.u32(uint32_t(x.members.size()));
        for (const pw::Elm& m : x.members)
            putElm(w, m);
        if (x.textAttr)
            putTextAttr(w, *x.textAttr);
        if (x.dimAttr)
            putDimAttr(w, *x.dimAttr);
    }
    if (hasArea)
        putArea(w, *e.ua);
}

// ------------------------------------------------------------------ reader

// Where the bytes come from when they are not all in memory: the next piece, checksummed on
// the way in.
class Feed {
public:
    virtual ~Feed() = default;
    // The next bytes, at most `want`; empty at the end or after a read error.
    virtual std::pair<const uint8_t*, size_t> next(size_t want) = 0;
};

// Every read checks the bytes left; after the first short read everything answers zero and
// ok() stays false, so callers test once per record. The bytes lie in memory whole, or come
// from a feed a piece at a time. A section is read under a limit: left() counts to its end.
class Reader {
public:
    Reader(const uint8_t* p, size_t n) : p_(p), end_(p + n), winEnd_(n), total_(n), limit_(n) {}
    // The window starts out empty, so the first read fetches a piece. The length has to be given,
    // since left() and the section checks count against it and not against what the feed has
    // delivered.
    Reader(Feed* feed, size_t n) : p_(nullptr), end_(nullptr), feed_(feed), total_(n), limit_(n) {}
    bool ok() const { return ok_; }
    // Moving on to the limit leaves nothing to read in the section, so loops over the remaining
    // bytes come to an end.
    void fail()
    {
        ok_ = false;
        skipTo(limit_);
    }
    // The position from the start of the bytes, worked out from the window: when its end lies at
    // byte 100 and 30 bytes of it are unread, 70 are consumed.
    size_t consumed() const { return winEnd_ - size_t(end_ - p_); }
    size_t left() const { return limit_ - consumed(); }
    // The end counts from the start of the bytes, not from the read position. It must not lie
    // behind what is already consumed, because left() is an unsigned difference and would wrap to
    // a huge number.
    void limit(size_t end) { limit_ = std::min(end, total_); }
    void unlimit() { limit_ = total_; }
    bool take(void* out, size_t n)
    {
        // This comes before out is touched, so an empty vector may pass its null pointer.
        if (n == 0)
            return ok_;
        if (!ok_ || left() < n) {
            fail();
            std::memset(out, 0, n);
            return false;
        }
        if (size_t(end_ - p_) >= n) {
            std::memcpy(out, p_, n);
            p_ += n;
            return true;
        }
        auto* o = static_cast<uint8_t*>(out);
        // An item can straddle two pieces: with 3 bytes left in the window, a double copies those
        // 3, fetches the next piece and copies the other 5. When the feed ends in between, the
        // part not delivered is zeroed and the reader fails.
        while (n > 0) {
            if (p_ == end_ && !refill()) {
                ok_ = false;
                std::memset(o, 0, n);
                return false;
            }
            const size_t k = std::min(n, size_t(end_ - p_));
            std::memcpy(o, p_, k);
            o += k;
            p_ += k;
            n -= k;
        }
        return true;
    }
    template <typename T>
    T le()
    {
        T v{};
        take(&v, sizeof v);
        return v;
    }
    uint8_t u8() { return le<uint8_t>(); }
    bool b() { return u8() != 0; }
    uint32_t u32() { return le<uint32_t>(); }
    int i32() { return le<int32_t>(); }
    double f64() { return le<double>(); }
    // A count of items of at least `itemSize` bytes each, refused when the bytes left cannot
    // hold that many.
    uint32_t count(size_t itemSize)
    {
        const uint32_t n = u32();
        // Dividing the bytes left avoids a product that could overflow. With 4000 bytes left and
        // items of 8 bytes, 500 is the most that passes. Callers size their vectors straight from
        // the result, so this also keeps a wrong count from causing a huge allocation.
        if (ok_ && itemSize > 0 && n > left() / itemSize)
            fail();
        return ok_ ? n : 0;
    }
    QString str()
    {
        const uint32_t n = count(2);
        if (!ok_ || n > uint32_t(std::numeric_limits<int>::max() / 2))
            return fail(), QString();
        if (n == 0)
            return QString();  // most groups are empty; no allocation for them
        QString s(qsizetype(n), Qt::Uninitialized);
        take(s.data(), size_t(n) * 2);
        return s;
    }
    template <typename V>
    bool finiteVec(V& v)
    {
        // After a failed read the count is 0, the vector ends up empty and the result is false
        // through ok_. A number that is not finite also gives false but leaves ok() true, so
        // callers have to test the return value.
        const uint32_t n = count(8);
        v.resize(n);
        take(v.data(), size_t(n) * 8);
        for (double d : v)
            if (!std::isfinite(d))
                return false;
        return ok_;
    }
    void skip(size_t n)
    {
        if (left() < n)
            fail();
        else
            skipTo(consumed() + n);
    }
    // The bytes that lie in memory from here on (within the limit), fetching the next piece
    // when none do.
    std::pair<const uint8_t*, size_t> window()
    {
        // Clipping to the limit keeps a skim of these bytes from running on into the next section.
        // The pointer is meant for use before this reader fetches again, since a feed may reuse
        // its buffers.
        if (ok_ && p_ == end_ && left() > 0)
            refill();
        return {p_, std::min(size_t(end_ - p_), left())};
    }

private:
    bool refill()
    {
        if (!feed_)
            return false;
        // Called only with the window used up, because the old one is dropped here. The request
        // goes by the total and not by the limit, so a piece may reach past the current section;
        // left() is what keeps reads inside it.
        const auto [p, n] = feed_->next(total_ - winEnd_);
        if (n == 0)
            return false;
        p_ = p;
        end_ = p + n;
        winEnd_ += n;
        return true;
    }
    void skipTo(size_t at)
    {
        // Skipped bytes are still drawn from the feed piece by piece, so its checksum covers them
        // as well. When the feed ends early the position stays short of the goal.
        while (consumed() < at) {
            if (p_ == end_ && !refill())
                return;
            p_ += std::min(at - consumed(), size_t(end_ - p_));
        }
    }
    const uint8_t* p_;
    const uint8_t* end_;
    Feed* feed_ = nullptr;
    size_t winEnd_ = 0;  // how far into the bytes the end of the window lies
    size_t total_;
    size_t limit_;
    bool ok_ = true;
};

pw::TextAttr getTextAttr(Reader& r)
{
    // One statement per field fixes the order of the reads. It has to match putTextAttr, as a
    // single swapped field would shift the meaning of the bytes behind it.
    pw::TextAttr t;
    t.height2 = r.f64();
    t.width2 = r.f64();
    t.pitch2 = r.f64();
    t.linePitch2 = r.f64();
    t.angle = r.f64();
    t.position = r.i32();
    t.dir = r.i32();
    t.font = r.str();
    t.italic = r.b();
    t.underline = r.b();
    t.color = r.i32();
    t.frameType = r.i32();
    t.frameColor = r.i32();
    t.frameLnType = r.i32();
    t.frameLnWidth = r.i32();
    t.frameFixed = r.b();
    t.frameSize2 = r.f64();
    t.arrowType = r.i32();
    t.arrowSize2 = r.f64();
    t.arrowColor = r.i32();
    t.arrowLnType = r.i32();
    t.arrowLnWidth = r.i32();
    return t;
}

pw::DimAttr getDimAttr(Reader& r)
{
    pw::DimAttr d;
    d.textHeight2 = r.f64();
    d.textWidth2 = r.f64();
    d.textPitch2 = r.f64();
    d.textDist2 = r.f64();
    d.textFont = r.str();
    d.textItalic = r.b();
    d.textColor = r.i32();
    d.toleStr1 = r.str();
    d.toleStr2 = r.str();
    d.beforeStr = r.str();
    d.afterStr = r.str();
    d.decimal = r.i32();
    d.rndType = r.i32();
    d.textSepType = r.i32();
    d.zeroSup = r.b();
    d.radiusMark = r.b();
    d.diameterMark = r.b();
    d.filletMark = r.b();
    d.angleMode = r.i32();
    d.arrowType = r.i32();
    d.arrowSize2 = r.f64();
    d.arrowColor = r.i32();
    d.arrowLnType = r.i32();
    d.arrowLnWidth = r.i32();
    d.slineColor = r.i32();
    d.slineLnType = r.i32();
    d.slineLnWidth = r.i32();
    d.slineDist2 = r.f64();
    d.slineOver2 = r.f64();
    d.slineS = r.b();
    d.slineE = r.b();
    d.angle = r.f64();
    return d;
}

// Offsets and lengths as the user-area writers could have left them: inside the capacity,
// every string within the bytes, ascending and not overlapping.
bool getArea(Reader& r, pw::UserArea& a)
{
    const uint32_t n = r.count(1);
    if (!r.ok() || n > uint32_t(pw::ua::kCapacity))
        return false;
    a.bytes.resize(n);
    r.take(a.bytes.data(), n);
    const uint32_t ns = r.count(8);
    if (!r.ok())
        return false;
    a.strs.resize(ns);
    int64_t nextFree = 0;
    // With 10 bytes, a string of 3 units at offset 0 makes 6 the next free offset; one of 2 units
    // at 6 ends at 10 and passes, while one at 5 is refused. An empty string still uses up one
    // offset, so two strings cannot start at the same place. The sums are made in 64 bits because
    // twice a length can exceed an int.
    for (auto& [off, len] : a.strs) {
        off = r.i32();
        len = r.i32();
        if (!r.ok() || off < nextFree || len < 0 || int64_t(off) + 2 * int64_t(len) > int64_t(n))
            return false;
        nextFree = int64_t(off) + std::max<int64_t>(2 * int64_t(len), 1);
    }
    return r.ok();
}

// Decodes element records and remembers the last group and attribute blocks, so that equal
// neighbours, members included, share one copy. These memories are not locked: each thread needs
// an ElmReader of its own.
struct ElmReader {
    Reader& r;
    std::shared_ptr<const pw::TextAttr> lastText;
    std::shared_ptr<const pw::DimAttr> lastDim;
    pw::Name lastGroup;

    bool read(pw::Elm& e, int depth)
    {
        const uint32_t no = r.u32();
        e.no = int(no);
        e.type = r.u8();
        const uint8_t flags = r.u8();
        // The number is compared unsigned, so values that would turn negative as an int are
        // refused too. Zero passes here; checkedRead refuses it for top-level elements, as their
        // numbers must rise from above 0.
        if (no > uint32_t(std::numeric_limits<int>::max() - 3) || e.type < 1 || e.type > pw::kMaxElmType ||
            (flags & ~0x0F))
            return false;
        e.visible = flags & kVisible;
        e.partMember = flags & kPartMember;
        e.attr.color = r.i32();
        e.attr.lineType = r.i32();
        e.attr.lineWidth = r.i32();
        e.attr.value = r.f64();
        e.attr.layer = r.i32();
        if (QString g = r.str(); g.isEmpty()) {
            e.group.clear();
        } else {
            // Runs of elements share a group; its name is looked up once a run.
            if (!(lastGroup == g))
                lastGroup = g;
            e.group = lastGroup;
        }
        e.tag = r.i32();
        e.z = r.f64();
        e.rgb = r.le<int64_t>();
        // ok() is tested first because a short read leaves zeros, which could pass as sound
        // values. For rgb, -1 is the one value allowed besides 0 to 0xFFFFFF.
        if (!r.ok() || e.attr.layer < 0 || e.attr.layer >= pw::kLayerCount || !std::isfinite(e.z) || !std::isfinite(e.attr.value) || e.rgb < -1 ||
            e.rgb > 0xFFFFFF)
            return false;
        if (!r.finiteVec(e.g))
            return false;
        if (flags & kHasExtra) {
            auto x = pw::Cow<pw::Extra>::make();
            pw::Extra& xm = x.mut();
            const uint8_t xf = r.u8();
            if (xf & ~0x03)
                return false;
            xm.text = r.str();
            xm.name = r.str();
            xm.file = r.str();
            xm.kind = r.i32();
            if (!r.finiteVec(xm.xy2) || !r.finiteVec(xm.sc))
                return false;
            // A hole is at least its own 4-byte count, which is what bounds the number of holes
            // before the vector is sized.
            xm.holes.resize(r.count(4));
            for (auto& h : xm.holes)
                if (!r.finiteVec(h))
                    return false;
            xm.refs.resize(r.count(4));
            for (int& ref : xm.refs)
                if ((ref = r.i32()) < 0)
                    return false;
            // Top-level elements have depth 0, so members can lie at depths 1 to kMaxMemberDepth.
            // The limit bounds the recursion, which the file's nesting would otherwise decide. The
            // item size bounds the vector: 100 members need at least 5800 bytes still to come.
            const uint32_t nm = r.count(kMinElmBytes);
            if (!r.ok() || (nm > 0 && depth >= kMaxMemberDepth))
                return false;
            xm.members.resize(nm);
            for (pw::Elm& m : xm.members)
                if (!read(m, depth + 1))
                    return false;
            if (xf & kHasText) {
                pw::TextAttr t = getTextAttr(r);
                // Texts of one drawing mostly share a style; so does the loaded copy.
                if (!lastText || !(*lastText == t))
                    lastText = std::make_shared<const pw::TextAttr>(std::move(t));
                xm.textAttr = lastText;
            }
            if (xf & kHasDim) {
                pw::DimAttr d = getDimAttr(r);
                if (!lastDim || !(*lastDim == d))
                    lastDim = std::make_shared<const pw::DimAttr>(std::move(d));
                xm.dimAttr = lastDim;
            }
            e.extra = std::move(x);
        }
        if (flags & kHasArea) {
            auto a = pw::Cow<pw::UserArea>::make();
            if (!getArea(r, a.mut()))
                return false;
            e.ua = std::move(a);
        }
        return r.ok();
    }
};

// Where records end, found without decoding them, so that runs of records can be decoded on
// several threads. Only lengths are followed; the decoder checks everything else, and a record
// the skim cannot follow to its end within the bytes at hand is left to the ordinary reader.
class Skim {
public:
    Skim(const uint8_t* p, size_t n) : p_(p), n_(n) {}
    // Meaningful after record() returned true. After false it stands somewhere inside the record
    // that could not be followed.
    size_t at() const { return at_; }
    // The end of the record starting here, or false when it does not lie whole in the bytes.
    bool record(int depth)
    {
        // The steps mirror putElm: 30 fixed bytes, the group, 20 bytes of tag, z and rgb, then the
        // points. A change to the record that is not made here too gives wrong ends, which
        // readElms notices because its decoder stops elsewhere.
        if (!have(30))
            return false;
        const uint8_t flags = p_[at_ + 5];
        at_ += 30;
        if (!items(2) || !have(20))
            return false;
        at_ += 20;
        if (!items(8))
            return false;
        if (flags & kHasExtra) {
            if (!have(1))
                return false;
            const uint8_t xf = p_[at_++];
            if (!items(2) || !items(2) || !items(2) || !have(4))
                return false;
            at_ += 4;
            if (!items(8) || !items(8))
                return false;
            uint32_t n = 0;
            if (!u32(n))
                return false;
            for (uint32_t i = 0; i < n; ++i)
                if (!items(8))
                    return false;
            // The same depth limit and minimum size as in ElmReader::read, here to bound the
            // recursion and the loop before anything has been decoded.
            if (!items(4) || !u32(n) || (n > 0 && depth >= kMaxMemberDepth) || n > (n_ - at_) / kMinElmBytes)
                return false;
            for (uint32_t i = 0; i < n; ++i)
                if (!record(depth + 1))
                    return false;
            if (xf & kHasText) {
                // heights to directions, the font, italic to the arrow's line width
                if (!skip(48) || !items(2) || !skip(55))
                    return false;
            }
            if (xf & kHasDim) {
                // sizes, the font, italic and colour, four texts, the rest
                if (!skip(32) || !items(2) || !skip(5) || !items(2) || !items(2) || !items(2) || !items(2) ||
                    !skip(82))
                    return false;
            }
        }
        if (flags & kHasArea)
            return items(1) && items(8);
        return true;
    }

private:
    // The difference cannot wrap, because at_ moves on only after a check that the bytes are
    // there.
    bool have(size_t k) const { return n_ - at_ >= k; }
    bool skip(size_t k)
    {
        if (!have(k))
            return false;
        at_ += k;
        return true;
    }
    bool u32(uint32_t& v)
    {
        if (!have(4))
            return false;
        std::memcpy(&v, p_ + at_, 4);
        at_ += 4;
        return true;
    }
    // A count, then that many items of `size` bytes.
    bool items(size_t size)
    {
        uint32_t n = 0;
        // The order of the three parts matters: the count is read first, which moves at_, then
        // compared by division so that the product in the last part cannot go past the bytes.
        return u32(n) && n <= (n_ - at_) / size && skip(size_t(n) * size);
    }
    const uint8_t* p_;
    size_t n_;
    size_t at_ = 0;
};

bool finite(std::initializer_list<double> v)
{
    for (double d : v)
        if (!std::isfinite(d))
            return false;
    return true;
}

// Finite coordinates can still reach infinity on the way to an extent (a huge radius); such an
// element could not be indexed or drawn.
bool boxOk(const pw::Elm& e)
{
    const pw::Box b = pw::geo::bbox(e);
    // An element without a valid box passes; one that claims a box must have finite corners in
    // rising order.
    return !b.valid || (finite({b.x1, b.y1, b.x2, b.y2}) && b.x1 <= b.x2 && b.y1 <= b.y2);
}

QString damagedAt(const char16_t* what)
{
    return QString::fromUtf16(what);
}

} // namespace

uint32_t crc32(const void* data, size_t n, uint32_t crc)
{
    const auto& t = crcTables().t;
    const auto* p = static_cast<const uint8_t*>(data);
    // Inverting on entry and again on return lets calls be chained: the result for one block,
    // passed as crc for the next, gives the CRC of both together, and 0 starts afresh.
    crc = ~crc;
    // The first of eight bytes has seven behind it and so uses t[7], the last uses t[0]. Loading
    // two words this way relies on little-endian order. For the nine bytes "123456789" this loop
    // runs once, the loop below takes the last byte, and the result is 0xCBF43926.
    while (n >= 8) {
        uint32_t lo, hi;
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + 4, 4);
        lo ^= crc;
        crc = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^
              t[3][hi & 0xFF] ^ t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
        p += 8;
        n -= 8;
    }
    while (n--)
        crc = t[0][(crc ^ *p++) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

QByteArray encode(const Head& h, const std::vector<const pw::Elm*>& elms)
{
    // Room for the header comes first, so the payload can be appended behind it and needs no
    // second copy. The elements must arrive with rising numbers above 0, since readElms refuses
    // others and the last one's number is taken below as the highest. A part file gets the element
    // section alone.
    QByteArray out(kHeaderSize, '\0');
    Writer w(out);
    if (h.kind != Kind::Part) {
        qsizetype s = w.beginSection(kTagHead);
        for (double d : h.area)
            w.f64(d);
        const GridState& g = h.grid;
        for (double d : {g.x1, g.y1, g.x2, g.y2, g.pitchX, g.pitchY})
            w.f64(d);
        w.i32(g.stepX);
        w.i32(g.stepY);
        w.u8(g.disp);
        w.u8(g.snap);
        w.f64(g.angleX);
        w.f64(g.angleY);
        w.i32(g.size);
        w.i32(h.activeLayer);
        w.endSection(s);

        s = w.beginSection(kTagLayers);
        // The table sizes are written although they are constants: a reader with other sizes then
        // refuses the section instead of reading it out of step.
        w.u32(pw::kLayerCount);
        for (const pw::Layer& l : h.tables.layers) {
            w.str(l.name);
            w.u8((l.visible ? 1 : 0) | (l.select ? 2 : 0));
        }
        w.endSection(s);

        s = w.beginSection(kTagPalette);
        w.u32(pw::kPaletteSize);
        for (int64_t c : h.tables.palette)
            w.u32(uint32_t(c));
        w.endSection(s);

        s = w.beginSection(kTagLineTypes);
        w.u32(pw::kLineTypeCount);
        for (const pw::LineTypeDef& d : h.tables.lineTypes) {
            w.str(d.name);
            w.u32(uint32_t(d.pitches.size()));
            for (int p : d.pitches)
                w.i32(p);
            w.i32(d.figColor);
            w.u32(pw::kLineTypeSegments);
            for (const auto& seg : d.figs) {
                w.u32(uint32_t(seg.size()));
                for (const pw::LineFig& f : seg) {
                    w.u8(f.kind);
                    for (int v : f.v)
                        w.i32(v);
                }
            }
        }
        w.endSection(s);

        s = w.beginSection(kTagDocArea);
        putArea(w, h.docArea);
        w.endSection(s);
    }
    const qsizetype s = w.beginSection(kTagElms);
    w.u32(uint32_t(elms.size()));
    w.u32(uint32_t(std::max(h.lastNo, elms.empty() ? 0 : elms.back()->no)));
    for (const pw::Elm* e : elms)
        putElm(w, *e);
    w.endSection(s);

    // Header: magic, kind, version, payload length and checksum, then its own checksum.
    char* p = out.data();
    // The pointer is taken after the last append, because growing the array may have moved it.
    std::memcpy(p, kMagic, 8);
    const uint16_t kind = uint16_t(h.kind), maj = kVersionMajor, min = kVersionMinor, zero = 0;
    std::memcpy(p + 8, &kind, 2);
    std::memcpy(p + 10, &maj, 2);
    std::memcpy(p + 12, &min, 2);
    std::memcpy(p + 14, &zero, 2);
    const uint64_t len = uint64_t(out.size() - kHeaderSize);
    std::memcpy(p + 16, &len, 8);
    const uint32_t crc = crc32(p + kHeaderSize, size_t(len));
    std::memcpy(p + 24, &crc, 4);
    // The header's checksum comes last, since it covers the 28 bytes before it, including the
    // payload's length and checksum.
    const uint32_t hcrc = crc32(p, 28);
    std::memcpy(p + 28, &hcrc, 4);
    return out;
}

namespace {

// Fresh memory is faulted in by the kernel a page at a time on first touch; asking for the
// whole block at once, on several threads, is much cheaper. Only a hint: failures are ignored.
void prefault(void* p, size_t n)
{
#ifdef MADV_POPULATE_WRITE
    constexpr size_t kPage = 4096, kMin = size_t(8) << 20;
    // The start is rounded up and the end down, so just pages lying wholly inside the block are
    // touched: 5000 becomes 8192 and 20000 becomes 16384.
    auto lo = (reinterpret_cast<uintptr_t>(p) + kPage - 1) & ~uintptr_t(kPage - 1);
    const auto hi = (reinterpret_cast<uintptr_t>(p) + n) & ~uintptr_t(kPage - 1);
    if (n < kMin || hi <= lo)
        return;
    pw::WorkPool& pool = pw::WorkPool::shared();
    const int parts = pool.width();
    const size_t span = (hi - lo) / kPage;
    pool.forEach(parts, [&](int t) {
        // Counting in whole pages keeps the bounds aligned, and a part ends where the next begins.
        // Ten pages on three threads are split at 0, 3, 6 and 10.
        const uintptr_t a = lo + span * size_t(t) / size_t(parts) * kPage;
        const uintptr_t b = lo + span * size_t(t + 1) / size_t(parts) * kPage;
        if (b > a)
            madvise(reinterpret_cast<void*>(a), b - a, MADV_POPULATE_WRITE);
    });
#else
    (void)p;
    (void)n;
#endif
}

// ------------------------------------------------------------------ CRC-32 of pieces

// The CRC of a followed by b from the CRCs of each (b being n bytes long): appending n zero
// bytes is a linear map, applied by repeated squaring.
uint32_t gf2Times(const uint32_t* mat, uint32_t v)
{
    // Column i of the matrix is what bit i of v turns into; the result is the exclusive-or of the
    // columns whose bits are set.
    uint32_t sum = 0;
    for (; v; v >>= 1, ++mat)
        if (v & 1)
            sum ^= *mat;
    return sum;
}

void gf2Square(uint32_t* sq, const uint32_t* mat)
{
    // The matrix is applied to its own columns. sq and mat must be different arrays, since mat is
    // still being read while sq is filled.
    for (int i = 0; i < 32; ++i)
        sq[i] = gf2Times(mat, mat[i]);
}

uint32_t crc32Combine(uint32_t a, uint32_t b, size_t n)
{
    if (n == 0)
        return a;
    uint32_t even[32], odd[32];
    // This matrix appends one zero bit: bit 0 turns into the polynomial and the others move down
    // by one. The two squarings below give 2 and 4 bits, so the first one inside the loop gives 8
    // bits, one whole byte.
    odd[0] = 0xEDB88320u;
    for (int i = 1; i < 32; ++i)
        odd[i] = 1u << (i - 1);
    gf2Square(even, odd);
    gf2Square(odd, even);
    // Each squaring doubles the number of zero bytes, and n's bits choose which steps apply. For n
    // = 5 the step for 1 byte is applied, the one for 2 is passed over and the one for 4 is
    // applied. The arrays swap roles so that no copy is needed.
    for (;;) {
        gf2Square(even, odd);
        if (n & 1)
            a = gf2Times(even, a);
        if (!(n >>= 1))
            break;
        gf2Square(odd, even);
        if (n & 1)
            a = gf2Times(odd, a);
        if (!(n >>= 1))
            break;
    }
    return a ^ b;
}

// Lengths of the pieces a checksum is split into, none shorter than kCrcPiece.
constexpr size_t kCrcPiece = size_t(256) << 10;

int crcParts(size_t n)
{
    // Anything under 512 KiB stays in one part; 1 MiB is split into at most four, or fewer when
    // the pool is narrower.
    return int(std::clamp<size_t>(n / kCrcPiece, 1, size_t(pw::WorkPool::shared().width())));
}

size_t crcPartAt(size_t n, int parts, int t)
{
    // The start of part t, which is also the end of part t - 1; for t equal to parts it gives n.
    // Combining has to use the same bounds as the checksums were taken with.
    return n * size_t(t) / size_t(parts);
}

// crc32 of n bytes on as many threads as help.
uint32_t crc32Wide(const uint8_t* p, size_t n, uint32_t crc = 0)
{
    const int parts = crcParts(n);
    if (parts == 1)
        return crc32(p, n, crc);
    std::vector<uint32_t> c(static_cast<size_t>(parts));
    pw::WorkPool::shared().forEach(parts, [&](int t) {
        const size_t a = crcPartAt(n, parts, t), b = crcPartAt(n, parts, t + 1);
        c[size_t(t)] = crc32(p + a, b - a);
    });
    // The parts are joined in file order, since swapping them would give another checksum.
    // Starting from 0 works because the map turns 0 into 0, which leaves the first part's own CRC.
    for (int t = 0; t < parts; ++t)
        crc = crc32Combine(crc, c[size_t(t)], crcPartAt(n, parts, t + 1) - crcPartAt(n, parts, t));
    return crc;
}

// ------------------------------------------------------------------ element records

bool checkedRead(ElmReader& er, pw::Elm& e, int last)
{
    // The order of the tests matters: the element has to be decoded before it can be examined, and
    // its box is computed only once wellFormed has accepted it. Requiring a number above the last
    // one refuses duplicates as well.
    return er.read(e, 0) && e.no > last && pw::geo::wellFormed(e) && boxOk(e);
}

// Runs shorter than this are decoded on the reader's own thread.
constexpr size_t kParallelRun = 512;

// Decodes records into every element of elms, numbers rising; the index of the first bad
// record, -1 when all are sound. Records that lie whole in the bytes at hand are found first
// and decoded in runs on several threads, each run straight into its elements.
int64_t readElms(Reader& s, std::vector<pw::Elm>& elms)
{
    pw::WorkPool& pool = pw::WorkPool::shared();
    ElmReader er{s, {}, {}, {}};
    std::vector<size_t> ends;
    const size_t count = elms.size();
    int last = 0;
    size_t i = 0;
    while (i < count) {
        const auto [p, avail] = s.window();
        ends.clear();
        // With a pool of one thread nothing is skimmed, and the loop below takes one record a
        // turn.
        if (pool.width() > 1) {
            Skim sk(p, avail);
            while (i + ends.size() < count && sk.record(0))
                ends.push_back(sk.at());
        }
        const size_t k = ends.size();
        // At least one record is read even when none was skimmed. The ordinary reader can follow
        // it across pieces, and a record that is cut off fails there, so the outer loop either
        // moves on or ends.
        if (k < kParallelRun) {
            // A few records, or one that goes on past the bytes at hand.
            for (size_t j = 0; j < std::max<size_t>(k, 1); ++j, ++i) {
                if (!checkedRead(er, elms[i], last))
                    return int64_t(i);
                last = elms[i].no;
            }
            continue;
        }
        // A run has at least 128 records: 512 of them make at most four runs. Up to two runs per
        // thread even out records of different cost.
        const int parts = int(std::min<size_t>(size_t(pool.width()) * 2, k / (kParallelRun / 4)));
        auto first = [&](int t) { return k * size_t(t) / size_t(parts); };
        std::vector<int64_t> bad(size_t(parts), -1);
        pool.forEach(parts, [&](int t) {
            const size_t j0 = first(t), j1 = first(t + 1);
            // The ends count from the window's start, so a run begins where the record before it
            // ended. The thread gets its own Reader over just these bytes, and s is not touched
            // until the threads are done.
            const size_t b0 = j0 ? ends[j0 - 1] : 0;
            Reader rr(p + b0, ends[j1 - 1] - b0);
            ElmReader pr{rr, {}, {}, {}};
            int prev = 0;  // the order across runs is checked afterwards
            for (size_t j = j0; j < j1; ++j) {
                pw::Elm& e = elms[i + j];
                // Decoding must stop exactly where the skim put the record's end; otherwise the
                // two disagree about the layout and the record counts as bad.
                if (!checkedRead(pr, e, prev) || rr.consumed() != ends[j] - b0) {
                    bad[size_t(t)] = int64_t(i + j);
                    return;
                }
                prev = e.no;
            }
        });
        // Runs are looked at in file order, so the first bad record is the one reported. When run
        // t is reached, the runs before it were sound, so the number just before its first element
        // is a decoded one. The check between runs comes first as it concerns the earlier index.
        for (int t = 0; t < parts; ++t) {
            const size_t j0 = first(t);
            if (elms[i + j0].no <= (t == 0 ? last : elms[i + j0 - 1].no))
                return int64_t(i + j0);
            if (bad[size_t(t)] >= 0)
                return bad[size_t(t)];
        }
        last = elms[i + k - 1].no;
        // The threads read past s through the window, so s itself still stands at the first of
        // these records and has to be moved over them.
        s.skip(ends[k - 1]);
        i += k;
    }
    return -1;
}

struct Payload {
    Kind kind;
    uint64_t len;
    uint32_t crc;
};

DecodeResult damagedResult(const QString& why)
{
    DecodeResult res;
    res.fault = Fault::Damaged;
    res.detail = why;
    return res;
}

// The header's own checks; `have` bytes of it are at p, the file is `n` bytes long.
bool checkHeader(const uint8_t* p, size_t have, size_t n, DecodeResult& res, Payload& pl)
{
    // The order decides the answer. A foreign file is told apart first, however short it is. The
    // header's checksum is tested before its fields are used, and the major version before kind
    // and length, so that a later format is reported as newer and not as damaged. The minor
    // version is not tested, since unknown sections are passed over.
    if (have < 8 || std::memcmp(p, kMagic, 8) != 0) {
        res.fault = Fault::NotOurs;
        return false;
    }
    if (have < size_t(kHeaderSize) || n < size_t(kHeaderSize)) {
        res = damagedResult(damagedAt(u"ファイルが途中で切れています"));
        return false;
    }
    uint32_t hcrc;
    std::memcpy(&hcrc, p + 28, 4);
    if (crc32(p, 28) != hcrc) {
        res = damagedResult(damagedAt(u"ファイルの見出しが壊れています"));
        return false;
    }
    uint16_t kind, maj;
    std::memcpy(&kind, p + 8, 2);
    std::memcpy(&maj, p + 10, 2);
    std::memcpy(&pl.len, p + 16, 8);
    std::memcpy(&pl.crc, p + 24, 4);
    res.version = maj;
    if (maj > kVersionMajor || maj == 0) {
        res.fault = Fault::Newer;
        return false;
    }
    if (kind < uint16_t(Kind::Drawing) || kind > uint16_t(Kind::Part)) {
        res = damagedResult(damagedAt(u"ファイルの種類が不明です"));
        return false;
    }
    // A length beyond the file means it was cut off, a smaller one that bytes follow the payload.
    // The size test above keeps the subtraction from wrapping.
    if (pl.len != n - size_t(kHeaderSize)) {
        res = damagedResult(pl.len > n - size_t(kHeaderSize) ? damagedAt(u"ファイルが途中で切れています")
                                                             : damagedAt(u"ファイルの長さが合いません"));
        return false;
    }
    pl.kind = Kind(kind);
    return true;
}

DecodeResult decodePayload(Reader& r, Kind kind, Drawing& out)
{
    DecodeResult res;
    auto damaged = [&](const QString& why) {
        res.fault = Fault::Damaged;
        res.detail = why;
        return res;
    };
    // Everything is collected in a drawing of its own and moved to out at the very end, so the
    // early returns below leave out untouched.
    Drawing d;
    d.head.kind = kind;
    uint32_t seen = 0;  // bit per known section
    while (r.ok() && r.left() > 0) {
        const uint32_t t = r.u32();
        const uint64_t slen = r.le<uint64_t>();
        // Comparing with the bytes left before the sum below is formed keeps a huge 64-bit length
        // from wrapping round.
        if (!r.ok() || slen > r.left())
            return damaged(damagedAt(u"欄の長さが不正です"));
        // The section is read under a limit at its end.
        r.limit(r.consumed() + size_t(slen));
        Reader& s = r;
        int bit = -1;
        if (t == kTagHead) {
            bit = 0;
            Head& h = d.head;
            for (double& a : h.area)
                a = s.f64();
            GridState& g = h.grid;
            g.x1 = s.f64();
            g.y1 = s.f64();
            g.x2 = s.f64();
            g.y2 = s.f64();
            g.pitchX = s.f64();
            g.pitchY = s.f64();
            g.stepX = s.i32();
            g.stepY = s.i32();
            g.disp = s.b();
            g.snap = s.b();
            g.angleX = s.f64();
            g.angleY = s.f64();
            g.size = s.i32();
            h.activeLayer = s.i32();
            // Values the document's own setters would refuse mean a damaged file.
            if (!s.ok() || !finite({h.area[0], h.area[1], h.area[2], h.area[3], h.area[4]}) || !(h.area[4] > 0) ||
                !finite({g.x1, g.y1, g.x2, g.y2, g.pitchX, g.pitchY, g.angleX, g.angleY}) || !(g.pitchX > 0) ||
                !(g.pitchY > 0) || h.activeLayer < 0 || h.activeLayer >= pw::kLayerCount)
                return damaged(damagedAt(u"図面の設定が不正です"));
        } else if (t == kTagLayers) {
            bit = 1;
            if (s.u32() != uint32_t(pw::kLayerCount))
                return damaged(damagedAt(u"レイヤの記録が不正です"));
            for (pw::Layer& l : d.head.tables.layers) {
                l.name = s.str();
                const uint8_t f = s.u8();
                l.visible = f & 1;
                l.select = f & 2;
            }
            if (!s.ok())
                return damaged(damagedAt(u"レイヤの記録が不正です"));
        } else if (t == kTagPalette) {
            bit = 2;
            if (s.u32() != uint32_t(pw::kPaletteSize))
                return damaged(damagedAt(u"色の記録が不正です"));
            // The entry is 64 bits wide and takes the unsigned value as it is, so a number with
            // its top bit set shows up as too large instead of negative.
            for (int64_t& c : d.head.tables.palette)
                if ((c = s.u32()) > 0xFFFFFF)
                    return damaged(damagedAt(u"色の記録が不正です"));
            if (!s.ok())
                return damaged(damagedAt(u"色の記録が不正です"));
        } else if (t == kTagLineTypes) {
            bit = 3;
            const QString bad = damagedAt(u"線種の記録が不正です");
            if (s.u32() != uint32_t(pw::kLineTypeCount))
                return damaged(bad);
            for (pw::LineTypeDef& lt : d.head.tables.lineTypes) {
                lt.name = s.str();
                lt.pitches.resize(s.count(4));
                for (int& v : lt.pitches)
                    v = s.i32();
                lt.figColor = s.i32();
                if (s.u32() != uint32_t(pw::kLineTypeSegments))
                    return damaged(bad);
                for (auto& seg : lt.figs) {
                    seg.resize(s.count(21));
                    for (pw::LineFig& f : seg) {
                        f.kind = s.u8();
                        for (int& v : f.v)
                            v = s.i32();
                        // Kinds 2 and 3 need a third value above zero. After a short read the kind
                        // is 0, so truncated figures end here too.
                        if (f.kind < 1 || f.kind > 3 || (f.kind != 1 && f.v[2] <= 0))
                            return damaged(bad);
                    }
                }
                if (!s.ok())
                    return damaged(bad);
            }
        } else if (t == kTagDocArea) {
            bit = 4;
            if (!getArea(s, d.head.docArea))
                return damaged(damagedAt(u"図面のユーザー領域が不正です"));
        } else if (t == kTagElms) {
            bit = 5;
            const uint32_t count = s.count(kMinElmBytes);
            const uint32_t lastNo = s.u32();
            if (!s.ok() || lastNo > uint32_t(std::numeric_limits<int>::max() - 3))
                return damaged(damagedAt(u"要素の数が不正です"));
            d.head.lastNo = int(lastNo);
            // Reserving first gives the block its final place, so the pages made ready are the
            // ones resize then fills. The count was bounded by the section's length, which keeps
            // this allocation in proportion to the file. readElms relies on the full size, as its
            // threads write straight into the elements.
            d.elms.reserve(count);
            prefault(d.elms.data(), size_t(count) * sizeof(pw::Elm));
            d.elms.resize(count);
            const int64_t bad = readElms(s, d.elms);
            if (bad >= 0)
                return damaged(QString::fromUtf16(u"要素 %1 件目の記録が不正です").arg(bad + 1));
            // Numbers were checked to rise, so the last element holds the highest, and a stored
            // last number below it contradicts the records.
            const int last = count > 0 ? d.elms.back().no : 0;
            if (count > 0 && d.head.lastNo < last)
                return damaged(damagedAt(u"要素の数が不正です"));
        }
        if (bit >= 0) {
            if (seen & (1u << bit))
                return damaged(damagedAt(u"同じ欄が二度あります"));
            seen |= 1u << bit;
            // A known section must be used up to its last byte. New fields at the end of one would
            // therefore be refused here; additions have to come as sections with tags of their
            // own.
            if (s.left() != 0)
                return damaged(damagedAt(u"欄の長さが合いません"));
        } else {
            r.skip(r.left());  // sections of later minor versions are passed over
        }
        r.unlimit();
    }
    // Bit 5 is the element section, the one a part file must have; the other kinds need bits 0 to
    // 5, which is 0x3F. The order of the sections is left open.
    const uint32_t need = d.head.kind == Kind::Part ? 0x20u : 0x3Fu;
    if (!r.ok() || (seen & need) != need)
        return damaged(damagedAt(u"必要な欄がありません"));
    out = std::move(d);
    return res;
}

// Reads a file a piece at a time, checksumming each piece on the pool's threads while the
// decoder reads it; two buffers take turns.
class DeviceFeed : public Feed {
public:
    explicit DeviceFeed(QIODevice& in) : in_(in)
    {
        for (auto& b : buf_)
            b.resize(kPiece);
    }
    // Checksum jobs still running read buf_ and write part_, so they have to finish before these
    // members go.
    ~DeviceFeed() override { settle(); }
    std::pair<const uint8_t*, size_t> next(size_t want) override
    {
        if (want == 0 || failed_)
            return {nullptr, 0};
        std::vector<uint8_t>& b = buf_[cur_];  // its checksum was settled before the last piece
        const qint64 got = in_.read(reinterpret_cast<char*>(b.data()), qint64(std::min(want, b.size())));
        // Bytes were still wanted, so reaching the end counts as a failure just like a read error.
        // It is remembered, and later calls return nothing at once.
        if (got <= 0) {
            failed_ = true;
            return {nullptr, 0};
        }
        // The jobs of the piece before read parts_ through this and write part_, so both must be
        // finished with before they are set anew. Waiting after the read and not before it lets
        // those jobs overlap with the device.
        settle();
        const uint8_t* p = b.data();
        const size_t n = size_t(got);
        parts_ = crcParts(n);
        len_ = n;
        for (int t = 0; t < parts_; ++t)
            pool_.submit(batch_, [this, p, n, t] {
                const size_t a = crcPartAt(n, parts_, t), e = crcPartAt(n, parts_, t + 1);
                part_[size_t(t)] = crc32(p + a, e - a);
            });
        // The buffer just filled stays untouched through the next call and is overwritten by the
        // one after that. By then its checksum is settled and the Reader has moved on to the other
        // buffer.
        cur_ ^= 1;
        return {p, n};
    }
    uint32_t crc()
    {
        // Covers the pieces fetched so far, so it is the payload's checksum only once the payload
        // has been read to its end.
        settle();
        return crc_;
    }
    bool readError() const { return failed_; }

private:
    void settle()
    {
        pool_.wait(batch_);
        // Pieces are settled one after another, which keeps the total in file order. Setting
        // parts_ to 0 afterwards makes a repeated call add nothing.
        for (int t = 0; t < parts_; ++t)
            crc_ = crc32Combine(crc_, part_[size_t(t)], crcPartAt(len_, parts_, t + 1) - crcPartAt(len_, parts_, t));
        parts_ = 0;
    }
    static constexpr size_t kPiece = size_t(2) << 20;
    QIODevice& in_;
    std::vector<uint8_t> buf_[2];
    int cur_ = 0;
    pw::WorkPool& pool_ = pw::WorkPool::shared();
    pw::WorkPool::Batch batch_;
    // A piece of 2 MiB makes at most 2 MiB / 256 KiB = 8 parts. Larger pieces or a smaller
    // kCrcPiece must not lead to more than 16.
    uint32_t part_[16] = {};
    int parts_ = 0;
    size_t len_ = 0;
    uint32_t crc_ = 0;
    bool failed_ = false;
};

} // namespace

DecodeResult decode(QByteArrayView bytes, Drawing& out)
{
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const size_t n = size_t(bytes.size());
    DecodeResult res;
    Payload pl;
    if (!checkHeader(p, n, n, res, pl))
        return res;
    if (crc32Wide(p + kHeaderSize, size_t(pl.len)) != pl.crc) {
        // damagedResult starts from a fresh result, so the version found in the header is carried
        // over by hand.
        const uint16_t v = res.version;
        res = damagedResult(damagedAt(u"ファイルの検査値が合いません"));
        res.version = v;
        return res;
    }
    Reader r(p + kHeaderSize, size_t(pl.len));
    DecodeResult d = decodePayload(r, pl.kind, out);
    d.version = res.version;
    return d;
}

DecodeResult decode(QIODevice& in, Drawing& out)
{
    uint8_t head[kHeaderSize];
    // The device must stand at its start, because the length in the header is compared with the
    // size of the whole device. A short read is left to checkHeader, which tells a foreign file
    // from one cut off.
    const qint64 have = in.read(reinterpret_cast<char*>(head), kHeaderSize);
    DecodeResult res;
    if (have < 0) {
        res.fault = Fault::Unreadable;
        return res;
    }
    Payload pl;
    if (!checkHeader(head, size_t(have), size_t(std::max<qint64>(in.size(), 0)), res, pl))
        return res;
    DeviceFeed feed(in);
    Reader r(&feed, size_t(pl.len));
    // Here decoding runs ahead of the checksum, so the drawing stays in a local until the checksum
    // has been compared.
    Drawing d;
    DecodeResult got = decodePayload(r, pl.kind, d);
    got.version = res.version;
    // The checksum covers the whole payload: what is left is read too, and a mismatch is what
    // the file is refused for, as when the bytes are checked before decoding.
    r.unlimit();
    // The decoder may have stopped inside a section, with its limit still set; without lifting
    // that, the skip would end there and the checksum would miss the rest.
    r.skip(r.left());
    // Tested before the checksum, since a payload not read to its end would give a wrong sum and
    // be reported as damage instead of a read error.
    if (feed.readError()) {
        res.fault = Fault::Unreadable;
        return res;
    }
    if (feed.crc() != pl.crc) {
        res = damagedResult(damagedAt(u"ファイルの検査値が合いません"));
        res.version = got.version;
        return res;
    }
    if (got.fault == Fault::None)
        out = std::move(d);
    return got;
}

} // namespace pwcodec

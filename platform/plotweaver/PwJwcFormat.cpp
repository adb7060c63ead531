/*
 * Turns the bytes of a JWW file into a Drawing and back. The header and record templates run with
 * either In or Out as their stream, so a single sequence of calls fixes the field order for both
 * directions, and the stream's version decides which fields exist. Reading goes from decode
 * through decodeWith to the header, the main record list and the block definitions; encode writes
 * the same sections in the same order. Class tags are numbered across the whole archive, so one
 * map has to serve the main list and every block. Damaged input is reported by throwing Bad, which
 * decode turns into a false result and a reason.
 */
#include "PwJwcFormat.h"

#include "text/Cp932.h"

#include <cmath>
#include <cstring>
#include <map>

namespace pwjwc {

namespace {

constexpr char kMagic[] = "JwwData.";
constexpr char kDosMagic[] = "jw_cad(c)data";
// Exclusive limit on the size of each record value; coords and body apply it when reading only.
constexpr double kMaxCoord = 1e12;
// The base takes 4 + 1 + 2 + 2 + 2 + 2 = 13 bytes without the pen width that version 351 adds.
// readCount divides by this, so it must stay a lower bound: a larger value would refuse valid
// short lists.
constexpr size_t kMinRecord = 2 + 13;  // a class tag and the shortest base
constexpr int kMaxClassName = 64;

struct Bad {
    QString why;
};

// Being noreturn lets functions such as kindOf end in a call to it without returning a value.
[[noreturn]] void fail(const QString& why) { throw Bad{why}; }

// ------------------------------------------------------------------ archive primitives

class In {
public:
    // Keeps a pointer into the array and copies nothing, so the array must outlive the reader and
    // stay unchanged.
    explicit In(const QByteArray& b) : p_(reinterpret_cast<const uint8_t*>(b.constData())), n_(size_t(b.size())) {}
    // Tested with if constexpr in the shared templates, so checks and resets meant for reading are
    // not compiled into the writing side.
    static constexpr bool reading = true;
    // Must be set from the file before any version-dependent template runs; decodeWith does so
    // right after the range check.
    uint32_t version = 0;
    int timeBytes = 4;

    size_t left() const { return n_ - at_; }
    void need(size_t k) const
    {
        // Comparing with what is left, rather than adding k to the position, cannot overflow. As
        // every read passes here first, at_ never exceeds n_ and left() never wraps below zero.
        if (k > left())
            fail(QStringLiteral("ファイルが途中で終わっています"));
    }
    void u8(uint8_t& v)
    {
        need(1);
        v = p_[at_++];
    }
    void u16(uint16_t& v)
    {
        need(2);
        v = uint16_t(p_[at_] | p_[at_ + 1] << 8);
        at_ += 2;
    }
    void u32(uint32_t& v)
    {
        need(4);
        // Each byte is widened before the shift, so a high top byte is not shifted into the sign
        // bit of an int. The result does not depend on the machine's byte order.
        v = uint32_t(p_[at_]) | uint32_t(p_[at_ + 1]) << 8 | uint32_t(p_[at_ + 2]) << 16 | uint32_t(p_[at_ + 3]) << 24;
        at_ += 4;
    }
    void u64(uint64_t& v)
    {
        uint32_t lo = 0, hi = 0;
        u32(lo);
        u32(hi);
        v = uint64_t(hi) << 32 | lo;
    }
    void f64(double& v)
    {
        need(8);
        // Copied with memcpy because the offset is rarely a multiple of eight. Unlike the
        // integers, the bytes are taken in the machine's own order.
        std::memcpy(&v, p_ + at_, 8);
        at_ += 8;
    }
    void bytes(QByteArray& s, size_t k)
    {
        need(k);
        s = QByteArray(reinterpret_cast<const char*>(p_ + at_), qsizetype(k));
        at_ += k;
    }
    // A length-prefixed string: one byte, 0xFF then two bytes, 0xFFFF then four bytes. The
    // prefix 0xFF 0xFFFE announces UTF-16 characters, with the length prefix again after it.
    void str(QByteArray& s)
    {
        bool wide = false;
        uint32_t len = readLen(wide);
        if (wide) {
            // The length counts UTF-16 units, two bytes each. With 5 bytes left, 3 units exceed 5
            // / 2 = 2, and need(6) then throws before anything is allocated.
            if (len > left() / 2)
                need(size_t(len) * 2);
            QByteArray raw;
            bytes(raw, size_t(len) * 2);
            // Wide strings are converted here, while narrow ones are kept byte for byte, so
            // callers get plain byte strings in both cases.
            s = ptext::toCp932(QString::fromUtf16(reinterpret_cast<const char16_t*>(raw.constData()), qsizetype(len)));
            return;
        }
        bytes(s, len);
    }

private:
    uint32_t readLen(bool& wide)
    {
        uint8_t b = 0;
        u8(b);
        if (b != 0xFF)
            return b;
        uint16_t w = 0;
        u16(w);
        if (w == 0xFFFE) {
            // The flag is already set when the marker shows up a second time, so the recursion
            // goes one level deep at most, whatever the input.
            if (wide)
                fail(QStringLiteral("文字列の長さが壊れています"));
            wide = true;
            return readLen(wide);
        }
        if (w != 0xFFFF)
            return w;
        uint32_t d = 0;
        u32(d);
        return d;
    }

    const uint8_t* p_;
    size_t n_;
    size_t at_ = 0;
};

class Out {
public:
    static constexpr bool reading = false;
    uint32_t version = kWriteVersion;
    int timeBytes = 4;
    QByteArray b;

    // The writers take const references so that the shared templates can pass the same variable to
    // either stream: In fills it, Out only reads it.
    void u8(const uint8_t& v) { b.append(char(v)); }
    void u16(const uint16_t& v)
    {
        b.append(char(v & 0xFF));
        b.append(char(v >> 8));
    }
    void u32(const uint32_t& v)
    {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    }
    void u64(const uint64_t& v)
    {
        u32(uint32_t(v));
        u32(uint32_t(v >> 32));
    }
    void f64(const double& v)
    {
        char c[8];
        std::memcpy(c, &v, 8);
        b.append(c, 8);
    }
    void str(const QByteArray& s)
    {
        const auto n = uint32_t(s.size());
        // Lengths that would collide with a marker move to the next longer form. 254 fits in one
        // byte; 300 becomes FF 2C 01; 65534 would read as the UTF-16 marker FFFE, so it is written
        // as FF FF FF FE FF 00 00.
        if (n < 0xFF) {
            u8(uint8_t(n));
        } else if (n < 0xFFFE) {
            u8(0xFF);
            u16(uint16_t(n));
        } else {
            u8(0xFF);
            u16(0xFFFF);
            u32(n);
        }
        b.append(s);
    }
};

// Runs of settings we keep no value of: written as the defaults given, read and dropped.
template <class IO>
void u32s(IO& io, int n, uint32_t value = 0)
{
    for (int i = 0; i < n; ++i) {
        // Set afresh on each round, because reading overwrites it with the file's value.
        uint32_t v = value;
        io.u32(v);
    }
}
template <class IO>
void f64s(IO& io, int n, double value = 0)
{
    for (int i = 0; i < n; ++i) {
        double v = value;
        io.f64(v);
    }
}
template <class IO>
void strs(IO& io, int n)
{
    for (int i = 0; i < n; ++i) {
        QByteArray s;
        io.str(s);
    }
}

// ------------------------------------------------------------------ header

// Jw_cad's own screen colours of pens 0-9 on a white background (0x00BBGGRR).
constexpr uint32_t kPenRgb[10] = {0xFFFFFF, 0xFFFF00, 0x000000, 0x00FF00, 0x00FFFF,
                                  0xC000C0, 0xFF2020, 0x808000, 0x0000A0, 0xC0C0C0};

// The scale and layer states are stored per group, each group followed by its own 16 layers, so
// the loops cannot be split into one pass over groups and one over layers.
template <class IO>
void groups(IO& io, Drawing& d)
{
    io.u32(d.writeGroup);
    for (Group& g : d.groups) {
        io.u32(g.state);
        io.u32(g.writeLayer);
        io.f64(g.scale);
        io.u32(g.protect);
        for (int l = 0; l < 16; ++l) {
            io.u32(g.layState[size_t(l)]);
            io.u32(g.layProtect[size_t(l)]);
        }
    }
}

// Has no version test: this block takes 156 bytes in every version accepted. Even a header-only
// read must step through it, since the layer names come right after it.
template <class IO>
void settingsBeforeNames(IO& io)
{
    u32s(io, 14);     // unused
    u32s(io, 5);      // dimension settings (0: not stored)
    u32s(io, 1);      // unused
    u32s(io, 1);      // widest line drawn
    f64s(io, 2);      // printer origin
    f64s(io, 1, 1.0); // printer magnification
    u32s(io, 1);      // printer turn and reference point
    u32s(io, 1);      // scale-ruler mode
    f64s(io, 1);      // ruler smallest spacing
    f64s(io, 2);      // ruler spacing x, y
    f64s(io, 2);      // ruler origin
}

// All layer names come first, group by group, and the group names follow as a run of their own.
template <class IO>
void names(IO& io, Drawing& d)
{
    for (auto& g : d.layerNames)
        for (QByteArray& n : g)
            io.str(n);
    for (QByteArray& n : d.groupNames)
        io.str(n);
}

// Runs only on a full read. The first record count follows directly after the last value here, so
// one field too many or too few shifts everything behind it.
template <class IO>
void settingsAfterNames(IO& io, Drawing& d)
{
    f64s(io, 1);           // shadow plane height
    f64s(io, 1, 35.0);     // latitude
    u32s(io, 1);           // 9-15 o'clock flag
    f64s(io, 1);           // wall shadow height
    f64s(io, 2);           // sky map height and diameter
    u32s(io, 1);           // 2.5D unit
    f64s(io, 1, 1.0);      // view magnification
    f64s(io, 2);           // view origin
    f64s(io, 1, 1.0);      // remembered view magnification
    f64s(io, 2);           // and origin
    // From version 300 on there are eight remembered views of 28 bytes (three doubles and a
    // number); before that, four of 24 bytes without the number.
    const int jumps = io.version >= 300 ? 8 : 4;
    for (int i = 0; i < jumps; ++i) {
        f64s(io, 1, 1.0);
        f64s(io, 2);
        if (io.version >= 300)
            u32s(io, 1);
    }
    if (io.version >= 300) {
        f64s(io, 3);
        u32s(io, 1);
        f64s(io, 3);
        u32s(io, 1);
    }
    f64s(io, 10);  // parallel-line spacings
    f64s(io, 1);   // both-side parallel stop
    for (size_t n = 0; n < 10; ++n) {
        // Zero counts as unset and takes the default. The default is stored in d, so the printer
        // colours below are written with the same value.
        if constexpr (!IO::reading)
            d.penRgb[n] = d.penRgb[n] ? d.penRgb[n] : kPenRgb[n];
        io.u32(d.penRgb[n]);
        u32s(io, 1, 1);  // screen width
    }
    for (size_t n = 0; n < 10; ++n) {
        // A copy, so that reading the printer colour does not replace the screen colour just kept
        // in d.
        uint32_t c = d.penRgb[n];
        io.u32(c);       // printer colour
        u32s(io, 1, 1);  // printer width
        f64s(io, 1, 0.3);  // point radius
    }
    constexpr uint32_t kDash[8] = {0xFFFF0000u, 0xFF00FF00u, 0xF0F0F0F0u, 0xFFFF0F0Fu,
                                   0xFFF0FFF0u, 0xFFFF0CCCu, 0xFFF0CF3Cu, 0xAAAAAAAAu};
    for (int n = 2; n <= 9; ++n) {
        u32s(io, 1, kDash[n - 2]);
        u32s(io, 1, 32);  // dots a unit
        u32s(io, 1, 1);   // pitch
        u32s(io, 1, 1);   // printer pitch
    }
    for (int n = 11; n <= 15; ++n)
        u32s(io, 5, 1);   // random lines
    for (int n = 16; n <= 19; ++n) {
        // Line types 16 to 19 reuse the first four patterns, with 64 where types 2 to 9 have 32.
        u32s(io, 1, kDash[n - 16]);
        u32s(io, 1, 64);
        u32s(io, 2, 1);
    }
    u32s(io, 11);  // point drawing, draw order, reversed drawing and search, print flags
    u32s(io, 1);   // drawing time
    u32s(io, 1);   // 2.5D eye flags
    u32s(io, 3);   // eye angles
    f64s(io, 5);   // eye heights and distances
    f64s(io, 1);   // last line length
    f64s(io, 2);   // last box sizes
    f64s(io, 1);   // last circle radius
    u32s(io, 1);   // solids in a colour of their own
    u32s(io, 1);   // that colour
    if (io.version >= 420) {
        // Reading starts from a cleared table. Writing pads a short table with zeros or cuts a
        // long one, because the format has exactly 257 entries here.
        if constexpr (IO::reading)
            d.extRgb.assign(257, 0);
        else
            d.extRgb.resize(257, 0);
        for (uint32_t& c : d.extRgb) {
            io.u32(c);
            u32s(io, 1, 1);
        }
        for (size_t n = 0; n < 257; ++n) {
            strs(io, 1);
            // Also a copy: the second colour of each entry is read and dropped, and the one from
            // the loop above stays.
            uint32_t c = d.extRgb[n];
            io.u32(c);
            u32s(io, 1, 1);
            f64s(io, 1, 0.3);
        }
        for (int n = 0; n <= 32; ++n)
            u32s(io, 4);
        for (int n = 0; n <= 32; ++n) {
            strs(io, 1);
            u32s(io, 1);
            f64s(io, 10);
        }
    }
    for (int i = 1; i <= 10; ++i) {  // text kinds 1-10
        // Default sizes grow by half a unit per kind: kind 1 gets 2.0 and kind 10 gets 2.0 + 0.5 *
        // 9 = 6.5, for width and height alike.
        const double s = 2.0 + 0.5 * (i - 1);
        f64s(io, 2, s);
        f64s(io, 1);
        u32s(io, 1, 1);
    }
    f64s(io, 2, 3.0);  // text being written: width, height
    f64s(io, 1);       // spacing
    u32s(io, 1, 1);    // colour
    u32s(io, 1, 3);    // kind
    f64s(io, 2);       // text tidying
    u32s(io, 1);       // base-point offsets used
    f64s(io, 6);       // the offsets
}

// ------------------------------------------------------------------ records

template <class IO>
void base(IO& io, Base& b)
{
    io.u32(b.curve);
    io.u8(b.penStyle);
    io.u16(b.penColor);
    // Files older than version 351 have no width field, so reading them leaves penWidth at its
    // initial value.
    if (io.version >= 351)
        io.u16(b.penWidth);
    io.u16(b.layer);
    io.u16(b.group);
    io.u16(b.flag);
}

template <class IO>
void coords(IO& io, Rec& r, int n)
{
    for (int i = 0; i < n; ++i)
        io.f64(r.v[size_t(i)]);
    if constexpr (IO::reading)
        for (int i = 0; i < n; ++i)
            if (!(std::fabs(r.v[size_t(i)]) < kMaxCoord))
                fail(QStringLiteral("図形の値が壊れています"));
}

template <class IO>
void body(IO& io, Rec& r)
{
    // The base has to come first, because penStyle and penColor decide below whether a point or a
    // solid carries extra fields.
    base(io, r.b);
    switch (r.kind) {
    case Rec::Sen:
        coords(io, r, 4);
        break;
    case Rec::Enko:
        coords(io, r, 7);
        io.u32(r.n);
        break;
    case Rec::Ten:
        coords(io, r, 2);
        io.u32(r.n);
        if (r.b.penStyle == 100) {
            io.u32(r.code);
            io.f64(r.v[2]);
            io.f64(r.v[3]);
            if constexpr (IO::reading)
                if (!(std::fabs(r.v[2]) < kMaxCoord) || !(std::fabs(r.v[3]) < kMaxCoord))
                    fail(QStringLiteral("図形の値が壊れています"));
        }
        break;
    case Rec::Moji:
        coords(io, r, 4);
        io.u32(r.n);
        // Not part of the coords call above, because r.n sits between the two groups of four
        // values in the file.
        for (int i = 4; i < 8; ++i)
            io.f64(r.v[size_t(i)]);
        if constexpr (IO::reading)
            for (int i = 4; i < 8; ++i)
                if (!(std::fabs(r.v[size_t(i)]) < kMaxCoord))
                    fail(QStringLiteral("文字の値が壊れています"));
        io.str(r.font);
        io.str(r.text);
        break;
    case Rec::Sunpou: {
        static constexpr Rec::Kind kParts[8] = {Rec::Sen, Rec::Moji, Rec::Sen, Rec::Sen,
                                                Rec::Ten, Rec::Ten, Rec::Ten, Rec::Ten};
        // A dimension holds a line and a text, and from version 420 also the mode and six more
        // parts. When writing, parts must already have exactly this many entries.
        const size_t n = io.version >= 420 ? 8 : 2;
        if constexpr (IO::reading) {
            r.parts.assign(n, Rec{});
            for (size_t i = 0; i < n; ++i)
                r.parts[i].kind = kParts[i];
        } else if (r.parts.size() != n) {
            fail(QStringLiteral("寸法の構成が違います"));
        }
        // Parts are stored as bare bodies without a class tag, so they use up no archive numbers
        // and their kinds must be set before they are read. None of them is itself a dimension, so
        // a read nests only one level.
        body(io, r.parts[0]);
        body(io, r.parts[1]);
        if (n == 8) {
            io.u16(r.sxfMode);
            for (size_t i = 2; i < 8; ++i)
                body(io, r.parts[i]);
        }
        break;
    }
    case Rec::Solid:
        coords(io, r, 8);
        if (r.b.penColor == 10)
            io.u32(r.rgb);
        break;
    case Rec::Block:
        coords(io, r, 5);
        io.u32(r.n);
        break;
    }
}

// Serves both directions: writeList stores these names and kindOf searches them. A new kind needs
// an entry here, in kindOf's list and in body.
const char* className(Rec::Kind k)
{
    switch (k) {
    case Rec::Sen: return "CDataSen";
    case Rec::Enko: return "CDataEnko";
    case Rec::Ten: return "CDataTen";
    case Rec::Moji: return "CDataMoji";
    case Rec::Sunpou: return "CDataSunpou";
    case Rec::Solid: return "CDataSolid";
    case Rec::Block: return "CDataBlock";
    }
    return "";
}

// The object archive's numbering: classes and objects share one count from 1.
struct InMap {
    std::vector<QByteArray> classOf;  // by index: the class name, empty for an object
    // Index 0 is a placeholder, as numbering starts at 1. Its empty name makes a reference to 0
    // fail like a reference to an object.
    InMap() { classOf.emplace_back(); }
};

// Returns the class name of the next object and reserves that object's number. For example, a
// first line defines class 1 and is object 2; a second line has tag 0x8001 and is object 3; a
// first arc then defines class 4 and is object 5. Skipping one object would make later references
// point to the wrong class.
QByteArray readClassTag(In& in, InMap& m)
{
    uint16_t tag = 0;
    in.u16(tag);
    uint32_t index = 0;
    if (tag == 0xFFFF) {
        uint16_t schema = 0, len = 0;
        // Read only to move past it; the version used for the fields is the one from the file
        // header.
        in.u16(schema);
        in.u16(len);
        if (len == 0 || len > kMaxClassName)
            fail(QStringLiteral("図形の種類名が壊れています"));
        QByteArray name;
        in.bytes(name, len);
        m.classOf.push_back(name);
        m.classOf.emplace_back();  // the object that follows
        return name;
    }
    // The long form, for class numbers that do not fit in the 15 bits of a short tag. The top bit
    // marks a class reference; without it the value would point back to an earlier object, which
    // is refused.
    if (tag == 0x7FFF) {
        uint32_t big = 0;
        in.u32(big);
        if (!(big & 0x80000000u))
            fail(QStringLiteral("同じ図形を二度指しています"));
        index = big & 0x7FFFFFFFu;
    } else if (tag & 0x8000) {
        index = tag & 0x7FFFu;
    } else {
        fail(tag == 0 ? QStringLiteral("空の図形があります") : QStringLiteral("同じ図形を二度指しています"));
    }
    if (index >= m.classOf.size() || m.classOf[index].isEmpty())
        fail(QStringLiteral("図形の種類の参照が壊れています"));
    // Taken as a copy, because the emplace_back that follows may move the vector's storage.
    const QByteArray name = m.classOf[index];
    m.classOf.emplace_back();
    return name;
}

uint32_t readCount(In& in, size_t least)
{
    uint16_t w = 0;
    in.u16(w);
    uint32_t n = w;
    if (w == 0xFFFF)
        in.u32(n);
    // Rejects an impossible count before the caller starts its loop. With 30 bytes left and a
    // least size of 15, a count of 3 fails. The division avoids the overflow a multiplication
    // could cause.
    if (least && n > in.left() / least)
        fail(QStringLiteral("図形の数が残りの大きさを超えています"));
    return n;
}

Rec::Kind kindOf(const QByteArray& name)
{
    for (Rec::Kind k : {Rec::Sen, Rec::Enko, Rec::Ten, Rec::Moji, Rec::Sunpou, Rec::Solid, Rec::Block})
        if (name == className(k))
            return k;
    fail(QStringLiteral("読めない種類の図形があります（%1）").arg(QString::fromLatin1(name.left(kMaxClassName))));
}

// Appends to out, and shares m with the caller so that numbering continues from one list to the
// next.
void readList(In& in, InMap& m, std::vector<Rec>& out)
{
    const uint32_t n = readCount(in, kMinRecord);
    for (uint32_t i = 0; i < n; ++i) {
        Rec r;
        r.kind = kindOf(readClassTag(in, m));
        body(in, r);
        out.push_back(std::move(r));
    }
}

void readBlocks(In& in, InMap& m, std::vector<BlockDef>& out)
{
    // The extra 8 bytes are the two numbers after the base, which every definition has, so this is
    // still a lower bound.
    const uint32_t n = readCount(in, kMinRecord + 8);
    for (uint32_t i = 0; i < n; ++i) {
        // The definition takes its number before its inner records take theirs; writeClassTag is
        // called in the same order when encoding.
        if (readClassTag(in, m) != "CDataList")
            fail(QStringLiteral("ブロック定義の種類が違います"));
        BlockDef b;
        base(in, b.b);
        in.u32(b.number);
        in.u32(b.referred);
        if (in.timeBytes == 8) {
            in.u64(b.time);
        } else {
            uint32_t t = 0;
            in.u32(t);
            b.time = t;
        }
        in.str(b.name);
        readList(in, m, b.recs);
        out.push_back(std::move(b));
    }
}

// One attempt at the whole file with a given width for the block time. It throws Bad on damage and
// may leave d partly filled, so decode gives it a scratch drawing.
void decodeWith(const QByteArray& bytes, Drawing& d, bool headerOnly, int timeBytes)
{
    In in(bytes);
    in.timeBytes = timeBytes;
    QByteArray magic;
    in.bytes(magic, 8);
    if (magic != kMagic)
        fail(QStringLiteral("JWWファイルではありません"));
    in.u32(d.version);
    // Checked before any version-dependent field is read, as the layout of other versions is not
    // covered by the tests below.
    if (d.version < kMinVersion || d.version > kMaxVersion)
        fail(QStringLiteral("読めない版（%1）のJWWファイルです").arg(d.version));
    in.version = d.version;
    in.str(d.memo);
    in.u32(d.paper);
    groups(in, d);
    settingsBeforeNames(in);
    names(in, d);
    if (headerOnly)
        return;
    settingsAfterNames(in, d);
    InMap m;
    readList(in, m, d.recs);
    readBlocks(in, m, d.blocks);
    // Version 7 files may carry pictures after the blocks; they are not read.
}

// ------------------------------------------------------------------ writing

struct OutMap {
    std::map<QByteArray, uint32_t> index;
    uint32_t next = 1;
};

// Counts exactly as readClassTag does: a new class takes one number and each object takes another.
void writeClassTag(Out& out, OutMap& m, const QByteArray& name)
{
    const auto it = m.index.find(name);
    if (it == m.index.end()) {
        out.u16(0xFFFF);
        out.u16(uint16_t(out.version));
        out.u16(uint16_t(name.size()));
        out.b.append(name);
        m.index[name] = m.next++;
    } else if (it->second < 0x7FFF) {
        out.u16(uint16_t(0x8000 | it->second));
    } else {
        out.u16(0x7FFF);
        out.u32(0x80000000u | it->second);
    }
    ++m.next;  // the object
}

void writeCount(Out& out, size_t n)
{
    // 0xFFFF is the escape value, so a count of exactly 65535 already needs the long form: FF FF,
    // then FF FF 00 00.
    if (n < 0xFFFF) {
        out.u16(uint16_t(n));
    } else {
        out.u16(0xFFFF);
        out.u32(uint32_t(n));
    }
}

void writeList(Out& out, OutMap& m, const std::vector<Rec>& recs)
{
    writeCount(out, recs.size());
    for (const Rec& r0 : recs) {
        // The shared body template takes a non-const reference, since it also reads, so each
        // record is copied first.
        Rec r = r0;
        writeClassTag(out, m, className(r.kind));
        body(out, r);
    }
}

} // namespace

bool isJww(const QByteArray& head) { return head.startsWith(kMagic); }
bool isDosJwc(const QByteArray& head) { return head.startsWith(kDosMagic); }

bool decode(const QByteArray& bytes, Drawing& out, QString& why, bool headerOnly)
{
    // The block time is four bytes in the files we know; eight is tried when four fails.
    for (int timeBytes : {4, 8}) {
        // A new drawing for each attempt, so nothing from a failed one remains; the caller's out
        // is assigned only after success.
        Drawing d;
        try {
            decodeWith(bytes, d, headerOnly, timeBytes);
            out = std::move(d);
            return true;
        } catch (const Bad& b) {
            // If both widths fail, the reason from the four-byte attempt is the one reported.
            if (timeBytes == 4)
                why = b.why;
            // A header-only read stops before the blocks, so the other time width could not change
            // the result.
            if (headerOnly)
                break;
        } catch (const std::bad_alloc&) {
            why = QStringLiteral("メモリが足りません");
            return false;
        }
    }
    return false;
}

// Always writes kWriteVersion, whatever version the drawing was read from. It works on a copy
// because the templates need non-const references and settingsAfterNames fills in default colours.
QByteArray encode(const Drawing& d0)
{
    Drawing d = d0;
    Out out;
    out.version = kWriteVersion;
    // Exactly eight characters, without the terminating zero, to match the eight bytes decodeWith
    // compares.
    out.b.append(kMagic, 8);
    out.u32(kWriteVersion);
    out.str(d.memo);
    out.u32(d.paper);
    groups(out, d);
    settingsBeforeNames(out);
    names(out, d);
    settingsAfterNames(out, d);
    // Shared by the main list and all blocks, so a class first used in the main list is only
    // referred to by number inside a block.
    OutMap m;
    writeList(out, m, d.recs);
    writeCount(out, d.blocks.size());
    for (const BlockDef& b0 : d.blocks) {
        BlockDef b = b0;
        writeClassTag(out, m, "CDataList");
        base(out, b.b);
        out.u32(b.number);
        out.u32(b.referred);
        // Written in four bytes, the width decode tries first.
        out.u32(uint32_t(b.time));
        out.str(b.name);
        writeList(out, m, b.recs);
    }
    return out.b;
}

} // namespace pwjwc

#include "PwFile.h"

#include "PwDocument.h"
#include "text/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cstring>

using namespace pwfile;

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// ------------------------------------------------------------------ drawing user area

// The document shows its own user area (bytes and recorded string lengths) only in its dump,
// which costs a pass over every element; an accessor, once the document has one, is used instead.
template <typename Doc>
pw::UserArea docAreaOf(const Doc& doc)
{
    if constexpr (requires { doc.userArea(); }) {
        return doc.userArea();
    } else {
        pw::UserArea a;
        if (doc.GetUserAreaSize() == 0)
            return a;
        const QString d = doc.dump();
        qsizetype at = d.indexOf(QLatin1String("\ndrawing"));
        if (at < 0)
            return a;
        at += 8;
        const qsizetype end = d.indexOf(QLatin1Char('\n'), at);
        const QStringList parts = d.mid(at, end - at).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& p : parts) {
            if (p.startsWith(QLatin1String("ua="))) {
                const QByteArray b = QByteArray::fromHex(p.mid(3).toLatin1());
                a.bytes.assign(b.begin(), b.end());
            } else if (p.startsWith(QLatin1Char('s'))) {
                const qsizetype c = p.indexOf(QLatin1Char(':'));
                a.strs.emplace_back(p.mid(1, c - 1).toInt(), p.mid(c + 1).toInt());
            }
        }
        return a;
    }
}

template <typename Doc>
void setDocArea(Doc& doc, const pw::UserArea& a)
{
    if constexpr (requires { doc.setUserArea(a); }) {
        doc.setUserArea(a);
        return;
    }
    doc.ClearUserArea();
    const int n = int(a.bytes.size());
    auto pair = [&](int i) { return int(int16_t(uint16_t(a.bytes[size_t(i)] | a.bytes[size_t(i + 1)] << 8))); };
    for (int i = 0; i + 1 < n; i += 2)
        doc.SetUserAreaInt(i, pair(i));
    if (n % 2 == 1) {
        if (n >= 2)
            doc.SetUserAreaInt(n - 2, pair(n - 2));
        else
            doc.SetUserAreaStr(1, QString());  // a one-byte area can only be a zero byte
    }
    // Strings last: a byte write over a recorded string would cut it.
    for (const auto& [off, len] : a.strs) {
        QString s(len, Qt::Uninitialized);
        for (int i = 0; i < len; ++i)
            s[i] = QChar(char16_t(a.bytes[size_t(off + 2 * i)] | a.bytes[size_t(off + 2 * i + 1)] << 8));
        doc.SetUserAreaStr(off, s);
    }
}

// ------------------------------------------------------------------ head

Head headOf(const PwDocument& doc, Kind kind)
{
    Head h;
    h.kind = kind;
    doc.GetDrawArea(h.area[0], h.area[1], h.area[2], h.area[3], h.area[4]);
    GridState& g = h.grid;
    doc.GetGridArea(g.x1, g.y1, g.x2, g.y2, g.pitchX, g.pitchY, g.stepX, g.stepY);
    doc.GetGridMode(g.disp, g.snap);
    doc.GetGridAngle(g.angleX, g.angleY);
    g.size = doc.GridSize();
    h.activeLayer = doc.currentAttr().line.layer;
    h.tables = doc.tables();
    h.docArea = docAreaOf(doc);
    return h;
}

void applyHead(PwDocument& doc, const Head& h)
{
    doc.SetDrawArea(h.area[0], h.area[1], h.area[2], h.area[3], h.area[4]);
    const GridState& g = h.grid;
    doc.SetGridArea(g.x1, g.y1, g.x2, g.y2, g.pitchX, g.pitchY, g.stepX, g.stepY);
    doc.SetGridMode(g.disp, g.snap);
    doc.SetGridAngle(g.angleX, g.angleY);
    doc.GridSize(g.size);
    // Layer 0 is unnamed first: a new name given to a named layer 0 of an empty drawing is
    // taken as a name for some other layer.
    doc.SetLayerNoInfo(0, QString(), false, true, true);
    for (int i = 0; i < pw::kLayerCount; ++i) {
        const pw::Layer& l = h.tables.layers[size_t(i)];
        doc.SetLayerNoInfo(i, l.name, i == h.activeLayer, l.visible, l.select);
    }
    for (int i = 0; i < pw::kPaletteSize; ++i)
        doc.PaletteColor(i, h.tables.palette[size_t(i)]);
    for (int i = 0; i < pw::kLineTypeCount; ++i) {
        const pw::LineTypeDef& d = h.tables.lineTypes[size_t(i)];
        doc.SetLineTypeDef(i, int(d.pitches.size()), d.pitches, d.name);
        doc.LineTypeFigureColor(i, d.figColor);
        for (int s = 0; s < pw::kLineTypeSegments; ++s) {
            doc.ClearLineTypeFig(i, s);
            for (const pw::LineFig& f : d.figs[size_t(s)]) {
                const auto& v = f.v;
                if (f.kind == 1)
                    doc.AddLineTypeStrokeset(i, s, v[0], v[1], v[2], v[3]);
                else if (f.kind == 2)
                    doc.AddLineTypeFigCircle(i, s, v[0], v[1], v[2]);
                else
                    doc.AddLineTypeFigArc(i, s, v[0], v[1], v[2], v[3], v[4]);
            }
        }
    }
    setDocArea(doc, h.docArea);
}

// ------------------------------------------------------------------ elements

// Keeps the current group and tag of the document while elements are put in.
struct KeepCurrent {
    PwDocument& doc;
    QString group;
    int tag;
    explicit KeepCurrent(PwDocument& d) : doc(d), group(d.GetCurrentGroup()), tag(d.GetCurrentTag())
    {
        doc.SetCurrentGroup(QString());
        doc.SetCurrentTag(0);
    }
    ~KeepCurrent()
    {
        doc.SetCurrentGroup(group);
        doc.SetCurrentTag(tag);
    }
};

// The document has no member that puts a whole record in: a placeholder point takes the next
// number and is then turned into the record. Placeholders stand apart, as the spatial index
// slows to a crawl finding one among many at the same place.
int placeholder(PwDocument& doc, int i)
{
    return doc.AddPoint(double(i), -1e6);
}

bool turnInto(PwDocument& doc, int no, pw::Elm&& e, double zShift)
{
    return doc.modify(no, [&](pw::Elm& x) {
        e.z += zShift;
        x = std::move(e);
        return true;
    });
}

// Numbers are kept (shifted behind the elements present) unless the file's numbers are so
// sparse that keeping their gaps would cost more than the drawing itself.
void addElements(PwDocument& doc, std::vector<pw::Elm>&& elms)
{
    if (elms.empty())
        return;
    KeepCurrent keep(doc);
    const int base = doc.lastElmNo();
    const int64_t maxNo = elms.back().no;
    const int64_t count = int64_t(elms.size());
    const bool keepNumbers = maxNo <= count * 16 + 16384 && base + maxNo < int64_t(INT32_MAX) - 3;
    const int nSlots = int(keepNumbers ? maxNo : count);

    std::vector<int> made;
    made.reserve(size_t(nSlots));
    for (int i = 0; i < nSlots; ++i) {
        const int no = placeholder(doc, i);
        if (no <= 0)
            break;
        made.push_back(no);
    }
    if (made.empty())
        return;
    // Drawing order: the file's order, in front of what was there.
    const double zShift = doc.elm(made.front())->z - 1e9;
    auto newNo = [&](int fileNo) -> int {
        if (keepNumbers)
            return fileNo >= 1 && fileNo <= int(made.size()) ? made[size_t(fileNo - 1)] : 0;
        auto it = std::lower_bound(elms.begin(), elms.end(), fileNo, [](const pw::Elm& e, int n) { return e.no < n; });
        if (it == elms.end() || it->no != fileNo)
            return 0;
        const size_t rank = size_t(it - elms.begin());
        return rank < made.size() ? made[rank] : 0;
    };
    std::vector<int> target(elms.size());
    for (size_t i = 0; i < elms.size(); ++i)
        target[i] = newNo(elms[i].no);
    for (pw::Elm& e : elms)
        if (e.extra && !e.extra->refs.empty()) {
            for (int& r : e.exMut().refs)
                r = newNo(r);  // a boundary the file does not hold names no element
        }
    std::vector<bool> used(made.size(), false);
    // Members before records: a record whose group has no member yet is removed at once.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < elms.size(); ++i) {
            if ((elms[i].type == pw::kGroupRec) != (pass == 1) || target[i] <= 0)
                continue;
            const int no = target[i];
            used[size_t(keepNumbers ? elms[i].no - 1 : int(i))] = turnInto(doc, no, std::move(elms[i]), zShift);
        }
    std::vector<int> gaps;
    for (size_t i = 0; i < made.size(); ++i)
        if (!used[i] && !doc.IsDeleted(made[i]))
            gaps.push_back(made[i]);
    if (!gaps.empty())
        doc.Delete(int(gaps.size()), gaps);
}

// ------------------------------------------------------------------ reading

// Reads and decodes a file of any kind, with the Japanese text of what stopped it.
bool decodeDescribed(QByteArrayView bytes, const QString& path, Drawing& d, QString* error)
{
    const DecodeResult r = decode(bytes, d);
    switch (r.fault) {
    case Fault::None:
        return true;
    case Fault::NotOurs:
        setError(error, QStringLiteral("ファイル「%1」は図面ファイルではありません。").arg(shown(path)));
        return false;
    case Fault::Newer:
        setError(error, QStringLiteral("ファイル「%1」は新しい形式（版 %2）で保存されているため読み込めません。")
                            .arg(shown(path))
                            .arg(r.version));
        return false;
    case Fault::Damaged:
        break;
    }
    setError(error, QStringLiteral("ファイル「%1」は壊れているため読み込めません（%2）。").arg(shown(path), r.detail));
    return false;
}

bool readBytes(const QString& path, QByteArray& bytes, QString* error)
{
    QString why;
    if (ptext::readFile(path, bytes, &why))
        return true;
    setError(error, why.isEmpty() ? QStringLiteral("ファイル「%1」を読み込めません。").arg(shown(path)) : why);
    return false;
}

bool decodeForDrawing(QByteArrayView bytes, const QString& path, Drawing& d, QString* error)
{
    if (!decodeDescribed(bytes, path, d, error))
        return false;
    if (d.head.kind != Kind::Part)
        return true;
    setError(error, QStringLiteral("ファイル「%1」は部品ファイルです。図面としては読み込めません。").arg(shown(path)));
    return false;
}

bool readPartFile(const QString& path, Drawing& d, QString* error)
{
    QByteArray bytes;
    if (!readBytes(path, bytes, error) || !decodeDescribed(bytes, path, d, error))
        return false;
    if (d.head.kind != Kind::Part) {
        setError(error, QStringLiteral("ファイル「%1」は部品ファイルではありません。").arg(shown(path)));
        return false;
    }
    return true;
}

bool write(const QString& path, const QByteArray& bytes, QString* error)
{
    QString why;
    if (ptext::replaceFile(path, bytes, &why, false))
        return true;
    setError(error, why.isEmpty() ? QStringLiteral("ファイル「%1」を保存できません。").arg(shown(path)) : why);
    return false;
}

const pw::Elm* partDef(const PwDocument& doc, const QString& name)
{
    // The newest definition of a name is the one parts are placed from.
    for (int n = doc.lastElmNo(); n >= 1; --n)
        if (const pw::Elm* e = doc.elm(n); e && e->type == pw::kPartDef && e->ex().name == name)
            return e;
    return nullptr;
}

void placedNames(const pw::Elm& e, QStringList& out)
{
    for (const pw::Elm& m : e.ex().members) {
        if (m.type == pw::kPart && !m.ex().name.isEmpty() && !out.contains(m.ex().name))
            out << m.ex().name;
        placedNames(m, out);
    }
}

} // namespace

namespace PwFile {

Kind kindForPath(const QString& path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("drf"))
        return Kind::Frame;
    if (ext == QLatin1String("ppp"))
        return Kind::Pattern;
    return Kind::Drawing;
}

QByteArray encodeDrawing(const PwDocument& doc, Kind kind)
{
    const Head h = headOf(doc, kind);
    std::vector<const pw::Elm*> elms;
    elms.reserve(size_t(doc.liveCount()));
    for (int n = 1; n <= doc.lastElmNo(); ++n)
        if (const pw::Elm* e = doc.elm(n))
            elms.push_back(e);
    return encode(h, elms);
}

bool SaveFile(const PwDocument& doc, const QString& cPath, QString* error)
{
    if (cPath.isEmpty()) {
        setError(error, QStringLiteral("保存先のファイル名がありません。"));
        return false;
    }
    return write(cPath, encodeDrawing(doc, kindForPath(cPath)), error);
}

bool loadDrawingBytes(PwDocument& doc, QByteArrayView bytes, const QString& pathForMessage, QString* error)
{
    Drawing d;
    if (!decodeForDrawing(bytes, pathForMessage, d, error))
        return false;
    applyHead(doc, d.head);
    addElements(doc, std::move(d.elms));
    return true;
}

bool LoadFile(PwDocument& doc, const QString& cPath, QString* error)
{
    QByteArray bytes;
    if (!readBytes(cPath, bytes, error))
        return false;
    return loadDrawingBytes(doc, bytes, cPath, error);
}

bool SavePartFile(const PwDocument& doc, const QString& cPartName, const QString& cPath, QString* error)
{
    const pw::Elm* def = partDef(doc, cPartName);
    if (!def || cPartName.isEmpty()) {
        setError(error, QStringLiteral("部品「%1」の定義がありません。").arg(cPartName));
        return false;
    }
    // The definitions its members place travel with it, so the file places whole.
    std::vector<pw::Elm> defs{*def};
    QStringList names{cPartName};
    for (size_t i = 0; i < defs.size(); ++i) {
        QStringList inner;
        placedNames(defs[i], inner);
        for (const QString& n : inner)
            if (!names.contains(n))
                if (const pw::Elm* d = partDef(doc, n)) {
                    names << n;
                    defs.push_back(*d);
                }
    }
    std::vector<const pw::Elm*> ptrs;
    for (size_t i = 0; i < defs.size(); ++i) {
        defs[i].no = int(i) + 1;
        defs[i].group.clear();
        defs[i].tag = 0;
        ptrs.push_back(&defs[i]);
    }
    Head h;
    h.kind = Kind::Part;
    return write(cPath, encode(h, ptrs), error);
}

static bool loadParts(PwDocument& doc, const QString& cPath, bool replace, QString* error)
{
    Drawing d;
    if (!readPartFile(cPath, d, error))
        return false;
    std::vector<pw::Elm> add;
    std::vector<int> drop;
    for (pw::Elm& e : d.elms) {
        if (e.type != pw::kPartDef)
            continue;
        const bool have = partDef(doc, e.ex().name) != nullptr;
        if (have != replace)
            continue;
        if (replace)
            for (int n = 1; n <= doc.lastElmNo(); ++n)
                if (const pw::Elm* x = doc.elm(n); x && x->type == pw::kPartDef && x->ex().name == e.ex().name)
                    drop.push_back(n);
        e.group.clear();
        e.tag = 0;
        e.no = int(add.size()) + 1;
        add.push_back(std::move(e));
    }
    if (!drop.empty())
        doc.Delete(int(drop.size()), drop);
    addElements(doc, std::move(add));
    return true;
}

bool LoadPartFile(PwDocument& doc, const QString& cPath, QString* error)
{
    return loadParts(doc, cPath, false, error);
}

bool ReloadPartFile(PwDocument& doc, const QString& cPath, QString* error)
{
    return loadParts(doc, cPath, true, error);
}

} // namespace PwFile

/*
 * Moves drawings and part definitions between a PwDocument and files. Saving collects the
 * document's settings into a Head, gathers its elements in number order, and hands both to the
 * encoder. Loading runs the other way: the file is first decoded into a local Drawing, and the
 * document is touched only once that has succeeded and the kind fits, so a file refused up to then
 * leaves it as it was. Loaded elements join those already present, renumbered behind them and
 * shifted in drawing order. Failures come back as false, with a Japanese message through an error
 * pointer that may be null.
 */
#include "PwFile.h"

#include "PwDocument.h"
#include "PwWorkPool.h"
#include "text/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstring>

using namespace pwcodec;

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

// ------------------------------------------------------------------ head

Head headOf(const PwDocument& doc, Kind kind)
{
    Head h;
    h.kind = kind;
    // The five area values keep this order in the array, and applyHead passes them back in the
    // same one.
    doc.GetDrawArea(h.area[0], h.area[1], h.area[2], h.area[3], h.area[4]);
    GridState& g = h.grid;
    doc.GetGridArea(g.x1, g.y1, g.x2, g.y2, g.pitchX, g.pitchY, g.stepX, g.stepY);
    doc.GetGridMode(g.disp, g.snap);
    doc.GetGridAngle(g.angleX, g.angleY);
    g.size = doc.GridSize();
    h.activeLayer = doc.currentAttr().line.layer;
    // applyHead does not set this number on the document; the loaders pass it to addElements as
    // fileLast.
    h.lastNo = doc.lastElmNo();
    h.tables = doc.tables();
    h.docArea = doc.drawingUserArea();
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
    // The tables go in before the current layer is chosen, because the name, visibility and
    // selection passed below are that layer's own values from the same tables.
    doc.setTables(h.tables);
    const pw::Layer& cur = h.tables.layers[size_t(h.activeLayer)];
    doc.SetLayerNoInfo(h.activeLayer, cur.name, true, cur.visible, cur.select);
    doc.setDrawingUserArea(h.docArea);
}

// ------------------------------------------------------------------ elements

// Numbers are kept (shifted behind the numbers in use) unless the file's numbers are so sparse
// that keeping their gaps would cost more than the drawing itself; then they are closed up.
void addElements(PwDocument& doc, std::vector<pw::Elm>&& elms, int fileLast)
{
    // Also covers a part file that had nothing to add, and it must come before elms.back() below.
    if (elms.empty())
        return;
    const int64_t base = doc.lastElmNo();
    // The list has to be in ascending number order: back() is taken as its highest number and
    // newNo searches it by bisection. fileLast can lie higher when the last numbers in the file
    // have no element.
    const int64_t maxNo = std::max<int64_t>(elms.back().no, fileLast);
    const int64_t count = int64_t(elms.size());
    // With 100 elements, numbers up to 100 * 16 + 16384 = 17984 are kept; a file reaching 20000 is
    // closed up to 1..100 behind base. The second test keeps the shifted numbers within int.
    const bool keepNumbers = maxNo <= count * 16 + 16384 && base + maxNo < int64_t(INT32_MAX) - 3;
    auto newNo = [&](int fileNo) -> int {
        // A reference outside 1..maxNo becomes 0. One that points into a gap is still shifted, so
        // it keeps pointing at a number without an element.
        if (keepNumbers)
            return fileNo >= 1 && fileNo <= maxNo ? int(base + fileNo) : 0;
        // Closed up, the new number is the element's position in the list. With base 50 and file
        // numbers 3, 900, 70000, a reference to 900 becomes 52, and one to 901 becomes 0.
        auto it = std::lower_bound(elms.begin(), elms.end(), fileNo, [](const pw::Elm& e, int n) { return e.no < n; });
        return it != elms.end() && it->no == fileNo ? int(base + (it - elms.begin()) + 1) : 0;
    };
    // Drawing order: the file's own, in front of the elements present.
    double minHere = INFINITY, maxFile = -INFINITY;
    // In an empty document minHere stays infinite, so the shift below is 0 and the file's z values
    // are kept.
    for (int n = 1; n <= doc.lastElmNo(); ++n)
        if (const pw::Elm* e = doc.elm(n))
            minHere = std::min(minHere, e->z);
    for (const pw::Elm& e : elms)
        maxFile = std::max(maxFile, e.z);
    // A lower z is further in front. If the file's highest z is 12 and the lowest here is 5, the
    // shift is -8: the file's rearmost element lands at 4, just ahead of everything present, and
    // distances within the file are unchanged.
    const double zShift = maxFile < minHere ? 0 : minHere - 1 - maxFile;
    if (keepNumbers) {
        // Each number is worked out from its own, so one pass on the pool's threads does it.
        pw::WorkPool& pool = pw::WorkPool::shared();
        const size_t n = elms.size();
        // Lists shorter than 32768 elements stay in one part; above that there is one part per
        // full 16384, up to the pool's width.
        const int parts = int(std::clamp<size_t>(n / 16384, 1, size_t(pool.width())));
        pool.forEach(parts, [&](int t) {
            // Neighbouring parts compute their shared border with the same formula, so the slices
            // meet without gap or overlap and no element is written by two threads. 40000 elements
            // in 2 parts give 0..19999 and 20000..39999.
            for (size_t i = n * size_t(t) / size_t(parts), end = n * size_t(t + 1) / size_t(parts); i < end; ++i) {
                pw::Elm& e = elms[i];
                if (e.extra && !e.extra->refs.empty())
                    for (int& r : e.exMut().refs)
                        r = newNo(r);
                e.no = newNo(e.no);
                e.z += zShift;
            }
        });
    } else {
        // Here newNo searches the old numbers in elms, so all new numbers and references are
        // worked out before the first number is overwritten. Merging the loops would make later
        // searches run over a half-renumbered list.
        std::vector<int> target(elms.size());
        for (size_t i = 0; i < elms.size(); ++i)
            target[i] = newNo(elms[i].no);
        for (pw::Elm& e : elms)
            if (e.extra && !e.extra->refs.empty())
                for (int& r : e.exMut().refs)
                    r = newNo(r);  // a boundary the file does not hold names no element
        for (size_t i = 0; i < elms.size(); ++i) {
            elms[i].no = target[i];
            elms[i].z += zShift;
        }
        std::vector<int>().swap(target);  // not held while the drawing indexes the elements
    }
    doc.restoreElements(std::move(elms));
    if (keepNumbers)
        doc.reserveNumbers(int(base + maxNo));
}

// ------------------------------------------------------------------ reading

// Reads and decodes a file of any kind, with the Japanese text of what stopped it.
bool described(const DecodeResult& r, const QString& path, QString* error)
{
    // Works on a result already decoded and only turns its fault into a message. Damaged leaves
    // the switch for the message at the end, which adds the decoder's detail.
    switch (r.fault) {
    case Fault::None:
        return true;
    case Fault::Unreadable:
        setError(error, QStringLiteral("ファイル「%1」を読み込めません。").arg(shown(path)));
        return false;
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

bool decodeDescribed(QByteArrayView bytes, const QString& path, Drawing& d, QString* error)
{
    return described(decode(bytes, d), path, error);
}

bool readBytes(const QString& path, QByteArray& bytes, QString* error)
{
    QString why;
    // The reader's own reason is preferred; the general message is used only when it gave none.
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

bool write(const QString& path, const QByteArray& bytes, QString* error, bool keepBak = true)
{
    QString why;
    // A replaced drawing keeps its previous version as <name>.bak, as every saved file here does.
    if (ptext::replaceFile(path, bytes, &why, keepBak))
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
    // Goes down through nested members at any depth and adds each name once, in order of first
    // appearance. Only names are gathered; the definitions behind them are followed by
    // SavePartFile.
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
    // Case does not matter, so "A.DRF" is a frame. Any other suffix, or none, means a drawing;
    // Part is never returned, as part files are written by SavePartFile alone.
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
    // Going up by number gives the ascending order addElements relies on when the file is read
    // back. Numbers without an element are skipped.
    for (int n = 1; n <= doc.lastElmNo(); ++n)
        if (const pw::Elm* e = doc.elm(n))
            elms.push_back(e);
    return encode(h, elms);
}

bool SaveFile(const PwDocument& doc, const QString& cPath, QString* error, bool keepBak)
{
    if (cPath.isEmpty()) {
        setError(error, QStringLiteral("保存先のファイル名がありません。"));
        return false;
    }
    return write(cPath, encodeDrawing(doc, kindForPath(cPath)), error, keepBak);
}

bool loadDrawingBytes(PwDocument& doc, QByteArrayView bytes, const QString& pathForMessage, QString* error)
{
    Drawing d;
    if (!decodeForDrawing(bytes, pathForMessage, d, error))
        return false;
    applyHead(doc, d.head);
    addElements(doc, std::move(d.elms), d.head.lastNo);
    return true;
}

bool LoadFile(PwDocument& doc, const QString& cPath, QString* error)
{
    Drawing d;
    {
        // Read a piece at a time: the file's bytes are never held whole beside its elements.
        QFile f(cPath);
        // The isFile test turns away directories before an open is tried.
        if (!QFileInfo(cPath).isFile() || !f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            setError(error, QStringLiteral("ファイル「%1」を開けません。").arg(shown(cPath)));
            return false;
        }
        if (!described(decode(f, d), cPath, error))
            return false;
        if (d.head.kind == Kind::Part) {
            setError(error, QStringLiteral("ファイル「%1」は部品ファイルです。図面としては読み込めません。").arg(shown(cPath)));
            return false;
        }
    }
    applyHead(doc, d.head);
    addElements(doc, std::move(d.elms), d.head.lastNo);
    return true;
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
    // defs grows while it is walked, so definitions placed by added ones are found too; the index
    // stays valid when push_back moves the storage. The names list ends cycles: if A places B and
    // B places A, each is stored once. A placed name without a definition is passed over.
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
    // Pointers are taken only now that defs has stopped growing, since an earlier push_back could
    // have left them dangling. The copies are numbered from 1, the requested part first, and the
    // document's own elements stay unchanged.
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
        // Plain loading takes only names the document lacks, and reloading only names it already
        // has. The rest are skipped without an error, so the call can succeed with nothing added.
        if (have != replace)
            continue;
        if (replace)
            for (int n = 1; n <= doc.lastElmNo(); ++n)
                if (const pw::Elm* x = doc.elm(n); x && x->type == pw::kPartDef && x->ex().name == e.ex().name)
                    drop.push_back(n);
        e.group.clear();
        e.tag = 0;
        // Fresh ascending numbers from 1, as addElements needs; it then shifts them behind the
        // document's own.
        e.no = int(add.size()) + 1;
        add.push_back(std::move(e));
    }
    // The old definitions go only after the whole file has been walked, because partDef must still
    // find them to decide what is replaced, and before the new ones are added.
    if (!drop.empty())
        doc.Delete(int(drop.size()), drop);
    addElements(doc, std::move(add), 0);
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

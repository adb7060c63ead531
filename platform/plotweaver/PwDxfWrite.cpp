/*
 * Turns a drawing into the bytes of an ASCII DXF file. The entities are written first, into a
 * buffer of their own, because writing them is what finds the layers, line types, text styles and
 * dimension blocks that the earlier sections of the file have to list. The header, tables and
 * blocks then go to the final buffer, followed by the buffered entities. Handles come from one
 * running counter, so the header's handle seed is filled in last. Everything goes through one
 * small output class that formats the group-code/value pairs, and writeDxf() at the end is the way
 * in.
 */
#include "PwDxfWrite.h"

#include "PwCompose.h"
#include "PwDocument.h"
#include "PwDxf.h"
#include "PwGeometry.h"

#include "text/Cp932.h"

#include <QRegularExpression>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

namespace pwdxf {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Handles of the fixed objects; everything else is numbered from kFirstFree in writing order.
enum : unsigned {
    // The fixed handles run from 1 to 0x11 and must stay below kFirstFree (0x20), or they would
    // collide with handles given out by newHandle(). They are constants because records and blocks
    // refer to each other before either is written.
    hVportTable = 1, hLtypeTable, hLayerTable, hStyleTable, hViewTable, hUcsTable, hAppidTable, hDimstyleTable,
    hBlockRecordTable, hRootDict, hGroupDict, hModelRecord, hPaperRecord, hModelBlock, hModelEnd, hPaperBlock,
    hPaperEnd, kFirstFree = 0x20
};

// A growing buffer of DXF pairs. Finished buffers can simply be joined byte by byte, which is how
// entities and dimension blocks written early end up in their later sections.
class Out {
public:
    QByteArray b;

    void raw(int code, std::string_view v)
    {
        // The code right-aligned in three places, as DXF files have it.
        char head[12], digits[8];
        int n = 0, d = 0;
        // Digits are collected from the last to the first and turned round below. The d == 0 test
        // makes code 0 give one digit, so it comes out as two blanks and a 0, while 330 needs no
        // padding.
        for (unsigned c = unsigned(code); d == 0 || c; c /= 10)
            digits[d++] = char('0' + c % 10);
        for (int k = d; k < 3; ++k)
            head[n++] = ' ';
        while (d)
            head[n++] = digits[--d];
        head[n++] = '\r';
        head[n++] = '\n';
        b.append(head, n);
        b.append(v.data(), qsizetype(v.size()));
        b.append("\r\n", 2);
    }
    void str(int code, const QByteArray& v) { raw(code, std::string_view(v.constData(), size_t(v.size()))); }
    void str(int code, const char* v) { raw(code, v); }
    void text(int code, const QString& v) { str(code, encode(v)); }
    // to_chars ignores the locale, so the digits are the same on every machine; real() relies on
    // this too for its decimal point.
    void integer(int code, int64_t v)
    {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        raw(code, std::string_view(buf, size_t(r.ptr - buf)));
    }
    void real(int code, double v)
    {
        // Minus zero compares equal to 0, so this one test catches it together with the infinities
        // and NaN. All of them are written as 0.0.
        if (!std::isfinite(v) || v == 0)
            v = 0;  // no minus zero, nothing a reader cannot parse
        char buf[40];
        // The shortest form that reads back as the same double. Two bytes are held back for the
        // ".0" that may follow.
        const auto r = std::to_chars(buf, buf + sizeof buf - 2, v);
        size_t n = size_t(r.ptr - buf);
        // A whole number such as 5 comes out of to_chars without a point and becomes 5.0, so it
        // still reads as a real. A value like 1e+20 already has an exponent and stays as it is.
        if (std::string_view(buf, n).find_first_of(".e") == std::string_view::npos) {
            buf[n++] = '.';
            buf[n++] = '0';
        }
        raw(code, std::string_view(buf, n));
    }
    // The y and z codes follow from the x code in steps of ten: code 13 writes 13, 23 and 33. The
    // drawing is flat, so z is 0.
    void point(int code, double x, double y)
    {
        real(code, x);
        real(code + 10, y);
        real(code + 20, 0);
    }
    // Handles are hexadecimal in upper case without a prefix: 31 is written as 1F. Handle 0 stands
    // for no owner.
    void handle(int code, unsigned h)
    {
        char buf[16];
        const auto r = std::to_chars(buf, buf + sizeof buf, h, 16);
        for (char* c = buf; c < r.ptr; ++c)
            *c = char(std::toupper(static_cast<unsigned char>(*c)));
        raw(code, std::string_view(buf, size_t(r.ptr - buf)));
    }

    // CP932, with \U+XXXX for what it cannot hold; line breaks would end the value.
    static QByteArray encode(const QString& s)
    {
        // Works on a copy in which each control character becomes one blank. A line feed left in
        // would end the value early, and the rest of the text would be read as a group code.
        QString t = s;
        for (QChar& c : t)
            if (c.unicode() < 0x20)
                c = QLatin1Char(' ');
        int bad = 0;
        QByteArray out = ptext::toCp932(t, &bad);
        // The usual case: the whole string fits CP932 and is converted in one go. Only when
        // something did not fit is it redone unit by unit.
        if (bad == 0)
            return out;
        out.clear();
        // Each UTF-16 unit is either converted alone or written as an escape with four hex digits,
        // so a unit 0x00E9 that CP932 lacks becomes \U+00E9.
        for (qsizetype i = 0; i < t.size(); ++i) {
            const QStringView one(t.constData() + i, 1);
            if (ptext::isCp932Encodable(one))
                out += ptext::toCp932(one);
            else
                out += QByteArray("\\U+") + QByteArray::number(t[i].unicode(), 16).toUpper().rightJustified(4, '0');
        }
        return out;
    }
};

// The names met while entities are written, in their exported and encoded form. Sorted containers
// drop duplicates and give the tables a fixed order, so the same drawing gives the same bytes.
struct Tables {
    std::set<QByteArray> layers, styles;
    std::map<QByteArray, int> lineTypes;  // name → the drawing's line type it came from
    std::set<QByteArray> hiddenLayers;
};

// Holds the state of one export. It keeps references to the document and settings, which must
// outlive it, and run() adds to its buffers and counters, so an object serves for one call.
class Writer {
public:
    Writer(const PwDocument& doc, const PwDxfSettings& s) : doc_(doc), s_(s) {}

    QByteArray run()
    {
        std::vector<const pw::Elm*> elms;
        // Element numbers start at 1 and may have gaps, for which elm() gives null. Group records
        // and part definitions carry no geometry to be placed; a part is written from its own
        // members.
        for (int n = 1; n <= doc_.lastElmNo(); ++n)
            if (const pw::Elm* e = doc_.elm(n); e && e->visible && e->type != pw::kGroupRec && e->type != pw::kPartDef)
                elms.push_back(e);
        // This has to come before tables() and the BLOCKS section: it fills tables_, dimBlocks_
        // and blockRecords_, which those only read out.
        for (const pw::Elm* e : elms)
            element(ents_, hModelRecord, *e);
        // These three names are referred to whether or not an element uses them: block frames lie
        // on layer 0, layer records name CONTINUOUS, and the dimension style points to the
        // STANDARD text style.
        tables_.layers.insert("0");
        tables_.lineTypes.emplace("CONTINUOUS", 0);
        tables_.styles.insert("STANDARD");
        for (int i = 0; i < pw::kLayerCount; ++i) {
            QString n;
            bool a, v, sel;
            // Elements on a hidden layer are still exported; the layer itself is marked as
            // switched off. The exported name is stored, since that is what the LAYER table is
            // looked up by.
            if (doc_.GetLayerNoInfo(i, n, a, v, sel) && !v)
                tables_.hiddenLayers.insert(layerName(i));
        }

        Out o;
        header(o);
        o.str(0, "SECTION");
        o.str(2, "CLASSES");
        o.str(0, "ENDSEC");
        tables(o);
        o.str(0, "SECTION");
        o.str(2, "BLOCKS");
        block(o, hModelBlock, hModelEnd, hModelRecord, "*Model_Space", false, {});
        block(o, hPaperBlock, hPaperEnd, hPaperRecord, "*Paper_Space", true, {});
        // The blocks were completed while the entities were being written. Their order matches
        // that of blockRecords_, as dimension() adds to both.
        for (const DimBlock& d : dimBlocks_) {
            o.b += d.head.b;
            o.b += d.body.b;
            o.b += d.tail.b;
        }
        o.str(0, "ENDSEC");
        o.str(0, "SECTION");
        o.str(2, "ENTITIES");
        o.b += ents_.b;
        o.str(0, "ENDSEC");
        o.str(0, "SECTION");
        o.str(2, "OBJECTS");
        // The smallest object section: a root dictionary with one entry, ACAD_GROUP, whose handle
        // leads to the empty dictionary after it.
        o.str(0, "DICTIONARY");
        o.handle(5, hRootDict);
        o.handle(330, 0);
        o.str(100, "AcDbDictionary");
        o.integer(281, 1);
        o.str(3, "ACAD_GROUP");
        o.handle(350, hGroupDict);
        o.str(0, "DICTIONARY");
        o.handle(5, hGroupDict);
        o.handle(330, hRootDict);
        o.str(100, "AcDbDictionary");
        o.integer(281, 1);
        o.str(0, "ENDSEC");
        o.str(0, "EOF");
        // The seed is known only now: it is the one header value written after the fact.
        char seed[16];
        // By now every newHandle() call has been made, so next_ is greater than each handle in the
        // file. A call after this point would give out a handle the seed says is free.
        std::snprintf(seed, sizeof seed, "%X", next_);
        // The search covers the variable name and group code as well as the mark, so a text in the
        // drawing that happens to read @@SEED@@ is left alone. encode() keeps line breaks out of
        // values, so no text can form the three lines.
        o.b.replace(QByteArray("$HANDSEED\r\n  5\r\n@@SEED@@"), QByteArray("$HANDSEED\r\n  5\r\n") + seed);
        return o.b;
    }

private:
    // One dimension's block, kept back until the BLOCKS section is written: the BLOCK pairs, the
    // drawn parts, and the ENDBLK pairs.
    struct DimBlock {
        Out head, body, tail;
    };
    const PwDocument& doc_;
    const PwDxfSettings& s_;
    Out ents_;
    Tables tables_;
    std::vector<DimBlock> dimBlocks_;
    std::vector<std::pair<QByteArray, unsigned>> blockRecords_;  // dimension blocks
    unsigned next_ = kFirstFree;
    // Set while the STYLE table is written and read by the DIMSTYLE table, so STYLE must come
    // first.
    unsigned hStandardStyle_ = 0;

    unsigned newHandle() { return next_++; }

    // The one way from a layer number to its DXF name, so that entities, the LAYER table and the
    // hidden set agree. A layer without a name goes by its number: layer 5 becomes "5" before the
    // user's layer map is applied.
    QByteArray layerName(int layer) const
    {
        QString name;
        bool a, v, sel;
        doc_.GetLayerNoInfo(layer, name, a, v, sel);
        if (name.isEmpty())
            name = QString::number(layer);
        return Out::encode(s_.exportLayer(name));
    }

    void header(Out& o)
    {
        o.str(0, "SECTION");
        o.str(2, "HEADER");
        o.str(9, "$ACADVER");
        o.str(1, "AC1015");
        o.str(9, "$DWGCODEPAGE");
        // Must name the code page that Out::encode() writes.
        o.str(3, "ANSI_932");
        o.str(9, "$HANDSEED");
        o.str(5, "@@SEED@@");
        o.str(0, "ENDSEC");
    }

    // The count goes out before the records, so each caller must know the number of records it is
    // about to write.
    void tableHead(Out& o, const char* name, unsigned h, int count)
    {
        o.str(0, "TABLE");
        o.str(2, name);
        o.handle(5, h);
        o.handle(330, 0);
        o.str(100, "AcDbSymbolTable");
        o.integer(70, count);
    }
    // Starts a table record and uses up one handle. DIMSTYLE passes 105, because that record type
    // has its handle under this code instead of 5.
    void record(Out& o, const char* kind, unsigned table, const char* sub, int handleCode = 5)
    {
        o.str(0, kind);
        o.handle(handleCode, newHandle());
        o.handle(330, table);
        o.str(100, "AcDbSymbolTableRecord");
        o.str(100, sub);
    }

    void tables(Out& o)
    {
        o.str(0, "SECTION");
        o.str(2, "TABLES");

        tableHead(o, "VPORT", hVportTable, 1);
        record(o, "VPORT", hVportTable, "AcDbViewportTableRecord");
        o.str(2, "*Active");
        o.integer(70, 0);
        o.real(10, 0), o.real(20, 0), o.real(11, 1), o.real(21, 1);
        o.real(12, 0), o.real(22, 0), o.real(40, 1000), o.real(41, 1.5);
        o.str(0, "ENDTAB");

        // The 2 extra are BYBLOCK and BYLAYER, written just below; they are not in the map.
        tableHead(o, "LTYPE", hLtypeTable, int(tables_.lineTypes.size()) + 2);
        for (const char* n : {"BYBLOCK", "BYLAYER"}) {
            record(o, "LTYPE", hLtypeTable, "AcDbLinetypeTableRecord");
            o.str(2, n);
            o.integer(70, 0);
            o.str(3, "");
            o.integer(72, 65);
            o.integer(73, 0);
            o.real(40, 0);
        }
        for (const auto& [name, type] : tables_.lineTypes) {
            // The dash pattern of the drawing's own line type, in millimetres.
            int count = 0;
            std::vector<int> pitches;
            QString n;
            doc_.GetLineTypeDef(type, count, pitches, n);
            std::vector<double> dashes(pitches.begin(), pitches.end());
            // CONTINUOUS stays a solid line whatever pattern the drawing's type behind that name
            // has, because layers rely on it.
            if (name == "CONTINUOUS")
                dashes.clear();
            // Code 40 is the length of one repeat, gaps included. Gaps are negative in DXF, so the
            // absolute values are added: 5 and -2 give 7.
            double len = 0;
            for (double d : dashes)
                len += std::fabs(d);
            record(o, "LTYPE", hLtypeTable, "AcDbLinetypeTableRecord");
            o.str(2, name);
            o.integer(70, 0);
            o.str(3, "");
            o.integer(72, 65);
            o.integer(73, int64_t(dashes.size()));
            o.real(40, len);
            for (double d : dashes) {
                o.real(49, d);
                o.integer(74, 0);
            }
        }
        o.str(0, "ENDTAB");

        tableHead(o, "LAYER", hLayerTable, int(tables_.layers.size()));
        for (const QByteArray& name : tables_.layers) {
            record(o, "LAYER", hLayerTable, "AcDbLayerTableRecord");
            o.str(2, name);
            o.integer(70, 0);
            o.integer(62, tables_.hiddenLayers.count(name) ? -7 : 7);  // negative: switched off
            o.str(6, "CONTINUOUS");
            o.integer(370, -3);
        }
        o.str(0, "ENDTAB");

        tableHead(o, "STYLE", hStyleTable, int(tables_.styles.size()));
        for (const QByteArray& name : tables_.styles) {
            // Must stand before record(), which takes this very handle for the style it starts.
            if (name == "STANDARD")
                hStandardStyle_ = next_;
            record(o, "STYLE", hStyleTable, "AcDbTextStyleTableRecord");
            o.str(2, name);
            o.integer(70, 0);
            o.real(40, 0);
            o.real(41, 1);
            o.real(50, 0);
            o.integer(71, 0);
            o.real(42, 2.5);
            // Styles are named after their exported font, so the name serves as the font entry
            // too. Only STANDARD has no font of its own and gets txt.
            o.str(3, name == "STANDARD" ? QByteArray("txt") : name);
            o.str(4, "");
        }
        o.str(0, "ENDTAB");

        tableHead(o, "VIEW", hViewTable, 0);
        o.str(0, "ENDTAB");
        tableHead(o, "UCS", hUcsTable, 0);
        o.str(0, "ENDTAB");

        tableHead(o, "APPID", hAppidTable, 1);
        record(o, "APPID", hAppidTable, "AcDbRegAppTableRecord");
        o.str(2, "ACAD");
        o.integer(70, 0);
        o.str(0, "ENDTAB");

        tableHead(o, "DIMSTYLE", hDimstyleTable, 1);
        o.str(100, "AcDbDimStyleTable");
        o.integer(71, 0);
        record(o, "DIMSTYLE", hDimstyleTable, "AcDbDimStyleTableRecord", 105);
        o.str(2, "STANDARD");
        o.integer(70, 0);
        o.handle(340, hStandardStyle_);
        o.str(0, "ENDTAB");

        // The model and paper space records plus one for each dimension block.
        tableHead(o, "BLOCK_RECORD", hBlockRecordTable, 2 + int(blockRecords_.size()));
        // Does not use record(), because that would draw a new handle. These handles were fixed
        // beforehand, and the entities and blocks already name them as their owner.
        auto br = [&](unsigned h, const QByteArray& name) {
            o.str(0, "BLOCK_RECORD");
            o.handle(5, h);
            o.handle(330, hBlockRecordTable);
            o.str(100, "AcDbSymbolTableRecord");
            o.str(100, "AcDbBlockTableRecord");
            o.str(2, name);
        };
        br(hModelRecord, "*Model_Space");
        br(hPaperRecord, "*Paper_Space");
        for (const auto& [name, h] : blockRecords_)
            br(h, name);
        o.str(0, "ENDTAB");
        o.str(0, "ENDSEC");
    }

    // Writes an empty block: BLOCK is followed at once by ENDBLK. Serves model and paper space,
    // whose contents are in the ENTITIES section or absent. The paper flag adds code 67 to both
    // ends.
    static void block(Out& o, unsigned begin, unsigned end, unsigned owner, const QByteArray& name, bool paper,
                      const QByteArray& flags)
    {
        o.str(0, "BLOCK");
        o.handle(5, begin);
        o.handle(330, owner);
        o.str(100, "AcDbEntity");
        if (paper)
            o.integer(67, 1);
        o.str(8, "0");
        o.str(100, "AcDbBlockBegin");
        o.str(2, name);
        o.integer(70, flags.isEmpty() ? 0 : flags.toInt());
        o.point(10, 0, 0);
        o.str(3, name);
        o.str(1, "");
        Out& e = o;
        e.str(0, "ENDBLK");
        e.handle(5, end);
        e.handle(330, owner);
        e.str(100, "AcDbEntity");
        if (paper)
            e.integer(67, 1);
        e.str(8, "0");
        e.str(100, "AcDbBlockEnd");
    }

    // ------------------------------------------------------------ entities

    void common(Out& o, const char* kind, unsigned owner, const pw::LineAttr& la, int color)
    {
        const QByteArray layer = layerName(la.layer);
        const QByteArray lt = Out::encode(s_.exportLineType(la.lineType));
        tables_.layers.insert(layer);
        // emplace keeps the first entry. If two of the drawing's line types are exported under one
        // name, the one met first supplies the dash pattern.
        tables_.lineTypes.emplace(lt, la.lineType);
        o.str(0, kind);
        o.handle(5, newHandle());
        o.handle(330, owner);
        o.str(100, "AcDbEntity");
        o.str(8, layer);
        o.str(6, lt);
        o.integer(62, s_.exportColor(color));  // AC1015 has no true colours
    }

    void lwpolyline(Out& o, unsigned owner, const pw::LineAttr& la, const std::vector<pw::geo::P>& pts, bool closed = false)
    {
        // Checked before common(), so that a path too short to draw leaves neither a broken entity
        // nor a used handle behind.
        if (pts.size() < 2)
            return;
        common(o, "LWPOLYLINE", owner, la, la.color);
        o.str(100, "AcDbPolyline");
        o.integer(90, int64_t(pts.size()));
        o.integer(70, closed ? 1 : 0);
        o.real(43, 0);
        for (const auto& p : pts) {
            o.real(10, p.x);
            o.real(20, p.y);
        }
    }

    // The way out for shapes without a DXF entity of their own: geo::flatten() turns them into
    // paths, and each becomes a separate polyline with the element's attributes.
    void flattened(Out& o, unsigned owner, const pw::Elm& e)
    {
        std::vector<pw::geo::Path> paths;
        pw::geo::flatten(e, paths);
        for (const auto& p : paths)
            lwpolyline(o, owner, e.attr, p);
    }

    bool figured(int lineType) const
    {
        // The number indexes the type table below, so one outside it counts as a plain line type.
        if (lineType < 0 || lineType >= pw::kLineTypeCount)
            return false;
        for (const auto& seg : doc_.tables().lineTypes[size_t(lineType)].figs)
            if (!seg.empty())
                return true;
        return false;
    }

    // One line of text. Our base point codes are column (left, middle, right) and row (lower,
    // middle, upper); DXF aligns the same way at its second point, baseline for our lower row.
    void textLine(Out& o, unsigned owner, const pw::Elm& e, const pw::TextAttr& t, const QString& line, double bx,
                  double by, int pos, double lx, double ly)
    {
        // The height is scaled by the user's factor. The width factor is width over height,
        // doubled if the half-pitch setting is on: width 2 and height 4 give 0.5 without it and
        // 1.0 with it. A height of zero or less would make the division meaningless, so 1.0 is
        // used.
        const double h = t.height2 / s_.DXFTextFactor();
        const double wf = t.height2 > 0 ? t.width2 / t.height2 / (s_.DXFTextHalfPitch() ? 0.5 : 1.0) : 1.0;
        const QByteArray style = Out::encode(s_.exportFont(t.font));
        tables_.styles.insert(style);
        QString value = line;
        // Two percent signs begin a control code in DXF text, and %%% stands for one sign. Once a
        // pair occurs, every sign is written that way: "5%%" becomes "5%%%%%%". A text with only
        // single signs needs no change.
        if (value.contains(QLatin1String("%%")))
            value.replace(QLatin1String("%"), QLatin1String("%%%"));
        // Position 5, for example, is column 2 and row 1: right and middle. It is written as 72 =
        // 2 and 73 = 2.
        const int col = pos % 3, row = pos / 3;
        common(o, "TEXT", owner, e.attr, t.color);
        o.str(100, "AcDbText");
        // For position 0 the base point is the lower-left corner itself. Otherwise code 10 takes
        // the corner worked out by the caller, and the real base point follows under code 11.
        o.point(10, pos == 0 ? bx : lx, pos == 0 ? by : ly);
        o.real(40, h);
        o.text(1, value);
        o.real(50, t.angle);
        // A zero, negative or non-finite width factor is replaced by 1.0, so that the text does
        // not collapse.
        o.real(41, wf > 0 && std::isfinite(wf) ? wf : 1.0);
        o.str(7, style);
        if (pos != 0) {
            o.integer(72, col);
            o.point(11, bx, by);
        }
        // The subclass mark is written twice: the vertical alignment, code 73, belongs after the
        // second one, while the horizontal code 72 stands in the first.
        o.str(100, "AcDbText");
        if (pos != 0)
            o.integer(73, row == 0 ? 0 : row == 1 ? 2 : 3);
    }

    // A single horizontal line goes out with its own base point and alignment, so it stays
    // editable as such. Text with line breaks or another direction is split into lines by
    // pw::textLines(), each placed as position 0.
    void text(Out& o, unsigned owner, const pw::Elm& e)
    {
        if (e.g.size() < 2)
            return;
        const pw::TextAttr t = e.ex().textAttr ? *e.ex().textAttr : pw::TextAttr{};
        QString s = e.ex().text;
        const bool multi = s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
        if (!multi && t.dir == 0) {
            std::vector<pw::geo::Path> boxes;
            pw::geo::textBoxes(e, boxes);
            // The base point is the last pair in g, whatever other points come before it.
            const double bx = e.g[e.g.size() - 2], by = e.g[e.g.size() - 1];
            // The first point of the first text box serves as the lower-left corner. Without boxes
            // the base point stands in for it.
            const double lx = boxes.empty() ? bx : boxes[0][0].x, ly = boxes.empty() ? by : boxes[0][0].y;
            textLine(o, owner, e, t, s, bx, by, std::clamp(t.position, 0, 8), lx, ly);
        } else {
            // Each line (or column) at its own lower-left corner, where the drawing shows it.
            for (const pw::Elm& l : pw::textLines(e))
                if (l.g.size() >= 2)
                    textLine(o, owner, e, t, l.ex().text, l.g[0], l.g[1], 0, l.g[0], l.g[1]);
        }
        if (e.type == pw::kText)  // the leader and the frame
            for (const pw::Elm& c : pw::components(e))
                if (c.type == pw::kPoly) {
                    std::vector<pw::geo::P> pts;
                    for (size_t i = 0; i + 1 < c.g.size(); i += 2)
                        pts.push_back({c.g[i], c.g[i + 1]});
                    lwpolyline(o, owner, c.attr, pts);
                }
    }

    // AC1015 holds colour numbers only: a paint's own colour goes out as the drawing colour
    // nearest to it, through the user's colour map like every other.
    int paletteNearest(const pw::Elm& e) const
    {
        // A negative rgb means that the element has no colour of its own.
        if (e.rgb < 0)
            return e.attr.color;
        int best = e.attr.color;
        int64_t bestD = INT64_MAX;
        for (int i = 0; i < pw::kPaletteSize; ++i) {
            const int64_t c = doc_.PaletteColor(i);
            const int64_t dr = ((c >> 16) & 255) - ((e.rgb >> 16) & 255), dg = ((c >> 8) & 255) - ((e.rgb >> 8) & 255),
                          db = (c & 255) - (e.rgb & 255);
            // Squared distance over the three channels. FE0000 against FF0000 gives 1 and 000000
            // gives 65025, so the first wins. As only a smaller distance replaces the best, equal
            // ones go to the lower colour number.
            const int64_t d = dr * dr + dg * dg + db * db;
            if (d < bestD)
                bestD = d, best = i;
        }
        return best;
    }

    // Writes both filled areas and named patterns. A paint is the pattern SOLID with the solid
    // flag set and the nearest palette colour; a hatch keeps its name, angle and scale.
    void hatch(Out& o, unsigned owner, const pw::Elm& e)
    {
        const bool solid = e.type == pw::kPaint;
        const auto& x = e.ex();
        common(o, "HATCH", owner, e.attr, solid ? paletteNearest(e) : e.attr.color);
        o.str(100, "AcDbHatch");
        o.point(10, 0, 0);
        o.real(210, 0), o.real(220, 0), o.real(230, 1);
        o.text(2, solid ? QStringLiteral("SOLID") : x.name);
        o.integer(70, solid ? 1 : 0);
        o.integer(71, 0);
        // Spans refer to the element's own numbers without copying them. The outline must come
        // first, as the loop flags below depend on its place.
        std::vector<std::span<const double>> loops{e.g.span()};
        for (const auto& h : x.holes)
            loops.push_back(h);
        o.integer(91, int64_t(loops.size()));
        for (size_t k = 0; k < loops.size(); ++k) {
            std::vector<double> g(loops[k].begin(), loops[k].end());
            // The loop is declared closed under code 73, so a last point equal to the first is
            // dropped. The outline 0,0 10,0 10,10 0,0 is written with 3 vertices; keeping the
            // fourth would add an edge of no length.
            if (g.size() >= 4 && g[0] == g[g.size() - 2] && g[1] == g.back())
                g.resize(g.size() - 2);
            o.integer(92, k == 0 ? 3 : 2);  // polyline; the first is the outline
            o.integer(72, 0);
            o.integer(73, 1);
            o.integer(93, int64_t(g.size() / 2));
            for (size_t i = 0; i + 1 < g.size(); i += 2) {
                o.real(10, g[i]);
                o.real(20, g[i + 1]);
            }
            o.integer(97, 0);
        }
        o.integer(75, 1);
        o.integer(76, 1);
        if (!solid) {
            // sc holds the angle and then the scale, with 0 and 1 in place of missing ones.
            o.real(52, x.sc.size() >= 1 ? x.sc[0] : 0);
            o.real(41, x.sc.size() >= 2 ? x.sc[1] : 1);
            o.integer(77, 0);
            // No pattern lines are written, so a reader has to know the pattern by its name.
            o.integer(78, 0);
        }
        o.integer(98, 0);
    }

    // Writes a DIMENSION entity and, beside it, the block that shows it. The block's parts go
    // through element() like others, so their layers and styles reach the tables as well.
    void dimension(Out& o, unsigned owner, const pw::Elm& e)
    {
        const auto& x = e.ex();
        // Kinds from 10 up are treated like the same kind less 10: kind 12 is exported as kind 2.
        const int kind = x.kind >= 10 ? x.kind - 10 : x.kind;
        const auto& g = e.g;
        const auto& d = x.xy2;
        // Chooses the DXF type, but only if the numbers it needs are there: 0 horizontal or
        // vertical, 1 aligned, 3 diameter, 4 radius, 5 angular by three points. It stays -1 for
        // other kinds or incomplete data.
        int type = -1;
        if (kind <= 2 && g.size() >= 4 && d.size() >= 2)
            type = kind == 2 ? 1 : 0;
        else if (kind >= 3 && kind <= 5 && x.sc.size() >= 3 && g.size() >= 2 && x.sc[2] > 0)
            type = kind == 4 ? 3 : 4;
        else if (kind == 6 && x.sc.size() >= 6)
            type = 5;
        const std::vector<pw::Elm> parts = pw::components(e);
        if (type < 0) {  // no DXF kind of its own: its lines and text as they are drawn
            for (const pw::Elm& c : parts)
                element(o, owner, c);
            return;
        }
        // Its look goes in a block of its own, so that other programs show it as drawn here.
        DimBlock b;
        // The record handle is needed at once, as owner of the parts below, though the record
        // itself is written later by tables().
        const unsigned rec = newHandle(), begin = newHandle();
        const QByteArray name = "*D" + QByteArray::number(qsizetype(dimBlocks_.size()) + 1);
        blockRecords_.emplace_back(name, rec);
        b.head.str(0, "BLOCK");
        b.head.handle(5, begin);
        b.head.handle(330, rec);
        b.head.str(100, "AcDbEntity");
        b.head.str(8, "0");
        b.head.str(100, "AcDbBlockBegin");
        b.head.str(2, name);
        b.head.integer(70, 1);
        b.head.point(10, 0, 0);
        b.head.str(3, name);
        b.head.str(1, "");
        // The text position starts at the first display point, or else the first definition point.
        // A string among the parts is more exact and replaces it; with several, the last one
        // counts.
        double tx = d.size() >= 2 ? d[0] : g[0], ty = d.size() >= 2 ? d[1] : g[1];
        for (const pw::Elm& c : parts) {
            element(b.body, rec, c);
            if (c.type == pw::kString && c.g.size() >= 2)
                tx = c.g[0], ty = c.g[1];
        }
        b.tail.str(0, "ENDBLK");
        b.tail.handle(5, newHandle());
        b.tail.handle(330, rec);
        b.tail.str(100, "AcDbEntity");
        b.tail.str(8, "0");
        b.tail.str(100, "AcDbBlockEnd");
        // The block is moved away here, so nothing may be added to b afterwards.
        dimBlocks_.push_back(std::move(b));

        common(o, "DIMENSION", owner, e.attr, e.attr.color);
        o.str(100, "AcDbDimension");
        o.str(2, name);
        // Centre and radius for the radial types only. For an angular dimension sc holds three
        // points instead, and that case reads them directly.
        const double cx = x.sc.size() >= 2 ? x.sc[0] : 0, cy = x.sc.size() >= 2 ? x.sc[1] : 0;
        const double r = x.sc.size() >= 3 ? x.sc[2] : 0;
        // A unit vector from the centre. With centre 0,0 and definition point 3,4 it is 0.6,0.8.
        // If the two coincide there is no direction, and 1,0 is kept.
        double ux = 1, uy = 0;  // radial: towards the definition point
        if (type == 3 || type == 4) {
            const double l = std::hypot(g[0] - cx, g[1] - cy);
            if (l > 0)
                ux = (g[0] - cx) / l, uy = (g[1] - cy) / l;
        }
        // Code 10 means something else for each type: a point of the dimension line, the centre
        // for a radius, or the far end for a diameter. With radius 10 and direction 0.6,0.8 the
        // far end lies at -6,-8 and code 15 below gives 6,8. An angular dimension without display
        // points falls back to its vertex.
        if (type == 0 || type == 1)
            o.point(10, d[0], d[1]);
        else if (type == 4)
            o.point(10, cx, cy);
        else if (type == 3)
            o.point(10, cx - r * ux, cy - r * uy);
        else
            o.point(10, d.size() >= 2 ? d[0] : x.sc[2], d.size() >= 2 ? d[1] : x.sc[3]);
        o.point(11, tx, ty);
        // The added 32 says that the block belongs to this dimension alone, so a radius is written
        // as 36.
        o.integer(70, type | 32);
        o.text(1, x.text);
        o.str(3, "STANDARD");
        switch (type) {
        case 0:
        case 1:
            o.str(100, "AcDbAlignedDimension");
            o.point(13, g[0], g[1]);
            o.point(14, g[2], g[3]);
            if (type == 0) {
                o.real(50, kind == 1 ? 90 : 0);
                o.str(100, "AcDbRotatedDimension");
            } else {
                // Readers measure along this angle: the direction of the measured points.
                o.real(50, std::atan2(g[3] - g[1], g[2] - g[0]) * 180 / kPi);
            }
            break;
        case 3:
            o.str(100, "AcDbDiametricDimension");
            o.point(15, cx + r * ux, cy + r * uy);
            o.real(40, 0);
            break;
        case 4:
            o.str(100, "AcDbRadialDimension");
            o.point(15, cx + r * ux, cy + r * uy);
            o.real(40, 0);
            break;
        case 5:
            o.str(100, "AcDb3PointAngularDimension");
            o.point(13, x.sc[0], x.sc[1]);
            o.point(14, x.sc[4], x.sc[5]);
            o.point(15, x.sc[2], x.sc[3]);
            break;
        default:
            break;
        }
    }

    // Sends each element to its DXF entity. Cases that return are finished, even when they wrote
    // nothing for lack of numbers; cases that break have no fitting entity and end in flattened().
    // It calls itself for part members and, through dimension(), for dimension parts.
    void element(Out& o, unsigned owner, const pw::Elm& e)
    {
        if (!e.visible || e.type == pw::kGroupRec || e.type == pw::kPartDef)
            return;
        const auto& g = e.g;
        // While exporting, figured line types go out as plain lines along the figure.
        const bool curves = !(s_.ExportLineDecomp() && figured(e.attr.lineType));
        switch (e.type) {
        case pw::kPoint:
            if (g.size() >= 2) {
                common(o, "POINT", owner, e.attr, e.attr.color);
                o.str(100, "AcDbPoint");
                o.point(10, g[0], g[1]);
            }
            return;
        case pw::kLine:
            if (g.size() >= 4) {
                common(o, "LINE", owner, e.attr, e.attr.color);
                o.str(100, "AcDbLine");
                o.point(10, g[0], g[1]);
                o.point(11, g[2], g[3]);
            }
            return;
        case pw::kCircle:
            if (g.size() >= 3 && curves) {
                common(o, "CIRCLE", owner, e.attr, e.attr.color);
                o.str(100, "AcDbCircle");
                o.point(10, g[0], g[1]);
                o.real(40, g[2]);
                return;
            }
            break;
        case pw::kArc:
            if (g.size() >= 5 && curves) {
                common(o, "ARC", owner, e.attr, e.attr.color);
                o.str(100, "AcDbCircle");
                o.point(10, g[0], g[1]);
                o.real(40, g[2]);
                o.str(100, "AcDbArc");
                o.real(50, g[3]);
                o.real(51, g[4]);
                return;
            }
            break;
        case pw::kEllipse:
        case pw::kEllipseArc:
            // A radius of zero would leave no valid axis ratio, so such an ellipse is flattened.
            if (g.size() >= 5 && curves && g[2] > 0 && g[3] > 0) {
                // An arc record without its two end angles is taken as a full ellipse.
                const bool full = e.type == pw::kEllipse || g.size() < 7;
                double r1 = g[2], r2 = g[3], ang = g[4] * kPi / 180, t1 = full ? 0 : g[5], t2 = full ? 360 : g[6];
                // Both the direction of the major axis and the start and end parameters are
                // measured from that axis, so swapping the radii turns the axis by 90 degrees and
                // sets the parameters back by as much. Radii 5 and 10 with an arc from 0 to 90
                // become 10 and 5, axis at 90, arc from -90 to 0: the same curve.
                if (r2 > r1) {  // the DXF ellipse runs from its major axis
                    std::swap(r1, r2);
                    ang += kPi / 2;
                    t1 -= 90;
                    t2 -= 90;
                }
                common(o, "ELLIPSE", owner, e.attr, e.attr.color);
                o.str(100, "AcDbEllipse");
                o.point(10, g[0], g[1]);
                o.point(11, r1 * std::cos(ang), r1 * std::sin(ang));
                o.real(210, 0), o.real(220, 0), o.real(230, 1);
                // At most 1, thanks to the swap above.
                o.real(40, r2 / r1);
                o.real(41, t1 * kPi / 180);
                o.real(42, t2 * kPi / 180);
                return;
            }
            break;
        case pw::kPoly: {
            std::vector<pw::geo::P> pts;
            for (size_t i = 0; i + 1 < g.size(); i += 2)
                pts.push_back({g[i], g[i + 1]});
            lwpolyline(o, owner, e.attr, pts);
            return;
        }
        case pw::kString:
        case pw::kText:
            text(o, owner, e);
            return;
        case pw::kDim:
            dimension(o, owner, e);
            return;
        case pw::kHatch:
            // An area needs three points, so six numbers, and a pattern needs a name to be written
            // as a HATCH.
            if (!e.ex().name.isEmpty() && g.size() >= 6) {
                hatch(o, owner, e);
                return;
            }
            break;
        case pw::kPaint:
            if (g.size() >= 6) {
                hatch(o, owner, e);
                return;
            }
            break;
        case pw::kPart:
            // Members are written one by one under the part's owner, so the part itself does not
            // appear in the file.
            for (const pw::Elm& m : e.ex().members)
                element(o, owner, m);
            return;
        default:
            break;
        }
        flattened(o, owner, e);
    }
};

} // namespace

QByteArray writeDxf(const PwDocument& doc, const PwDxfSettings& s)
{
    return Writer(doc, s).run();
}

} // namespace pwdxf

// Record construction: the drawing's tag rows become take-off records.
#include "Hiroidasi.h"

#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildIni.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace Hiroidasi {

namespace {

// The whole state of one take-off, shared by the accessors below. The tables stand in the order
// pipes, symbols, sumps, risers.
struct Unit {
    KiguTable tables[4];
    TSettings settings;
    // Holds the heading row per kind. An empty entry means the next row of that kind is read as
    // headings.
    QString columnNames[10];
    // For each kind, the CSV column of every attribute, at the attribute's position in its list. 0
    // means not found yet, which works because column 0 holds the kind and cannot be an attribute.
    std::array<std::array<int, 100>, 6> columns{};
};

Unit& unit()
{
    // Created on first use and kept until the program ends, so references from the accessors stay
    // valid between loads. A new load empties the tables, but does not replace them.
    static std::unique_ptr<Unit> u = std::make_unique<Unit>();
    return *u;
}

// Keeps a text inside its fixed field (the width counts the terminating zero).
QString fit(const QString& s, int width) { return s.size() < width ? s : s.left(width - 1); }

int truncInt(double v)
{
    // Only NaN differs from itself. It becomes 0 here, because converting NaN or a value outside
    // the int range to int is undefined in C++.
    if (!(v == v))
        return 0;
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(std::trunc(v));
}

QString beforeBlank(const QString& s)
{
    // "P12 100 200" gives "P12"; a text without a blank is returned whole.
    const int b = s.indexOf(u' ');
    return b < 0 ? s : s.left(b);
}

// Partname "type-size-material" of the older generation gives material and size.
void dashRule(TKIGU& r)
{
    // Without a dash the material and size from the columns stay.
    if (!r.partName.contains(u'-'))
        return;
    // The material is taken after the last dash and the size after the first. VU-100-SGP gives SGP
    // and 100; with one dash, as in VU-100, both come from the same part.
    r.material = fit(r.partName.mid(r.partName.lastIndexOf(u'-') + 1), 31);
    QString num;
    Util::strNum(&num, r.partName.mid(r.partName.indexOf(u'-') + 1));
    r.size = fit(num, 31);
}

// Says what hiroiPartRecord does with the text of a column. Several lists share an effect, and two
// effects may fill the same field: aPipeDepth and aDig both set digDepth.
enum Effect {
    aElno, aTagName, aFile, aPartName, aRemark, aAttr, aPipeDepth, aRoute, aStartX, aStartY, aEndX, aEndY,
    aLength, aSlope, aIntVars, aRealVars, aMaterial, aSize, aYear, aSection, aTitle, aPipeNo, aAngle, aSetDepth,
    aPartSize, aX, aY, aPen, aLabel, aTrap, aGround, aDig, aSediment, aSeal, aDepthA, aDepthIn, aDepthB,
    aInvertHigh, aInvertLow, aDrop1, aDropHeight, aZ1, aZ2,
};

// Ties a heading in the drawing to an effect. The names are compared exactly, including half-width
// kana and full-width letters, so they must match the drawing's headings character for character.
struct Attribute {
    Effect effect;
    const char16_t* name;
    const char16_t* alias = nullptr;   // a second name sharing the column entry
};

// The position in a list is the index into Unit::columns, so a list may hold at most 100 entries.
// Kinds 1 and 5 share the pipe list.
const std::vector<Attribute>& attributesOf(int kind)
{
    static const std::vector<Attribute> pipe = {
        {aElno, u"elno"}, {aTagName, u"タグ名称"}, {aFile, u"部品ファイル名"}, {aPartName, u"部品名"},
        {aRemark, u"部品番号"}, {aAttr, u"属性"}, {aPipeDepth, u"配管中点深さ", u"配管高さ"},
        {aRoute, u"路線番号"}, {aStartX, u"始点座標Ｘ"}, {aStartY, u"始点座標Ｙ"}, {aEndX, u"終点座標Ｘ"},
        {aEndY, u"終点座標Ｙ"}, {aLength, u"配管長さ"}, {aSlope, u"管勾配"}, {aIntVars, u"整数型変数"},
        {aRealVars, u"実数型変数"}, {aMaterial, u"集計"}, {aSize, u"口径"}, {aYear, u"年度"},
        {aSection, u"区間"}, {aTitle, u"識別名"}, {aPipeNo, u"管番号"},
    };
    static const std::vector<Attribute> symbol = {
        {aElno, u"elno"}, {aTagName, u"タグ名称"}, {aFile, u"部品ファイル名"}, {aPartName, u"部品名"},
        {aRemark, u"部品番号"}, {aAttr, u"属性"}, {aAngle, u"方向"}, {aSetDepth, u"設置高"},
        {aPartSize, u"サイズ"}, {aX, u"座標Ｘ"}, {aY, u"座標Ｙ"}, {aPen, u"ﾍﾟﾝ番号"}, {aMaterial, u"集計"},
        {aSize, u"口径"}, {aYear, u"年度"}, {aSection, u"区間"}, {aTitle, u"識別名"},
    };
    static const std::vector<Attribute> sump = {
        {aElno, u"elno"}, {aTagName, u"タグ名称"}, {aFile, u"部品ファイル名"}, {aPartName, u"部品名"},
        {aRemark, u"部品番号"}, {aLabel, u"桝番号"}, {aAttr, u"属性"}, {aAngle, u"方向"},
        {aTrap, u"ﾄﾗｯﾌﾟ種"}, {aPartSize, u"サイズ"}, {aX, u"座標Ｘ"}, {aY, u"座標Ｙ"},
        {aGround, u"地盤高"}, {aDig, u"桝深"}, {aSediment, u"泥だめ"}, {aSeal, u"封水深"},
        {aDepthA, u"土被り上１"}, {aDepthIn, u"土被り上５"}, {aDepthB, u"土被り下"},
        {aInvertHigh, u"管底高上１"}, {aInvertLow, u"管底高下"}, {aDrop1, u"落差１"},
        {aDropHeight, u"ﾄﾞﾛｯﾌﾟ落差"}, {aPen, u"ﾍﾟﾝ番号"}, {aMaterial, u"集計"}, {aSize, u"口径"},
        {aYear, u"年度"}, {aSection, u"区間"}, {aTitle, u"識別名"},
    };
    static const std::vector<Attribute> riser = {
        {aElno, u"elno"}, {aTagName, u"タグ名称"}, {aFile, u"部品ファイル名"}, {aPartName, u"部品名"},
        {aRemark, u"部品番号"}, {aAttr, u"属性"}, {aZ1, u"設置高上"}, {aZ2, u"設置高下"},
        {aPartSize, u"サイズ"}, {aX, u"座標Ｘ"}, {aY, u"座標Ｙ"}, {aPen, u"ﾍﾟﾝ番号"}, {aMaterial, u"集計"},
        {aSize, u"口径"}, {aYear, u"年度"}, {aSection, u"区間"}, {aTitle, u"識別名"},
    };
    switch (kind) {
    case 2: return symbol;
    case 3: return sump;
    case 4: return riser;
    default: return pipe;
    }
}

// Kind 5 goes into the pipe table with kind 1, matching attributesOf; a new kind has to be added
// to both.
KiguTable& tableOf(int kind)
{
    switch (kind) {
    case 2: return symbols();
    case 3: return sumps();
    case 4: return risers();
    default: return pipes();
    }
}

// The floor sections the take-off parameters write, for districts whose "Dparamet" has none.
QString floorSection() { return (PRM.apptype & 1) && !(PRM.apptype & 4) ? QStringLiteral("WFloor") : QStringLiteral("DFloor"); }

// Height of the floors below the part's level, in mm.
int floorBase(int level)
{
    // Level 0 is the reference and has no offset. Without settings the offset is 0 too.
    if (level == 0 || !PRM.meminis)
        return 0;
    // Level 3 adds up floors 0, 1 and 2; level -2 adds up floors -2 and -1 and gives a negative
    // result.
    const int lo = level < 0 ? level : 0;
    const int hi = level < 0 ? -1 : level - 1;
    QString section = QStringLiteral("Dparamet");
    bool any = false;
    // One entry within the needed floors is enough to use Dparamet for all of them; the two
    // sections are not mixed floor by floor.
    for (int f = lo; f <= hi && !any; ++f)
        any = !PRM.meminis->getconst(section, QStringLiteral("Floor") + QString::number(f)).isEmpty();
    if (!any)
        section = floorSection();
    int base = 0, h = 0;
    for (int f = lo; f <= hi; ++f) {
        const int v = Utild::datoi(PRM.meminis->getconst(section, QStringLiteral("Floor") + QString::number(f)));
        // A floor without a height takes that of the floor before it in the loop. For level 3 with
        // Floor0 unset, Floor1 3500 and Floor2 unset, the sum is 0 + 3500 + 3500 = 7000.
        if (v != 0)
            h = v;
        base += level < 0 ? -h : h;
    }
    return base;
}

} // namespace

KiguTable& pipes() { return unit().tables[0]; }
KiguTable& symbols() { return unit().tables[1]; }
KiguTable& sumps() { return unit().tables[2]; }
KiguTable& risers() { return unit().tables[3]; }
TKIGU& kiguAt(int i) { return pipes().at(i); }
TKIGU& kigoAt(int i) { return symbols().at(i); }
TKIGU& masuAt(int i) { return sumps().at(i); }
TSettings& settings() { return unit().settings; }

// Returns the stored heading row, or an empty text for a kind outside the array or not yet read.
QString columnNames(int kind) { return kind >= 0 && kind < 10 ? unit().columnNames[kind] : QString(); }

// Reads one CSV row whose column 0 is the kind. The first row of a kind after a reset teaches the
// column positions; later rows become records, linked to e when it is given.
void hiroiPartRecord(const QString& row, PART* e)
{
    bool ok = false;
    const int kind = Util::colcsv(row, 0).trimmed().toInt(&ok);
    if (!ok || kind < 1 || kind > 5)
        return;
    Unit& u = unit();
    // Decided by what has been read so far, not by the row's content, so a data row that arrives
    // before its headings would be taken for them.
    const bool header = u.columnNames[kind].isEmpty();
    KiguTable& table = tableOf(kind);
    // Headings are let through, since they need no slot.
    if (!header && table.count >= kTableSize)
        return;   // full: the part gets no record

    // These start from the drawn part and are replaced by any column that has the same value, so a
    // drawing with few columns still gives a position and names.
    double px = 0, py = 0, ex = 0, ey = 0, angle = 0;
    QString name, title, partName, remark, year, section;
    int level = 0;
    if (e) {
        px = e->X;
        py = e->Y;
        // The end point is the edge of the bounds farther from the part's origin. With bounds 100
        // to 400, an origin at 100 gives 400 and an origin at 400 gives 100.
        ex = std::abs(e->bounds.left - px) >= std::abs(e->bounds.right - px) ? e->bounds.left : e->bounds.right;
        ey = std::abs(e->bounds.top - py) >= std::abs(e->bounds.bottom - py) ? e->bounds.top : e->bounds.bottom;
        angle = e->角度;
        name = e->ファイル;
        title = e->名称;
        partName = e->名称;
        remark = e->情報;
        level = e->document ? e->document->number : 0;
    }
    const int base = e ? floorBase(level) : 0;

    // A header row is read into a scratch record; only data rows take the table's next slot.
    TKIGU scratch;
    TKIGU& r = header ? scratch : table.recs[table.count];
    // Slots are reused after a new load, so what the last record left must be cleared first.
    r = TKIGU();

    const std::vector<Attribute>& attrs = attributesOf(kind);
    std::array<int, 100>& cols = u.columns[kind];
    const int fields = Utild::dcolcnt(row, u',');
    // The same loop serves headings and data. The row "1,elno,口径" stores columns 1 and 2; the row
    // "1,7,100" then sets elno to 7 and size to 100.
    for (int i = 1; i < fields; ++i) {
        const QString text = Utild::d_col(row, i, u',', QString());
        for (std::size_t a = 0; a < attrs.size(); ++a) {
            int& col = cols[a];
            // Only an attribute without a column can take one, so if a heading appears twice the
            // first stays in use.
            if (col == 0 && (text == QString::fromUtf16(attrs[a].name)
                             || (attrs[a].alias && text == QString::fromUtf16(attrs[a].alias)))) {
                col = i;
                break;
            }
            if (col != i)
                continue;
            const double real = Utild::datof(text);
            const int integer = truncInt(real);
            switch (attrs[a].effect) {
            case aElno: r.elno = integer; break;
            case aTagName: r.tagName = fit(text, 100); break;
            // The file, part name, remark and title wait in locals because the kind may still
            // change them before copyTexts writes them to the record.
            case aFile: name = text; break;
            case aPartName: partName = text; break;
            case aRemark: remark = text; break;
            case aAttr: r.attr = integer; break;
            // The floor offset is added before truncation. For a pipe, this value later becomes
            // both z1 and z2.
            case aPipeDepth: r.digDepth = truncInt(base + real); break;
            case aRoute: r.route = integer; break;
            case aStartX: px = real; break;
            case aStartY: py = real; break;
            case aEndX: ex = real; break;
            case aEndY: ey = real; break;
            case aLength: r.length = real; break;
            case aSlope: r.slope = real; break;
            case aIntVars: r.intVars = fit(text, 255); break;
            case aRealVars: r.realVars = fit(text, 255); break;
            case aMaterial: r.material = fit(text, 31); break;
            case aSize: r.size = fit(text, 31); break;
            case aYear: year = text; break;
            case aSection: section = text; break;
            case aTitle: title = text; break;
            // The number is formatted again, which drops needless zeros: 12.0 becomes 12.
            case aPipeNo: r.label = QString::number(real, 'g', 15); break;
            case aAngle: r.angle = float(real); break;
            case aSetDepth: r.depth = base + real; break;
            case aPartSize: r.partSize = float(real); break;
            case aX: px = real; break;
            case aY: py = real; break;
            case aPen: r.penNo = integer; break;
            case aLabel: r.label = text; break;
            case aTrap: r.trapKind = integer; break;
            case aGround: r.groundLevel = integer; break;
            case aDig: r.digDepth = integer; break;
            case aSediment: r.sediment = integer; break;
            case aSeal: r.seal = integer; break;
            case aDepthA: r.depthA = integer; break;
            case aDepthIn: r.depthIn = integer; break;
            case aDepthB: r.depthB = integer; break;
            case aInvertHigh: r.invertHigh = integer; break;
            case aInvertLow: r.invertLow = integer; break;
            case aDrop1: r.drop1 = integer; break;
            case aDropHeight: r.dropHeight = integer; break;
            case aZ1: r.z1 = real; break;
            case aZ2: r.z2 = real; break;
            }
            break;
        }
    }

    if (header) {
        // Storing the text is also what marks this kind as known for the next rows.
        u.columnNames[kind] = fit(row, 1024);
        return;
    }

    const bool gen2 = PRM.exever == 2;
    // Call this before dashRule and the remark tests, since they read the record and not the
    // locals. The limits include the terminating zero, so a name keeps at most 254 characters.
    auto copyTexts = [&] {
        r.name = fit(name, 255);
        r.title = fit(title, 255);
        r.partName = fit(partName, 255);
        r.remark = fit(remark, 100);
    };
    switch (kind) {
    case 1:
    case 5: {
        copyTexts();
        r.x1 = px;
        r.y1 = py;
        r.x2 = ex;
        r.y2 = ey;
        if (e) {
            // The reference points are offsets from the part's origin, not drawing coordinates; an
            // end lying on the origin gives 0, 0.
            e->基準点.clear();
            e->基準点.add(DPoint(r.x1 - e->X, r.y1 - e->Y));
            e->基準点.add(DPoint(r.x2 - e->X, r.y2 - e->Y));
        }
        // Angles of pipes are not set by a column: the part's angle is the pipe's.
        r.angle = float(angle);
        // A pipe has one depth for both ends, and detectJoints compares these heights with other
        // pipes and risers.
        r.z1 = r.digDepth;
        r.z2 = r.digDepth;
        r.length2 = 0;
        // Measured from the end points, while length keeps what the length column says.
        r.planLength = std::hypot(r.x2 - r.x1, r.y2 - r.y1);
        r.tagName = beforeBlank(r.tagName);
        if (gen2) {
            r.title = r.name;
            dashRule(r);
            // The list in intVars is separated by semicolons: "2;150" sets firstIntVar to 2 and
            // drop1 to 150.
            r.drop1 = Utild::datoi(Utild::d_col(r.intVars, 1, u';', QString()));
            r.firstIntVar = Utild::datoi(Utild::d_col(r.intVars, 0, u';', QString()));
            if (r.firstIntVar > 0) {
                const int a = Utild::datoi(Utild::d_col(r.realVars, 0, u';', QString()));
                const int b = Utild::datoi(Utild::d_col(r.realVars, 1, u';', QString()));
                const int c = Utild::datoi(Utild::d_col(r.realVars, 2, u';', QString()));
                const int d = Utild::datoi(Utild::d_col(r.realVars, 3, u';', QString()));
                r.varPoint1x = a - r.x1;
                r.varPoint1y = b - r.y1;
                // A second point of 0, 0 means not given and falls back to the first. With x1 and
                // y1 at 100, the values 500;300;0;0 give both points as 400, 200.
                r.varPoint2x = (c == 0 && d == 0 ? a : c) - r.x1;
                r.varPoint2y = (c == 0 && d == 0 ? b : d) - r.y1;
            }
            // Read from the raw row because tagName has already been cut at its first blank. The
            // words after the name are x, y and the angle in degrees.
            const QStringList words = Util::colcsv(row, 2).split(u' ', Qt::SkipEmptyParts);
            // A ^ in the remark keeps the end points found above.
            if (words.size() >= 2 && !r.remark.contains(u'^')) {
                r.x1 = Utild::datof(words.value(1));
                r.y1 = Utild::datof(words.value(2));
                const double degrees = Utild::datof(words.value(3));
                r.angle = float(degrees);
                const double rad = degrees * std::numbers::pi / 180.0;
                // The far end follows from length and angle: start 0, 0, length 1000 and 90
                // degrees give about 0, 1000.
                r.x2 = r.x1 + r.length * std::cos(rad);
                r.y2 = r.y1 + r.length * std::sin(rad);
            }
        }
        break;
    }
    case 2:
        copyTexts();
        r.x = px;
        r.y = py;
        r.tagName = beforeBlank(r.tagName);
        break;
    case 3:
        // Attribute 0 is a plain pipe joint and not a real sump. It stays in the table so that
        // pipes can still link to it, but kfOmitted marks it. The local partName is changed
        // because copyTexts would overwrite the record's own.
        if (r.attr == 0) {
            r.flags |= kfOmitted | kfJoint;
            r.size.clear();
            partName = QStringLiteral("管接合");
        }
        copyTexts();
        r.tagName = beforeBlank(r.tagName);
        r.x = px;
        r.y = py;
        // The second field of the remark can also mark a junction, whatever the attribute says.
        if (Utild::d_col(r.remark, 1, u';', QString()).contains(QStringLiteral("合流")))
            r.flags |= kfJoint;
        if (gen2) {
            if (r.remark.contains(QChar(0x21D4)))
                r.flags |= kfJoint;
            dashRule(r);
        }
        break;
    case 4:
        copyTexts();
        // The absolute value makes the order of the two heights irrelevant.
        r.length = std::abs(r.z1 - r.z2);
        r.x = px;
        r.y = py;
        if (gen2) {
            r.title = r.name;
            dashRule(r);
        }
        break;
    }
    // The slot counts only from here on, so earlier returns leave the table as it was.
    const int n = table.count++;
    if (e) {
        e->takeoffKind = kind;
        e->takeoffIndex = n;
        e->text6 = year;
        e->text7 = section;
    }
}

void hiroiLoadParts(DRAW2& d)
{
    Unit& u = unit();
    // The column positions and heading rows must be cleared together: old headings would make the
    // first row of the new drawing count as data. For the tables the count is enough, since each
    // slot is cleared before it is filled.
    for (auto& c : u.columns)
        c.fill(0);
    for (QString& s : u.columnNames)
        s.clear();
    for (KiguTable& t : u.tables)
        t.count = 0;
    const QString constructIni = PRM.CONSTRUC + QStringLiteral("construc.ini");

    // The row starts after the first comma of the tag text; a tag without a comma is not a row and
    // is passed over.
    auto afterComma = [](const TAG& t, QString& out) {
        const QString text = draw_getwide(t.text, 1024);
        const int c = text.indexOf(u',');
        if (c < 0)
            return false;
        out = text.mid(c + 1);
        return true;
    };
    // The headings of all kinds are read before any part, so the order of the elements does not
    // matter. The first tag of a kind is taken as its headings.
    for (int i = 0; i < d.tags.count; ++i) {
        QString rest;
        if (!afterComma(d.tags[i], rest))
            continue;
        const int kind = Utild::dcolval(rest, 0, u',').toInt();
        if (kind >= 0 && kind <= 5 && u.columnNames[kind].isEmpty())
            hiroiPartRecord(rest, nullptr);
    }

    for (int i = 0; i < d.elements.count; ++i) {
        PART* e = dynamic_cast<PART*>(d.elements[i]);
        // The drawing can be found among its own elements and must not become a part of itself.
        if (!e || e == &d)
            continue;
        // -1 stands for no record and remains unless one is made below, which clears the index of
        // an earlier load.
        e->takeoffIndex = -1;
        // Must precede hiroiPartRecord, which takes the floor level from this number.
        if (e->document)
            e->document->number = d.number;
        // user is the index of the part's tag. Without a usable one, with 0 counted as none, the
        // part can still become a pipe if construc.ini has an entry for its group under the
        // drawing's section.
        if (e->user < 1 || e->user >= d.tags.count) {
            const QString key = d.grp(e).name;
            const QString info = Utild::GetIniString(d.text4, key, constructIni);
            if (info.isEmpty() || pipes().count >= kTableSize)
                continue;
            const int n = pipes().count;
            TKIGU& r = pipes().recs[n];
            r = TKIGU();
            r.x1 = e->X;
            r.y1 = e->Y;
            // The width and height are used as the vector from start to end.
            r.x2 = e->X + e->幅;
            r.y2 = e->Y + e->高さ;
            r.length = std::hypot(r.x2 - r.x1, r.y2 - r.y1);
            r.angle = float(e->角度);
            // Column 1 holds material and attribute, column 3 the size: "x,VU 12,y,100" gives VU,
            // 12 and 100. A missing word reads as empty, because value does not fail on a short
            // list.
            const QStringList words = Util::colcsv(info, 1).split(u' ', Qt::SkipEmptyParts);
            r.attr = Utild::datoi(words.value(1));
            r.material = fit(words.value(0), 31);
            QString num;
            Util::strNum(&num, Util::colcsv(info, 3));
            r.size = fit(num, 31);
            e->takeoffIndex = n;
            e->takeoffAttr = r.attr;
            pipes().count = n + 1;
            continue;
        }
        QString rest;
        if (!afterComma(d.tags[e->user], rest))
            continue;
        const int kind = Utild::dcolval(rest, 0, u',').toInt();
        if (kind < 1 || kind > 5)
            continue;
        KiguTable& t = tableOf(kind);
        const int before = t.count;
        hiroiPartRecord(rest, e);
        // A full table adds no record, and then the last entry belongs to another part.
        if (t.count > before)
            e->takeoffAttr = t.recs[t.count - 1].attr;
    }
}

} // namespace Hiroidasi

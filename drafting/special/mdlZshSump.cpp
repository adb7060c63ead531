/*
 * Holds the helpers for sumps and sewer pipes: turning numbers into labels and back, rounding
 * levels by the work settings, linking pipes into runs, and finding, updating or deleting sump and
 * cleanout groups in the drawing. The style queries borrow the program-wide attribute record and
 * put it back. Runs are handled in steps: LinkSewerPipeEnds sorts and links the pipes,
 * ListRunEndPipes finds those with a free end, and TraceSewerRun walks on from one of them. The
 * cleanout and flagged-sump functions keep lists between calls, so their collecting mode has to
 * run before the mode that uses the list.
 */
#include "mdlZshSump.h"
#include "mdlSelmPart.h"
#include "mdlSelmPartSewer.h"
#include "mdlSelmPipeSewer.h"
#include "mdlZshSumpUpdate.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlNumber.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"

#include <cmath>

using mdlSelmPart::PartRecord;

namespace mdlZshSump {

namespace {

// The order is the numbering: あ is 1 and ん is 46. Changing or inserting a character would renumber
// existing labels.
const QString& hiraganaLabels()
{
    static const QString s = QStringLiteral(
        "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん");
    return s;
}
const QString& letterLabels()
{
    static const QString s = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return s;
}

// The two kana blocks run in parallel 0x60 apart, so あ (U+3042) becomes ア (U+30A2). Characters
// outside the range pass through unchanged.
QChar toKatakana(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x3041 && u <= 0x3096) ? QChar(ushort(u + 0x60)) : c;
}
// Folds input to the characters used in the label strings: katakana to hiragana, and full-width or
// small Latin letters to plain capitals. Both ａ and a end up as A.
QChar toHiragana(QChar c)
{
    const ushort u = c.unicode();
    if (u >= 0x30A1 && u <= 0x30F6)
        return QChar(ushort(u - 0x60));
    if (u >= 0xFF21 && u <= 0xFF3A)   // full-width capitals
        return QChar(ushort(u - 0xFF21 + 'A'));
    if (u >= 0xFF41 && u <= 0xFF5A)
        return QChar(ushort(u - 0xFF41 + 'A'));
    if (u >= 'a' && u <= 'z')
        return QChar(ushort(u - 'a' + 'A'));
    return c;
}

// The label position (1-based) of one character, whatever its case, kana type or width.
int labelPosition(const QString& labels, QChar c)
{
    const int i = labels.indexOf(toHiragana(c));
    return i < 0 ? -1 : i + 1;
}

const mdlWorkFile::NotationSettings& notation() { return mdlWorkFile::Current().Notation[1]; }

// Tests the last digit of the written number, so 15 and 12.5 both qualify.
bool endsWithFive(double v)
{
    const QString t = mdlNumber::PlainNumberText(v);
    return !t.isEmpty() && t.back() == QLatin1Char('5');
}

// reverse matters to method 1 alone, where it changes the last argument from 5 to 4. A method
// outside 0 to 3 returns the value as it came.
double byMethod(double v, int decimals, int method, bool reverse)
{
    switch (method) {
    case 0: return mdlNumber::RoundDecimal(v, decimals, 9);
    case 1: return mdlNumber::RoundDecimal(v, decimals, reverse ? 4 : 5);
    case 2: return mdlNumber::RoundDecimal(v, decimals, 0);
    case 3: return mdlNumber::RoundByMode(decimals, 3, v);
    default: return v;
    }
}

// Values are divided by this before rounding and multiplied afterwards: 1230 becomes 123 in unit 1
// and 1.23 in unit 2.
double unitFactor(int unit) { return unit == 1 ? 10.0 : unit == 2 ? 1000.0 : 1.0; }

// The style row the work settings give for the current special attributes.
bool styleRow(bool part, mdlWorkFile::DrawAttrRecord& row)
{
    int index = 0;
    bool individual = false;
    // The index lookup takes no attributes as arguments; it works on the current special
    // attributes, which callers must fill first.
    if (!mdlZsh::GetSpecialElementStyleIndex(index, individual))
        return false;
    const int kind = mdlSystemPath::WorkKind() == mdlSystemPath::WorkSewer ? 1 : 0;
    const mdlWorkFile::WorkRecord& w = mdlWorkFile::Current().Work[size_t(kind)];
    const auto& list = individual ? (part ? w.UniqPart : w.UniqPipe) : (part ? w.DefPart : w.DefPipe);
    if (index < 0 || index >= list.size())
        return false;
    row = list[index];
    return true;
}

// Style columns of the switches read here (value numbers of a style line less the nine common
// ones): the sump-number suppression is value 18 of a part row.
constexpr int kSumpNumberFlag = 9;
// By the same count this is value 19. The pipe flag below has the same column number but is read
// from a pipe row.
constexpr int kSumpPipeStepFlag = 10;
constexpr int kPipeNumberFlag = 10;

// Fills the shared attribute record with the sump's data, looks up the style row and restores the
// record before returning, so the user's current attributes survive. When no row is found the
// answer is false.
bool sumpStyleFlag(const PartRecord& s, int flag)
{
    mdlZsh::SpecialAttrRecord& a = mdlZsh::CurrentSpecialAttr();
    const mdlZsh::SpecialAttrRecord saved = a;
    a = {};
    a.TypeCode = 400;
    a.HotWater = s.SupplyKind;
    a.Name = s.IdentName.isEmpty() ? s.PartName : s.IdentName;
    a.Kind = s.PutKind;
    a.Diameter = s.SumpDiameter;
    a.SewerKind = s.SewerKind;
    a.SumpType = s.SumpKind;
    mdlWorkFile::DrawAttrRecord row;
    const bool ok = styleRow(true, row);
    a = saved;
    return ok && row.Flags[size_t(flag)] == 1;
}

// The result of the last recomputation in GetMaxSumpDepth, 0 until there has been one.
double& deepestSump()
{
    static double v = 0;
    return v;
}

// A group name with a copy of its record as read at collecting time. The list of flagged sumps
// further down uses the same type.
struct Cleanout {
    QString Name;
    PartRecord Rec;
};
QVector<Cleanout>& cleanouts()
{
    static QVector<Cleanout> v;
    return v;
}

}  // namespace

// Style 0 gives digits, 1 capitals, 2 small letters, 3 katakana and 4 hiragana. Labels have one or
// two characters; a number beyond that range, a negative number in a label style or an unknown
// style gives an empty string.
QString FormatSumpNumber(short style, int number)
{
    if (style == 0)
        return QString::number(number);
    if (style < 1 || style > 4)
        return {};
    if (number == 0)
        return QStringLiteral("0");
    if (number < 0)
        return {};
    const QString& labels = style <= 2 ? letterLabels() : hiraganaLabels();
    const int k = int(labels.size());
    QString t;
    if (number <= k) {
        t = labels.at(number - 1);
    } else {
        // There is no label for zero, so an exact multiple belongs to the previous first letter.
        // 52 gives a = 2, lowered to 1, and the rest 52 - 26 = 26 is Z: AZ. 53 gives BA. The last
        // number is 702, ZZ; 703 would need a = 27.
        int a = number / k;
        if (number % k == 0)
            --a;
        if (a < 1 || a > k)
            return {};
        t = QString(labels.at(a - 1)) + labels.at(number - a * k - 1);
    }
    if (style == 2)
        t = t.toLower();
    else if (style == 3)
        for (QChar& c : t)
            c = toKatakana(c);
    return t;
}

// Reads a plain number in any style and labels in styles 1 to 4. Text that is too long, or a
// single character that is no label, gives -1.
short ParseSumpNumber(short style, const QString& text)
{
    if (style < 0 || style > 4)
        return -1;
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    // The clamp keeps the conversion to short in range, and the conversion drops decimals: 12.7
    // becomes 12.
    if (ok && std::isfinite(v))
        return short(std::clamp(v, -32768.0, 32767.0));
    if (style == 0)
        return -1;
    const QString& labels = style <= 2 ? letterLabels() : hiraganaLabels();
    const QString t = text.trimmed();
    if (t.size() == 1)
        return short(labelPosition(labels, t.at(0)));
    if (t.size() != 2)
        return -1;
    int n = -1;
    const int first = labelPosition(labels, t.at(0));
    // The first character counts whole rounds of the label set: AZ gives 1 * 26 + 26 = 52, the
    // reverse of FormatSumpNumber.
    if (first > 0)
        n = first * int(labels.size());
    const int second = labelPosition(labels, t.at(1));
    if (second > 0)
        n += second;
    return short(n);
}

// Direction 0 turns text into an index, any other direction an index into text. D-3 and 3 belong
// together, and 副管 is 7. Unknown text gives index 0, an unknown index empties the text.
short GetSumpKindIndex(short direction, QString& text, short& index)
{
    static const char* const names[] = {"D-1", "D-2", "D-3", "D-4", "D-5", "D-6"};
    if (direction == 0) {
        index = 0;
        for (int i = 0; i < 6; ++i)
            if (text == QLatin1String(names[i]))
                index = short(i + 1);
        if (text == QStringLiteral("副管"))
            index = 7;
    } else {
        if (index >= 1 && index <= 6)
            text = QLatin1String(names[index - 1]);
        else if (index == 7)
            text = QStringLiteral("副管");
        else
            text.clear();
    }
    return index;
}

// result always holds a usable level, also when false is returned; false marks kinds 4 to 6 in
// group 0 and is no failure. With a level of 1000 and a DropHeight of 300, kind 5 gives 1300 in
// group 0 but stays 1000 in any other group.
bool AddDropPipeDrop(short kindGroup, double level, const PartRecord& sump, double& result)
{
    result = level;
    const short k = SumpKindIndexOf(sump.KindName);
    if (kindGroup != 0) {
        if (k >= 1 && k <= 3)
            result = level + sump.DropHeight;
        return true;
    }
    if (k >= 4 && k <= 6) {
        result = level + sump.DropHeight;
        return false;
    }
    if (k == 7)
        result = level + sump.DropHeight;
    return true;
}

// Rounds in up to two stages: first to tens if the settings ask for it, then to the unit and
// decimals in use. Whole-millimetre rounding replaces both.
void RoundSumpLevels(double& value, bool reverse)
{
    const auto& n = notation();
    const int unit = mdlWorkFile::SumpDepthUnit(n), method = mdlWorkFile::SumpDepthRounding(n);
    const int decimals = std::clamp(mdlWorkFile::SumpDepthDecimals(n), 0, 3);
    const bool tens = mdlWorkFile::TenMillimetrePreRounding(n) == 1;
    const bool wholeMm = mdlWorkFile::WholeMillimetre(n) == 1;
    // In reverse, methods 0 and 2 have to land on the other side of the original value. A result
    // that moved away is therefore pushed one step back across it: 1234 rounded to 1230 differs by
    // 4 and becomes 1240.
    const bool corrects = reverse && (method == 0 || method == 2);
    if (!wholeMm && tens) {
        const double a = value;
        value = byMethod(value, -1, method, reverse);
        if (corrects && !endsWithFive(value)) {
            if (a - value > 0.9)
                value += 10;
            else if (a - value < -0.9)
                value -= 10;
        }
    }
    // Taken after the rounding to tens, so the correction below measures only what the second
    // stage changed.
    const double a = value;
    if (wholeMm) {
        // Method 3 is replaced by 1 here, and the return below means that unit and decimals play
        // no part.
        value = byMethod(value, 0, method == 3 ? 1 : method, reverse);
        if (corrects) {
            if (a - value > 0.09)
                value += 1;
            else if (a - value < -0.09)
                value -= 1;
        }
        return;
    }
    const double f = unitFactor(unit);
    value = byMethod(value / f, decimals, method, reverse) * f;
    value = mdlNumber::RoundDecimal(value, 6, 5);   // the product's binary noise
    if (corrects && !endsWithFive(value)) {
        // One rounding step of the unit and decimals in use, not a fixed 10.
        const double step = f * std::pow(10.0, -decimals);
        if (a - value > 0.9)
            value += step;
        else if (a - value < -0.9)
            value -= step;
    }
}

// Kinds 0 and 1 each have their own unit, method and decimals in the notation settings; any other
// kind runs with zeros for all three.
void RoundSumpValue(short kind, double& value)
{
    const auto& n = notation();
    int unit = 0, method = 0, decimals = 0;
    if (kind == 0)
        unit = n.i2(20), method = n.i2(21), decimals = n.i2(22);
    else if (kind == 1)
        unit = n.i2(8), method = n.i2(9), decimals = n.i2(10);
    decimals = std::clamp(decimals, 0, 3);
    if (mdlWorkFile::WholeMillimetre(n) == 1) {
        if (method >= 0 && method <= 3)
            value = byMethod(value, 0, method == 3 ? 1 : method, false);
        return;
    }
    // Unit 3 means that the unit chosen for sump depths applies here too.
    if (unit == 3)
        unit = mdlWorkFile::SumpDepthUnit(n);
    const double f = unit == 1 || unit == 2 ? unitFactor(unit) : 1.0;
    if (method < 0 || method > 3)
        return;
    value = mdlNumber::RoundDecimal(byMethod(value / f, decimals, method, false) * f, 6, 5);
}

// Without recompute the stored value is returned. If the control or the 1階 tab cannot be had, the
// stored value is returned as well and stays unchanged.
double GetMaxSumpDepth(bool recompute, bool firstFloor)
{
    if (!recompute)
        return deepestSump();
    ::Plotweaver* c = nullptr;
    if (firstFloor) {
        const short tab = mdlDrawingTable::FindDrawingTab(QStringLiteral("1階"));
        if (tab < 0 || !mdlDrawingTable::GetDrawingControlRef(tab, c))
            return deepestSump();
    } else {
        c = mdlGlobal::ActiveDrawingControl();
    }
    if (!c)
        return deepestSump();
    PwDocument& d = c->Doc();
    d.ClearElementMask();
    d.SetElementMask(2, 10, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    d.SetElementMask(1, 1, {mdlZsh::ElmCircle});
    const PwElements circles = d.MaskedElements();
    d.ClearElementMask();
    QStringList seen;
    double deepest = 0;
    for (int i = 0; i < circles.Count(); ++i) {
        const QString g = circles.Item(i).GetGroupData();
        // A group can show up through several circles; its record is read just once.
        if (g.isEmpty() || seen.contains(g))
            continue;
        seen << g;
        const int code = d.GroupRecordElement(g).GetUserAreaInt(0);
        if (code != 400 && code != 401)
            continue;
        short back = 0;
        PartRecord r;
        // Only sumps of SumpKind 2 count, each with its additions: 800 + 20 + 150 gives 970. If
        // there are none, 0 is stored.
        if (mdlSelmPart::ReadPartRecord(&d, g, back, r) && r.SumpKind == 2)
            deepest = std::max(deepest, r.SumpDepth + r.DropStep + r.ExtraDepth);
    }
    deepestSump() = deepest;
    return deepest;
}

// Returns the kind of the first sump closer than 1 to the point, or -1. count may exceed the
// vector, and without a control the distance is worked out directly.
short FindSumpTypeAt(double x, double y, int count, const QVector<PartRecord>& sumps, ::Plotweaver* control)
{
    ::Plotweaver* c = control ? control : mdlGlobal::ActiveDrawingControl();
    for (int i = 0; i < count && i < sumps.size(); ++i) {
        const double dist = c ? c->Doc().Get2PDist(sumps[i].X, sumps[i].Y, x, y)
                              : std::hypot(sumps[i].X - x, sumps[i].Y - y);
        if (dist < 1)
            return sumps[i].SumpKind;
    }
    return -1;
}

bool IsSumpStyleFlagged(const PartRecord& sump) { return sumpStyleFlag(sump, kSumpNumberFlag); }
bool IsSumpPipeStepSuppressed(const PartRecord& sump) { return sumpStyleFlag(sump, kSumpPipeStepFlag); }

// Borrows and restores the shared attribute record just as sumpStyleFlag does, but reads a pipe
// row.
bool IsPipeNumberSuppressed(short code, const mdlSelmPipe::PipeRecord& p)
{
    mdlZsh::SpecialAttrRecord& a = mdlZsh::CurrentSpecialAttr();
    const mdlZsh::SpecialAttrRecord saved = a;
    a = {};
    a.TypeCode = code;
    a.HotWater = p.SupplyKind;
    a.Name = p.PipeName;
    a.Kind = p.PutKind;
    a.Diameter = p.Diameter;
    a.SewerKind = p.SewerKind;
    a.SumpType = 0;
    a.SewerValueB = p.BranchFlag;
    mdlWorkFile::DrawAttrRecord row;
    const bool ok = styleRow(false, row);
    a = saved;
    return ok && row.Flags[size_t(kPipeNumberFlag)] == 1;
}

// Links are 1-based positions in the array, so that 0 can mean a free end. The sign tells which
// end of the neighbour is met: negative its start, positive its end. If pipe 0 ends where pipe 1
// of the same route starts, pipe 0 gets EndLink -2 and pipe 1 StartLink 1.
void LinkSewerPipeEnds(int count, QVector<PipeLink>& e)
{
    const int n = std::min(count, int(e.size()));
    for (int i = 0; i < n; ++i)
        e[i].StartLink = e[i].EndLink = 0;
    // Reorders the caller's array by route. This has to come before linking, because any later
    // swap would make the stored positions point at other pipes.
    for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j)
            if (e[j].RouteNo < e[i].RouteNo)
                std::swap(e[i], e[j]);
    for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j)
            if (e[j].RouteNo == e[i].RouteNo && e[j].StartLink == 0)
                std::swap(e[i], e[j]);
    // Adds up the gaps on both axes, so ends 0.4 apart in x and 0.4 in y still meet, while 0.6 and
    // 0.6 do not.
    auto touch = [](double ax, double ay, double bx, double by) { return std::fabs(ax - bx) + std::fabs(ay - by) < 1; };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (j == i || e[j].RouteNo != e[i].RouteNo)
                continue;
            if (touch(e[i].X1, e[i].Y1, e[j].X1, e[j].Y1))
                e[i].StartLink = -(j + 1), e[j].StartLink = -(i + 1);
            if (touch(e[i].X1, e[i].Y1, e[j].X2, e[j].Y2))
                e[i].StartLink = j + 1, e[j].EndLink = -(i + 1);
            if (touch(e[i].X2, e[i].Y2, e[j].X1, e[j].Y1))
                e[i].EndLink = -(j + 1), e[j].StartLink = i + 1;
            if (touch(e[i].X2, e[i].Y2, e[j].X2, e[j].Y2))
                e[i].EndLink = j + 1, e[j].EndLink = i + 1;
        }
        // Only pipes without a neighbour in their own route get this far. If one meets a pipe of
        // another route, that end is marked open, the start being tested first, and the other end
        // keeps 0.
        if (e[i].StartLink != 0 || e[i].EndLink != 0)
            continue;
        for (int j = 0; j < n; ++j) {
            if (j == i)
                continue;
            const bool atStart = touch(e[j].X1, e[j].Y1, e[i].X1, e[i].Y1) || touch(e[j].X2, e[j].Y2, e[i].X1, e[i].Y1);
            const bool atEnd = touch(e[j].X1, e[j].Y1, e[i].X2, e[i].Y2) || touch(e[j].X2, e[j].Y2, e[i].X2, e[i].Y2);
            if (atStart) {
                e[i].StartLink = kOpenEnd;
                break;
            }
            if (atEnd) {
                e[i].EndLink = kOpenEnd;
                break;
            }
        }
    }
}

// Gives 0-based indices, ready for use as the start of TraceSewerRun. An end marked kOpenEnd does
// not count as free.
bool ListRunEndPipes(int count, const QVector<PipeLink>& e, int& n, QVector<int>& indices)
{
    indices.clear();
    for (int i = 0; i < count && i < e.size(); ++i)
        if (e[i].StartLink == 0 || e[i].EndLink == 0)
            indices << i;
    n = int(indices.size());
    return true;
}

// Needs a start pipe with at least one free end; otherwise it returns false and leaves the outputs
// alone. Two pipes in a row give two pipes and three points, beginning at the free end.
bool TraceSewerRun(int count, const QVector<PipeLink>& e, int start, int& pipeCount, QVector<int>& pipes,
                   int& pointCount, QVector<double>& xs, QVector<double>& ys)
{
    const int n = std::min(count, int(e.size()));
    if (start < 0 || start >= n || (e[start].StartLink != 0 && e[start].EndLink != 0))
        return false;
    pipes.clear();
    xs.clear();
    ys.clear();
    const PipeLink& s = e[start];
    if (s.StartLink == 0)
        xs << s.X1, ys << s.Y1;
    else
        xs << s.X2, ys << s.Y2;
    // The 0 in previous matches the free end of the start pipe, so the first step enters there and
    // leaves by the other end.
    int cur = start, previous = 0;
    QVector<bool> inTrace(n, false);
    while (cur >= 0 && cur < n) {
        // A link leading back into the chain would go round for ever.
        if (inTrace[cur])
            break;
        inTrace[cur] = true;
        pipes << cur;
        const PipeLink& p = e[cur];
        int link = 0;
        // The end whose link names the previous pipe is the way in, so the opposite end supplies
        // the next point and the next link, whichever way the pipe was drawn. kOpenEnd is a mark
        // and no pipe number, so it is kept out of the comparison.
        if (std::abs(p.StartLink) == previous && p.StartLink != kOpenEnd) {
            xs << p.X2, ys << p.Y2;
            link = p.EndLink;
        } else if (std::abs(p.EndLink) == previous && p.EndLink != kOpenEnd) {
            xs << p.X1, ys << p.Y1;
            link = p.StartLink;
        } else {
            // The neighbour does not link back. It stays in pipes but adds no point.
            break;
        }
        // Moves to the 1-based numbering of the links; the step to the next pipe below goes back
        // to 0-based.
        previous = cur + 1;
        if (link == 0 || link == kOpenEnd)
            break;
        cur = std::abs(link) - 1;
    }
    pipeCount = int(pipes.size());
    pointCount = int(xs.size());
    return true;
}

// Mode 0 clears the drop data of every matching cleanout in the drawing and remembers them; mode 1
// then gives the level and kind to one cleanout lying on the named pipe. Mode 1 writes the
// remembered record back whole, so mode 0 has to be run again after other changes to those parts.
void SetCleanoutDrops(short mode, double level, const QString& pipeName, const QString& kindText)
{
    ::Plotweaver* c = mdlGlobal::ActiveDrawingControl();
    if (!c)
        return;
    PwDocument& d = c->Doc();
    if (mode == 0) {
        cleanouts().clear();
        d.ClearElementMask();
        d.SetElementMask(1, 1, {mdlZsh::ElmGroupRecord});
        const PwElements recs = d.MaskedElements();
        d.ClearElementMask();
        for (int i = 0; i < recs.Count(); ++i) {
            const QString g = recs.Item(i).GetGroupData();
            const int code = recs.Item(i).GetUserAreaInt(0);
            if (g.isEmpty() || (code != 410 && code != 411))
                continue;
            short back = 0;
            PartRecord r;
            if (!mdlSelmPart::ReadPartGroup(g, back, r, c, false, false) ||
                !mdlSelmPart::IsSumpKindName(1, r.KindName))
                continue;
            r.SumpWorkFlag = 0;
            r.SumpWork = 0;
            short w = 410;
            mdlSelmPart::WritePartGroup(g, w, r, c);
            cleanouts().push_back({g, r});
        }
        return;
    }
    if (mode != 1)
        return;
    short code = 0;
    mdlSelmPipe::PipeRecord p;
    if (!mdlSelmPipe::ReadPipeGroup(pipeName, code, p, c))
        return;
    for (Cleanout& o : cleanouts()) {
        double fx = 0, fy = 0;
        // The cleanout must lie on the pipe: its foot on the line has to exist and fall within
        // 0.01 of it on each axis.
        if (d.GetOnPoint(p.StartX, p.StartY, p.EndX, p.EndY, o.Rec.X, o.Rec.Y, fx, fy) != 0)
            continue;
        if (std::fabs(fx - o.Rec.X) >= 0.01 || std::fabs(fy - o.Rec.Y) >= 0.01)
            continue;
        o.Rec.SumpWorkFlag = SumpKindIndexOf(kindText);
        o.Rec.SumpWork = level;
        short w = 410;
        mdlSelmPart::WritePartGroup(o.Name, w, o.Rec, c);
        // One call serves one cleanout, the first on the pipe in collecting order.
        break;
    }
}

// Deletes the sumps with AutoFlag 1 at the point unless a pipe other than pipeName also meets
// there and still needs them. Outside sewer work there is nothing to do and the result is true.
bool DeleteFlaggedSumpsAt(::Plotweaver* control, double x, double y, const QString& pipeName)
{
    if (mdlSystemPath::WorkKind() != mdlSystemPath::WorkSewer)
        return true;
    ::Plotweaver* c = control ? control : mdlGlobal::ActiveDrawingControl();
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    int count = 0;
    QStringList names;
    bool ok = mdlSelmPartSewer::FindSewerPartsAt(c, x, y, true, 0, 5, count, names);
    QStringList flagged;
    for (const QString& g : names) {
        short code = 0;
        PartRecord r;
        if (mdlSelmPart::ReadPartGroup(g, code, r, c, false, false) && r.AutoFlag == 1)
            flagged << g;
    }
    if (ok && !flagged.isEmpty()) {
        int pipeCount = 0;
        QStringList pipes;
        if (!mdlSelmPipeSewer::FindSewerPipesAt(c, x, y, 2, 0, 0, pipeCount, pipes))
            pipes.clear();
        bool other = false;
        for (const QString& p : pipes)
            other = other || p != pipeName;
        if (!other)
            for (const QString& g : flagged)
                ok = mdlZsh::DeleteGroupElements(g, true, true, &d) && ok;
    }
    // The redraw happens even if nothing was deleted, and the caller's flicker setting is put back
    // afterwards.
    d.ClearElementMask();
    const bool flicker = c->FlickerFree();
    c->FlickerFree(true);
    c->ReDraw();
    c->FlickerFree(flicker);
    return ok;
}

// The document itself keeps the next number, so the count goes on with the drawing. An empty slot
// reads as 0 and counts as 1: the call returns 1 and stores 2.
bool NextSumpSerial(::Plotweaver* control, int& number)
{
    ::Plotweaver* c = control ? control : mdlGlobal::ActiveDrawingControl();
    if (!c)
        return false;
    number = c->Doc().GetUserAreaLong(3000);
    if (number <= 0)
        number = 1;
    return c->Doc().SetUserAreaLong(3000, number + 1);
}

namespace {
QVector<Cleanout>& flaggedSumps()
{
    static QVector<Cleanout> v;
    return v;
}
}  // namespace

// Mode -1 drops the list and works without a control, mode 0 collects the sumps with code 400 and
// AutoFlag 1, and mode 1 deletes the first of them less than 100 away on both axes.
void RemoveFlaggedSumpNear(short mode, double x, double y)
{
    ::Plotweaver* c = mdlGlobal::ActiveDrawingControl();
    if (mode == -1) {
        flaggedSumps().clear();
        return;
    }
    if (!c)
        return;
    PwDocument& d = c->Doc();
    if (mode == 0) {
        flaggedSumps().clear();
        d.ClearElementMask();
        d.SetElementMask(1, 1, {mdlZsh::ElmGroupRecord});
        const PwElements recs = d.MaskedElements();
        d.ClearElementMask();
        for (int i = 0; i < recs.Count(); ++i) {
            const QString g = recs.Item(i).GetGroupData();
            if (g.isEmpty() || recs.Item(i).GetUserAreaInt(0) != 400)
                continue;
            short code = 0;
            PartRecord r;
            if (mdlSelmPart::ReadPartGroup(g, code, r, c, false, false) && r.AutoFlag == 1)
                flaggedSumps().push_back({g, r});
        }
        return;
    }
    if (mode != 1)
        return;
    for (int i = 0; i < flaggedSumps().size(); ++i) {
        const Cleanout& s = flaggedSumps()[i];
        if (std::fabs(s.Rec.X - x) < 100 && std::fabs(s.Rec.Y - y) < 100) {
            // s refers into the list, so the group is deleted by name before removeAt makes s
            // invalid. Taking the entry out keeps a later call from matching it again.
            mdlZsh::DeleteGroupElements(s.Name, true, true, &d);
            flaggedSumps().removeAt(i);
            return;
        }
    }
}

// The order matters: numbering works on the collected network, and collecting again lets the
// depths be computed from the state after numbering.
void RecalculateAllSumps()
{
    mdlZshSumpUpdate::CollectSewerNetwork();
    mdlZshSumpUpdate::NumberSumpsAndPipes();
    mdlZshSumpUpdate::CollectSewerNetwork();
    mdlZshSumpUpdate::ComputeSumpDepths();
}

}  // namespace mdlZshSump

/*
 * Reads the user line types of LineDef.Ini into shared tables, installs them into a drawing
 * control, and shows them in combos and pictures. LoadLineDefinitions fills UserLineTypes and
 * UserLineTypeColors; AppendUserLineTypes, ApplyLineTypeDefinitions and GetLineTypeFigureHeight
 * work from those tables, so loading has to come first, and again after the file changes. Figure
 * definitions stay as raw comma-separated text until they are installed or measured. A second
 * group of functions starts the external line type tool and watches it through one process handle.
 */
#include "mdlUniqueSetLine.h"

#include "core/mdlGlobal.h"
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwRenderLineTypes.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"
#include "sys/MessageService.h"
#include "sys/OutsidePrograms.h"
#include "sys/Process.h"

#include <QComboBox>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <cfenv>
#include <cmath>
#include <limits>
#include <optional>

namespace mdlUniqueSetLine {

namespace {

// A null pw means the active drawing. That can be null as well, so callers test the result before
// using it.
PwDocument* use(PwDocument* pw) { return pw ? pw : mdlGlobal::ActiveDocument(); }

// The control takes 16-bit values, rounded half to even as the platform converts them.
std::optional<int> toShort(const QString& s)
{
    // The range is tested after rounding: 2.5 gives 2, 3.5 gives 4, and 32767.4 still passes as
    // 32767. Text that is no number, infinities and values beyond 16 bits give nullopt, which lets
    // callers tell a bad field from a real 0.
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    const double r = std::nearbyint(v);
    if (r < std::numeric_limits<short>::min() || r > std::numeric_limits<short>::max())
        return std::nullopt;
    return int(r);
}

std::optional<double> toNumber(const QString& s)
{
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

QString lineDefPath() { return mdlSystemPath::joinPath(mdlSystemPath::AreaWorkFolder(), QStringLiteral("LineDef.Ini")); }

const QStringList& builtInNames()
{
    // In line type number order: the position in this list is the number, so the list must keep
    // FirstUserLineType entries.
    static const QStringList names = {
        QStringLiteral("実線"),     QStringLiteral("破線"),      QStringLiteral("破線1"),    QStringLiteral("破線2"),
        QStringLiteral("点線"),     QStringLiteral("点線1"),     QStringLiteral("点線2"),    QStringLiteral("一点鎖線"),
        QStringLiteral("一点鎖線1"), QStringLiteral("一点鎖線2"), QStringLiteral("二点鎖線"), QStringLiteral("二点鎖線1"),
        QStringLiteral("二点鎖線2"),
    };
    return names;
}

// The tool's process, from its start to the next start or the exit warning.
psys::ProcessHandle g_tool;

}  // namespace

std::vector<UserLineType>& UserLineTypes()
{
    static std::vector<UserLineType> t;
    return t;
}

std::vector<short>& UserLineTypeColors()
{
    // Holds -1 for the built-in types from the start, so indexing by line type number works for
    // them even before a load.
    static std::vector<short> c(FirstUserLineType, -1);
    return c;
}

std::vector<LineTypeEntry>& LineTypeList()
{
    // Built once, on first use, with the built-in types; user types join through
    // AppendUserLineTypes.
    static std::vector<LineTypeEntry> list = [] {
        std::vector<LineTypeEntry> l;
        for (short i = 0; i < FirstUserLineType; ++i)
            l.push_back({i, builtInNames().value(i), 1});
        return l;
    }();
    return list;
}

// Collects types and colours in local tables and moves both into the shared ones at the end, so
// the two stay the same generation. The position of a key in [Name], not its text, decides the
// type number: the first key becomes 13.
void LoadLineDefinitions()
{
    const QString path = lineDefPath();
    QStringList keys;
    const int n = mdlIniFile::GetIniKeyNames(path, QStringLiteral("Name"), keys);
    if (n <= 0)
        return;
    std::vector<UserLineType> types;
    types.resize(size_t(n));
    std::vector<short> colours(size_t(FirstUserLineType + n), -1);
    for (int i = 0; i < n; ++i) {
        const QString& key = keys[i];
        UserLineType& t = types[size_t(i)];
        t.Name = mdlIniFile::ReadIniValue(path, QStringLiteral("Name"), key);
        const QStringList pitches = mdlIniFile::ReadIniValue(path, QStringLiteral("Pitch"), key).split(QLatin1Char(','));
        // An unreadable pitch becomes 0 instead of being dropped, so the pitches after it keep
        // their places in the pattern.
        for (const QString& p : pitches)
            t.Pitches.push_back(short(toShort(p).value_or(0)));
        t.PitchCount = short(t.Pitches.size());
        // A missing or unreadable colour leaves the -1 the table was filled with.
        if (const auto c = toShort(mdlIniFile::ReadIniValue(path, QStringLiteral("ElementsColor"), key)))
            colours[size_t(FirstUserLineType + i)] = short(*c);
    }
    const struct {
        const char* section;
        short kind;
    } sections[] = {{"LineDef", FigLine}, {"CircleDef", FigCircle}, {"ArcDef", FigArc}};
    for (const auto& s : sections) {
        QStringList defKeys;
        const QString section = QString::fromLatin1(s.section);
        const int count = mdlIniFile::GetIniKeyNames(path, section, defKeys);
        for (int k = 0; k < count; ++k) {
            const QString value = mdlIniFile::ReadIniValue(path, section, defKeys[k]);
            // The first field names the owner counting from 1 in [Name] order: a value starting
            // with "3," goes to types[2], which is line type 15.
            const auto owner = toShort(value.section(QLatin1Char(','), 0, 0));
            // A line for a type that is not loaded is passed over; the rest still load.
            if (!owner || *owner < 1 || *owner > n)
                continue;
            UserLineType& t = types[size_t(*owner - 1)];
            // ElementKinds and ElementDefs grow together; entry k of one describes entry k of the
            // other, and the readers below pair them by index.
            t.ElementKinds.push_back(s.kind);
            t.ElementDefs << value;
            t.ElementCount = short(t.ElementKinds.size());
        }
    }
    UserLineTypes() = std::move(types);
    UserLineTypeColors() = std::move(colours);
}

// Counts from the file, not from the loaded tables. Keys with an empty name are left out here
// although LoadLineDefinitions gives them a type number, so the result can be smaller than
// UserLineTypes().size().
short CountLineTypeNames()
{
    const QString path = lineDefPath();
    QStringList keys;
    const int n = mdlIniFile::GetIniKeyNames(path, QStringLiteral("Name"), keys);
    short count = 0;
    for (int i = 0; i < n; ++i)
        if (!mdlIniFile::ReadIniValue(path, QStringLiteral("Name"), keys[i]).isEmpty())
            ++count;
    return count;
}

void AppendUserLineTypes()
{
    std::vector<LineTypeEntry>& list = LineTypeList();
    // Cuts the list back to the built-in entries first, so a repeated call after a new load
    // replaces the user types instead of adding them twice.
    list.resize(FirstUserLineType);
    const auto& types = UserLineTypes();
    for (size_t i = 0; i < types.size(); ++i)
        list.push_back({short(FirstUserLineType + int(i)), types[i].Name, 1});
}

// Copies the definitions of types 0-12 from a freshly constructed document, which undoes any
// change made to them, including a three-dot chain line put in one of those places.
void ResetBuiltInLineTypes(PwDocument* pw)
{
    PwDocument* d = use(pw);
    if (!d)
        return;
    const PwDocument pristine;  // the control's own definitions
    for (int t = 0; t < FirstUserLineType; ++t) {
        int n = 0;
        std::vector<int> pitches;
        QString name;
        if (pristine.GetLineTypeDef(t, n, pitches, name))
            d->SetLineTypeDef(t, n, pitches, name);
    }
}

void SetThreeDotChainLine(PwDocument* pw, int lineType)
{
    // Eight pitches: one long dash of 6 and three short ones of 1, with gaps of 1 written as
    // negative values. One period is 13 long.
    if (PwDocument* d = use(pw))
        d->SetLineTypeDef(lineType, 8, {6, -1, 1, -1, 1, -1, 1, -1}, QStringLiteral("三点鎖線"));
}

// Works in a fixed order: empty the user slots, install types and their figures, set figure
// colours, restore the built-in types, and last put in the chain line. Can be run again on the
// same drawing after a reload.
void ApplyLineTypeDefinitions(PwDocument* pw)
{
    PwDocument* d = use(pw);
    if (!d)
        return;
    // Clears what an earlier run left behind. Without this, a drawing that had five user types
    // would keep the last two after a file with three is loaded. The figures are removed segment
    // by segment, then the empty name marks the slot as unused, which the test above relies on to
    // skip it next time.
    for (int t = FirstUserLineType; t <= 31; ++t) {
        int n = 0;
        std::vector<int> pitches;
        QString name;
        if (!d->GetLineTypeDef(t, n, pitches, name) || name.isEmpty())
            continue;
        for (int seg = 0; seg < n; ++seg)
            d->ClearLineTypeFig(t, seg);
        d->SetLineTypeDef(t, n, pitches, QString());
    }
    const auto& types = UserLineTypes();
    for (size_t i = 0; i < types.size(); ++i) {
        const UserLineType& u = types[i];
        const int t = FirstUserLineType + int(i);
        d->SetLineTypeDef(t, u.PitchCount, std::vector<int>(u.Pitches.begin(), u.Pitches.end()), u.Name);
        for (size_t k = 0; k < u.ElementKinds.size() && k < size_t(u.ElementDefs.size()); ++k) {
            const QStringList p = u.ElementDefs[int(k)].split(QLatin1Char(','));
            // Reads field i, scales it and rounds it to the 16-bit range; a missing or unreadable
            // field gives nullopt. The 17 digits carry the scaled double through text without
            // loss. With scale 10 an angle of "22.5" becomes 225.
            auto at = [&p](int i, double scale = 1) -> std::optional<int> {
                if (i >= p.size())
                    return std::nullopt;
                const auto v = toNumber(p[i]);
                return v ? toShort(QString::number(*v * scale, 'g', 17)) : std::nullopt;
            };
            // Field 1 is the pattern segment the figure belongs to. Field 0, the owner, was used
            // up at loading and field 2 is not read here, so coordinates start at field 3. A
            // figure with a bad field is skipped and the others are still installed.
            const auto seg = at(1);
            if (u.ElementKinds[k] == FigCircle) {
                const auto x = at(3), y = at(4), r = at(5);
                if (seg && x && y && r)
                    d->AddLineTypeFigCircle(t, *seg, *x, *y, *r);
            } else if (u.ElementKinds[k] == FigArc) {
                // Angles in tenths of a degree.
                const auto x = at(3), y = at(4), r = at(5), s = at(6, 10), e = at(7, 10);
                if (seg && x && y && r && s && e)
                    d->AddLineTypeFigArc(t, *seg, *x, *y, *r, *s, *e);
            } else {
                const auto x1 = at(3), y1 = at(4), x2 = at(5), y2 = at(6);
                if (seg && x1 && y1 && x2 && y2)
                    d->AddLineTypeStrokeset(t, *seg, *x1, *y1, *x2, *y2);
            }
        }
    }
    // Figure colours: the type's own colour where the first attribute row using it asks for it.
    const int kind = mdlSystemPath::WorkKind() == mdlSystemPath::WorkSewer ? 1 : 0;
    const mdlWorkFile::WorkRecord& w = mdlWorkFile::Current().Work[size_t(kind)];
    for (size_t i = 0; i < types.size(); ++i) {
        const int t = FirstUserLineType + int(i);
        int mode = -1;
        bool found = false;
        // The first row that uses the type decides, pipe rows before part rows. If that row has
        // another colour source, a later row asking for the type's own colour has no effect.
        for (int r = 0; r < w.DefPipe.size() && r < mdlWorkFile::kDefPipeCount && !found; ++r)
            if (w.DefPipe[r].LineType == t) {
                mode = w.DefPipe[r].ColourSource;
                found = true;
            }
        for (int r = 0; r < w.DefPart.size() && !found; ++r)
            if (w.DefPart[r].LineType == t) {
                mode = w.DefPart[r].ColourSource;
                found = true;
            }
        // Set to -1 before the choice, so a colour given by an earlier run does not survive when
        // the type's own colour is no longer asked for.
        d->LineTypeFigureColor(t, -1);
        if (mode == 2 && size_t(t) < UserLineTypeColors().size())
            d->LineTypeFigureColor(t, UserLineTypeColors()[size_t(t)]);
    }
    // Must come before the chain line below, which may occupy a built-in number and would
    // otherwise be overwritten.
    ResetBuiltInLineTypes(d);
    // The setting counts from 1, with 0 or less for no chain line: a setting of 3 redefines line
    // type 2.
    const int chain = mdlWorkFile::ThreeDotChainLineType(mdlWorkFile::CurrentWorkSettings());
    if (chain > 0)
        SetThreeDotChainLine(d, chain - 1);
}

// Finds the lowest and highest y over the type's figures and scales the difference by the
// drawing's scale. One unreadable figure makes the whole result 0, unlike the installation, which
// skips just that figure.
double GetLineTypeFigureHeight(PwDocument* pw, int lineType)
{
    PwDocument* d = use(pw);
    const int index = lineType - FirstUserLineType;
    if (!d || index < 0 || size_t(index) >= UserLineTypes().size())
        return 0;
    const UserLineType& u = UserLineTypes()[size_t(index)];
    if (u.ElementDefs.isEmpty())
        return 0;
    double x1, y1, x2, y2, s = 0;
    d->GetDrawArea(x1, y1, x2, y2, s);
    // Written as a negation so that a NaN scale is rejected too; s is the divisor at the end.
    if (!(s > 0))
        return 0;
    // Starting values outside the expected coordinates, so that the first value taken replaces
    // both.
    double low = 999, high = -999;
    auto take = [&](double v) {
        low = std::min(low, v);
        high = std::max(high, v);
    };
    for (size_t k = 0; k < u.ElementKinds.size() && k < size_t(u.ElementDefs.size()); ++k) {
        const QStringList p = u.ElementDefs[int(k)].split(QLatin1Char(','));
        auto num = [&p](int i) { return i < p.size() ? toNumber(p[i]) : std::nullopt; };
        if (u.ElementKinds[k] == FigLine) {
            const auto ya = num(4), yb = num(6);
            if (!ya || !yb)
                return 0;
            take(*ya);
            take(*yb);
        } else {
            const auto cx = num(3), cy = num(4), r = num(5);
            if (!cx || !cy || !r)
                return 0;
            double px = 0, py = 0;
            if (u.ElementKinds[k] == FigCircle) {
                // The y extremes of a circle lie at 270° and 90°, so two points are enough.
                d->GetAngPos(*cx, *cy, 270, *r, px, py);
                take(py);
                d->GetAngPos(*cx, *cy, 90, *r, px, py);
                take(py);
            } else {
                const auto a0 = num(6), e0 = num(7);
                if (!a0 || !e0)
                    return 0;
                const double a = *a0;
                // An arc that passes 0° is unrolled so the loop can count upwards: 350 to 10 runs
                // from 350 to 370. Angles are plain degrees here, not the tenths used for
                // installing.
                const double e = *e0 < a ? *e0 + 360 : *e0;
                // Samples every 5°, so a peak between two samples is approximated. The loop stops
                // short of the end angle, which is therefore taken separately; it also covers an
                // arc whose start and end are equal.
                for (double ang = a; ang < e; ang += 5) {
                    d->GetAngPos(*cx, *cy, ang, *r, px, py);
                    take(py);
                }
                d->GetAngPos(*cx, *cy, e, *r, px, py);
                take(py);
            }
        }
    }
    // With s at 0.02 the factor is 5, so figures reaching from y -1 to 1 give 10; at s 0.04 the
    // same figures give 5.
    return std::fabs(high - low) * 5 * (0.02 / s);
}

// Does nothing when no chain line is set, even if a position is given. Position 0 is rejected by
// the range test, while one past the last item is allowed and appends.
void ReplaceLineTypeComboItem(QComboBox* combo, int position, const QIcon& image)
{
    const int chain = mdlWorkFile::ThreeDotChainLineType(mdlWorkFile::CurrentWorkSettings());
    if (!combo || chain <= 0)
        return;
    const int at = position >= 0 ? position : chain;
    if (at < 1 || at > combo->count() + 1)
        return;
    // The item keeps its own text (lists with a leading "無し" would otherwise show a number twice).
    QString text = QString::number(at);
    // An existing item is removed and put back with the new image under its old text; an appended
    // one gets its position as text.
    if (at <= combo->count()) {
        text = combo->itemText(at - 1);
        combo->removeItem(at - 1);
    }
    combo->insertItem(at - 1, image, text);
}

// For an n outside 1-14 no document is chosen and the icon stays plain white.
QIcon LineTypePicture(int n, PwDocument* pw)
{
    PwDocument local;
    PwDocument* d = nullptr;
    int type = n - 1;
    // The chain line is defined as type 0 of a throwaway document, so neither the open drawing nor
    // its settings influence this picture.
    if (n == 14) {
        SetThreeDotChainLine(&local, 0);
        d = &local;
        type = 0;
    } else if (n >= 1 && n <= 13) {
        // No drawing open: the control's own types look the same in every drawing.
        d = use(pw) ? use(pw) : &local;
    }
    const QSize size(LineTypePictureWidth, LineTypePictureHeight);
    QPixmap pix(size);
    pix.fill(Qt::white);
    if (d && type >= 0 && type < int(d->tables().lineTypes.size())) {
        const PwLineTypeDef def = pwLineTypeFrom(d->tables().lineTypes[size_t(type)]);
        QPainter p(&pix);
        QPen pen(Qt::black);
        pen.setWidthF(1);
        PwLineStroker stroke(p, QRectF(QPointF(0, 0), QSizeF(size)));
        // Two pixels a millimetre, less for long patterns, so that two periods always show.
        double period = 0;
        for (double v : def.pitches)
            period += std::fabs(v);
        const double length = size.width() - 4;
        // The line is 36 pixels long. A period of up to 9 keeps 2 pixels a millimetre; a period of
        // 13 gives 36 / 26, about 1.38. A pattern without length would divide by zero, hence the
        // separate case.
        const double mmToPx = period > 0 ? std::min(2.0, length / (2 * period)) : 2.0;
        stroke.stroke(QPolygonF{QPointF(2, size.height() / 2.0), QPointF(size.width() - 2, size.height() / 2.0)},
                      def, mmToPx, pen, Qt::black);
    }
    return QIcon(pix);
}

// The answer comes back in running; the return value is true either way. A tool that was not
// started from here, or whose handle was dropped, counts as not running.
bool IsLineToolRunning(bool& running)
{
    running = g_tool.isValid() && g_tool.exitCode() == psys::ProcessHandle::StillActive;
    return true;
}

// Informs the user but neither stops the tool nor holds up the caller: the result is true in both
// cases. The handle is dropped afterwards, so later calls no longer know of that process.
bool WarnLineToolRunning()
{
    bool running = false;
    IsLineToolRunning(running);
    if (running)
        psys::MessageBox(QStringLiteral("[線種設定]が起動中です。不要時には別途終了してください"), LineToolTitle,
                         psys::MB_OK | psys::MB_ICONINFORMATION);
    g_tool = psys::ProcessHandle();
    return true;
}

// True also when the tool was already running, in which case no second one is started and the
// project file is left untouched.
bool LaunchLineTypeTool()
{
    bool running = false;
    IsLineToolRunning(running);
    if (running) {
        psys::MessageBox(QStringLiteral("[線種設定]プログラムは既に起動中です"), LineToolTitle,
                         psys::MB_OK | psys::MB_ICONINFORMATION);
        return true;
    }
    g_tool = psys::ProcessHandle();
    // The tool reads the work kind from the first two characters of the project name.
    const QString planpick = mdlSystemPath::Paths().PlanpickPath;
    if (!planpick.isEmpty()) {
        // Must be written before the start, since the tool takes the work kind from it. The first
        // two characters are replaced and the rest kept; a name of two characters or fewer becomes
        // just the word.
        const QString name = mdlIniFile::ReadIniValue(planpick, QStringLiteral("Filename"), QStringLiteral("Name"));
        const QString word = mdlSystemPath::WorkKind() == mdlSystemPath::WorkSewer ? QStringLiteral("下水")
                                                                                    : QStringLiteral("上水");
        mdlIniFile::WriteIniValue(planpick, QStringLiteral("Filename"), QStringLiteral("Name"), word + name.mid(2));
    }
    // Where the tool is can be set like any outside program's place; else beside the program.
    psys::OutsideStart how;
    how.quiet = true;
    g_tool = psys::startOutsideProgram(QStringLiteral("strokeset"), {}, how);
    return g_tool.isValid();
}

}  // namespace mdlUniqueSetLine

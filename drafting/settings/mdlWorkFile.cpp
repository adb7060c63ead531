/*
 * Keeps the work settings of the two work kinds in memory and moves them to and from the work
 * files. A load picks the project's or the district's file, parses it into g_current and, when no
 * readable file is found, writes defaults and reads them back. A write always takes its data from
 * g_current and afterwards brings g_saved up to date, which is the state RevertWorkData returns
 * to. g_working is a separate copy that ReadDefaultWorkBlocks fills from the district's file.
 * Floors, base settings and sump settings exist once for both kinds, while the work record and the
 * notation are held per kind. Reader and writer share a positional format, so a column moved in
 * one must be moved in the other.
 */
#include "mdlWorkFile.h"

#include "mdlDrawingName.h"
#include "mdlProjectFolder.h"
#include "mdlRecordFile.h"
#include "mdlSystemPath.h"
#include "sys/MessageService.h"

#include <QDir>
#include <QFileInfo>

using namespace mdlRecordFile;

namespace mdlWorkFile {

// The index is the menu kind and is the same as in WorkRecord::MenuSets. kPosKeys runs parallel to
// it, so both tables must keep the same order; index 3, PRI, is the print menu that
// DefaultWorkRecord treats separately.
const char* const kMenuKeys[kMenuKindsUsed] = {"PLAN", "ELEV", "CAL", "PRI", "VSEC"};
const char* const kPosKeys[kMenuKindsUsed] = {"POSP", "POSE", "POSCAL", "POSPRI", "POSVSEC"};

namespace {
// g_current is what the program works with and what gets written. g_saved is the copy taken after
// a successful load or write.
WorkData g_current, g_saved, g_working;
// One width for each work kind. WriteWorkFile does not store it, so it starts at 0.5 in every
// session.
double g_planHiddenWidth[2] = {0.5, 0.5};
// Both readers stay empty until the setters further down are called, so each use tests them first.
std::function<int(void*)> g_headerKind;
std::function<int(const QString&)> g_kindByName;
QString g_lastError;

const QString kPipeListBlock = QStringLiteral("PIPEBLOCK");
const QString kPipeAttrBlock = QStringLiteral("PIPEATTRBLOCK");
const QString kPartAttrBlock = QStringLiteral("PARTATTRBLOCK");
const QString kMenuBlock = QStringLiteral("MENUBLOCK");
const QString kBarBlock = QStringLiteral("BARBLOCK");
const QString kBoxBlock = QStringLiteral("BOXBLOCK");
const QString kComMark = QStringLiteral("COMMARK");
const QString kLeneh = QStringLiteral("LENEH");
const QString kSewerBlock = QStringLiteral("SEWERBLOCK");
const QString kFloorBlock = QStringLiteral("FLOORBLOCK");
const QString kFloorDrawBlock = QStringLiteral("FLRDRWBLOCK");
const QString kBaseBlock = QStringLiteral("BASEBLOCK");
const QString kWorkFileVersion = QStringLiteral("Ver1.33");

QString num(int v) { return QString::number(v); }

QStringList nums(const int* v, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << num(v[i]);
    return out;
}

// Pipe and part lines have different numbers of flags. Writing and reading both ask here, which
// keeps the columns of the two in step.
int flagCount(bool part) { return part ? kPartFlagCount : kPipeFlagCount; }

// A TYPE line sets the meaning of the DATA lines after it: 0 fills def by position, 1 collects
// records for uniq. DATA before the first TYPE is ignored, and so are type 0 lines beyond the size
// of def. Positions of def that the file does not reach keep the value the caller put there,
// whereas uniq is always replaced and ends empty when the block is missing.
void readAttrBlock(const RecordFile& f, const QString& block, bool part, QVector<DrawAttrRecord>& def,
                   QVector<DrawAttrRecord>& uniq)
{
    int type = -1;
    int defIndex = 0;
    QVector<DrawAttrRecord> readUniq;
    for (const RecordEntry* e : f.records(block)) {
        if (e->key == QLatin1String("TYPE")) {
            type = toInt(e->values, 0, -1);
        } else if (e->key == QLatin1String("DATA")) {
            const DrawAttrRecord r = AttrRecordFromValues(e->values, part);
            if (type == 0) {
                if (defIndex < def.size())
                    def[defIndex] = r;
                // Counted even when the record was dropped, so the position always follows the
                // line number within type 0.
                ++defIndex;
            } else if (type == 1) {
                readUniq.push_back(r);
            }
        }
    }
    // Normal records first, then the main-pipe ones, as the grids show them.
    uniq.clear();
    // Two passes keep the file order inside each group. Records with main flags 0, 1, 0 come out
    // as first, third, second.
    for (int pass = 0; pass < 2; ++pass)
        for (DrawAttrRecord& r : readUniq) {
            const int main = part ? PartMainFlag(r) : PipeMainFlag(r);
            if ((main == 1) == (pass == 1))
                uniq.push_back(r);
        }
}

// def has to be written complete and in order, because readAttrBlock finds its records by position
// and not by name.
void writeAttrBlock(RecordFile& f, const QString& block, bool part, const QVector<DrawAttrRecord>& def,
                    const QVector<DrawAttrRecord>& uniq)
{
    f.block(block);
    f.record(QStringLiteral("TYPE"), {QStringLiteral("0")});
    for (const DrawAttrRecord& r : def)
        f.record(QStringLiteral("DATA"), AttrRecordValues(r, part));
    f.record(QStringLiteral("TYPE"), {QStringLiteral("1")});
    for (const DrawAttrRecord& r : uniq)
        f.record(QStringLiteral("DATA"), AttrRecordValues(r, part));
}

// Fourteen fixed values, the last of them the number of ratio pairs, then the pairs, three more
// numbers and the triggers. sumpFromValues reads by the same positions, so a new value belongs at
// the end.
QStringList sumpValues(const SumpSettingsRecord& s)
{
    QStringList v{num(s.MainOrder), num(s.PublicLast), num(s.PublicNoNumber), num(s.BeforePublicLast),
                  num(s.StartAtZero), num(s.OneSequence), num(s.RoundOrder), fmtDouble(s.GL),
                  num(s.AdjustPos), fmtDouble(s.DL), fmtDouble(s.Datum), num(s.BranchOrder),
                  num(s.IncludeDepth), num(int(s.Ratios.size()))};
    for (const auto& p : s.Ratios)
        v << fmtDouble(p.first) << fmtDouble(p.second);
    v << num(s.NumTypeFoul) << num(s.NumTypeRain) << num(s.VertGLType);
    for (int t : s.Triggers)
        v << num(t);
    return v;
}

SumpSettingsRecord sumpFromValues(const QStringList& v)
{
    SumpSettingsRecord s;
    s.MainOrder = toInt(v, 0);
    s.PublicLast = toInt(v, 1);
    s.PublicNoNumber = toInt(v, 2);
    s.BeforePublicLast = toInt(v, 3);
    s.StartAtZero = toInt(v, 4);
    s.OneSequence = toInt(v, 5);
    s.RoundOrder = toInt(v, 6);
    s.GL = toDouble(v, 7);
    s.AdjustPos = toInt(v, 8);
    s.DL = toDouble(v, 9);
    s.Datum = toDouble(v, 10);
    s.BranchOrder = toInt(v, 11);
    s.IncludeDepth = toInt(v, 12);
    // A count that the line cannot hold is cut to what is there.
    const int n = std::clamp(toInt(v, 13), 0, std::max(0, int(v.size() - 14) / 2));
    int i = 14;
    for (int k = 0; k < n; ++k, i += 2)
        s.Ratios.push_back({toDouble(v, i), toDouble(v, i + 1)});
    // From here the position depends on the pairs: with two of them i is 18 for the first number
    // and 21 for the first trigger.
    s.NumTypeFoul = toInt(v, i++);
    s.NumTypeRain = toInt(v, i++);
    s.VertGLType = toInt(v, i++);
    for (int& t : s.Triggers)
        t = toInt(v, i++);
    return s;
}

bool readFile(const QString& path, RecordFile& f, QString* error)
{
    if (!f.load(path, error))
        return false;
    return true;
}

// Which file LoadWorkFile reads for a kind: the project's when there is one (not in the
// administration edition), else the district's.
QString workFileFor(int kind)
{
    // The project's file is chosen only when it exists already. A project without one is read from
    // the district's file, and gets its own with the first SaveWorkFiles.
    if (!mdlSystemPath::AdministrationEdition()) {
        const QString p = mdlSystemPath::ProjectWorkFilePath(kind);
        if (!p.isEmpty() && QFileInfo::exists(p))
            return p;
    }
    return mdlSystemPath::AreaWorkFilePath(kind);
}

// The project's drawings as its folder holds them: every plan file (.sdr) with a name the
// program can use, completion copies left out, on the first floor in name order.
QVector<FloorDrawing> drawingsInProjectFolder()
{
    QVector<FloorDrawing> out;
    const QDir dir(mdlSystemPath::ProjectFolder());
    const QStringList files = dir.entryList({QStringLiteral("*.sdr")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    const QString done = QStringLiteral("竣工"), plan = QStringLiteral("申請");
    QStringList names;
    for (const QString& f : files)
        names << QFileInfo(f).completeBaseName();
    for (const QString& n : names) {
        if (!mdlDrawingName::IsSafeDrawingName(n) || n.endsWith(QStringLiteral("_") + done))
            continue;
        // A plan named 1階竣工 is left out when 1階申請 is in the folder too. Without that partner it is
        // kept, so that the only copy of a drawing does not drop out of the list.
        if (n.contains(done) && names.contains(QString(n).replace(done, plan)))
            continue;
        if (out.size() >= kMaxFloorDrawings)
            break;
        // Order numbers start at 1 and follow the name order, since size() is read before the
        // append.
        out.append(FloorDrawing{n, 0, 1, int(out.size()) + 1});
    }
    return out;
}

// Tries the chosen file first and falls back to defaults. A failed read does not disturb
// g_current, because ReadWorkFileInto makes its checks before it stores anything. The fallback
// fills g_current, writes it and reads the new file again, in that order, since WriteWorkFileAt
// takes its data from g_current.
bool loadOne(int kind)
{
    const QString path = workFileFor(kind);
    RecordFile f;
    QString err;
    if (!path.isEmpty() && readFile(path, f, &err) && ReadWorkFileInto(f, g_current, kind, &err))
        return true;
    // No readable file: write the defaults and read them back. A damaged file is kept as
    // <name>.bak by the replacement, and the user is told so.
    const bool existed = !path.isEmpty() && QFileInfo::exists(path);
    // A file that exists is rebuilt at its own place. A missing one is created in the project when
    // a project folder is known, and otherwise at the district's path or, with no path at all, at
    // the place the edition calls for.
    QString target = path;
    if (target.isEmpty() || (!existed && !mdlSystemPath::AdministrationEdition() && !mdlSystemPath::ProjectFolder().isEmpty()))
        target = mdlSystemPath::AdministrationEdition() ? mdlSystemPath::AreaWorkFilePath(kind)
                                                        : mdlSystemPath::ProjectWorkFilePath(kind);
    if (target.isEmpty()) {
        g_lastError = QStringLiteral("作業ファイルの場所がわかりません。");
        return false;
    }
    // A project path naming any other folder gets nothing written into it.
    if (!mdlSystemPath::AdministrationEdition() && target == mdlSystemPath::ProjectWorkFilePath(kind) &&
        !mdlProjectFolder::IsProjectFolder(mdlSystemPath::ProjectFolder())) {
        g_lastError = mdlProjectFolder::NotAProjectMessage(mdlSystemPath::ProjectFolder());
        return false;
    }
    // Only this kind's record and notation are reset, but Floors and Base have no kind index, so
    // the reset of these two reaches both work kinds.
    g_current.Work[kind] = DefaultWorkRecord(kind);
    g_current.Notation[kind] = NotationSettings();
    g_current.Floors = {FloorRecord{QStringLiteral("1階"), 0, 0, {}}};
    g_current.Base = SewerWorkSettings();
    // The defaults list no drawing: the ones still in the project folder stay reachable.
    QString listed;
    // Only a damaged project file leads to this. For a file that never existed, or for the
    // district's file, the floor stays without drawings.
    if (existed && !mdlSystemPath::AdministrationEdition() && target == mdlSystemPath::ProjectWorkFilePath(kind)) {
        g_current.Floors[0].Drawings = drawingsInProjectFolder();
        const int n = int(g_current.Floors[0].Drawings.size());
        listed = n > 0 ? QStringLiteral("\n物件フォルダにある図面ファイル %1 件を「1階」の図面として登録し直しました。階や図面の種類は物件環境設定で直してください。").arg(n)
                       : QStringLiteral("\n物件フォルダに図面ファイルはありませんでした。");
    }
    // The user is told only when a file was replaced; creating a missing one is silent. The form
    // of arg with four texts fills all places in one pass, so a percent sign in the path or in the
    // error text is not taken for a place mark.
    if (existed)
        psys::MessageBox(QStringLiteral("作業ファイルが不正なため、既定値で作り直しました。\n%1\n元のファイルは %2.bak に残しています。%4\n(%3)")
                             .arg(target, QFileInfo(target).fileName(), err, listed),
                         QStringLiteral("作業ファイル"), psys::MB_OK | psys::MB_ICONWARNING);
    if (!WriteWorkFileAt(target, kind))
        return false;
    // Reading the new file back sends the defaults through the same padding and clamping as any
    // other file, and shows at once whether it can be read.
    RecordFile again;
    if (!readFile(target, again, &err) || !ReadWorkFileInto(again, g_current, kind, &err)) {
        g_lastError = err;
        return false;
    }
    return true;
}

// n counts from 1. The list is first filled up with "0" to that length: for n = 5 on a list of
// three values two are added, and the fifth is returned for writing. The reference holds only
// until the list changes again.
QString& text1(QStringList& l, int n)
{
    while (l.size() < n)
        l << QStringLiteral("0");
    return l[n - 1];
}
int ival(const QStringList& l, int n) { return toInt(l, n - 1); }
double dval(const QStringList& l, int n) { return toDouble(l, n - 1); }
} // namespace

WorkData& Current() { return g_current; }
WorkData& Saved() { return g_saved; }
WorkData& Working() { return g_working; }
QString LastWorkFileError() { return g_lastError; }

// C1, C2 and C3 are the three DATA lines of COMMARK, kept as text and converted on each access. n
// counts from 1 here, so i1(35) is the element C1[34] that WriteWorkFile uses.
int NotationSettings::i1(int n) const { return ival(C1, n); }
double NotationSettings::d1(int n) const { return dval(C1, n); }
int NotationSettings::i2(int n) const { return ival(C2, n); }
double NotationSettings::d2(int n) const { return dval(C2, n); }
int NotationSettings::i3(int n) const { return ival(C3, n); }
double NotationSettings::d3(int n) const { return dval(C3, n); }
void NotationSettings::set1(int n, double v) { text1(C1, n) = fmtDouble(v); }
void NotationSettings::set2(int n, double v) { text1(C2, n) = fmtDouble(v); }
void NotationSettings::set3(int n, double v) { text1(C3, n) = fmtDouble(v); }

// Takes the constants from fixed places of the third notation line: 1 to 3 and 14 to 16 as
// decimals, 4 to 13 and 17 to 24 as whole numbers. This is why ReadWorkFileInto fills that line up
// to 24 values.
FlowCalcConstants GetFlowCalcConstants(const NotationSettings& n)
{
    FlowCalcConstants c{};
    c.dMainMpa = n.d3(1);
    c.dVCoefficient = n.d3(2);
    c.dPo = n.d3(3);
    // The order of the pointers is the order in the file: the first takes value 4, the last value
    // 13. Swapping two of them would swap the settings without any error.
    int* ints[] = {&c.nIRnd, &c.nIDecimal, &c.nHRnd, &c.nHDecimal, &c.nLengRnd, &c.nLengDecimal,
                   &c.nPLengRnd, &c.nPLengDecimal, &c.nHLengRnd, &c.nHLengDecimal};
    for (int i = 0; i < 10; ++i)
        *ints[i] = n.i3(4 + i);
    c.dHLengPer = n.d3(14);
    c.dBLOneRoomPer = n.d3(15);
    c.dManPerHouse = n.d3(16);
    for (int i = 0; i < 8; ++i)
        c.nFmtColNo[i] = n.i3(17 + i);
    return c;
}

// The cleared values are not those that AttrRecordFromValues gives for missing columns: the colour
// is 0 here and 16 there, line type and line width are -1 here and 13 there. Neither can stand in
// for the other.
void ClearAttrRecord(DrawAttrRecord& r)
{
    r = DrawAttrRecord();
    r.Name.clear();
    r.Drawing = -1;
    r.Placement = -1;
    r.Colour = 0;
    r.LineType = -1;
    r.LineWidth = -1;
    r.Calibre = kNoCalibre;
    r.ColourSource = 0;
    r.HideOnElevation = 0;
    r.Flags.fill(0);
    r.Flags[3] = -999;   // the field after the three length-kind flags
}

// Nine fixed columns come first and the flags follow from column 9, which is the offset
// AttrRecordFromValues uses. A column added in front of the flags would shift them in every file
// already written.
QStringList AttrRecordValues(const DrawAttrRecord& r, bool part)
{
    QStringList v{r.Name, num(r.Drawing), num(r.Placement), num(r.Colour), num(r.LineType),
                  num(r.LineWidth), fmtDouble(r.Calibre), num(r.ColourSource), num(r.HideOnElevation)};
    v << nums(r.Flags.data(), flagCount(part));
    return v;
}

DrawAttrRecord AttrRecordFromValues(const QStringList& v, bool part)
{
    DrawAttrRecord r;
    r.Name = toText(v, 0);
    r.Drawing = toInt(v, 1, -1);
    r.Placement = toInt(v, 2, -1);
    r.Colour = toInt(v, 3, 16);
    r.LineType = toInt(v, 4, 13);
    r.LineWidth = toInt(v, 5, 13);
    r.Calibre = toDouble(v, 6, kNoCalibre);
    r.ColourSource = toInt(v, 7);
    r.HideOnElevation = toInt(v, 8);
    // A shorter (older) line leaves the later fields 0, e.g. the figure-explode mark.
    for (int i = 0; i < flagCount(part); ++i)
        r.Flags[i] = toInt(v, 9 + i, 0);
    return r;
}

// Serves twice: as the content of a newly created file, and as the starting point of
// ReadWorkFileInto, where each block or key that a file lacks keeps what is set here.
WorkRecord DefaultWorkRecord(int kind)
{
    WorkRecord w;
    const bool sewer = kind == mdlSystemPath::WorkSewer;
    if (sewer)
        w.PipeList = {{QStringLiteral("VU"), 1, 1}, {QStringLiteral("VP"), 1, 1}, {QStringLiteral("HP"), 1, 0},
                      {QStringLiteral("RRVU"), 0, 1}};
    else
        w.PipeList = {{QStringLiteral("HIVP"), 1, 1}, {QStringLiteral("VP"), 1, 1}, {QStringLiteral("PP"), 1, 1},
                      {QStringLiteral("SGP-VB"), 1, 0}, {QStringLiteral("HTVP"), 1, 1}, {QStringLiteral("DIP"), 1, 0}};
    const QString menu = sewer ? QStringLiteral("下水メニュー") : QStringLiteral("上水メニュー");
    for (int i = 0; i < kMenuKindsUsed; ++i) {
        MenuSetRecord& m = w.MenuSets[i];
        // Index 3 is the print menu: it has a menu name of its own and only the first toolbox,
        // while the others get a second one for the work kind.
        m.MenuName = i == 3 ? QStringLiteral("印刷メニュー") : menu;
        m.BarCount = 1;
        m.BarName = QStringLiteral("標準");
        m.BoxCount = i == 3 ? 1 : 2;
        m.BoxPos[0] = 3;
        m.BoxNames[0] = QStringLiteral("作図");
        if (i != 3) {
            m.BoxPos[1] = 4;
            m.BoxNames[1] = sewer ? QStringLiteral("下水") : QStringLiteral("上水");
        }
    }
    return w;
}

// Writes everything that one kind's file holds. The shared floors and base settings go into the
// file of either kind; the sump settings go only into the sewer file. Entries already in f are
// thrown away first.
void WriteWorkFile(RecordFile& f, const WorkData& d, int kind)
{
    const WorkRecord& w = d.Work[kind];
    const NotationSettings& n = d.Notation[kind];
    f.entries.clear();
    f.comment(kind == mdlSystemPath::WorkSewer ? QStringLiteral("// 下水 作業設定ファイル") : QStringLiteral("// 上水 作業設定ファイル"));
    f.record(QStringLiteral("FILEVERSION"), {kWorkFileVersion});

    // Names, heights and kinds are three parallel lines, where column i belongs to floor i.
    f.block(kFloorBlock);
    QStringList names, heights, kinds;
    for (const FloorRecord& fl : d.Floors) {
        names << fl.Name;
        heights << fmtDouble(fl.Height);
        kinds << num(fl.Kind);
    }
    f.record(QStringLiteral("COUNT"), {num(int(d.Floors.size()))});
    f.record(QStringLiteral("NAME"), names);
    f.record(QStringLiteral("DATA"), heights);
    f.record(QStringLiteral("KIND"), kinds);
    f.block(kFloorDrawBlock);
    for (int i = 0; i < d.Floors.size(); ++i) {
        const FloorRecord& fl = d.Floors[i];
        // The DATA lines after a FLOOR line belong to the floor whose index it names, so the two
        // may not be separated. The reader goes by the index and takes the count only as
        // information.
        f.record(QStringLiteral("FLOOR"), {num(i), num(int(fl.Drawings.size()))});
        for (const FloorDrawing& dr : fl.Drawings)
            f.record(QStringLiteral("DATA"), {dr.Name, num(dr.Kind), num(dr.Shown), num(dr.Order)});
    }

    f.block(kBaseBlock);
    f.record(QStringLiteral("FoundHeight"), {fmtDouble(d.Base.FoundHeight)});
    f.record(QStringLiteral("VertGLType"), {num(d.Base.VertGLType)});
    f.record(QStringLiteral("VCalcDropPos"), {num(d.Base.VCalcDropPos)});
    f.record(QStringLiteral("LevelUnit"), {num(d.Base.LevelUnit)});
    f.record(QStringLiteral("DrainSumpDepth"), {num(d.Base.DrainSumpDepth)});

    f.block(kPipeListBlock);
    f.record(QStringLiteral("COUNT"), {num(int(w.PipeList.size()))});
    for (const PipeListEntry& p : w.PipeList)
        f.record(QStringLiteral("DATA"), {p.Name, num(p.UseFlag), num(p.ResinFlag)});

    writeAttrBlock(f, kPipeAttrBlock, false, w.DefPipe, w.UniqPipe);
    writeAttrBlock(f, kPartAttrBlock, true, w.DefPart, w.UniqPart);

    f.block(kMenuBlock);
    f.record(QStringLiteral("COUNT"), {num(kMenuKindsUsed)});
    for (int i = 0; i < kMenuKindsUsed; ++i)
        f.record(QString::fromLatin1(kMenuKeys[i]), {w.MenuSets[i].MenuName});

    f.block(kBarBlock);
    // All menu kinds share one COUNT line and one SIZE line, with three sizes per kind one after
    // the other. The third kind, CAL, therefore has columns 6 to 8, which the reader finds as i *
    // 3 + k.
    QStringList counts, sizes;
    for (int i = 0; i < kMenuKindsUsed; ++i) {
        counts << num(w.MenuSets[i].BarCount);
        sizes << nums(w.MenuSets[i].BarSize.data(), 3);
    }
    f.record(QStringLiteral("COUNT"), counts);
    f.record(QStringLiteral("SIZE"), sizes);
    for (int i = 0; i < kMenuKindsUsed; ++i)
        f.record(QString::fromLatin1(kMenuKeys[i]), {w.MenuSets[i].BarName});
    for (int i = 0; i < kMenuKindsUsed; ++i)
        f.record(QString::fromLatin1(kPosKeys[i]), {num(w.MenuSets[i].BarPosition)});

    f.block(kBoxBlock);
    // The two lists are used again for the toolboxes; without the clear the bar values would stand
    // in front and shift every column.
    counts.clear();
    sizes.clear();
    for (int i = 0; i < kMenuKindsUsed; ++i) {
        counts << num(w.MenuSets[i].BoxCount);
        sizes << nums(w.MenuSets[i].BoxSize.data(), 3);
    }
    f.record(QStringLiteral("COUNT"), counts);
    f.record(QStringLiteral("SIZE"), sizes);
    for (int i = 0; i < kMenuKindsUsed; ++i)
        f.record(QString::fromLatin1(kMenuKeys[i]), QStringList(w.MenuSets[i].BoxNames.begin(), w.MenuSets[i].BoxNames.end()));
    for (int i = 0; i < kMenuKindsUsed; ++i)
        f.record(QString::fromLatin1(kPosKeys[i]), nums(w.MenuSets[i].BoxPos.data(), 10));

    f.block(kComMark);
    // Works on a copy because d is const, and pads it so that the places used below exist. Counted
    // from 1, value 35 is copied to 27 and value 37 to 26, so anything set1 puts at 26 or 27 is
    // overwritten in the file.
    QStringList c1 = n.C1;
    while (c1.size() < 86)
        c1 << QStringLiteral("0");
    // Two values are written twice, at their own place and at an older one.
    c1[26] = c1[34];
    c1[25] = c1[36];
    f.record(QStringLiteral("DATA"), c1);
    f.record(QStringLiteral("DATA"), n.C2);
    f.record(QStringLiteral("DATA"), n.C3);

    f.block(kLeneh);
    f.record(QStringLiteral("TYPE"), {num(n.LenehType)});
    for (const auto& row : n.Leneh) {
        QStringList v;
        for (double x : row)
            v << fmtDouble(x);
        f.record(QStringLiteral("DATA"), v);
    }
    if (kind == mdlSystemPath::WorkSewer) {
        f.block(kSewerBlock);
        f.record(QStringLiteral("SUMPNO"), sumpValues(d.Sump));
    }
}

// Fills d from a parsed file. Every false return comes before the first change to d, so a caller
// may pass live data. Work record and notation are built in locals and stored at the end, while
// floors, base and sump settings are replaced only when their block or line is present.
bool ReadWorkFileInto(const RecordFile& f, WorkData& d, int kind, QString* error)
{
    if (kind != 0 && kind != 1)
        return false;
    const double ver = f.version();
    // The pipe attribute block is the sign of a usable work file; the other blocks may be missing
    // and then leave defaults or the present values.
    if (ver <= 0 || !f.hasBlock(kPipeAttrBlock)) {
        if (error)
            *error = QStringLiteral("作業ファイルの内容が不正です");
        return false;
    }
    WorkRecord w = DefaultWorkRecord(kind);
    NotationSettings n;

    if (f.hasBlock(kFloorBlock)) {
        QVector<FloorRecord> floors;
        // The count decides how many floors there are, not the length of the name line. The limits
        // keep a damaged number from going negative or building an enormous list.
        const int count = std::clamp(toInt(f.find(kFloorBlock, QStringLiteral("COUNT")) ? *f.find(kFloorBlock, QStringLiteral("COUNT")) : QStringList(), 0), 0, 1000);
        const QStringList empty;
        const QStringList* names = f.find(kFloorBlock, QStringLiteral("NAME"));
        const QStringList* heights = f.find(kFloorBlock, QStringLiteral("DATA"));
        const QStringList* kinds = f.find(kFloorBlock, QStringLiteral("KIND"));
        for (int i = 0; i < count; ++i) {
            FloorRecord fl;
            fl.Name = toText(names ? *names : empty, i);
            fl.Height = toDouble(heights ? *heights : empty, i);
            fl.Kind = toInt(kinds ? *kinds : empty, i);
            floors.push_back(fl);
        }
        // With -1 a DATA line before the first FLOOR line is ignored. A FLOOR index outside the
        // list has the same effect for the lines after it, so drawings are never added to a floor
        // that does not exist.
        int cur = -1;
        QStringList refused;
        for (const RecordEntry* e : f.records(kFloorDrawBlock)) {
            if (e->key == QLatin1String("FLOOR")) {
                cur = toInt(e->values, 0, -1);
            } else if (e->key == QLatin1String("DATA") && cur >= 0 && cur < floors.size()
                       && floors[cur].Drawings.size() < kMaxFloorDrawings) {
                // A drawing name is a file name in the project folder: one that would reach
                // outside it is left out, and the user is told.
                const QString name = toText(e->values, 0);
                if (!name.isEmpty() && !mdlDrawingName::IsSafeDrawingName(name)) {
                    refused << name;
                    continue;
                }
                // Columns missing at the end of a short line give 1 for the last two, so such a
                // drawing counts as shown.
                floors[cur].Drawings.push_back({name, toInt(e->values, 1), toInt(e->values, 2, 1), toInt(e->values, 3, 1)});
            }
        }
        // Asked after the loop, so that all refused names appear in a single message.
        if (!refused.isEmpty())
            psys::MessageBox(mdlDrawingName::RefusedNameMessage(refused.join(QStringLiteral("」「"))) +
                                 QStringLiteral("\nこの図面は読み込みません。"),
                             QStringLiteral("作業ファイル"), psys::MB_OK | psys::MB_ICONWARNING);
        d.Floors = floors;
    }

    if (f.hasBlock(kBaseBlock)) {
        SewerWorkSettings b;
        auto v = [&](const char* key) { const QStringList* l = f.find(kBaseBlock, QString::fromLatin1(key)); return l ? *l : QStringList(); };
        b.FoundHeight = toDouble(v("FoundHeight"), 0);
        b.VertGLType = toInt(v("VertGLType"), 0);
        b.VCalcDropPos = toInt(v("VCalcDropPos"), 0);
        b.LevelUnit = std::clamp(toInt(v("LevelUnit"), 0), 0, 2);
        b.DrainSumpDepth = toInt(v("DrainSumpDepth"), 0);
        d.Base = b;
    }

    if (f.hasBlock(kPipeListBlock)) {
        // The defaults have to go first, otherwise the file's pipes would be added behind them. A
        // block without DATA lines therefore gives an empty list.
        w.PipeList.clear();
        for (const QStringList& v : f.all(kPipeListBlock, QStringLiteral("DATA")))
            w.PipeList.push_back({toText(v, 0), toInt(v, 1), toInt(v, 2)});
    }
    readAttrBlock(f, kPipeAttrBlock, false, w.DefPipe, w.UniqPipe);
    readAttrBlock(f, kPartAttrBlock, true, w.DefPart, w.UniqPart);

    for (int i = 0; i < kMenuKindsUsed; ++i) {
        const QString key = QString::fromLatin1(kMenuKeys[i]);
        MenuSetRecord& m = w.MenuSets[i];
        if (const QStringList* v = f.find(kMenuBlock, key))
            m.MenuName = toText(*v, 0);
        // The limits match the storage: one bar name per menu kind, and below ten toolbox names,
        // over which loops run up to BoxCount.
        if (const QStringList* v = f.find(kBarBlock, QStringLiteral("COUNT")))
            m.BarCount = std::clamp(toInt(*v, i), 0, 1);
        if (const QStringList* v = f.find(kBarBlock, QStringLiteral("SIZE")))
            for (int k = 0; k < 3; ++k)
                m.BarSize[k] = toInt(*v, i * 3 + k, m.BarSize[k]);
        if (const QStringList* v = f.find(kBarBlock, key))
            m.BarName = toText(*v, 0);
        if (const QStringList* v = f.find(kBarBlock, QString::fromLatin1(kPosKeys[i])))
            m.BarPosition = toInt(*v, 0);
        if (const QStringList* v = f.find(kBoxBlock, QStringLiteral("COUNT")))
            m.BoxCount = std::clamp(toInt(*v, i), 0, 10);
        if (const QStringList* v = f.find(kBoxBlock, QStringLiteral("SIZE")))
            for (int k = 0; k < 3; ++k)
                m.BoxSize[k] = toInt(*v, i * 3 + k, m.BoxSize[k]);
        if (const QStringList* v = f.find(kBoxBlock, key))
            for (int k = 0; k < 10; ++k)
                m.BoxNames[k] = toText(*v, k);
        if (const QStringList* v = f.find(kBoxBlock, QString::fromLatin1(kPosKeys[i])))
            for (int k = 0; k < 10; ++k)
                m.BoxPos[k] = toInt(*v, k);
    }

    // The three lines are told apart only by their order. Each is then filled up to a minimum
    // length, so that later access by position finds a value.
    const QVector<QStringList> cm = f.all(kComMark, QStringLiteral("DATA"));
    if (cm.size() > 0) n.C1 = cm[0];
    if (cm.size() > 1) n.C2 = cm[1];
    if (cm.size() > 2) n.C3 = cm[2];
    while (n.C1.size() < 86) n.C1 << QStringLiteral("0");
    while (n.C2.size() < 50) n.C2 << QStringLiteral("0");
    if (n.C3.size() < 24) {
        // An older third line lacks the sheet colours.
        static const char* const colours[8] = {"10", "10", "13", "13", "14", "12", "4", "11"};
        while (n.C3.size() < 16) n.C3 << QStringLiteral("0");
        while (n.C3.size() < 24) n.C3 << QString::fromLatin1(colours[n.C3.size() - 16]);
    }
    if (const QStringList* v = f.find(kLeneh, QStringLiteral("TYPE")))
        n.LenehType = toInt(*v, 0);
    const QVector<QStringList> rows = f.all(kLeneh, QStringLiteral("DATA"));
    // Rows and columns beyond 10 by 8 are ignored; rows that are missing keep the values of a new
    // NotationSettings.
    for (int r = 0; r < 10 && r < rows.size(); ++r)
        for (int c = 0; c < 8; ++c)
            n.Leneh[r][c] = toDouble(rows[r], c);

    // Nothing can fail after this point or since the check at the top, so d never ends up with
    // half of a file.
    d.Work[kind] = w;
    d.Notation[kind] = n;
    if (kind == mdlSystemPath::WorkSewer)
        if (const QStringList* v = f.find(kSewerBlock, QStringLiteral("SUMPNO")))
            d.Sump = sumpFromValues(*v);
    return true;
}

// Writes g_current to the given path. g_saved changes only after the save has succeeded, so a
// failed write still allows a return to the last stored state.
bool WriteWorkFileAt(const QString& path, int kind)
{
    if (path.isEmpty() || (kind != 0 && kind != 1))
        return false;
    RecordFile f;
    WriteWorkFile(f, g_current, kind);
    QString err;
    // Through a temporary file and a .bak: a failed write leaves the old file whole.
    if (!f.save(path, &err)) {
        g_lastError = err;
        return false;
    }
    // Only the parts that this file holds are copied. Changes to the other kind's record and
    // notation stay unsaved and can still be reverted.
    g_saved.Floors = g_current.Floors;
    g_saved.Base = g_current.Base;
    g_saved.Work[kind] = g_current.Work[kind];
    g_saved.Notation[kind] = g_current.Notation[kind];
    if (kind == mdlSystemPath::WorkSewer)
        g_saved.Sump = g_current.Sump;
    return true;
}

// Kind 0 or 1 loads one file and 5 loads both. Any other value returns false without touching the
// data.
bool LoadWorkFile(int kind)
{
    g_lastError.clear();
    mdlSystemPath::WorkKindGuard guard;
    bool ok = true;
    if (kind == 5) {
        for (int k = 0; k < 2; ++k) {
            mdlSystemPath::SetWorkMode(k);
            // loadOne stands on the left so that the second kind is loaded even when the first one
            // failed; the other way round, && would skip it.
            ok = loadOne(k) && ok;
        }
    } else if (kind == 0 || kind == 1) {
        mdlSystemPath::SetWorkMode(kind);
        ok = loadOne(kind);
    } else {
        return false;
    }
    // Copies everything, the kind that was not loaded included. When one of two loads fails, this
    // copy is not made.
    if (ok)
        g_saved = g_current;
    return ok;
}

bool SaveWorkFiles(int flag)
{
    // Only the kind that is current now is written, and always to the project's path, even if the
    // data came from the district's file.
    const int kind = mdlSystemPath::WorkKind();
    const QString path = mdlSystemPath::ProjectWorkFilePath(kind);
    if (path.isEmpty())
        return false;
    return WriteWorkFileAt(path, kind);
}

// Reads the district's file and takes over the part that mode names into g_working; g_current and
// the files are left alone. Mode 0 takes attributes and notation lines, 1 the whole notation, 2
// only its three lines and 3 only the third. Modes 1 and 2 differ in the LENEH table and its type,
// which only mode 1 brings along.
bool ReadDefaultWorkBlocks(int mode)
{
    const int kind = mdlSystemPath::WorkKind();
    RecordFile f;
    QString err;
    if (!readFile(mdlSystemPath::AreaWorkFilePath(kind), f, &err))
        return false;
    const double ver = f.version();
    // The version is a double, so the small margin lets a file marked 1.3 pass although that
    // number has no exact binary form.
    if (ver < 1.3 - 1e-9)
        return false;
    // Starting from g_working means that a sewer file without a SUMPNO line gives back the present
    // sump settings and not empty ones.
    WorkData tmp = g_working;
    if (!ReadWorkFileInto(f, tmp, kind, &err))
        return false;
    switch (mode) {
    case 0:
        g_working.Work[kind].DefPipe = tmp.Work[kind].DefPipe;
        g_working.Work[kind].UniqPipe = tmp.Work[kind].UniqPipe;
        g_working.Work[kind].DefPart = tmp.Work[kind].DefPart;
        g_working.Work[kind].UniqPart = tmp.Work[kind].UniqPart;
        g_working.Notation[kind].C1 = tmp.Notation[kind].C1;
        g_working.Notation[kind].C2 = tmp.Notation[kind].C2;
        g_working.Notation[kind].C3 = tmp.Notation[kind].C3;
        // Needs a version above 1.3: a file marked 1.33 brings its sump settings, one marked 1.3
        // does not.
        if (kind == mdlSystemPath::WorkSewer && ver > 1.3 + 1e-9)
            g_working.Sump = tmp.Sump;
        return true;
    case 1:
        g_working.Notation[kind] = tmp.Notation[kind];
        return true;
    case 2:
        g_working.Notation[kind].C1 = tmp.Notation[kind].C1;
        g_working.Notation[kind].C2 = tmp.Notation[kind].C2;
        g_working.Notation[kind].C3 = tmp.Notation[kind].C3;
        return true;
    case 3:
        g_working.Notation[kind].C3 = tmp.Notation[kind].C3;
        return true;
    default:
        return false;
    }
}

// Puts parts of g_current back to g_saved, for one kind or, with 5, for both. what 2 means the
// menu sets, 3 the pipe list and attributes, and 0 both of these and the floors. Notation, base
// and sump settings are not touched by any value.
bool RevertWorkData(int kind, int what, int drawingKindIndex)
{
    for (int k = 0; k < 2; ++k) {
        if (kind != 5 && kind != k)
            continue;
        WorkRecord& cur = g_current.Work[k];
        const WorkRecord& sav = g_saved.Work[k];
        if (what == 0)
            g_current.Floors = g_saved.Floors;
        if (what == 0 || what == 2) {
            // An index outside the menu sets, such as -1, means all of them; a valid one restores
            // just that set and keeps changes to the others.
            if (drawingKindIndex < 0 || drawingKindIndex >= kMenuSetCount)
                cur.MenuSets = sav.MenuSets;
            else
                cur.MenuSets[drawingKindIndex] = sav.MenuSets[drawingKindIndex];
        }
        if (what == 0 || what == 3) {
            cur.PipeList = sav.PipeList;
            cur.DefPipe = sav.DefPipe;
            cur.DefPart = sav.DefPart;
            cur.UniqPipe = sav.UniqPipe;
            cur.UniqPart = sav.UniqPart;
        }
    }
    return true;
}

void ClearWorkData(int, bool sumpOnly)
{
    g_current.Sump = SumpSettingsRecord();
    if (sumpOnly)
        return;
    // The saved copy is emptied as well, so that a later RevertWorkData cannot bring back the data
    // that was just cleared.
    g_current = WorkData();
    g_saved = WorkData();
}

// Gives the Kind stored with the floor, not its position in the list. Upper and lower case are
// treated alike, the first match counts, and -999 means that no floor lists the drawing.
int GetFloorNumber(const QString& drawingName)
{
    for (const FloorRecord& f : g_current.Floors)
        for (const FloorDrawing& d : f.Drawings)
            if (d.Name.compare(drawingName, Qt::CaseInsensitive) == 0)
                return f.Kind;
    return -999;
}

int GetFloorDrawingKind(const QString& drawingName)
{
    for (const FloorRecord& f : g_current.Floors)
        for (const FloorDrawing& d : f.Drawings)
            if (d.Name.compare(drawingName, Qt::CaseInsensitive) == 0)
                return d.Kind;
    // GetDrawingKindByName tests for exactly this value, so the two must be changed together.
    return -999;
}

// The kind is looked up at each call. A reference kept while the work kind changes still points to
// the settings of the former kind.
NotationSettings& CurrentWorkSettings() { return g_current.Notation[mdlSystemPath::WorkKind()]; }
double& PlanHiddenLineWidth(int kind) { return g_planHiddenWidth[kind == 1 ? 1 : 0]; }
void SetDrawingHeaderKindReader(std::function<int(void*)> reader) { g_headerKind = std::move(reader); }
void SetDrawingKindByNameReader(std::function<int(const QString&)> reader) { g_kindByName = std::move(reader); }

// A kind other than -1 is taken as given. With -1 the header is read, and a missing control or
// reader counts as 0; if noRead is set, -1 itself comes back. Kind 3 is reported as 1 unless
// keepFlow is set, so a header of 3 gives 1 by default.
int GetDrawingType(void* control, int kind, int noRead, int keepFlow)
{
    int k = kind;
    if (k == -1 && noRead == 0)
        k = (control && g_headerKind) ? g_headerKind(control) : 0;
    if (k == 3 && !keepFlow)
        k = 1;
    return k;
}

// The floor list is asked first and the reader only for a drawing it does not contain. Without a
// reader the answer is -1.
int GetDrawingKindByName(const QString& name)
{
    const int k = GetFloorDrawingKind(name);
    if (k != -999)
        return k;
    return g_kindByName ? g_kindByName(name) : -1;
}

} // namespace mdlWorkFile

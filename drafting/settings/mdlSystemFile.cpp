/*
 * Holds the system-wide settings in memory and moves them between these records and their files.
 * LoadSystemInfo runs the start-up sequence; the Load functions fill the globals below, and the
 * accessors hand out references to them, so a change made through System() is what the next
 * SaveSystemFiles writes. The readers build a new record and assign it at the end, so refused
 * input leaves the previous settings in place. Command defaults exist as an edited and a committed
 * copy, and CommitCommandDefaults copies the first over the second.
 */
#include "mdlSystemFile.h"

#include "mdlManageFileIO.h"
#include "mdlSystemPath.h"
#include "mdlSystemSettings.h"
#include "mdlWorkFile.h"
#include "sys/MessageService.h"
#include "sys/Profile.h"

#include <QFileInfo>

using namespace mdlRecordFile;

namespace mdlSystemFile {

const QString kSystemInfoInvalid = QStringLiteral("システム情報が不正です。");
const QString kPlanpickInvalid = QStringLiteral("起動情報(Planpick.ini)が不正です。");
// The position of a key here is the record index used by kSizes, Values and isFont, so the order
// must change in all of them together.
const char* const HouseDefaults::kKeys[HouseDefaults::kRecords] = {
    "BASELINEATTR", "BASELINE_TEXTATTR", "BASELINE_DIMATTR", "PLRATTR", "WALLATTR", "OTHERATTR"};
// Index i here belongs to BasicSumpGroups[i] on both load and save: 0 to 2 are the drain keys, 3
// to 5 the rain keys.
const char* const kBasicSumpKeys[6] = {"Drain_SumpGroupNameConer", "Drain_SumpGroupNameEachT", "Drain_SumpGroupNameSideT",
                                       "Rain_SumpGroupNameConer", "Rain_SumpGroupNameEachT", "Rain_SumpGroupNameSideT"};

namespace {
SystemSettings g_system;
SystemCommonRecord g_common;
CommandDefaults g_cmdCommitted, g_cmdEdited;
PipeAutoCatalogRecord g_pipeAuto;

// Written into both System.vrn and SystemCmn.vrn, whatever version the loaded file carried.
const QString kSystemVersion = QStringLiteral("Ver1.33");
const char* const kKnownBlocks[] = {"SNAPBLOCK", "BSPOINTBLOCK", "ANGLEBLOCK", "AUTOSAVEBLOCK", "DRAWBLOCK", "GRIDBLOCK",
                                    "SYSCOLBLOCK", "USERCOLBLOCK", "KEYBOARDBLOCK", "LAYERBLOCK", "DRAWSCALELIST",
                                    "TOOLBARBOXSIZE", "POINTVIEWSIZEBLOCK"};
// Blocks whose records are not interpreted here. They are carried as key and values from the read
// to the write, so saving does not drop them.
const char* const kOtherBlocks[] = {"CURSORSETTING", "ADDBLOCK", "COMPMODE", "VIEWSCALE"};

// Takes 64 bits so that a quint32 colour with its top bit set is written as a positive number.
QString num(qint64 v) { return QString::number(v); }
// v must point at no fewer than n values; nothing here checks it.
QStringList nums(const int* v, int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << num(v[i]);
    return l;
}
// Turns the nullptr of an absent record into an empty list, on which the value helpers give their
// defaults. The list is static, so callers may keep the result as a reference.
const QStringList& orEmpty(const QStringList* v)
{
    static const QStringList empty;
    return v ? *v : empty;
}

// The group sections number their entries (Group1, Group2 and so on), while the branch sections
// use the group name itself as the key.
const QString kWaterGroups = QStringLiteral("給水自動配管器具グループ設定");
const QString kWaterBranches = QStringLiteral("給水自動配管器具グループ枝管設定");
const QString kDrainGroups = QStringLiteral("排水自動配管器具グループ設定");
const QString kSumpGroups = QStringLiteral("排水自動配管桝グループ設定");
const QString kDrainBranches = QStringLiteral("排水自動配管器具グループ枝管設定");
const QString kDrainBasic = QStringLiteral("排水自動配管器具基本設定");

// Reads entries of the form "name,id,id": the first item becomes the name, the rest the
// identifications. Group2 = "A,10,20" gives name "A" with "10" and "20".
template <class G>
QVector<G> readGroups(const QString& ini, const QString& section)
{
    QVector<G> out;
    // The clamp keeps a negative or absurdly large count in the file from driving the loop.
    const int n = std::clamp(psys::GetPrivateProfileInt(section, QStringLiteral("GroupCount"), 0, ini), 0, 1000);
    for (int i = 1; i <= n; ++i) {
        // A numbered entry that is missing arrives as empty text and so has no name; it is
        // skipped. Positions in the result can therefore be lower than the numbers in the file.
        const QStringList v = psys::GetPrivateProfileString(section, QStringLiteral("Group%1").arg(i), QString(), ini).split(QLatin1Char(','));
        G g;
        g.Name = v.value(0).trimmed();
        g.Identifications = v.mid(1);
        if (!g.Name.isEmpty())
            out.push_back(g);
    }
    return out;
}

// Numbers the groups afresh from 1 in list order, in the form that readGroups takes apart.
template <class G>
bool writeGroups(const QString& ini, const QString& section, const QVector<G>& groups)
{
    // Without this, shortening a list from five groups to three would leave Group4 and Group5 in
    // the file.
    bool ok = psys::DeletePrivateProfileSection(section, ini);
    // The write stands to the left of "&& ok" so that it still runs after an earlier failure; ok
    // only remembers that one happened.
    ok = psys::WritePrivateProfileString(section, QStringLiteral("GroupCount"), num(groups.size()), ini) && ok;
    for (int i = 0; i < groups.size(); ++i)
        ok = psys::WritePrivateProfileString(section, QStringLiteral("Group%1").arg(i + 1),
                                             (QStringList{groups[i].Name} + groups[i].Identifications).join(QLatin1Char(',')), ini) && ok;
    return ok;
}
} // namespace

SystemSettings& System() { return g_system; }
SystemCommonRecord& SystemCommon() { return g_common; }
QVector<CommandName>& CommandNameList() { return g_common.CommandNames; }

QString GetCommandNameById(int number)
{
    // With a number listed twice, the first entry wins; an unknown number gives an empty name.
    for (const CommandName& c : g_common.CommandNames)
        if (c.Number == number)
            return c.Name;
    return QString();
}
CommandDefaults& CommandDefaultsCommitted() { return g_cmdCommitted; }
CommandDefaults& CommandDefaultsEdited() { return g_cmdEdited; }
PipeAutoCatalogRecord& PipeAutoCatalog() { return g_pipeAuto; }

QStringList CommandDefaults::values(const QString& block, const QString& key) const { return orEmpty(File.find(block, key)); }

// Replaces the values of the first matching record, or adds a record where the block ends, or adds
// the block itself. The other entries, comments included, keep their order.
void CommandDefaults::setValues(const QString& block, const QString& key, const QStringList& values)
{
    bool in = false;
    int insertAt = -1;
    for (int i = 0; i < File.entries.size(); ++i) {
        RecordEntry& e = File.entries[i];
        if (e.kind == RecordEntry::Block) {
            // The header after the wanted block ends the search, so a later block of the same name
            // is not looked at.
            if (in)
                break;
            in = e.key.compare(block, Qt::CaseInsensitive) == 0;
            // Start position for a block that has no records yet: directly below its header.
            if (in)
                insertAt = i + 1;
            continue;
        }
        if (in && e.kind == RecordEntry::Record) {
            if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
                e.values = values;
                return;
            }
            // Moves past each record but not past comments or blanks. With the header at 10,
            // records at 11 and 12 and a blank at 13, a new record goes in at 13, ahead of the
            // blank.
            insertAt = i + 1;
        }
    }
    // The block was not found, so its header and the record go to the end of the file.
    if (insertAt < 0) {
        File.block(block);
        File.record(key, values);
    } else {
        File.entries.insert(insertAt, {RecordEntry::Record, {}, key, values});
    }
}

// Joins three parallel lists by position into one entry per line type.
QVector<LinePitchEntry> LinePitchTable(const CommandDefaults& d)
{
    const QString b = QStringLiteral("DEFPITCHBLOCK");
    const QStringList types = d.values(b, QStringLiteral("LINETYPE"));
    const QStringList names = d.values(b, QStringLiteral("LINENAME"));
    const QStringList pitches = d.values(b, QStringLiteral("LINEPITCH"));
    // The type list sets the upper limit: LINECNT 5 with three types gives three entries. Names or
    // pitches that run short are filled with empty text or 0.
    const int n = std::clamp(toInt(d.values(b, QStringLiteral("LINECNT")), 0), 0, int(types.size()));
    QVector<LinePitchEntry> out;
    for (int i = 0; i < n; ++i)
        out.push_back({toInt(types, i), toText(names, i), toDouble(pitches, i)});
    return out;
}

// Number of values in each record, 43 in total. Laid end to end, the records start at 0, 6, 13,
// 29, 34 and 39, which is the layout ApplyHouseOverride expects.
const int HouseDefaults::kSizes[HouseDefaults::kRecords] = {6, 7, 16, 5, 5, 4};

// Fills every record to its full size, which lets takeHouseValue write by index without checking
// the length.
HouseDefaults::HouseDefaults()
{
    for (int r = 0; r < kRecords; ++r)
        for (int i = 0; i < kSizes[r]; ++i)
            Values[r] << (isFont(r, i) ? QString() : QStringLiteral("0"));
    Values[1][0] = Values[1][1] = QStringLiteral("5");
    Values[2][0] = Values[2][1] = QStringLiteral("5");
}

// These two positions hold text and the others numbers. In the flat layout they are 6 + 3 = 9 and
// 13 + 4 = 17.
bool HouseDefaults::isFont(int record, int index) { return (record == 1 && index == 3) || (record == 2 && index == 4); }
double HouseDefaults::number(int record, int index) const { return toDouble(Values[record], index); }
QString HouseDefaults::text(int record, int index) const { return toText(Values[record], index); }

namespace {
// Stores one value if it suits its position. A text position takes anything, even an empty text; a
// numeric one keeps what it had when v is blank or not a number, so defaults survive bad input.
void takeHouseValue(HouseDefaults& h, int r, int i, const QString& v)
{
    if (HouseDefaults::isFont(r, i)) {
        h.Values[r][i] = v;
        return;
    }
    bool ok = false;
    v.trimmed().toDouble(&ok);
    if (ok)
        h.Values[r][i] = v.trimmed();
}
} // namespace

HouseDefaults ReadHouseDefaults(const CommandDefaults& d)
{
    HouseDefaults h;
    for (int r = 0; r < HouseDefaults::kRecords; ++r) {
        const QStringList v = d.values(QStringLiteral("DEFHOUSECMDBLOCK"), QString::fromLatin1(HouseDefaults::kKeys[r]));
        // A short record leaves the remaining defaults in place, and values beyond the record's
        // size are ignored.
        for (int i = 0; i < HouseDefaults::kSizes[r] && i < v.size(); ++i)
            takeHouseValue(h, r, i, v[i]);
    }
    return h;
}

void ApplyHouseOverride(HouseDefaults& h, const QStringList& flat)
{
    // k runs on across all records and is not reset between them; a flat list of 10 values
    // therefore covers record 0 and the first four values of record 1.
    int k = 0;
    for (int r = 0; r < HouseDefaults::kRecords; ++r)
        for (int i = 0; i < HouseDefaults::kSizes[r]; ++i, ++k)
            if (k < flat.size())
                takeHouseValue(h, r, i, flat[k]);
}

bool ReadSystemSettings(const RecordFile& f, SystemSettings& s, QString* error)
{
    // SNAPBLOCK is the one block that must be present. The others may be missing and then give
    // defaults.
    if (f.version() <= 0 || !f.hasBlock(QStringLiteral("SNAPBLOCK"))) {
        if (error)
            *error = kSystemInfoInvalid;
        return false;
    }
    // Starts from a new object rather than from s, so a block missing from the file gives the
    // built-in default and not the value loaded before.
    SystemSettings r;
    const QString snap = QStringLiteral("SNAPBLOCK");
    r.SnapMode = toInt(orEmpty(f.find(snap, QStringLiteral("MODE"))), 0);
    if (const QStringList* v = f.find(snap, QStringLiteral("PRI"))) {
        r.SnapFlags.clear();
        // Makes at least seven flags: a record with three values is filled up with four zeros,
        // while one with nine keeps all nine. Without a PRI record the default flags stay.
        for (int i = 0; i < std::max<int>(7, v->size()); ++i)
            r.SnapFlags << toInt(*v, i);
    }
    r.TargetSize = toInt(orEmpty(f.find(snap, QStringLiteral("TGSIZE"))), 0, r.TargetSize);
    if (const QStringList* v = f.find(snap, QStringLiteral("OPTION")))
        r.SnapOption = *v;

    const QString bs = QStringLiteral("BSPOINTBLOCK");
    r.BaseMode = toInt(orEmpty(f.find(bs, QStringLiteral("MODE"))), 0, r.BaseMode);
    const QStringList& bd = orEmpty(f.find(bs, QStringLiteral("DATA")));
    r.BaseX = toDouble(bd, 0);
    r.BaseY = toDouble(bd, 1);
    r.BaseMark = toInt(bd, 2);

    const QString an = QStringLiteral("ANGLEBLOCK");
    r.AngleMode = toInt(orEmpty(f.find(an, QStringLiteral("MODE"))), 0);
    const QStringList& ad = orEmpty(f.find(an, QStringLiteral("DATA")));
    r.BaseAngle = toDouble(ad, 0);
    r.CorrectionAngle = toDouble(ad, 1, r.CorrectionAngle);

    const QString as = QStringLiteral("AUTOSAVEBLOCK");
    const QStringList& am = orEmpty(f.find(as, QStringLiteral("MODE")));
    for (int i = 0; i < 3; ++i)
        r.AutoSaveFlags[i] = toInt(am, i, r.AutoSaveFlags[i]);
    const QStringList& asd = orEmpty(f.find(as, QStringLiteral("DATA")));
    r.AutoSaveInterval = toDouble(asd, 0, r.AutoSaveInterval);
    r.SaveConfirm = toInt(asd, 1, r.SaveConfirm);

    // Takes all DATA records; the COUNT that WriteSystemSettings puts in this block is not
    // consulted. An unreadable paper gives 3 and an unreadable scale 100.
    for (const QStringList& v : f.all(QStringLiteral("DRAWBLOCK"), QStringLiteral("DATA")))
        r.Draws.push_back({toInt(v, 0, 3), toDouble(v, 1, 100)});

    const QVector<QStringList> grid = f.all(QStringLiteral("GRIDBLOCK"), QStringLiteral("DATA"));
    // The first DATA record describes the grid itself and the following ones are presets, so their
    // order in the file matters.
    if (!grid.isEmpty()) {
        r.Grid.Display = toInt(grid[0], 0);
        r.Grid.Snap = toInt(grid[0], 1);
        for (int i = 0; i < 4; ++i)
            r.Grid.Area[i] = toDouble(grid[0], 2 + i);
        // One is taken off for the grid's own record: COUNT 4 with three DATA records gives two
        // presets. The list is not empty here, so the upper limit cannot fall below 0, as
        // std::clamp requires.
        const int n = std::clamp(toInt(orEmpty(f.find(QStringLiteral("GRIDBLOCK"), QStringLiteral("COUNT"))), 0), 0, int(grid.size() - 1));
        for (int i = 1; i <= n; ++i) {
            const QStringList& v = grid[i];
            r.Grid.Presets.push_back({toInt(v, 0), toText(v, 1), toText(v, 2), toInt(v, 3), toInt(v, 4), toInt(v, 5, 1), toInt(v, 6, 1), toInt(v, 7)});
        }
    }

    const QStringList& sc = orEmpty(f.find(QStringLiteral("SYSCOLBLOCK"), QStringLiteral("DATA")));
    // Read as a double because a colour above 2147483647 would not fit toInt and would fall back
    // to the default. A double holds every 32-bit value exactly.
    for (int i = 0; i < 9; ++i)
        r.Colors.SystemColours[i] = quint32(toDouble(sc, i));
    const QString uc = QStringLiteral("USERCOLBLOCK");
    const QStringList& ucd = orEmpty(f.find(uc, QStringLiteral("DATA")));
    // Without a COUNT the number of values is used. The limit of 16 is the size of the colour
    // array.
    r.Colors.UserCount = std::clamp(toInt(orEmpty(f.find(uc, QStringLiteral("COUNT"))), 0, int(ucd.size())), 0, 16);
    // A COUNT above the values present is cut down: COUNT 10 with four values gives 4.
    r.Colors.UserCount = std::min<int>(r.Colors.UserCount, ucd.size());
    for (int i = 0; i < 16; ++i)
        r.Colors.UserColours[i] = quint32(toDouble(ucd, i));
    if (const QStringList* v = f.find(uc, QStringLiteral("PAINT")))
        r.Paint = *v;

    const QString kb = QStringLiteral("KEYBOARDBLOCK");
    const QStringList& keys = orEmpty(f.find(kb, QStringLiteral("KEY")));
    const QStringList& cmds = orEmpty(f.find(kb, QStringLiteral("DATA")));
    // Key codes and commands are paired by position, so the shorter list limits the count. COUNT
    // is also what keeps an empty table empty, since an empty record reads back as one empty
    // value.
    const int nk = std::clamp(toInt(orEmpty(f.find(kb, QStringLiteral("COUNT"))), 0), 0, int(std::min(keys.size(), cmds.size())));
    for (int i = 0; i < nk; ++i)
        r.Keys.push_back({toInt(keys, i), toInt(cmds, i)});

    for (const QStringList& v : f.all(QStringLiteral("LAYERBLOCK"), QStringLiteral("DATA"))) {
        // A missing or unreadable number becomes -1 and is dropped with the others outside the 256
        // layers. If a layer occurs twice, the later record replaces the earlier one.
        const int layer = toInt(v, 0, -1);
        if (layer < 0 || layer > 255)
            continue;
        r.Layers[layer] = {toText(v, 1), toInt(v, 2, 1), toInt(v, 3, 1), toInt(v, 4, 1), toInt(v, 5, 1)};
    }

    const QString ds = QStringLiteral("DRAWSCALELIST");
    const QStringList& dsd = orEmpty(f.find(ds, QStringLiteral("DATA")));
    // An empty list is written as "DATA::", which reads back with one empty value; COUNT 0 stops
    // that value from becoming a scale.
    const int nds = std::clamp(toInt(orEmpty(f.find(ds, QStringLiteral("COUNT"))), 0), 0, int(dsd.size()));
    r.DrawScaleList = dsd.mid(0, nds);

    const QString tb = QStringLiteral("TOOLBARBOXSIZE");
    const QStringList& bar = orEmpty(f.find(tb, QStringLiteral("BARSIZE")));
    const QStringList& box = orEmpty(f.find(tb, QStringLiteral("BOXSIZE")));
    // Each position falls back separately to its own default, so a short record still sets the
    // sizes it has.
    for (int i = 0; i < 3; ++i) {
        r.BarSize[i] = toInt(bar, i, r.BarSize[i]);
        r.BoxSize[i] = toInt(box, i, r.BoxSize[i]);
    }
    r.PointSize = toInt(orEmpty(f.find(QStringLiteral("POINTVIEWSIZEBLOCK"), QStringLiteral("DATA"))), 0, r.PointSize);

    for (const char* b : kOtherBlocks) {
        const QString name = QString::fromLatin1(b);
        // An absent block is left out altogether, so that saving does not create an empty header
        // for it.
        if (!f.hasBlock(name))
            continue;
        QVector<QPair<QString, QStringList>> recs;
        for (const RecordEntry* e : f.records(name))
            recs.push_back({e->key, e->values});
        r.Other.push_back({name, recs});
    }
    s = r;
    return true;
}

// Builds the complete file from s, so comments of a file loaded earlier are not carried over.
// Blocks and value positions must match what ReadSystemSettings looks up.
void WriteSystemSettings(RecordFile& f, const SystemSettings& s)
{
    f.entries.clear();
    // The text is written as it stands, so it has to bring its own "//"; without it the line would
    // not parse as a comment.
    f.comment(QStringLiteral("// システム 設定ファイル"));
    // Must stay ahead of the first block, because RecordFile::parse accepts only a file whose
    // first record is the version.
    f.record(QStringLiteral("FILEVERSION"), {kSystemVersion});
    f.block(QStringLiteral("SNAPBLOCK"));
    f.record(QStringLiteral("MODE"), {num(s.SnapMode)});
    f.record(QStringLiteral("PRI"), nums(s.SnapFlags.data(), s.SnapFlags.size()));
    f.record(QStringLiteral("TGSIZE"), {num(s.TargetSize)});
    f.record(QStringLiteral("OPTION"), s.SnapOption);
    f.block(QStringLiteral("BSPOINTBLOCK"));
    f.record(QStringLiteral("MODE"), {num(s.BaseMode)});
    f.record(QStringLiteral("DATA"), {fmtDouble(s.BaseX), fmtDouble(s.BaseY), num(s.BaseMark)});
    f.block(QStringLiteral("ANGLEBLOCK"));
    f.record(QStringLiteral("MODE"), {num(s.AngleMode)});
    f.record(QStringLiteral("DATA"), {fmtDouble(s.BaseAngle), fmtDouble(s.CorrectionAngle)});
    f.block(QStringLiteral("AUTOSAVEBLOCK"));
    f.record(QStringLiteral("MODE"), nums(s.AutoSaveFlags.data(), 3));
    f.record(QStringLiteral("DATA"), {fmtDouble(s.AutoSaveInterval), num(s.SaveConfirm)});
    f.block(QStringLiteral("DRAWBLOCK"));
    f.record(QStringLiteral("COUNT"), {num(s.Draws.size())});
    for (const DrawEntry& d : s.Draws)
        f.record(QStringLiteral("DATA"), {num(d.Paper), fmtDouble(d.Scale)});
    f.block(QStringLiteral("GRIDBLOCK"));
    // This record has to come before the presets: the reader takes the first DATA of the block as
    // the grid.
    f.record(QStringLiteral("DATA"), {num(s.Grid.Display), num(s.Grid.Snap), fmtDouble(s.Grid.Area[0]), fmtDouble(s.Grid.Area[1]),
                                      fmtDouble(s.Grid.Area[2]), fmtDouble(s.Grid.Area[3])});
    f.record(QStringLiteral("COUNT"), {num(s.Grid.Presets.size())});
    for (const GridPreset& g : s.Grid.Presets)
        f.record(QStringLiteral("DATA"), {num(g.InUse), g.Name, g.Unused, num(g.SpacingX), num(g.SpacingY), num(g.DivisionsX),
                                          num(g.DivisionsY), num(g.Angle)});
    f.block(QStringLiteral("SYSCOLBLOCK"));
    QStringList sc;
    for (quint32 c : s.Colors.SystemColours)
        sc << num(c);
    f.record(QStringLiteral("DATA"), sc);
    f.block(QStringLiteral("USERCOLBLOCK"));
    f.record(QStringLiteral("COUNT"), {num(s.Colors.UserCount)});
    QStringList uc;
    // Writes just the colours in use. UserCount must not exceed 16, a limit the reader enforces.
    for (int i = 0; i < s.Colors.UserCount; ++i)
        uc << num(s.Colors.UserColours[i]);
    f.record(QStringLiteral("DATA"), uc);
    f.record(QStringLiteral("PAINT"), s.Paint);
    f.block(QStringLiteral("KEYBOARDBLOCK"));
    QStringList keys, cmds;
    // One pass fills both lists, which keeps key and command at the same position.
    for (const KeyAssign& k : s.Keys) {
        keys << num(k.KeyCode);
        cmds << num(k.Command);
    }
    f.record(QStringLiteral("COUNT"), {num(s.Keys.size())});
    f.record(QStringLiteral("KEY"), keys);
    f.record(QStringLiteral("DATA"), cmds);
    f.block(QStringLiteral("LAYERBLOCK"));
    // A layer counts as set when it has a name. The flags of a nameless layer are not written and
    // come back as defaults.
    int named = 0;
    for (const LayerDefault& l : s.Layers)
        named += l.Name.isEmpty() ? 0 : 1;
    f.record(QStringLiteral("COUNT"), {num(named)});
    // The layer number is stored with the record, so gaps survive: names on layers 0 and 5 give
    // COUNT 2 and records that begin with 0 and 5.
    for (int i = 0; i < 256; ++i) {
        const LayerDefault& l = s.Layers[i];
        if (!l.Name.isEmpty())
            f.record(QStringLiteral("DATA"), {num(i), l.Name, num(l.Show), num(l.Print), num(l.Edit), num(l.Active)});
    }
    f.block(QStringLiteral("DRAWSCALELIST"));
    f.record(QStringLiteral("COUNT"), {num(s.DrawScaleList.size())});
    f.record(QStringLiteral("DATA"), s.DrawScaleList);
    for (const auto& b : s.Other) {
        f.block(b.first);
        for (const auto& r : b.second)
            f.record(r.first, r.second);
    }
    f.block(QStringLiteral("TOOLBARBOXSIZE"));
    f.record(QStringLiteral("BARSIZE"), nums(s.BarSize.data(), 3));
    f.record(QStringLiteral("BOXSIZE"), nums(s.BoxSize.data(), 3));
    f.block(QStringLiteral("POINTVIEWSIZEBLOCK"));
    f.record(QStringLiteral("DATA"), {num(s.PointSize)});
}

// Reports failure without a reason; LoadSystemCommonFile supplies the text. c stays as it was in
// that case.
bool ReadSystemCommon(const RecordFile& f, SystemCommonRecord& c)
{
    if (f.version() <= 0)
        return false;
    SystemCommonRecord r;
    // A missing or unreadable level counts as 1, not 0.
    r.UserLevel = toInt(orEmpty(f.find(QStringLiteral("SYSTEMCOMMON"), QStringLiteral("USERLEVEL"))), 0, 1);
    for (const QStringList& v : f.all(QStringLiteral("CMDNAMEBLOCK"), QStringLiteral("DATA")))
        r.CommandNames.push_back({toInt(v, 0), toText(v, 1)});
    c = r;
    return true;
}

void WriteSystemCommon(RecordFile& f, const SystemCommonRecord& c)
{
    f.entries.clear();
    f.comment(QStringLiteral("// システム共通 設定ファイル"));
    f.record(QStringLiteral("FILEVERSION"), {kSystemVersion});
    f.block(QStringLiteral("SYSTEMCOMMON"));
    f.record(QStringLiteral("USERLEVEL"), {num(c.UserLevel)});
    f.block(QStringLiteral("CMDNAMEBLOCK"));
    f.record(QStringLiteral("COUNT"), {num(c.CommandNames.size())});
    for (const CommandName& n : c.CommandNames)
        f.record(QStringLiteral("DATA"), {num(n.Number), n.Name});
}

// Returns False and leaves c alone when there is no file. Otherwise missing sections and keys give
// empty lists, empty texts and zeros, not a failure.
bool LoadPipeAutoCatalog(const QString& ini, PipeAutoCatalogRecord& c)
{
    if (ini.isEmpty() || !QFileInfo::exists(ini))
        return false;
    PipeAutoCatalogRecord r;
    r.Water = readGroups<WaterFixtureGroup>(ini, kWaterGroups);
    for (WaterFixtureGroup& g : r.Water) {
        // Branch data is found by group name, so the groups must be read first. The seven
        // positions are those SavePipeAutoCatalog joins with commas.
        const QStringList v = psys::GetPrivateProfileString(kWaterBranches, g.Name, QString(), ini).split(QLatin1Char(','));
        g.IndoorOutdoor = toInt(v, 0);
        g.OutdoorType = toText(v, 1);
        g.OutdoorDiameter = toDouble(v, 2);
        g.OutdoorHeight = toDouble(v, 3);
        g.HeaderType = toText(v, 4);
        g.HeaderDiameter = toDouble(v, 5);
        g.HeaderHeight = toDouble(v, 6);
    }
    r.Drain = readGroups<DrainFixtureGroup>(ini, kDrainGroups);
    for (DrainFixtureGroup& g : r.Drain) {
        const QStringList v = psys::GetPrivateProfileString(kDrainBranches, g.Name, QString(), ini).split(QLatin1Char(','));
        g.StartSumpGroup = toText(v, 0);
        g.MiddleSumpGroup = toText(v, 1);
        g.BranchType = toText(v, 2);
        g.Diameter = toDouble(v, 3);
        g.OutdoorHeight = toDouble(v, 4);
        g.IndoorHeight = toDouble(v, 5);
    }
    // Sump groups consist of a name and identifications; no branch section belongs to them.
    r.Sumps = readGroups<SumpGroup>(ini, kSumpGroups);
    for (int i = 0; i < 6; ++i)
        r.BasicSumpGroups[i] = psys::GetPrivateProfileString(kDrainBasic, QString::fromLatin1(kBasicSumpKeys[i]), QString(), ini);
    c = r;
    return true;
}

// Carries on after a failed write and returns False if one of the steps failed.
bool SavePipeAutoCatalog(const QString& ini, const PipeAutoCatalogRecord& c)
{
    if (ini.isEmpty())
        return false;
    bool ok = writeGroups(ini, kWaterGroups, c.Water);
    // Emptied first so that a group since removed or renamed leaves no entry under its old name.
    ok = psys::DeletePrivateProfileSection(kWaterBranches, ini) && ok;
    for (const WaterFixtureGroup& g : c.Water)
        ok = psys::WritePrivateProfileString(kWaterBranches, g.Name,
                                             QStringList{num(g.IndoorOutdoor), g.OutdoorType, fmtDouble(g.OutdoorDiameter), fmtDouble(g.OutdoorHeight),
                                                         g.HeaderType, fmtDouble(g.HeaderDiameter), fmtDouble(g.HeaderHeight)}.join(QLatin1Char(',')), ini) && ok;
    ok = writeGroups(ini, kDrainGroups, c.Drain) && ok;
    ok = writeGroups(ini, kSumpGroups, c.Sumps) && ok;
    ok = psys::DeletePrivateProfileSection(kDrainBranches, ini) && ok;
    for (const DrainFixtureGroup& g : c.Drain)
        ok = psys::WritePrivateProfileString(kDrainBranches, g.Name,
                                             QStringList{g.StartSumpGroup, g.MiddleSumpGroup, g.BranchType, fmtDouble(g.Diameter),
                                                         fmtDouble(g.OutdoorHeight), fmtDouble(g.IndoorHeight)}.join(QLatin1Char(',')), ini) && ok;
    // This section is not emptied first: its six keys are fixed, and each is overwritten, if need
    // be with an empty text.
    for (int i = 0; i < 6; ++i)
        ok = psys::WritePrivateProfileString(kDrainBasic, QString::fromLatin1(kBasicSumpKeys[i]), c.BasicSumpGroups[i], ini) && ok;
    return ok;
}

bool LoadSystemFile(QString* error)
{
    RecordFile f;
    QString err;
    // The second step runs only if the file loaded, and g_system changes only if both succeed.
    // Either step puts its reason in err.
    if (!f.load(mdlSystemPath::SystemInfFile(QStringLiteral("System.vrn")), &err) || !ReadSystemSettings(f, g_system, &err)) {
        if (error)
            *error = err;
        return false;
    }
    return true;
}

bool LoadSystemCommonFile(QString* error)
{
    RecordFile f;
    QString err;
    if (!f.load(mdlSystemPath::SystemInfFile(QStringLiteral("SystemCmn.vrn")), &err) || !ReadSystemCommon(f, g_common)) {
        // An empty err means the file loaded but ReadSystemCommon refused it, so the general
        // message is used.
        if (error)
            *error = err.isEmpty() ? kSystemInfoInvalid : err;
        return false;
    }
    return true;
}

bool LoadCommandDefaults(QString* error)
{
    CommandDefaults d;
    if (!d.File.load(mdlSystemPath::SystemInfFile(QStringLiteral("NorCmdEnv.vrn")), error))
        return false;
    // Both copies start out equal; a reload also discards edits that were not committed.
    g_cmdCommitted = d;
    g_cmdEdited = d;
    return true;
}

// -1 writes the common file. 0 and 1 both write System.vrn and then the pipe catalog. Other kinds
// write nothing and give False. Command defaults are saved by CommitCommandDefaults instead.
bool SaveSystemFiles(int kind)
{
    RecordFile f;
    if (kind == -1) {
        WriteSystemCommon(f, g_common);
        return f.save(mdlSystemPath::SystemInfFile(QStringLiteral("SystemCmn.vrn")));
    }
    if (kind != 0 && kind != 1)
        return false;
    WriteSystemSettings(f, g_system);
    // If System.vrn cannot be written, the catalog file is left untouched.
    if (!f.save(mdlSystemPath::SystemInfFile(QStringLiteral("System.vrn"))))
        return false;
    return SavePipeAutoCatalog(mdlSystemPath::SystemInfFile(QStringLiteral("PipeAutoSystemSetting.ini")), g_pipeAuto);
}

bool CommitCommandDefaults(bool save)
{
    // Saved before the copy, so a failed save leaves the committed defaults unchanged and the
    // edits still pending. With save False the commit takes place in memory alone.
    if (save && !g_cmdEdited.File.save(mdlSystemPath::SystemInfFile(QStringLiteral("NorCmdEnv.vrn"))))
        return false;
    g_cmdCommitted = g_cmdEdited;
    return true;
}

// Loads step by step and stops at the first required part that fails. Parts loaded before that
// stay in the globals; nothing is rolled back.
bool LoadSystemInfo(QString* message)
{
    auto fail = [&](const QString& m) {
        if (message)
            *message = m;
        return false;
    };
    // Set before the first file is read and before WorkKind() is passed to LoadWorkFile further
    // down.
    mdlSystemPath::SetWorkMode(mdlSystemPath::Startup().WorkKind);
    if (!LoadSystemFile())
        return fail(kSystemInfoInvalid);
    // The result is ignored on purpose of the flow: start-up goes on without this file, and
    // g_common keeps what it held.
    LoadSystemCommonFile();
    if (!LoadCommandDefaults())
        return fail(kSystemInfoInvalid);
    // Optional in the same way; without the file g_pipeAuto is unchanged.
    LoadPipeAutoCatalog(mdlSystemPath::SystemInfFile(QStringLiteral("PipeAutoSystemSetting.ini")), g_pipeAuto);
    if (!mdlWorkFile::LoadWorkFile(mdlSystemPath::WorkKind())) {
        // The detailed reason, if there is one, goes on a second line below the general message.
        const QString why = mdlWorkFile::LastWorkFileError();
        return fail(why.isEmpty() ? kPlanpickInvalid : kPlanpickInvalid + u'\n' + why);
    }
    mdlSystemSettings::LoadSystemSettings();
    if (!mdlManageFileIO::LoadFixtureNameTable())
        return fail(kSystemInfoInvalid);
    return true;
}

void ShowStartupError(const QString& message)
{
    psys::MessageBox(message, QStringLiteral("内部エラー"), psys::MB_OK | psys::MB_ICONERROR);
}

} // namespace mdlSystemFile

// Take-off parameters: hit distances, the district parameter files, the floors, the code settings.
#include "Hiroidasi.h"

#include "sys/Process.h"
#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150d/MemIniFile.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildIni.h"
#include "vorn150d/UtildSys.h"

#include <QFileInfo>

#include <cmath>
#include <map>

namespace Hiroidasi {

namespace {

const QString kDparamet = QStringLiteral("Dparamet");

// Cuts the fraction and does not round: 2.7 in the column gives 2.
int column(const QString& value, int n) { return int(std::trunc(Utild::datof(Utild::d_col(value, n, u',', QString())))); }

QString withSeparator(const QString& folder)
{
    // An empty folder stays empty; adding a slash would turn it into the root directory.
    return folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\') ? folder : folder + u'/';
}

// Copies one value into the area settings; a source file that is missing changes nothing there.
void carry(const QString& file, const QString& section, const QString& key, const QString& target)
{
    if (!QFileInfo(file).isFile())
        return;
    // Only the file is checked. A key absent from an existing file is still written, with whatever
    // GetIniString returns.
    PRM.meminis->setarea(kDparamet, target, Utild::GetIniString(section, key, file));
}

// Unlike carry, an empty source value leaves the target alone. The table maps source numbers to
// target numbers, so {0, 2} turns a 0 in the file into a 2 in the settings.
void translate(const QString& file, const QString& key, const QString& target, const std::map<int, int>& table)
{
    const QString v = Utild::GetIniString(QStringLiteral("Parameter"), key, file);
    if (v.isEmpty())
        return;
    const auto it = table.find(int(std::trunc(Utild::datof(v))));
    if (it != table.end())   // values without an entry leave the key as it is
        PRM.meminis->setarea(kDparamet, target, QString::number(it->second));
}

void olderFloors()
{
    const Utild::TProcessInformation info =
        Utild::d_createprocess(PRM.EXEDIR + QStringLiteral("tallyfix.exe"), {QStringLiteral("/ug")}, Utild::SW_SHOWNORMAL);
    // Waited for without running window messages, so no command can start meanwhile.
    if (info.isValid())
        while (!info.hProcess->wait(100)) {
        }
    const QString s = PRM.apptype == 2 ? QStringLiteral("Wparamet") : kDparamet;
    PRM.FloorBottom = Utild::datoi(PRM.meminis->getconst(s, QStringLiteral("FloorBottom")));
    PRM.FloorTop = Utild::datoi(PRM.meminis->getconst(s, QStringLiteral("FloorTop")));
    // A floor of 0 is taken as not set and replaced, so the range falls back to -1 up to 5.
    if (PRM.FloorBottom == 0)
        PRM.FloorBottom = -1;
    if (PRM.FloorTop == 0)
        PRM.FloorTop = 5;
}

// Replaces the floor settings of one section with those of a project file. If that file does not
// exist, the function returns before it deletes anything.
void workFloors(const QString& workFile, const QString& erased, const QString& floorSection, const QString& range)
{
    const QString ini = pelkvrn2ini(PRM.CONSTRUC + workFile);
    if (ini.isEmpty() || !QFileInfo(ini).isFile())
        return;
    TMemIniFile& project = *PRM.meminis->constdata;
    // Old keys go first, since a project with fewer floors would not overwrite them all.
    for (const QString& key : project.ReadSection(erased))
        project.DeleteKey(erased, key);
    const QString block = QStringLiteral("FLOORBLOCK");
    const int count = Utild::datoi(Utild::GetIniString(block, QStringLiteral("COUNT"), ini));
    const QString names = Utild::GetIniString(block, QStringLiteral("NAME"), ini);
    const QString data = Utild::GetIniString(block, QStringLiteral("DATA"), ini);
    // A count larger than the listed columns only reads empty columns.
    const int columns = std::min(count, std::max(Utild::dcolcnt(names, u'#'), Utild::dcolcnt(data, u'#')));
    // Starting from 0 keeps bottom at 0 or below and top at 0 or above, even with floors on one
    // side only.
    int bottom = 0, top = 0;
    for (int i = 0; i < columns; ++i) {
        const QString name = Utild::d_col(names, i, u'#', QString());
        int f = int(std::trunc(Util::strNum(nullptr, name)));
        // 地下 makes the number negative. Names 地下1階#1階#2階 with data 4000#3500#3200 write Floor-1,
        // Floor1 and Floor2, with bottom -1 and top 2. If two names give the same number, the
        // later height stays.
        if (name.contains(QStringLiteral("地下")))
            f = -f;
        bottom = std::min(bottom, f);
        top = std::max(top, f);
        PRM.meminis->setconst(floorSection, QStringLiteral("Floor") + QString::number(f),
                              Utild::d_col(data, i, u'#', QString()));
    }
    PRM.meminis->setconst(range, QStringLiteral("FloorBottom"), QString::number(bottom));
    PRM.meminis->setconst(range, QStringLiteral("FloorTop"), QString::number(top));
}

} // namespace

void hiroiHitDistances()
{
    // The defaults are set again on each call, so a value from an earlier area file does not
    // linger.
    PRM.KIGOHIT = 50.0;
    PRM.MASUHIT = 50.0;
    PRM.KANHIT = 10.0;
    PRM.TUGITEHIT = 10.0;
    const QString v = Utild::GetIniString(kDparamet, QStringLiteral("JointDistance"), PRM.AREAINI);
    // This is the column order of JointDistance and differs from the order of the defaults.
    // "60,0,40,0" sets MASUHIT to 60 and KIGOHIT to 40 and leaves the other two at 10.
    double* targets[] = {&PRM.MASUHIT, &PRM.KANHIT, &PRM.KIGOHIT, &PRM.TUGITEHIT};
    for (int i = 0; i < 4; ++i) {
        const double d = Utild::datof(Utild::d_col(v, i, u',', QString()));
        // Zero means not set, so a distance cannot be switched off with 0.
        if (d != 0 && std::isfinite(d))
            *targets[i] = d;
    }
}

void hiroiParamRead()
{
    if ((PRM.apptype & 8) || (PRM.apptype & 32) || !PRM.meminis)
        return;
    // Reloaded before anything is carried over, because a later reload could replace the new
    // values; update closes the sequence.
    PRM.meminis->reload();
    const QString dw = PRM.APPAREADW;
    const QString check = withSeparator(dw) + QStringLiteral("CheckBox.ini");
    const QString defaults = dw + QStringLiteral("ddefualt.ini");
    const QString param = dw + QStringLiteral("dparamet.ini");
    const QString drain = QStringLiteral("Drainage OptionButtonr value");
    // The source keys say Vart and the targets Vert. Both spellings are lookup keys, so changing
    // one here breaks the link to its file.
    carry(check, drain, QStringLiteral("VartCalcType"), QStringLiteral("VertCalcType"));
    carry(check, drain, QStringLiteral("VartDLType"), QStringLiteral("VertDLType"));
    carry(check, drain, QStringLiteral("VartDrawType"), QStringLiteral("VertDrawType"));
    const QString original = QStringLiteral("Original value");
    for (const char16_t* k : {u"VScaleWidth", u"VScaleHeight", u"Vmsize"})
        carry(defaults, original, QString::fromUtf16(k), QString::fromUtf16(k));
    for (const char16_t* k : {u"FoundHeight", u"MasuBukaDrop", u"MasuNoCountUp", u"MasuNoDivision", u"VerticalDirec",
                              u"ActualSize"})
        carry(param, QStringLiteral("Parameter"), QString::fromUtf16(k), QString::fromUtf16(k));

    // The two settings number their units differently, and a source value outside 0 to 3 changes
    // nothing.
    translate(param, QStringLiteral("LengthUnit"), QStringLiteral("RoundUnitKan"), {{0, 2}, {1, 1}, {2, 0}, {3, 3}});
    translate(param, QStringLiteral("MasuBukaRUnit"), QStringLiteral("RoundUnit"), {{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    const QString rUnit = Utild::GetIniString(QStringLiteral("Parameter"), QStringLiteral("MasuBukaRUnit"), param);
    // RoundUnit has two sources. A MasuBukaRUnit of 3 stands as 3; a MasuBukaRUnit of 0 first
    // writes 0 and then lets MasuBukaUint decide, so a 2 there ends as 1.
    if (!rUnit.isEmpty() && int(std::trunc(Utild::datof(rUnit))) == 0)
        translate(param, QStringLiteral("MasuBukaUint"), QStringLiteral("RoundUnit"), {{0, 1}, {1, 0}, {2, 1}, {3, 0}});
    // Source values 0 and 2 both end as type 0.
    translate(param, QStringLiteral("MasuBukaRound"), QStringLiteral("RoundType"),
              {{0, 0}, {1, 2}, {2, 0}, {3, 1}, {4, 3}});

    if (PRM.exever < 3) {
        olderFloors();
    } else {
        workFloors(QStringLiteral("WWorkSys.vrn"), QStringLiteral("WFLOOR"), QStringLiteral("WFloor"),
                   QStringLiteral("Wparamet"));
        workFloors(QStringLiteral("SWorkSys.vrn"), QStringLiteral("DFLOOR"), QStringLiteral("DFloor"), kDparamet);
        PRM.meminis->modified1 = true;
    }
    PRM.meminis->update();
}

void hiroiCodeSettings()
{
    TSettings& s = settings();
    auto common = [](const char16_t* key) { return Utild::GetIniString(QStringLiteral("common"), QString::fromUtf16(key), PRM.SUMINI); };
    const QString length = common(u"length");
    // A missing entry gives -1 so that it can be told from an explicit 0. The entry "1,2" gives
    // power 1 and rounding 2.
    s.lengthRoundPower = length.isEmpty() ? -1 : column(length, 0);
    s.lengthRounding = column(length, 1);
    s.depthMode = column(common(u"depth"), 0);
    const QString options = common(u"options");
    s.sumpSizeOption = column(options, 0);
    // hiroiInit uses this for the mean pipe depth: at 0, a drop sump at the upper end counts with
    // depthIn and not depthOut.
    s.dropDepthOption = column(options, 1);
    // At 1, detectJoints ignores heights when it compares ends.
    s.jointLevelOption = column(common(u"optiont"), 0);
    s.masuSedimentOption = column(common(u"optionm"), 0);
}

} // namespace Hiroidasi

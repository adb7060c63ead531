/*
 * Takes material quantities off drawings into a grid, for two exported entries. gridsum handles
 * one input file and shows the result in a window. gridsum2 works on a project folder: it takes
 * off the waiting temporary drawings into one grid, turns them into .sfi sheets, rearranges the
 * columns, saves the grid as construc.smd and starts the estimate program. Both fill the shared
 * PRM from the caller's record before reading it, and create the window first because its grid and
 * calculator do the work.
 */
#include "Gridsum.h"

#include "ItemFormat.h"
#include "Vorn3Entry.h"
#include "sheetentry/Hiroidasi.h"
#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150/drawfile/Drawmain.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150/sheet/FormcalcCopy.h"
#include "vorn150/sheet/Formcalcunit.h"
#include "vorn150/sheet/Gridedit2.h"
#include "vorn150/sheet/GridlibSheet.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildForm.h"
#include "vorn150d/UtildIni.h"
#include "vorn150d/UtildSys.h"
#include "vorn150d/Vorndef.h"
#include "vorn150d/grid/DgridlibGrid.h"
#include "vorn150d/grid/Exgrid.h"
#include "sys/MessageService.h"
#include "sys/OutsidePrograms.h"
#include "text/TextFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <exception>
#include <memory>

namespace {

const QString kCommon = QStringLiteral("common");
const QString kFormPos = QStringLiteral("formpos");

// Logs and shows the text but leaves the result alone; a caller that wants to return failure has
// to clear ok itself.
void report(const QString& text)
{
    LOGADDLINE(209, text);
    psys::MessageBox(text, QStringLiteral("材料集計"), psys::MB_OK | psys::MB_ICONERROR);
}

// gridsum saves its position under the same section, key and file, so the next run reopens the
// window where it was left.
void placeWindow(TGridEditForm* w, const QString& key)
{
    Utild::formPosRead(w, kFormPos, key, PRM.PLANPICK, 0.15, 0.2, 0.7, 0.6);
}

QString column1(const QString& param) { return Utild::d_col(param, 1); }

} // namespace

void hiroidasiFile(TGridCalc* calc, TStringGrid* grid, const QString& param, const QString& file)
{
    DRAW2* d = nullptr;
    draw_load2(d, file);
    // The drawing goes even when the take-off ends in an exception.
    struct Free {
        // A reference to the local pointer, so the destructor frees what d holds when the scope
        // ends.
        DRAW2*& d;
        ~Free() { draw_delete2(d); }
    } free{d};
    Hiroidasi::hiroidasiMain(calc, grid, d, param, 0);
}

namespace Gridsum {

// Deletes .sfi files that have no .drw or .sdr with the same base name directly in the folder.
// completeBaseName cuts at the last dot, so "A.1.sfi" is kept by "a.1.DRW" but not by "A.drw".
void removeOrphanSheets(const QString& folder)
{
    const QDir dir(folder);
    const QStringList all = dir.entryList(QDir::Files);
    for (const QString& f : all) {
        const QFileInfo fi(f);
        if (fi.suffix().compare(QLatin1String("sfi"), Qt::CaseInsensitive) != 0)
            continue;
        const QString base = fi.completeBaseName();
        bool kept = false;
        // Drawings written on another system may differ in letter case.
        for (const QString& g : all) {
            const QFileInfo gi(g);
            if (gi.completeBaseName().compare(base, Qt::CaseInsensitive) == 0
                && (gi.suffix().compare(QLatin1String("drw"), Qt::CaseInsensitive) == 0
                    || gi.suffix().compare(QLatin1String("sdr"), Qt::CaseInsensitive) == 0)) {
                kept = true;
                break;
            }
        }
        if (!kept)
            QFile::remove(dir.filePath(f));
    }
}

// The name comes out of a drawing and is joined to the project path, so separators, wildcards,
// control characters and ".." must not get through. "1F/2F" is refused, and so is "A..B", because
// two dots in a row are rejected anywhere.
bool safeDrawingName(const QString& name)
{
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (QChar c : name)
        if (c < QChar(0x20) || QStringLiteral("\\/:*?\"<>|").contains(c))
            return false;
    return true;
}

} // namespace Gridsum

extern "C" int gridsum(vorn::DllParamRecord* record)
{
    if (!Vorn3Entry::ensureAttached())
        return 0;
    int ok = 1;
    std::unique_ptr<TGridEditForm> window;
    std::unique_ptr<TExGrid> spare;
    try {
        LOGADD(209, QStringLiteral("SUM"));
        Vorn3Entry::paramin(record);
        getItemFormat(QStringLiteral("材料表"), PRM);
        window = std::make_unique<TGridEditForm>();
        spare = std::make_unique<TExGrid>(nullptr, TExGrid::CellsOnly{});
        placeWindow(window.get(), QStringLiteral("gridsum"));
        window->outSection = QStringLiteral("材料表");
        window->Grid->SetSize(1, 1);
        hiroidasiFile(window->calcForm->Calc, window->Grid, PRM.param, PRM.ifile);
        // The mode is the first column of the parameter, "F" or "f" for the window. Its position
        // is written back once ShowOut has returned.
        if (column1(PRM.param).compare(QLatin1String("F"), Qt::CaseInsensitive) == 0) {
            window->ShowOut(0);
            Utild::formPosWrite(window.get(), kFormPos, QStringLiteral("gridsum"), PRM.PLANPICK);
        } else {
            // No caller sends another mode; it writes the spare sheet as before.
            QString error;
            if (!Dgridlib::gridSaveCsv(spare.get(), PRM.ofile, 1, 1, &error)) {
                report(PRM.ofile + QStringLiteral("\n保存できません：") + error);
                ok = 0;
            }
        }
    } catch (const std::exception& e) {
        report(QString::fromStdString(e.what()));
        ok = 0;
    }
    spare.reset();
    window.reset();
    LOGSAVE(0);
    return ok;
}

extern "C" int gridsum2(vorn::DllParamRecord* record)
{
    if (!Vorn3Entry::ensureAttached())
        return 0;
    int ok = 1;
    // True while the progress display is open, so that it is closed exactly once, on the normal
    // path or in the catch block.
    bool progress = false;
    std::unique_ptr<TGridEditForm> window;
    try {
        LOGADD(209, QStringLiteral("SUM2"));
        Vorndef::initvornpath(QString(), PRM);
        Vorn3Entry::paramin(record);
        getItemFormat(QStringLiteral("材料表"), PRM);
        // File names are appended to this directly, so it has to end in a separator.
        const QString project = Utild::d_incbs(PRM.CONSTRUC);
        const QString smd = project + QStringLiteral("construc.smd");
        const QString projectName = QDir(project).dirName();
        // A 0 in the first column asks for a new summary. Another number skips the summing and
        // goes straight on to the ini entries and the estimate program.
        const bool newSummary = Utild::datoi(column1(PRM.param)) == 0;

        Vorndef::formcountopen(PRM, QStringLiteral("積算編集"), 0);
        progress = true;
        Hiroidasi::hiroiParamRead();
        window = std::make_unique<TGridEditForm>();
        QStringList list;
        window->outFormat = PRM.FORMAT;
        window->outCol = PRM.OUTCOL;
        placeWindow(window.get(), QStringLiteral("gridsum2"));

        // True when at least one of the three lowest bits is set: 4 & 7 is 4, but 8 & 7 is 0. This
        // case stores a full path as estifilename, whether or not a new summary is made; the other
        // stores a bare file name.
        if (PRM.apptype & 7) {
            Utild::WriteIniString(kCommon, QStringLiteral("mate"), QString(), PRM.CONSTINI);
            const QString name = project + PRM.basename + QStringLiteral("集計.smd");
            Utild::WriteIniString(kCommon, QStringLiteral("estifilename"), name, PRM.CONSTINI);
            if (PRM.exever == 2) {
                Utild::WriteIniString(kCommon, QStringLiteral("area"), QDir(Utild::dparentdir(PRM.APPAREADW)).dirName(),
                                      PRM.CONSTINI);
                Utild::WriteIniString(kCommon, QStringLiteral("name"), projectName, PRM.CONSTINI);
            }
        } else if (newSummary) {
            Utild::WriteIniString(kCommon, QStringLiteral("estifilename"), projectName + QStringLiteral(".smd"),
                                  PRM.CONSTINI);
        }

        // Runs before the loop below creates new sheets, so a sheet made in this run stays even if
        // it has no drawing beside it.
        Gridsum::removeOrphanSheets(project);

        if (newSummary) {
            QElapsedTimer t0;
            t0.start();
            TExGrid* grid = window->Grid;
            grid->SetRowCount(1);
            const QStringList tmps =
                QDir(project).entryList({QStringLiteral("集計*.tmp")}, QDir::Files, QDir::Name);
            // The position in the name-sorted list becomes partsumcount. A drawing that cannot be
            // read still uses up its number.
            for (int i = 0; i < tmps.size(); ++i) {
                PRM.partsumcount = i;
                const QString tmp = project + tmps[i];
                DRAW2* d = nullptr;
                QString loadError;
                // Loading can fail by leaving d null or by throwing EDrawFileError. Both end up in
                // loadError, so the file is reported and the loop goes on; other exceptions leave
                // the loop and end the run.
                try {
                    draw_load2(d, tmp, true);
                    if (!d)
                        loadError = QStringLiteral("ファイルがありません");
                } catch (const EDrawFileError& e) {
                    loadError = e.message;
                }
                if (!d) {
                    // One drawing that cannot be read leaves the others to sum.
                    report(tmp + QStringLiteral("\n集計できません：") + loadError);
                    continue;
                }
                Hiroidasi::hiroidasiMain(window->calcForm->Calc, grid, d, PRM.param, 0);
                const QString name = d->名称;
                // By now the quantities are in the grid. A drawing whose name is refused is
                // therefore still summed; its temporary file just stays where it is, and the
                // result of the call does not change.
                if (Gridsum::safeDrawingName(name)) {
                    const QString sfi = project + name + QStringLiteral(".sfi");
                    // QFile::rename does not overwrite, so a sheet from an earlier run has to go
                    // first.
                    QFile::remove(sfi);
                    if (!QFile::rename(tmp, sfi))
                        report(sfi + QStringLiteral("\n図面を保存できません"));
                } else {
                    report(tmp + QStringLiteral("\n図面名「") + name + QStringLiteral("」はファイル名に使えません"));
                }
                draw_delete2(d);
            }
            if (SDEBUG > 1) {
                grid->Expand();
                psys::runModal(window.get());
            }
            // Holds the rearranged copy while grid is still the source. From exever 3 on the
            // layout is taken over as it is; below that, the columns come from the area ini.
            auto spare = std::make_unique<TExGrid>(nullptr, TExGrid::CellsOnly{});
            if (PRM.exever >= 3) {
                spare->CopyAll(grid);
            } else {
                QStringList area;
                ptext::readLines(PRM.AREAINI, area, nullptr, ptext::Encoding::Cp932, true);
                const QString sec = QStringLiteral("材料表");
                const auto get = [&](const char* key) {
                    return Util::getProfileString(sec, QString::fromLatin1(key), QString(), &area);
                };
                const QString outcol = get("outcol"), format = get("format"), coltype = get("coltype"),
                              outrow = get("outrow");
                spare->Clear();
                const QStringList fields = outcol.split(u',');
                spare->SetSize(std::max(1, int(fields.size())), 1);
                spare->SetRows(0, fields);
                spare->ColInsert(0, 1);
                window->calcForm->LoadDefault(spare.get(), outcol, format, coltype);
                // LoadDefault has already run with the fields starting at column 1. The four extra
                // columns push them right: for an outcol of "a,b,c", c1 to c4 sit in columns 1 to
                // 4 and the fields in 5 to 7.
                spare->ColInsert(1, 4);
                for (int c = 1; c <= 4; ++c)
                    spare->SetCells(c, 0, QStringLiteral("c%1").arg(c));
                // With neither columns nor rows configured there is nothing to match by, so the
                // grid is copied whole.
                if (outcol.isEmpty() && outrow.isEmpty())
                    spare->CopyAll(grid);
                else
                    window->calcForm->gridFindCopyRowKey(
                        spare.get(), grid,
                        FORMCOPYOP(1, 1, PRM.FORMINI, PRM.FORMINI, QStringLiteral("材料表"), QString(), QString()),
                        outrow, window->calcForm->Calc);
            }
            // The result goes back into the window's grid, whole or cut down to the columns named
            // here. After a selection one column is inserted in front, which moves the chosen ones
            // right by one.
            const QString outcol2 = Utild::GetIniString(kCommon, QStringLiteral("outcol"), QString(), PRM.SUMINI);
            if (outcol2.isEmpty()) {
                grid->CopyAll(spare.get());
            } else {
                grid->CopySelect(spare.get(), outcol2);
                grid->ColInsert(0, 1);
            }
            if (SDEBUG > 1)
                psys::runModal(window.get());
            spare.reset();
            // Calculated after the last column change, so the saved page holds values for the
            // final layout.
            window->Calc();
            LOGADD(209, QStringLiteral("partSum t %d"), int(t0.elapsed()));
            // The page index comes first: one page, number 0, titled 集計. gridWriteSaveData then
            // adds the grid to the same list as page000.
            list = QStringList{QStringLiteral("[pages]"), QStringLiteral("count=1"), QStringLiteral("0=集計")};
            gridWriteSaveData(grid, QStringLiteral("page000"), &list);
            QString error;
            if (!Utild::saveconf(list, smd, &error)) {
                report(smd + QStringLiteral("\n保存できません：") + error);
                ok = 0;
            }
            Utild::WriteIniString(kCommon, QStringLiteral("estiload"), smd, PRM.CONSTINI);
        } else {
            // Blanked so that the path of an earlier summary does not linger when none was made.
            Utild::WriteIniString(kCommon, QStringLiteral("estiload"), QString(), PRM.CONSTINI);
        }
        // These entries are written before the estimate program starts, so they are in place if it
        // reads them.
        Utild::WriteIniString(QStringLiteral("path"), QStringLiteral("curconf"), PRM.APPAREA, PRM.INIFILE);
        Utild::WriteIniString(QStringLiteral("path"), QStringLiteral("curdata"), PRM.CONSTRUC, PRM.INIFILE);

        const QString estimate = PRM.EXEDIR + QStringLiteral("estimate.exe");
        // A missing estimate program is reported but does not turn the result into a failure, as
        // the summary is already done.
        if (QFileInfo(estimate).isFile()) {
            psys::OutsideStart how;
            how.workDir = PRM.EXEDIR;
            psys::startOutsideProgram(estimate, {project}, how);
        } else {
            report(estimate + QStringLiteral("\n見積プログラムがありません"));
        }
    } catch (const std::exception& e) {
        // The progress display is closed before the message appears, and the flag is cleared so
        // that the code after the catch does not close it again.
        if (progress) {
            Vorndef::formcountclose(PRM);
            progress = false;
        }
        report(QString::fromStdString(e.what()));
        ok = 0;
    }
    if (progress)
        Vorndef::formcountclose(PRM);
    window.reset();
    LOGSAVE(0);
    return ok;
}

// The take-off run over one drawing.
#include "Hiroidasi.h"

#include "sys/MessageService.h"
#include "text/TextFile.h"
#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildIni.h"
#include "vorn150d/UtildSys.h"
#include "vorn150d/UtildForm.h"
#include "vorn150d/grid/DgridlibGrid.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLibrary>

#include <memory>

namespace Hiroidasi {

namespace {

const QString kCaption = QStringLiteral("材料集計");

// The one record behind templateValues(). The placeholders read it, and failureLine reports it, so
// it has to hold the values of the part in work.
HiroiTemplateValues& values()
{
    static HiroiTemplateValues v;
    return v;
}

// The outside sump library, taken only from the program folder; absent, nothing is done.
void callMasusave(DRAW2* d)
{
    QLibrary lib(PRM.EXEDIR + QStringLiteral("vorn3d"));
    if (!lib.load())
        return;
    using Fn = int (*)(DRAW2*, int);
    // If the export is missing, resolve gives null and the library is just unloaded. The cast is
    // unchecked, so Fn must match the exported signature exactly.
    if (auto fn = reinterpret_cast<Fn>(lib.resolve("masusave")))
        fn(d, 0);
    lib.unload();
}

// Gathers the values as they stood when the run broke off, which shows the part concerned. The
// count passed leaves out the first entry: 18 entries give 17.
QString failureLine()
{
    const HiroiTemplateValues& v = values();
    const QVariantList fields = {QStringLiteral("\r\n"), v.partIndex, v.kind, v.name, v.standard, v.standard1, v.standard2,
                                 v.material, v.size, v.partQuantity, v.overallLength, v.length, v.depth,
                                 v.failureSumpNo, v.attribute, v.codeQuantity, v.sumpNo, v.symbolName};
    return Utild::stringformatcsv(fields, int(fields.size()) - 1);
}

} // namespace

HiroiTemplateValues& templateValues() { return values(); }

// Runs in a fixed order: parts and settings are loaded, the material grid is prepared and its
// headings copied to the result grid, depths are worked out, then each part and finally the joints
// add their rows. The extra tables and the progress window belong to mode 0 only.
void hiroidasiMain(TGridCalc* calc, TStringGrid* grid, DRAW2* d, const QString& name, int mode)
{
    Q_UNUSED(name);
    if (!d || !grid)
        return;
    // A missing settings file ends the run silently, whereas one that exists but cannot be read is
    // reported.
    if (!QFileInfo(PRM.SUMINI).isFile())
        return;
    QStringList codes;
    QString error;
    if (!ptext::readLines(PRM.SUMINI, codes, &error)) {
        Utild::d_messagebox(PRM.SUMINI + QStringLiteral("\r\n") + error, kCaption, psys::MB_OK);
        return;
    }
    const bool quiet = SDEBUG > 0;
    QElapsedTimer clock;
    clock.start();
    const qint64 t0 = clock.elapsed();

    std::unique_ptr<TStringGrid> material;
    try {
        hiroiLoadParts(*d);
        hiroiInit();

        material = std::make_unique<TStringGrid>();
        // The setting holds two numbers separated by a comma: "3,1" gives specialMode 3 and
        // specialPipeDeduct 1.
        const QString special = Util::getProfileString(QStringLiteral("common"), QStringLiteral("special"), QString(), &codes);
        const int specialMode = Utild::datoi(Utild::d_col(special, 0, u',', QString()));
        settings().specialMode = specialMode;
        settings().specialPipeDeduct = Utild::datoi(Utild::d_col(special, 1, u',', QString()));

        const QString matKey = Util::getProfileString(QStringLiteral("common"), QStringLiteral("material"), QString(), &codes);
        if (matKey.isEmpty()) {
            Utild::d_messagebox(QStringLiteral("材料ファイルが設定されていません"), kCaption, psys::MB_OK);
            return;
        }
        const QString matFile = PRM.APPAREA + matKey;
        if (!QFileInfo(matFile).isFile()) {
            // Only a message is shown here and the run goes on with an empty grid. That grid has
            // none of the columns c1 to c4, so the check below ends the run.
            Utild::d_messagebox(QStringLiteral("材料ファイルがありません"), kCaption, psys::MB_OK);
        } else {
            QString why;
            if (!Dgridlib::gridLoadCsv(material.get(), matFile, 1, 1, &why)) {
                Utild::d_messagebox(matFile + QStringLiteral("\r\n") + why, kCaption, psys::MB_OK);
                return;
            }
            // Removing the top row brings the file's heading line to row 0, where the headings are
            // looked up from here on.
            Dgridlib::gridRowDelete(material.get(), 0, 1);
        }
        // These columns must be added before the headings are copied, so that the result grid gets
        // them too.
        for (const char16_t* c : {u"単長", u"数量", u"金額", u"延長", u"単価", u"単位"})
            Dgridlib::gridColAdd(material.get(), QString::fromUtf16(c));

        QStringList header;
        for (int c = 0; c < material->ColCount(); ++c)
            header << material->Cells(c, 0);
        int found = 0;
        for (const char16_t* c : {u"c1", u"c2", u"c3", u"c4"})
            found += Util::gridColNo(header, QString::fromUtf16(c)) >= 0;
        // One of the four columns is enough to go on.
        if (found == 0)
            throw EMsg(QStringLiteral("材料ファイルに列名がありません"), kCaption);

        grid->SetColCount(material->ColCount());
        // Row 0 is needed for the headings; a grid that already has rows keeps their number.
        if (grid->RowCount() < 1)
            grid->SetRowCount(1);
        for (int c = 0; c < material->ColCount(); ++c)
            grid->SetCells(c, 0, material->Cells(c, 0));
        const qint64 t1 = clock.elapsed();

        // A local copy, so that clearing it after the depth table leaves settings().specialMode as
        // it was read.
        int runSpecial = specialMode;
        if (((PRM.apptype & 1) || (PRM.apptype & 4)) && d->number == 1) {
            if (runSpecial == 3 && mode == 0)
                callMasusave(d);
            const bool tableMode = runSpecial == 1 && mode == 0;
            QStringList table;
            // Depths are worked out in every mode for this drawing; the table is wanted only when
            // tableMode is set.
            hiroiDepths(settings().depthMode, tableMode, &table);
            if (tableMode) {
                const QString name = QStringLiteral("掘削深算出表.csv");
                // The same table goes to two folders, and a failure in one is reported without
                // stopping the other.
                for (const QString& file : {Utild::d_getfolderpath(5) + name, PRM.CONSTRUC + name}) {
                    QString why;
                    if (!Utild::saveconf(table, file, &why))
                        Utild::d_messagebox(file + QStringLiteral("\r\n") + why, kCaption, psys::MB_OK);
                }
                runSpecial = 0;
            }
            if (runSpecial == 2 && mode == 0) {
                // The grid is only a work area: the function fills it and saves it as a file, and
                // it is dropped at the end of the block.
                TStringGrid layout;
                writePipeLayingTable(runSpecial, &layout);
            }
        }
        const qint64 t2 = clock.elapsed();

        // The element list also holds objects that are not parts. Counting the parts first gives
        // the progress window its upper limit, in step with n in the loop below.
        int parts = 0;
        for (int i = 0; i < d->elements.count; ++i)
            parts += dynamic_cast<PART*>(d->elements[i]) != nullptr;
        LOGADD(64, QStringLiteral("#hiroilog %s count %d"), d->text4, parts);

        TFormCount* progress = nullptr;
        if (mode == 0 && !quiet && PRM.fcount) {
            progress = PRM.fcount;
            progress->setWindowTitle(QFileInfo(d->ファイル).completeBaseName());
            progress->Update(QStringLiteral("集計中"), 0, uint32_t(parts));
        } else {
            Vorndef::formcountclose(PRM);
        }
        for (int i = 0, n = 0; i < d->elements.count; ++i) {
            PART* e = dynamic_cast<PART*>(d->elements[i]);
            if (!e)
                continue;
            values().partIndex = QString::number(n);
            values().kind = QString::number(e->takeoffKind);
            // The material row starts at -1 for each part, so no row chosen for the part before
            // can show up in its placeholders.
            current() = HiroiCurrent{e, d, material.get(), -1};
            QString T, K;
            // T and K are filled in by the description and then select the code list. A part for
            // which it returns false adds no rows here but still uses up a number.
            if (hiroiDescribePart(*d, e, codes, material.get(), T, K, calc)) {
                const QString list = hiroiFindCodeList(T, K, e->名称, e->takeoffAttr, codes);
                hiroiCodeList(list, e->takeoffAttr, material.get(), grid, calc);
            }
            if (progress) {
                const bool closed = progress->Update(QStringLiteral("集計中"), uint32_t(n), uint32_t(parts));
                // Handling events inside the loop lets a press on cancel be noticed while the run
                // is busy.
                QCoreApplication::processEvents();
                // Cancelling leaves only this loop: rows already written stay in the grid, and the
                // joint stage below is still entered.
                if (closed || progress->ModalResult() == mrCancel)
                    break;
            }
            ++n;
        }
        const qint64 t3 = clock.elapsed();
        TStringGrid joints;
        detectJoints(&joints);
        // Returns false to stop the joint stage. It stays empty when there is no progress window.
        std::function<bool(int)> step;
        if (progress) {
            const uint32_t rows = uint32_t(joints.RowCount());
            progress->Update(QStringLiteral("継手検出中"), 0, rows);
            step = [progress, rows](int i) {
                const bool closed = progress->Update(QStringLiteral("継手検出中"), uint32_t(i), rows);
                QCoreApplication::processEvents();
                return !(closed || progress->ModalResult() == mrCancel);
            };
        }
        hiroiJointRows(&joints, material.get(), grid, codes, step);
        // The material grid is freed when this function ends, so the shared record gives up its
        // pointers here.
        current() = HiroiCurrent();
        const qint64 t4 = clock.elapsed();
        if (LOGLEVEL & 0x40)
            LOGADD(64, QStringLiteral("time %.2f %.2f %.2f %.2f %.2f hitcount %d"), (t1 - t0) / 1000.0,
                   (t2 - t1) / 1000.0, (t3 - t2) / 1000.0, (t4 - t3) / 1000.0, (t4 - t0) / 1000.0, grid->RowCount());
    } catch (const EMsg& m) {
        m.show();
    } catch (const std::exception&) {
        // Other exceptions are reported with the values last set for a part. Rows added before the
        // failure remain in the grid.
        Utild::d_messagebox(failureLine(), QStringLiteral("partsum"), psys::MB_OK);
    }
}

} // namespace Hiroidasi

/*
 * Carries one call of the drafting program from its record to its answer. sheetentry reads the
 * parameters into PRM, loads the page drawing, derives the page index and data file from names,
 * and gives them to the form before any item is evaluated. PRM.param then selects a whole-page
 * run, a run without refilling, or the editing of one item. Results leave as records in PRM.ofile,
 * as saved sheet data and through the record's arguments.
 */
#include "SheetentryExport.h"

#include "SheetentryItems.h"
#include "Vorn3Entry.h"
#include "sheetentry/Sheetentrymain.h"
#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150/drawfile/Drawmain.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150/sheet/Formcalcunit.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildIni.h"
#include "vorn150d/Vorndef.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <cstring>
#include <exception>
#include <memory>

namespace {

enum { kText = 0, kCombo = 1, kCheck = 2, kGrid = 3 };

// Where the last item window stood; at first the middle of the screen.
QPoint& rememberedPos()
{
    // Set up on the first call only; without a primary screen the position is (512, 384). The
    // reference returned lets sheetentry store the new position.
    static QPoint p = [] {
        const QScreen* s = QGuiApplication::primaryScreen();
        const QRect r = s ? s->geometry() : QRect(0, 0, 1024, 768);
        return QPoint(r.width() / 2, r.height() / 2);
    }();
    return p;
}

void putInt(vorn::DllParamRecord* r, int i, std::int32_t v)
{
    // An argument the caller did not pass is skipped. The bytes are copied, so the caller's memory
    // needs no particular alignment.
    if (void* p = vorn::dllParamArg(*r, i))
        std::memcpy(p, &v, sizeof v);
}

void putDouble(vorn::DllParamRecord* r, int i, double v)
{
    if (void* p = vorn::dllParamArg(*r, i))
        std::memcpy(p, &v, sizeof v);
}

QString pageName(const DRAW2* page)
{
    return page->名称.isEmpty() ? QFileInfo(page->ファイル).completeBaseName() : page->名称;
}

void reportFailure(const QString& text)
{
    LOGADDLINE(1, text);
    psys::MessageBox(text, QStringLiteral("表紙入力"), psys::MB_OK | psys::MB_ICONERROR);
}

bool saveData(TSheetentryForm* form)
{
    QString error;
    if (Utild::saveconf(*form->data, PRM.DATAINI, &error))
        return true;
    reportFailure(PRM.DATAINI + QStringLiteral("\n保存できません：") + error);
    return false;
}

bool writeOutput(TSheetentryForm* form, DRAW2* page, const QString& name)
{
    QString error;
    if (itemTextOut(form, page, name, PRM.ofile, &error))
        return true;
    reportFailure(PRM.ofile + QStringLiteral("\n保存できません：") + error);
    return false;
}

} // namespace

namespace SheetentryExport {

int pageIndexOf(const QString& name)
{
    const qsizetype blank = name.lastIndexOf(u' ');
    // A blank at the very front counts as none. "表紙 3" gives index 2; "表紙" gives 0, and so does
    // "表紙 0", whose -1 is raised to 0.
    if (blank < 1)
        return 0;
    const int n = int(Utild::datof(name.mid(blank + 1))) - 1;
    return n < 0 ? 0 : n;
}

QString sheetDataFile(const QString& project, const QString& formdata, const QString& basename)
{
    if (!formdata.isEmpty())
        return project + formdata + QStringLiteral(".ini");
    QString name = QStringLiteral("表紙");
    if (basename.contains(QStringLiteral("上水道")))
        name = QStringLiteral("上水表紙");
    // This test comes last and wins when the name contains both words. The result is then project
    // followed by 下水表紙1.ini; project has to bring its own separator.
    if (basename.contains(QStringLiteral("下水道")))
        name = QStringLiteral("下水表紙");
    return project + name + QStringLiteral("1.ini");
}

} // namespace SheetentryExport

extern "C" int sheetentry(vorn::DllParamRecord* record)
{
    if (!Vorn3Entry::ensureAttached() || !record)
        return 0;
    // Form and page live outside the try block so that the clean-up at the end also runs after an
    // exception.
    std::unique_ptr<TSheetentryForm> form;
    DRAW2* page = nullptr;
    int ok = 1;
    try {
        Vorndef::initvornpath(QString(), PRM);
        Vorn3Entry::paramin(record);
        const void* p4 = vorn::dllParamArg(*record, 4);
        // Without argument 4 the mode stays 0.
        std::int32_t mode = 0;
        if (p4)
            std::memcpy(&mode, p4, sizeof mode);
        form = std::make_unique<TSheetentryForm>();
        QString loadError;
        try {
            draw_load2(page, PRM.ifile, true);
            if (!page)
                loadError = QStringLiteral("ファイルがありません");
        } catch (const EDrawFileError& e) {
            loadError = e.message;
        }
        if (!page) {
            // Nothing to fill: the caller keeps its page and its output file.
            reportFailure(PRM.ifile + QStringLiteral("\n表紙の図面を読み込めません：") + loadError);
            if (p4)
                putInt(record, 4, 0);
            draw_delete2(page);
            LOGSAVE(0);
            return 0;
        }
        const int index = SheetentryExport::pageIndexOf(pageName(page));
        form->pageIndex = index;
        form->calcForm->Page = index;
        form->calcForm->Drawing = page;
        form->item.ラベル = PRM.param;

        const QString formdata =
            Utild::GetIniString(QStringLiteral("common"), QStringLiteral("formdata"), QString(), PRM.CONSTRUC + QStringLiteral("construc.ini"));
        PRM.DATAINI = SheetentryExport::sheetDataFile(PRM.CONSTRUC, formdata, PRM.basename);
        form->SheetentryInit(PRM.param == QLatin1String("RYU") ? 1 : 0);
        form->calcForm->Drawing = page;
        // PAGE counts from one, while calcForm->Page counts from zero.
        form->calcForm->Calc->setvard(QStringLiteral("PAGE"), index + 1);
        form->calcForm->Calc->setvars(QStringLiteral("DRAWNAME"), pageName(page));

        // The two page runs hand the caller's mode back unchanged; only the editing of an item
        // replaces it.
        std::int32_t code = mode;
        if (PRM.param.isEmpty()) {
            // The page is filled first, since the output is built from the values the form holds.
            // The data is saved even when the output could not be written.
            form->SetData(page);
            if (!writeOutput(form.get(), page, QString()))
                ok = 0;
            LOGSAVE(0);
            if (!saveData(form.get()))
                ok = 0;
        } else if (PRM.param == QLatin1String("NOT")) {
            // Here nothing is refilled, and a failed output also skips the saving of the data.
            if (!writeOutput(form.get(), page, QString()) || !saveData(form.get()))
                ok = 0;
        } else {
            // Mode 1 opens the window at the mouse pointer, other modes where the last one stood.
            if (mode == 1) {
                const QPoint c = QCursor::pos();
                form->move(c.x(), c.y() - form->height() / 2);
            } else {
                form->move(rememberedPos());
            }
            itemInputInit(form.get());
            form->result = 0;
            form->step = 0;
            switch (ItemBox::formType(form->item)) {
            case kText:
            case kCombo:
            case kGrid: psys::runModal(form.get()); break;
            case kCheck:
                // In mode 1 a check item needs no window: it is toggled and taken as accepted at
                // once.
                if (mode == 1) {
                    form->CheckBox->toggle();
                    form->result = 1;
                } else {
                    psys::runModal(form.get());
                }
                break;
            default: break;
            }
            // The answer is 0 when the input was not accepted, 1 when it was, and 2 when it was
            // and a step to another item was asked for.
            code = 0;
            if (form->result == 1) {
                // Saving comes before the output, which reads the stored values back and not the
                // window's controls.
                itemInputSave(form.get());
                if (!writeOutput(form.get(), page, form->item.ラベル) || !saveData(form.get()))
                    ok = 0;
                // The output above must already be written, because itemMove replaces the item's
                // label. If it finds no item, the label stays and the four coordinates go back as
                // -1.
                if (form->step != 0) {
                    double x1 = -1, y1 = -1, x2 = -1, y2 = -1;
                    itemMove(form.get(), page, form->step, x1, y1, x2, y2);
                    // The caller states no room for the name: the answer stays within the
                    // record's size for it, 1024 bytes when it gives none.
                    Vorn3Entry::writeAnswer(record, 0, form->item.ラベル, false);
                    putDouble(record, 5, x1);
                    putDouble(record, 6, y1);
                    putDouble(record, 7, x2);
                    putDouble(record, 8, y2);
                    code = 2;
                } else {
                    code = 1;
                }
            }
            rememberedPos() = form->pos();
        }
        if (p4)
            putInt(record, 4, code);
    } catch (const std::exception& e) {
        // An exception raised before argument 4 is written leaves the caller's value in it; the
        // return value 0 reports the failure.
        reportFailure(QString::fromStdString(e.what()));
        ok = 0;
    }
    // The form goes first because its calcForm->Drawing still points at the page.
    form.reset();
    draw_delete2(page);
    LOGSAVE(0);
    return ok;
}

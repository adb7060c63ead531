// The input window's 材料追加: one row of the settings folder's material file, picked in a list
// arranged in the grid item's output columns, copied into the input grid by column title.
#include "Sheetentrymain.h"

#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150/sheet/FormcalcCopy.h"
#include "vorn150/sheet/Formcalcunit.h"
#include "vorn150/sheet/Gridedit2.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildForm.h"
#include "vorn150d/UtildIni.h"
#include "vorn150d/grid/DgridlibGrid.h"
#include "vorn150d/grid/Exgrid.h"
#include "sys/MessageService.h"
#include "text/TextFile.h"

#include <QGuiApplication>
#include <QScreen>
#include <memory>

void TSheetentryForm::ButtonAddClick() { addMaterialRow(); }

// The picker is a modal window with its own grids and calculation form, so filling the list leaves
// the input grid alone until a row is confirmed with OK. Any other way out inserts nothing. The
// picker and the loaded material grid live only for this call.
void TSheetentryForm::addMaterialRow()
{
    auto material = std::make_unique<TExGrid>(this, TExGrid::CellsOnly{});
    auto picker = std::make_unique<TGridEditForm>(this);
    picker->setObjectName(QStringLiteral("matform"));
    {
        const QScreen* s = QGuiApplication::primaryScreen();
        const QRect r = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
        picker->setGeometry(int(r.width() * 0.15), int(r.height() * 0.2), int(r.width() * 0.7),
                            int(r.height() * 0.6));
        Utild::formPosRead(picker.get(), QStringLiteral("formpos"), QStringLiteral("matform"), PRM.PLANPICK);
    }
    picker->OpenDialog.FileName = PRM.APPAREA;
    const QString name = Utild::GetIniString(QStringLiteral("common"), QStringLiteral("material"), QString(), PRM.SUMINI);
    picker->setWindowTitle(name);
    const QString file = PRM.APPAREA + name;
    QString error;
    // A file that cannot be read is reported, but the picker still opens. With no file name in the
    // settings, nothing is loaded and no message appears.
    if (!name.isEmpty() && !Dgridlib::gridLoadCsv(material.get(), file, 1, 1, &error))
        psys::MessageBox(file + QStringLiteral("\n読み込めません：") + error, QStringLiteral("材料追加"),
                         psys::MB_OK | psys::MB_ICONERROR);
    Dgridlib::gridRowDelete(material.get(), 0, 1);

    QString outcol, key;
    {
        QStringList form;
        ptext::readLines(PRM.FORMINI, form, nullptr, ptext::Encoding::Cp932, true);
        const QString section = ItemBox::form(item);
        outcol = Util::getProfileString(section, QStringLiteral("outcol"), QString(), &form);
        // The row key is the section's matcode; an item that has none falls back to its outrow.
        key = Util::getProfileString(section, QStringLiteral("matcode"), QString(), &form);
        if (key.isEmpty())
            key = Util::getProfileString(section, QStringLiteral("outrow"), QString(), &form);
    }
    const FORMCOPYOP op(1, 1, PRM.FORMINI, PRM.FORMINI, ItemBox::form(item), outcol, QString());
    picker->calcForm->gridFindCopyRowKey(picker->Grid, material.get(), op, key, picker->calcForm->Calc);
    Dgridlib::gridDefault(picker->Grid, 1, 1);

    picker->setWindowFlag(Qt::WindowStaysOnTopHint, SDEBUG == 0);
    picker->Grid->Expand();
    picker->PanelYesNo->show();
    picker->setScal(300, 200);
    picker->Grid->SetOptions((picker->Grid->Options() | goRowSelect) & ~(goEditing | goRangeSelect));
    picker->Grid->SetEnableEdit(false);

    if (psys::runModal(picker.get()) == mrOk) {
        // Never above the header row, which names the columns the copy matches.
        const int row = std::max(Grid->Selection().Top, 1);
        // The new row takes the place of the first selected row, which moves down. With rows 3 to
        // 5 selected it becomes row 3; with the header selected it becomes row 1.
        Grid->RowInsert(row, 1);
        const int pick = picker->Grid->Selection().Top;
        const QStringList heads = picker->Grid->Rows(0);
        for (int c = 1; c < Grid->ColCount(); ++c) {
            // Emptied first, so a column whose title the picker lacks stays blank. Column 0 is
            // passed over because the loop starts at 1.
            Grid->SetCells(c, row, QString());
            const int src = Util::gridColNo(heads, Grid->Cells(c, 0));
            if (src < 0)
                continue;
            // The two column numbers may differ: a title in picker column 2 and input column 5
            // carries cell 2 to cell 5. The formula takes the same way in the next line, which
            // keeps text and formula paired.
            Grid->SetCells(c, row, picker->Grid->Cells(src, pick));
            GridForm->SetCells(c, row, picker->GridForm->Cells(src, pick));
        }
    }
    Grid->setFocus();
    // The position is kept after a cancel too, since this stands outside the OK branch.
    Utild::formPosWrite(picker.get(), QStringLiteral("formpos"), QStringLiteral("matform"), PRM.PLANPICK);
}

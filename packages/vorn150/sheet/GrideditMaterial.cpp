// The sheet editor window, split: picking materials from the area's material list into the sheet.
#include "Gridedit2.h"

#include "Formcalcunit.h"
#include "GridlibSheet.h"
#include "sys/MessageService.h"
#include "vorn150/Vorndefp.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildForm.h"
#include "vorn150d/UtildIni.h"
#include "vorn150d/grid/DgridlibGrid.h"
#include "vorn150d/grid/Exgrid.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStyle>

// Lets the user pick rows from a material list and adds them to this window's sheet. The list is
// loaded into a scratch grid, given a heading, and copied through the script named by the clicked
// action's text into the grid of a second, modal editor window. Each mrOk takes the selected row
// over by way of the picker's gridBuf and shows the picker again, so several rows can be added
// before a cancel ends the loop. A sender that is not a QAction does nothing.
void TGridEditForm::addMaterial(QObject* sender)
{
    auto* item = qobject_cast<QAction*>(sender);
    if (!item)
        return;
    const QString sumIni = QDir(PRM.APPAREA).filePath(QStringLiteral("sumcode.ini"));
    TExGrid work(nullptr, TExGrid::CellsOnly{});
    TGridEditForm picker(QApplication::activeWindow());
    {
        const QRect s = picker.screen() ? picker.screen()->availableGeometry() : QRect(0, 0, 1024, 768);
        const double caption = picker.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        const double fh = s.height() + caption;
        picker.setGeometry(int(s.width() * 0.15), int(fh * 0.2), int(s.width() * 0.7), int(fh * 0.6));
        Utild::formPosRead(&picker, QStringLiteral("formpos"), QStringLiteral("matform"), PRM.PLANPICK);
    }

    // The folder and the file name are joined without a separator, so one of the two has to supply
    // it.
    const QString list = PRM.APPAREA + Utild::GetIniString(QStringLiteral("common"), QStringLiteral("material"), QString(), sumIni);
    picker.setWindowTitle(list);
    picker.OpenDialog.FileName = list;
    QString error;
    if (!Dgridlib::gridLoadCsv(&work, list, 1, 1, &error))
        Utild::d_messagebox(error, QStringLiteral("材料追加"), psys::MB_OK | psys::MB_ICONERROR);
    // Type 0, also the result when the entry is missing, puts the fixed 15-column heading over row
    // 0, widening a narrower list first. Other types drop the first row, and the next one becomes
    // the heading.
    if (Utild::dval(Utild::GetIniString(QStringLiteral("common"), QStringLiteral("type"), QString(), sumIni)).toInt() == 0) {
        const QStringList heads = QStringLiteral("no,c1,c2,c3,c4,品名,形状,単位,単価,備考,単長,数量,延長,金額,掛率").split(u',');
        if (work.ColCount() < heads.size())
            work.SetSize(int(heads.size()), work.RowCount());
        work.SetRows(0, heads);
    } else {
        Dgridlib::gridRowDelete(&work, 0, 1);
    }

    const QString script = Utild::GetIniString(QStringLiteral("材料追加"), item->text(), QString(), sumIni);
    // The picker takes the list's columns before the fill, so the copy lays rows out by them.
    picker.Grid->SetSize(work.ColCount(), 1);
    picker.Grid->SetRows(0, work.Rows(0));
    calcForm->gridFindCopyRowKey(picker.Grid, &work, FORMCOPYOP(), script, nullptr);
    picker.Grid->SetRows(0, work.Rows(0));
    picker.fitColumns(picker.Grid, outCol);
    picker.setScal(minClientWidth, minClientHeight);
    picker.Grid->SetOptions((picker.Grid->Options() | goRowSelect) & ~(goEditing | goRangeSelect));
    picker.Grid->SetEnableEdit(false);
    picker.MenuFileAction->setVisible(false);

    while (psys::runModal(&picker) == mrOk) {
        TStringGrid* buf = picker.gridBuf;
        buf->SetColCount(picker.Grid->ColCount());
        buf->SetRowCount(2);
        buf->SetRows(0, picker.Grid->Rows(0));
        buf->SetRows(1, picker.Grid->Rows(picker.Grid->Selection().Top));
        const int before = Grid->RowCount();
        // GridForm has to keep the same row numbers as Grid, so it gets a row at r only when
        // gridAdd really made the sheet longer.
        int r = gridAdd(buf, Grid);
        if (Grid->RowCount() > before && r >= 0)
            Dgridlib::gridRowInsert(GridForm, r, 1);
        // A blank first data row is removed from both grids once another row exists, and r moves
        // up with it: a material added at row 2 is then selected at row 1.
        bool rowOneEmpty = Grid->RowCount() > 2;
        for (int c = 0; rowOneEmpty && c < Grid->ColCount(); ++c)
            rowOneEmpty = Grid->Cells(c, 1).isEmpty();
        if (rowOneEmpty) {
            Dgridlib::gridRowDelete(Grid, 1, 1);
            Dgridlib::gridRowDelete(GridForm, 1, 1);
            if (r >= 1)
                --r;
        }
        fitColumns(Grid, outCol);
        setScal(minClientWidth, minClientHeight);
        r = std::min(r, Grid->RowCount() - 1);
        if (r >= 0)
            Dgridlib::gridSelect(Grid, 1, r, Grid->ColCount() - 1, r);
    }
    Utild::formPosWrite(&picker, QStringLiteral("formpos"), QStringLiteral("matform"), PRM.PLANPICK);
}

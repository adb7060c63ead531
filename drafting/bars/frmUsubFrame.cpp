/*
 * Lists frame files from two folders, previews the one clicked and hands back its folder, name and
 * origin. FillLists loads both lists and switches the confirm button off; ChooseFrame draws a
 * file, records it in gcSelPath and gcSelName and switches the button on again. Renaming, copying
 * and deleting act on the files themselves and then go through both steps again. ChooseFrameFile
 * wraps the whole run for callers, and a failed listing closes the dialog as a cancel.
 */
#include "frmUsubFrame.h"

#include "core/mdlDrawingHeader.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "envdialogs/frmTabNameChange.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemPath.h"
#include "sys/MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kInternal = QStringLiteral("内部エラー");

// An empty folder stays empty; adding the separator there would turn it into the root directory.
QString withSep(QString f)
{
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

}  // namespace

frmUsubFrame::frmUsubFrame(const QString& mask, QWidget* parent) : QDialog(parent), gcMask(mask)
{
    setObjectName(QStringLiteral("frmUsubFrame"));
    // Command 771 selects sheet frames instead of print frames. FillLists asks the same question
    // again, so the title and the listed files agree.
    const bool sheets = mdlManageCommand::RunningCommandNumber() == 771;
    setWindowTitle(sheets ? QStringLiteral("図面枠選択") : QStringLiteral("印刷枠選択"));
    if (gcMask.isEmpty())
        gcMask = QStringLiteral("*");
    auto* top = new QVBoxLayout(this);
    auto* split = new QSplitter(Qt::Horizontal, this);
    auto* lists = new QSplitter(Qt::Vertical, split);
    const QString labels[2] = {QStringLiteral("新規（地区ﾌｫﾙﾀﾞ参照）:"), QStringLiteral("既存(物件ﾌｫﾙﾀﾞ参照):")};
    for (int i = 0; i < 2; ++i) {
        auto* box = new QWidget(lists);
        auto* l = new QVBoxLayout(box);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new QLabel(labels[i], box));
        lstFrameName[i] = new QListWidget(box);
        l->addWidget(lstFrameName[i]);
        connect(lstFrameName[i], &QListWidget::itemClicked, this, [this, i] { ChooseFrame(i); });
        // A double click confirms just when the choice has been previewed, because ChooseFrame is
        // what enables the button.
        connect(lstFrameName[i], &QListWidget::itemDoubleClicked, this, [this] {
            if (cmdOK->isEnabled())
                cmdOk();
        });
    }
    Preview = new ::Plotweaver(split);
    Preview->setMinimumSize(300, 240);
    top->addWidget(split, 1);
    auto* info = new QHBoxLayout;
    info->addWidget(new QLabel(QStringLiteral("図面情報："), this));
    txtInfo = new QLineEdit(this);
    info->addWidget(txtInfo, 1);
    auto* reg = new QPushButton(QStringLiteral("登録"), this);
    info->addWidget(reg);
    top->addLayout(info);
    auto* bar = new QHBoxLayout;
    const QString ops[3] = {QStringLiteral("削　除"), QStringLiteral("名称変更"), QStringLiteral("複　製")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(ops[i], this);
        bar->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdEvt(i); });
    }
    bar->addStretch();
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cmdOK = new QPushButton(QStringLiteral("確定"), this);
    bar->addWidget(cancel);
    bar->addWidget(cmdOK);
    top->addLayout(bar);
    connect(reg, &QPushButton::clicked, this, [this] { cmdRegister(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOk(); });
    // Must come after the widgets are made, as it clears both lists and disables cmdOK.
    FillLists();
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
}

frmUsubFrame::~frmUsubFrame() = default;

void frmUsubFrame::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Shown once, then the picker closes: the box would otherwise reactivate it without end.
    if (ListFailed)
        QTimer::singleShot(0, this, [this] {
            // Runs from the event loop once the show event has returned, so the dialog is not
            // closed in the middle of being shown.
            psys::MessageBox(kInternal, kInternal, psys::MB_OK);
            cmdCancel();
        });
}

void frmUsubFrame::FillLists()
{
    for (QListWidget* l : lstFrameName)
        l->clear();
    // Clearing the lists drops the selection, so confirming has to wait for a new one.
    cmdOK->setEnabled(false);
    int n = 0;
    QStringList names;
    QString folder, pattern = gcMask;
    // Failure leaves both lists empty and is remembered, as the constructor cannot close the
    // dialog; showEvent acts on it.
    ListFailed = !mdlManageFileIO::ListFrameFiles(2, n, names, folder, pattern);
    if (ListFailed)
        return;
    lstFrameName[0]->addItems(names);
    // The folders share the list index, so an item's full path is folders_[list] plus its text.
    folders_[0] = withSep(folder);
    int c1 = 0, c2 = 0;
    QStringList n1, n2, fs;
    const bool sheets = mdlManageCommand::RunningCommandNumber() == 771;
    mdlManageFileIO::ListDrawingFiles(sheets ? 4 : 3, c1, n1, c2, n2, fs);
    folders_[1] = withSep(sheets ? mdlSystemPath::ProjectFolder() : mdlSystemPath::GetProjectFrameFolder());
    // When print drawings are current, those in the drawing table are left out of the project
    // list: an entry named "A1" hides "A1.drf". For sheets nothing is hidden.
    QStringList open;
    if (mdlDrawingTable::CurrentDrawingKind() == mdlDrawingTable::KindPrint)
        for (const auto& e : mdlDrawingTable::DrawingTable())
            open << e.Name + QStringLiteral(".drf");
    for (const QString& f : n1)
        if (sheets || !open.contains(f))
            lstFrameName[1]->addItem(f);
}

void frmUsubFrame::fitPreview()
{
    Preview->ZoomFit();
    double x1, y1, x2, y2;
    Preview->GetViewArea(x1, y1, x2, y2);
    // A tenth of the view's width is added on all four sides, so a view 1000 wide becomes 1200
    // wide.
    const double m = (x2 - x1) / 10;
    Preview->SetViewArea(x1 - m, y1 - m, x2 + m, y2 + m);
}

void frmUsubFrame::ChooseFrame(int list)
{
    QListWidgetItem* it = lstFrameName[list]->currentItem();
    // Qt can keep a current item that is no longer selected; such an item is not a choice.
    if (!it || !it->isSelected())
        return;
    // At most one list may hold a selection, because cmdEvt finds out from it which folder it
    // works on.
    lstFrameName[1 - list]->clearSelection();
    gcSelName = it->text();
    gcSelPath = folders_[list];
    const QString path = gcSelPath + gcSelName;
    PwDocument& d = Preview->Doc();
    d.Clear();
    Preview->DrawLock(true);
    Preview->LoadFile(path);
    double gx1, gy1, gx2, gy2, px, py;
    int sx, sy;
    // The test for a positive pitch guards the division. A grid 6000 wide at pitch 10 has 600
    // columns and is replaced; at pitch 20 it has 300 and stays.
    if (d.GetGridArea(gx1, gy1, gx2, gy2, px, py, sx, sy) && px > 0 && (gx2 - gx1) / px > 500) {
        // A grid of more lines than anyone can see is laid over the sheet instead, for good.
        double x1, y1, x2, y2, sc;
        d.GetDrawArea(x1, y1, x2, y2, sc);
        d.SetGridArea(x1, y1, x2, y2, px, py, sx, sy);
        // Merely choosing such a file therefore rewrites it on disk.
        Preview->SaveFile(path);
    }
    Preview->DrawLock(false);
    Preview->ReDraw();
    fitPreview();
    Preview->SetGridMode(false, false);
    mdlDrawingHeader::DrawingInfoRecord rec;
    int count = 0, flag = 0;
    txtInfo->setText(mdlDrawingHeader::ReadDrawingHeader(Preview, rec, count, flag) ? rec.Information : QString());
    gnDrawFrameType = short(list);
    cmdOK->setEnabled(true);
}

void frmUsubFrame::cmdRegister()
{
    if (gcSelName.isEmpty())
        return;
    mdlDrawingHeader::DrawingInfoRecord rec;
    int count = 0, flag = 0;
    // The header is read first so that the information text is replaced while the record's other
    // fields go back as read.
    mdlDrawingHeader::ReadDrawingHeader(Preview, rec, count, flag);
    rec.Information = txtInfo->text();
    if (mdlDrawingHeader::WriteDrawingHeader(Preview, rec, count))
        Preview->SaveFile(gcSelPath + gcSelName);
}

void frmUsubFrame::cmdEvt(int index)
{
    int list = lstFrameName[0]->selectedItems().isEmpty() ? 1 : 0;
    const QList<QListWidgetItem*> sel = lstFrameName[list]->selectedItems();
    if (sel.isEmpty() || sel[0]->text().isEmpty())
        return;
    // Row, name and folder are copied now, since FillLists destroys the items before they are
    // needed again.
    const int row = lstFrameName[list]->row(sel[0]);
    const QString name = sel[0]->text();
    const QString folder = folders_[list];
    if (index == 0) {
        if (psys::MessageBox(name + QStringLiteral(" を削除します。宜しいですか？"), QStringLiteral("削除"),
                             psys::MB_OKCANCEL | psys::MB_ICONQUESTION) != psys::IDOK)
            return;
        QFile::remove(folder + name);
    } else if (index == 1) {
        frmTabNameChange dlg(this);
        dlg.setWindowTitle(QStringLiteral("名称変更"));
        // The last four characters are taken as the extension: "A1.drf" is offered for editing as
        // "A1".
        const QString ext = name.right(4);
        dlg.txtName->setText(name.left(name.size() - 4));
        psys::runModal(&dlg);
        if (dlg.gnRet != 1)
            return;
        QString to = dlg.gcSetName.isEmpty() ? dlg.txtName->text() : dlg.gcSetName;
        // The extension is put back when the entry lacks it, so "B2" becomes "B2.drf".
        if (!to.contains(ext))
            to += ext;
        // A name is a file name here, never a path.
        if (to == name || to.contains(QLatin1Char('/')) || to.contains(QLatin1Char('\\')))
            return;
        // QFile::rename does not overwrite an existing file; asking beforehand lets the user be
        // told why nothing happened.
        if (QFileInfo::exists(folder + to)) {
            psys::MessageBox(QStringLiteral("同ファイル名が存在します。変更に失敗しました"), windowTitle(),
                             psys::MB_OK | psys::MB_ICONWARNING);
            return;
        }
        QFile::rename(folder + name, folder + to);
    } else if (index == 2) {
        QString to = QStringLiteral("ｺﾋﾟｰ～") + name;
        // Counts up until a name is free: first the bare prefix, then the prefix with (1), then
        // (2). QFile::copy would refuse an existing target.
        for (int n = 1; QFileInfo::exists(folder + to); ++n)
            to = QStringLiteral("ｺﾋﾟｰ～(") + QString::number(n) + QStringLiteral(")") + name;
        QFile::copy(folder + name, folder + to);
    }
    FillLists();
    QListWidget* l = lstFrameName[list];
    if (l->count() > 0) {
        // Selects by position, not by name: deleting the last of five rows, row 4, leaves four and
        // selects row 3. Setting the row sends no click, hence the direct call to ChooseFrame.
        l->setCurrentRow(std::min(row, l->count() - 1));
        ChooseFrame(list);
    }
}

void frmUsubFrame::cmdOk()
{
    gnEndType = 1;
    // This closing call is made on confirm alone; cancelling skips it.
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    accept();
}

void frmUsubFrame::cmdCancel()
{
    gnEndType = 0;
    reject();
}

// Runs the picker and fills the three results when it was confirmed; on cancel they keep the
// caller's values.
bool frmUsubFrame::ChooseFrameFile(const QString& mask, QString& path, QString& name, short& kind)
{
    frmUsubFrame dlg(mask);
    if (Plotweaver* cur = mdlGlobal::ActiveDrawingControl()) {
        // Copies palette entries 0 to 32 before the dialog runs, so the preview is drawn in the
        // active drawing's colours. Without an active drawing the preview keeps its own.
        for (int i = 0; i <= 32; ++i)
            dlg.Preview->Doc().PaletteColor(i, cur->Doc().PaletteColor(i));
        dlg.Preview->BackColor(cur->BackColor());
        dlg.Preview->DrawAreaColor(cur->BackColor());
    }
    psys::runModal(&dlg);
    if (dlg.gnEndType != 1)
        return false;
    path = dlg.gcSelPath + dlg.gcSelName;
    name = dlg.gcSelName;
    // The path keeps its extension; the name loses it, so "A1.drf" returns "A1".
    if (name.endsWith(QStringLiteral(".drf"), Qt::CaseInsensitive))
        name.chop(4);
    kind = dlg.gnDrawFrameType;
    return true;
}

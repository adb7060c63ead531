/*
 * Shows the line types found in the district folders under one parent and copies a chosen one into
 * the main form's LineDef.Ini. Load sets the work kind and the parent folder and selects the first
 * district; that selection runs DistrictClicked, which checks the file, refills the line list and
 * draws the sample. SourceFile rebuilds the path from the selected district, parentFolder and
 * sourceSewer, so sample and copy read whatever file these three name at that moment. CopyLineType
 * lets the main form add the name, then writes the remaining values straight to the target file.
 */
#include "frmOtLine.h"

#include "Form1.h"
#include "mdlFileIO.h"
#include "mdlLineDef.h"
#include "mdlPreview.h"

#include "controls/SpreadGrid.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "plotweaver/Plotweaver.h"
#include "sys/MessageService.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace mdlLineDef;

namespace {
// Kept while the program runs, not on disk.
QPoint g_lastPosition;
} // namespace

// main must not be null: CopyLineType and the first placing of the window use it unchecked. Both
// lists stay empty until Load is called.
frmOtLine::frmOtLine(Form1* main)
    : QWidget(main, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(main)
{
    setObjectName(QStringLiteral("frmOtLine"));
    setWindowTitle(QStringLiteral("他地区線種参照"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* root = new QVBoxLayout(this);
    auto* frame1 = new QGroupBox(QStringLiteral("View"), this);
    auto* fl = new QVBoxLayout(frame1);
    PW = new Plotweaver(frame1);
    // This control's palette is never loaded: black lines on white from its own entries.
    PW->BackColor(23);
    PW->Doc().LineColor(31);
    PW->setMinimumHeight(90);
    fl->addWidget(PW);
    root->addWidget(frame1);
    auto* kinds = new QHBoxLayout;
    optAppType[0] = new QRadioButton(QStringLiteral("上水"), this);
    optAppType[1] = new QRadioButton(QStringLiteral("下水"), this);
    kinds->addWidget(optAppType[0]);
    kinds->addWidget(optAppType[1]);
    kinds->addStretch();
    root->addLayout(kinds);
    auto* lists = new QHBoxLayout;
    auto* l1 = new QVBoxLayout;
    l1->addWidget(new QLabel(QStringLiteral("地区："), this));
    lstChiku = new QListWidget(this);
    l1->addWidget(lstChiku);
    auto* l2 = new QVBoxLayout;
    l2->addWidget(new QLabel(QStringLiteral("線種："), this));
    lstLine = new QListWidget(this);
    l2->addWidget(lstLine);
    lists->addLayout(l1);
    lists->addLayout(l2);
    root->addLayout(lists, 1);
    auto* buttons = new QHBoxLayout;
    cmdCopy = new QPushButton(QStringLiteral("コピー"), this);
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    buttons->addStretch();
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdClose);
    root->addLayout(buttons);
    setFixedSize(pctl::twipsToPixelsX(5130, this), pctl::twipsToPixelsY(6765, this));

    // clicked is sent for a user's click but not for setChecked, so Load can preset a button
    // without running optionClicked.
    connect(optAppType[0], &QRadioButton::clicked, this, [this] { optionClicked(0); });
    connect(optAppType[1], &QRadioButton::clicked, this, [this] { optionClicked(1); });
    connect(lstChiku, &QListWidget::currentRowChanged, this, [this](int) { DistrictClicked(); });
    connect(lstLine, &QListWidget::currentRowChanged, this, [this](int) { PreviewOtherLineType(); });
    connect(cmdCopy, &QPushButton::clicked, this, &frmOtLine::CopyLineType);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void frmOtLine::Load()
{
    loaded = false;
    // sourceSewer and parentFolder have to be set before a row is selected below, because
    // setCurrentRow runs DistrictClicked at once and SourceFile needs both.
    sourceSewer = mdlFileIO::gnSewer;
    optAppType[sourceSewer ? 1 : 0]->setChecked(true);
    const QString area = mdlFileIO::GetLineDefPath(true);
    parentFolder = area.isEmpty() ? QString() : QFileInfo(area).absolutePath();
    lstChiku->clear();
    shownRow_ = -1;
    // A district without a parent folder has no neighbours to list.
    if (!area.isEmpty() && parentFolder != area) {
        // The parent's folders are taken as they are, so the current district is listed among its
        // neighbours.
        const QStringList names = QDir(parentFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        lstChiku->addItems(names);
        if (!names.isEmpty())
            lstChiku->setCurrentRow(0);
    }
    OtherLineFormPosition(true);
    loaded = true;
}

QString frmOtLine::SourceFile() const
{
    QListWidgetItem* it = lstChiku->currentItem();
    if (!it || parentFolder.isEmpty())
        return QString();
    return mdlFileIO::LineDefFileOf(QDir(parentFolder).filePath(it->text()), sourceSewer);
}

void frmOtLine::DistrictClicked()
{
    const QString file = SourceFile();
    QString reason;
    if (!file.isEmpty() && !CheckLineDefFile(file, &reason)) {
        psys::MessageBox(QStringLiteral("線種定義ファイル %1 を読み込めません。\n%2").arg(file, reason),
                         QStringLiteral("他地区線種参照"), psys::MB_OK | psys::MB_ICONERROR);
        // What the window shows stays that of the district shown before.
        const QSignalBlocker block(lstChiku);
        // With the signal blocked, going back does not run this method again. A shownRow_ of -1,
        // when no district has been shown yet, leaves none chosen.
        lstChiku->setCurrentRow(shownRow_);
        return;
    }
    shownRow_ = lstChiku->currentRow();
    PW->Doc().Clear();
    PW->ReDraw();
    // Blocked so that clearing the list and selecting a row do not draw through currentRowChanged;
    // the call at the end draws instead. When there are no names, the drawing cleared above stays
    // empty.
    const QSignalBlocker block(lstLine);
    lstLine->clear();
    QStringList keys;
    const int n = GetIniKeys(file, QStringLiteral("Name"), keys);
    for (int i = 0; i < n; ++i)
        lstLine->addItem(GetIniValue(file, QStringLiteral("Name"), keys[i]));
    if (n > 0) {
        lstLine->setCurrentRow(0);
        PreviewOtherLineType();
    }
}

void frmOtLine::optionClicked(int i)
{
    if (!loaded)
        return;
    sourceSewer = i == 1 ? 1 : 0;
    DistrictClicked();
    PreviewOtherLineType();
}

void frmOtLine::PreviewOtherLineType()
{
    const int row = lstLine->currentRow();
    // The type is the one-based place in the list, as text: row 2 gives "3". No selection gives an
    // empty string.
    const QString type = row >= 0 ? QString::number(row + 1) : QString();
    mdlPreview::DrawSample(*PW, SourceFile(), type, false);
}

void frmOtLine::CopyLineType()
{
    const int row = lstLine->currentRow();
    if (row < 0)
        return;
    const QString source = SourceFile();
    const QString target = main_->LineDefFile();
    // The name must be in the main form's field before DataAdd(0) runs. An unchanged row count
    // afterwards means that no line type was added, and nothing more is written.
    main_->txtData[0]->setText(lstLine->item(row)->text());
    const int before = main_->vaName->MaxRows();
    main_->DataAdd(0);
    if (main_->vaName->MaxRows() == before)
        return;
    // The entry at the chosen place, as the sample drew it: names need not be unique.
    QStringList sourceKeys;
    const int ns = GetIniKeys(source, QStringLiteral("Name"), sourceKeys);
    const QString s = row < ns ? sourceKeys[row] : QString();
    QStringList keys;
    // The new type's number is the count of names after DataAdd, which relies on the name being in
    // the target file by now and on numbering from 1 without gaps: with four names before, d is
    // "5".
    const QString d = QString::number(GetIniKeys(target, QStringLiteral("Name"), keys));
    PutIniValue(target, QStringLiteral("Pitch"), d, GetIniValue(source, QStringLiteral("Pitch"), s));
    for (const QString& section : ElementSections()) {
        QStringList from;
        // The keys are collected before this section is written, so a copy within one and the same
        // file does not walk over the entries it adds.
        const int n = GetIniKeys(source, section, from);
        for (int i = 0; i < n && !s.isEmpty(); ++i) {
            QStringList f = GetIniValue(source, section, from[i]).split(u',');
            // The first comma field of an element is the number of the line type it belongs to.
            // Copying type 3 to type 5 turns "3,a,b" into "5,a,b" and skips elements of other
            // types.
            if (f.value(0) != s)
                continue;
            f[0] = d;
            QStringList now;
            // Read again for each copied element, because the write before it added a key; from an
            // old list two elements could get the same number and overwrite each other.
            const int m = GetIniKeys(target, section, now);
            PutIniValue(target, section, PlainNumber(Form1::GetMaxNo(m, now)), f.join(u','));
        }
    }
    PutIniValue(target, QStringLiteral("ElementsColor"), d, GetIniValue(source, QStringLiteral("ElementsColor"), s));
    const int last = main_->vaName->MaxRows();
    main_->vaName->SetActiveCell(1, last);
    main_->vaName->SelectBlock(-1, last, -1, last);
    main_->FormInitialize();
    QApplication::processEvents();
}

void frmOtLine::OtherLineFormPosition(bool restore)
{
    if (!restore) {
        g_lastPosition = pos();
        return;
    }
    // The initial (0, 0) has the sum 0 and counts as no place remembered; (300, 200) has the sum
    // 500 and is used.
    if (g_lastPosition.x() + g_lastPosition.y() >= 1) {
        move(g_lastPosition);
        return;
    }
    // The tool window is a window of its own, so move needs screen coordinates, while the frame's
    // corner is mapped from those of the main form.
    move(main_->mapToGlobal(main_->ElementFrameGeometry().topLeft()));
}

void frmOtLine::closeEvent(QCloseEvent* e)
{
    // WA_DeleteOnClose destroys this object after closing, so the place goes into g_lastPosition,
    // which outlives it and serves the next window.
    OtherLineFormPosition(false);
    QWidget::closeEvent(e);
}

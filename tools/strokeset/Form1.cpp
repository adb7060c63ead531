// Form1: layout, window load, filling the grids, navigation, O K and CANCEL.
#include "Form1.h"

#include "frmOtLine.h"
#include "mdlFileIO.h"
#include "mdlLineDef.h"

#include "controls/Colorref.h"
#include "controls/SpreadGrid.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "plotweaver/Plotweaver.h"
#include "sys/MessageService.h"
#include "text/SafeFile.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace mdlLineDef;

namespace {
const QString kCaption = QStringLiteral("線種定義");

// One entry of widths belongs to each heading. makeGrid takes 50 for a column whose width is
// missing.
struct GridSpec {
    QStringList heads;
    QList<int> widths;
};

// Element grids: segment, display check box, values, element number (no heading).
const GridSpec kElementGrids[3] = {
    {{"No", "表示", "X1", "Y1", "X2", "Y2", ""}, {26, 32, 48, 48, 48, 48, 30}},
    {{"No", "表示", "X", "Y", "R", ""}, {26, 32, 64, 64, 64, 30}},
    {{"Ｎo", "表示", "X", "Y", "R", "SA", "EA", ""}, {26, 32, 38, 38, 38, 38, 38, 30}},
};
const GridSpec kEntryGrids[3] = {
    {{"No", "X1", "Y1", "X2", "Y2"}, {58, 48, 48, 48, 48}},
    {{"No", "X", "Y", "R"}, {58, 64, 64, 64}},
    {{"Ｎo", "X", "Y", "R", "SA", "EA"}, {58, 38, 38, 38, 38, 38}},
};

// A blank heading, not the column letter the grid shows for an empty one.
void setHeadings(pctl::SpreadGrid* g, const QStringList& heads)
{
    for (int c = 1; c <= heads.size(); ++c)
        g->SetText(c, 0, heads[c - 1].isEmpty() ? QStringLiteral(" ") : heads[c - 1]);
}

// Returns the grid with one row still in it. The caller makes its column settings first and then
// calls finishGrid, which sets the real number of rows.
pctl::SpreadGrid* makeGrid(QWidget* parent, const QStringList& heads, const QList<int>& widths)
{
    auto* g = new pctl::SpreadGrid(parent);
    g->setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    g->setMaxCols(int(heads.size()));
    // Column settings are made over one row: on an empty grid they would reach the headings.
    g->setMaxRows(1);
    g->setDisplayRowHeaders(false);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 1; c <= heads.size(); ++c)
        g->setColWidth(c, widths.value(c - 1, 50));
    setHeadings(g, heads);
    return g;
}

// Lists start with no rows and are filled from the file; an entry grid passes 1 for the row the
// user types into.
void finishGrid(pctl::SpreadGrid* g, int rows = 0)
{
    g->setMaxRows(rows);
}

// Whole columns written only by the program.
void lockColumn(pctl::SpreadGrid* g, int col)
{
    g->setCol(col);
    // Row -1 addresses the whole column, so rows added later are locked as well.
    g->setRow(-1);
    g->setLock(true);
}

QPushButton* button(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    return b;
}
} // namespace

void SetButtonColour(QPushButton* b, const QColor& c)
{
    // The style sheet paints the face, while ButtonColour reads the colour back from the palette.
    // Both are set so that they agree.
    QPalette p = b->palette();
    p.setColor(QPalette::Button, c);
    b->setPalette(p);
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid gray; }").arg(c.name()));
}

QColor ButtonColour(const QPushButton* b) { return b->palette().color(QPalette::Button); }

// Only builds the widgets. The file is not read until Load, which must succeed before the window
// is of use.
Form1::Form1(QWidget* parent) : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                                                     | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kCaption);
    buildLayout();
    // The size is given in twips, 1440 to the inch: at 96 dpi 10815 by 8460 comes to 721 by 564
    // pixels.
    setFixedSize(pctl::twipsToPixelsX(10815, this), pctl::twipsToPixelsY(8460, this));
    // Entry grids are addressed by kind, 2 to 4, the same numbers the add and delete buttons use.
    // buildLayout must have run, as it creates them.
    for (int k = 0; k < 3; ++k)
        ResetEntryRow(entryGrid(k + 2));
}

Form1::~Form1() = default;

// Creates every widget the other methods reach through the member pointers, then connects the
// signals. Nothing is filled here.
void Form1::buildLayout()
{
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    root->addLayout(top, 1);

    // Left: the line types and the pitch list.
    auto* left = new QVBoxLayout;
    top->addLayout(left, 0);
    auto* frame1 = new QGroupBox(QStringLiteral("追加線種"), this);
    {
        auto* l = new QVBoxLayout(frame1);
        // The second column, with a blank heading, holds the key of the line type in the file.
        // CurrentTypeNo reads it, so it is locked against typing.
        vaName = makeGrid(frame1, {QStringLiteral("線種名"), QString()}, {160, 30});
        lockColumn(vaName, 2);
        setHeadings(vaName, {QStringLiteral("線種名"), QString()});
        finishGrid(vaName);
        l->addWidget(vaName, 1);
        txtData[0] = new pctl::TextBox(frame1);
        l->addWidget(txtData[0]);
        auto* row = new QHBoxLayout;
        cmdAdd[0] = button(QStringLiteral("追加"), frame1);
        cmdDel[0] = button(QStringLiteral("削除"), frame1);
        cmdCopy = button(QStringLiteral("複製"), frame1);
        row->addWidget(cmdAdd[0]);
        row->addWidget(cmdDel[0]);
        row->addWidget(cmdCopy);
        l->addLayout(row);
    }
    left->addWidget(frame1, 3);
    auto* frame2 = new QGroupBox(QStringLiteral("パターン(mm単位)"), this);
    {
        auto* l = new QVBoxLayout(frame2);
        vaPitch = makeGrid(frame2, {QStringLiteral("ピッチ")}, {120});
        finishGrid(vaPitch);
        l->addWidget(vaPitch, 1);
        auto* row = new QHBoxLayout;
        txtData[1] = new pctl::TextBox(frame2);
        row->addWidget(txtData[1], 1);
        cmdAdd[1] = button(QStringLiteral("追加"), frame2);
        cmdDel[1] = button(QStringLiteral("削除"), frame2);
        cmdAdd[1]->setFixedWidth(56);
        cmdDel[1]->setFixedWidth(56);
        row->addWidget(cmdAdd[1]);
        row->addWidget(cmdDel[1]);
        l->addLayout(row);
    }
    left->addWidget(frame2, 2);
    frame1->setFixedWidth(236);
    frame2->setFixedWidth(236);

    // Right: the sample, the element colour and the elements.
    auto* right = new QVBoxLayout;
    top->addLayout(right, 1);
    auto* viewRow = new QHBoxLayout;
    right->addLayout(viewRow);
    auto* frame4 = new QGroupBox(QStringLiteral("View"), this);
    {
        auto* l = new QVBoxLayout(frame4);
        PW = new Plotweaver(frame4);
        PW->BackColor(23);  // white: the user colours take entries 0-15 only
        PW->setMinimumHeight(90);
        l->addWidget(PW);
    }
    viewRow->addWidget(frame4, 1);
    auto* frame5 = new QGroupBox(QStringLiteral("要素色(一括)"), this);
    {
        auto* l = new QHBoxLayout(frame5);
        l->addWidget(new QLabel(QStringLiteral("要素色 :"), frame5));
        cmdColor = button(QString(), frame5);
        cmdColor->setFixedSize(40, 24);
        SetButtonColour(cmdColor, Qt::black);
        l->addWidget(cmdColor);
    }
    viewRow->addWidget(frame5, 0, Qt::AlignTop);

    frame3_ = new QGroupBox(QStringLiteral("要素(mm単位)"), this);
    {
        auto* l = new QGridLayout(frame3_);
        const QString labels[3] = {QStringLiteral("線分 :"), QStringLiteral("円 :"), QStringLiteral("円弧 :")};
        // Addresses of the member pointers, so that one loop can create the grids for lines,
        // circles and arcs and store them in their members.
        pctl::SpreadGrid** grids[3] = {&vaLine, &vaCircle, &vaArc};
        pctl::SpreadGrid** entries[3] = {&vaLineAd, &vaCirAd, &vaArcAd};
        for (int k = 0; k < 3; ++k) {
            // Each kind takes two layout rows, the element list and the entry row under it:
            // circles (k = 1) use rows 2 and 3. The buttons span both.
            const int r = k * 2;
            l->addWidget(new QLabel(labels[k], frame3_), r, 0, Qt::AlignTop);
            *grids[k] = makeGrid(frame3_, kElementGrids[k].heads, kElementGrids[k].widths);
            auto* g = *grids[k];
            // Column 2 becomes a check box for the whole column. This has to come before
            // finishGrid takes the last row away.
            g->setCol(2);
            g->setRow(-1);
            g->setCellType(pctl::CellType::CheckBox);
            g->setTypeCheckCenter(true);
            // The last column keeps the record's key in the file. Deleting and editing use it to
            // find the record, so it must not be typed over.
            lockColumn(g, int(kElementGrids[k].heads.size()));
            setHeadings(g, kElementGrids[k].heads);
            finishGrid(g);
            l->addWidget(g, r, 1);
            *entries[k] = makeGrid(frame3_, kEntryGrids[k].heads, kEntryGrids[k].widths);
            finishGrid(*entries[k], 1);
            (*entries[k])->setFixedHeight(46);
            (*entries[k])->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            l->addWidget(*entries[k], r + 1, 1);
            auto* buttons = new QVBoxLayout;
            cmdAdd[k + 2] = button(QStringLiteral("追加"), frame3_);
            cmdDel[k + 2] = button(QStringLiteral("削除"), frame3_);
            cmdAdd[k + 2]->setFixedWidth(56);
            cmdDel[k + 2]->setFixedWidth(56);
            buttons->addWidget(cmdAdd[k + 2]);
            buttons->addWidget(cmdDel[k + 2]);
            buttons->addStretch();
            l->addLayout(buttons, r, 2, 2, 1);
            l->setRowStretch(r, 1);
        }
    }
    right->addWidget(frame3_, 1);

    auto* bottom = new QHBoxLayout;
    cmdOtCopy = button(QStringLiteral("他地区線種参照..."), this);
    cmdOk = button(QStringLiteral("O K"), this);
    cmdEnd = button(QStringLiteral("CANCEL"), this);
    bottom->addWidget(cmdOtCopy);
    bottom->addStretch();
    bottom->addWidget(cmdOk);
    bottom->addWidget(cmdEnd);
    root->addLayout(bottom);

    for (int i = 0; i < 5; ++i) {
        // The index is captured by value, because the loop variable is gone by the time a button
        // is clicked.
        connect(cmdAdd[i], &QPushButton::clicked, this, [this, i] { DataAdd(i); });
        connect(cmdDel[i], &QPushButton::clicked, this, [this, i] { DataDel(i); });
    }
    connect(cmdCopy, &QPushButton::clicked, this, &Form1::CopyLineType);
    connect(cmdColor, &QPushButton::clicked, this, &Form1::ChooseElementColour);
    connect(cmdOtCopy, &QPushButton::clicked, this, &Form1::OpenOtherLines);
    connect(cmdOk, &QPushButton::clicked, this, &Form1::OkClick);
    connect(cmdEnd, &QPushButton::clicked, this, &Form1::EndClick);

    connect(vaName, &pctl::SpreadGrid::Click, this, &Form1::nameClicked);
    connect(vaPitch, &pctl::SpreadGrid::Click, this, &Form1::pitchClicked);
    // A name is saved when its cell leaves edit mode, a pitch value on each change of its cell.
    connect(vaName, &pctl::SpreadGrid::EditModeChanged, this, &Form1::nameEditEnded);
    connect(vaPitch, &pctl::SpreadGrid::Change, this, &Form1::pitchChanged);
    vaName->installEventFilter(this);
    vaPitch->installEventFilter(this);
    for (int k = 2; k <= 4; ++k) {
        pctl::SpreadGrid* g = elementGrid(k);
        connect(g, &pctl::SpreadGrid::Change, this, [this, k](int c, int r) { elementChanged(k, c, r); });
        // A click on the display check box arrives as ButtonClicked; it is passed on as a change
        // of column 2 and so saved like a typed value.
        connect(g, &pctl::SpreadGrid::ButtonClicked, this, [this, k](int c, int r, int) {
            if (c == 2)
                elementChanged(k, c, r);
        });
    }
}

// Any kind other than 2 and 3 gives the arc grid, so callers check the range first.
pctl::SpreadGrid* Form1::elementGrid(int kind) const
{
    return kind == 2 ? vaLine : kind == 3 ? vaCircle : vaArc;
}

pctl::SpreadGrid* Form1::entryGrid(int kind) const
{
    return kind == 2 ? vaLineAd : kind == 3 ? vaCirAd : vaArcAd;
}

QRect Form1::ElementFrameGeometry() const
{
    return QRect(frame3_->mapTo(this, QPoint(0, 0)), frame3_->size());
}

// Worked out anew at each call from the selected district and kind in mdlFileIO. An empty result
// means that no district is selected; Load stops in that case.
QString Form1::LineDefFile() const
{
    return mdlFileIO::LineDefFileOf(mdlFileIO::LocalAreaFolder(mdlFileIO::gcAreaPath), mdlFileIO::gnSewer);
}

// The number is the text in the hidden-purpose second column of the active row. It is empty when
// there is no line type, and editing methods test for that before they write.
QString Form1::CurrentTypeNo() const
{
    if (vaName->MaxRows() < 1)
        return QString();
    return vaName->GetText(2, vaName->ActiveRow());
}

// Segments count from 0 and rows from 1: row 3 is segment 2. With no active row the result is 0.
int Form1::CurrentSegment() const
{
    return std::max(vaPitch->ActiveRow(), 1) - 1;
}

bool Form1::Load()
{
    // These two calls set the values LineDefFile is built from, so they come before it.
    mdlFileIO::FindDataRoot();
    mdlFileIO::ReadStartupSelection();
    const QString file = LineDefFile();
    if (file.isEmpty()) {
        // Without a district there is no file to edit, and none is made at a drive root.
        const QString where = mdlFileIO::gcSelectionFile.isEmpty()
                                  ? QStringLiteral("起動情報ファイル Planpick.ini が見つかりません（%1）。")
                                        .arg(mdlFileIO::ProgramFolder())
                                  : QStringLiteral("起動情報ファイル %1 に地区のフォルダ（[Apparea] Path）がありません。")
                                        .arg(mdlFileIO::gcSelectionFile);
        psys::MessageBox(where + QStringLiteral("\n線種定義を終了します。"), kCaption, psys::MB_OK | psys::MB_ICONERROR);
        return false;
    }
    QString reason;
    // The check runs before the snapshot and before anything can write, so a refused file stays
    // untouched.
    if (!CheckLineDefFile(file, &reason)) {
        psys::MessageBox(QStringLiteral("線種定義ファイル %1 を読み込めません。\n%2\nファイルは変更せずに終了します。").arg(file, reason),
                         kCaption, psys::MB_OK | psys::MB_ICONERROR);
        return false;
    }
    setWindowTitle(kCaption + mdlFileIO::GetLineDefPath(false));
    gnLoading = false;
    // From here on any way of closing the window puts the file back, unless OkClick clears the
    // flag first.
    gnRestoreOnClose = true;
    gcSnapshot.clear();
    gnSnapshotCount = 0;
    // Remembered because an absent file and an empty one are restored differently: the first by
    // deleting what the session made.
    gnFileAtOpening = QFileInfo(file).isFile();
    if (gnFileAtOpening) {
        QByteArray bytes;
        ptext::readFile(file, bytes);
        qsizetype start = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            // Splits at CR, LF or CR LF without decoding the bytes, so text in any encoding
            // survives. The pair counts as one line end: "a\r\nb" gives "a" and "b", with no empty
            // line between them.
            if (bytes[i] != '\r' && bytes[i] != '\n') continue;
            gcSnapshot << bytes.mid(start, i - start);
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            start = i + 1;
        }
        // Keeps a last line that has no line end. After a final line end nothing is left, and no
        // empty line is added.
        if (start < bytes.size())
            gcSnapshot << bytes.mid(start);
        gnSnapshotCount = int(gcSnapshot.size());
    }
    // Must follow the snapshot, so that the lines kept are those from before any edit.
    FormInitialize();
    raise();
    for (int k = 2; k <= 4; ++k)
        ResetEntryRow(entryGrid(k));
    return true;
}

void Form1::FormInitialize()
{
    mdlFileIO::ReadLineToolSystemFile();
    // The sample drawing takes its colours by index from this palette, and ChooseElementColour
    // reads the chosen colour back from it.
    for (int i = 0; i < mdlFileIO::gnUserColorCount; ++i)
        PW->Doc().PaletteColor(i, mdlFileIO::gnUserColor[size_t(i)]);
    // Read before the grid is emptied below, or the current line type would be lost on a refill.
    const int remembered = int(LeadingNumber(CurrentTypeNo()));

    const QString file = LineDefFile();
    QStringList keys;
    const int n = GetIniKeys(file, QStringLiteral("Name"), keys);
    // Going through 0 rows drops the old cells; setting n at once would keep their contents.
    vaName->setMaxRows(0);
    vaName->setMaxRows(n);
    for (int i = 0; i < n; ++i) {
        vaName->SetText(1, i + 1, GetIniValue(file, QStringLiteral("Name"), keys[i]));
        vaName->SetText(2, i + 1, keys[i]);
    }
    int row = remembered > 0 ? remembered : 1;
    // The type number serves as the row number, since the keys run from 1 to N. A remembered 5
    // with three types left gives row 3, and an empty list gives 1.
    row = std::clamp(row, 1, std::max(n, 1));
    vaName->SetActiveCell(1, row);
    // Column -1 selects the full row.
    vaName->SelectBlock(-1, row, -1, row);
    ShowLineTypeRows(row, 0);
    PreviewLineType();
}

// Refills the pitch list, the element grids and the colour button from the file. The active cell
// of vaName must already be on the type: pitch and colour are looked up by CurrentTypeNo, and only
// the elements by typeNo. A pitchRow of 0 means that no row was chosen.
void Form1::ShowLineTypeRows(int typeNo, int pitchRow)
{
    // elementChanged returns at once while this is set, so filling the cells does not write them
    // back to the file.
    gnLoading = true;
    vaPitch->setMaxRows(0);
    vaLine->setMaxRows(0);
    vaCircle->setMaxRows(0);
    vaArc->setMaxRows(0);

    const QString file = LineDefFile();
    const QString current = CurrentTypeNo();
    const QString pitch = GetIniValue(file, QStringLiteral("Pitch"), current);
    // Splitting an empty string would give a list with one empty entry and so a blank pitch row.
    const QStringList values = pitch.isEmpty() ? QStringList() : pitch.split(u',');
    vaPitch->setMaxRows(int(values.size()));
    for (int i = 0; i < values.size(); ++i)
        vaPitch->SetText(1, i + 1, values[i]);
    // With no row named, the first one is current: the elements shown are those of its dash.
    const int prow = pitchRow > 0 ? std::min(pitchRow, int(values.size())) : (values.isEmpty() ? 0 : 1);
    if (prow > 0) {
        vaPitch->SetActiveCell(1, prow);
        // The row is highlighted only when the user chose it; the default first row is just made
        // active.
        if (pitchRow > 0)
            vaPitch->SelectBlock(-1, prow, -1, prow);
    }
    const int segment = std::max(prow, 1) - 1;
    const QString type = QString::number(typeNo);

    for (int k = 2; k <= 4; ++k) {
        pctl::SpreadGrid* g = elementGrid(k);
        const QString section = ElementSections()[k - 2];
        const int lengths = k == 2 ? 4 : 3;
        const int angles = k == 4 ? 2 : 0;
        QStringList ekeys;
        const int ne = GetIniKeys(file, section, ekeys);
        for (int e = 0; e < ne; ++e) {
            const QStringList f = GetIniValue(file, section, ekeys[e]).split(u',');
            // A record starts with type, segment and display flag. Only those of this type and
            // dash are shown; a blank segment is skipped and not taken for segment 0.
            if (f.value(0) != type || f.value(1).trimmed().isEmpty() || LeadingNumber(f.value(1)) != segment)
                continue;
            const int r = g->MaxRows() + 1;
            g->setMaxRows(r);
            g->SetText(1, r, f.value(1));
            g->SetText(2, r, f.value(2) == u"1" ? QStringLiteral("1") : QStringLiteral("0"));
            int c = 3;
            // Lengths are stored as ten times their value in mm. The line record
            // 2,0,1,100,50,200,50 shows as segment 0, checked, 10, 5, 20, 5. DataAdd and
            // elementChanged multiply by 10 on the way back.
            for (int i = 0; i < lengths; ++i)
                g->SetText(c++, r, PlainNumber(LeadingNumber(f.value(3 + i)) / 10));
            // Angles are not scaled and follow the three lengths, in fields 6 and 7 of an arc
            // record.
            for (int i = 0; i < angles; ++i)
                g->SetText(c++, r, f.value(3 + lengths + i));
            // By now c is the last column: 7 for lines, 6 for circles, 8 for arcs. The key goes
            // there.
            g->SetText(c, r, ekeys[e]);
        }
    }

    const int colour = int(LeadingNumber(GetIniValue(file, QStringLiteral("ElementsColor"), current)));
    // An index outside 0 to 15 shows black and does not read past the user colours.
    const std::uint32_t rgb = colour >= 0 && colour < 16 ? mdlFileIO::gnUserColor[size_t(colour)] : 0;
    SetButtonColour(cmdColor, pctl::toQColor(rgb));
    // The flag is not counted: a call made from inside another loading section would end that
    // section here.
    gnLoading = false;
}

// A click on the heading comes as row 0 and is ignored. The row is passed on as the type number,
// which holds while the keys run from 1 to N.
void Form1::nameClicked(int col, int row)
{
    if (row < 1 || row > vaName->MaxRows())
        return;
    ShowLineTypeRows(row, 0);
    PreviewLineType();
}

void Form1::pitchClicked(int col, int row)
{
    if (row < 1 || row > vaPitch->MaxRows())
        return;
    // Passing the clicked row makes its dash current, so the element grids change to that segment.
    ShowLineTypeRows(int(LeadingNumber(CurrentTypeNo())), row);
    PreviewLineType();
}

void Form1::arrowReleased(int keyCode)
{
    if (keyCode != 38 && keyCode != 40)
        return;
    // Serves both grids. After a move in the name list the pitch row keeps its number as far as
    // the new type's list allows.
    ShowLineTypeRows(int(LeadingNumber(CurrentTypeNo())), vaPitch->ActiveRow());
    PreviewLineType();
}

bool Form1::eventFilter(QObject* o, QEvent* e)
{
    if ((o == vaName || o == vaPitch) && e->type() == QEvent::KeyRelease) {
        // Acts on release, when the grid has already moved its active cell on the press. Releases
        // from auto-repeat are left out, so a held key refills the grids once, at the end.
        const auto* k = static_cast<QKeyEvent*>(e);
        if (!k->isAutoRepeat() && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down))
            arrowReleased(k->key() == Qt::Key_Up ? 38 : 40);
    }
    // The event is passed on as usual, so the grid still sees the key.
    return QWidget::eventFilter(o, e);
}

void Form1::OkClick()
{
    // Cleared before close(), because closeEvent restores the old file while it is set. The edits
    // themselves are already in the file.
    gnRestoreOnClose = false;
    const QString file = LineDefFile();
    for (const QString& section : ElementSections()) {
        QStringList keys, hidden;
        const int n = GetIniKeys(file, section, keys);
        // Field 2 is the display flag. Keys of hidden elements are collected first and removed
        // together, so the key list is not changed while it is walked.
        for (int i = 0; i < n; ++i)
            if (GetIniValue(file, section, keys[i]).split(u',').value(2) == u"0")
                hidden << keys[i];
        if (!hidden.isEmpty())
            PurgeIniKeys(file, section, hidden);
    }
    close();
}

// Leaves gnRestoreOnClose as it is, so closeEvent undoes the session, just as the close box does.
void Form1::EndClick() { close(); }

void Form1::restoreSnapshot()
{
    const QString file = LineDefFile();
    if (file.isEmpty())
        return;
    if (!gnFileAtOpening) {
        // The session made the file; without it the district is as it was.
        if (QFileInfo(file).isFile())
            QFile::remove(file);
        return;
    }
    QByteArray out;
    // Each line goes out with CR LF, whatever ended it when it was read.
    for (int i = 0; i < gnSnapshotCount; ++i) {
        out += gcSnapshot[i];
        out += "\r\n";
    }
    QString err;
    // A failure is reported, but the window closes all the same.
    if (!ptext::replaceFile(file, out, &err))
        psys::MessageBox(QStringLiteral("線種定義ファイル %1 を元に戻せませんでした。\n%2").arg(file, err), kCaption,
                         psys::MB_OK | psys::MB_ICONERROR);
}

void Form1::closeEvent(QCloseEvent* e)
{
    if (gnRestoreOnClose) {
        // Cleared first, so that a second close event does not restore again.
        gnRestoreOnClose = false;
        restoreSnapshot();
    }
    if (otherLines)
        otherLines->close();
    QWidget::closeEvent(e);
}

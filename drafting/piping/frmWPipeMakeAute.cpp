/*
 * Edits the settings for automatic water piping and tries them out on a copy of the active
 * drawing. The constructor builds the controls, loads the copy into Preview and fills the controls
 * from the stored settings; SetWPipeAutoInf then supplies the meter and outline, draws the outline
 * and runs the first routing. Redrawing undoes the previous piping, collects the controls into
 * rec_ and routes again. Confirming validates the fields and the part table, writes the settings
 * with the combo histories and sets gnRet. The active drawing itself is only saved to a scratch
 * file here; routing goes into Preview.
 */
#include "frmWPipeMakeAute.h"

#include "bars/frmUsubPartEdit.h"
#include "bars/frmUsubPipe.h"
#include "bars/mdlPanelRecords.h"
#include "core/mdlGlobal.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemSettings.h"
#include "special/mdlWaterAutoRoute.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace mdlSelmPipeWater;

namespace {

const QString kSection = QStringLiteral("給水自動配管設定");
const QString kCaption = QStringLiteral("自動配管(給水)");
const QColor kGrey(128, 128, 128);   // 8421504
const QColor kWhite(255, 255, 255);  // 16777215
const QColor kRed(255, 0, 0);        // 255
// The position in this list is the stored FixedOutside value: 0 follows the construction method, 1
// is fixed outside. Reordering the entries would change the meaning of saved rows.
const QStringList kPlacements{QStringLiteral("工法に従う"), QStringLiteral("宅外固定")};
const QStringList kCalibers{QStringLiteral("13"), QStringLiteral("16"), QStringLiteral("20"), QStringLiteral("25"),
                            QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("50")};
const QStringList kHeights{QStringLiteral("-300"), QStringLiteral("0")};
// The row methods number the columns 1 to 8 and subtract 1 for each table call.
constexpr int kCols = 8;

bool num(const QString& t, double& v) { return mdlPanelRecords::IsNumber(t.trimmed(), v); }
// Used where a value must come out even from unfinished input; cmdOk_Click tests with num first,
// so there a bad text is reported and not stored as 0.
double numOr0(const QString& t)
{
    double v = 0;
    return num(t, v) ? v : 0;
}
// Fifteen significant digits keep large values readable: 1234567 stays "1234567", where the
// default six digits would give "1.23457e+06".
QString text(double v) { return QString::number(v, 'g', 15); }

// A text cell of the grid with its picker button.
struct ButtonCell : QWidget {
    QLineEdit* edit;
    QToolButton* button;
    explicit ButtonCell(QWidget* parent) : QWidget(parent)
    {
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        edit = new QLineEdit(this);
        edit->setFrame(false);
        button = new QToolButton(this);
        button->setText(QStringLiteral("..."));
        l->addWidget(edit, 1);
        l->addWidget(button);
    }
};

// Takes three columns of the given grid row: label, box and unit. The caller keeps the returned
// box; the parent widget owns it.
QLineEdit* numberField(QGridLayout* g, int row, const QString& label, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setAlignment(Qt::AlignRight);
    g->addWidget(new QLabel(label, parent), row, 0);
    g->addWidget(e, row, 1);
    g->addWidget(new QLabel(QStringLiteral("mm"), parent), row, 2);
    return e;
}

// The combo is editable, so a value need not be in the list. The designed value is its one entry
// until fillControls finds a stored history.
QComboBox* comboField(QGridLayout* g, int row, const QString& label, const QString& designed, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->addItem(designed);
    c->setCurrentText(designed);
    g->addWidget(new QLabel(label, parent), row, 0);
    g->addWidget(c, row, 1);
    return c;
}

}  // namespace

frmWPipeMakeAute::frmWPipeMakeAute(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWPipeMakeAute"));
    setWindowTitle(kCaption);
    setModal(true);
    // The controls must exist before loadPreview and fillControls, which use Preview and the input
    // fields without testing for null.
    buildControls();
    loadPreview();
    fillControls();
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, true);
}

frmWPipeMakeAute::~frmWPipeMakeAute() = default;

void frmWPipeMakeAute::buildControls()
{
    auto* top = new QVBoxLayout(this);
    tabMain = new QTabWidget(this);
    top->addWidget(tabMain, 1);

    auto* page0 = new QWidget;
    auto* p0 = new QHBoxLayout(page0);
    Preview = new ::Plotweaver(page0);
    Preview->setMinimumSize(400, 300);
    // Keys, wheel and mouse on the preview are handled in eventFilter of this dialog.
    Preview->installEventFilter(this);
    p0->addWidget(Preview, 1);
    auto* right = new QVBoxLayout;
    p0->addLayout(right);

    frames[0] = new QGroupBox(QStringLiteral("配管ルート"), page0);
    auto* r0 = new QVBoxLayout(frames[0]);
    const QString roots[3] = {QStringLiteral("時計廻り"), QStringLiteral("反時計廻り"), QStringLiteral("分岐")};
    for (int i = 0; i < 3; ++i)
        r0->addWidget(optPipeRoot[i] = new QRadioButton(roots[i], frames[0]));
    r0->addWidget(chkHeaderFlg = new QCheckBox(QStringLiteral("ヘッダー工法"), frames[0]));
    right->addWidget(frames[0]);

    // The field is a reference to the member pointer, so the helper creates the box and stores it
    // in one go. The index which is 0 for the main pipe, 1 for the outdoor branch and 2 for the
    // indoor branch, the order cmdRef_Click uses.
    auto refRow = [this](QGridLayout* g, int row, QLineEdit*& field, int which, QWidget* parent) {
        field = new QLineEdit(parent);
        g->addWidget(new QLabel(QStringLiteral("管種 ："), parent), row, 0);
        g->addWidget(field, row, 1);
        cmdPipeTypeRef[which] = new QPushButton(QStringLiteral("参照..."), parent);
        g->addWidget(cmdPipeTypeRef[which], row, 2);
        connect(cmdPipeTypeRef[which], &QPushButton::clicked, this, [this, which] { cmdRef_Click(which); });
    };

    frames[1] = new QGroupBox(QStringLiteral("屋外配管設定"), page0);
    auto* g1 = new QGridLayout(frames[1]);
    imnWallPipeDist = numberField(g1, 0, QStringLiteral("外壁からの距離 ："), frames[1]);
    g1->addWidget(chkWallPipeDistAdjust = new QCheckBox(QStringLiteral("メーター位置での補正"), frames[1]), 1, 0, 1, 3);
    imnMeterPipeOutLeng = numberField(g1, 2, QStringLiteral("メータからの最低長さ ："), frames[1]);
    imnMeterPipeLRLeng = numberField(g1, 3, QStringLiteral("メータ迂回間隔 ："), frames[1]);
    imnMeterPipeReturnLeng = numberField(g1, 4, QStringLiteral("メータ折り返し間隔 ："), frames[1]);
    auto* main = new QGroupBox(QStringLiteral("メイン管設定"), frames[1]);
    auto* gm = new QGridLayout(main);
    refRow(gm, 0, imPipeType, 0, main);
    cmbPipeCaliber = comboField(gm, 1, QStringLiteral("口径 ："), QStringLiteral("20"), main);
    cmbPipeHeight = comboField(gm, 2, QStringLiteral("高さ ："), QStringLiteral("-300"), main);
    g1->addWidget(main, 5, 0, 1, 3);
    auto* outBranch = new QGroupBox(QStringLiteral("初期枝管設定"), frames[1]);
    auto* go = new QGridLayout(outBranch);
    refRow(go, 0, imPartPipeType, 1, outBranch);
    cmbPartPipeCaliber = comboField(go, 1, QStringLiteral("口径 ："), QStringLiteral("20"), outBranch);
    cmbPartPipeHeight = comboField(go, 2, QStringLiteral("高さ ："), QStringLiteral("-300"), outBranch);
    g1->addWidget(outBranch, 6, 0, 1, 3);
    right->addWidget(frames[1]);

    frames[2] = new QGroupBox(QStringLiteral("屋内配管設定"), page0);
    auto* g2 = new QVBoxLayout(frames[2]);
    // Radio buttons with the same parent exclude one another, so the header side and the bending
    // method need a box of their own to be chosen independently.
    auto* kind = new QGroupBox(QStringLiteral("ヘッダーの種類"), frames[2]);
    auto* gk = new QHBoxLayout(kind);
    const QString sides[3] = {QStringLiteral("左側"), QStringLiteral("右側"), QStringLiteral("両側")};
    for (int i = 0; i < 3; ++i)
        gk->addWidget(optHeaderType[i] = new QRadioButton(sides[i], kind));
    g2->addWidget(kind);
    auto* how = new QGroupBox(QStringLiteral("配管方法"), frames[2]);
    auto* gh = new QGridLayout(how);
    gh->addWidget(optHeaderRType[0] = new QRadioButton(QStringLiteral("１度曲げ"), how), 0, 0);
    gh->addWidget(optHeaderRType[1] = new QRadioButton(QStringLiteral("２度曲げ"), how), 0, 1);
    imnHeaderR = numberField(gh, 1, QStringLiteral("曲げ半径 ："), how);
    g2->addWidget(how);
    auto* inBranch = new QGroupBox(QStringLiteral("初期枝管設定"), frames[2]);
    auto* gi = new QGridLayout(inBranch);
    refRow(gi, 0, imHeaderPartPipeType, 2, inBranch);
    cmbHeaderPartPipeCaliber = comboField(gi, 1, QStringLiteral("口径 ："), QStringLiteral("20"), inBranch);
    cmbHeaderPartPipeHeight = comboField(gi, 2, QStringLiteral("高さ ："), QStringLiteral("-300"), inBranch);
    g2->addWidget(inBranch);
    right->addWidget(frames[2]);
    right->addStretch();
    tabMain->addTab(page0, QStringLiteral("配管設定"));

    auto* page1 = new QWidget;
    auto* p1 = new QVBoxLayout(page1);
    vasPartPipeList = new QTableWidget(0, kCols, page1);
    vasPartPipeList->setHorizontalHeaderLabels({QStringLiteral("識別名"), QStringLiteral("配置"),
                                                QStringLiteral("屋外管種"), QStringLiteral("屋外口径"),
                                                QStringLiteral("屋外高さ"), QStringLiteral("屋内管種"),
                                                QStringLiteral("屋内口径"), QStringLiteral("屋内高さ")});
    p1->addWidget(vasPartPipeList);
    tabMain->addTab(page1, QStringLiteral("個別枝管設定"));
    // Connected after both pages are added: QTabWidget emits currentChanged for the first page,
    // and Tab_Changed must not run while the dialog is half built.
    connect(tabMain, &QTabWidget::currentChanged, this, [this](int page) { Tab_Changed(page); });
    // The filter sees the mouse press before the page switches, which is the moment to save the
    // preview's view.
    tabMain->tabBar()->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdRedraw = new QPushButton(QStringLiteral("View再表示"), this);
    cmdOk = new QPushButton(QStringLiteral("確定"), this);
    cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    buttons->addWidget(cmdRedraw);
    buttons->addSpacing(24);
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    top->addLayout(buttons);
    // The object names are the keys of the combo histories in the settings file. Renaming one
    // would lose its stored list.
    cmbPipeCaliber->setObjectName(QStringLiteral("cmbPipeCaliber"));
    cmbPipeHeight->setObjectName(QStringLiteral("cmbPipeHeight"));
    cmbPartPipeCaliber->setObjectName(QStringLiteral("cmbPartPipeCaliber"));
    cmbPartPipeHeight->setObjectName(QStringLiteral("cmbPartPipeHeight"));
    cmbHeaderPartPipeCaliber->setObjectName(QStringLiteral("cmbHeaderPartPipeCaliber"));
    cmbHeaderPartPipeHeight->setObjectName(QStringLiteral("cmbHeaderPartPipeHeight"));
    connect(cmdRedraw, &QPushButton::clicked, this, [this] { cmdRedraw_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmWPipeMakeAute::loadPreview()
{
    ::Plotweaver* main = mdlGlobal::ActiveDrawingControl();
    // The copy goes through a private scratch file: a second program running cannot overwrite it.
    QTemporaryDir dir;
    const QString scratch = dir.filePath(QStringLiteral("_dummy_"));
    // Drawing is locked while the copy loads, and the lock has to come off before the zoom and
    // redraw below.
    Preview->DrawLock(true);
    // With no active drawing, no usable scratch folder or a failed save, the preview simply stays
    // without a copy and the dialog still opens.
    if (main && dir.isValid() && main->SaveFile(scratch))
        Preview->LoadFile(scratch);
    QFile::remove(scratch);
    Preview->DrawLock(false);
    Preview->ZoomFit();
    Preview->ReDraw();
    // Gives Tab_Changed a valid view to restore even if the tab bar was never pressed on the first
    // page.
    Preview->GetViewArea(view_[0], view_[1], view_[2], view_[3]);
}

QList<QComboBox*> frmWPipeMakeAute::combos() const
{
    // cmdOk_Click pairs its histories with these combos by index, so the order must be the same on
    // each call.
    return {cmbPipeCaliber,     cmbPipeHeight,         cmbPartPipeCaliber, cmbPartPipeHeight, cmbHeaderPartPipeCaliber,
            cmbHeaderPartPipeHeight};
}

void frmWPipeMakeAute::fillControls()
{
    // Starts from defaults, so nothing from an earlier fill remains in fields the reader leaves
    // alone.
    rec_ = {};
    ReadWaterAutoPipingSettings(rec_);
    const QString path = AutoPipingSettingsPath();
    // A missing file is normal and passes silently; one that exists but cannot be opened gets a
    // warning. Filling goes on in both cases with what rec_ holds.
    if (QFile::exists(path) && !QFile(path).open(QIODevice::ReadOnly))
        psys::MessageBox(QStringLiteral("設定ファイル「%1」を読み込めません。").arg(path), kCaption,
                         psys::MB_ICONWARNING);
    chkHeaderFlg->setChecked(rec_.HeaderFlg != 0);
    chkWallPipeDistAdjust->setChecked(rec_.WallPipeDistAdjust != 0);
    // A stored number outside the range checks no button, and the index stays inside the array.
    // collectControls later reads such a group as 0.
    if (rec_.PipeRoot >= 0 && rec_.PipeRoot < 3)
        optPipeRoot[rec_.PipeRoot]->setChecked(true);
    if (rec_.HeaderType >= 0 && rec_.HeaderType < 3)
        optHeaderType[rec_.HeaderType]->setChecked(true);
    if (rec_.HeaderRType >= 0 && rec_.HeaderRType < 2)
        optHeaderRType[rec_.HeaderRType]->setChecked(true);
    imnWallPipeDist->setText(text(rec_.WallPipeDist));
    imnMeterPipeOutLeng->setText(text(rec_.MeterPipeOutLeng));
    imnMeterPipeLRLeng->setText(text(rec_.MeterPipeLRLeng));
    imnMeterPipeReturnLeng->setText(text(rec_.MeterPipeReturnLeng));
    imnHeaderR->setText(text(rec_.HeaderR));
    imPipeType->setText(rec_.PipeType);
    imPartPipeType->setText(rec_.PartPipeType);
    imHeaderPartPipeType->setText(rec_.HeaderPartPipeType);
    cmbPipeCaliber->setCurrentText(text(rec_.PipeCaliber));
    cmbPipeHeight->setCurrentText(text(rec_.PipeHeight));
    cmbPartPipeCaliber->setCurrentText(text(rec_.PartPipeCaliber));
    cmbPartPipeHeight->setCurrentText(text(rec_.PartPipeHeight));
    cmbHeaderPartPipeCaliber->setCurrentText(text(rec_.HeaderPartPipeCaliber));
    cmbHeaderPartPipeHeight->setCurrentText(text(rec_.HeaderPartPipeHeight));
    vasPartPipeList->setRowCount(0);
    // Both limits are needed: the count may exceed the rows present, and the list may be longer
    // than the count because collectControls ends it with a blank row.
    for (int i = 0; i < rec_.SettingPartCnt && i < rec_.Rows.size(); ++i) {
        AutoPipingPartRow r = rec_.Rows[i];
        // The value becomes a combo index into two entries, so any nonzero number is brought to 1.
        r.FixedOutside = r.FixedOutside != 0 ? 1 : 0;
        appendGridRow(r);
    }
    // The table ends in a blank row, where the next part is picked; GridButton_Click adds a new
    // one once it is filled.
    appendGridRow({});
    for (QComboBox* c : combos()) {
        const QString stored = mdlIniFile::ReadIniValue(path, kSection, c->objectName());
        if (stored.isEmpty())
            continue;
        // clear also wipes the text of an editable combo and addItems selects the first entry, so
        // the value from the settings is put back afterwards.
        const QString keep = c->currentText();
        c->clear();
        c->addItems(stored.split(QLatin1Char(',')));
        c->setCurrentText(keep);
    }
}

void frmWPipeMakeAute::appendGridRow(const AutoPipingPartRow& row)
{
    QTableWidget* g = vasPartPipeList;
    const int r = g->rowCount();
    g->insertRow(r);
    // The items lie behind the cell widgets and carry the background colour, which GridColor reads
    // back.
    for (int c = 0; c < kCols; ++c)
        g->setItem(r, c, new QTableWidgetItem);
    for (int col : {1, 3, 6}) {
        auto* cell = new ButtonCell(g);
        g->setCellWidget(r, col - 1, cell);
        // The row is looked up at click time by comparing widgets. A row number captured here
        // would be wrong as soon as a row above is removed.
        connect(cell->button, &QToolButton::clicked, this, [this, cell, col] {
            for (int i = 0; i < vasPartPipeList->rowCount(); ++i)
                if (vasPartPipeList->cellWidget(i, col - 1) == cell)
                    GridButton_Click(i, col);
        });
    }
    auto* place = new QComboBox(g);
    place->addItems(kPlacements);
    // Index -1 means no placement chosen yet, which checkGrid reports for a named row. It is set
    // before the connection below, so it starts no recolouring.
    place->setCurrentIndex(-1);
    g->setCellWidget(r, 1, place);
    connect(place, &QComboBox::currentIndexChanged, this, [this, place] {
        for (int i = 0; i < vasPartPipeList->rowCount(); ++i)
            if (vasPartPipeList->cellWidget(i, 1) == place)
                GridPlacement_Changed(i);
    });
    for (int col : {4, 5, 7, 8}) {
        auto* c = new QComboBox(g);
        c->setEditable(true);
        c->addItems(col == 4 || col == 7 ? kCalibers : kHeights);
        c->setCurrentText(QString());
        g->setCellWidget(r, col - 1, c);
    }
    // A row without a name stays entirely blank and does not show zeros from an empty record.
    if (!row.Name.isEmpty()) {
        SetGridText(r, 1, row.Name);
        place->setCurrentIndex(row.FixedOutside);
        SetGridText(r, 3, row.PartPipeType);
        SetGridText(r, 4, text(row.PartPipeCaliber));
        SetGridText(r, 5, text(row.PartPipeHeight));
        SetGridText(r, 6, row.HeaderPartPipeType);
        SetGridText(r, 7, text(row.HeaderPartPipeCaliber));
        SetGridText(r, 8, text(row.HeaderPartPipeHeight));
    }
    // Needed for blank rows too, since the placement signal, which also colours the row, fires
    // only when the choice changes.
    colourRow(r);
}

int frmWPipeMakeAute::GridRows() const { return vasPartPipeList->rowCount(); }

QString frmWPipeMakeAute::GridText(int row, int col) const
{
    // A row or column outside the table yields a null widget; both casts then fail and the result
    // is an empty text.
    QWidget* w = vasPartPipeList->cellWidget(row, col - 1);
    // dynamic_cast is used because ButtonCell has no Q_OBJECT macro, which qobject_cast requires.
    if (auto* b = dynamic_cast<ButtonCell*>(w))
        return b->edit->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return col == 2 ? (c->currentIndex() < 0 ? QString() : c->currentText()) : c->currentText();
    return {};
}

void frmWPipeMakeAute::SetGridText(int row, int col, const QString& t)
{
    QWidget* w = vasPartPipeList->cellWidget(row, col - 1);
    if (auto* b = dynamic_cast<ButtonCell*>(w))
        b->edit->setText(t);
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // The placement combo cannot be typed into, so the text must match an entry. An unknown
        // text gives index -1 and clears the choice.
        if (col == 2)
            c->setCurrentIndex(int(kPlacements.indexOf(t)));
        else
            c->setCurrentText(t);
    }
}

QColor frmWPipeMakeAute::GridColor(int row, int col) const
{
    const QTableWidgetItem* it = vasPartPipeList->item(row, col - 1);
    // A cell without an item gives an invalid colour, not white.
    return it ? it->background().color() : QColor();
}

void frmWPipeMakeAute::paintCell(int row, int col, const QColor& colour)
{
    // Both layers are painted: the widget covers the item, so its style sheet is what the user
    // sees, while the item keeps the colour for GridColor.
    if (QTableWidgetItem* it = vasPartPipeList->item(row, col - 1))
        it->setBackground(colour);
    if (QWidget* w = vasPartPipeList->cellWidget(row, col - 1))
        w->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
}

void frmWPipeMakeAute::colourRow(int row)
{
    // A row with no placement yet counts as not fixed outside, so its indoor columns 6 to 8 stay
    // white. Repainting the whole row also removes red marks left by checkGrid.
    const bool outside = GridText(row, 2) == kPlacements[1];
    for (int c = 1; c <= kCols; ++c)
        paintCell(row, c, outside && c >= 6 ? kGrey : kWhite);
}

void frmWPipeMakeAute::GridPlacement_Changed(int row) { colourRow(row); }

void frmWPipeMakeAute::SetWPipeAutoInf(const QString& cMeterGroup, int nPolyCnt, const std::vector<double>& dPolyX,
                                       const std::vector<double>& dPolyY, const std::vector<int>& nArc)
{
    meter_ = cMeterGroup;
    // The count is cut to the shortest array and to at least 0, so the loops cannot read past an
    // end: 5 points with arrays of 5, 5 and 4 give 4.
    polyCnt_ = std::max(0, std::min({nPolyCnt, int(dPolyX.size()), int(dPolyY.size()), int(nArc.size())}));
    // Kept as members because cmdRedraw_Click routes again with the same meter and outline.
    polyX_ = dPolyX, polyY_ = dPolyY, arc_ = nArc;
    PwDocument& d = Preview->Doc();
    // The line attributes set below are for the outline. PopAttr after the catch restores the
    // earlier ones even when drawing throws.
    d.PushAttr();
    try {
        d.LineType(0);
        d.LineWidth(3);
        d.LineColor(28);
        for (int i = 0; i + 1 < polyCnt_; ++i) {
            // A flag of 1 marks the middle point of an arc, which takes three points and so skips
            // one extra index. With flags 0,1,0,0 the arc runs through points 0, 1 and 2 and a
            // line joins 2 and 3. The first test keeps i + 2 in range, so a flag on the last point
            // draws a line.
            if (i < polyCnt_ - 2 && arc_[size_t(i) + 1] == 1) {
                d.AddArc(polyX_[i], polyY_[i], polyX_[i + 1], polyY_[i + 1], polyX_[i + 2], polyY_[i + 2]);
                ++i;
            } else {
                d.AddLine(polyX_[i], polyY_[i], polyX_[i + 1], polyY_[i + 1]);
            }
        }
        d.Compress();
        // The outline and the copy stay; only the piping is one undo step, taken back on redraw.
        d.UndoCount(0);
        d.UndoCount(-1);
        // Opens the step that the routing below is recorded in; the undo in cmdRedraw_Click relies
        // on it.
        d.BeginCmd();
        route();
    } catch (...) {
    }
    d.PopAttr();
    Preview->ZoomFit();
    Preview->ReDraw();
}

void frmWPipeMakeAute::route()
{
    // Exceptions stop here, so a failed routing neither closes the dialog nor skips the redraw in
    // the callers.
    try {
        mdlWaterAutoRoute::AutoRouteWaterPipes(Preview, rec_, meter_, polyCnt_, polyX_, polyY_, arc_);
    } catch (...) {
    }
}

void frmWPipeMakeAute::cmdRedraw_Click()
{
    psys::HourglassCursor busy;
    PwDocument& d = Preview->Doc();
    // Takes back the previous piping before routing again, otherwise the runs would pile up in the
    // preview. BeginCmd then opens a new step for the next undo.
    if (d.IsCanUndo()) {
        d.Undo();
        Preview->ReDraw();
        d.BeginCmd();
    }
    // There is no validation on this path: a text that is no number is routed as 0. rec_ changes,
    // but nothing is written to the settings file.
    collectControls(rec_);
    route();
    Preview->ReDraw();
}

void frmWPipeMakeAute::collectControls(WaterAutoPipingSettings& s) const
{
    auto first = [](QRadioButton* const* b, int n) {
        for (int i = 0; i < n; ++i)
            if (b[i]->isChecked())
                return short(i);
        // No button checked counts as the first one.
        return short(0);
    };
    s.HeaderFlg = chkHeaderFlg->isChecked() ? 1 : 0;
    s.WallPipeDistAdjust = chkWallPipeDistAdjust->isChecked() ? 1 : 0;
    s.PipeRoot = first(optPipeRoot, 3);
    s.HeaderType = first(optHeaderType, 3);
    s.HeaderRType = first(optHeaderRType, 2);
    s.WallPipeDist = numOr0(imnWallPipeDist->text());
    s.MeterPipeOutLeng = numOr0(imnMeterPipeOutLeng->text());
    s.MeterPipeLRLeng = numOr0(imnMeterPipeLRLeng->text());
    s.MeterPipeReturnLeng = numOr0(imnMeterPipeReturnLeng->text());
    s.HeaderR = numOr0(imnHeaderR->text());
    s.PipeType = imPipeType->text();
    s.PartPipeType = imPartPipeType->text();
    s.HeaderPartPipeType = imHeaderPartPipeType->text();
    s.PipeCaliber = numOr0(cmbPipeCaliber->currentText());
    s.PipeHeight = numOr0(cmbPipeHeight->currentText());
    s.PartPipeCaliber = numOr0(cmbPartPipeCaliber->currentText());
    s.PartPipeHeight = numOr0(cmbPartPipeHeight->currentText());
    s.HeaderPartPipeCaliber = numOr0(cmbHeaderPartPipeCaliber->currentText());
    s.HeaderPartPipeHeight = numOr0(cmbHeaderPartPipeHeight->currentText());
    s.Rows.clear();
    for (int r = 0; r < GridRows(); ++r) {
        // Rows without a name are dropped, which covers the blank row at the end as well as
        // unnamed rows holding other values.
        if (GridText(r, 1).isEmpty())
            continue;
        AutoPipingPartRow row;
        row.Name = GridText(r, 1);
        row.FixedOutside = GridText(r, 2) == kPlacements[1] ? 1 : 0;
        row.PartPipeType = GridText(r, 3);
        row.PartPipeCaliber = numOr0(GridText(r, 4));
        row.PartPipeHeight = numOr0(GridText(r, 5));
        row.HeaderPartPipeType = GridText(r, 6);
        row.HeaderPartPipeCaliber = numOr0(GridText(r, 7));
        row.HeaderPartPipeHeight = numOr0(GridText(r, 8));
        s.Rows << row;
    }
    // The count is taken before the closing blank record is added: two named parts give a count of
    // 2 and a list of 3.
    s.SettingPartCnt = short(s.Rows.size());
    s.Rows << AutoPipingPartRow{};
}

bool frmWPipeMakeAute::checkGrid()
{
    bool good = true;
    for (int r = 0; r < GridRows(); ++r) {
        // Clears red marks from an earlier check. The loops do not stop at the first fault, so a
        // single pass marks all the bad cells.
        colourRow(r);
        if (GridText(r, 1).isEmpty())
            continue;
        const bool outside = GridText(r, 2) == kPlacements[1];
        auto mark = [&](int col, bool valid) {
            if (!valid) {
                paintCell(r, col, kRed);
                good = false;
            }
        };
        auto kindOk = [&](int col) { return !GridText(r, col).isEmpty(); };
        auto caliberOk = [&](int col) {
            double v = 0;
            // A caliber must be at least 0.1, so "0" is refused and "13" passes. Heights need only
            // be numbers, since 0 and negative values such as -300 are valid.
            return num(GridText(r, col), v) && v >= 0.1;
        };
        auto heightOk = [&](int col) {
            double v = 0;
            return num(GridText(r, col), v);
        };
        mark(2, !GridText(r, 2).isEmpty());
        mark(3, kindOk(3));
        mark(4, caliberOk(4));
        mark(5, heightOk(5));
        // Parts fixed outside have no indoor piping; columns 6 to 8 are not checked and stay grey.
        if (!outside) {
            mark(6, kindOk(6));
            mark(7, caliberOk(7));
            mark(8, heightOk(8));
        }
    }
    return good;
}

void frmWPipeMakeAute::cmdOk_Click()
{
    struct Field {
        QWidget* w;
        QString text;
        const char* message;
    };
    // The checks run in this order. The pipe type texts and the choice buttons are not among them.
    const Field fields[] = {
        {imnWallPipeDist, imnWallPipeDist->text(), "外壁からの距離が不正です。"},
        {imnMeterPipeOutLeng, imnMeterPipeOutLeng->text(), "メーターからの最低長さが不正です。"},
        {imnMeterPipeLRLeng, imnMeterPipeLRLeng->text(), "メーター迂回間隔が不正です。"},
        {imnMeterPipeReturnLeng, imnMeterPipeReturnLeng->text(), "メーター折り返し間隔が不正です。"},
        {cmbPipeCaliber, cmbPipeCaliber->currentText(), "メイン管口径が不正です。"},
        {cmbPipeHeight, cmbPipeHeight->currentText(), "メイン管高さが不正です。"},
        {cmbPartPipeCaliber, cmbPartPipeCaliber->currentText(), "屋外初期枝管口径が不正です。"},
        {cmbPartPipeHeight, cmbPartPipeHeight->currentText(), "屋外初期枝管高さが不正です。"},
        {imnHeaderR, imnHeaderR->text(), "曲げ半径が不正です。"},
        {cmbHeaderPartPipeCaliber, cmbHeaderPartPipeCaliber->currentText(), "屋内初期枝管口径が不正です。"},
        {cmbHeaderPartPipeHeight, cmbHeaderPartPipeHeight->currentText(), "屋内初期枝管高さが不正です。"},
    };
    // Stops at the first bad field, with its own message and the focus on it, and nothing has been
    // written yet.
    for (const Field& f : fields) {
        double v = 0;
        if (!num(f.text, v)) {
            psys::MessageBox(QString::fromUtf8(f.message), kCaption, psys::MB_ICONWARNING);
            f.w->setFocus();
            return;
        }
    }
    if (!checkGrid()) {
        psys::MessageBox(QStringLiteral("個別枝管設定のデータが不正です。"), kCaption, psys::MB_ICONWARNING);
        vasPartPipeList->setFocus();
        return;
    }
    // Collected into a local record, so rec_ keeps its earlier values if writing fails.
    WaterAutoPipingSettings s;
    collectControls(s);
    QList<QPair<QString, QString>> histories;
    for (QComboBox* c : combos()) {
        // The text on top, then the earlier entries, ten distinct ones at most.
        QStringList items{c->currentText()};
        for (int i = 0; i < c->count() && items.size() < 10; ++i)
            if (!items.contains(c->itemText(i)) && !c->itemText(i).isEmpty())
                items << c->itemText(i);
        // With "25" typed over a list of 20, 25, 13 the stored line is "25,20,13". fillControls
        // splits it at the commas.
        histories.append({c->objectName(), items.join(QLatin1Char(','))});
    }
    QString error;
    if (!WriteWaterAutoPipingSettings(s, histories, &error)) {
        psys::MessageBox(QStringLiteral("設定を保存できませんでした。\n") + error, kCaption, psys::MB_ICONWARNING);
        // The dialog stays open with the input intact, so the user can try again or cancel.
        return;
    }
    rec_ = s;
    // Brings the lists in line with what was just stored. The text is saved and put back because
    // clear would empty it.
    for (size_t i = 0; i < histories.size(); ++i) {
        QComboBox* c = combos()[qsizetype(i)];
        const QString keep = c->currentText();
        c->clear();
        c->addItems(histories[qsizetype(i)].second.split(QLatin1Char(',')));
        c->setCurrentText(keep);
    }
    // Reached only after a successful save; the cancel path makes no such call.
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, true);
    gnRet = 1;
    hide();
    done(QDialog::Accepted);
}

void frmWPipeMakeAute::cmdCancel_Click()
{
    hide();
    done(QDialog::Rejected);
}

// QDialog calls this for Esc and for the window's close button, so these end the same way as the
// cancel button. cmdCancel_Click uses done, which does not call back into reject.
void frmWPipeMakeAute::reject() { cmdCancel_Click(); }

// An empty result means that no pipe was chosen; both callers then leave the present text alone.
QString frmWPipeMakeAute::pickPipe(const QString& current)
{
    frmUsubPipe dlg(this);
    dlg.setWindowTitle(QStringLiteral("配管指定"));
    dlg.SetDispInformation(current.isEmpty() ? QString() : current, -1);
    if (dlg.cmdDelete)
        dlg.cmdDelete->hide();
    psys::runModal(&dlg);
    return dlg.gnEndType == 1 ? dlg.gcSelName : QString();
}

void frmWPipeMakeAute::cmdRef_Click(int which)
{
    // Same order as the indexes handed out by refRow in buildControls.
    QLineEdit* f[3] = {imPipeType, imPartPipeType, imHeaderPartPipeType};
    if (which < 0 || which > 2)
        return;
    const QString name = pickPipe(f[which]->text());
    if (!name.isEmpty())
        f[which]->setText(name);
}

void frmWPipeMakeAute::GridButton_Click(int row, int col)
{
    if (row < 0 || row >= GridRows())
        return;
    // Columns 3 and 6 hold the outdoor and indoor pipe types; column 1, the part name, opens the
    // part dialog further down.
    if (col == 3 || col == 6) {
        const QString name = pickPipe(GridText(row, col));
        if (!name.isEmpty())
            SetGridText(row, col, name);
        return;
    }
    if (col != 1)
        return;
    frmUsubPartEdit dlg(this);
    dlg.setWindowTitle(QStringLiteral("部品指定"));
    dlg.SetDispInformation(GridText(row, 1), -1, true, 0);
    psys::runModal(&dlg);
    if (dlg.gnEndType == 1 && !dlg.gcSelName.isEmpty()) {
        SetGridText(row, 1, dlg.gcSelName);
        // Filling the last row adds a fresh blank one, so there is again a place for the next
        // part. Changing an earlier row adds nothing.
        if (row == GridRows() - 1)
            appendGridRow({});
    } else if (dlg.gnEndType < 0 && row < GridRows() - 1) {
        // A negative end type removes the row. The last row is exempt, because the table must keep
        // its blank row for new entries.
        vasPartPipeList->removeRow(row);
    }
}

void frmWPipeMakeAute::Tab_Changed(int page)
{
    const bool plan = page == 0;
    for (QGroupBox* f : frames)
        f->setVisible(plan);
    Preview->setVisible(plan);
    vasPartPipeList->setVisible(!plan);
    if (plan) {
        // Restores the view saved at the tab press, so a visit to the other page does not lose the
        // zoom and position.
        Preview->SetViewArea(view_[0], view_[1], view_[2], view_[3]);
        Preview->ReDraw();
        // Arrow and page keys reach the event filter only while the preview has the focus.
        Preview->setFocus();
    }
}

bool frmWPipeMakeAute::eventFilter(QObject* watched, QEvent* event)
{
    // Saved only when leaving the first page; pressing a tab while the table page is shown must
    // not overwrite the stored view. The event then goes on to the base class, so the tab still
    // switches.
    if (watched == tabMain->tabBar() && event->type() == QEvent::MouseButtonPress && tabMain->currentIndex() == 0)
        Preview->GetViewArea(view_[0], view_[1], view_[2], view_[3]);
    if (watched != Preview)
        return QDialog::eventFilter(watched, event);
    double x1, y1, x2, y2;
    // The current view area is the starting point for the zooming, key moves and panning below.
    Preview->GetViewArea(x1, y1, x2, y2);
    auto zoom = [&](bool in) {
        // As the drawing window zooms: about the mouse, or centred on it first.
        const auto& sv = mdlSystemSettings::Values();
        // A ratio of 1 or less would not enlarge anything or would reverse the direction, so 1.2
        // is used in its place.
        const double r = sv.Zoom > 1 ? sv.Zoom : 1.2;
        const double x = mouse_.x(), y = mouse_.y();
        // In this mode the area is first shifted so that its centre lies on the mouse point; the
        // scaling below then keeps it there.
        if (sv.ViewZoomMode != 0) {
            const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
            x1 += x - cx, x2 += x - cx, y1 += y - cy, y2 += y - cy;
        }
        // Scales each edge about p, which stays where it is on screen. With p = 10, ratio 2 and
        // edges 0 and 40, zooming in gives 5 and 25, zooming out gives -10 and 70.
        auto f = [&](double p, double c) { return in ? p - (p - c) / r : p - (p - c) * r; };
        Preview->SetViewArea(f(x, x1), f(y, y1), f(x, x2), f(y, y2));
        Preview->ReDraw();
    };
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // One key press moves the view by a tenth of its height, sideways as well. Keys other than
        // the arrows and page keys leave the switch and get the default handling.
        const double step = std::fabs(y2 - y1) / 10;
        double dx = 0, dy = 0;
        if (key == Qt::Key_Left)
            dx = -step;
        else if (key == Qt::Key_Right)
            dx = step;
        else if (key == Qt::Key_Up)
            dy = step;
        else if (key == Qt::Key_Down)
            dy = -step;
        else if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            zoom(key == Qt::Key_PageUp);
            return true;
        } else
            break;
        Preview->SetViewArea(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
        Preview->ReDraw();
        return true;
    }
    case QEvent::Wheel: {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        // A wheel event without vertical movement does not zoom but is still consumed.
        if (delta != 0)
            zoom(delta > 0);
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(event);
        // Stored in drawing coordinates, as zoom and panning use it without converting again.
        mouse_ = Preview->toDraw(m->position());
        if (m->button() == Qt::MiddleButton) {
            panning_ = true;
            panFrom_ = mouse_;
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        panning_ = false;
        return true;
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(event);
        mouse_ = Preview->toDraw(m->position());
        // Hovering is enough to give the preview the focus, so the keys work without a click.
        Preview->setFocus();
        // The button state is tested along with the flag, so panning does not go on if the release
        // went unseen.
        if (panning_ && (m->buttons() & Qt::MiddleButton)) {
            // Shifting the view by this difference brings the grabbed point back under the mouse:
            // grabbed at x = 100 with the mouse now at 130, the view moves by -30. panFrom_
            // therefore stays the same during the drag.
            const double dx = panFrom_.x() - mouse_.x(), dy = panFrom_.y() - mouse_.y();
            // Shifts of 10 drawing units or less on both axes are ignored, which avoids a redraw
            // for small movements.
            if (std::fabs(dx) > 10 || std::fabs(dy) > 10) {
                Preview->SetViewArea(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
                Preview->ReDraw();
            }
        }
        return true;
    }
    default:
        break;
    }
    // Events not handled above, painting among them, must pass on, or the preview would no longer
    // draw itself.
    return QDialog::eventFilter(watched, event);
}

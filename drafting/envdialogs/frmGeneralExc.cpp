/*
 * Shows one dialog in two forms: a small box for a single entered number, or an editor for a
 * dimension's text that can fold out its text, arrow and line attributes. The constructor builds
 * every control once, and FormInitialize then picks the form and, for the editor, fills the
 * controls from the active drawing. The user's actions change the controls, the colour numbers and
 * the gbText and gbReset flags. Accept and reject report the outcome through gnRet, where 0 means
 * confirmed and 1 cancelled. Attribute reads from the drawing run between PushAttr and PopAttr,
 * and exceptions are swallowed there so that the pop is still reached.
 */
#include "frmGeneralExc.h"

#include "frmEditDim.h"
#include "frmSettingDim.h"
#include "frmUtilSubColor.h"

#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlSystemMisc.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QEvent>
#include <QTimer>

#include <cmath>

namespace {

// The layout is given in twips; fifteen to a pixel.
int px(int twips) { return twips / 15; }

// Turns a document value into the text of a field by dividing it by ten. The g format drops
// trailing zeros, so 35 reads 3.5 and 30 reads 3.
QString tenth(double v) { return QString::number(v / 10, 'g', 10); }

}  // namespace

// Builds all controls for both forms and ends in the compact layout. The child pointers are used
// without null checks elsewhere, so each has to be created here, before the signals are connected
// and before layoutCompact runs.
frmGeneralExc::frmGeneralExc(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGeneralExc"));
    setWindowTitle(QStringLiteral("Form1"));
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);

    frmValue = new QGroupBox(QStringLiteral("寸法値編集"), this);
    lblValue = new QLabel(QStringLiteral("寸法値:"), frmValue);
    txtSunpou = new QLineEdit(frmValue);
    txtSunpou->setObjectName(QStringLiteral("txtSunpou"));
    lblKou1 = new QLabel(QStringLiteral("公差１"), frmValue);
    txtKou1 = new QLineEdit(frmValue);
    txtKou1->setObjectName(QStringLiteral("txtKou1"));
    lblKou2 = new QLabel(QStringLiteral("公差２"), frmValue);
    txtKou2 = new QLineEdit(frmValue);
    txtKou2->setObjectName(QStringLiteral("txtKou2"));
    cmdAdHead[0] = new QPushButton(QStringLiteral("±"), frmValue);
    cmdAdHead[1] = new QPushButton(QStringLiteral("φ"), frmValue);
    lblValue->setGeometry(8, 22, 50, 20);
    txtSunpou->setGeometry(60, 20, 110, 22);
    cmdAdHead[0]->setGeometry(175, 20, 28, 22);
    cmdAdHead[1]->setGeometry(205, 20, 28, 22);
    lblKou1->setGeometry(8, 48, 50, 20);
    txtKou1->setGeometry(60, 46, 70, 22);
    lblKou2->setGeometry(135, 48, 40, 20);
    txtKou2->setGeometry(175, 46, 70, 22);
    frmValue->setGeometry(0, 0, px(3900), px(900));

    // The fixed size matters to the layouts, which place buttons by the width of their neighbours:
    // 960 twips give 64 pixels and 360 give 24.
    auto button = [this](const QString& text, const QString& name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->resize(px(960), px(360));
        return b;
    };
    cmdOk = button(QStringLiteral("確定"), QStringLiteral("cmdOk"));
    cmdCancel = button(QStringLiteral("取消"), QStringLiteral("cmdCancel"));
    cmdReturn = button(QStringLiteral("元に戻す"), QStringLiteral("cmdReturn"));
    cmdAttrChange = button(QStringLiteral("属性変更"), QStringLiteral("cmdAttrChange"));
    cmdDetail = button(QStringLiteral("詳細 >>>"), QStringLiteral("cmdDetail"));

    auto edit = [this](QWidget* parent, const QString& name) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(name);
        e->setFixedWidth(70);
        return e;
    };
    auto list = [](QWidget* parent, const QString& name) {
        auto* c = new QComboBox(parent);
        c->setObjectName(name);
        return c;
    };
    auto check = [](QWidget* parent, const QString& name, const QString& text) {
        auto* c = new QCheckBox(text, parent);
        c->setObjectName(name);
        return c;
    };
    auto colour = [](QWidget* parent, const QString& name) {
        auto* b = new QPushButton(parent);
        b->setObjectName(name);
        b->setFixedSize(110, 20);
        return b;
    };
    // The rows place their controls through the form layout, so only the group itself is sized and
    // moved by hand.
    frmSunpouValue = new QGroupBox(QStringLiteral("寸法値"), this);
    auto* vf = new QFormLayout(frmSunpouValue);
    vf->addRow(QStringLiteral("文字色："), cmdTxtColor = colour(frmSunpouValue, QStringLiteral("cmdTxtColor")));
    vf->addRow(QStringLiteral("文字高さ："), txtLetterHeight = edit(frmSunpouValue, QStringLiteral("txtLetterHeight")));
    vf->addRow(QStringLiteral("縦横比："), txtLetterWidth = edit(frmSunpouValue, QStringLiteral("txtLetterWidth")));
    vf->addRow(QStringLiteral("文字間隔："), txtLetterPitchi = edit(frmSunpouValue, QStringLiteral("txtLetterPitchi")));
    vf->addRow(QStringLiteral("フォント："), cmbFont = list(frmSunpouValue, QStringLiteral("cmbFont")));
    vf->addRow(QString(), chkTextItalic = check(frmSunpouValue, QStringLiteral("chkTextItalic"), QStringLiteral("斜体")));
    vf->addRow(QStringLiteral("前記号："), txtBeforeText = edit(frmSunpouValue, QStringLiteral("txtBeforeText")));
    vf->addRow(QStringLiteral("後記号："), txtAfterText = edit(frmSunpouValue, QStringLiteral("txtAfterText")));
    vf->addRow(QStringLiteral("小数桁数："), txtDimDecimal = edit(frmSunpouValue, QStringLiteral("txtDimDecimal")));
    vf->addRow(QStringLiteral("丸め方法："), cmbDimRndType = list(frmSunpouValue, QStringLiteral("cmbDimRndType")));
    vf->addRow(QStringLiteral("桁区切り："), cmbDimTextSepType = list(frmSunpouValue, QStringLiteral("cmbDimTextSepType")));
    vf->addRow(QString(), chkDimZeroSup = check(frmSunpouValue, QStringLiteral("chkDimZeroSup"), QStringLiteral("小数以下0非表示")));
    vf->addRow(QString(), chkDimRadiusMark = check(frmSunpouValue, QStringLiteral("chkDimRadiusMark"), QStringLiteral("半径寸法\"R\"付記")));
    vf->addRow(QString(), chkDimDiameterMark = check(frmSunpouValue, QStringLiteral("chkDimDiameterMark"), QStringLiteral("直径寸法\"φ\"付記")));
    vf->addRow(QString(), chkDimFilletMark = check(frmSunpouValue, QStringLiteral("chkDimFilletMark"), QStringLiteral("面取り寸法\"C\"付記")));
    vf->addRow(QStringLiteral("角度寸法単位："), cmbAngle = list(frmSunpouValue, QStringLiteral("cmbAngle")));
    vf->addRow(QStringLiteral("寸法線との間隔："), txtLineDistrict = edit(frmSunpouValue, QStringLiteral("txtLineDistrict")));
    // The index in optTani is the unit: 0 for m, 1 for cm, 2 for mm. The buttons exclude one
    // another because they share frmSunpouValue as parent, so another radio button added to that
    // group would join the same choice.
    auto* unitRow = new QHBoxLayout;
    const char* unitNames[3] = {"m", "cm", "mm"};
    for (int i = 0; i < 3; ++i) {
        optTani[i] = new QRadioButton(QString::fromUtf8(unitNames[i]), frmSunpouValue);
        optTani[i]->setObjectName(QStringLiteral("optTani(%1)").arg(i));
        unitRow->addWidget(optTani[i]);
    }
    vf->addRow(QStringLiteral("単位："), unitRow);
    vf->addRow(QStringLiteral("単位記号表示"), chkTanki = check(frmSunpouValue, QStringLiteral("chkTanki"), QStringLiteral("有り")));
    frmSunpouValue->resize(px(4200), px(5100));

    frmArrow = new QGroupBox(QStringLiteral("矢印"), this);
    auto* af = new QFormLayout(frmArrow);
    af->addRow(QStringLiteral("線色："), cmdArColor = colour(frmArrow, QStringLiteral("cmdArColor")));
    af->addRow(QStringLiteral("線種："), cmbDimArrType = list(frmArrow, QStringLiteral("cmbDimArrType")));
    af->addRow(QStringLiteral("線種名："), cmbArLType = list(frmArrow, QStringLiteral("cmbArLType")));
    af->addRow(QStringLiteral("線幅："), txtLineWidth = edit(frmArrow, QStringLiteral("txtLineWidth")));
    af->addRow(QStringLiteral("サイズ："), txtArSize = edit(frmArrow, QStringLiteral("txtArSize")));
    af->addRow(QStringLiteral("タイプ："), cmbStrArw = list(frmArrow, QStringLiteral("cmbStrArw")));
    frmArrow->resize(px(2550), px(2100));

    frmSlineEdi = new QGroupBox(QStringLiteral("寸法線/補助線"), this);
    auto* lf = new QFormLayout(frmSlineEdi);
    lf->addRow(QStringLiteral("線色："), cmdSlineColor = colour(frmSlineEdi, QStringLiteral("cmdSlineColor")));
    lf->addRow(QStringLiteral("線種："), cmbDimSlType = list(frmSlineEdi, QStringLiteral("cmbDimSlType")));
    lf->addRow(QStringLiteral("線幅："), txtSlineWidth = edit(frmSlineEdi, QStringLiteral("txtSlineWidth")));
    lf->addRow(QStringLiteral("図形との距離："), txtDistance = edit(frmSlineEdi, QStringLiteral("txtDistance")));
    lf->addRow(QStringLiteral("はみ出し長："), txtSlineOver = edit(frmSlineEdi, QStringLiteral("txtSlineOver")));
    auto* ends = new QHBoxLayout;
    chkHoAri[0] = check(frmSlineEdi, QStringLiteral("chkHoAri(0)"), QStringLiteral("始点側"));
    chkHoAri[1] = check(frmSlineEdi, QStringLiteral("chkHoAri(1)"), QStringLiteral("終点側"));
    ends->addWidget(chkHoAri[0]);
    ends->addWidget(chkHoAri[1]);
    lf->addRow(QStringLiteral("補助線有り："), ends);
    frmSlineEdi->resize(px(2550), px(2900));

    // fillDetail selects in these lists by passing the document's number straight on as the index,
    // so the order of the items is part of the data. A rounding type of 1, for example, selects
    // 切捨て; sorting or inserting items would show the wrong setting.
    cmbDimRndType->addItems({QStringLiteral("四捨五入"), QStringLiteral("切捨て"), QStringLiteral("切上げ")});
    cmbDimTextSepType->addItems({QStringLiteral("無し"), QStringLiteral("カンマ"), QStringLiteral("スペース")});
    cmbAngle->addItems({QStringLiteral("度分秒[  10°30′0″]"), QStringLiteral("度分[  10°30′]"),
                        QStringLiteral("度(60進)[  11°]"), QStringLiteral("度(10進)[ 10.5 ]")});
    // The arrow type is the index as well, with type 0 labelled 10. Putting 10 first lets types 1
    // to 9 stand at the index equal to their label.
    cmbStrArw->addItem(QStringLiteral("10"));
    for (int i = 1; i <= 9; ++i)
        cmbStrArw->addItem(QString::number(i));
    // Here the label is one above the index: the 13 items run from index 0 to 12, so line type 0
    // selects the item labelled 1.
    for (QComboBox* c : {cmbDimArrType, cmbDimSlType})
        for (int i = 1; i <= 13; ++i)
            c->addItem(QString::number(i));

    // textChanged also fires when code sets the text, not only when the user types. AddHead
    // therefore counts as an edit, and ReturnValue has to set gbReset after its setText.
    connect(txtSunpou, &QLineEdit::textChanged, this, [this] {
        gbText = true;
        gbReset = false;
    });
    // On focus the whole value is selected, as a click would otherwise drop the selection.
    txtSunpou->installEventFilter(this);
    connect(cmdAdHead[0], &QPushButton::clicked, this, [this] { AddHead(0); });
    connect(cmdAdHead[1], &QPushButton::clicked, this, [this] { AddHead(1); });
    connect(cmdOk, &QPushButton::clicked, this, &frmGeneralExc::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmGeneralExc::reject);
    connect(cmdReturn, &QPushButton::clicked, this, &frmGeneralExc::ReturnValue);
    connect(cmdAttrChange, &QPushButton::clicked, this, &frmGeneralExc::ChangeAttributes);
    connect(cmdDetail, &QPushButton::clicked, this, &frmGeneralExc::ToggleDetail);
    connect(cmdTxtColor, &QPushButton::clicked, this, [this] { pickColour(cmdTxtColor, gnTxtColor); });
    connect(cmdArColor, &QPushButton::clicked, this, [this] { pickColour(cmdArColor, gnArColor); });
    connect(cmdSlineColor, &QPushButton::clicked, this, [this] { pickColour(cmdSlineColor, gnSlineColor); });

    // The flag stays up for the whole life of the object, shown or hidden, until the destructor
    // lowers it.
    mdlGlobal::DimensionEditFlag() = true;
    // Created once and reused by each ChangeAttributes call. The dialog is its parent, so Qt
    // deletes it together with the dialog.
    gfset = new frmSettingDim(this);
    layoutCompact();
}

frmGeneralExc::~frmGeneralExc()
{
    mdlGlobal::DimensionEditFlag() = false;
    gnRet = 1;
}

// Folds the dialog to the value box and one row of buttons. It sets every position again, because
// layoutDetailed moves some of the same controls.
void frmGeneralExc::layoutCompact()
{
    setFixedSize(px(3950), px(1700));
    frmValue->setGeometry(0, 0, px(3900), px(900));
    cmdDetail->move(px(2640), px(900));
    cmdOk->move(0, px(900));
    // Each button is placed from the one before it, so these moves must run from left to right.
    // px(10) is an integer division that gives 0, which leaves the buttons edge to edge: 0, 64,
    // 128 and 192 pixels.
    cmdCancel->move(cmdOk->x() + cmdOk->width() + px(10), px(900));
    cmdReturn->move(cmdCancel->x() + cmdCancel->width() + px(10), px(900));
    cmdAttrChange->move(cmdReturn->x() + cmdReturn->width() + px(10), px(900));
    // The groups are both hidden and parked below the visible area: 5500 twips are 366 pixels,
    // while the compact height is 113.
    frmSunpouValue->move(px(20), px(5500));
    frmArrow->move(px(4250), px(5500));
    frmSlineEdi->move(px(4250), px(5500));
    frmSunpouValue->hide();
    frmArrow->hide();
    frmSlineEdi->hide();
    cmdDetail->setText(QStringLiteral("詳細 >>>"));
}

// Unfolds the attribute groups under the value box and moves the confirm, cancel and detail
// buttons to the bottom. The return and attribute buttons are not moved, so they keep the row that
// layoutCompact gave them.
void frmGeneralExc::layoutDetailed()
{
    setFixedSize(px(6850), px(7400));
    frmSunpouValue->move(px(20), px(1400));
    frmArrow->move(px(4250), px(1400));
    // This sits just under the arrow group, which starts at 1400 and is 2100 high, ending at 3500.
    // A taller arrow group needs this offset raised.
    frmSlineEdi->move(px(4250), px(3530));
    frmSunpouValue->show();
    frmArrow->show();
    frmSlineEdi->show();
    // Aligns the button with the right edge of the arrow group, so that group must be moved first.
    // With its x at 283 and its width at 170, the button of 64 lands at 389.
    cmdDetail->move(frmArrow->x() + frmArrow->width() - cmdDetail->width(), px(6600));
    cmdOk->move(px(2700), px(6600));
    cmdCancel->move(cmdOk->x() + cmdOk->width(), px(6600));
    cmdDetail->setText(QStringLiteral("<<< 詳細"));
}

// detail_ tells which layout is on screen now, so the branch goes to the opposite one and the flag
// is flipped afterwards.
void frmGeneralExc::ToggleDetail()
{
    if (detail_)
        layoutCompact();
    else
        layoutDetailed();
    detail_ = !detail_;
}

// Prepares the dialog for one use and is to be called before it is shown. Modes 1 and 2 give the
// bare number box and return early without touching the drawing; any other mode gives the
// dimension editor. lSelElm is used only by the editor, and zero or less means that no element's
// attributes are applied before the fields are read.
void frmGeneralExc::FormInitialize(short nMode, int lSelElm)
{
    ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    detail_ = false;
    if (nMode == 1 || nMode == 2) {
        setWindowTitle(nMode == 1 ? QStringLiteral("調製値入力") : QStringLiteral("分割数入力"));
        setFixedSize(px(2700), px(1650));
        frmValue->setTitle(QString());
        frmValue->setGeometry(0, 0, px(2600), px(900));
        lblValue->setText(QStringLiteral("値入力:"));
        cmdOk->move(0, px(920));
        cmdCancel->move(cmdOk->width() + px(10), px(920));
        // The attribute groups are missing from this list because layoutCompact, called by the
        // constructor, has already hidden them.
        for (QWidget* w : {static_cast<QWidget*>(cmdAdHead[0]), static_cast<QWidget*>(cmdAdHead[1]),
                           static_cast<QWidget*>(txtKou1), static_cast<QWidget*>(txtKou2),
                           static_cast<QWidget*>(lblKou1), static_cast<QWidget*>(lblKou2),
                           static_cast<QWidget*>(cmdDetail), static_cast<QWidget*>(cmdReturn),
                           static_cast<QWidget*>(cmdAttrChange)})
            w->hide();
        // Putting 2 into the empty box fires textChanged, so gbText is already true before the
        // user types. In mode 1 a box that is still empty does not change and fires nothing.
        txtSunpou->setText(nMode == 1 ? QString() : QStringLiteral("2"));
        mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
        return;
    }
    setWindowTitle(QStringLiteral("寸法値属性編集"));
    // Setting the flag to true first makes ToggleDetail take its compact branch and leave detail_
    // false, so the editor always opens folded, even when it was unfolded before.
    detail_ = true;
    ToggleDetail();
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
    // Without an active drawing the editor still opens, but its attribute fields are left as they
    // were.
    if (!pw)
        return;
    PwDocument& d = pw->Doc();
    // Applying the element's attributes changes the state of the document, so the pair around this
    // block keeps that change from outliving the read. The catch has to stay between them: an
    // exception leaves the remaining fields unfilled but still reaches PopAttr.
    d.PushAttr();
    try {
        if (lSelElm > 0)
            mdlZsh::ApplyElementAttr(&d, lSelElm);
        fillDetail(d);
    } catch (...) {
    }
    d.PopAttr();
}

// Copies the document's current dimension attributes into the controls. It reads whatever is in
// force at that moment, so the caller has to apply the element's attributes first.
void frmGeneralExc::fillDetail(PwDocument& d)
{
    frmEditDim::ShowColour(cmdTxtColor, gnTxtColor = d.DimTextColor());
    // The list is emptied before filling, since a second FormInitialize would otherwise append
    // every font again. Filling must come before the selection, which needs the items to be there.
    cmbFont->clear();
    cmbFont->addItems(mdlSystemMisc::ScreenFontTable());
    mdlZsh2::SelectComboItem(cmbFont, d.DimTextFont());
    cmbDimRndType->setCurrentIndex(d.DimRndType());
    cmbDimTextSepType->setCurrentIndex(d.DimTextSepType());
    txtLetterHeight->setText(tenth(d.DimTextHeight()));
    // The width is shown as a ratio to the height, not as a length: a width of 28 with a height of
    // 35 reads 0.8. A height of zero has no ratio, so 0 is shown instead of dividing by it.
    txtLetterWidth->setText(d.DimTextHeight() != 0 ? QString::number(d.DimTextWidth() / d.DimTextHeight(), 'g', 10)
                                                    : QStringLiteral("0"));
    txtLetterPitchi->setText(tenth(d.DimTextPitch()));
    chkTextItalic->setChecked(d.DimTextItalic());
    txtBeforeText->setText(d.DimBeforeStr());
    txtAfterText->setText(d.DimAfterStr());
    txtDimDecimal->setText(QString::number(d.DimDecimal()));
    txtLineDistrict->setText(tenth(d.DimTextDist()));
    chkDimRadiusMark->setChecked(d.DimRadiusMark());
    chkDimDiameterMark->setChecked(d.DimDiameterMark());
    chkDimFilletMark->setChecked(d.DimFilletMark());
    chkDimZeroSup->setChecked(d.DimZeroSup());
    cmbAngle->setCurrentIndex(d.DimAngleMode());
    frmEditDim::ShowColour(cmdArColor, gnArColor = d.DimArrowColor());
    cmbArLType->clear();
    for (int i = 0; i <= 15; ++i)
        cmbArLType->addItem(QString::number(i));
    cmbArLType->setCurrentIndex(d.DimArrowLnType());
    txtLineWidth->setText(QString::number(d.DimArrowLnWidth()));
    txtArSize->setText(tenth(d.DimArrowSize()));
    cmbStrArw->setCurrentIndex(d.DimArrowType());
    frmEditDim::ShowColour(cmdSlineColor, gnSlineColor = d.DimSlineColor());
    cmbDimArrType->setCurrentIndex(d.DimArrowLnType());
    cmbDimSlType->setCurrentIndex(d.DimSlineLnType());
    txtSlineWidth->setText(QString::number(d.DimSlineLnWidth()));
    txtDistance->setText(tenth(d.DimSlineDist()));
    txtSlineOver->setText(tenth(d.DimSlineOver()));
}

// Selects the whole value when the box gains focus. The zero timer delays this until the event
// loop runs again, after the click that brought the focus has placed its cursor. With txtSunpou as
// context, the call is dropped if the box is destroyed first. The event is passed on, so normal
// focus handling still takes place.
bool frmGeneralExc::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSunpou && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtSunpou, [b = txtSunpou] { b->selectAll(); });
    return QDialog::eventFilter(watched, event);
}

// Puts one sign in front of the value, ± for index 0 and φ for any other. Both signs are first
// removed wherever they stand, so they replace each other and never pile up: φ100 becomes ±100,
// and pressing ± again leaves it so.
void frmGeneralExc::AddHead(int index)
{
    QString t = txtSunpou->text();
    t.remove(QStringLiteral("±"));
    t.remove(QStringLiteral("φ"));
    txtSunpou->setText((index == 0 ? QStringLiteral("±") : QStringLiteral("φ")) + t);
}

// Works out the text a dimension would have from its geometry, ignoring the text stored in it. It
// returns an empty string for a missing document, an element that is not a dimension, a kind it
// does not handle or data that cannot be read.
QString frmGeneralExc::MeasuredText(PwDocument* d, int elmNo)
{
    if (!d)
        return QString();
    PwElement e = d->ElementByNo(elmNo);
    int kind = -1;
    if (!e.IsValid() || !e.GetDimKind(kind))
        return QString();
    // Kinds above 10 are treated like the kind ten lower, so 14 is handled as 4. Kind 10 itself is
    // not reduced and falls through to the empty result.
    if (kind > 10)
        kind -= 10;
    const auto& rec = mdlZsh2::DimSettings();
    QString text;
    if (kind >= 0 && kind <= 2) {
        int type = 0, nDef = 0, nDsp = 0;
        std::vector<double> dx, dy, sx, sy;
        // The text comes back only because the call has a parameter for it and is not used. At
        // least two definition points are required, since the next step reads indexes 0 and 1.
        if (!e.GetLenDimData(type, nDef, dx, dy, 10, nDsp, sx, sy, 10, text) || nDef < 2)
            return QString();
        return mdlZsh2::FormatDimensionValue(rec, kind + 1, dx[0], dy[0], dx[1], dy[1], d);
    }
    if (kind >= 3 && kind <= 5) {
        int type = 0, nDef = 0, nDsp = 0;
        double cx = 0, cy = 0, r = 0;
        std::vector<double> dx, dy, sx, sy;
        if (!e.GetRadDimData(type, cx, cy, r, nDef, dx, dy, nDsp, sx, sy, text))
            return QString();
        // The formatter takes two points, so the length is handed over as a level line starting at
        // the centre. Kind 4 uses the diameter and kinds 3 and 5 the radius: with r at 25 the line
        // is 50 or 25 long.
        const double v = kind == 4 ? 2 * r : r;
        return mdlZsh2::FormatDimensionValue(rec, kind + 1, cx, cy, cx + v, cy, d);
    }
    if (kind == 6) {
        double sx = 0, sy = 0, cx = 0, cy = 0, ex = 0, ey = 0;
        int nDef = 0, nDsp = 0;
        std::vector<double> dx, dy, px, py;
        if (!e.GetAngDimData(sx, sy, cx, cy, ex, ey, nDef, dx, dy, nDsp, px, py, text))
            return QString();
        // For an angle the document itself supplies the text: a temporary copy is added with an
        // empty text, its text is read back, and the copy is deleted again. Without the deletion a
        // second dimension would stay in the drawing.
        const int temp = d->AddAngDim(sx, sy, cx, cy, ex, ey, nDef, dx, dy, nDsp, px, py, QString());
        if (temp <= 0)
            return QString();
        QString measured;
        d->ElementByNo(temp).GetAngDimData(sx, sy, cx, cy, ex, ey, nDef, dx, dy, nDsp, px, py, measured);
        d->Delete(1, {temp});
        return measured;
    }
    if (kind == 7) {
        double sx = 0, sy = 0, ex = 0, ey = 0;
        int nDef = 0;
        std::vector<double> dx, dy;
        if (!e.GetFilDimData(sx, sy, ex, ey, nDef, dx, dy, text))
            return QString();
        return mdlZsh2::FormatDimensionValue(rec, 8, sx, sy, ex, ey, d);
    }
    return QString();
}

// Replaces the edited value with the measured one for the element in glselElm. That number has to
// be set beforehand, as FormInitialize does not store its own lSelElm there. With no drawing, or
// when measuring fails, the box is emptied.
void frmGeneralExc::ReturnValue()
{
    ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    QString text;
    if (pw) {
        PwDocument& d = pw->Doc();
        try {
            if (ApplyDimDefaults)
                ApplyDimDefaults(&d);
        } catch (...) {
        }
        d.PushAttr();
        try {
            // MeasuredText formats with the settings record of mdlZsh2, so the element's
            // attributes and the dimension defaults are brought in before it is called.
            mdlZsh::ApplyElementAttr(&d, glselElm);
            mdlZsh2::ReadDimensionDefaults(&d, glselElm);
            text = MeasuredText(&d, glselElm);
        } catch (...) {
            text.clear();
        }
        d.PopAttr();
        pw->ReDraw();
    }
    txtSunpou->setText(text);
    // This must follow setText, whose change signal sets gbReset to false. In the other order the
    // reset would be lost whenever the text really changed.
    gbReset = true;
}

// Opens the attribute dialog with all its flags raised. Because gfset is reused, they are raised
// on each call, so nothing left from an earlier run carries over, and this happens before its
// FormInitialize.
void frmGeneralExc::ChangeAttributes()
{
    if (!gfset)
        return;
    for (bool* b : {&gfset->bDimTextSize0, &gfset->bDimTextSize1, &gfset->bDimTextDist0, &gfset->bDimTextDist1,
                    &gfset->bDimTextFont, &gfset->bDimTextItalic, &gfset->bDimBeforeStr, &gfset->bDimAfterStr,
                    &gfset->bDimDecimal, &gfset->bDimRndType, &gfset->bDimTextSepType, &gfset->bDimZeroSup,
                    &gfset->bDimZeroSupLeft, &gfset->bDimRadiusMark, &gfset->bDimDiamtMark, &gfset->bDimFilletMark,
                    &gfset->bDimAngleMode, &gfset->bDimTani, &gfset->bDimTaniVis, &gfset->bDimLayerName,
                    &gfset->bDimArwType, &gfset->bDimArwSize, &gfset->bDimSlineDist, &gfset->bDimSlineOver,
                    &gfset->bDimSlineUse0, &gfset->bDimSlineUse1, &gfset->bDimBsAttr0C, &gfset->bDimBsAttr1C,
                    &gfset->bDimBsAttr1T, &gfset->bDimBsAttr1W, &gfset->bDimBsAttr2C, &gfset->bDimBsAttr2T,
                    &gfset->bDimBsAttr2W, &gfset->bDimSlineAng})
        *b = true;
    gfset->FormInitialize();
    psys::runModal(gfset);
}

// Lets the user pick a colour and stores it in the variable passed by reference, so the button,
// its Tag and the matching colour number stay in step.
void frmGeneralExc::pickColour(QPushButton* b, int& property)
{
    frmUtilSubColor picker(this);
    // The button's position is relative to its group, so the group's own position is added before
    // mapping to the screen. The picker opens 3 pixels to the right of the button.
    picker.move(mapToGlobal(QPoint(b->parentWidget()->x() + b->x() + b->width() + px(50),
                                   b->parentWidget()->y() + b->y())));
    psys::runModal(&picker);
    // A negative number means nothing was picked and leaves everything as it was; 0 counts as a
    // colour, so the test must include it.
    if (picker.gnSetCol >= 0) {
        frmEditDim::ShowColour(b, picker.gnSetCol);
        b->setProperty("Tag", QString::number(picker.gnSetCol));
        property = picker.gnSetCol;
    }
}

// Confirms the entry. It hands no values to the document itself; they remain in the controls and
// colour members for the caller.
void frmGeneralExc::accept()
{
    bool ok = false;
    const double h = txtLetterHeight->text().toDouble(&ok);
    // Raises a height of zero, below zero or too small to 0.001 in the field's own unit. Text that
    // is not a number is left alone, which also covers the number box, where this field was never
    // filled.
    if (ok && h < 0.001)
        txtLetterHeight->setText(QStringLiteral("0.001"));
    gnRet = 0;
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    hide();
    QDialog::accept();
}

// Qt also calls this for the Esc key, so that way out sets gnRet to 1 just as the cancel button
// does. Unlike accept, it leaves out the ManageDialogSettings call.
void frmGeneralExc::reject()
{
    gnRet = 1;
    hide();
    QDialog::reject();
}

/*
 * Edits the dimension settings: FormInitialize shows the shared DimSettings, and accept writes the
 * widgets back through StoreDimSettingsValues. Where a bDim flag is false, the widget is shown
 * blank or neutral and its Tag property gets a "no" mark, which a later change by the user
 * removes. Colours are held in the gnDim colour members, with -1 for no change; the buttons merely
 * display them. The lists depend on gbDimEdit, so that flag must be settled before they are
 * filled. WriteAttrChgRWDlgPosiAnData and ReadAttrChgRWDlgPosiAnData keep the whole form, marks
 * included, as one comma-separated record whose order both must share.
 */
#include "frmSettingDim.h"

#include "frmEditDim.h"
#include "frmUtilSubColor.h"
#include "mdlDialogHost.h"

#include "core/mdlGlobal.h"
#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlNumber.h"
#include "settings/mdlSystemMisc.h"
#include "settings/mdlSystemPath.h"
#include "sys/MessageService.h"
#include "data/mdlUniqueSetLine.h"
#include "settings/mdlWorkFile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

using mdlZsh2::DimSettings;

// Shown on a colour button that stands for no change. allColoursClicked compares button text with
// it, so it also serves as a state.
const QString frmSettingDim::kNoChangeCaption = QStringLiteral("/////////////////");

namespace {

// The mark put into Tag for a widget that carries no value to apply; an empty Tag means the value
// counts.
const QString kNo = QStringLiteral("無");
// 34 values followed by 34 marks, as WriteAttrChgRWDlgPosiAnData lists them. A new field with its
// mark raises this by two.
constexpr int kRecordValues = 68;
constexpr int kRecordLeast = 48;

// Three fixed decimals, so 2.5 shows as "2.500".
QString fixed3(double v) { return QString::number(v, 'f', 3); }

// Only the attribute change keeps last values.
QString section(bool)
{
    return QStringLiteral("寸法設定frmSettingDim_AttrChg");
}

}  // namespace

// Tag is a dynamic Qt property; a widget that has not been given one reads as empty, the same as
// unmarked.
QString frmSettingDim::Tag(const QWidget* w) { return w->property("Tag").toString(); }
void frmSettingDim::SetTag(QWidget* w, const QString& tag) { w->setProperty("Tag", tag); }

frmSettingDim::frmSettingDim(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSettingDim"));
    setWindowTitle(QStringLiteral("寸法設定"));
    // Read before the lists are filled, because InitDimStyleLists leaves out the "無し" entries in
    // dimension edit.
    gbDimEdit = mdlGlobal::DimensionEditFlag();
    auto* outer = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    outer->addLayout(groups);
    auto edit = [this](const QString& name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setFixedWidth(70);
        // textChanged also fires for setText in code, so each programmatic change clears the mark.
        // Code that wants a marked field must set the text first and the mark after it.
        connect(e, &QLineEdit::textChanged, this, [e] { SetTag(e, QString()); });
        return e;
    };
    auto list = [this](const QString& name) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        return c;
    };
    auto check = [this](const QString& name, const QString& text) {
        auto* c = new QCheckBox(text, this);
        c->setObjectName(name);
        // clicked reports user clicks only, so setChecked in code leaves the mark alone, unlike
        // the text fields.
        connect(c, &QCheckBox::clicked, this, [c] { SetTag(c, QString()); });
        return c;
    };
    // Colour buttons get no handler for the mark here; showColour and pickColour look after it.
    auto colour = [this](const QString& name) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setFixedSize(130, 20);
        return b;
    };
    auto* value = new QGroupBox(QStringLiteral("寸法値"), this);
    auto* vf = new QFormLayout(value);
    vf->addRow(QStringLiteral("文字色："), cmdTxtColor = colour(QStringLiteral("cmdTxtColor")));
    vf->addRow(QStringLiteral("文字高さ："), txtLetterHeight = edit(QStringLiteral("txtLetterHeight")));
    vf->addRow(QStringLiteral("縦横比："), txtLetterWidth = edit(QStringLiteral("txtLetterWidth")));
    vf->addRow(QStringLiteral("文字間隔："), txtLetterPitchi = edit(QStringLiteral("txtLetterPitchi")));
    vf->addRow(QStringLiteral("フォント："), cmbFont = list(QStringLiteral("cmbFont")));
    vf->addRow(QString(), chkTextItalic = check(QStringLiteral("chkTextItalic"), QStringLiteral("斜体")));
    vf->addRow(QStringLiteral("前記号："), txtBeforeText = edit(QStringLiteral("txtBeforeText")));
    vf->addRow(QStringLiteral("後記号："), txtAfterText = edit(QStringLiteral("txtAfterText")));
    vf->addRow(QStringLiteral("小数桁数："), txtDimDecimal = edit(QStringLiteral("txtDimDecimal")));
    vf->addRow(QStringLiteral("丸め方法："), cmbDimRndType = list(QStringLiteral("cmbDimRndType")));
    vf->addRow(QStringLiteral("桁区切り："), cmbDimTextSepType = list(QStringLiteral("cmbDimTextSepType")));
    vf->addRow(QString(), chkDimZeroSup = check(QStringLiteral("chkDimZeroSup"), QStringLiteral("小数以下0非表示")));
    vf->addRow(QString(), chkDimZeroSupLeft = check(QStringLiteral("chkDimZeroSupLeft"), QStringLiteral("ゼロサプレス")));
    vf->addRow(QString(), chkDimRadiusMark = check(QStringLiteral("chkDimRadiusMark"), QStringLiteral("半径寸法\"R\"付記")));
    vf->addRow(QString(), chkDimDiameterMark = check(QStringLiteral("chkDimDiameterMark"), QStringLiteral("直径寸法\"φ\"付記")));
    vf->addRow(QString(), chkDimFilletMark = check(QStringLiteral("chkDimFilletMark"), QStringLiteral("面取り寸法\"C\"付記")));
    vf->addRow(QStringLiteral("角度寸法単位："), cmbAngle = list(QStringLiteral("cmbAngle")));
    vf->addRow(QStringLiteral("寸法線との間隔："), txtLineDistrict = edit(QStringLiteral("txtLineDistrict")));
    auto* unitRow = new QHBoxLayout;
    auto* units = new QButtonGroup(this);
    const char* unitNames[3] = {"m", "cm", "mm"};
    for (int i = 0; i < 3; ++i) {
        optTani[i] = new QRadioButton(QString::fromUtf8(unitNames[i]), this);
        optTani[i]->setObjectName(QStringLiteral("optTani(%1)").arg(i));
        units->addButton(optTani[i], i);
        unitRow->addWidget(optTani[i]);
        // The three unit buttons share one mark, kept on optTani[0].
        connect(optTani[i], &QRadioButton::clicked, this, [this] { SetTag(optTani[0], QString()); });
    }
    vf->addRow(QStringLiteral("単位："), unitRow);
    vf->addRow(QStringLiteral("単位記号表示"), chkTanki = check(QStringLiteral("chkTanki"), QStringLiteral("有り")));
    groups->addWidget(value);

    auto* right = new QVBoxLayout;
    groups->addLayout(right);
    chkDimAllColorSet = check(QStringLiteral("chkDimAllColorSet"), QStringLiteral("全色"));
    right->addWidget(chkDimAllColorSet);
    auto* arrow = new QGroupBox(QStringLiteral("矢印"), this);
    auto* af = new QFormLayout(arrow);
    lblArColor = new QLabel(QStringLiteral("線色："), this);
    af->addRow(lblArColor, cmdArColor = colour(QStringLiteral("cmdArColor")));
    af->addRow(QStringLiteral("線種："), cmbDimArrType = list(QStringLiteral("cmbDimArrType")));
    af->addRow(QStringLiteral("線幅："), txtLineWidth = edit(QStringLiteral("txtLineWidth")));
    af->addRow(QStringLiteral("サイズ："), txtArSize = edit(QStringLiteral("txtArSize")));
    af->addRow(QStringLiteral("タイプ："), cmbStrArw = list(QStringLiteral("cmbStrArw")));
    right->addWidget(arrow);
    auto* line = new QGroupBox(QStringLiteral("寸法線/補助線"), this);
    auto* lf = new QFormLayout(line);
    lblSlineColor = new QLabel(QStringLiteral("線色："), this);
    lf->addRow(lblSlineColor, cmdSlineColor = colour(QStringLiteral("cmdSlineColor")));
    lf->addRow(QStringLiteral("線種："), cmbDimSlType = list(QStringLiteral("cmbDimSlType")));
    lf->addRow(QStringLiteral("線幅："), txtSlineWidth = edit(QStringLiteral("txtSlineWidth")));
    lf->addRow(QStringLiteral("図形との距離："), txtDistance = edit(QStringLiteral("txtDistance")));
    lf->addRow(QStringLiteral("補助線はみ出し長："), txtSlineOver = edit(QStringLiteral("txtSlineOver")));
    auto* ends = new QHBoxLayout;
    chkHoAri[0] = check(QStringLiteral("chkHoAri(0)"), QStringLiteral("始点側"));
    chkHoAri[1] = check(QStringLiteral("chkHoAri(1)"), QStringLiteral("終点側"));
    ends->addWidget(chkHoAri[0]);
    ends->addWidget(chkHoAri[1]);
    lf->addRow(QStringLiteral("補助線有り："), ends);
    lf->addRow(QStringLiteral("補助線角度："), txtSlineAng = edit(QStringLiteral("txtSlineAng")));
    right->addWidget(line);
    auto* layerRow = new QFormLayout;
    layerRow->addRow(QStringLiteral("レイヤ ："), cmbLayer = list(QStringLiteral("cmbLayer")));
    right->addLayout(layerRow);
    right->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = new QPushButton(QStringLiteral("確定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);

    // activated fires on a user's choice and not on setCurrentIndex, so filling the form does not
    // touch these marks.
    for (QComboBox* c : {cmbFont, cmbDimRndType, cmbDimTextSepType, cmbAngle})
        connect(c, qOverload<int>(&QComboBox::activated), this, [c] { SetTag(c, QString()); });
    // Outside dimension edit the first entry is "無し", and choosing it sets the mark. In dimension
    // edit the first entry is a real type, so each choice clears the mark.
    for (QComboBox* c : {cmbStrArw, cmbDimArrType, cmbDimSlType})
        connect(c, qOverload<int>(&QComboBox::activated), this,
                [this, c](int i) { SetTag(c, !gbDimEdit && i == 0 ? kNo : QString()); });
    // For the layer the blank entry plays the part of "無し".
    connect(cmbLayer, qOverload<int>(&QComboBox::activated), this,
            [this](int) { SetTag(cmbLayer, cmbLayer->currentText().isEmpty() ? kNo : QString()); });
    // Removes the handler that edit attached, since clampAngle both limits the value and clears
    // the mark. The call drops every connection of this signal, so it has to come before the
    // connect below.
    disconnect(txtSlineAng, &QLineEdit::textChanged, nullptr, nullptr);
    connect(txtSlineAng, &QLineEdit::textChanged, this, [this] { clampAngle(); });
    connect(chkDimAllColorSet, &QCheckBox::clicked, this, [this] { allColoursClicked(); });
    connect(cmdTxtColor, &QPushButton::clicked, this, [this] { pickColour(cmdTxtColor, gnDimCol); });
    connect(cmdArColor, &QPushButton::clicked, this, [this] { pickColour(cmdArColor, gnDimArwCol); });
    connect(cmdSlineColor, &QPushButton::clicked, this, [this] { pickColour(cmdSlineColor, gnDimSlineCol); });
    connect(cmdOK, &QPushButton::clicked, this, &frmSettingDim::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSettingDim::reject);

    // FormInitialize selects entries by position, so the lists must be complete before it is
    // called.
    InitDimStyleLists();
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
}

void frmSettingDim::InitDimStyleLists()
{
    cmbFont->addItems(mdlSystemMisc::ScreenFontTable());
    // In this list and the next two the position is the stored value, for example 0 for "四捨五入" and
    // 2 for "切上げ". Reordering the texts would change the meaning of stored settings.
    cmbDimRndType->addItems({QStringLiteral("四捨五入"), QStringLiteral("切捨て"), QStringLiteral("切上げ")});
    cmbDimTextSepType->addItems({QStringLiteral("無し"), QStringLiteral("カンマ"), QStringLiteral("スペース")});
    cmbAngle->addItems({QStringLiteral("度分秒[  10°30′0″]"), QStringLiteral("度分[  10°30′]"),
                        QStringLiteral("度(60進)[  11°]"), QStringLiteral("度(10進)[ 10.5 ]")});
    const QString none = QStringLiteral("無し");
    if (!gbDimEdit)
        cmbStrArw->addItem(none);
    // Caption and stored value differ here: the value counts places from the first real entry, so
    // "12" is stored as 1, "1" as 2 and "11" as 12.
    cmbStrArw->addItem(QStringLiteral("12"));
    for (int i = 1; i <= 11; ++i)
        cmbStrArw->addItem(QString::number(i));
    const int chain = mdlWorkFile::ThreeDotChainLineType(mdlWorkFile::CurrentWorkSettings());
    // Both line type lists get the same entries. Outside dimension edit the leading "無し" moves the
    // line types down one place, which listOffset evens out when values are shown and stored.
    for (QComboBox* c : {cmbDimArrType, cmbDimSlType}) {
        if (!gbDimEdit)
            c->addItem(none);
        mdlZsh2::AddLineTypeItems(c);
        mdlZsh2::FillLineTypeCombo(c, gbDimEdit ? -1 : chain + 1, mdlUniqueSetLine::LineTypePicture(14));
    }
    mdlZsh2::FillLayerCombo(cmbLayer, gbDimEdit ? 2 : 1, false);
}

// A negative number shows the no-change caption and leaves the mark to the caller. A real colour
// clears the mark, so a caller that wants one must set it afterwards.
void frmSettingDim::showColour(QPushButton* b, int n)
{
    if (n < 0) {
        b->setStyleSheet(QString());
        b->setText(kNoChangeCaption);
        return;
    }
    frmEditDim::ShowColour(b, n);
    b->setText(QString());
    SetTag(b, QString());
}

// The bDim flags must be set before this call. It works in two passes: first each widget gets the
// stored value, then those with a false flag are blanked and marked. The passes cannot be swapped,
// because setting a text clears its mark.
void frmSettingDim::FormInitialize()
{
    ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    // Paired with PopAttr at the end. The catch below swallows exceptions, so the pop is reached
    // even when filling breaks off, and the same pw is tested both times.
    if (pw)
        pw->Doc().PushAttr();
    try {
        const auto& s = DimSettings();
        const int off = listOffset();
        showColour(cmdTxtColor, s.TextColor);
        txtLetterHeight->setText(fixed3(s.TextHeight));
        // The settings hold a width, the box shows its ratio to the height: width 3 and height 4
        // show 0.750. A height of 0 shows 0 instead of dividing.
        txtLetterWidth->setText(fixed3(s.TextHeight != 0 ? s.TextWidth / s.TextHeight : 0));
        txtLetterPitchi->setText(fixed3(s.TextPitch));
        frmEditDim::ShowFont(cmbFont, s.TextFont);
        chkTextItalic->setChecked(s.TextItalic > 0);
        txtBeforeText->setText(s.BeforeStr);
        txtAfterText->setText(s.AfterStr);
        txtDimDecimal->setText(QString::number(s.Decimals));
        // Stored values outside the list are pulled to its nearest end; 7 would select entry 2.
        cmbDimRndType->setCurrentIndex(std::clamp(int(s.RndType), 0, 2));
        cmbDimTextSepType->setCurrentIndex(std::clamp(int(s.TextSepType), 0, 2));
        cmbAngle->setCurrentIndex(std::clamp(int(s.AngleMode), 0, 3));
        chkDimZeroSup->setChecked(s.ZeroSup > 0);
        chkDimRadiusMark->setChecked(s.RadiusMark > 0);
        chkDimDiameterMark->setChecked(s.DiameterMark > 0);
        chkDimFilletMark->setChecked(s.FilletMark > 0);
        chkDimZeroSupLeft->setChecked(s.LeadingZeroSup > 0);
        txtLineDistrict->setText(fixed3(s.TextDist));
        // A unit outside 0 to 2 leaves the buttons as they are and keeps the array access in
        // range.
        if (s.Unit >= 0 && s.Unit < 3)
            optTani[s.Unit]->setChecked(true);
        chkTanki->setChecked(s.UnitShown > 0);
        showColour(cmdArColor, s.ArrowColor);
        txtLineWidth->setText(QString::number(s.ArrowLnWidth));
        txtArSize->setText(fixed3(s.ArrowSize));
        // The list items are the value plus the place of the first real item.
        cmbDimArrType->setCurrentIndex(std::clamp(s.ArrowLnType + off - 1, 0, cmbDimArrType->count() - 1));
        // With an offset of 1, type 3 selects entry 3 and type 0 selects "無し". With an offset of
        // 0, type 3 selects entry 2, and type 0 would give -1, which the clamp turns into the
        // first entry.
        cmbStrArw->setCurrentIndex(std::clamp(s.ArrowType + off - 1, 0, cmbStrArw->count() - 1));
        cmbDimSlType->setCurrentIndex(std::clamp(s.SlineLnType + off - 1, 0, cmbDimSlType->count() - 1));
        showColour(cmdSlineColor, s.SlineColor);
        txtSlineWidth->setText(QString::number(s.SlineLnWidth));
        txtDistance->setText(fixed3(s.SlineDist));
        txtSlineOver->setText(fixed3(s.SlineOver));
        chkHoAri[0]->setChecked(s.SlineS > 0);
        chkHoAri[1]->setChecked(s.SlineE > 0);
        // StoreDimSettingsValues takes the colours from these members and not from the buttons, so
        // they must be set along with the display.
        gnDimCol = s.TextColor;
        gnDimArwCol = s.ArrowColor;
        gnDimSlineCol = s.SlineColor;
        mdlZsh2::SelectComboItem(cmbLayer, s.LayerName);
        // This runs through clampAngle, so a stored 95 appears as 89.000.
        txtSlineAng->setText(fixed3(s.TextAngle));

        // These helpers do nothing when the flag is true. Each changes the widget first and sets
        // the mark last, because the change itself may clear it.
        auto blankEdit = [](bool same, QLineEdit* e) {
            if (!same) {
                e->setText(QString());
                SetTag(e, kNo);
            }
        };
        // Index -1 leaves the list without a selection.
        auto blankList = [](bool same, QComboBox* c) {
            if (!same) {
                c->setCurrentIndex(-1);
                SetTag(c, kNo);
            }
        };
        // The third state stands for values that differ; when stored it counts as not checked.
        auto greyCheck = [](bool same, QCheckBox* c) {
            if (!same) {
                c->setTristate(true);
                c->setCheckState(Qt::PartiallyChecked);
                SetTag(c, kNo);
            }
        };
        // Used for the arrow type and the line types, which fall back to the first entry. In
        // dimension edit that entry is a real type, so the mark alone tells the difference.
        auto noneItem = [](bool same, QComboBox* c) {
            if (!same) {
                c->setCurrentIndex(0);
                SetTag(c, kNo);
            }
        };
        // The colour member has to become -1 together with the display, or the old colour would
        // still be stored.
        auto noColour = [this](bool same, QPushButton* b, int& prop) {
            if (!same) {
                showColour(b, -1);
                prop = -1;
                SetTag(b, kNo);
            }
        };
        blankEdit(bDimTextSize0, txtLetterHeight);
        blankEdit(bDimTextSize1, txtLetterWidth);
        // The two distance flags are easily mixed up: number 0 is the gap to the dimension line,
        // number 1 the letter pitch.
        blankEdit(bDimTextDist0, txtLineDistrict);
        blankEdit(bDimTextDist1, txtLetterPitchi);
        blankList(bDimTextFont, cmbFont);
        greyCheck(bDimTextItalic, chkTextItalic);
        blankEdit(bDimBeforeStr, txtBeforeText);
        blankEdit(bDimAfterStr, txtAfterText);
        blankEdit(bDimDecimal, txtDimDecimal);
        blankList(bDimRndType, cmbDimRndType);
        blankList(bDimTextSepType, cmbDimTextSepType);
        greyCheck(bDimZeroSup, chkDimZeroSup);
        greyCheck(bDimZeroSupLeft, chkDimZeroSupLeft);
        greyCheck(bDimRadiusMark, chkDimRadiusMark);
        greyCheck(bDimDiamtMark, chkDimDiameterMark);
        greyCheck(bDimFilletMark, chkDimFilletMark);
        blankList(bDimAngleMode, cmbAngle);
        if (!bDimTani) {
            for (QRadioButton* o : optTani) {
                o->setAutoExclusive(false);
                o->setChecked(false);
                o->setAutoExclusive(true);
            }
            SetTag(optTani[0], kNo);
        }
        greyCheck(bDimTaniVis, chkTanki);
        if (!bDimLayerName) {
            // Selects the blank layer entry, or nothing if the list has none, since findText then
            // returns -1.
            cmbLayer->setCurrentIndex(cmbLayer->findText(QString()));
            SetTag(cmbLayer, kNo);
        }
        noneItem(bDimArwType, cmbStrArw);
        blankEdit(bDimArwSize, txtArSize);
        blankEdit(bDimSlineDist, txtDistance);
        blankEdit(bDimSlineOver, txtSlineOver);
        greyCheck(bDimSlineUse0, chkHoAri[0]);
        greyCheck(bDimSlineUse1, chkHoAri[1]);
        noColour(bDimBsAttr0C, cmdTxtColor, gnDimCol);
        noColour(bDimBsAttr1C, cmdArColor, gnDimArwCol);
        noneItem(bDimBsAttr1T, cmbDimArrType);
        blankEdit(bDimBsAttr1W, txtLineWidth);
        noColour(bDimBsAttr2C, cmdSlineColor, gnDimSlineCol);
        noneItem(bDimBsAttr2T, cmbDimSlType);
        blankEdit(bDimBsAttr2W, txtSlineWidth);
        blankEdit(bDimSlineAng, txtSlineAng);
    } catch (...) {
        // What was filled so far stays.
    }
    if (pw)
        pw->Doc().PopAttr();
}

// Writes the form into the shared settings without looking at the marks. The settings alone
// therefore do not show which fields were left blank; that is known from the Tags.
void frmSettingDim::StoreDimSettingsValues()
{
    auto& s = DimSettings();
    const int off = listOffset();
    // Only a full tick counts as 1; the grey third state is stored as 0.
    auto flag = [](QCheckBox* c) { return short(c->checkState() == Qt::Checked ? 1 : 0); };
    s.TextHeight = mdlNumber::LeadingNumber(txtLetterHeight->text());
    // The height must be stored first, as the width is computed from it: ratio 0.75 at height 4
    // gives 3.
    s.TextWidth = mdlNumber::LeadingNumber(txtLetterWidth->text()) * s.TextHeight;
    s.TextPitch = mdlNumber::LeadingNumber(txtLetterPitchi->text());
    s.TextFont = cmbFont->currentText();
    s.TextItalic = flag(chkTextItalic);
    s.BeforeStr = txtBeforeText->text();
    s.AfterStr = txtAfterText->text();
    s.Decimals = short(std::lround(mdlNumber::LeadingNumber(txtDimDecimal->text())));
    // A list without a selection has index -1, which is stored as 0 here.
    s.RndType = short(std::max(0, cmbDimRndType->currentIndex()));
    s.TextSepType = short(std::max(0, cmbDimTextSepType->currentIndex()));
    s.AngleMode = short(std::max(0, cmbAngle->currentIndex()));
    s.ZeroSup = flag(chkDimZeroSup);
    s.RadiusMark = flag(chkDimRadiusMark);
    s.DiameterMark = flag(chkDimDiameterMark);
    s.FilletMark = flag(chkDimFilletMark);
    s.TextDist = mdlNumber::LeadingNumber(txtLineDistrict->text());
    // When no unit button is checked, the earlier unit remains.
    for (int i = 0; i < 3; ++i)
        if (optTani[i]->isChecked())
            s.Unit = short(i);
    s.UnitShown = flag(chkTanki);
    bool ok = false;
    // Both line widths need a whole number. Empty text or "0.5" fails to convert and leaves the
    // earlier width, while the other number fields are overwritten whatever they contain.
    if (const int w = txtLineWidth->text().trimmed().toInt(&ok); ok)
        s.ArrowLnWidth = short(w);
    s.ArrowSize = mdlNumber::LeadingNumber(txtArSize->text());
    // The reverse of the selection in FormInitialize: with an offset of 1, entry 3 is stored as 3
    // and "無し" at entry 0 as 0.
    s.ArrowLnType = short(cmbDimArrType->currentIndex() + 1 - off);
    s.ArrowType = short(cmbStrArw->currentIndex() + 1 - off);
    s.SlineLnType = short(cmbDimSlType->currentIndex() + 1 - off);
    if (const int w = txtSlineWidth->text().trimmed().toInt(&ok); ok)
        s.SlineLnWidth = short(w);
    s.SlineDist = mdlNumber::LeadingNumber(txtDistance->text());
    s.SlineOver = mdlNumber::LeadingNumber(txtSlineOver->text());
    s.SlineS = flag(chkHoAri[0]);
    s.SlineE = flag(chkHoAri[1]);
    // A colour left at no change arrives in the settings as -1.
    s.TextColor = short(gnDimCol);
    s.ArrowColor = short(gnDimArwCol);
    s.SlineColor = short(gnDimSlineCol);
    s.LeadingZeroSup = flag(chkDimZeroSupLeft);
    s.LayerName = cmbLayer->currentText();
    s.TextAngle = mdlNumber::LeadingNumber(txtSlineAng->text());
}

// A height below 0.001, including a negative one, is raised to 0.001 before storing, since the
// width is derived from it. A blank height does not convert and stays blank, so its mark survives.
void frmSettingDim::accept()
{
    double h = 0;
    bool ok = false;
    h = txtLetterHeight->text().trimmed().toDouble(&ok);
    if (ok && h < 0.001)
        txtLetterHeight->setText(QStringLiteral("0.001"));
    gnRet = 0;
    StoreDimSettingsValues();
    // Takes the no-change caption off the buttons; the marks and the -1 values stay.
    for (QPushButton* b : {cmdTxtColor, cmdArColor, cmdSlineColor})
        b->setText(QString());
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    QDialog::accept();
}

// Escape and closing the window also come here through QDialog. The shared settings are not
// written.
void frmSettingDim::reject()
{
    gnRet = 1;
    QDialog::reject();
}

// Limits the angle to -89 to 89 at each change of the text: 95 becomes 89.000 and -120 becomes
// -89.000. Text that does not convert yet, such as a lone minus sign, is left so that typing can
// go on.
void frmSettingDim::clampAngle()
{
    bool ok = false;
    const double v = txtSlineAng->text().trimmed().toDouble(&ok);
    if (ok && (v < -89 || v > 89)) {
        // Without blocking, the corrected text would call this method again from within itself.
        txtSlineAng->blockSignals(true);
        txtSlineAng->setText(fixed3(v < -89 ? -89 : 89));
        txtSlineAng->blockSignals(false);
    }
    SetTag(txtSlineAng, QString());
}

// property is the colour member belonging to the button, and both must change together. A negative
// result from the picker means no choice and leaves everything as it was.
void frmSettingDim::pickColour(QPushButton* button, int& property)
{
    frmUtilSubColor picker(this);
    picker.AttrChgFormInitialize();
    picker.move(button->mapToGlobal(QPoint(button->width() + mdlDialogHost::px(50), 0)));
    psys::runModal(&picker);
    const int n = picker.gnSetCol;
    if (n < 0)
        return;
    // The picker's extra entry stands for no change. The mark is set after showColour, which does
    // not set one for a negative number.
    if (n == picker.ExtraEntry()) {
        showColour(button, -1);
        SetTag(button, kNo);
        property = -1;
        return;
    }
    showColour(button, n);
    property = n;
}

// Switching on copies the text colour to arrow and lines and locks their buttons and labels.
// Switching off only unlocks them; the copied colours remain.
void frmSettingDim::allColoursClicked()
{
    const bool on = chkDimAllColorSet->isChecked();
    if (on) {
        gnDimArwCol = gnDimSlineCol = gnDimCol;
        for (QPushButton* b : {cmdArColor, cmdSlineColor}) {
            b->setStyleSheet(cmdTxtColor->styleSheet());
            b->setText(cmdTxtColor->text());
            // The mark is copied only if the text colour shows no change. Otherwise a real colour
            // has been copied, and an old mark would contradict it.
            SetTag(b, cmdTxtColor->text() == kNoChangeCaption ? Tag(cmdTxtColor) : QString());
        }
    }
    for (QWidget* w : {static_cast<QWidget*>(lblArColor), static_cast<QWidget*>(lblSlineColor),
                       static_cast<QWidget*>(cmdArColor), static_cast<QWidget*>(cmdSlineColor)})
        w->setEnabled(!on);
}

// The position in this record is its only key: ReadAttrChgRWDlgPosiAnData fetches each value by
// number. A field added or moved here must be added or moved there as well.
void frmSettingDim::WriteAttrChgRWDlgPosiAnData()
{
    auto t = [](QLineEdit* e) { return e->text(); };
    auto b = [](QCheckBox* c) { return QString::number(c->checkState() == Qt::Checked ? 1 : 0); };
    auto n = [](int v) { return QString::number(v); };
    // With no unit checked, 0 is written; the mark of optTani[0] is saved separately.
    int unit = 0;
    for (int i = 0; i < 3; ++i)
        if (optTani[i]->isChecked())
            unit = i;
    // Positions 0 to 33. The arrow and line type lists are written as index + 1, so entry 3 is
    // saved as 4 and an empty selection as 0. The other lists are saved with their plain index, -1
    // included.
    QStringList v{n(gnDimCol), t(txtLetterHeight), t(txtLetterWidth), t(txtLetterPitchi), cmbFont->currentText(),
                  b(chkTextItalic), t(txtBeforeText), t(txtAfterText), t(txtDimDecimal),
                  n(cmbDimRndType->currentIndex()), n(cmbDimTextSepType->currentIndex()), b(chkDimZeroSup),
                  b(chkDimRadiusMark), b(chkDimDiameterMark), b(chkDimFilletMark), n(cmbAngle->currentIndex()),
                  t(txtLineDistrict), n(unit), b(chkTanki), n(gnDimArwCol), t(txtLineWidth), t(txtArSize),
                  n(cmbDimArrType->currentIndex() + 1), n(cmbStrArw->currentIndex() + 1),
                  n(cmbDimSlType->currentIndex() + 1), n(gnDimSlineCol), t(txtSlineWidth), t(txtDistance),
                  t(txtSlineOver), b(chkHoAri[0]), b(chkHoAri[1]), b(chkDimZeroSupLeft), cmbLayer->currentText(),
                  t(txtSlineAng)};
    // The marks follow in an order of their own, which differs from that of the values but must
    // equal the marked list in the reading method.
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtLetterHeight, txtLetterWidth, txtLineDistrict, txtLetterPitchi, cmbFont, chkTextItalic, txtBeforeText,
             txtAfterText, txtDimDecimal, cmbDimRndType, cmbDimTextSepType, chkDimZeroSup, chkDimRadiusMark,
             chkDimDiameterMark, chkDimFilletMark, cmbAngle, optTani[0], chkTanki, cmbStrArw, txtArSize, txtDistance,
             txtSlineOver, chkHoAri[0], chkHoAri[1], cmdTxtColor, cmdArColor, cmbDimArrType, txtLineWidth,
             cmdSlineColor, cmbDimSlType, txtSlineWidth, chkDimZeroSupLeft, cmbLayer, txtSlineAng})
        v << Tag(w);
    // A comma within a text would shift all later positions, so "a,b" is saved as "a b".
    QStringList safe;
    for (const QString& x : v)
        safe << QString(x).replace(QLatin1Char(','), QLatin1Char(' '));
    mdlIniFile::WriteIniValue(mdlSystemPath::SettingsIniPath(), section(gbDimEdit), QStringLiteral("FormData"),
                              safe.join(QLatin1Char(',')));
}

// Restores the saved form. The checks come before the first widget is touched, so a missing, short
// or unreadable record leaves the form as it was. Values beyond the 68 expected are ignored.
void frmSettingDim::ReadAttrChgRWDlgPosiAnData()
{
    const QString saved =
        mdlIniFile::ReadIniValue(mdlSystemPath::SettingsIniPath(), section(gbDimEdit), QStringLiteral("FormData"));
    const QStringList v = saved.split(QLatin1Char(','));
    // A short record is not half applied.
    if (saved.isEmpty() || v.size() < kRecordValues)
        return;
    (void)kRecordLeast;
    // Every number must convert, or the record is left alone.
    for (int i : {0, 5, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 22, 23, 24, 25, 29, 30, 31}) {
        bool ok = false;
        // Only the success flag matters here. The listed positions hold colours, switches, the
        // unit and list indexes; sizes and other typed texts are not tested and go back as they
        // were saved.
        v[i].trimmed().toInt(&ok);
        if (!ok)
            return;
    }
    auto num = [&](int i) { return int(std::lround(mdlNumber::LeadingNumber(v[i]))); };
    // A grey box was saved as 0 and comes back unchecked; its restored mark still shows that it
    // carries no value.
    auto chk = [&](QCheckBox* c, int i) { c->setChecked(num(i) == 1); };
    // A saved -1 passes the check above and brings back the no-change display.
    gnDimCol = num(0);
    showColour(cmdTxtColor, gnDimCol);
    txtLetterHeight->setText(v[1]);
    txtLetterWidth->setText(v[2]);
    txtLetterPitchi->setText(v[3]);
    frmEditDim::ShowFont(cmbFont, v[4]);
    chk(chkTextItalic, 5);
    txtBeforeText->setText(v[6]);
    txtAfterText->setText(v[7]);
    txtDimDecimal->setText(v[8]);
    cmbDimRndType->setCurrentIndex(num(9));
    cmbDimTextSepType->setCurrentIndex(num(10));
    chk(chkDimZeroSup, 11);
    chk(chkDimRadiusMark, 12);
    chk(chkDimDiameterMark, 13);
    chk(chkDimFilletMark, 14);
    cmbAngle->setCurrentIndex(num(15));
    txtLineDistrict->setText(v[16]);
    // The range check protects the array from a saved number that is whole but no valid unit.
    if (num(17) >= 0 && num(17) < 3)
        optTani[num(17)]->setChecked(true);
    chk(chkTanki, 18);
    gnDimArwCol = num(19);
    showColour(cmdArColor, gnDimArwCol);
    txtLineWidth->setText(v[20]);
    txtArSize->setText(v[21]);
    // Undoes the + 1 from saving: 4 selects entry 3, and 0 gives -1, which is no selection.
    cmbDimArrType->setCurrentIndex(num(22) - 1);
    cmbStrArw->setCurrentIndex(num(23) - 1);
    cmbDimSlType->setCurrentIndex(num(24) - 1);
    gnDimSlineCol = num(25);
    showColour(cmdSlineColor, gnDimSlineCol);
    txtSlineWidth->setText(v[26]);
    txtDistance->setText(v[27]);
    txtSlineOver->setText(v[28]);
    chk(chkHoAri[0], 29);
    chk(chkHoAri[1], 30);
    chk(chkDimZeroSupLeft, 31);
    mdlZsh2::SelectComboItem(cmbLayer, v[32]);
    txtSlineAng->setText(v[33]);
    // The marks must be restored last, because setText and showColour above clear them.
    const std::initializer_list<QWidget*> marked{
        txtLetterHeight, txtLetterWidth, txtLineDistrict, txtLetterPitchi, cmbFont, chkTextItalic, txtBeforeText,
        txtAfterText, txtDimDecimal, cmbDimRndType, cmbDimTextSepType, chkDimZeroSup, chkDimRadiusMark,
        chkDimDiameterMark, chkDimFilletMark, cmbAngle, optTani[0], chkTanki, cmbStrArw, txtArSize, txtDistance,
        txtSlineOver, chkHoAri[0], chkHoAri[1], cmdTxtColor, cmdArColor, cmbDimArrType, txtLineWidth, cmdSlineColor,
        cmbDimSlType, txtSlineWidth, chkDimZeroSupLeft, cmbLayer, txtSlineAng};
    // 34 values come first, so the marks take positions 34 to 67, and the last one read is the
    // final value of a 68-value record.
    int i = 34;
    for (QWidget* w : marked)
        SetTag(w, v[i++].trimmed());
}

/*
 * Lays out a form of dimension attributes, fills it from the record that DimSettings returns and,
 * on confirm, writes the fields back to that same record. The constructor only creates the
 * controls; Load then fills the lists and shows the values, and has to run before the form is
 * used. Edits live in the controls, and the chosen line colour in lineColour_, until accept calls
 * store, so cancelling leaves the record as it was. The text and arrow colours are displayed but
 * not stored.
 */
#include "frmEditDimOt.h"

#include "frmEditDim.h"
#include "frmUtilSubColor.h"
#include "mdlDialogHost.h"

#include "data/mdlZsh2.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlNumber.h"
#include "settings/mdlSystemMisc.h"
#include "sys/MessageService.h"
#include "data/mdlUniqueSetLine.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

using mdlZsh2::DimSettings;

namespace {

// Lengths and ratios are shown with three decimals, so 2.5 reads 2.500. store parses this text
// rather than the original double, so digits beyond the third are rounded away on confirm.
QString fixed3(double v) { return QString::number(v, 'f', 3); }

}  // namespace

// The helper lambdas create each control with the dialog as parent; adding it to a layout
// installed on a group box then moves it into that box. The combo boxes stay empty here because
// Load fills them.
frmEditDimOt::frmEditDimOt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEditDimOt"));
    setWindowTitle(QStringLiteral("寸法値設定"));
    auto* outer = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    outer->addLayout(groups);
    auto edit = [this](const QString& name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setFixedWidth(70);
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
        return c;
    };
    auto colour = [this](const QString& name) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setFixedSize(24, 18);
        return b;
    };

    auto* value = new QGroupBox(QStringLiteral("寸法値"), this);
    auto* vf = new QFormLayout(value);
    vf->addRow(QStringLiteral("文字色："), cmdTxtColor = colour(QStringLiteral("cmdTxtColor")));
    vf->addRow(QStringLiteral("文字高さ："), txtLetterHeight = edit(QStringLiteral("txtLetterHeight")));
    vf->addRow(QStringLiteral("フォント："), cmbFont = list(QStringLiteral("cmbFont")));
    vf->addRow(QString(), chkTextItalic = check(QStringLiteral("chkTextItalic"), QStringLiteral("斜体")));
    vf->addRow(QStringLiteral("小数桁数："), txtDimDecimal = edit(QStringLiteral("txtDimDecimal")));
    auto* unitRow = new QHBoxLayout;
    // The button ids and the array index both equal the stored Unit: 0 is m, 1 is cm, 2 is mm.
    // Changing the order of unitNames would change the meaning of saved settings.
    auto* units = new QButtonGroup(this);
    const char* unitNames[3] = {"m", "cm", "mm"};
    for (int i = 0; i < 3; ++i) {
        optTani[i] = new QRadioButton(QString::fromUtf8(unitNames[i]), this);
        optTani[i]->setObjectName(QStringLiteral("optTani(%1)").arg(i));
        units->addButton(optTani[i], i);
        unitRow->addWidget(optTani[i]);
    }
    vf->addRow(QStringLiteral("単位："), unitRow);
    vf->addRow(QStringLiteral("単位記号表示"), chkTanki = check(QStringLiteral("chkTanki"), QStringLiteral("有り")));
    vf->addRow(QStringLiteral("縦横比："), txtLetterWidth = edit(QStringLiteral("txtLetterWidth")));
    vf->addRow(QStringLiteral("文字間隔："), txtLetterPitchi = edit(QStringLiteral("txtLetterPitchi")));
    vf->addRow(QStringLiteral("前記号："), txtBeforeText = edit(QStringLiteral("txtBeforeText")));
    vf->addRow(QStringLiteral("後記号："), txtAfterText = edit(QStringLiteral("txtAfterText")));
    vf->addRow(QStringLiteral("寸法線との間隔："), txtLineDistrict = edit(QStringLiteral("txtLineDistrict")));
    vf->addRow(QStringLiteral("丸め方法："), cmbDimRndType = list(QStringLiteral("cmbDimRndType")));
    vf->addRow(QStringLiteral("桁区切り："), cmbDimTextSepType = list(QStringLiteral("cmbDimTextSepType")));
    vf->addRow(QStringLiteral("角度寸法単位："), cmbAngle = list(QStringLiteral("cmbAngle")));
    vf->addRow(QString(), chkDimRadiusMark = check(QStringLiteral("chkDimRadiusMark"), QStringLiteral("半径寸法\"R\"付記")));
    vf->addRow(QString(), chkDimDiameterMark = check(QStringLiteral("chkDimDiameterMark"), QStringLiteral("直径寸法\"φ\"付記")));
    vf->addRow(QString(), chkDimFilletMark = check(QStringLiteral("chkDimFilletMark"), QStringLiteral("面取り寸法\"C\"付記")));
    vf->addRow(QString(), chkDimZeroSup = check(QStringLiteral("chkDimZeroSup"), QStringLiteral("小数以下0非表示")));
    vf->addRow(QString(), chkDimZeroSupLeft = check(QStringLiteral("chkDimZeroSupLeft"), QStringLiteral("ゼロサプレス")));
    groups->addWidget(value);

    auto* right = new QVBoxLayout;
    groups->addLayout(right);
    auto* arrow = new QGroupBox(QStringLiteral("矢印"), this);
    auto* af = new QFormLayout(arrow);
    af->addRow(QStringLiteral("線色："), cmdArColor = colour(QStringLiteral("cmdArColor")));
    af->addRow(QStringLiteral("線種："), cmbDimArrType = list(QStringLiteral("cmbDimArrType")));
    af->addRow(QStringLiteral("タイプ："), cmbStrArw = list(QStringLiteral("cmbStrArw")));
    af->addRow(QStringLiteral("サイズ："), txtArSize = edit(QStringLiteral("txtArSize")));
    af->addRow(QStringLiteral("線幅："), txtLineWidth = edit(QStringLiteral("txtLineWidth")));
    right->addWidget(arrow);
    auto* line = new QGroupBox(QStringLiteral("寸法線/補助線"), this);
    line->setObjectName(QStringLiteral("fraSline"));
    auto* lf = new QFormLayout(line);
    lf->addRow(QStringLiteral("線色："), cmdSlineColor = colour(QStringLiteral("cmdSlineColor")));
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
    right->addWidget(line);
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
    // Confirm goes to the accept override, which stores before it closes. Cancel goes to QDialog's
    // own reject, which touches no settings.
    connect(cmdOK, &QPushButton::clicked, this, &frmEditDimOt::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEditDimOt::reject);
    // Only the line colour is chosen here; the others show what the strip set.
    connect(cmdSlineColor, &QPushButton::clicked, this, [this] {
        frmUtilSubColor picker(this);
        // The picker is a window of its own, so its position is given in screen coordinates,
        // starting from the right edge of the colour button.
        picker.move(cmdSlineColor->mapToGlobal(QPoint(cmdSlineColor->width() + mdlDialogHost::px(50), 0)));
        psys::runModal(&picker);
        // A negative number means nothing was picked, and then both the button and lineColour_
        // keep the old colour. A picked colour waits in lineColour_ until store runs, so
        // cancelling the form still drops it.
        if (picker.gnSetCol >= 0) {
            frmEditDim::ShowColour(cmdSlineColor, picker.gnSetCol);
            lineColour_ = picker.gnSetCol;
        }
    });
}

// The lists are filled before the record is shown, because a combo box can only select an entry it
// already holds. The entries are appended without clearing, so a second call on the same form
// would double them.
void frmEditDimOt::Load()
{
    loaded_ = false;
    // The index, not the label, is the stored arrow type: index 0 reads "10" and indexes 1 to 9
    // read their own number. Type 3 selects "3", and choosing "10" makes store write 0.
    cmbStrArw->addItem(QStringLiteral("10"));
    for (int i = 1; i <= 9; ++i)
        cmbStrArw->addItem(QString::number(i));
    for (QComboBox* c : {cmbDimArrType, cmbDimSlType}) {
        mdlZsh2::AddLineTypeItems(c);
        mdlZsh2::FillLineTypeCombo(c, -1, mdlUniqueSetLine::LineTypePicture(14));
    }
    cmbFont->addItems(mdlSystemMisc::ScreenFontTable());
    cmbDimRndType->addItems({QStringLiteral("四捨五入"), QStringLiteral("切捨て"), QStringLiteral("切上げ")});
    cmbDimTextSepType->addItems({QStringLiteral("無し"), QStringLiteral("カンマ"), QStringLiteral("スペース")});
    cmbAngle->addItems({QStringLiteral("度分秒[  10°30′0″]"), QStringLiteral("度分[  10°30′]"),
                        QStringLiteral("度(60進)[  11°]"), QStringLiteral("度(10進)[ 10.5 ]")});
    // Comes before the record is shown, so that whatever this call puts into a field is replaced
    // by the current dimension settings below.
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
    const auto& s = DimSettings();
    frmEditDim::ShowColour(cmdTxtColor, s.TextColor);
    frmEditDim::ShowColour(cmdArColor, s.ArrowColor);
    frmEditDim::ShowColour(cmdSlineColor, s.SlineColor);
    lineColour_ = s.SlineColor;
    txtLetterHeight->setText(fixed3(s.TextHeight));
    frmEditDim::ShowFont(cmbFont, s.TextFont);
    chkTextItalic->setChecked(s.TextItalic > 0);
    txtDimDecimal->setText(QString::number(s.Decimals));
    // A unit outside 0 to 2 checks no button here, and store changes Unit only for a checked
    // button, so such a value is carried through.
    if (s.Unit >= 0 && s.Unit < 3)
        optTani[s.Unit]->setChecked(true);
    chkTanki->setChecked(s.UnitShown > 0);
    // The field shows the width as a ratio of the height: width 3 at height 4 reads 0.750. A
    // height of zero shows 1 instead of dividing by it.
    txtLetterWidth->setText(fixed3(s.TextHeight != 0 ? s.TextWidth / s.TextHeight : 1));
    txtLetterPitchi->setText(fixed3(s.TextPitch));
    txtBeforeText->setText(s.BeforeStr);
    txtAfterText->setText(s.AfterStr);
    txtLineDistrict->setText(fixed3(s.TextDist));
    // Numbers outside a list are pulled to its nearest end, so a rounding type of 5 shows the
    // third entry. store writes the list index back, so after a confirm the record holds the
    // clamped number.
    cmbDimRndType->setCurrentIndex(std::clamp(int(s.RndType), 0, 2));
    cmbDimTextSepType->setCurrentIndex(std::clamp(int(s.TextSepType), 0, 2));
    cmbAngle->setCurrentIndex(std::clamp(int(s.AngleMode), 0, 3));
    chkDimRadiusMark->setChecked(s.RadiusMark > 0);
    chkDimDiameterMark->setChecked(s.DiameterMark > 0);
    chkDimFilletMark->setChecked(s.FilletMark > 0);
    chkDimZeroSup->setChecked(s.ZeroSup > 0);
    chkDimZeroSupLeft->setChecked(s.LeadingZeroSup > 0);
    // The line type lists are indexed by the line type number itself, limited to 0 to 12, so both
    // need at least 13 entries.
    cmbDimArrType->setCurrentIndex(std::clamp(int(s.ArrowLnType), 0, 12));
    cmbStrArw->setCurrentIndex(std::clamp(int(s.ArrowType), 0, 9));
    txtArSize->setText(fixed3(s.ArrowSize));
    txtLineWidth->setText(QString::number(s.ArrowLnWidth));
    cmbDimSlType->setCurrentIndex(std::clamp(int(s.SlineLnType), 0, 12));
    txtSlineWidth->setText(QString::number(s.SlineLnWidth));
    txtDistance->setText(fixed3(s.SlineDist));
    txtSlineOver->setText(fixed3(s.SlineOver));
    chkHoAri[0]->setChecked(s.SlineS > 0);
    chkHoAri[1]->setChecked(s.SlineE > 0);
    loaded_ = true;
}

// Copies the fields into the record one by one without a range check. It relies on Load having
// run: on a form that was not loaded, the empty lists would give index -1 and the blank fields
// would replace real values.
void frmEditDimOt::store()
{
    auto& s = DimSettings();
    s.TextHeight = mdlNumber::LeadingNumber(txtLetterHeight->text());
    // Needs the new TextHeight from the line above, because the field holds a ratio. With ratio
    // 0.750 and the height changed from 4 to 5, the width becomes 3.75, so the letters keep their
    // proportions.
    s.TextWidth = mdlNumber::LeadingNumber(txtLetterWidth->text()) * s.TextHeight;
    s.TextPitch = mdlNumber::LeadingNumber(txtLetterPitchi->text());
    s.TextFont = cmbFont->currentText();
    s.TextItalic = chkTextItalic->isChecked() ? 1 : 0;
    s.BeforeStr = txtBeforeText->text();
    s.AfterStr = txtAfterText->text();
    // lround goes to the nearest whole number with halves away from zero, so a value of 2.5 is
    // stored as 3 decimals.
    s.Decimals = short(std::lround(mdlNumber::LeadingNumber(txtDimDecimal->text())));
    s.RndType = short(cmbDimRndType->currentIndex());
    s.TextSepType = short(cmbDimTextSepType->currentIndex());
    s.AngleMode = short(cmbAngle->currentIndex());
    s.RadiusMark = chkDimRadiusMark->isChecked() ? 1 : 0;
    s.DiameterMark = chkDimDiameterMark->isChecked() ? 1 : 0;
    s.FilletMark = chkDimFilletMark->isChecked() ? 1 : 0;
    s.ZeroSup = chkDimZeroSup->isChecked() ? 1 : 0;
    s.LeadingZeroSup = chkDimZeroSupLeft->isChecked() ? 1 : 0;
    s.TextDist = mdlNumber::LeadingNumber(txtLineDistrict->text());
    for (int i = 0; i < 3; ++i)
        if (optTani[i]->isChecked())
            s.Unit = short(i);
    s.UnitShown = chkTanki->isChecked() ? 1 : 0;
    s.ArrowLnType = short(cmbDimArrType->currentIndex());
    s.ArrowType = short(cmbStrArw->currentIndex());
    s.SlineLnType = short(cmbDimSlType->currentIndex());
    // A line width that is not a number leaves the width as it was.
    bool ok = false;
    // toInt takes whole numbers only, so "1.5" keeps the old width just as an empty field does. ok
    // is set anew by each call and can serve both fields.
    if (const int w = txtLineWidth->text().trimmed().toInt(&ok); ok)
        s.ArrowLnWidth = short(w);
    if (const int w = txtSlineWidth->text().trimmed().toInt(&ok); ok)
        s.SlineLnWidth = short(w);
    s.ArrowSize = mdlNumber::LeadingNumber(txtArSize->text());
    s.SlineDist = mdlNumber::LeadingNumber(txtDistance->text());
    s.SlineOver = mdlNumber::LeadingNumber(txtSlineOver->text());
    s.SlineS = chkHoAri[0]->isChecked() ? 1 : 0;
    s.SlineE = chkHoAri[1]->isChecked() ? 1 : 0;
    s.SlineColor = short(lineColour_);
}

// The form's own dialog settings are handled first, while the controls still hold what the user
// left, then the record is written and the dialog closes. With loaded_ false the record is left
// alone.
void frmEditDimOt::accept()
{
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    if (loaded_)
        store();
    QDialog::accept();
}

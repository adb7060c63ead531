/*
 * Builds a dialog for text attributes and moves their values between its widgets and two stores.
 * FormInitialize fills the widgets from the shared TextSettings record, while ShowResultValues
 * fills them from the dialog's own fields; accept writes back to the record when gbOtherSet is set
 * and to the fields otherwise. mode() decides which extra entries head the lists, so a list index
 * has meaning only together with the mode in which the list was filled. Widgets also carry a "Tag"
 * marker: user changes clear it or set it to 無, and the attribute-change record saves and restores
 * it with the values.
 */
#include "frmSettingString.h"

#include "frmUtilSubColor.h"
#include "core/TextSettingsRecord.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlUniqueSetLine.h"
#include "data/mdlZsh2.h"
#include "controls/UpDown.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlNumber.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemMisc.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using mdlCommandDefaults::TextSettings;

// Besides being shown, this text is compared in allColoursClicked to tell "no change" from a real
// colour, so it must differ from the empty caption of a coloured button.
const QString frmSettingString::kNoChangeCaption = QStringLiteral("/////////////////");

namespace {
// The one non-empty marker that ReadAttrChgRWDlgPosiAnData accepts; another text there makes it
// refuse the record.
const QString kNo = QStringLiteral("無");
const char* const kTag = "Tag";
// 23 values followed by 26 markers. Adding a field means changing the writer, the reader's indexes
// and this count together.
constexpr int kAttrChgValues = 49;

bool number(const QLineEdit* e, double& v)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    v = t.toDouble(&ok);
    return ok && std::isfinite(v);
}

// A negative number in the box is replaced by its absolute value first.
bool positiveNumber(QLineEdit* e, double& v)
{
    if (!number(e, v))
        return false;
    if (v < 0) {
        v = -v;
        // setText fires textChanged, so this also clears the box's marker. "-2.500" becomes "2.5".
        e->setText(QString::number(v, 'g', 15));
    }
    return true;
}

// Shifts by one turn at most, which covers input from -360 to just under 720: -30 gives 330 and
// 400 gives 40.
double normaliseAngle(double a)
{
    if (a < 0)
        a += 360;
    else if (a >= 360)
        a -= 360;
    // Rounding noise next to a full turn counts as 0, so 359.9995 becomes 0 instead of showing as
    // about 360.
    if (std::fabs(a) < 0.001 || std::fabs(a - 360) < 0.001)
        a = 0;
    return a;
}

QString fixed3(double v) { return QString::number(v, 'f', 3); }

int64_t paletteRgb(int number)
{
    ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    // The open document's palette comes first; the fixed conversion below serves when no drawing
    // control is active.
    if (pw)
        return pw->Doc().PaletteColor(number);
    const quint32 c = mdlSystemMisc::ColourToRGB(number);
    // Swaps the first and third bytes to get the RRGGBB order that showColour prints: 0x336699
    // becomes 0x996633.
    return int64_t(c & 0xFF) << 16 | int64_t((c >> 8) & 0xFF) << 8 | int64_t((c >> 16) & 0xFF);
}

// Reader and writer share this section name; changing it would leave a saved record unread.
QString attrChgSection() { return QStringLiteral("文字列設定frmSettingString_AttrChg"); }

// The clamped count doubles as the picker result that pickColour takes as "no change".
int userColourCount() { return std::clamp(mdlSystemFile::System().Colors.UserCount, 0, 16); }
}  // namespace

// A null widget and a widget without a marker both give an empty string.
QString frmSettingString::Tag(const QWidget* w) { return w ? w->property(kTag).toString() : QString(); }
void frmSettingString::SetTag(QWidget* w, const QString& tag)
{
    if (w)
        w->setProperty(kTag, tag);
}

// Widgets are created first, then laid out, then connected, and loaded last, because loading
// writes into them. Qt's parent ownership deletes them with the dialog.
frmSettingString::frmSettingString(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSettingString"));
    setWindowTitle(QStringLiteral("文字列設定"));
    auto label = [this](int i, const QString& text) {
        lbl_[i] = new QLabel(text, this);
        lbl_[i]->setObjectName(QStringLiteral("lblString(%1)").arg(i));
        return lbl_[i];
    };
    auto edit = [this](int i) {
        imt_[i] = new QLineEdit(this);
        imt_[i]->setObjectName(QStringLiteral("imtString(%1)").arg(i));
        imt_[i]->setFixedWidth(80);
        // textChanged also fires for setText, so filling a box from code clears its marker. Code
        // that restores markers has to do so after the texts.
        connect(imt_[i], &QLineEdit::textChanged, this, [this, i] { SetTag(imt_[i], QString()); });
        return imt_[i];
    };
    auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    auto colourButton = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(60, 20);
        return b;
    };
    // A spin button steps its box by 1 from 0 up to max.
    auto spin = [this](QLineEdit* box, const QString& name, int max) {
        auto* u = new pctl::UpDown(this);
        u->setObjectName(name);
        u->setMin(0);
        u->setMax(max);
        u->setIncrement(1);
        u->setBuddyControl(box);
        return u;
    };
    auto boxWithSpin = [](QLineEdit* box, pctl::UpDown* u) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->addWidget(box);
        row->addWidget(u);
        row->addStretch();
        return row;
    };
    const char* checks[5] = {"斜体", "改行線", "縦書", "枠高優先", "全色"};
    for (int i = 0; i < 5; ++i) {
        ck_[i] = new QCheckBox(QString::fromUtf8(checks[i]), this);
        ck_[i]->setObjectName(QStringLiteral("ckString(%1)").arg(i));
    }
    // The nine boxes must exist before the spin buttons below, which take their pointers as
    // buddies.
    for (int i = 0; i < 9; ++i)
        edit(i);
    // Maps ud_ to boxes: ud_[2] belongs to the angle box, hence its limit of 360 instead of 999.
    // Boxes 3, 7 and 8 get named spin buttons, and box 4, the arrow size, has none.
    const int spinBox[5] = {0, 1, 2, 5, 6};
    for (int i = 0; i < 5; ++i)
        ud_[i] = spin(imt_[spinBox[i]], QStringLiteral("udStr(%1)").arg(i), i == 2 ? 360 : 999);
    udStrFrm = spin(imt_[3], QStringLiteral("udStrFrm"), 999);
    udStrFrmWidth = spin(imt_[7], QStringLiteral("udStrFrmWidth"), 12);
    udStrArwWidth = spin(imt_[8], QStringLiteral("udStrArwWidth"), 12);
    cmbString = combo("cmbString");
    cmbStrFrame = combo("cmbStrFrame");
    cmbStrArw = combo("cmbStrArw");
    cmbStrArwType = combo("cmbStrArwType");
    cmbStrFrameType = combo("cmbStrFrameType");
    cmbLayer = combo("cmbLayer");
    btnStringColor = colourButton("btnStringColor");
    btnArrCol = colourButton("btnArrCol");
    btnFrmCol = colourButton("btnFrmCol");
    lblColor = new QLabel(QStringLiteral("色："), this);
    lblColor->setObjectName(QStringLiteral("lblColor"));
    // Even while hidden, this button holds the text colour's style, caption and marker, which
    // allColoursClicked copies to the other two.
    btnStringColor->hide();
    lblColor->hide();

    // 基本設定
    fraBase = new QGroupBox(QStringLiteral("基本設定"), this);
    fraBase->setObjectName(QStringLiteral("fraBase"));
    auto* gb = new QGridLayout(fraBase);
    gb->addWidget(label(0, QStringLiteral("ﾌｫﾝﾄ ：")), 0, 0);
    gb->addWidget(cmbString, 0, 1, 1, 3);
    gb->addWidget(label(1, QStringLiteral("文字高 ：")), 1, 0);
    gb->addLayout(boxWithSpin(imt_[0], ud_[0]), 1, 1);
    gb->addWidget(label(2, QStringLiteral("縦横比 ：")), 1, 2);
    gb->addLayout(boxWithSpin(imt_[1], ud_[1]), 1, 3);
    gb->addWidget(label(3, QStringLiteral("角度 ：")), 2, 0);
    gb->addLayout(boxWithSpin(imt_[2], ud_[2]), 2, 1);
    gb->addWidget(label(6, QStringLiteral("文字間 ：")), 3, 0);
    gb->addLayout(boxWithSpin(imt_[5], ud_[3]), 3, 1);
    gb->addWidget(label(7, QStringLiteral("行間 ：")), 3, 2);
    gb->addLayout(boxWithSpin(imt_[6], ud_[4]), 3, 3);
    gb->addWidget(ck_[0], 4, 0);
    gb->addWidget(ck_[1], 4, 1);
    gb->addWidget(ck_[2], 4, 2);
    gb->addWidget(ck_[4], 4, 3);
    gb->addWidget(lblColor, 5, 0);
    gb->addWidget(btnStringColor, 5, 1);
    gb->addWidget(label(4, QStringLiteral("レイヤ ：")), 6, 0);
    gb->addWidget(cmbLayer, 6, 1, 1, 3);

    // 文字基準点
    fraPos = new QGroupBox(QStringLiteral("文字基準点"), this);
    fraPos->setObjectName(QStringLiteral("fraPos"));
    auto* gp = new QGridLayout(fraPos);
    const char* points[9] = {"左下", "中下", "右下", "左中", "中中", "右中", "左上", "中上", "右上"};
    for (int i = 0; i < 9; ++i) {
        // The shared parent makes the nine radio buttons one exclusive group.
        opt_[i] = new QRadioButton(QString::fromUtf8(points[i]), fraPos);
        opt_[i]->setObjectName(QStringLiteral("optString(%1)").arg(i));
        // Numbering starts at the bottom row: 0 (左下) lands in grid row 2, column 0, and 7 (中上) in
        // row 0, column 1. The index is what gets stored as the base point, so the order of the
        // names must stay.
        gp->addWidget(opt_[i], 2 - i / 3, i % 3);
        // The group has a single marker, kept on opt_[0] whichever point is clicked.
        connect(opt_[i], &QRadioButton::clicked, this, [this] { SetTag(opt_[0], QString()); });
    }

    // 文字枠設定
    fraFrame = new QGroupBox(QStringLiteral("文字枠設定"), this);
    fraFrame->setObjectName(QStringLiteral("fraFrame"));
    auto* gf = new QGridLayout(fraFrame);
    gf->addWidget(label(8, QStringLiteral("文字枠 ：")), 0, 0);
    gf->addWidget(cmbStrFrame, 0, 1);
    gf->addWidget(ck_[3], 1, 0);
    gf->addWidget(label(5, QStringLiteral("枠高 ：")), 1, 1);
    gf->addLayout(boxWithSpin(imt_[3], udStrFrm), 1, 2);
    gf->addWidget(label(11, QStringLiteral("枠色 ：")), 2, 0);
    gf->addWidget(btnFrmCol, 2, 1);
    gf->addWidget(label(9, QStringLiteral("線種 ：")), 3, 0);
    gf->addWidget(cmbStrFrameType, 3, 1);
    auto* lfw = new QLabel(QStringLiteral("線幅 ："), this);
    lfw->setObjectName(QStringLiteral("lblFrameWidth"));
    gf->addWidget(lfw, 3, 2);
    gf->addLayout(boxWithSpin(imt_[7], udStrFrmWidth), 3, 3);

    // 引出線設定
    fraArrow = new QGroupBox(QStringLiteral("引出線設定"), this);
    fraArrow->setObjectName(QStringLiteral("fraArrow"));
    auto* ga = new QGridLayout(fraArrow);
    auto* la = new QLabel(QStringLiteral("引出矢印 ："), this);
    ga->addWidget(la, 0, 0);
    ga->addWidget(cmbStrArw, 0, 1);
    auto* ls = new QLabel(QStringLiteral("ｻｲｽﾞ ："), this);
    ga->addWidget(ls, 0, 2);
    ga->addWidget(imt_[4], 0, 3);
    ga->addWidget(label(10, QStringLiteral("線色 ：")), 1, 0);
    ga->addWidget(btnArrCol, 1, 1);
    auto* lat = new QLabel(QStringLiteral("線種 ："), this);
    lat->setObjectName(QStringLiteral("lblArrowType"));
    ga->addWidget(lat, 2, 0);
    ga->addWidget(cmbStrArwType, 2, 1);
    auto* law = new QLabel(QStringLiteral("線幅 ："), this);
    law->setObjectName(QStringLiteral("lblArrowWidth"));
    ga->addWidget(law, 2, 2);
    ga->addLayout(boxWithSpin(imt_[8], udStrArwWidth), 2, 3);

    cmdOK = new QPushButton(QStringLiteral("確定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK, &QPushButton::clicked, this, &frmSettingString::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSettingString::reject);

    auto* top = new QGridLayout(this);
    top->addWidget(fraBase, 0, 0);
    top->addWidget(fraPos, 1, 0);
    top->addWidget(fraArrow, 0, 1);
    top->addWidget(fraFrame, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    top->addLayout(buttons, 2, 0, 1, 2);
    // The window follows the layout's size hint and cannot be resized by hand.
    top->setSizeConstraint(QLayout::SetFixedSize);

    // Markers: every user change of a control clears its own.
    for (int i = 0; i < 5; ++i)
        connect(ck_[i], &QCheckBox::clicked, this, [this, i] { SetTag(ck_[i], QString()); });
    connect(ck_[4], &QCheckBox::clicked, this, &frmSettingString::allColoursClicked);
    connect(ck_[3], &QCheckBox::clicked, this, &frmSettingString::frameFixClicked);
    // activated likewise skips setCurrentIndex, so selections made by code keep the marker.
    for (QComboBox* c : {cmbString, cmbStrFrame})
        connect(c, &QComboBox::activated, this, [c] { SetTag(c, QString()); });
    connect(cmbLayer, &QComboBox::activated, this, [this] {
        // Choosing the empty layer entry is an explicit "none" and is marked 無, not cleared.
        SetTag(cmbLayer, cmbLayer->currentText().isEmpty() ? kNo : QString());
    });
    for (QComboBox* c : {cmbStrArw, cmbStrArwType, cmbStrFrameType})
        connect(c, &QComboBox::activated, this, [c] { SetTag(c, c->currentIndex() == 0 ? kNo : QString()); });
    connect(btnStringColor, &QPushButton::clicked, this, [this] { pickColour(TextCol); });
    connect(btnArrCol, &QPushButton::clicked, this, [this] { pickColour(ArrowCol); });
    connect(btnFrmCol, &QPushButton::clicked, this, [this] { pickColour(FrameCol); });

    // Load.
    loaded_ = false;
    // Must precede FormInitialize, because the lists are built from mode(). If a mode flag changes
    // later, the lists have to be filled again before an index is converted.
    gbOtherSet = gbAttrChg = false;
    FormInitialize();
    loaded_ = true;
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, true, true);
}

// gbOtherSet outranks gbEditString. 0 edits the shared settings record, 1 edits a string, and 2 is
// the remaining case, whose lists get an extra blank or 無し entry.
int frmSettingString::mode() const
{
    if (gbOtherSet)
        return 0;
    if (gbEditString)
        return 1;
    return 2;
}

// Refills the lists for the current mode and drops earlier selections in the frame, arrow and line
// type lists, so callers select their values afterwards.
void frmSettingString::ComboInitialize()
{
    const auto& ts = TextSettings();
    cmbString->clear();
    const QStringList& fonts = mdlSystemMisc::ScreenFontTable();
    cmbString->addItems(fonts);
    int found = -1;
    for (int i = 0; i < fonts.size(); ++i)
        if (fonts[i].compare(ts.Font, Qt::CaseInsensitive) == 0)
            found = i;
    // Without a match the second font is taken if there are two or more, the first if there is
    // one, and -1 if the table is empty.
    cmbString->setCurrentIndex(found >= 0 ? found : (fonts.size() > 1 ? 1 : fonts.size() - 1));

    cmbStrFrame->clear();
    cmbStrFrame->addItems({QStringLiteral("無し"), QStringLiteral("四角 □"), QStringLiteral("三角 △"), QStringLiteral("逆三角 ▽"),
                           QStringLiteral("長円"), QStringLiteral("円 ○"), QStringLiteral("六角形①"),
                           QStringLiteral("六角形②"), QStringLiteral("下線 ＿")});
    cmbStrFrame->setCurrentIndex(0);

    const int m = mode();
    cmbStrArw->clear();
    if (m == 0) {
        // In mode 0 "10" takes index 0, so for "1" to "9" the index equals the number shown.
        cmbStrArw->addItem(QStringLiteral("10"));
    } else {
        if (m == 2)
            cmbStrArw->addItem(QStringLiteral("空白"));
        cmbStrArw->addItem(QStringLiteral("引き出し線無し"));
        cmbStrArw->addItem(QStringLiteral("矢印無し"));
        // Index of 矢印無し: 2 in mode 2, where 空白 and 引き出し線無し come before it, and 1 in mode 1.
        NO_LINE_INDEX = short(m == 2 ? 2 : 1);
    }
    for (int i = 1; i <= 9; ++i)
        cmbStrArw->addItem(QString::number(i));
    // No arrow is selected until a caller picks one; the store methods skip an index of -1 for it.
    cmbStrArw->setCurrentIndex(-1);
    if (m != 0) {
        mdlZsh2::FillLayerCombo(cmbLayer, m == 1 ? 2 : 1, true);
    } else if (cmbLayer->count() == 0) {
        // Other-settings keeps the list of the first load with its empty entry chosen.
        mdlZsh2::FillLayerCombo(cmbLayer, 1, true);
    }
    const int chain = mdlWorkFile::ThreeDotChainLineType(mdlWorkFile::CurrentWorkSettings());
    for (QComboBox* c : {cmbStrArwType, cmbStrFrameType}) {
        c->clear();
        if (m == 2)
            c->addItem(QStringLiteral("無し"));
        mdlZsh2::AddLineTypeItems(c);
        // In mode 2 無し occupies index 0, which is why the chain line type is passed one higher.
        mdlZsh2::FillLineTypeCombo(c, m == 2 ? chain + 1 : -1, mdlUniqueSetLine::LineTypePicture(14));
        c->setCurrentIndex(-1);
    }
}

void frmSettingString::showColour(QPushButton* b, int number)
{
    // A negative number stands for "no change": no background and the slash caption.
    if (number < 0) {
        b->setStyleSheet(QString());
        b->setText(kNoChangeCaption);
        return;
    }
    const int64_t rgb = paletteRgb(number);
    // Padding to six digits keeps the style sheet colour valid: 0xFF becomes #0000ff, where an
    // unpadded "ff" would not be a colour.
    b->setStyleSheet(QStringLiteral("background-color: #%1;").arg(qulonglong(rgb & 0xFFFFFF), 6, 16, QLatin1Char('0')));
    // The empty caption is what marks the button as holding a real colour.
    b->setText(QString());
}

// Loading also tidies the shared record itself: angle, frame size and both spacings may be
// corrected in place, even if the user then cancels.
void frmSettingString::FormInitialize()
{
    // First, because the selections below are checked against the number of list entries.
    ComboInitialize();
    auto& ts = TextSettings();
    imt_[0]->setText(fixed3(ts.Height));
    // The record holds an absolute width but the box shows its ratio to the height: height 4 and
    // width 3 show 0.75. A zero height leaves the box unchanged, avoiding a division by zero.
    if (ts.Height != 0)
        imt_[1]->setText(QString::number(mdlNumber::RoundDecimal(ts.Width / ts.Height, 3, 5), 'g', 10));
    ts.Angle = normaliseAngle(ts.Angle);
    imt_[2]->setText(fixed3(ts.Angle));
    ck_[0]->setChecked(ts.Italic != 0);
    ck_[1]->setChecked(ts.Underline != 0);
    ck_[2]->setChecked(ts.Vertical != 0);
    if (ts.BasePoint >= 0 && ts.BasePoint < 9)
        opt_[ts.BasePoint]->setChecked(true);
    cmbStrFrame->setCurrentIndex(ts.FrameType >= 0 && ts.FrameType < cmbStrFrame->count() ? ts.FrameType : -1);
    showColour(btnStringColor, ts.TextColor);
    ck_[3]->setChecked(ts.FrameFixed != 0);
    // A frame size below 1 takes the text height: with height 3.5, a stored 0 becomes 3.5.
    if (ts.FrameSize < 1)
        ts.FrameSize = ts.Height;
    imt_[3]->setText(fixed3(ts.FrameSize));
    showColour(btnFrmCol, ts.FrameColor);
    // An index outside the list clears the selection, so a bad stored value shows as blank.
    auto select = [](QComboBox* c, int index) { c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1); };
    select(cmbStrArw, ts.ArrowType + arrowOffset());
    select(cmbStrArwType, ts.ArrowLnType + lineOffset());
    select(cmbStrFrameType, ts.FrameLnType + lineOffset());
    imt_[4]->setText(fixed3(ts.ArrowSize));
    showColour(btnArrCol, ts.ArrowColor);
    if (ts.Pitch < 0)
        ts.Pitch = 0;
    if (ts.LinePitch < 0)
        ts.LinePitch = 0;
    imt_[5]->setText(fixed3(ts.Pitch));
    imt_[6]->setText(fixed3(ts.LinePitch));
    // setChecked does not emit clicked, so the frame height controls are enabled or disabled by
    // this direct call.
    frameFixClicked();
}

// Expects lists already filled for the current mode, since it does not rebuild them. Box markers
// are cleared on the way when a text changes, so a caller that sets markers does it after this.
void frmSettingString::ShowResultValues()
{
    mdlZsh2::SelectComboItem(cmbString, gcFont);
    imt_[0]->setText(fixed3(gdStringHeight));
    if (gdStringHeight != 0)
        imt_[1]->setText(QString::number(mdlNumber::RoundDecimal(gdStringWidth / gdStringHeight, 3, 5), 'g', 10));
    imt_[2]->setText(fixed3(gdStringAng));
    imt_[3]->setText(fixed3(gdFrameSize));
    imt_[4]->setText(fixed3(gnArrowSize));
    imt_[5]->setText(fixed3(gdStringDist));
    imt_[6]->setText(fixed3(gdLineDist));
    imt_[7]->setText(QString::number(gnFrameWidth));
    imt_[8]->setText(QString::number(gnArrowWidth));
    ck_[0]->setChecked(gnItalic != 0);
    ck_[1]->setChecked(gnUnderLine != 0);
    ck_[2]->setChecked(gndir != 0);
    ck_[3]->setChecked(gnFrameFix != 0);
    if (gnPosition >= 0 && gnPosition < 9)
        opt_[gnPosition]->setChecked(true);
    cmbStrFrame->setCurrentIndex(gnFrameType >= 0 && gnFrameType < cmbStrFrame->count() ? gnFrameType : -1);
    auto select = [](QComboBox* c, int index) { c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1); };
    // The sign is dropped before the lookup, so -2 and 2 select the same entry.
    select(cmbStrArw, std::abs(gnArrowType) + arrowOffset());
    select(cmbStrArwType, std::abs(gnArrowLnType) + lineOffset());
    select(cmbStrFrameType, std::abs(gnFrameLnType) + lineOffset());
    showColour(btnStringColor, gnStringColor);
    showColour(btnArrCol, gnArrowColor);
    showColour(btnFrmCol, gnFrameColor);
    mdlZsh2::SelectComboItem(cmbLayer, gcTextLayerName);
    frameFixClicked();
}

// Copies the widgets to the dialog's fields without looking at the markers; whoever applies the
// fields has to consult Tag for that. A box that is blank or not a number leaves its field as it
// was.
void frmSettingString::StoreResultValues()
{
    if (!loaded_)
        return;
    double v = 0;
    // Height goes before width, since the ratio is multiplied by the new height: 4 and 0.75 store
    // a width of 3.
    if (positiveNumber(imt_[0], v))
        gdStringHeight = v;
    if (positiveNumber(imt_[1], v))
        gdStringWidth = gdStringHeight * v;
    if (number(imt_[2], v))
        gdStringAng = normaliseAngle(v);
    gcFont = cmbString->currentText();
    gnItalic = ck_[0]->isChecked();
    gnUnderLine = ck_[1]->isChecked();
    gndir = ck_[2]->isChecked();
    gnFrameFix = ck_[3]->isChecked();
    for (int i = 0; i < 9; ++i)
        if (opt_[i]->isChecked()) {
            gnPosition = short(i);
            break;
        }
    // No selection is stored as -1, which ShowResultValues turns back into no selection.
    gnFrameType = short(cmbStrFrame->currentIndex());
    if (number(imt_[3], v))
        gdFrameSize = v;
    if (cmbStrArw->currentIndex() >= 0)
        gnArrowType = short(cmbStrArw->currentIndex() - arrowOffset());
    if (positiveNumber(imt_[4], v))
        gnArrowSize = v;
    if (number(imt_[5], v))
        gdStringDist = v;
    if (number(imt_[6], v))
        gdLineDist = v;
    gcTextLayerName = cmbLayer->currentText();
    if (number(imt_[7], v))
        gnFrameWidth = short(std::lround(v));
    if (number(imt_[8], v))
        gnArrowWidth = short(std::lround(v));
    if (cmbStrArwType->currentIndex() >= 0)
        gnArrowLnType = short(cmbStrArwType->currentIndex() - lineOffset());
    if (cmbStrFrameType->currentIndex() >= 0)
        gnFrameLnType = short(cmbStrFrameType->currentIndex() - lineOffset());
    // Colours the user did not touch keep their field; a picked "no change" arrives as -1.
    if (chosenSet_[ArrowCol])
        gnArrowColor = chosen_[ArrowCol];
    if (chosenSet_[FrameCol])
        gnFrameColor = chosen_[FrameCol];
    if (chosenSet_[TextCol])
        gnStringColor = chosen_[TextCol];
}

// The counterpart for the shared record, which accept calls only when gbOtherSet is set, that is
// in mode 0.
void frmSettingString::StoreTextSettingsValues()
{
    if (!loaded_)
        return;
    auto& ts = TextSettings();
    double v = 0;
    if (positiveNumber(imt_[0], v))
        ts.Height = v;
    if (positiveNumber(imt_[1], v))
        ts.Width = ts.Height * v;
    if (number(imt_[2], v))
        ts.Angle = normaliseAngle(v);
    ts.Font = cmbString->currentText();
    ts.Italic = ck_[0]->isChecked();
    ts.Underline = ck_[1]->isChecked();
    ts.Vertical = ck_[2]->isChecked();
    for (int i = 0; i < 9; ++i)
        if (opt_[i]->isChecked()) {
            ts.BasePoint = short(i);
            break;
        }
    // Here a missing selection is stored as 0, the 無し entry.
    ts.FrameType = short(std::max(0, cmbStrFrame->currentIndex()));
    ts.FrameFixed = ck_[3]->isChecked();
    if (number(imt_[3], v))
        ts.FrameSize = v;
    if (cmbStrArw->currentIndex() >= 0)
        ts.ArrowType = short(cmbStrArw->currentIndex());
    if (positiveNumber(imt_[4], v))
        ts.ArrowSize = v;
    if (number(imt_[5], v))
        ts.Pitch = v;
    if (number(imt_[6], v)) {
        ts.LinePitch = v;
        // Shows the stored number in short form, so "2.500" turns into "2.5".
        imt_[6]->setText(QString::number(v, 'g', 15));
    }
    if (number(imt_[7], v))
        ts.FrameLnWidth = short(std::lround(v));
    if (number(imt_[8], v))
        ts.ArrowLnWidth = short(std::lround(v));
    if (cmbStrArwType->currentIndex() >= 0)
        ts.ArrowLnType = short(cmbStrArwType->currentIndex());
    if (cmbStrFrameType->currentIndex() >= 0)
        ts.FrameLnType = short(cmbStrFrameType->currentIndex());
    if (chosenSet_[TextCol])
        ts.TextColor = chosen_[TextCol];
    if (chosenSet_[FrameCol])
        ts.FrameColor = chosen_[FrameCol];
    if (chosenSet_[ArrowCol])
        ts.ArrowColor = chosen_[ArrowCol];
    ts.LayerName = cmbLayer->currentText();
}

void frmSettingString::accept()
{
    double v = 0;
    // Runs before the store so the height cannot end as zero. It catches negative input too: -5
    // becomes 0.001 and never reaches the sign change in positiveNumber.
    if (number(imt_[0], v) && v < 0.001)
        imt_[0]->setText(QStringLiteral("0.001"));
    if (gbOtherSet)
        StoreTextSettingsValues();
    else
        StoreResultValues();
    for (QPushButton* b : {btnStringColor, btnArrCol, btnFrmCol})
        b->setText(QString());
    // Sent after the store, so a handler that reads the values finds the new ones.
    mdlManageCommand::SendEventAction(EvtText, QStringLiteral("__subDlgOK__"), 0, 0, 0, 0);
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    gbCancel = false;
    hide();
    QDialog::accept();
}

// Writes no values back; gbCancel is what tells a caller 取消 from 確定.
void frmSettingString::reject()
{
    gbCancel = true;
    QDialog::reject();
}

QPushButton* frmSettingString::colourButton(Colour c) const
{
    return c == TextCol ? btnStringColor : c == ArrowCol ? btnArrCol : btnFrmCol;
}

// Keeps the pick in chosen_ and chosenSet_ only; the fields or the record change when a store
// method runs.
void frmSettingString::pickColour(Colour c)
{
    QPushButton* b = colourButton(c);
    frmUtilSubColor picker(this);
    if (gbAttrChg)
        picker.AttrChgFormInitialize();
    QWidget* frame = b->parentWidget();
    // 50 / 15 is integer division and gives 3, so for the 60 by 20 button the picker opens 63
    // pixels right of and 20 below its top left corner.
    const QPoint corner = b->mapToGlobal(QPoint(b->width() + 50 / 15, b->height()));
    picker.move(corner);
    Q_UNUSED(frame);
    psys::runModal(&picker);
    const int n = userColourCount();
    // A negative result means nothing was picked, so colour, caption and marker stay.
    if (picker.gnSetCol < 0)
        return;
    // With a user count of 8, a result of 8 means "no change" and is kept as -1, while a result of
    // 3 colours the button.
    if (picker.gnSetCol == n) {
        b->setStyleSheet(QString());
        SetTag(b, kNo);
        b->setText(kNoChangeCaption);
        chosen_[c] = -1;
    } else {
        showColour(b, picker.gnSetCol);
        SetTag(b, QString());
        chosen_[c] = picker.gnSetCol;
    }
    chosenSet_[c] = true;
}

// Checking 全色 copies the text colour to the leader and the frame. Unchecking only enables their
// controls again; the copied colours remain.
void frmSettingString::allColoursClicked()
{
    SetTag(ck_[4], QString());
    const bool on = ck_[4]->isChecked();
    if (on) {
        // A colour picked in this session takes precedence over the stored one.
        const short text = chosenSet_[TextCol] ? chosen_[TextCol] : gnStringColor;
        chosen_[ArrowCol] = chosen_[FrameCol] = text;
        for (QPushButton* b : {btnArrCol, btnFrmCol}) {
            b->setStyleSheet(btnStringColor->styleSheet());
            b->setText(btnStringColor->text());
        }
        if (btnStringColor->text() != kNoChangeCaption) {
            SetTag(btnArrCol, QString());
            SetTag(btnFrmCol, QString());
            chosenSet_[ArrowCol] = chosenSet_[FrameCol] = true;
        } else {
            SetTag(btnArrCol, Tag(btnStringColor));
            SetTag(btnFrmCol, Tag(btnStringColor));
            // With "no change" on the text button, the other two count as chosen only if the user
            // picked that state, so an untouched dialog does not overwrite their stored colours.
            chosenSet_[ArrowCol] = chosenSet_[FrameCol] = chosenSet_[TextCol];
        }
    }
    for (QWidget* w : {static_cast<QWidget*>(lbl_[10]), static_cast<QWidget*>(lbl_[11]), static_cast<QWidget*>(btnArrCol),
                       static_cast<QWidget*>(btnFrmCol)})
        w->setEnabled(!on);
}

// The loading methods call this too, to match the frame height controls to the check box, so the
// marker of ck_[3] is cleared there as well.
void frmSettingString::frameFixClicked()
{
    SetTag(ck_[3], QString());
    const bool on = ck_[3]->isChecked();
    lbl_[5]->setEnabled(on);
    imt_[3]->setEnabled(on);
    udStrFrm->setEnabled(on);
}

// The order of values here is a file format: ReadAttrChgRWDlgPosiAnData finds them by position,
// values at 0 to 22 and their markers at 23 to 48.
void frmSettingString::WriteAttrChgRWDlgPosiAnData()
{
    QStringList v;
    // The arrow index is saved one higher so that no selection (-1) becomes 0; index 2 is saved as
    // 3.
    v << cmbString->currentText() << QString::number(cmbStrFrame->currentIndex()) << QString::number(cmbStrArw->currentIndex() + 1);
    for (int i = 0; i <= 6; ++i)
        v << imt_[i]->text();
    for (int i = 0; i <= 2; ++i)
        v << QString::number(ck_[i]->checkState() == Qt::PartiallyChecked ? 2 : ck_[i]->isChecked() ? 1 : 0);
    // If no base point is checked, 0 is saved, the same as 左下.
    int pos = 0;
    for (int i = 0; i < 9; ++i)
        if (opt_[i]->isChecked())
            pos = i;
    // Colours come from the fields and not from chosen_, so a fresh pick is saved only after
    // StoreResultValues has run. Note that box 8 goes before box 7.
    v << QString::number(pos) << QString::number(gnArrowColor) << QString::number(gnFrameColor) << QString::number(gnStringColor)
      << QString::number(ck_[3]->isChecked() ? 1 : 0) << cmbLayer->currentText() << imt_[8]->text() << imt_[7]->text()
      << QString::number(cmbStrArwType->currentIndex() + 1) << QString::number(cmbStrFrameType->currentIndex() + 1);
    v << Tag(cmbString) << Tag(cmbStrFrame) << Tag(cmbStrArw);
    for (int i = 0; i <= 6; ++i)
        v << Tag(imt_[i]);
    for (int i = 0; i <= 2; ++i)
        v << Tag(ck_[i]);
    // The three colour markers are written twice; the reader counts on both sets, so removing one
    // would shift the markers after it and change the total.
    v << Tag(opt_[0]) << Tag(btnArrCol) << Tag(btnFrmCol) << Tag(btnStringColor) << Tag(btnArrCol) << Tag(btnFrmCol)
      << Tag(btnStringColor) << Tag(ck_[3]) << Tag(cmbLayer) << Tag(imt_[8]) << Tag(imt_[7]) << Tag(cmbStrArwType)
      << Tag(cmbStrFrameType);
    mdlIniFile::WriteIniValue(mdlSystemPath::SettingsIniPath(), attrChgSection(), QStringLiteral("FormData"), v.join(QLatin1Char(',')));
}

// Checks the whole record before touching a widget, so a refused record leaves the dialog as it
// was. The lists must already be filled for the mode, because saved indexes are applied to them
// directly.
void frmSettingString::ReadAttrChgRWDlgPosiAnData()
{
    const QString data = mdlIniFile::ReadIniValue(mdlSystemPath::SettingsIniPath(), attrChgSection(), QStringLiteral("FormData"));
    if (data.isEmpty())
        return;
    const QStringList v = data.split(QLatin1Char(','));
    // A record of another length (a "," in a font or layer name shifts it) or with a value that
    // does not convert is left alone as a whole.
    if (v.size() != kAttrChgValues)
        return;
    int n[kAttrChgValues] = {};
    // Positions of the integer values; the skipped ones are texts such as the font, the layer and
    // the box contents.
    for (int i : {1, 2, 10, 11, 12, 13, 14, 15, 16, 17, 21, 22}) {
        bool ok = false;
        n[i] = v[i].trimmed().toInt(&ok);
        if (!ok)
            return;
    }
    for (int i = 23; i < kAttrChgValues; ++i)
        if (!v[i].isEmpty() && v[i] != kNo)
            return;
    mdlZsh2::SelectComboItem(cmbString, v[0]);
    if (n[1] >= 0 && n[1] < cmbStrFrame->count())
        cmbStrFrame->setCurrentIndex(n[1]);
    // Undoes the + 1 of the writer: 3 selects index 2. A saved 0 leaves the current arrow
    // selection in place.
    if (n[2] - 1 >= 0 && n[2] - 1 < cmbStrArw->count())
        cmbStrArw->setCurrentIndex(n[2] - 1);
    for (int i = 0; i <= 6; ++i)
        imt_[i]->setText(v[3 + i]);
    for (int i = 0; i <= 2; ++i)
        ck_[i]->setCheckState(n[10 + i] == 2 ? Qt::PartiallyChecked : n[10 + i] ? Qt::Checked : Qt::Unchecked);
    if (n[13] >= 0 && n[13] < 9)
        opt_[n[13]]->setChecked(true);
    // Goes straight into the fields, so restored colours do not count as picks in chosenSet_.
    gnArrowColor = short(n[14]);
    gnFrameColor = short(n[15]);
    gnStringColor = short(n[16]);
    showColour(btnArrCol, gnArrowColor);
    showColour(btnFrmCol, gnFrameColor);
    showColour(btnStringColor, gnStringColor);
    ck_[3]->setChecked(n[17] != 0);
    mdlZsh2::SelectComboItem(cmbLayer, v[18]);
    imt_[8]->setText(v[19]);
    imt_[7]->setText(v[20]);
    if (n[21] - 1 < cmbStrArwType->count())
        cmbStrArwType->setCurrentIndex(std::max(-1, n[21] - 1));
    if (n[22] - 1 < cmbStrFrameType->count())
        cmbStrFrameType->setCurrentIndex(std::max(-1, n[22] - 1));
    // Same order as the markers in the writer, with the colour buttons listed twice; the second
    // value is the one that stays.
    QWidget* marked[26] = {cmbString, cmbStrFrame, cmbStrArw, imt_[0], imt_[1], imt_[2], imt_[3], imt_[4], imt_[5],
                           imt_[6], ck_[0], ck_[1], ck_[2], opt_[0], btnArrCol, btnFrmCol, btnStringColor, btnArrCol,
                           btnFrmCol, btnStringColor, ck_[3], cmbLayer, imt_[8], imt_[7], cmbStrArwType, cmbStrFrameType};
    // Last on purpose: the setText calls above clear the box markers, so restoring them earlier
    // would lose them.
    for (int i = 0; i < 26; ++i)
        SetTag(marked[i], v[23 + i]);
}

/*
 * Runs a docked strip of controls that edits the shared dimension settings for the running
 * command. DockStrip creates the strip and Load fills it from the defaults and the ini file; input
 * then goes through StoreDimStripValues into DimSettings and CurrentExtras, which outlive the
 * strip. ReleaseStrip deletes the strip, and its destructor saves the values under the number of
 * the command. While loaded_ is false, signals raised by filling the controls store nothing. The
 * static getters also answer when no strip is docked.
 */
#include "frmEditDim.h"

#include "frmEditDimOt.h"
#include "frmUtilSubColor.h"
#include "mdlDialogHost.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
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

#include <QButtonGroup>
#include <QPointer>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

using mdlZsh2::DimSettings;

namespace {

const QString kUp = QStringLiteral("__subDlgUP__");
constexpr int kFormDataValues = 43;
// A record with fewer values is ignored as a whole. Values 37 to 42 are read one by one, each if
// the record is long enough.
constexpr int kFormDataBase = 37;  // values 0-36 are always there

// Kept inside a function so that it is built on first use, whatever the order in which static
// objects of the program are initialised.
std::function<void()>& copyHook()
{
    static std::function<void()> f;
    return f;
}
std::function<frmEditDim::Extras()>& defaultsHook()
{
    static std::function<frmEditDim::Extras()> f;
    return f;
}

// Without a registered copy hook DimSettings stays as it is, whereas the extras fall back to their
// initial values.
void copyDefaults()
{
    if (copyHook())
        copyHook()();
    frmEditDim::CurrentExtras() = defaultsHook() ? defaultsHook()() : frmEditDim::Extras{};
}

// The whole text has to be a number: "12.5 " passes, "12mm" does not. Qt also converts "inf" and
// "nan", hence the finite test. v is overwritten even on failure, so callers must look at the
// result first.
bool number(const QString& text, double& v)
{
    bool ok = false;
    v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v);
}

QString fixed3(double v) { return QString::number(v, 'f', 3); }

QComboBox* combo(const QString& name, QWidget* parent, bool editable, int width)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(editable);
    c->setFixedWidth(width);
    return c;
}

// Runs during static initialisation, so the rule is in place before a strip is created. Its form
// name is the object name that the constructor sets.
const bool g_registered = [] {
    mdlDialogSettings::DialogRule r;
    r.FormName = QStringLiteral("frmEditDim");
    r.Exact = true;
    r.Custom = frmEditDim::PersistValues;
    mdlDialogSettings::RegisterDialogRule(r);
    return true;
}();

}  // namespace

namespace {
// A QPointer turns null by itself when the strip is destroyed by its Qt parent instead of
// ReleaseStrip, so the getters do not follow a dangling pointer.
QPointer<frmEditDim>& current()
{
    static QPointer<frmEditDim> p;
    return p;
}

// Puts a new text at the front of the history and cuts the list to ten entries from its end, so an
// eleventh text pushes out the last one. A text that is already listed, in whatever case, keeps
// its place.
void remember(QComboBox* c)
{
    const QString t = c->currentText().trimmed();
    if (t.isEmpty())
        return;
    if (c->findText(t, Qt::MatchFixedString) >= 0)
        return;
    // Changing the items can change the edit text, and that signal leads to StoreDimStripValues;
    // the text is put back before signals are on again.
    c->blockSignals(true);
    c->insertItem(0, t);
    while (c->count() > 10)
        c->removeItem(c->count() - 1);
    c->setEditText(t);
    c->blockSignals(false);
}
}  // namespace

// extras is a set of bits: 1 shows the mode buttons, 4 the series controls, and 2 adds the sum box
// but has an effect only together with 4. So 5 shows modes and series controls without the sum
// box, and 7 shows them all.
void frmEditDim::DockStrip(short extras)
{
    // The old strip has to go first: its destructor saves values that Load may be about to read
    // for the new one.
    ReleaseStrip();
    auto* strip = new frmEditDim(mdlDialogHost::MainWindow());
    current() = strip;
    strip->Load();
    for (QRadioButton* o : strip->optDimMode)
        o->setVisible(extras & 1);
    if (extras & 4)
        strip->ShowSeriesControls(extras & 2);
    mdlDialogHost::DockDialog(strip, 0);
}

void frmEditDim::ReleaseStrip()
{
    if (frmEditDim* s = current()) {
        // Cleared before the deletion, so that a getter called meanwhile already answers as if no
        // strip were docked. The strip is then undocked while it still exists.
        current() = nullptr;
        mdlDialogHost::ReleaseDockedDialog();
        // The values are saved by the destructor.
        delete s;
    }
}

frmEditDim* frmEditDim::Current() { return current(); }

// The fallback is the same text that ShowDimStripValues selects for an empty layer name.
QString frmEditDim::LayerText()
{
    return current() ? current()->cmbLayer->currentText() : QStringLiteral("カレント");
}
QString frmEditDim::DecimalText() { return current() ? current()->txtDimDecimal->currentText() : QString(); }
// Without a strip the answer is 2, the index of the free mode, whatever the extras hold.
short frmEditDim::Mode() { return current() ? CurrentExtras().Mode : short(2); }
bool frmEditDim::Sum() { return current() && current()->chkSum->isChecked(); }
bool frmEditDim::FreeAngle() { return current() && current()->chkDimSerFreeAng->isChecked(); }
double frmEditDim::ParallelSpacing() { return CurrentExtras().ParallelDist; }

// Adds the current texts to the drop-down histories, which are written to the ini file when the
// strip is destroyed. The spacing takes part only for a series.
void frmEditDim::RememberHistories(bool series)
{
    frmEditDim* s = current();
    if (!s)
        return;
    remember(s->txtLetterHeight);
    remember(s->txtDimDecimal);
    if (series)
        remember(s->txtDimSpan);
    remember(s->txtSlineAng);
}

// Takes effect at the next copyDefaults, so it has to be called before a strip is docked; a strip
// already loaded is not refreshed.
void frmEditDim::SetDefaultsSource(std::function<void()> copy, std::function<Extras()> defaults)
{
    copyHook() = std::move(copy);
    defaultsHook() = std::move(defaults);
}

frmEditDim::Extras& frmEditDim::CurrentExtras()
{
    static Extras e;
    return e;
}

// The number goes into the Tag property even without a drawing, when the face turns black. A
// palette value of 0x0000FF gives the style colour #ff0000.
void frmEditDim::ShowColour(QPushButton* b, int n)
{
    b->setProperty("Tag", QString::number(n));
    const ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    const qint64 rgb = pw ? pw->Doc().PaletteColor(n) : 0;
    // Stored as Windows colours: red in the low byte.
    const QColor c(int(rgb & 0xff), int((rgb >> 8) & 0xff), int((rgb >> 16) & 0xff));
    b->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(c.name()));
}

// A stored font that the list lacks is inserted at the front. Otherwise another font would stay
// selected, and the next store would replace the saved one. An empty name keeps the selection.
void frmEditDim::ShowFont(QComboBox* c, const QString& font)
{
    if (font.isEmpty())
        return;
    if (c->findText(font) < 0)
        c->insertItem(0, font);
    c->setCurrentIndex(c->findText(font));
}

// Builds and connects the controls but fills in no values; Load has to follow before the strip is
// used.
frmEditDim::frmEditDim(QWidget* parent) : QWidget(parent)
{
    (void)g_registered;
    setObjectName(QStringLiteral("frmEditDim"));
    setAutoFillBackground(true);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(2);
    auto* first = new QHBoxLayout;
    auto* second = new QHBoxLayout;
    rows->addLayout(first);
    rows->addLayout(second);
    // The helper lambdas add to the layout this pointer names, so changing it further down moves
    // the following controls to the second line.
    QHBoxLayout* row = first;
    auto label = [&](const QString& t) {
        auto* l = new QLabel(t, this);
        row->addWidget(l);
        return l;
    };
    auto check = [&](const QString& name, const QString& t) {
        auto* c = new QCheckBox(t, this);
        c->setObjectName(name);
        row->addWidget(c);
        return c;
    };
    auto button = [&](const QString& name) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setFixedSize(24, 18);
        row->addWidget(b);
        return b;
    };
    label(QStringLiteral("文字高さ："));
    txtLetterHeight = combo(QStringLiteral("txtLetterHeight"), this, true, 60);
    row->addWidget(txtLetterHeight);
    label(QStringLiteral("小数桁数："));
    txtDimDecimal = combo(QStringLiteral("txtDimDecimal"), this, true, 50);
    row->addWidget(txtDimDecimal);
    label(QStringLiteral("ﾌｫﾝﾄ："));
    cmbFont = combo(QStringLiteral("cmbFont"), this, false, 130);
    row->addWidget(cmbFont);
    label(QStringLiteral("文字色："));
    cmdTxtColor = button(QStringLiteral("cmdTxtColor"));
    chkTextItalic = check(QStringLiteral("chkTextItalic"), QStringLiteral("斜体"));
    label(QStringLiteral("単位"));
    // The unit and mode buttons share one parent. Without a group for each set, Qt would treat all
    // six as exclusive, and choosing a mode would clear the unit.
    auto* units = new QButtonGroup(this);
    const char* unitNames[3] = {"m", "cm", "mm"};
    for (int i = 0; i < 3; ++i) {
        optTani[i] = new QRadioButton(QString::fromUtf8(unitNames[i]), this);
        optTani[i]->setObjectName(QStringLiteral("optTani(%1)").arg(i));
        units->addButton(optTani[i], i);
        row->addWidget(optTani[i]);
    }
    chkTanki = check(QStringLiteral("chkTanki"), QStringLiteral("記号有り"));
    chkDimAllColorSet = check(QStringLiteral("chkDimAllColorSet"), QStringLiteral("全色"));
    label(QStringLiteral("レイヤ ："));
    cmbLayer = combo(QStringLiteral("cmbLayer"), this, false, 120);
    row->addWidget(cmbLayer);
    cmdSetting = new QPushButton(QStringLiteral("その他設定"), this);
    cmdSetting->setObjectName(QStringLiteral("cmdSetting"));
    row->addWidget(cmdSetting);
    row->addStretch();

    row = second;
    label(QStringLiteral("矢印 線色："));
    cmdArColor = button(QStringLiteral("cmdArColor"));
    label(QStringLiteral("線種："));
    cmbDimArrType = combo(QStringLiteral("cmbDimArrType"), this, false, 50);
    row->addWidget(cmbDimArrType);
    label(QStringLiteral("タイプ："));
    cmbStrArw = combo(QStringLiteral("cmbStrArw"), this, false, 50);
    row->addWidget(cmbStrArw);
    label(QStringLiteral("補助線 有無："));
    chkHoAri[0] = check(QStringLiteral("chkHoAri(0)"), QStringLiteral("始点側"));
    chkHoAri[1] = check(QStringLiteral("chkHoAri(1)"), QStringLiteral("終点側"));
    label(QStringLiteral("角度："));
    txtSlineAng = combo(QStringLiteral("txtSlineAng"), this, true, 70);
    row->addWidget(txtSlineAng);
    auto* modes = new QButtonGroup(this);
    const char* modeNames[3] = {"水平", "垂直", "フリー"};
    for (int i = 0; i < 3; ++i) {
        optDimMode[i] = new QRadioButton(QString::fromUtf8(modeNames[i]), this);
        optDimMode[i]->setObjectName(QStringLiteral("optDimMode(%1)").arg(i));
        // Hidden until DockStrip is called with bit 1.
        optDimMode[i]->setVisible(false);
        modes->addButton(optDimMode[i], i);
        row->addWidget(optDimMode[i]);
    }
    chkSum = check(QStringLiteral("chkSum"), QStringLiteral("集計"));
    lblDimSpan = label(QStringLiteral("並列間隔："));
    lblDimSpan->setObjectName(QStringLiteral("lblDimSpan"));
    txtDimSpan = combo(QStringLiteral("txtDimSpan"), this, true, 60);
    row->addWidget(txtDimSpan);
    chkDimSerFreeAng = check(QStringLiteral("chkDimSerFreeAng"), QStringLiteral("自由角度"));
    for (QWidget* w : {static_cast<QWidget*>(chkSum), static_cast<QWidget*>(lblDimSpan),
                       static_cast<QWidget*>(txtDimSpan), static_cast<QWidget*>(chkDimSerFreeAng)})
        w->setVisible(false);
    row->addStretch();

    // Typing stores at once and keeps the focus in the box, whereas picking an entry also returns
    // the focus to the input box.
    for (QComboBox* c : {txtLetterHeight, txtDimDecimal, txtDimSpan}) {
        connect(c, &QComboBox::editTextChanged, this, [this] { store(); });
        connect(c, qOverload<int>(&QComboBox::activated), this, [this] { storeAndFocus(); });
    }
    connect(txtSlineAng, &QComboBox::editTextChanged, this, [this] { clampAngle(); });
    connect(txtSlineAng, qOverload<int>(&QComboBox::activated), this, [this] { storeAndFocus(); });
    // activated and clicked come from the user and not from setCurrentIndex or setChecked, so
    // showing stored values does not trigger a store through these connections.
    for (QComboBox* c : {cmbFont, cmbLayer, cmbStrArw, cmbDimArrType})
        connect(c, qOverload<int>(&QComboBox::activated), this, [this] { storeAndFocus(); });
    for (QCheckBox* c : {chkTextItalic, chkDimAllColorSet, chkTanki, chkHoAri[0], chkHoAri[1], chkSum})
        connect(c, &QCheckBox::clicked, this, [this] { storeAndFocus(); });
    for (QRadioButton* o : {optTani[0], optTani[1], optTani[2], optDimMode[0], optDimMode[1], optDimMode[2]})
        connect(o, &QRadioButton::clicked, this, [this] { storeAndFocus(); });
    connect(chkDimSerFreeAng, &QCheckBox::clicked, this, [this] {
        // Stored before the event is sent, so a command that reads the settings in response finds
        // the new state.
        store();
        mdlManageCommand::SendEventAction(EvtText, kUp, 0, 0, 0, 0);
        mdlZsh2::FocusInputBox();
    });
    connect(cmdTxtColor, &QPushButton::clicked, this, [this] { pickColour(cmdTxtColor, colours_[0]); });
    connect(cmdArColor, &QPushButton::clicked, this, [this] { pickColour(cmdArColor, colours_[1]); });
    connect(cmdSetting, &QPushButton::clicked, this, [this] { otherSettings(); });
    for (QComboBox* c : {txtLetterHeight, txtDimDecimal, txtDimSpan, txtSlineAng})
        if (c->lineEdit())
            connect(c->lineEdit(), &QLineEdit::returnPressed, this, [this] { storeAndFocus(); });
}

// A strip that was never loaded is not saved, since its empty lists and texts would replace the
// stored ones. The save belongs in this body: here the object is still a frmEditDim, so the cast
// in PersistValues works, and the child controls still exist.
frmEditDim::~frmEditDim()
{
    if (loaded_)
        mdlDialogSettings::ManageDialogSettings(false, this, QString(), false, false, true);
}

// The order matters. The command number selects the ini section, the defaults come before the
// restore so that stored values win, and the lists must be filled before an entry can be selected
// in them.
void frmEditDim::Load()
{
    loaded_ = false;
    commandNo_ = mdlManageCommand::RunningCommandNumber();
    copyDefaults();
    FillDimStripLists();
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), false, false, true);
    ShowDimStripValues();
    loaded_ = true;
}

void frmEditDim::FillDimStripLists()
{
    cmbStrArw->clear();
    // "12" stands first so that the index equals the stored arrow type: type 0 shows as 12, type 3
    // as 3.
    cmbStrArw->addItem(QStringLiteral("12"));
    for (int i = 1; i <= 11; ++i)
        cmbStrArw->addItem(QString::number(i));
    cmbDimArrType->clear();
    mdlZsh2::AddLineTypeItems(cmbDimArrType);
    mdlZsh2::FillLineTypeCombo(cmbDimArrType, -1, mdlUniqueSetLine::LineTypePicture(14));
    cmbFont->clear();
    cmbFont->addItems(mdlSystemMisc::ScreenFontTable());
    if (cmbFont->count() > 0)
        cmbFont->setCurrentIndex(0);
    mdlZsh2::FillLayerCombo(cmbLayer, 0, false);
}

void frmEditDim::ShowSeriesControls(bool sum)
{
    chkSum->setVisible(sum);
    lblDimSpan->setVisible(true);
    txtDimSpan->setVisible(true);
    chkDimSerFreeAng->setVisible(true);
}

// The reverse of StoreDimStripValues. Callers must set loaded_ to false first, otherwise the first
// setEditText would store controls that still show old values over the settings not yet shown.
void frmEditDim::ShowDimStripValues()
{
    const auto& s = DimSettings();
    const Extras& e = CurrentExtras();
    ShowColour(cmdTxtColor, s.TextColor);
    ShowColour(cmdArColor, s.ArrowColor);
    txtLetterHeight->setEditText(fixed3(s.TextHeight));
    txtDimDecimal->setEditText(QString::number(s.Decimals));
    ShowFont(cmbFont, s.TextFont);
    mdlZsh2::SelectComboItem(cmbLayer, s.LayerName.isEmpty() ? QStringLiteral("カレント") : s.LayerName);
    chkTextItalic->setChecked(s.TextItalic > 0);
    chkDimAllColorSet->setChecked(e.AllColours > 0);
    chkTanki->setChecked(s.UnitShown > 0);
    chkHoAri[0]->setChecked(s.SlineS > 0);
    chkHoAri[1]->setChecked(s.SlineE > 0);
    // A number from the ini file can be out of range; the buttons then stay as they are.
    if (s.Unit >= 0 && s.Unit < 3)
        optTani[s.Unit]->setChecked(true);
    if (e.Mode >= 0 && e.Mode < 3)
        optDimMode[e.Mode]->setChecked(true);
    // Clamped for the same reason: with twelve entries a stored 20 selects index 11.
    cmbStrArw->setCurrentIndex(std::clamp(int(s.ArrowType), 0, cmbStrArw->count() - 1));
    cmbDimArrType->setCurrentIndex(std::clamp(int(s.ArrowLnType), 0, cmbDimArrType->count() - 1));
    txtDimSpan->setEditText(QString::number(e.ParallelDist));
    // Blocked because clampAngle listens to this text and could rewrite it.
    txtSlineAng->blockSignals(true);
    txtSlineAng->setEditText(fixed3(s.TextAngle));
    txtSlineAng->blockSignals(false);
    if (::Plotweaver* pw = mdlGlobal::ActiveDrawingControl())
        pw->Doc().DimAngle(s.TextAngle);
    chkDimSerFreeAng->setChecked(e.FreeAngle > 0);
    // StoreDimStripValues takes the colours from these slots, not from the buttons. The third has
    // no button on the strip and simply carries its value through.
    colours_[0] = s.TextColor;
    colours_[1] = s.ArrowColor;
    colours_[2] = s.SlineColor;
}

// Copies the controls into the shared settings together, whichever of them changed. The sum box is
// left out; Sum() and PersistValues read it directly.
void frmEditDim::StoreDimStripValues()
{
    if (!loaded_)
        return;
    auto& s = DimSettings();
    Extras& e = CurrentExtras();
    // Taken before the height is overwritten, so that the letters keep their proportions: height
    // 2.5 with width 2 gives 0.8, and a new height of 5 then gives width 4. A height of 0 has no
    // ratio, so 1 is used.
    const double ratio = s.TextHeight != 0 ? s.TextWidth / s.TextHeight : 1;
    s.TextHeight = mdlNumber::LeadingNumber(txtLetterHeight->currentText());
    s.TextWidth = ratio * s.TextHeight;
    s.TextFont = cmbFont->currentText();
    s.TextItalic = chkTextItalic->isChecked() ? 1 : 0;
    e.AllColours = chkDimAllColorSet->isChecked() ? 1 : 0;
    s.Decimals = short(std::lround(mdlNumber::LeadingNumber(txtDimDecimal->currentText())));
    for (int i = 0; i < 3; ++i)
        if (optTani[i]->isChecked())
            s.Unit = short(i);
    s.UnitShown = chkTanki->isChecked() ? 1 : 0;
    s.ArrowLnType = short(cmbDimArrType->currentIndex());
    s.ArrowType = short(cmbStrArw->currentIndex());
    s.SlineS = chkHoAri[0]->isChecked() ? 1 : 0;
    s.SlineE = chkHoAri[1]->isChecked() ? 1 : 0;
    s.TextColor = short(colours_[0]);
    s.ArrowColor = short(colours_[1]);
    s.SlineColor = short(colours_[2]);
    // One colour for all: text colour 3 also becomes the arrow and SlineColor value. The slots in
    // colours_ keep their own picks, so unticking the box stores those again unless
    // ShowDimStripValues has reloaded the slots in between.
    if (e.AllColours) {
        s.ArrowColor = s.TextColor;
        s.SlineColor = s.TextColor;
    }
    e.ParallelDist = mdlNumber::LeadingNumber(txtDimSpan->currentText());
    s.LayerName = cmbLayer->currentText();
    for (int i = 0; i < 3; ++i)
        if (optDimMode[i]->isChecked())
            e.Mode = short(i);
    s.TextAngle = mdlNumber::LeadingNumber(txtSlineAng->currentText());
    if (::Plotweaver* pw = mdlGlobal::ActiveDrawingControl()) {
        pw->Doc().DimAngle(s.TextAngle);
        pw->ReDraw();
    }
    e.FreeAngle = chkDimSerFreeAng->isChecked() ? 1 : 0;
}

void frmEditDim::store() { StoreDimStripValues(); }

void frmEditDim::storeAndFocus()
{
    mdlDialogHost::SetDialogBusy(false);
    StoreDimStripValues();
    mdlZsh2::FocusInputBox();
}

// Keeps the angle between -89 and 89: typing 120 turns the text into "89.000". A text that is not
// a number yet, such as a lone "-", is left alone so that typing can go on.
void frmEditDim::clampAngle()
{
    double v = 0;
    if (number(txtSlineAng->currentText(), v) && (v < -89 || v > 89)) {
        // Without the block the corrected text would call this method again.
        txtSlineAng->blockSignals(true);
        txtSlineAng->setEditText(fixed3(v < -89 ? -89 : 89));
        txtSlineAng->blockSignals(false);
    }
    store();
}

// slot is the entry of colours_ that belongs to the button; store() passes it on to the settings.
// If nothing was picked, the slot keeps its value and the focus still returns to the input box.
void frmEditDim::pickColour(QPushButton* button, int& slot)
{
    frmUtilSubColor picker(mdlDialogHost::MainWindow());
    const QPoint at = button->mapToGlobal(QPoint(button->width() + mdlDialogHost::px(50), 0));
    picker.move(at);
    psys::runModal(&picker);
    if (picker.gnSetCol >= 0) {
        ShowColour(button, picker.gnSetCol);
        slot = picker.gnSetCol;
    }
    store();
    mdlZsh2::FocusInputBox();
}

void frmEditDim::otherSettings()
{
    {
        // The inner block destroys the dialog before the strip is refreshed, so settings written
        // up to that moment are shown as well.
        frmEditDimOt dlg(mdlDialogHost::MainWindow());
        dlg.Load();
        psys::runModal(&dlg);
    }
    // The dialog works on the shared settings. Storing is switched off during the refresh, or the
    // old control texts would overwrite what was just changed there.
    loaded_ = false;
    ShowDimStripValues();
    loaded_ = true;
    mdlZsh2::FocusInputBox();
}

// Handles both directions: with restore false it writes the settings and histories, with true it
// reads them into the settings. The controls get their values afterwards from ShowDimStripValues,
// except for the histories and the sum box, which are set here.
void frmEditDim::PersistValues(QWidget* form, bool restore, const QString&)
{
    auto* s = qobject_cast<frmEditDim*>(form);
    if (!s)
        return;
    const QString ini = mdlSystemPath::SettingsIniPath();
    // The layer is shared by every dimension command, the rest kept per command.
    const QString section = QStringLiteral("(frmEditDim)");
    // Command 12, for example, uses section "(frmEditDim)12", while the layer stays in
    // "(frmEditDim)".
    const QString lists = section + QString::number(s->commandNo_);
    const QString data = QStringLiteral("FormData");
    auto& d = DimSettings();
    Extras& e = CurrentExtras();
    QList<QComboBox*> listed{s->txtLetterHeight, s->txtDimDecimal, s->txtDimSpan, s->txtSlineAng};
    // Fifteen significant digits keep a typed 0.1 as "0.1"; seventeen would show its binary
    // remainder.
    auto r = [](double v) { return QString::number(v, 'g', 15); };
    auto i2 = [](int v) { return QString::number(v); };
    if (!restore) {
        mdlIniFile::WriteIniValue(ini, section, data, d.LayerName);
        for (QComboBox* c : listed) {
            QStringList items;
            for (int i = 0; i < c->count(); ++i)
                items << c->itemText(i);
            mdlIniFile::WriteIniValue(ini, lists, c->objectName(), items.join(QLatin1Char(',')));
        }
        const double ratio = d.TextHeight != 0 ? d.TextWidth / d.TextHeight : 1;
        // The position of a value is the file format, since the restore part reads by index; a new
        // value may only be appended. Positions 28 and 29 are written as 0 and skipped on reading.
        // Position 1 holds the ratio of width to height instead of the width.
        const QStringList v{r(d.TextHeight), r(ratio), r(d.TextDist), r(d.TextPitch), d.TextFont, i2(d.TextItalic),
                            d.ToleStr1, d.ToleStr2, d.BeforeStr, d.AfterStr, i2(d.Decimals), i2(d.RndType),
                            i2(d.TextSepType), i2(d.ZeroSup), i2(d.RadiusMark), i2(d.DiameterMark), i2(d.FilletMark),
                            i2(d.AngleMode), i2(d.Unit), i2(d.UnitShown), i2(d.LeadingZeroSup), i2(d.ArrowType),
                            r(d.ArrowSize), r(d.SlineDist), r(d.SlineOver), i2(d.SlineS), i2(d.SlineE),
                            i2(d.TextColor), i2(0), i2(0), i2(d.ArrowColor), i2(d.ArrowLnType), i2(d.ArrowLnWidth),
                            i2(d.SlineColor), i2(d.SlineLnType), i2(d.SlineLnWidth), r(e.ParallelDist),
                            i2(s->chkSum->isChecked() ? 1 : 0), i2(e.Mode), i2(e.AllColours), r(d.TextAngle),
                            i2(e.FreeAngle), i2(e.KeepLastValues)};
        // Commas inside a text would shift every later value: they are written as blanks.
        QStringList safe;
        for (const QString& x : v)
            safe << QString(x).replace(QLatin1Char(','), QLatin1Char(' '));
        mdlIniFile::WriteIniValue(ini, lists, data, safe.join(QLatin1Char(',')));
        return;
    }
    const QString layer = mdlIniFile::ReadIniValue(ini, section, data);
    if (!layer.isEmpty())
        d.LayerName = layer;
    for (QComboBox* c : listed) {
        const QString items = mdlIniFile::ReadIniValue(ini, lists, c->objectName());
        if (items.isEmpty())
            continue;
        // Replacing the items changes the edit text, so it is kept and put back, with signals
        // blocked to avoid a store.
        const QString text = c->currentText();
        c->blockSignals(true);
        c->clear();
        c->addItems(items.split(QLatin1Char(',')));
        c->setEditText(text);
        c->blockSignals(false);
    }
    const QString saved = mdlIniFile::ReadIniValue(ini, lists, data);
    // Nothing is saved for this command yet, so it starts from the defaults. The shared layer is
    // set once more because copying the defaults may have replaced it.
    if (saved.isEmpty()) {
        copyDefaults();
        if (!layer.isEmpty())
            d.LayerName = layer;
        return;
    }
    const QStringList v = saved.split(QLatin1Char(','));
    if (v.size() < kFormDataBase)
        return;  // a record cut short is not half applied
    auto num = [&](int i, double& out) { return number(v[i], out); };
    // A field that is not a number leaves its setting as it was, so one bad value does not spoil
    // the others. Whole numbers are rounded: "2.6" gives 3.
    auto sh = [&](int i, short& out) {
        double x = 0;
        if (num(i, x))
            out = short(std::lround(x));
    };
    auto db = [&](int i, double& out) {
        double x = 0;
        if (num(i, x))
            out = x;
    };
    db(0, d.TextHeight);
    double ratio = 0;
    // Needs the height read just before: 2.5 with ratio 0.8 gives width 2. An unreadable ratio
    // leaves the width alone.
    if (num(1, ratio))
        d.TextWidth = d.TextHeight * ratio;
    db(2, d.TextDist);
    db(3, d.TextPitch);
    // Texts are taken as they stand, so an empty field clears the setting.
    d.TextFont = v[4];
    sh(5, d.TextItalic);
    d.ToleStr1 = v[6];
    d.ToleStr2 = v[7];
    d.BeforeStr = v[8];
    d.AfterStr = v[9];
    sh(10, d.Decimals);
    sh(11, d.RndType);
    sh(12, d.TextSepType);
    sh(13, d.ZeroSup);
    sh(14, d.RadiusMark);
    sh(15, d.DiameterMark);
    sh(16, d.FilletMark);
    sh(17, d.AngleMode);
    sh(18, d.Unit);
    sh(19, d.UnitShown);
    sh(20, d.LeadingZeroSup);
    sh(21, d.ArrowType);
    db(22, d.ArrowSize);
    db(23, d.SlineDist);
    db(24, d.SlineOver);
    sh(25, d.SlineS);
    sh(26, d.SlineE);
    sh(27, d.TextColor);
    sh(30, d.ArrowColor);
    sh(31, d.ArrowLnType);
    sh(32, d.ArrowLnWidth);
    sh(33, d.SlineColor);
    sh(34, d.SlineLnType);
    sh(35, d.SlineLnWidth);
    db(36, e.ParallelDist);
    // The sum state has no field in the settings and lives in the check box itself, so it is
    // restored straight into the control.
    if (v.size() > 37)
        s->chkSum->setChecked(v[37].trimmed() == QLatin1String("1"));
    if (v.size() > 38)
        sh(38, e.Mode);
    if (v.size() > 39)
        sh(39, e.AllColours);
    if (v.size() > 40)
        db(40, d.TextAngle);
    if (v.size() > 41)
        sh(41, e.FreeAngle);
    if (v.size() > 42)
        sh(42, e.KeepLastValues);
    (void)kFormDataValues;
}

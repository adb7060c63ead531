/*
 * Runs the print dialog, which works directly on the shared printer state rather than on a private
 * copy. Opening notes the current printer and its settings; picking a printer or changing its
 * properties alters the shared state at once. cmdOk copies the choices into public result members
 * and sets gnRet to 1. If gnRet is still 0 when the dialog is destroyed, the printer noted at
 * opening is put back, so the caller must read the results before that.
 */
#include "frmFilePrint.h"

#include "frmFilePrintCol.h"
#include "frmFilePrintLW.h"
#include "core/mdlDrawingHeader.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlNumber.h"
#include "settings/mdlPrinter.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlSystemSettings.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Serves as window title and also as the first part of the section that holds the offsets, so
// changing the text loses the stored ones.
const QString kCaption = QStringLiteral("印刷");
const QString kOffsetRecord = QStringLiteral("出力基準点のオフセット量");

// On failure v is overwritten with 0, so callers must test the result before using it.
bool number(const QString& s, double& v)
{
    bool ok = false;
    v = s.trimmed().toDouble(&ok);
    return ok;
}

// Writes nine decimals and strips trailing zeros and a bare point: 0.005 gives "0.005" and 2 gives
// "2". The loop stops once the point is gone, which protects the zeros of a whole number such as
// 100. A factor that rounds to zero at nine decimals comes out as "0".
QString formatFactor(double v)
{
    QString s = QString::number(v, 'f', 9);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
        s.chop(1);
    return s;
}

}  // namespace

// Returns the short side in millimetres for A0 to A10 and B0 to B10, with the number as index into
// the table: "A3" gives 297 and " b4 " gives 257. The B row follows the JIS sizes, not the ISO
// ones. Other names give 0, which callers must treat as unknown.
double frmFilePrint::PaperShortSide(const QString& name)
{
    static const double a[] = {841, 594, 420, 297, 210, 148, 105, 74, 52, 37, 26};
    static const double b[] = {1030, 728, 515, 364, 257, 182, 128, 91, 64, 45, 32};
    const QString n = name.trimmed().toUpper();
    if (n.size() < 2 || (n[0] != QLatin1Char('A') && n[0] != QLatin1Char('B')))
        return 0;
    bool ok = false;
    const int i = n.mid(1).toInt(&ok);
    if (!ok || i < 0 || i > 10)
        return 0;
    return n[0] == QLatin1Char('A') ? a[i] : b[i];
}

// Reads a scale written as a fraction or a plain number: "1/50" gives 0.02 and "0.5" gives 0.5.
// Unreadable text, a zero divisor or more than one slash gives 0, so 0 has to be treated as no
// scale.
double frmFilePrint::ScaleFactor(const QString& text)
{
    const QString t = text.trimmed();
    double a = 0, b = 0;
    if (t.contains(QLatin1Char('/'))) {
        const QStringList p = t.split(QLatin1Char('/'));
        if (p.size() != 2 || !number(p[0], a) || !number(p[1], b) || b == 0)
            return 0;
        return a / b;
    }
    return number(t, a) ? a : 0;
}

frmFilePrint::frmFilePrint(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFilePrint"));
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* top = new QVBoxLayout(this);
    auto* printerRow = new QHBoxLayout;
    printerRow->addWidget(new QLabel(QStringLiteral("プリンタ名:"), this));
    cmbPrinter = new QComboBox(this);
    printerRow->addWidget(cmbPrinter, 1);
    auto* property = new QPushButton(QStringLiteral("ﾌﾟﾛﾊﾟﾃｨ..."), this);
    printerRow->addWidget(property);
    top->addLayout(printerRow);

    modeFrame_ = new QGroupBox(QStringLiteral("出力ﾓｰﾄﾞ"), this);
    auto* modeRow = new QHBoxLayout(modeFrame_);
    optMode[0] = new QRadioButton(QStringLiteral("全画面"), modeFrame_);
    optMode[1] = new QRadioButton(QStringLiteral("縮尺指定 :"), modeFrame_);
    modeRow->addWidget(optMode[0]);
    modeRow->addWidget(optMode[1]);
    top->addWidget(modeFrame_);

    auto* scaleFrame = new QGroupBox(QStringLiteral("出力ｽｹｰﾙ"), this);
    auto* scaleRow = new QGridLayout(scaleFrame);
    lblScale = new QLabel(scaleFrame);
    cmbScale = new QComboBox(scaleFrame);
    imScale = new QLineEdit(scaleFrame);
    scaleRow->addWidget(lblScale, 0, 0);
    scaleRow->addWidget(new QLabel(QStringLiteral("→"), scaleFrame), 0, 1);
    scaleRow->addWidget(cmbScale, 0, 2);
    scaleRow->addWidget(imScale, 1, 0, 1, 3);
    top->addWidget(scaleFrame);

    auto* offsetFrame = new QGroupBox(QStringLiteral("出力基準点のオフセット"), this);
    auto* offsetRow = new QGridLayout(offsetFrame);
    imOfSet[0] = new QLineEdit(QStringLiteral("0"), offsetFrame);
    imOfSet[1] = new QLineEdit(QStringLiteral("0"), offsetFrame);
    offsetRow->addWidget(new QLabel(QStringLiteral("横方向＋－："), offsetFrame), 0, 0);
    offsetRow->addWidget(imOfSet[0], 0, 1);
    offsetRow->addWidget(new QLabel(QStringLiteral("縦方向＋－："), offsetFrame), 1, 0);
    offsetRow->addWidget(imOfSet[1], 1, 1);
    top->addWidget(offsetFrame);

    auto* buttons = new QHBoxLayout;
    auto* lineSet = new QPushButton(QStringLiteral("線巾設定..."), this);
    auto* colourSet = new QPushButton(QStringLiteral("線色設定..."), this);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    auto* ok = new QPushButton(QStringLiteral("確定"), this);
    ok->setDefault(true);
    buttons->addWidget(lineSet);
    buttons->addWidget(colourSet);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    top->addLayout(buttons);

    // Opening.
    auto& st = mdlPrinter::State();
    // The state may already hold a printer from earlier use; it is loaded here only when there is
    // none.
    if (!st.Printer)
        mdlPrinter::LoadPrinterDevMode();
    if (st.Printer)
        openingPrinter_ = st.Printer->printerName();
    // With 0 the call fills the buffer from the current printer settings; with 1, as in the
    // destructor, the buffer is put back.
    mdlPrinter::AccessPrinterDevMode(0, openingDevMode_);
    cmbPrinter->addItems(QPrinterInfo::availablePrinterNames());
    mdlZsh2::SelectComboItem(cmbPrinter, openingPrinter_);

    Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    if (pw) {
        mdlDrawingHeader::LoadDrawingLayerState(pw);
        mdlDrawingHeader::LoadCurrentDrawingSettings(pw);
    }
    // The first two characters are enough for the sizes in the list below, so a longer name is
    // reduced to a form such as "A3".
    const QString paper = mdlNumber::GetPaperSizeName(mdlGlobal::CurrentDrawingSettings().Paper).left(2);
    lblScale->setText(paper);
    cmbScale->addItems({"A0", "A1", "A2", "A3", "A4", "B0", "B1", "B2", "B3", "B4", "B5"});
    // findText gives -1 for a paper outside the list, and the first entry is used instead.
    // paperIndex_ keeps the drawing's own paper as the reference for later scale changes.
    paperIndex_ = std::max(0, cmbScale->findText(paper));
    cmbScale->setCurrentIndex(paperIndex_);
    imScale->setText(QStringLiteral("1/") + QString::number(mdlGlobal::DrawingScaleDenominator()));
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
    // Cleared before the offsets are filled in, so the flag stands for edits by the user and not
    // for loading.
    offsetsChanged_ = false;
    loadOffsets();
    // The scale mode is forced after the settings were loaded and the frame with the choice is
    // hidden, so the user cannot switch to the whole-screen mode here.
    optMode[1]->setChecked(true);
    modeFrame_->hide();
    // Both dialogs are created once and live as long as this one, so their values survive being
    // closed and cmdOk can read them even if they were never opened.
    LineWidths = new frmFilePrintLW(this);
    Colours = new frmFilePrintCol(this);

    // The handler needs one button only, since toggled fires when it is checked and when the other
    // one unchecks it. Capturing by value matters because scaleFrame is a local pointer.
    connect(optMode[0], &QRadioButton::toggled, this, [=](bool whole) {
        imScale->setEnabled(!whole);
        cmbScale->setEnabled(!whole);
        lblScale->setEnabled(!whole);
        scaleFrame->setEnabled(!whole);
    });
    connect(cmbScale, &QComboBox::activated, this, [this] { cmbScaleClick(); });
    connect(cmbPrinter, &QComboBox::activated, this, [this] { cmbPrinterClick(); });
    connect(property, &QPushButton::clicked, this, [this] { cmdProperty(); });
    for (QLineEdit* box : imOfSet)
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (ready_)
                offsetsChanged_ = true;
        });
    connect(lineSet, &QPushButton::clicked, this, [this] { cmdLineSet(0); });
    connect(colourSet, &QPushButton::clicked, this, [this] { cmdLineSet(1); });
    connect(ok, &QPushButton::clicked, this, [this] { cmdOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel(); });
    ready_ = true;
}

// Covers the cancel button, the window's close button and every other way out that did not pass
// through cmdOk.
frmFilePrint::~frmFilePrint()
{
    if (gnRet == 0) {
        // Cancelled: the printer at opening comes back with its settings.
        auto& st = mdlPrinter::State();
        // A new QPrinter is built only if the user switched to a different one. If the system no
        // longer knows the printer noted at opening, the current one stays.
        if (st.Printer && st.Printer->printerName() != openingPrinter_ && !openingPrinter_.isEmpty()) {
            const QPrinterInfo info = QPrinterInfo::printerInfo(openingPrinter_);
            if (!info.isNull())
                st.Printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        }
        // Comes after the printer has been put back, since the settings belong to that printer. It
        // also undoes property changes made without switching printers.
        if (!openingDevMode_.isEmpty())
            mdlPrinter::AccessPrinterDevMode(1, openingDevMode_);
    }
}

QString frmFilePrint::offsetSection() const { return kCaption + kOffsetRecord; }

// Looks in three places: the system settings give the base, an entry for the current drawing
// replaces it, and without such an entry the offsets last stored by this dialog are used.
void frmFilePrint::loadOffsets()
{
    const auto& sys = mdlSystemSettings::Values();
    imOfSet[0]->setText(QString::number(sys.OffSetMoveX));
    imOfSet[1]->setText(QString::number(sys.OffSetMoveY));
    bool applied = false;
    const QString name = mdlDrawingTable::GetCurrentDrawingName();
    if (!name.isEmpty()) {
        // The key is the drawing name up to its first blank, so "P-01 plan" is looked up as
        // "P-01".
        const QString key = name.section(QLatin1Char(' '), 0, 0);
        const QString v = mdlIniFile::ReadIniValue(mdlSystemPath::AreaWorkFolder() + QStringLiteral("/PrtOfset.ini"),
                                                   QStringLiteral("PrintOfset"), key);
        const QStringList f = v.split(QLatin1Char(','));
        double x = 0, y = 0;
        // Both parts must be numbers, so that the pair is taken over whole or not at all. A
        // missing entry splits into one empty field and fails the size test.
        if (f.size() >= 2 && number(f[0], x) && number(f[1], y)) {
            imOfSet[0]->setText(f[0].trimmed());
            imOfSet[1]->setText(f[1].trimmed());
            applied = true;
        }
    }
    if (!applied) {
        const QStringList f = mdlIniFile::ReadIniValue(mdlSystemPath::SettingsIniPath(), offsetSection(),
                                                       QStringLiteral("FormData"))
                                  .split(QLatin1Char(','));
        // A missing value gives fewer than two fields and leaves the system offsets in the boxes.
        if (f.size() >= 2) {
            imOfSet[0]->setText(f[0].trimmed());
            imOfSet[1]->setText(f[1].trimmed());
        }
    }
}

// Works out the scale that fits the drawing on the chosen paper from the ratio of the short sides.
// An A1 drawing at 1/100 put on A3 gives 297 / 594 / 100, shown as "0.005".
void frmFilePrint::cmbScaleClick()
{
    // Measured from the drawing's own paper and not from the previous pick, so repeated changes do
    // not add up.
    const double s1 = PaperShortSide(cmbScale->itemText(paperIndex_));
    const double s2 = PaperShortSide(cmbScale->currentText());
    const double d = mdlGlobal::DrawingScaleDenominator();
    // An unknown paper or an unusable denominator leaves the scale text as it was. Writing the
    // test as !(d > 0) also catches NaN.
    if (s1 <= 0 || s2 <= 0 || !(d > 0))
        return;
    // The drawing's own factor is 1 / D (paper millimetres per drawing unit).
    imScale->setText(formatFactor(s2 / s1 / d));
}

void frmFilePrint::cmbPrinterClick()
{
    if (!ready_)
        return;
    const QString name = cmbPrinter->currentText();
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    // A printer the system cannot find leaves the shared one in use.
    if (info.isNull())
        return;
    auto& st = mdlPrinter::State();
    st.Printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // Another printer starts with its own settings. Returning to the printer noted at opening
    // brings back the settings saved then, which a newly built QPrinter would not carry.
    if (name != openingPrinter_) {
        st.DevMode = mdlPrinter::ReadDevMode(*st.Printer);
    } else {
        // A copy is handed over, so the saved buffer stays intact for the destructor.
        QByteArray b = openingDevMode_;
        mdlPrinter::AccessPrinterDevMode(1, b);
    }
}

void frmFilePrint::cmdProperty()
{
    auto& st = mdlPrinter::State();
    if (!st.Printer)
        return;
    QPageSetupDialog dlg(st.Printer.get(), this);
    // The page dialog works on the shared printer itself; after acceptance its settings are read
    // out and applied to the shared state.
    if (psys::runModal(&dlg) == QDialog::Accepted) {
        QByteArray b = mdlPrinter::ReadDevMode(*st.Printer);
        mdlPrinter::AccessPrinterDevMode(1, b);
    }
    // Also runs after a cancelled dialog, so the list shows the printer that the shared state
    // really holds.
    mdlZsh2::SelectComboItem(cmbPrinter, st.Printer->printerName());
}

void frmFilePrint::cmdLineSet(int index)
{
    if (index == 0) {
        // The name box and the selection are emptied first, so an earlier pick does not carry over
        // into this opening.
        LineWidths->imName->clear();
        LineWidths->lstName->clearSelection();
        // Must come before the dialog is shown, while its values are still those the user started
        // from; the colour dialog follows the same order.
        LineWidths->KeepDefData();
        psys::runModal(LineWidths);
    } else {
        Colours->KeepDefData();
        psys::runModal(Colours);
    }
}

// Stores the settings, gathers the results for the caller and then closes. Scale text and offsets
// are not checked for being numbers here.
void frmFilePrint::cmdOk()
{
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    // Offsets are written only after an edit. Otherwise values that came from a drawing's own
    // entry or from the system settings would become the general ones.
    if (offsetsChanged_)
        mdlIniFile::WriteIniValue(mdlSystemPath::SettingsIniPath(), offsetSection(), QStringLiteral("FormData"),
                                  imOfSet[0]->text().trimmed() + QLatin1Char(',') + imOfSet[1]->text().trimmed());
    mdlIniFile::WriteIniValue(mdlSystemPath::SettingsIniPath(), QStringLiteral("CurrentPrintSetting"), QStringLiteral("Mode"),
                              optMode[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    // The lists are appended to or filled depending on the mode, so they start empty to keep out
    // earlier results.
    lstCol.clear();
    lstW.clear();
    lstSelmW.clear();
    gnSelmWFlg = 0;
    gdPointPriScale = LineWidths->PointScale();
    // gnWmode tells the caller how to read lstW: 0 means the widths come from vaCol, 1 means they
    // come from vaW.
    if (LineWidths->optMode[0]->isChecked()) {
        gnWmode = 0;
        lstW = frmFilePrintLW::Widths(LineWidths->vaCol);
    } else {
        gnWmode = 1;
        lstW = frmFilePrintLW::Widths(LineWidths->vaW);
        gnSelmWFlg = LineWidths->chkSelm->isChecked() ? 1 : 0;
        // Filled whether or not the box is checked; gnSelmWFlg tells if these widths apply.
        lstSelmW = frmFilePrintLW::Widths(LineWidths->vaSelmW);
    }
    for (int i = 0; i < Colours->lblCol.size(); ++i)
        lstCol << QString::number(Colours->Colour(i));
    // Set before the dialog closes, because the destructor takes 0 as cancelled and would undo the
    // printer choice.
    gnRet = 1;
    accept();
}

// Leaves gnRet untouched, and the destructor then restores the printer.
void frmFilePrint::cmdCancel() { reject(); }

/*
 * Builds one row per user colour: a fixed swatch of the drawing colour and a button holding the
 * print colour. The button's "rgb" property is the store that Colour reads and paint writes, while
 * the style sheet only displays it. The constructor restores the last confirmed record from the
 * ini file and cmdOk writes a new one. cmdCancel puts back what KeepDefData captured, so
 * KeepDefData has to run before each showing.
 */
#include "frmFilePrintCol.h"

#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemPath.h"
#include "core/mdlGlobal.h"
#include "plotweaver/Plotweaver.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kCurrent = QStringLiteral("CurrentPrintSetting");

// Red sits in the low byte here, so 0x0000FF is pure red and 0xFF0000 pure blue.
QColor qcolour(quint32 rgb) { return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF)); }

// The number is kept beside the style sheet so that Colour can read it back without parsing text.
// For 0xFF8000 the style sheet gets #0080ff.
void paint(QWidget* w, quint32 rgb)
{
    w->setProperty("rgb", rgb);
    w->setStyleSheet(QStringLiteral("background-color: %1").arg(qcolour(rgb).name()));
}

}  // namespace

frmFilePrintCol::frmFilePrintCol(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFilePrintCol"));
    setWindowTitle(QStringLiteral("印刷色設定"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* top = new QVBoxLayout(this);
    auto* modes = new QHBoxLayout;
    optMode[0] = new QRadioButton(QStringLiteral("全黒"), this);
    optMode[1] = new QRadioButton(QStringLiteral("画面色"), this);
    modes->addWidget(optMode[0]);
    modes->addWidget(optMode[1]);
    top->addLayout(modes);
    auto* rows = new QGridLayout;
    const auto& sys = mdlSystemFile::System().Colors;
    const auto& colours = sys.UserColours;
    // The clamp allows at most 16 rows whatever count is stored. A count of 0 or less builds none,
    // and Record then holds the mode alone.
    for (int i = 0; i < std::clamp(sys.UserCount, 0, 16); ++i) {
        rows->addWidget(new QLabel(QString::number(i) + QLatin1Char(':'), this), i, 0);
        auto* swatch = new QLabel(this);
        swatch->setFixedSize(32, 16);
        paint(swatch, colours[size_t(i)]);
        rows->addWidget(swatch, i, 1);
        rows->addWidget(new QLabel(QStringLiteral("→"), this), i, 2);
        auto* b = new QPushButton(this);
        b->setFlat(true);
        b->setFixedSize(48, 18);
        paint(b, colours[size_t(i)]);
        rows->addWidget(b, i, 3);
        // Appending in row order makes the list index equal the row number that the click handler
        // captures.
        lblCol << b;
        connect(b, &QPushButton::clicked, this, [this, i] { pickColour(i); });
    }
    top->addLayout(rows);
    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    auto* ok = new QPushButton(QStringLiteral("確定"), this);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    top->addLayout(buttons);
    // The mode buttons act on a click; a restored mode only marks the choice.
    connect(optMode[0], &QRadioButton::clicked, this, [this] { AllBlack(); });
    connect(optMode[1], &QRadioButton::clicked, this, [this] { ScreenColours(); });
    connect(ok, &QPushButton::clicked, this, [this] { cmdOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel(); });
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
    // This must follow the row loop, because ApplyRecord ignores colour fields that have no
    // button. An empty value leaves both modes unchecked and the buttons on their drawing colours.
    ApplyRecord(mdlIniFile::ReadIniValue(mdlSystemPath::SettingsIniPath(), kCurrent, QStringLiteral("Color")));
}

frmFilePrintCol::~frmFilePrintCol() = default;

quint32 frmFilePrintCol::Colour(int row) const
{
    // A row out of range reads as 0, which is also the value of black.
    return row >= 0 && row < lblCol.size() ? lblCol[row]->property("rgb").toUInt() : 0;
}

void frmFilePrintCol::SetColour(int row, quint32 rgb)
{
    if (row >= 0 && row < lblCol.size())
        paint(lblCol[row], rgb & 0xFFFFFF);
}

QString frmFilePrintCol::Record() const
{
    // With neither mode checked the field becomes "1", so that state comes back as 画面色.
    QStringList f{optMode[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1")};
    for (int i = 0; i < lblCol.size(); ++i)
        f << QString::number(Colour(i));
    return f.join(QLatin1Char(','));
}

// The record "0,255,65280" checks 全黒, makes row 0 red and row 1 green, and leaves the later rows
// alone. Surplus fields are ignored.
void frmFilePrintCol::ApplyRecord(const QString& record)
{
    if (record.trimmed().isEmpty())
        return;
    const QStringList f = record.split(QLatin1Char(','));
    optMode[f[0].trimmed() == QLatin1String("0") ? 0 : 1]->setChecked(true);
    for (int i = 1; i < f.size() && i - 1 < lblCol.size(); ++i) {
        bool ok = false;
        const qint64 v = f[i].trimmed().toLongLong(&ok);
        // A field that is negative or not a number keeps the row's present colour.
        if (ok && v >= 0)
            SetColour(i - 1, quint32(v));
    }
}

void frmFilePrintCol::KeepDefData()
{
    // The value -1 records that neither mode was checked, a state cmdCancel has to rebuild in its
    // own way.
    snapshotMode_ = optMode[0]->isChecked() ? 0 : optMode[1]->isChecked() ? 1 : -1;
    snapshot_.clear();
    for (int i = 0; i < lblCol.size(); ++i)
        snapshot_ << Colour(i);
}

void frmFilePrintCol::AllBlack()
{
    for (int i = 0; i < 16 && i < lblCol.size(); ++i)
        SetColour(i, 0);
}

void frmFilePrintCol::ScreenColours()
{
    Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    for (int i = 0; i < 16 && i < lblCol.size(); ++i)
    {
        // The control's palette holds red in the high byte.
        const quint32 rgb = pw ? quint32(pw->Doc().PaletteColor(i)) : 0;
        // Red and blue change places: 0xFF8000 from the palette becomes 0x0080FF. With no active
        // drawing every row turns black.
        SetColour(i, (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16);
    }
}

void frmFilePrintCol::pickColour(int row)
{
    const QColor c = QColorDialog::getColor(qcolour(Colour(row)), this);
    // A cancelled picker returns an invalid colour, and the row stays as it was.
    if (c.isValid())
        SetColour(row, quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16);
}

void frmFilePrintCol::cmdOk()
{
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    mdlIniFile::WriteIniValue(mdlSystemPath::SettingsIniPath(), kCurrent, QStringLiteral("Color"), Record());
    accept();
}

void frmFilePrintCol::cmdCancel()
{
    if (snapshotMode_ < 0) {
        // No mode was chosen before this showing.
        for (QRadioButton* b : optMode) {
            // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is
            // lifted for the moment of clearing.
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
    } else {
        optMode[snapshotMode_]->setChecked(true);
    }
    for (int i = 0; i < snapshot_.size(); ++i)
        SetColour(i, snapshot_[i]);
    reject();
}

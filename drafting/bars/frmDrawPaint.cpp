/*
 * Builds the strip that sets paint colour and input kind, and a two-box strip for stretching. The
 * paint strip starts from the command defaults, lets saved settings override them, and writes its
 * state back when destroyed. Its public gnColor and gnPaintType mirror the widgets, and a click on
 * a kind also sends a command event.
 */
#include "frmDrawPaint.h"

#include "StripCombo.h"
#include "core/EditDefaultRecords.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "envdialogs/frmUtilSubColor.h"
#include "envdialogs/mdlDialogHost.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"
#include "sys/MessageService.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Registers the handler once, while this file's globals are initialised; the returned true merely
// gives the constant a value.
const bool g_registered = [] {
    mdlDialogSettings::DialogRule r;
    r.FormName = QStringLiteral("frmDrawPaint");
    r.Custom = frmDrawPaint::PersistValues;
    mdlDialogSettings::RegisterDialogRule(r);
    return true;
}();
}  // namespace

frmDrawPaint::frmDrawPaint(QWidget* parent) : QWidget(parent)
{
    (void)g_registered;
    setObjectName(QStringLiteral("frmDrawPaint"));
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(new QLabel(QStringLiteral("塗りつぶし色"), this));
    btnPaintCol = new QPushButton(this);
    btnPaintCol->setObjectName(QStringLiteral("btnPaintCol"));
    btnPaintCol->setFixedSize(24, 18);
    row->addWidget(btnPaintCol);
    auto* group = new QButtonGroup(this);
    const char* kinds[3] = {"図形", "領域", "点列"};
    for (int i = 0; i < 3; ++i) {
        opt1[i] = new QRadioButton(QString::fromUtf8(kinds[i]), this);
        opt1[i]->setObjectName(QStringLiteral("opt1(%1)").arg(i));
        group->addButton(opt1[i], i);
        row->addWidget(opt1[i]);
        connect(opt1[i], &QRadioButton::clicked, this, [this, i] {
            if (!loaded_)
                return;
            // Stored before the event goes out, so code that reacts to the event and reads
            // gnPaintType sees the new kind.
            gnPaintType = short(i);
            mdlManageCommand::SendEventAction(EvtText, QStringLiteral("オプションボタン"), 0, 0, 0, 0);
            mdlZsh2::FocusInputBox();
        });
    }
    opt1[0]->setChecked(true);
    row->addStretch();
    setFixedHeight(sizeHint().height());
    connect(btnPaintCol, &QPushButton::clicked, this, [this] {
        frmUtilSubColor picker(mdlDialogHost::MainWindow());
        picker.move(btnPaintCol->mapToGlobal(QPoint(btnPaintCol->width(), btnPaintCol->height())));
        psys::runModal(&picker);
        // A negative gnSetCol changes nothing, and neither does picking the current colour again:
        // with gnColor 3, a pick of 3 skips the block.
        if (picker.gnSetCol >= 0 && picker.gnSetCol != gnColor) {
            PaintColourButton(btnPaintCol, picker.gnSetCol);
            gnColor = picker.gnSetCol;
        }
    });
    ::Plotweaver* active = mdlGlobal::ActiveDrawingControl();
    PaintColourButton(btnPaintCol, active ? active->Doc().LineColor() : 0);
    const auto& g = mdlCommandDefaults::GeneralDefaults();
    // Defaults go in before the restore, so they stand when the saved entry is absent or
    // incomplete.
    PaintColourButton(btnPaintCol, g.PaintColour);
    gnColor = g.PaintColour;
    // An out-of-range default falls back to the first kind: a PaintMode of 5 checks opt1[0]
    // instead of indexing past the array.
    opt1[g.PaintMode >= 0 && g.PaintMode < 3 ? g.PaintMode : 0]->setChecked(true);
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), false, true, true);
    // PersistValues restores the button and the radio buttons but not the members, so both are
    // read back from the widgets here.
    gnColor = short(ColourButtonNumber(btnPaintCol));
    for (short i = 0; i < 3; ++i)
        if (opt1[i]->isChecked())
            gnPaintType = i;
    // Set last, so the kind handler stays inactive during construction.
    loaded_ = true;
}

// The destructor body runs before QWidget deletes the children, so the button can still be read,
// and the qobject_cast in PersistValues still succeeds.
frmDrawPaint::~frmDrawPaint() { mdlDialogSettings::ManageDialogSettings(false, this, QString(), false, true, true); }

void frmDrawPaint::PersistValues(QWidget* form, bool restore, const QString& section)
{
    // Yields null for a form of another class, which then passes through untouched.
    auto* s = qobject_cast<frmDrawPaint*>(form);
    if (!s)
        return;
    const QString ini = mdlSystemPath::SettingsIniPath();
    const QString data = QStringLiteral("FormData");
    if (!restore) {
        // Colour 5 with the third kind is stored as "5,2"; the colour comes from the button, the
        // kind from the member.
        mdlIniFile::WriteIniValue(ini, section, data, QStringLiteral("%1,%2").arg(ColourButtonNumber(s->btnPaintCol)).arg(s->gnPaintType));
        return;
    }
    // An empty value splits into one empty field, so the size test also covers a strip with
    // nothing saved.
    const QStringList v = mdlIniFile::ReadIniValue(ini, section, data).split(QLatin1Char(','));
    if (v.size() < 2)
        return;
    // Each toInt sets ok afresh, so the fields stand alone: "x,1" keeps the colour and still
    // selects kind 1.
    bool ok = false;
    const int colour = v[0].toInt(&ok);
    if (ok)
        PaintColourButton(s->btnPaintCol, colour);
    const int kind = v[1].toInt(&ok);
    if (ok && kind >= 0 && kind < 3)
        s->opt1[kind]->setChecked(true);
}

frmDrawStretch::frmDrawStretch(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmDrawStretch"));
    setWindowTitle(QStringLiteral("Form1"));
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    ckStretchSelect = new QCheckBox(QStringLiteral("同時複数選択"), this);
    ckStretchSelect->setObjectName(QStringLiteral("ckStretchSelect"));
    ckStretchNoAngSet = new QCheckBox(QStringLiteral("配管角度無効"), this);
    ckStretchNoAngSet->setObjectName(QStringLiteral("ckStretchNoAngSet"));
    row->addWidget(ckStretchSelect);
    row->addWidget(ckStretchNoAngSet);
    row->addStretch();
    setFixedHeight(sizeHint().height());
    // A click returns the keyboard to the input box; the setChecked below does not emit clicked,
    // so building the strip leaves the focus alone.
    for (QCheckBox* c : {ckStretchSelect, ckStretchNoAngSet})
        connect(c, &QCheckBox::clicked, this, [] { mdlZsh2::FocusInputBox(); });
    ckStretchSelect->setChecked(mdlWorkFile::StretchMultiSelectDefault(mdlWorkFile::CurrentWorkSettings()) != 0);
}

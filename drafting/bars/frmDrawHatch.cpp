/*
 * Lets the user choose a hatch pattern, scale, angle, colour and mode, and previews the pattern.
 * The main strip loads defaults first, then saved values, then copies the widgets into its public
 * fields and draws the small preview. Choosing a pattern updates the name, the file path and the
 * button tag together before redrawing. A second, smaller strip offers the mode buttons alone,
 * sharing the helpers makeOptions and checked. The preview window is filled by ShowLargePreview
 * before it is shown, and it handles its own settings.
 */
#include "frmDrawHatch.h"

#include "StripCombo.h"
#include "core/EditDefaultRecords.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "envdialogs/frmUtilSubColor.h"
#include "envdialogs/frmUtilSubHatch.h"
#include "envdialogs/mdlDialogHost.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "sys/MessageService.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int kPreviewBack = 31;   // palette place of the preview's white

void sendOption() { mdlManageCommand::SendEventAction(EvtText, QStringLiteral("オプションボタン"), 0, 0, 0, 0); }

// The static initialiser runs once, so both strips can call this and the rule is still registered
// a single time.
void RegisterRule()
{
    static const bool once = [] {
        mdlDialogSettings::DialogRule r;
        r.FormName = QStringLiteral("frmDrawHatch");
        r.Custom = frmDrawHatch::PersistValues;
        mdlDialogSettings::RegisterDialogRule(r);
        return true;
    }();
    (void)once;
}

// opts must have room for three buttons. Their order is the mode number that checked returns, and
// the group lets one be checked at a time.
void makeOptions(QWidget* owner, QRadioButton** opts, QHBoxLayout* row)
{
    auto* group = new QButtonGroup(owner);
    const char* kinds[3] = {"図形", "領域", "点列"};
    for (int i = 0; i < 3; ++i) {
        opts[i] = new QRadioButton(QString::fromUtf8(kinds[i]), owner);
        opts[i]->setObjectName(QStringLiteral("opt1(%1)").arg(i));
        group->addButton(opts[i], i);
        row->addWidget(opts[i]);
    }
    opts[0]->setChecked(true);
}

short checked(QRadioButton* const* opts)
{
    for (short i = 0; i < 3; ++i)
        if (opts[i]->isChecked())
            return i;
    return 0;
}
}  // namespace

frmDrawHatch::frmDrawHatch(QWidget* parent) : QWidget(parent)
{
    RegisterRule();
    setObjectName(QStringLiteral("frmDrawHatch"));
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    cmbSelectHatch = new QPushButton(QStringLiteral("選択"), this);
    cmbSelectHatch->setObjectName(QStringLiteral("cmbSelectHatch"));
    row->addWidget(cmbSelectHatch);
    PW = new Plotweaver(this);
    PW->setObjectName(QStringLiteral("PW"));
    PW->setFixedSize(81, 21);
    row->addWidget(PW);
    const char* captions[2] = {"倍率", "角度"};
    for (int i = 0; i < 2; ++i) {
        row->addWidget(new QLabel(QString::fromUtf8(captions[i]), this));
        imnHatch[i] = new StripCombo(QStringLiteral("imnHatch(%1)").arg(i), this, true);
        imnHatch[i]->setFixedWidth(60);
        row->addWidget(imnHatch[i]);
        connect(imnHatch[i], &QComboBox::activated, this, [] {
            mdlDialogHost::SetDialogBusy(false);
            mdlZsh2::FocusInputBox();
        });
    }
    makeOptions(this, opt1, row);
    for (int i = 0; i < 3; ++i)
        connect(opt1[i], &QRadioButton::clicked, this, [this, i] {
            if (!loaded_)
                return;
            // The mode is stored before the event goes out, so whatever handles the event can
            // already read it.
            gnHatchTipe = short(i);
            sendOption();
            mdlZsh2::FocusInputBox();
        });
    row->addWidget(new QLabel(QStringLiteral("色"), this));
    btnHatchCol = new QPushButton(this);
    btnHatchCol->setObjectName(QStringLiteral("btnHatchCol"));
    btnHatchCol->setFixedSize(24, 18);
    row->addWidget(btnHatchCol);
    cmbNorHatch = new StripCombo(QStringLiteral("cmbNorHatch"), this);
    cmbHatch = new StripCombo(QStringLiteral("cmbHatch"), this);
    cmbNorHatch->hide();
    cmbHatch->hide();
    cmdView = new QPushButton(QStringLiteral("表示"), this);
    cmdView->setObjectName(QStringLiteral("cmdView"));
    Command1 = new QPushButton(QStringLiteral("設定"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    row->addWidget(cmdView);
    row->addWidget(Command1);
    row->addStretch();
    setFixedHeight(sizeHint().height());
    connect(cmbSelectHatch, &QPushButton::clicked, this, &frmDrawHatch::ChoosePattern);
    connect(cmdView, &QPushButton::clicked, this, &frmDrawHatch::ShowLargePreview);
    connect(btnHatchCol, &QPushButton::clicked, this, [this] {
        frmUtilSubColor picker(mdlDialogHost::MainWindow());
        picker.move(btnHatchCol->mapToGlobal(QPoint(btnHatchCol->width(), btnHatchCol->height())));
        psys::runModal(&picker);
        if (picker.gnSetCol >= 0) {
            PaintColourButton(btnHatchCol, picker.gnSetCol);
            gnColor = picker.gnSetCol;
        }
    });
    connect(cmbHatch, &QComboBox::activated, this, [this](int i) {
        if (i < cmbNorHatch->count())
            cmbNorHatch->setCurrentIndex(i);
    });

    // Load.
    imnHatch[0]->setEditText(QStringLiteral("1"));
    ::Plotweaver* active = mdlGlobal::ActiveDrawingControl();
    PaintColourButton(btnHatchCol, active ? active->Doc().LineColor() : 0);
    gcInifPath = mdlSystemPath::SystemInfFolder() + QStringLiteral("/HATCH.INI");
    const QStringList names = frmUtilSubHatch::ReadPatternNames(gcInifPath);
    cmbNorHatch->addItems(names);
    cmbHatch->addItems(names);
    const auto& g = mdlCommandDefaults::GeneralDefaults();
    // Format g with 12 digits drops trailing zeros, so 1.0 shows as 1 and 0.25 as 0.25.
    imnHatch[0]->setEditText(QString::number(g.HatchScale, 'g', 12));
    imnHatch[1]->setEditText(QString::number(g.HatchAngle, 'g', 12));
    PaintColourButton(btnHatchCol, g.HatchColour);
    gnColor = g.HatchColour;
    // The mode indexes opt1 on the next line, so a value such as -1 or 3 falls back to 0.
    gnHatchTipe = g.HatchMode >= 0 && g.HatchMode < 3 ? g.HatchMode : 0;
    opt1[gnHatchTipe]->setChecked(true);
    gcHatchName = g.HatchName;
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), false, true, true);
    // PersistValues restores the button colour and the checked option but not these two fields, so
    // they are read back. It does set gcHatchName itself.
    gnColor = short(ColourButtonNumber(btnHatchCol));
    gnHatchTipe = checked(opt1);
    // The tag is what gets saved as the pattern name, so it must also hold the default when
    // nothing was restored.
    cmbSelectHatch->setProperty("Tag", gcHatchName);
    DrawPreview();
    loaded_ = true;
}

frmDrawHatch::~frmDrawHatch() { mdlDialogSettings::ManageDialogSettings(false, this, QString(), false, true, true); }

// Draws the pattern at a fixed angle of 0, whatever the strip's scale and angle boxes say. Without
// a file or name the old picture stays. Clearing first keeps polygons from piling up over repeated
// calls, and the pattern is set before the polygon that uses it.
void frmDrawHatch::DrawPreview()
{
    if (gcInifPath.isEmpty() || gcHatchName.isEmpty())
        return;
    PwDocument& d = PW->Doc();
    d.Clear();
    d.SetHatchInfo(gcInifPath, gcHatchName, 0, 1.0);
    // Palette entry 0 becomes black for the line colour below, and entry 31 white for the two
    // background calls.
    d.PaletteColor(0, 0);
    d.PaletteColor(kPreviewBack, 0xFFFFFF);
    PW->BackColor(kPreviewBack);
    PW->DrawAreaColor(kPreviewBack);
    d.LineType(0);
    d.LineColor(0);
    d.LineWidth(0);
    mdlDialogHost::ApplyLineScale(&d);
    // The x and y lists pair up into the corners (0,0), (1000,0), (1000,500) and (0,500).
    d.AddHatchPoly(0, 0, 4, {0, 1000, 1000, 0}, {0, 0, 500, 500});
    PW->SetViewArea(550, 0, 600, 25);
    PW->ReDraw();
}

// Takes the name and file back without looking at how the dialog ended, so the picker must leave
// them as given when nothing is chosen.
void frmDrawHatch::ChoosePattern()
{
    frmUtilSubHatch picker(mdlDialogHost::MainWindow());
    picker.gcHatchName = gcHatchName;
    picker.gcFilename = gcInifPath;
    // The right edges line up: for the 81 wide view and a picker 300 wide, x is 81 - 300 = -219.
    picker.move(PW->mapToGlobal(QPoint(PW->width() - picker.width(), 0)));
    psys::runModal(&picker);
    gcHatchName = picker.gcHatchName;
    gcInifPath = picker.gcFilename;
    cmbSelectHatch->setProperty("Tag", gcHatchName);
    DrawPreview();
}

// Draws a 50000 unit square with the strip's colour and angle in a separate window. The polygon
// has to be added before ZoomFit, which frames what is there, and the drawing is finished before
// the modal call blocks.
void frmDrawHatch::ShowLargePreview()
{
    frmDrawHatchView view(mdlDialogHost::MainWindow());
    PwDocument& d = view.PW->Doc();
    d.LineColor(gnColor);
    d.LineType(1);
    d.LineWidth(1);
    mdlDialogHost::ApplyLineScale(&d);
    bool ok = false;
    const double angle = imnHatch[1]->currentText().toDouble(&ok);
    // Angle text that is not a number counts as 0, and the strip's scale box is not used.
    d.SetHatchInfo(gcInifPath, cmbNorHatch->currentText(), ok ? angle : 0, 1.0);
    d.AddHatchPoly(0, 0, 4, {0, 50000, 50000, 0}, {0, 0, 50000, 50000});
    view.PW->ZoomFit();
    view.PW->ReDraw();
    psys::runModal(&view);
    d.Clear();
}

// Saves or restores the two list histories and FormData, whose five parts are the pattern name,
// scale, angle, colour number and mode. Both directions must keep this order.
void frmDrawHatch::PersistValues(QWidget* form, bool restore, const QString& section)
{
    auto* s = qobject_cast<frmDrawHatch*>(form);
    if (!s)
        return;   // the hole strip keeps nothing, the preview window only its position
    const QString ini = mdlSystemPath::SettingsIniPath();
    const QString data = QStringLiteral("FormData");
    if (!restore) {
        for (StripCombo* c : s->imnHatch) {
            QStringList items;
            for (int i = 0; i < c->count(); ++i)
                items << c->itemText(i);
            mdlIniFile::WriteIniValue(ini, section, c->objectName(), items.join(QLatin1Char(',')));
        }
        mdlIniFile::WriteIniValue(ini, section, data,
                                  QStringList{s->cmbSelectHatch->property("Tag").toString(), s->imnHatch[0]->currentText(),
                                              s->imnHatch[1]->currentText(), QString::number(ColourButtonNumber(s->btnHatchCol)),
                                              QString::number(checked(s->opt1))}
                                      .join(QLatin1Char(',')));
        return;
    }
    for (StripCombo* c : s->imnHatch)
        RestoreListHistory(c, ini, section);
    const QStringList v = mdlIniFile::ReadIniValue(ini, section, data).split(QLatin1Char(','));
    // A missing entry gives one empty part, so the defaults set by the constructor stay.
    if (v.size() < 5)
        return;
    // An empty saved name keeps the default pattern; otherwise tag and field change together.
    if (!v[0].isEmpty()) {
        s->cmbSelectHatch->setProperty("Tag", v[0]);
        s->gcHatchName = v[0];
    }
    s->imnHatch[0]->setEditText(v[1]);
    s->imnHatch[1]->setEditText(v[2]);
    bool ok = false;
    const int colour = v[3].toInt(&ok);
    if (ok)
        PaintColourButton(s->btnHatchCol, colour);
    const int kind = v[4].toInt(&ok);
    // setChecked unchecks the other buttons through their group and emits no clicked signal, so
    // restoring sends no option event.
    if (ok && kind >= 0 && kind < 3)
        s->opt1[kind]->setChecked(true);
}

// Builds the mode buttons and ignores clicks until loaded_ is set at the end. PersistValues does
// nothing for this class, as its cast fails.
frmDrawHatchEdit::frmDrawHatchEdit(QWidget* parent) : QWidget(parent)
{
    RegisterRule();
    setObjectName(QStringLiteral("frmDrawHatchEdit"));
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    makeOptions(this, opt1, row);
    row->addStretch();
    setFixedHeight(sizeHint().height());
    for (int i = 0; i < 3; ++i)
        connect(opt1[i], &QRadioButton::clicked, this, [this, i] {
            if (!loaded_)
                return;
            gnHatchTipe = short(i);
            sendOption();
            mdlZsh2::FocusInputBox();
        });
    gnHatchTipe = checked(opt1);
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), false, true, true);
    // Read again in case the settings call changed the checked button.
    gnHatchTipe = checked(opt1);
    loaded_ = true;
}

frmDrawHatchEdit::~frmDrawHatchEdit() { mdlDialogSettings::ManageDialogSettings(false, this, QString(), false, true, true); }

frmDrawHatchView::frmDrawHatchView(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDrawHatchView"));
    setWindowTitle(QStringLiteral("Form1"));
    PW = new Plotweaver(this);
    PW->setObjectName(QStringLiteral("PW"));
    PW->setMinimumSize(300, 300);
    cmdOK = new QPushButton(QStringLiteral("確定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    auto* all = new QVBoxLayout(this);
    all->addWidget(PW);
    all->addWidget(cmdOK, 0, Qt::AlignRight);
    connect(cmdOK, &QPushButton::clicked, this, &frmDrawHatchView::accept);
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
}

// Saves with the same flags the constructor used to restore, before the dialog closes. Escape goes
// through reject instead, so it does not save here.
void frmDrawHatchView::accept()
{
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    QDialog::accept();
}

/*
 * Shows the strip for lines with width and keeps its choices in the settings file. The constructor
 * fills the lists, applies the default named setting and then lets saved form values override it.
 * LoadSetting puts a named setting into the widgets, while OpenSettings hands the current values
 * to a dialog and rereads the names. The fields gnColor, gnLine and gcLayer mirror the base line
 * widgets, so code that changes those widgets has to update the fields too. PersistValues touches
 * the widgets alone, and the constructor reads the fields back afterwards.
 */
#include "frmDrawDline.h"

#include "StripCombo.h"
#include "core/EditDefaultRecords.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "envdialogs/frmDrawDlineSet.h"
#include "envdialogs/frmUtilSubColor.h"
#include "envdialogs/mdlDialogHost.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "sys/MessageService.h"
#include "data/mdlUniqueSetLine.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
// Parts of a named setting, in order: left width, right width, corner flag, radius, closed flag,
// base line flag, line type name, colour number and layer.
constexpr int kSettingFields = 9;

const bool g_registered = [] {
    mdlDialogSettings::DialogRule r;
    r.FormName = QStringLiteral("frmDrawDline");
    r.Custom = frmDrawDline::PersistValues;
    mdlDialogSettings::RegisterDialogRule(r);
    return true;
}();

QString settingsIni() { return mdlSystemPath::SettingsIniPath(); }
}  // namespace

frmDrawDline::frmDrawDline(QWidget* parent) : QWidget(parent)
{
    (void)g_registered;
    setObjectName(QStringLiteral("frmDrawDline"));
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(new QLabel(QStringLiteral("設定幅線名称"), this));
    cmbDline = new StripCombo(QStringLiteral("cmbDline"), this);
    cmbDline->setMinimumWidth(100);
    row->addWidget(cmbDline);
    const char* widths[2] = {"左幅", "右幅"};
    // Boxes 0 and 1 hold the widths; box 2 holds the radius and moves into the corner group below,
    // where the layout reparents it to frmarc.
    for (int i = 0; i < 3; ++i) {
        imtDline[i] = new StripCombo(QStringLiteral("imtDline(%1)").arg(i), this, true);
        imtDline[i]->setFixedWidth(60);
        connect(imtDline[i], &QComboBox::activated, this, [] { mdlZsh2::FocusInputBox(); });
    }
    for (int i = 0; i < 2; ++i) {
        row->addWidget(new QLabel(QString::fromUtf8(widths[i]), this));
        imtDline[i]->setEditText(QStringLiteral("0"));
        row->addWidget(imtDline[i]);
    }
    frmarc = new QGroupBox(QStringLiteral("角設定"), this);
    auto* arc = new QHBoxLayout(frmarc);
    arc->setContentsMargins(2, 0, 2, 0);
    const char* checks[3] = {"角取り", "閉領域", "基準線有り"};
    for (int i = 0; i < 3; ++i) {
        ckDline[i] = new QCheckBox(QString::fromUtf8(checks[i]), this);
        ckDline[i]->setObjectName(QStringLiteral("ckDline(%1)").arg(i));
    }
    arc->addWidget(ckDline[0]);
    lblRadius = new QLabel(QStringLiteral("半径"), frmarc);
    arc->addWidget(lblRadius);
    arc->addWidget(imtDline[2]);
    row->addWidget(frmarc);
    row->addWidget(ckDline[1]);
    frmLine = new QGroupBox(QStringLiteral("基準線設定"), this);
    auto* line = new QHBoxLayout(frmLine);
    line->setContentsMargins(2, 0, 2, 0);
    line->addWidget(ckDline[2]);
    line->addWidget(new QLabel(QStringLiteral("色"), frmLine));
    btnColor = new QPushButton(frmLine);
    btnColor->setObjectName(QStringLiteral("btnColor"));
    btnColor->setFixedSize(24, 18);
    line->addWidget(btnColor);
    line->addWidget(new QLabel(QStringLiteral("線種"), frmLine));
    cmbLineType = new StripCombo(QStringLiteral("cmbLineType"), frmLine);
    line->addWidget(cmbLineType);
    cmbLine = new StripCombo(QStringLiteral("cmbLine"), frmLine);
    cmbLine->hide();
    line->addWidget(new QLabel(QStringLiteral("レイヤ"), frmLine));
    cmbLayer = new StripCombo(QStringLiteral("cmbLayer"), frmLine);
    line->addWidget(cmbLayer);
    row->addWidget(frmLine);
    cmdDline = new QPushButton(QStringLiteral("幅線設定 "), this);
    cmdDline->setObjectName(QStringLiteral("cmdDline"));
    row->addWidget(cmdDline);
    row->addStretch();
    setFixedHeight(sizeHint().height());

    // activated fires for a user's pick and not for setCurrentIndex, so selecting a name from code
    // does not load its setting.
    connect(cmbDline, &QComboBox::activated, this, [this] {
        mdlDialogHost::SetDialogBusy(false);
        LoadSetting(cmbDline->currentText());
    });
    // toggled also fires when LoadSetting or PersistValues changes the box, which keeps the radius
    // in step with it.
    connect(ckDline[0], &QCheckBox::toggled, this, [this](bool on) {
        lblRadius->setEnabled(on);
        imtDline[2]->setEnabled(on);
    });
    connect(ckDline[2], &QCheckBox::toggled, this, &frmDrawDline::baseLineChanged);
    for (QCheckBox* c : ckDline)
        connect(c, &QCheckBox::clicked, this, [] { mdlZsh2::FocusInputBox(); });
    connect(cmbLayer, &QComboBox::activated, this, [this] {
        gcLayer = cmbLayer->currentText();
        mdlDialogHost::SetDialogBusy(false);
        mdlZsh2::FocusInputBox();
    });
    connect(cmbLine, &QComboBox::activated, this, [this] {
        gnLine = short(cmbLine->currentIndex());
        mdlDialogHost::SetDialogBusy(false);
        mdlZsh2::FocusInputBox();
    });
    connect(cmbLineType, &QComboBox::activated, this, [this] {
        gnLine = short(cmbLineType->currentIndex());
        mdlDialogHost::SetDialogBusy(false);
        mdlZsh2::FocusInputBox();
    });
    connect(btnColor, &QPushButton::clicked, this, [this] {
        frmUtilSubColor picker(mdlDialogHost::MainWindow());
        picker.move(btnColor->mapToGlobal(QPoint(btnColor->width(), btnColor->height())));
        psys::runModal(&picker);
        if (picker.gnSetCol >= 0) {
            PaintColourButton(btnColor, picker.gnSetCol);
            gnColor = picker.gnSetCol;
        }
    });
    connect(cmdDline, &QPushButton::clicked, this, &frmDrawDline::OpenSettings);

    // Load.
    fillNames();
    ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    gnColor = short(pw ? pw->Doc().LineColor() : 0);
    PaintColourButton(btnColor, gnColor);
    // Without a drawing control the 16 entries are still added, with empty names, so indexes 0 to
    // 15 exist either way.
    for (int t = 0; t <= 15; ++t) {
        int count = 0;
        std::vector<int> pitches;
        QString name;
        if (pw)
            pw->Doc().GetLineTypeDef(t, count, pitches, name);
        cmbLine->addItem(name);
    }
    cmbLine->setCurrentIndex(0);
    gnLine = 0;
    mdlZsh2::FillLayerCombo(cmbLayer, 0, false);
    mdlZsh2::AddLineTypeItems(cmbLineType);
    mdlZsh2::FillLineTypeCombo(cmbLineType, -1, mdlUniqueSetLine::LineTypePicture(14));
    ckDline[2]->setEnabled(true);
    // The boxes start unchecked and have sent no toggled signal, so the dependent widgets are
    // disabled by hand.
    baseLineChanged();
    lblRadius->setEnabled(false);
    imtDline[2]->setEnabled(false);
    const QString preset = mdlCommandDefaults::GeneralDefaults().WidthLineName;
    const int found = names_.indexOf(preset);
    if (found >= 0) {
        // The list and names_ share one order, so the index fits both.
        cmbDline->setCurrentIndex(found);
        LoadSetting(preset);
    } else {
        cmbLineType->setCurrentIndex(0);
    }
    // Restoring comes after the preset so that saved values win over it.
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), false, true, true);
    // Restoring can change the widgets without the fields, so all three are read back; otherwise
    // gnColor could keep the preset's colour beside a button showing another.
    gnColor = short(ColourButtonNumber(btnColor));
    gnLine = short(cmbLineType->currentIndex());
    gcLayer = cmbLayer->currentText();
}

// The saving runs while the child widgets still exist and the cast in PersistValues still
// recognises this form.
frmDrawDline::~frmDrawDline() { mdlDialogSettings::ManageDialogSettings(false, this, QString(), false, true, true); }

// Rebuilds names_ and cmbDline together so that an index in one fits the other. Filling the
// emptied list selects its first entry, so a caller that wants another one sets the index
// afterwards.
void frmDrawDline::fillNames()
{
    names_.clear();
    QStringList keys;
    mdlIniFile::GetIniKeyNames(settingsIni(), frmDrawDlineSet::kSection, keys);
    for (const QString& k : keys)
        if (!k.isEmpty())
            names_ << k;
    cmbDline->clear();
    cmbDline->addItems(names_);
}

void frmDrawDline::baseLineChanged()
{
    const bool on = ckDline[2]->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{btnColor, cmbLineType, cmbLine, cmbLayer})
        w->setEnabled(on);
}

// Checks the name, the value and the part count before touching a widget, so a rejected entry
// leaves the strip as it was. The fields are set here as well, because the activated handlers do
// not run for these changes.
void frmDrawDline::LoadSetting(const QString& name)
{
    if (name.isEmpty())
        return;
    const QString value = mdlIniFile::ReadIniValue(settingsIni(), frmDrawDlineSet::kSection, name);
    if (value.isEmpty())
        return;
    const QStringList v = value.split(QLatin1Char(','));
    // Empty parts count too. A value with a comma inside a layer name would give ten parts and be
    // ignored.
    if (v.size() != kSettingFields)
        return;
    imtDline[0]->setEditText(v[0]);
    imtDline[1]->setEditText(v[1]);
    ckDline[0]->setChecked(v[2].trimmed() == QLatin1String("1"));
    imtDline[2]->setEditText(v[3]);
    ckDline[1]->setChecked(v[4].trimmed() == QLatin1String("1"));
    ckDline[2]->setChecked(v[5].trimmed() == QLatin1String("1"));
    // The line type is stored by name here, unlike in PersistValues, which stores its index. A
    // result outside the list keeps the current type.
    const int item = mdlZsh2::GetDoubleLineTypeIndex(v[6]);
    if (item >= 0 && item < cmbLineType->count()) {
        cmbLineType->setCurrentIndex(item);
        gnLine = short(item);
    }
    // An empty part keeps the current colour, while text that is not a number becomes colour 0.
    if (!v[7].trimmed().isEmpty()) {
        gnColor = short(v[7].toInt());
        PaintColourButton(btnColor, gnColor);
    }
    mdlZsh2::SelectComboItem(cmbLayer, v[8]);
    gcLayer = cmbLayer->currentText();
    mdlZsh2::FocusInputBox();
}

// Passes the strip's present values to the modal dialog and copies none of them back. The inner
// block destroys the dialog before the names are read again.
void frmDrawDline::OpenSettings()
{
    const QString shown = cmbDline->currentText();
    {
        frmDrawDlineSet dlg(mdlDialogHost::MainWindow());
        dlg.gnColor = gnColor;
        dlg.gcLayText = cmbLayer->currentText();
        dlg.gcLineText = mdlZsh2::GetDoubleLineTypeName(gnLine);
        dlg.gcLeft = imtDline[0]->currentText();
        dlg.gcRight = imtDline[1]->currentText();
        dlg.gcR = imtDline[2]->currentText();
        dlg.gnCorner = ckDline[0]->isChecked();
        dlg.gnClose = ckDline[1]->isChecked();
        dlg.gnBase = ckDline[2]->isChecked();
        psys::runModal(&dlg);
    }
    fillNames();
    // A name that is gone gives -1, which leaves the list without a selection. The widths and
    // other values stay, since LoadSetting is not called.
    const int again = names_.indexOf(shown);
    cmbDline->setCurrentIndex(again);
}

// Saves or restores the strip, ignoring a form of another class. FormData holds eleven parts: 0
// the setting name, 1 to 3 the widths and radius, 4 to 6 the check boxes, 7 the palette value, 8
// the line type index, 9 the layer index and 10 the colour number. Writing and reading must keep
// this order.
void frmDrawDline::PersistValues(QWidget* form, bool restore, const QString& section)
{
    auto* s = qobject_cast<frmDrawDline*>(form);
    if (!s)
        return;
    const QString ini = settingsIni();
    if (!restore) {
        for (StripCombo* c : s->imtDline) {
            QStringList items;
            for (int i = 0; i < c->count(); ++i)
                items << c->itemText(i);
            mdlIniFile::WriteIniValue(ini, section, c->objectName(), items.join(QLatin1Char(',')));
        }
        auto b = [](QCheckBox* c) { return QString::number(c->isChecked() ? 1 : 0); };
        ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
        const QString face = QString::number(qlonglong(pw ? pw->Doc().PaletteColor(ColourButtonNumber(s->btnColor)) : 0));
        mdlIniFile::WriteIniValue(ini, section, QStringLiteral("FormData"),
                                  QStringList{s->cmbDline->currentText(), s->imtDline[0]->currentText(), s->imtDline[1]->currentText(),
                                              s->imtDline[2]->currentText(), b(s->ckDline[0]), b(s->ckDline[1]), b(s->ckDline[2]),
                                              face, QString::number(s->cmbLineType->currentIndex()),
                                              QString::number(s->cmbLayer->currentIndex()), s->btnColor->property("Tag").toString()}
                                      .join(QLatin1Char(',')));
        return;
    }
    for (StripCombo* c : s->imtDline)
        RestoreListHistory(c, ini, section);
    const QStringList v = mdlIniFile::ReadIniValue(ini, section, QStringLiteral("FormData")).split(QLatin1Char(','));
    // A missing entry splits into one empty part and ends here, so the constructor's values
    // remain.
    if (v.size() < 11)
        return;
    // Selecting the name does not load its setting, so the saved values below stand even where
    // they differ from it.
    const int name = s->names_.indexOf(v[0]);
    if (name >= 0)
        s->cmbDline->setCurrentIndex(name);
    for (int i = 0; i < 3; ++i)
        s->imtDline[i]->setEditText(v[1 + i]);
    for (int i = 0; i < 3; ++i)
        s->ckDline[i]->setChecked(v[4 + i].trimmed() == QLatin1String("1"));
    bool ok = false;
    const int type = v[8].toInt(&ok);
    if (ok && type >= 0 && type < s->cmbLineType->count())
        s->cmbLineType->setCurrentIndex(type);
    // The saved index must fit the present list: a saved 12 in a list of 10 layers leaves the
    // selection alone.
    const int layer = v[9].toInt(&ok);
    if (ok && layer >= 0 && layer < s->cmbLayer->count())
        s->cmbLayer->setCurrentIndex(layer);
    const int colour = v[10].toInt(&ok);
    if (ok)
        PaintColourButton(s->btnColor, colour);
}

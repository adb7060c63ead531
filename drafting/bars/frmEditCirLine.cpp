/*
 * Lets the user choose colour, line type, layer and extra length for centre lines, and keeps the
 * choice between sessions. The constructor fills the lists, applies the command defaults, then
 * lets saved values replace them. Colour, line type and layer are mirrored in gnColor, gnLine and
 * gcLayer, which the handlers update on each user choice; the extra length exists only as the text
 * of txtCirLine. Handlers end by giving the focus back to the input box. Destruction writes the
 * values out again through the dialog settings.
 */
#include "frmEditCirLine.h"

#include "StripCombo.h"
#include "core/EditDefaultRecords.h"
#include "core/mdlGlobal.h"
#include "data/mdlZsh2.h"
#include "envdialogs/frmUtilSubColor.h"
#include "envdialogs/mdlDialogHost.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "sys/MessageService.h"
#include "data/mdlUniqueSetLine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
// Runs during static initialisation, so the rule is registered before a strip is built. FormName
// has to stay equal to the object name set in the constructor.
const bool g_registered = [] {
    mdlDialogSettings::DialogRule r;
    r.FormName = QStringLiteral("frmEditCirLine");
    r.Custom = frmEditCirLine::PersistValues;
    mdlDialogSettings::RegisterDialogRule(r);
    return true;
}();
}  // namespace

frmEditCirLine::frmEditCirLine(QWidget* parent) : QWidget(parent)
{
    (void)g_registered;
    setObjectName(QStringLiteral("frmEditCirLine"));
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(new QLabel(QStringLiteral("色"), this));
    btnColor = new QPushButton(this);
    btnColor->setObjectName(QStringLiteral("btnColor"));
    btnColor->setFixedSize(24, 18);
    row->addWidget(btnColor);
    row->addWidget(new QLabel(QStringLiteral("線種"), this));
    cmbLineType = new StripCombo(QStringLiteral("cmbLineType"), this);
    row->addWidget(cmbLineType);
    cmbLine = new StripCombo(QStringLiteral("cmbLine"), this);
    cmbLine->hide();
    row->addWidget(new QLabel(QStringLiteral("レイヤ"), this));
    cmbLayer = new StripCombo(QStringLiteral("cmbLayer"), this);
    row->addWidget(cmbLayer);
    row->addWidget(new QLabel(QStringLiteral("余幅"), this));
    txtCirLine = new StripCombo(QStringLiteral("txtCirLine"), this, true);
    txtCirLine->setFixedWidth(60);
    row->addWidget(txtCirLine);
    row->addStretch();
    setFixedHeight(sizeHint().height());

    // activated fires for a choice by the user and not for setCurrentIndex, so loading the strip
    // below neither runs these handlers nor moves the focus.
    connect(cmbLayer, &QComboBox::activated, this, [this] {
        gcLayer = cmbLayer->currentText();
        mdlDialogHost::SetDialogBusy(false);
        mdlZsh2::FocusInputBox();
    });
    connect(cmbLine, &QComboBox::activated, this, [this] {
        gnLine = short(cmbLine->currentIndex());
        mdlZsh2::FocusInputBox();
    });
    connect(cmbLineType, &QComboBox::activated, this, [this] {
        gnLine = short(cmbLineType->currentIndex());
        mdlDialogHost::SetDialogBusy(false);
        if (::Plotweaver* pw = mdlGlobal::ActiveDrawingControl())
            pw->setFocus();
        mdlZsh2::FocusInputBox();
    });
    connect(txtCirLine, &QComboBox::activated, this, [] {
        mdlDialogHost::SetDialogBusy(false);
        mdlZsh2::FocusInputBox();
    });
    connect(btnColor, &QPushButton::clicked, this, [this] {
        frmUtilSubColor picker(mdlDialogHost::MainWindow());
        picker.move(btnColor->mapToGlobal(QPoint(btnColor->width(), btnColor->height())));
        psys::runModal(&picker);
        // A negative gnSetCol means no colour was picked, and both the button and gnColor keep
        // their values.
        if (picker.gnSetCol >= 0) {
            PaintColourButton(btnColor, picker.gnSetCol);
            gnColor = picker.gnSetCol;
        }
        mdlZsh2::FocusInputBox();
    });

    ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    PaintColourButton(btnColor, pw ? pw->Doc().LineColor() : 0);
    mdlZsh2::AddLineTypeItems(cmbLineType);
    mdlZsh2::FillLineTypeCombo(cmbLineType, -1, mdlUniqueSetLine::LineTypePicture(14));
    cmbLineType->setCurrentIndex(0);
    mdlZsh2::FillLayerCombo(cmbLayer, 0, false);
    const auto& g = mdlCommandDefaults::GeneralDefaults();
    // The default centre-line colour replaces the document's line colour painted above.
    PaintColourButton(btnColor, g.CentreColour);
    gnColor = g.CentreColour;
    // A default outside the list leaves row 0 selected. With 5 rows, for example, 4 is accepted
    // and 5 is ignored.
    if (g.CentreLineType >= 0 && g.CentreLineType < cmbLineType->count())
        cmbLineType->setCurrentIndex(g.CentreLineType);
    gnLine = short(cmbLineType->currentIndex());
    mdlZsh2::SelectComboItem(cmbLayer, g.CentreLayer);
    gcLayer = cmbLayer->currentText();
    // Up to 12 significant digits without trailing zeros: 2.5 shows as "2.5" and 10 as "10".
    txtCirLine->setEditText(QString::number(g.CentreOvershoot, 'g', 12));
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), false, true, true);
    // Restoring changes the controls without firing activated, so the three mirrors are read back
    // here. Without this they would still hold the defaults while the strip shows the saved
    // values.
    gnColor = short(ColourButtonNumber(btnColor));
    gnLine = short(cmbLineType->currentIndex());
    gcLayer = cmbLayer->currentText();
}

// The child controls are still alive at this point, since the QWidget base destructor deletes them
// later, so their values can be read for saving.
frmEditCirLine::~frmEditCirLine() { mdlDialogSettings::ManageDialogSettings(false, this, QString(), false, true, true); }

void frmEditCirLine::PersistValues(QWidget* form, bool restore, const QString& section)
{
    auto* s = qobject_cast<frmEditCirLine*>(form);
    if (!s)
        return;
    const QString ini = mdlSystemPath::SettingsIniPath();
    const QString data = QStringLiteral("FormData");
    if (!restore) {
        QStringList items;
        for (int i = 0; i < s->txtCirLine->count(); ++i)
            items << s->txtCirLine->itemText(i);
        mdlIniFile::WriteIniValue(ini, section, QStringLiteral("txtCirLine"), items.join(QLatin1Char(',')));
        // One comma-separated record in the order colour, line type row, layer row, extra length.
        // "3,1,0,5" means colour 3, the second line type, the first layer and the text 5. Reading
        // below relies on this order.
        mdlIniFile::WriteIniValue(ini, section, data,
                                  QStringList{QString::number(ColourButtonNumber(s->btnColor)), QString::number(s->cmbLineType->currentIndex()),
                                              QString::number(s->cmbLayer->currentIndex()), s->txtCirLine->currentText()}
                                      .join(QLatin1Char(',')));
        return;
    }
    RestoreListHistory(s->txtCirLine, ini, section, QStringLiteral("txtCirLine"));
    const QStringList v = mdlIniFile::ReadIniValue(ini, section, data).split(QLatin1Char(','));
    // A missing entry splits into a single empty field, so a first run stops here and keeps the
    // defaults already in the controls.
    if (v.size() < 4)
        return;
    bool ok = false;
    const int colour = v[0].toInt(&ok);
    if (ok)
        PaintColourButton(s->btnColor, colour);
    const int type = v[1].toInt(&ok);
    // Rows are checked against the current list, so the lists must be filled before restoring.
    // Each field stands alone: a bad one is skipped and the others still apply.
    if (ok && type >= 0 && type < s->cmbLineType->count())
        s->cmbLineType->setCurrentIndex(type);
    const int layer = v[2].toInt(&ok);
    if (ok && layer >= 0 && layer < s->cmbLayer->count())
        s->cmbLayer->setCurrentIndex(layer);
    // Set after the history was reloaded, because refilling a combo can change its edit text.
    s->txtCirLine->setEditText(v[3]);
}

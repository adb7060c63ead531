/*
 * Collects a line width, type, pitch, colour, layer and hatch with which figures are to be
 * changed. The dialog alters no figure itself: Confirm checks the hatch fields, settles the layer
 * and sends a DialogOK event to the command side. Colour and hatch live in gnLineCol and
 * gcHatchName, are filled by two sub-dialogs, and are mirrored in the Tag property of their
 * buttons. The values can also be stored and reloaded as one comma-separated ini entry, whose
 * field order the reading and writing methods must share.
 */
#include "frmChgAttr2.h"

#include "data/mdlUniqueSetLine.h"
#include "frmUtilSubColor.h"
#include "frmUtilSubHatch.h"
#include "mdlDialogHost.h"

#include "core/clsCommand.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemPath.h"
#include "sys/MessageService.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace {
const QString kCaption = QStringLiteral("図形属性変更");
using mdlDialogHost::px;

QLabel* label(QWidget* parent, const QString& text, int x, int y, int w)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(px(x), px(y), px(w), px(250));
    return l;
}
}  // namespace

// Stands on the colour button while no colour is chosen, which goes together with gnLineCol being
// -1.
const QString frmChgAttr2::kUnchangedCaption = QStringLiteral("/////////////////");

frmChgAttr2::frmChgAttr2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmChgAttr2"));
    setWindowTitle(kCaption);
    auto* content = new QGroupBox(QStringLiteral("変更内容"), this);
    content->setGeometry(px(120), px(60), px(4200), px(2700));
    label(content, QStringLiteral("線幅変更"), 120, 300, 1200);
    txtLnWide = new QLineEdit(QStringLiteral("1"), content);
    txtLnWide->setObjectName(QStringLiteral("txtLnWide"));
    txtLnWide->setGeometry(px(1440), px(270), px(900), px(300));
    udLnWide = new QSpinBox(content);
    udLnWide->setObjectName(QStringLiteral("udLnWide"));
    udLnWide->setRange(1, 99);
    udLnWide->setGeometry(px(2340), px(270), px(300), px(300));
    udLnWide->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // The link runs one way: the arrows overwrite the text field, while a width typed into the
    // field leaves the spin box as it was.
    connect(udLnWide, &QSpinBox::valueChanged, this, [this](int v) { txtLnWide->setText(QString::number(v)); });
    label(content, QStringLiteral("線種変更"), 120, 760, 1200);
    imgcmbLnType = new QComboBox(content);
    imgcmbLnType->setObjectName(QStringLiteral("imgcmbLnType"));
    imgcmbLnType->setGeometry(px(1440), px(730), px(2600), px(300));
    mdlZsh2::AddLineTypeItems(imgcmbLnType);
    // Pads the list with plain numbers up to kUnchangedLineType entries, because reloaded settings
    // may select an item up to that number. With 3 items and a limit of 5, for example, "4" and
    // "5" would be added.
    for (int i = imgcmbLnType->count() + 1; i <= kUnchangedLineType; ++i)
        imgcmbLnType->addItem(QString::number(i));
    mdlZsh2::FillLineTypeCombo(imgcmbLnType, -1, mdlUniqueSetLine::LineTypePicture(14));
    imgcmbLnType->setCurrentIndex(0);
    label(content, QStringLiteral("ピッチ"), 120, 1220, 1200);
    txtLnPitch = new QLineEdit(content);
    txtLnPitch->setObjectName(QStringLiteral("txtLnPitch"));
    txtLnPitch->setGeometry(px(1440), px(1190), px(1200), px(300));
    label(content, QStringLiteral("線色変更"), 120, 1680, 1200);
    btnLineCol = new QPushButton(content);
    btnLineCol->setObjectName(QStringLiteral("btnLineCol"));
    btnLineCol->setGeometry(px(1440), px(1650), px(2600), px(300));
    connect(btnLineCol, &QPushButton::clicked, this, &frmChgAttr2::chooseColour);
    lblLayer = label(content, QStringLiteral("レイヤ変更"), 120, 2140, 1200);
    Combo1 = new QComboBox(content);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(px(1440), px(2110), px(2600), px(300));

    frmHatch = new QGroupBox(QStringLiteral("ﾊｯﾁﾝｸﾞ"), this);
    frmHatch->setObjectName(QStringLiteral("frmHatch"));
    frmHatch->setGeometry(px(120), px(2850), px(4200), px(2000));
    label(frmHatch, QStringLiteral("ﾊｯﾁﾝｸﾞ選択："), 120, 300, 1500);
    cmdSelectHatch = new QPushButton(QStringLiteral("選択"), frmHatch);
    cmdSelectHatch->setObjectName(QStringLiteral("cmdSelectHatch"));
    cmdSelectHatch->setGeometry(px(3000), px(270), px(1000), px(300));
    connect(cmdSelectHatch, &QPushButton::clicked, this, &frmChgAttr2::chooseHatch);
    HatchPW = new Plotweaver(frmHatch);
    HatchPW->setObjectName(QStringLiteral("HatchPW"));
    HatchPW->setGeometry(px(120), px(650), px(3880), px(500));
    label(frmHatch, QStringLiteral("角度："), 120, 1300, 700);
    label(frmHatch, QStringLiteral("倍率："), 2100, 1300, 700);
    // Index 0 is the angle and index 1 the scale, matching the labels beside them; Confirm and the
    // stored settings use the same indices.
    for (int i = 0; i < 2; ++i) {
        imnHatch[i] = new QLineEdit(frmHatch);
        imnHatch[i]->setObjectName(QStringLiteral("imnHatch(%1)").arg(i));
        imnHatch[i]->setGeometry(px(i == 0 ? 820 : 2800), px(1270), px(1100), px(300));
    }

    cmdOK = new QPushButton(QStringLiteral("確定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setGeometry(px(1200), px(5000), px(1300), px(400));
    connect(cmdOK, &QPushButton::clicked, this, &frmChgAttr2::Confirm);
    cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(px(2700), px(5000), px(1300), px(400));
    connect(cmdCancel, &QPushButton::clicked, this, &frmChgAttr2::reject);
    setFixedSize(px(4440), px(5600));

    fillLayers();
    // Has to follow fillLayers. The first item is the lowest layer with a name, or the blank entry
    // if there is none.
    gcName = gcFirstName = Combo1->count() > 0 ? Combo1->itemText(0) : QString();
    gcInifPath = mdlSystemPath::SystemInfFolder() + QStringLiteral("/HATCH.INI");
    // Called with true here and with false in Confirm; reject leaves out the second call.
    mdlDialogSettings::ManageDialogSettings(true, this, kCaption, true, false, false);
}

void frmChgAttr2::fillLayers()
{
    Combo1->clear();
    ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    if (pw) {
        for (int l = 0; l <= 255; ++l) {
            // Offers layer 0 and layers 50 to 255; 1 to 49 are passed over.
            if (l != 0 && l < 50)
                continue;
            QString name;
            bool a, v, s;
            // A layer without a name is left out, so an empty caption can belong to the closing
            // entry alone.
            if (pw->Doc().GetLayerNoInfo(l, name, a, v, s) && !name.isEmpty())
                Combo1->addItem(name, l);
        }
    }
    // Added even without an active drawing control, so the list has at least this one entry. Its
    // data of -1 tells it from a real layer.
    Combo1->addItem(QString(), -1);
}

void frmChgAttr2::PaintColour(short k)
{
    gnLineCol = k;
    const auto& colours = mdlSystemFile::System().Colors;
    // Indices from 0 up to the number of user colours are valid, and that number is held to at
    // most 16. With a count of 20, index 15 is still painted, while 16 falls back to unchanged, as
    // does any negative index.
    if (k < 0 || k >= std::clamp(colours.UserCount, 0, 16)) {
        gnLineCol = -1;
        btnLineCol->setStyleSheet(QString());
        btnLineCol->setText(kUnchangedCaption);
        // Setting an invalid QVariant removes the dynamic property, so no tag of an earlier colour
        // stays behind.
        btnLineCol->setProperty("Tag", QVariant());
        return;
    }
    const quint32 c = colours.UserColours[size_t(k)];
    // The lowest byte is red, then green, then blue: 0xFF8040 gives rgb(64,128,255).
    btnLineCol->setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3);")
                                  .arg(c & 0xFF)
                                  .arg((c >> 8) & 0xFF)
                                  .arg((c >> 16) & 0xFF));
    btnLineCol->setText(QString());
    btnLineCol->setProperty("Tag", int(k));
}

QString frmChgAttr2::HatchTag() const { return cmdSelectHatch->property("Tag").toString(); }
void frmChgAttr2::SetHatchTag(const QString& name) { cmdSelectHatch->setProperty("Tag", name); }

void frmChgAttr2::chooseColour()
{
    frmUtilSubColor picker(this);
    picker.AttrChgFormInitialize();
    picker.move(btnLineCol->mapToGlobal(QPoint(btnLineCol->width() + px(50), 0)));
    psys::runModal(&picker);
    // A negative result leaves the present colour alone. This differs from the extra entry below,
    // which actively resets the colour to unchanged.
    if (picker.gnSetCol < 0)
        return;
    PaintColour(picker.gnSetCol == picker.ExtraEntry() ? short(-1) : picker.gnSetCol);
}

void frmChgAttr2::chooseHatch()
{
    frmUtilSubHatch picker(this);
    // The picker starts from the present choice and its values are read back however it was
    // closed, so what it leaves untouched stays the same.
    picker.gcHatchName = gcHatchName;
    picker.gcFilename = gcInifPath;
    picker.move(cmdSelectHatch->mapToGlobal(QPoint(cmdSelectHatch->width(), 0)));
    psys::runModal(&picker);
    gcHatchName = picker.gcHatchName;
    gcInifPath = picker.gcFilename;
    SetHatchTag(gcHatchName);
    AddHatch();
}

void frmChgAttr2::AddHatch()
{
    gcInifPath = mdlSystemPath::SystemInfFolder() + QStringLiteral("/HATCH.INI");
    PwDocument& d = HatchPW->Doc();
    // Clearing comes before the test, so an empty hatch name leaves a blank preview instead of the
    // previous pattern.
    d.Clear();
    if (!gcInifPath.isEmpty() && !gcHatchName.isEmpty()) {
        // The preview uses fixed values here; the angle and scale fields are not read.
        d.SetHatchInfo(gcInifPath, gcHatchName, 0, 1.0);
        d.AddHatchPoly(0, 0, 4, {0, 1000, 1000, 0}, {0, 0, 500, 500});
        HatchPW->SetViewArea(550, 0, 600, 25);
    }
    HatchPW->ReDraw();
}

// The object name is part of the section, so changing it would orphan settings already stored. For
// this dialog the result is 図形属性変更frmChgAttr2_AttrChg.
QString frmChgAttr2::section() const { return kCaption + objectName() + QStringLiteral("_AttrChg"); }

void frmChgAttr2::ReadAttrChgRWDlgPosiAnData()
{
    const QString v = mdlIniFile::ReadIniValue(mdlSystemPath::SettingsIniPath(), section(), QStringLiteral("FormData"));
    const QStringList f = v.split(QLatin1Char(','));
    // An entry with fewer than 8 fields is ignored as a whole, which leaves the constructor's
    // values in place. The ninth field, the scale, may be missing and is then blank.
    if (v.isEmpty() || f.size() <= 7)
        return;
    txtLnWide->setText(f[0]);
    const int item = f[1].toInt();
    // The stored number counts from 1 and the combo from 0. Text that is no number converts to 0
    // and is dropped by this test, as is a number beyond the list.
    if (item >= 1 && item <= kUnchangedLineType)
        imgcmbLnType->setCurrentIndex(item - 1);
    // An index that no longer fits the user colours becomes unchanged in PaintColour, so no check
    // is needed here.
    PaintColour(short(f[2].toInt()));
    txtLnPitch->setText(f[3]);
    mdlZsh2::SelectComboItem(Combo1, f[4]);
    gnLayer = short(f[5].toInt());
    gcHatchName = f[6];
    SetHatchTag(gcHatchName);
    imnHatch[0]->setText(f[7]);
    imnHatch[1]->setText(f.size() > 8 ? f[8] : QString());
    // Draws from gcHatchName, so it must come after that has been assigned.
    AddHatch();
}

void frmChgAttr2::WriteAttrChgRWDlgPosiAnData()
{
    // The positions are the file format: a new value may only be appended, or older entries would
    // be read into the wrong fields.
    const QStringList f{txtLnWide->text(), QString::number(imgcmbLnType->currentIndex() + 1), QString::number(gnLineCol),
                        txtLnPitch->text(), Combo1->currentText(), QString::number(gnLayer), gcHatchName,
                        imnHatch[0]->text(), imnHatch[1]->text()};
    mdlIniFile::WriteIniValue(mdlSystemPath::SettingsIniPath(), section(), QStringLiteral("FormData"),
                              f.join(QLatin1Char(',')));
}

void frmChgAttr2::Confirm()
{
    // A disabled hatch group is not checked, so leftover text in it cannot block the confirmation.
    if (frmHatch->isEnabled()) {
        bool ok = true;
        const QString scale = imnHatch[1]->text().trimmed();
        // A blank scale passes. The left side of the || runs first and sets ok, so the right side
        // sees the result of this conversion; "abc" converts to 0 and is already refused by the
        // limit.
        if (!scale.isEmpty() && (scale.toDouble(&ok) < 0.00001 || !ok)) {
            psys::MessageBox(QStringLiteral("ﾊｯﾁﾝｸﾞ倍率が不正です。"), kCaption, psys::MB_ICONINFORMATION);
            return;
        }
        const QString angle = imnHatch[0]->text().trimmed();
        if (!angle.isEmpty()) {
            const double a = angle.toDouble(&ok);
            if (!ok) {
                psys::MessageBox(QStringLiteral("ﾊｯﾁﾝｸﾞ角度が不正です。"), kCaption, psys::MB_ICONINFORMATION);
                return;
            }
            // Both limits are included: 0 and 359.9 pass, while 359.95 and 360 are refused.
            if (a < 0 || a > 359.9) {
                psys::MessageBox(QStringLiteral("ﾊｯﾁﾝｸﾞ角度が入力可能な範囲(0～359.9)を超えています。"), kCaption,
                                 psys::MB_ICONINFORMATION);
                return;
            }
        }
    }
    if (Combo1->currentIndex() >= 0) {
        // The blank entry's -1 becomes layer 0 here. It can still be told from the real layer 0 by
        // gcName, which is empty for the blank entry and filled for listed layers.
        gnLayer = short(std::max(0, Combo1->currentData().toInt()));
        gcName = Combo1->currentText();
    }
    if (!ColourUnchanged())
        btnLineCol->setText(QString());
    // Sent once the checks have passed and the layer is settled, and before the dialog is hidden
    // and finished. A refused input returns earlier and sends nothing.
    mdlManageCommand::SendEventAction(EvtText, CommandKeyword::DialogOK, 0, 0, 0, 0);
    mdlDialogSettings::ManageDialogSettings(false, this, kCaption, true, false, false);
    hide();
    done(Accepted);
}

// Also reached by the Esc key and the window's close button, since QDialog routes both here. No
// DialogOK event is sent, but the members keep what was chosen before the cancel.
void frmChgAttr2::reject()
{
    if (!ColourUnchanged())
        btnLineCol->setText(QString());
    hide();
    QDialog::reject();
}

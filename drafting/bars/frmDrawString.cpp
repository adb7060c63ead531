/*
 * Builds the text strip and keeps it in step with the shared TextSettings record. A user's change
 * runs through changed(), which stores the fields in the record and then, where asked, sends the
 * update event to the running command; ShowTextStripValues goes the other way and fills the fields
 * from the record. The loaded_ flag stops the fields from writing back while code is filling them.
 * The constructor loads in a fixed order: defaults, lists, kept values, display, and a final
 * store. PersistValues keeps the lists and a positional record of values for each command number.
 */
#include "frmDrawString.h"

#include "StripCombo.h"
#include "core/CommandLevel.h"
#include "core/TextSettingsRecord.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "envdialogs/frmSettingString.h"
#include "envdialogs/frmUtilSubColor.h"
#include "envdialogs/mdlDialogHost.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemMisc.h"
#include "settings/mdlSystemPath.h"
#include "sys/MessageService.h"
#include "controls/UpDown.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

using mdlCommandDefaults::TextSettings;

namespace {

// Compared with the running command's number; a match passes true to CopyTextDefaultsToSettings.
constexpr int kUnderlinedLeaderText = 283;
constexpr int kReferenceAngleCommand = 40;
const QString kUp = QStringLiteral("__subDlgUP__");
// The number of values in the FormData record. PersistValues writes this many and refuses a
// shorter record, so the constant has to grow with the list there.
constexpr int kFormDataValues = 32;

// The event carries no values: the receiver has to read TextSettings, so the settings must be
// stored before this is called.
void send() { mdlManageCommand::SendEventAction(EvtText, kUp, 0, 0, 0, 0); }

bool number(const QString& text, double& v)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    v = t.toDouble(&ok);
    return ok && std::isfinite(v);
}

// The number a text starts with, 0 when it starts with none.
double leadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    int end = 0;
    // A sign counts only in first place, and an exponent is not taken: "12.5mm" stops after
    // "12.5", and "1.5e3" after "1.5".
    while (end < t.size() && (t[end].isDigit() || t[end] == QLatin1Char('.') || (end == 0 && (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')))))
        ++end;
    // The collected characters may still not form a number, so they are shortened until one
    // parses: "1.2.3" ends as 1.2, and a lone "-" as 0.
    for (int n = end; n > 0; --n) {
        bool ok = false;
        const double v = t.left(n).toDouble(&ok);
        if (ok)
            return v;
    }
    return 0;
}

QString fixed3(double v) { return QString::number(v, 'f', 3); }

// Links PersistValues to the form name, which must equal the object name given in the constructor.
const bool g_registered = [] {
    mdlDialogSettings::DialogRule r;
    r.FormName = QStringLiteral("frmDrawString");
    r.Custom = frmDrawString::PersistValues;
    mdlDialogSettings::RegisterDialogRule(r);
    return true;
}();

}  // namespace

frmDrawString::frmDrawString(QWidget* parent) : QWidget(parent)
{
    (void)g_registered;
    setObjectName(QStringLiteral("frmDrawString"));
    setAutoFillBackground(true);
    // Two rows of options beside the base-point frame.
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, 2, 4, 2);
    auto* rows = new QVBoxLayout;
    outer->addLayout(rows);
    auto* first = new QHBoxLayout;
    auto* second = new QHBoxLayout;
    rows->addLayout(first);
    rows->addLayout(second);
    QHBoxLayout* row = first;
    // The lambda captures row by reference, so pointing row at the second layout further down
    // sends later labels there as well.
    auto addLabel = [&](const QString& text) {
        auto* l = new QLabel(text, this);
        row->addWidget(l);
        return l;
    };
    const char* captions[3] = {"文字高", "縦横比", "角度"};
    for (int i = 0; i < 3; ++i) {
        QLabel* l = addLabel(QString::fromUtf8(captions[i]));
        if (i == 2) {
            lblAngle = l;
            lblAngle->setObjectName(QStringLiteral("lblAngle"));
        }
        imt_[i] = new StripCombo(QStringLiteral("imtString(%1)").arg(i), this, true);
        imt_[i]->setFixedWidth(70);
        row->addWidget(imt_[i]);
    }
    cmdRef = new QPushButton(QStringLiteral("参照..."), this);
    cmdRef->setObjectName(QStringLiteral("cmdRef"));
    row->addWidget(cmdRef);
    addLabel(QStringLiteral("ﾌｫﾝﾄ"));
    cmbString = new StripCombo(QStringLiteral("cmbString"), this);
    row->addWidget(cmbString);
    addLabel(QStringLiteral("文字色"));
    btnTxtCol = new QPushButton(this);
    btnTxtCol->setObjectName(QStringLiteral("btnTxtCol"));
    btnTxtCol->setFixedSize(24, 18);
    row->addWidget(btnTxtCol);
    const char* checks[5] = {"斜体", "改行線", "縦書", "ポップイン", "全色"};
    for (int i = 0; i < 5; ++i) {
        ck_[i] = new QCheckBox(QString::fromUtf8(checks[i]), this);
        ck_[i]->setObjectName(QStringLiteral("ckString(%1)").arg(i));
        row->addWidget(ck_[i]);
    }
    fraPos = new QGroupBox(QStringLiteral("文字基準点"), this);
    fraPos->setObjectName(QStringLiteral("fraPos"));
    auto* grid = new QGridLayout(fraPos);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(0);
    const char* points[9] = {"左下", "中下", "右下", "左中", "中中", "右中", "左上", "中上", "右上"};
    for (int i = 0; i < 9; ++i) {
        opt_[i] = new QRadioButton(fraPos);
        opt_[i]->setObjectName(QStringLiteral("optString(%1)").arg(i));
        opt_[i]->setToolTip(QString::fromUtf8(points[i]));
        // The index counts from the bottom left, while grid rows count from the top. Index 0 lands
        // in row 2, column 0, and index 8 in row 0, column 2, the top right.
        grid->addWidget(opt_[i], 2 - i / 3, i % 3);
    }
    first->addStretch();
    row = second;
    addLabel(QStringLiteral("文字枠"));
    cmbStrFrame = new StripCombo(QStringLiteral("cmbStrFrame"), this);
    row->addWidget(cmbStrFrame);
    addLabel(QStringLiteral("レイヤ"));
    cmbLayer = new StripCombo(QStringLiteral("cmbLayer"), this);
    row->addWidget(cmbLayer);
    ckLine = new QCheckBox(QStringLiteral("引き出し線"), this);
    ckLine->setObjectName(QStringLiteral("ckLine"));
    row->addWidget(ckLine);
    // The group keeps the three buttons exclusive among themselves and gives each its array index
    // as id. None may be checked at first, which PersistValues saves as -1.
    auto* pointGroup = new QButtonGroup(this);
    const char* pointCaptions[3] = {"二点", "三点", "フリー"};
    for (int i = 0; i < 3; ++i) {
        point_[i] = new QRadioButton(QString::fromUtf8(pointCaptions[i]), this);
        point_[i]->setObjectName(QStringLiteral("optPoint(%1)").arg(i));
        pointGroup->addButton(point_[i], i);
        row->addWidget(point_[i]);
    }
    addLabel(QStringLiteral("線との間隔"));
    txtSpan = new StripCombo(QStringLiteral("txtSpan"), this, true);
    txtSpan->setEditText(QStringLiteral("0"));
    txtSpan->setFixedWidth(60);
    row->addWidget(txtSpan);
    addLabel(QStringLiteral("引出矢印"));
    cmbStrArw = new StripCombo(QStringLiteral("cmbStrArw"), this);
    row->addWidget(cmbStrArw);
    const char* ends[2] = {"始点矢印あり", "終点矢印あり"};
    for (int i = 0; i < 2; ++i) {
        dbl_[i] = new QCheckBox(QString::fromUtf8(ends[i]), this);
        dbl_[i]->setObjectName(QStringLiteral("chkDblSideArw(%1)").arg(i));
        row->addWidget(dbl_[i]);
    }
    addLabel(QStringLiteral("ｻｲｽﾞ"));
    txtArwSize = new QLineEdit(this);
    txtArwSize->setObjectName(QStringLiteral("txtArwSize"));
    txtArwSize->setFixedWidth(50);
    row->addWidget(txtArwSize);
    addLabel(QStringLiteral("線色"));
    btnArwCol = new QPushButton(this);
    btnArwCol->setObjectName(QStringLiteral("btnArwCol"));
    btnArwCol->setFixedSize(24, 18);
    row->addWidget(btnArwCol);
    cmdSetting = new QPushButton(QStringLiteral("その他設定"), this);
    cmdSetting->setObjectName(QStringLiteral("cmdSetting"));
    row->addWidget(cmdSetting);
    row->addStretch();
    outer->addWidget(fraPos);
    outer->addStretch();
    // Taken once all widgets are in the layouts; a widget added after this line would not count
    // towards the fixed height.
    setFixedHeight(sizeHint().height());

    // Handlers.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{opt_[0], opt_[1], opt_[2], opt_[3], opt_[4], opt_[5], opt_[6],
                                                                     opt_[7], opt_[8], point_[0], point_[1], point_[2], ck_[0],
                                                                     ck_[1], ck_[2], ck_[3], ck_[4], ckLine, dbl_[0], dbl_[1]})
        connect(b, &QAbstractButton::clicked, this, [this] { changed(); });
    // Typing stores each readable value at once but sends no event, so the command is not
    // disturbed at every key. The event follows on Enter, through the filter, or when the focus
    // leaves the strip.
    for (StripCombo* c : {imt_[0], imt_[1], imt_[2], txtSpan}) {
        connect(c, &QComboBox::editTextChanged, this, [this] { changed(false); });
        c->installEventFilter(this);
        c->lineEdit()->installEventFilter(this);
    }
    for (StripCombo* c : {imt_[0], imt_[1], imt_[2], cmbString, cmbStrFrame, cmbStrArw})
        connect(c, &QComboBox::activated, this, [this] {
            mdlDialogHost::SetDialogBusy(false);
            changed();
        });
    // A new layer is stored without an event of its own; the command hears of it with the next one
    // sent.
    connect(cmbLayer, &QComboBox::activated, this, [this] {
        mdlDialogHost::SetDialogBusy(false);
        changed(false);
    });
    connect(txtSpan, &QComboBox::activated, this, [this] { changed(); });
    // textChanged fires for setText too, so while the strip is being filled it is loaded_ that
    // keeps this handler quiet.
    connect(txtArwSize, &QLineEdit::textChanged, this, [this] { changed(); });
    connect(btnTxtCol, &QPushButton::clicked, this, [this] { pickColour(btnTxtCol, true); });
    connect(btnArwCol, &QPushButton::clicked, this, [this] { pickColour(btnArwCol, false); });
    connect(cmdRef, &QPushButton::clicked, this, [this] {
        if (refPending_)
            return;
        CommandStartRecord rec;
        rec.CMDID = kReferenceAngleCommand;
        rec.Option.Value = 1;
        rec.ParamText = QStringLiteral("文字列作成");
        // Set before the command starts, so that a FinishRefAngle call made while ExecuteCommand
        // runs is not overwritten. Until that call, further clicks are ignored.
        refPending_ = true;
        mdlManageCommand::ExecuteCommand(rec);
    });
    connect(cmdSetting, &QPushButton::clicked, this, &frmDrawString::OpenOtherSettings);
    // Sends when the focus goes from a field of the strip to a widget outside it, or to none.
    // Moves between two fields of the strip send nothing. No store is needed here, since the edits
    // were stored as they were made.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old && isAncestorOf(old) && (!now || !isAncestorOf(now)))
            send();
    });

    // Load.
    loaded_ = false;
    const int top = mdlManageCommand::RunningCommandNumber();
    // Comes before fillLists, which looks up the font named in the settings.
    mdlCommandDefaults::CopyTextDefaultsToSettings(top == kUnderlinedLeaderText);
    fillLists();
    dbl_[0]->setChecked(true);
    dbl_[1]->setChecked(false);
    refPending_ = false;
    // Restoring comes after the lists are filled, because the kept font is an index into them, and
    // after the arrow boxes get their defaults, so that kept states win.
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), false, true, true);
    ShowTextStripValues();
    loaded_ = true;
    // Brings the settings into line with what the strip shows. The font name is taken from the
    // selected entry, and the arrow type gets its sign from the two end boxes, which the kept
    // index alone does not carry.
    StoreTextStripValues();
}

frmDrawString::~frmDrawString()
{
    // Runs while the child widgets and this class's type are still there, which the cast and the
    // field reads in PersistValues need.
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), false, true, true);
}


void frmDrawString::fillLists()
{
    const auto& ts = TextSettings();
    const QStringList& fonts = mdlSystemMisc::ScreenFontTable();
    cmbString->clear();
    cmbString->addItems(fonts);
    // The comparison ignores case, and with several matches the last one wins. Without a match the
    // second font is taken; a table of one gives index 0, an empty one -1, meaning no selection.
    int found = -1;
    for (int i = 0; i < fonts.size(); ++i)
        if (fonts[i].compare(ts.Font, Qt::CaseInsensitive) == 0)
            found = i;
    cmbString->setCurrentIndex(found >= 0 ? found : (fonts.size() > 1 ? 1 : fonts.size() - 1));
    cmbStrArw->clear();
    // "10" stands first so that the index equals the stored arrow type: type 0 shows as 10, and
    // types 1 to 9 as themselves.
    cmbStrArw->addItem(QStringLiteral("10"));
    for (int i = 1; i <= 9; ++i)
        cmbStrArw->addItem(QString::number(i));
    mdlZsh2::FillLayerCombo(cmbLayer, 0, false);
    cmbStrFrame->clear();
    // The index is stored as the frame type, so the order of these entries must not change.
    cmbStrFrame->addItems({QStringLiteral("無し"), QStringLiteral("四角 □"), QStringLiteral("三角 △"), QStringLiteral("逆三角 ▽"),
                           QStringLiteral("長円"), QStringLiteral("円 ○"), QStringLiteral("六角形①"),
                           QStringLiteral("六角形②"), QStringLiteral("下線 ＿")});
    cmbStrFrame->setCurrentIndex(0);
}

// Callers have to clear loaded_ first. With it set, filling the height would at once store the old
// ratio into Width, and the next line would show that instead of the real one.
void frmDrawString::ShowTextStripValues()
{
    const auto& ts = TextSettings();
    imt_[0]->setEditText(fixed3(ts.Height));
    // The field shows the ratio and not the width: height 4 and width 3 give "0.750". A height of
    // 0 shows 1, which avoids the division.
    imt_[1]->setEditText(fixed3(ts.Height != 0 ? ts.Width / ts.Height : 1));
    imt_[2]->setEditText(fixed3(ts.Angle));
    ck_[0]->setChecked(ts.Italic);
    ck_[1]->setChecked(ts.Underline);
    ck_[2]->setChecked(ts.Vertical);
    ck_[3]->setChecked(ts.PopIn);
    ck_[4]->setChecked(ts.AllColours);
    // For vertical text the stored base point uses another code than the nine buttons, so it is
    // converted with direction 0 here and back with direction 1 when storing. A code outside 0 to
    // 8 leaves the buttons alone.
    const short option = ck_[2]->isChecked() ? mdlZsh2::ConvertTextPositionCode(0, ts.BasePoint) : ts.BasePoint;
    if (option >= 0 && option < 9)
        opt_[option]->setChecked(true);
    PaintColourButton(btnTxtCol, ts.TextColor);
    PaintColourButton(btnArwCol, ts.ArrowColor);
    // A negative type means arrows at both ends; it fails this test, and the list keeps its
    // current entry.
    if (ts.ArrowType >= 0 && ts.ArrowType < cmbStrArw->count())
        cmbStrArw->setCurrentIndex(ts.ArrowType);
    txtSpan->setEditText(fixed3(ts.LineGap));
    if (ts.LeaderPoints >= 0 && ts.LeaderPoints < 3)
        point_[ts.LeaderPoints]->setChecked(true);
    mdlZsh2::SelectComboItem(cmbLayer, ts.LayerName);
    if (ts.FrameType >= 0 && ts.FrameType < cmbStrFrame->count())
        cmbStrFrame->setCurrentIndex(ts.FrameType);
    txtArwSize->setText(QString::number(ts.ArrowSize, 'g', 15));
}

void frmDrawString::StoreTextStripValues()
{
    // Events raised while the strip is being filled end here, before they can touch the settings.
    if (!loaded_)
        return;
    auto& ts = TextSettings();
    double v = 0;
    // Reads a field that may not be negative. Unreadable text returns false, so the setting keeps
    // its last value while the user is still typing.
    auto positive = [&](StripCombo* c) {
        if (!number(c->currentText(), v))
            return false;
        // "-3" becomes 3 in both the setting and the field. Changing the field raises
        // editTextChanged, so loaded_ is switched off meanwhile to keep the store from entering
        // itself.
        if (v < 0) {
            v = -v;
            const bool was = loaded_;
            loaded_ = false;
            c->setEditText(QString::number(v, 'g', 15));
            loaded_ = was;
        }
        return true;
    };
    if (positive(imt_[0]))
        ts.Height = v;
    // Depends on the height stored just before: height 4 with ratio 0.75 gives width 3. If the
    // height text was unreadable, the previous height is used.
    if (positive(imt_[1]))
        ts.Width = ts.Height * v;
    if (number(imt_[2]->currentText(), v))
        ts.Angle = v;
    ts.Font = cmbString->currentText();
    ts.Italic = ck_[0]->isChecked();
    ts.Underline = ck_[1]->isChecked();
    ts.Vertical = ck_[2]->isChecked();
    ts.PopIn = ck_[3]->isChecked();
    ts.AllColours = ck_[4]->isChecked();
    // With no button checked, the base point stays as it was.
    for (int i = 0; i < 9; ++i)
        if (opt_[i]->isChecked()) {
            ts.BasePoint = ck_[2]->isChecked() ? mdlZsh2::ConvertTextPositionCode(1, short(i)) : short(i);
            break;
        }
    // No selection, index -1, is stored as 0, the entry for no frame.
    ts.FrameType = short(std::max(0, cmbStrFrame->currentIndex()));
    short arrow = short(cmbStrArw->currentIndex());
    // Unlike the height, the gap takes the number the text begins with, so empty or unreadable
    // text stores 0.
    ts.LineGap = leadingNumber(txtSpan->currentText());
    for (int i = 0; i < 3; ++i)
        if (point_[i]->isChecked())
            ts.LeaderPoints = short(i);
    ts.LayerName = cmbLayer->currentText();
    // Arrows at both ends are stored as a negative type: entry 3 with both boxes on gives -3. No
    // selection leaves the type alone.
    if (arrow >= 0)
        ts.ArrowType = dbl_[0]->isChecked() && dbl_[1]->isChecked() ? short(-arrow) : arrow;
    // Read back from the button, so whoever changes the arrow colour must paint the button before
    // a store runs.
    ts.ArrowColor = short(ColourButtonNumber(btnArwCol));
    ts.ArrowSize = leadingNumber(txtArwSize->text());
}

// The store comes first, so the receiver of the event finds the new values. While the strip is
// loading, neither takes effect.
void frmDrawString::changed(bool sendEvent)
{
    StoreTextStripValues();
    if (sendEvent && loaded_)
        send();
}

bool frmDrawString::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            changed();
            // Returning false lets the field handle the key as well, after the values are stored
            // and sent.
            return false;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void frmDrawString::pickColour(QPushButton* button, bool text)
{
    frmUtilSubColor picker(mdlDialogHost::MainWindow());
    // Opens the picker beside the button: 50 / 15 is an integer division giving 3, so a 24 pixel
    // wide button puts it 27 pixels to the right of the button's left edge.
    picker.move(button->mapToGlobal(QPoint(button->width() + 50 / 15, 0)));
    psys::runModal(&picker);
    const int current = ColourButtonNumber(button);
    // A negative number or the current colour changes nothing, though the store and the event
    // below still run.
    if (picker.gnSetCol >= 0 && picker.gnSetCol != current) {
        // Painting matters for the arrow colour, which the store in changed() reads from the
        // button. The text colour is not part of that store, so the assignment below is what sets
        // it.
        PaintColourButton(button, picker.gnSetCol);
        if (text)
            TextSettings().TextColor = picker.gnSetCol;
        else
            TextSettings().ArrowColor = picker.gnSetCol;
    }
    changed();
}

// Covers the same widgets as AllEnabledFalse, so the two lists must change together. Layer, frame,
// gap, arrow size, arrow colour, the end boxes and the fraPos frame itself are left alone by both.
void frmDrawString::AllEnabledTrue()
{
    for (QWidget* w : std::initializer_list<QWidget*>{imt_[0], imt_[1], imt_[2], cmbString, btnTxtCol, cmbStrArw, ckLine, cmdSetting})
        w->setEnabled(true);
    for (QWidget* w : ck_)
        w->setEnabled(true);
    for (QWidget* w : opt_)
        w->setEnabled(true);
    for (QWidget* w : point_)
        w->setEnabled(true);
}

void frmDrawString::AllEnabledFalse()
{
    for (QWidget* w : std::initializer_list<QWidget*>{imt_[0], imt_[1], imt_[2], cmbString, btnTxtCol, cmbStrArw, ckLine, cmdSetting})
        w->setEnabled(false);
    for (QWidget* w : ck_)
        w->setEnabled(false);
    for (QWidget* w : opt_)
        w->setEnabled(false);
    for (QWidget* w : point_)
        w->setEnabled(false);
}

void frmDrawString::SetRefAngle(double dAngle)
{
    // The setting gets the full value and the field three decimals: 12.34567 shows as "12.346".
    // With loaded_ off, filling the field does not store the rounded text, and no event is sent.
    TextSettings().Angle = dAngle;
    const bool was = loaded_;
    loaded_ = false;
    imt_[2]->setEditText(fixed3(dAngle));
    loaded_ = was;
}

// Makes the reference button usable again; SetRefAngle does not do this by itself.
void frmDrawString::FinishRefAngle() { refPending_ = false; }

void frmDrawString::OpenOtherSettings()
{
    frmSettingString dlg(mdlDialogHost::MainWindow());
    // Options disabled in the strip are disabled in the dialog too, so that it offers no way round
    // the running command's limits.
    if (!ck_[1]->isEnabled())
        dlg.ckString(1)->setEnabled(false);
    if (!ck_[2]->isEnabled())
        dlg.ckString(2)->setEnabled(false);
    if (!imt_[2]->isEnabled())
        dlg.imtString(2)->setEnabled(false);
    if (lblAngle && !lblAngle->isEnabled())
        dlg.lblString(3)->setEnabled(false);
    if (!fraPos->isEnabled()) {
        dlg.fraPos->setEnabled(false);
        for (int i = 0; i < 9; ++i)
            dlg.optString(i)->setEnabled(false);
    }
    // Only what the strip does not carry stays.
    QList<QWidget*> hide{dlg.fraPos, dlg.cmbLayer, dlg.lblString(4), dlg.cmbString, dlg.lblString(0), dlg.imtString(0),
                         dlg.lblString(1), dlg.imtString(2), dlg.lblString(3), dlg.ckString(0), dlg.ckString(1),
                         dlg.ckString(2), dlg.ckString(4), dlg.lblColor, dlg.btnStringColor, dlg.cmbStrFrameType,
                         dlg.cmbStrArwType, dlg.imtString(7), dlg.imtString(8), dlg.lblString(9),
                         dlg.udStr(0), dlg.udStr(2), dlg.udStrFrmWidth, dlg.udStrArwWidth};
    for (const char* n : {"lblFrameWidth", "lblArrowType", "lblArrowWidth"})
        hide << dlg.findChild<QWidget*>(QString::fromLatin1(n));
    // The widgets looked up by name are null when the dialog has none of that name, hence the
    // test.
    for (QWidget* w : hide)
        if (w)
            w->hide();
    dlg.gbOtherSet = true;
    dlg.FormInitialize();
    psys::runModal(&dlg);
    // The strip is refilled from the settings however the dialog was closed, with loaded_ off so
    // that half-filled fields are not stored. The store and the event then follow in the usual
    // order.
    loaded_ = false;
    ShowTextStripValues();
    loaded_ = true;
    StoreTextStripValues();
    send();
}

void frmDrawString::PersistValues(QWidget* form, bool restore, const QString& section)
{
    auto* s = qobject_cast<frmDrawString*>(form);
    if (!s)
        return;
    const QString ini = mdlSystemPath::SettingsIniPath();
    const QString n = QString::number(mdlManageCommand::RunningCommandNumber());
    // Lists and values are kept per command, the command number being added to the section name.
    // The layer name goes under the plain section and is thus shared by all commands.
    const QString lists = section + n;
    const QString data = QStringLiteral("FormData");
    auto& ts = TextSettings();
    QList<StripCombo*> listed{s->imt_[0], s->imt_[1], s->imt_[2], s->txtSpan};
    if (!restore) {
        mdlIniFile::WriteIniValue(ini, section, data, ts.LayerName);
        for (StripCombo* c : listed) {
            QStringList items;
            for (int i = 0; i < c->count(); ++i)
                items << c->itemText(i);
            mdlIniFile::WriteIniValue(ini, lists, c->objectName(), items.join(QLatin1Char(',')));
        }
        // Stays -1 when no leader button is checked; the restore refuses that value by its range
        // test.
        int point = -1;
        for (int i = 0; i < 3; ++i)
            if (s->point_[i]->isChecked())
                point = i;
        auto b = [](const QAbstractButton* c) { return QString::number(c->isChecked() ? 1 : 0); };
        auto i2 = [](int v) { return QString::number(v); };
        auto r = [](double v) { return QString::number(v, 'g', 15); };
        // The position in this list is the file format, since the restore reads each value by
        // index. New values belong at the end, with kFormDataValues raised to match; inserting one
        // would shift everything behind it.
        const QStringList v{s->btnTxtCol->property("Tag").toString(), s->imt_[0]->currentText(), s->imt_[1]->currentText(),
                            s->imt_[2]->currentText(), i2(s->cmbString->currentIndex()), b(s->ck_[0]), b(s->ck_[1]),
                            b(s->ck_[2]), b(s->ck_[3]), i2(ts.BasePoint), b(s->ckLine), i2(point),
                            i2(s->cmbStrArw->currentIndex() + 1), s->txtArwSize->text(), i2(ts.FrameFixed),
                            i2(ts.FrameType), r(ts.FrameSize), i2(ts.TextColor), i2(ts.TextLnType), i2(ts.TextLnWidth),
                            i2(ts.FrameColor), i2(ts.FrameLnType), i2(ts.FrameLnWidth), i2(ts.ArrowColor),
                            i2(ts.ArrowLnType), i2(ts.ArrowLnWidth), i2(ts.PopIn), r(ts.LineGap), i2(ts.LeaderPoints),
                            b(s->dbl_[0]), b(s->dbl_[1]), i2(ts.AllColours)};
        mdlIniFile::WriteIniValue(ini, lists, data, v.join(QLatin1Char(',')));
        return;
    }
    const QString layer = mdlIniFile::ReadIniValue(ini, section, data);
    if (!layer.isEmpty())
        ts.LayerName = layer;
    for (StripCombo* c : listed)
        RestoreListHistory(c, ini, lists);
    const QString saved = mdlIniFile::ReadIniValue(ini, lists, data);
    if (saved.isEmpty()) {
        // Without a kept record the command starts from the text defaults. The kept layer is
        // applied again after the copy, so that it wins over a default one.
        mdlCommandDefaults::CopyTextDefaultsToSettings(n.toInt() == kUnderlinedLeaderText);
        if (!layer.isEmpty())
            ts.LayerName = layer;
        return;
    }
    const QStringList v = saved.split(QLatin1Char(','));
    // Only shorter records are refused; values beyond the expected count are ignored.
    if (v.size() < kFormDataValues)
        return;   // a record cut short is not half applied
    auto num = [&](int i, double& out) { return number(v[i], out); };
    // Unreadable text leaves the setting as it was instead of making it 0.
    auto sh = [&](int i, short& out) {
        double d = 0;
        if (num(i, d))
            out = short(d);
    };
    double d = 0;
    if (num(0, d))
        PaintColourButton(s->btnTxtCol, int(d));
    for (int i = 0; i < 3; ++i)
        s->imt_[i]->setEditText(v[1 + i]);
    // The font is kept as an index, so it is tested against the present list, which may be shorter
    // than when it was saved.
    if (num(4, d) && d >= 0 && d < s->cmbString->count())
        s->cmbString->setCurrentIndex(int(d));
    for (int i = 0; i < 4; ++i)
        s->ck_[i]->setChecked(v[5 + i].trimmed() == QLatin1String("1"));
    s->ckLine->setChecked(v[10].trimmed() == QLatin1String("1"));
    if (num(11, d) && d >= 0 && d < 3)
        s->point_[int(d)]->setChecked(true);
    s->dbl_[0]->setChecked(v[29].trimmed() == QLatin1String("1"));
    s->dbl_[1]->setChecked(v[30].trimmed() == QLatin1String("1"));
    s->txtArwSize->setText(v[13]);
    // The height has to be set before the ratio is applied: values "4" and "0.75" give a width of
    // 3.
    if (num(1, d))
        ts.Height = d;
    double ratio = 0;
    if (num(2, ratio))
        ts.Width = ts.Height * ratio;
    if (num(3, d))
        ts.Angle = d;
    sh(5, ts.Italic);
    sh(6, ts.Underline);
    sh(7, ts.Vertical);
    sh(9, ts.BasePoint);
    // Saved as the list index plus one, so entry 3 is written as 4 and comes back as 3. The sign
    // for two arrows is not in this value; it follows from the boxes at the next store.
    if (num(12, d))
        ts.ArrowType = short(d - 1);
    if (num(13, d))
        ts.ArrowSize = d;
    sh(14, ts.FrameFixed);
    sh(15, ts.FrameType);
    if (num(16, d))
        ts.FrameSize = d;
    sh(17, ts.TextColor);
    sh(18, ts.TextLnType);
    sh(19, ts.TextLnWidth);
    sh(20, ts.FrameColor);
    sh(21, ts.FrameLnType);
    sh(22, ts.FrameLnWidth);
    sh(23, ts.ArrowColor);
    sh(24, ts.ArrowLnType);
    sh(25, ts.ArrowLnWidth);
    // Read after value 17, so the colour kept from the button wins; if value 0 is unreadable,
    // value 17 stands.
    sh(0, ts.TextColor);
    if (num(27, d))
        ts.LineGap = d;
    sh(28, ts.LeaderPoints);
    sh(31, ts.AllColours);
    PaintColourButton(s->btnArwCol, ts.ArrowColor);
}

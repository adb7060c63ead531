/*
 * Builds the strip shared by move and copy commands and keeps mode, filter and scale history apart
 * for each running command. The filter, pop-in, mode and scale controls start hidden and are shown
 * by the commands that use them. Delete mode rules out pop-in and scaling, which moveDeleteChanged
 * enforces both for a click and for a restored mode. The scale field is trimmed while it is
 * edited, and the command is told when a scale is picked or confirmed with Enter.
 */
#include "frmEditTrim.h"

#include "StripCombo.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "envdialogs/mdlDialogHost.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
// Digits kept after the decimal point in the scale field.
constexpr int kScaleDecimals = 10;
void sendUp() { mdlManageCommand::SendEventAction(EvtText, QStringLiteral("__subDlgUP__"), 0, 0, 0, 0); }

const bool g_registered = [] {
    mdlDialogSettings::DialogRule r;
    r.FormName = QStringLiteral("frmEditTrim");
    r.Custom = frmEditTrim::PersistValues;
    mdlDialogSettings::RegisterDialogRule(r);
    return true;
}();

// Gives -1 when no button is checked. The number is stored as it stands, and the range test on
// loading rejects it.
int checkedIndex(QRadioButton* const* opts, int n)
{
    for (int i = 0; i < n; ++i)
        if (opts[i]->isChecked())
            return i;
    return -1;
}
}  // namespace

frmEditTrim::frmEditTrim(QWidget* parent) : QWidget(parent)
{
    (void)g_registered;
    setObjectName(QStringLiteral("frmEditTrim"));
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    chkNorTrim = new QCheckBox(QStringLiteral("切取"), this);
    chkNorTrim->setObjectName(QStringLiteral("chkNorTrim"));
    row->addWidget(chkNorTrim);
    frmSelect = new QGroupBox(QStringLiteral("選択指定要素："), this);
    frmSelect->setObjectName(QStringLiteral("frmSelect"));
    auto* sel = new QHBoxLayout(frmSelect);
    sel->setContentsMargins(2, 0, 2, 0);
    const char* kinds[5] = {"文字", "部品", "図形", "全て", "配管器具"};
    for (int i = 0; i < 5; ++i) {
        // These buttons have no QButtonGroup. They exclude one another because they share
        // frmSelect as parent, so they must stay together in that box.
        opt1[i] = new QRadioButton(QString::fromUtf8(kinds[i]), frmSelect);
        opt1[i]->setObjectName(QStringLiteral("opt1(%1)").arg(i));
        sel->addWidget(opt1[i]);
        connect(opt1[i], &QRadioButton::clicked, this, [] { mdlZsh2::FocusInputBox(); });
    }
    // Index 3 is 全て, so without a stored filter the strip starts with no restriction by kind.
    opt1[3]->setChecked(true);
    row->addWidget(frmSelect);
    chkPopin = new QCheckBox(QStringLiteral("ポップイン"), this);
    chkPopin->setObjectName(QStringLiteral("chkPopin"));
    row->addWidget(chkPopin);
    auto* group = new QButtonGroup(this);
    const char* modes[3] = {"移動", "削除", "直接"};
    for (int i = 0; i < 3; ++i) {
        optMoveDelete[i] = new QRadioButton(QString::fromUtf8(modes[i]), this);
        optMoveDelete[i]->setObjectName(QStringLiteral("optMoveDelete(%1)").arg(i));
        // The mode buttons sit directly on the strip, and the group ties them together with their
        // index as id.
        group->addButton(optMoveDelete[i], i);
        row->addWidget(optMoveDelete[i]);
        connect(optMoveDelete[i], &QRadioButton::clicked, this, &frmEditTrim::moveDeleteChanged);
    }
    // This does not emit clicked, so moveDeleteChanged does not run. None is needed, as the
    // controls it governs start enabled.
    optMoveDelete[0]->setChecked(true);
    lblScale = new QLabel(QStringLiteral("倍率"), this);
    row->addWidget(lblScale);
    imnScale = new StripCombo(QStringLiteral("imnScale"), this, true);
    imnScale->setEditText(QStringLiteral("1"));
    imnScale->setFixedWidth(110);
    row->addWidget(imnScale);
    row->addStretch();
    // Shown by the commands that filter or pop.
    for (QWidget* w : std::initializer_list<QWidget*>{frmSelect, chkPopin, optMoveDelete[0], optMoveDelete[1], optMoveDelete[2],
                                                     lblScale, imnScale})
        w->hide();
    setFixedHeight(sizeHint().height());

    for (QCheckBox* c : {chkPopin, chkNorTrim})
        connect(c, &QCheckBox::clicked, this, [] { mdlZsh2::FocusInputBox(); });
    // editTextChanged also fires when code sets the text, so the limit holds for typed, picked and
    // loaded scales alike once this is connected.
    connect(imnScale, &QComboBox::editTextChanged, this, &frmEditTrim::limitDecimals);
    connect(imnScale, &QComboBox::activated, this, [] {
        mdlDialogHost::SetDialogBusy(false);
        sendUp();
        mdlZsh2::FocusInputBox();
    });
    imnScale->lineEdit()->installEventFilter(this);
    // Enter announces the scale but leaves the focus in the field, unlike a pick from the list.
    connect(imnScale->lineEdit(), &QLineEdit::returnPressed, this, [] { sendUp(); });

    sendUp();
    // Comes last because PersistValues works on the finished controls.
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), false, true, true);
}

frmEditTrim::~frmEditTrim() { mdlDialogSettings::ManageDialogSettings(false, this, QString(), false, true, true); }

// Deleting needs neither pop-in nor a scale, so pop-in is cleared and both are disabled. Going
// back to another mode enables them again, but pop-in stays cleared until the user ticks it.
void frmEditTrim::moveDeleteChanged()
{
    const bool remove = optMoveDelete[1]->isChecked();
    if (remove)
        chkPopin->setChecked(false);
    chkPopin->setEnabled(!remove);
    imnScale->setEnabled(!remove);
    lblScale->setEnabled(!remove);
    mdlZsh2::FocusInputBox();
}

// Cuts surplus decimals instead of rounding them: "0.12345678901" has eleven and becomes
// "0.1234567890". It runs on every change of the text, so it has to tolerate half-typed input.
void frmEditTrim::limitDecimals()
{
    QLineEdit* e = imnScale->lineEdit();
    const QString t = e->text();
    bool ok = false;
    t.toDouble(&ok);
    const int dot = t.indexOf(QLatin1Char('.'));
    // Text that is not yet a number, such as "-", is left alone, as are whole numbers and scales
    // within the limit.
    if (!ok || dot < 0 || t.size() - dot - 1 <= kScaleDecimals)
        return;
    const int caret = e->cursorPosition();
    // setText would otherwise raise editTextChanged and enter this slot again.
    const bool blocked = imnScale->blockSignals(true);
    e->setText(t.left(dot + 1 + kScaleDecimals));
    // setText moves the caret to the end, so it goes back to where the user was typing, but not
    // beyond the shortened text.
    e->setCursorPosition(std::min(caret, int(e->text().size())));
    // Puts back the earlier blocking state rather than plain false, in case the signals were
    // already blocked by a caller.
    imnScale->blockSignals(blocked);
}

// The stored value has four comma-separated fields: cut switch, mode, scale text and filter.
// "0,2,1.5,3" stands for no cut, the third mode, scale 1.5 and the fourth filter.
void frmEditTrim::PersistValues(QWidget* form, bool restore, const QString& section)
{
    auto* s = qobject_cast<frmEditTrim*>(form);
    if (!s)
        return;
    const QString ini = mdlSystemPath::SettingsIniPath();
    // Appending the running command number gives each command its own section; section "S" and
    // command 12 give "S12". Both branches use this name.
    const QString twice = section + QString::number(mdlManageCommand::RunningCommandNumber());
    const QString data = QStringLiteral("FormData");
    if (!restore) {
        QStringList items;
        for (int i = 0; i < s->imnScale->count(); ++i)
            items << s->imnScale->itemText(i);
        mdlIniFile::WriteIniValue(ini, twice, QStringLiteral("imnScale"), items.join(QLatin1Char(',')));
        mdlIniFile::WriteIniValue(ini, twice, data,
                                  QStringList{s->chkNorTrim->isChecked() ? "1" : "0", QString::number(checkedIndex(s->optMoveDelete, 3)),
                                              s->imnScale->currentText(), QString::number(checkedIndex(s->opt1, 5))}
                                      .join(QLatin1Char(',')));
        return;
    }
    RestoreListHistory(s->imnScale, ini, twice, QStringLiteral("imnScale"));
    const QStringList v = mdlIniFile::ReadIniValue(ini, twice, data).split(QLatin1Char(','));
    // A missing value splits into one empty entry and ends here too, leaving the constructor's
    // choices in place.
    if (v.size() < 4)
        return;
    bool ok = false;
    const int mode = v[1].toInt(&ok);
    // Rejects the -1 written when no button was checked, and text that is not a number.
    if (ok && mode >= 0 && mode < 3) {
        s->optMoveDelete[mode]->setChecked(true);
        // setChecked does not emit clicked, so the enabled states that go with the mode are
        // applied by this direct call.
        s->moveDeleteChanged();
    }
    const int filter = v[3].toInt(&ok);
    if (ok && filter >= 0 && filter < 5)
        s->opt1[filter]->setChecked(true);
}

/*
 * Implements four small popups. Those for scale and paper write the choice into the current
 * drawing settings themselves, pass it on to the active drawing if there is one, mark that drawing
 * modified and refresh the status display. Those for colour and mode change nothing: they put the
 * choice into a public field and close through accept, so the opener has to read the field
 * afterwards.
 */
#include "frmMainSetScale.h"

#include "mdlDialogHost.h"
#include "core/mdlDrawingHeader.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlNumber.h"
#include "settings/mdlSystemFile.h"
#include "sys/MessageService.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
// Needs exactly one slash with a finite number on each side: "1/50" gives 1 and 50, while "50" and
// "1/2/3" fail. Zero and negative parts pass, so callers check the range themselves.
bool scaleParts(const QString& text, double& n, double& d)
{
    const QStringList p = text.split(QLatin1Char('/'));
    if (p.size() != 2)
        return false;
    bool okN = false, okD = false;
    n = p[0].trimmed().toDouble(&okN);
    d = p[1].trimmed().toDouble(&okD);
    return okN && okD && std::isfinite(n) && std::isfinite(d);
}
}  // namespace

frmMainSetScale::frmMainSetScale(QWidget* parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmMainSetScale"));
    cmbScale = new QComboBox(this);
    cmbScale->setObjectName(QStringLiteral("cmbScale"));
    cmbScale->setEditable(true);
    (new QVBoxLayout(this))->addWidget(cmbScale);
    layout()->setContentsMargins(0, 0, 0, 0);
    cmbScale->addItems(mdlSystemFile::System().DrawScaleList);
    ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, scale = 1;
    if (pw)
        pw->GetDrawArea(x1, y1, x2, y2, scale);
    // The settings hold the denominator and the control the ratio, so the numerator is their
    // product: 50 and 0.02 give 1, shown as 1/50.
    const double den = mdlGlobal::CurrentDrawingSettings().ScaleDenominator;
    const double num = den * scale;
    int found = -1;
    for (int i = 0; i < cmbScale->count(); ++i) {
        double n = 0, d = 0;
        // Entries are compared by ratio, so "2/100" also matches a scale of 1/50. The loop does
        // not stop at a hit, so the last matching entry wins. The zero checks keep both divisions
        // defined.
        if (scaleParts(cmbScale->itemText(i), n, d) && d != 0 && den != 0 && std::fabs(n / d - num / den) < 1e-6)
            found = i;
    }
    // A scale missing from the list is shown as typed text, with ten digits to drop rounding
    // residue.
    if (found >= 0)
        cmbScale->setCurrentIndex(found);
    else
        cmbScale->setEditText(QStringLiteral("%1/%2").arg(QString::number(num, 'g', 10), QString::number(den, 'g', 10)));
    // activated comes from a user's choice, not from the setCurrentIndex above. The close is put
    // off by a timer so that the combo box can finish handling its own signal first.
    connect(cmbScale, &QComboBox::activated, this, [this] {
        if (!isVisible())
            return;
        Apply(cmbScale->currentText());
        QTimer::singleShot(1, this, &QWidget::close);
    });
    // The filter sits on both widgets because either the line edit or the combo box itself may
    // receive the keys.
    cmbScale->lineEdit()->installEventFilter(this);
    cmbScale->installEventFilter(this);
}

bool frmMainSetScale::Apply(const QString& text)
{
    double n = 0, d = 0;
    // Refuses before anything is changed. Both parts must be at least 1, so "0.5/1" fails although
    // it is a valid ratio.
    if (!scaleParts(text, n, d) || n < 1 || d < 1) {
        psys::MessageBox(QStringLiteral("入力値が不正です"), QString(), psys::MB_ICONWARNING);
        return false;
    }
    auto& cur = mdlGlobal::CurrentDrawingSettings();
    // Must be worked out before the assignment, or it could not be true.
    const bool changed = d != cur.ScaleDenominator;
    cur.ScaleDenominator = d;
    if (::Plotweaver* pw = mdlGlobal::ActiveDrawingControl()) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, scale = 1;
        // Reads the corners so that SetDrawArea gets them back unchanged with the new ratio.
        pw->GetDrawArea(x1, y1, x2, y2, scale);
        pw->SetDrawArea(x1, y1, x2, y2, n / d);
        mdlDrawingHeader::StoreDrawingLayerState(pw);
        mdlDrawingTable::SetDrawingModified(pw);
    }
    mdlDialogHost::UpdateStatus(changed);
    return true;
}

bool frmMainSetScale::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter closes the popup even if Apply refuses the text. Returning true keeps the key
            // from the combo box, which would otherwise handle it too.
            Apply(cmbScale->currentText());
            close();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && watched == cmbScale->lineEdit() && !cmbScale->view()->isVisible()) {
        // Leaving the line edit closes the popup, except while the drop-down list is open: opening
        // it takes the focus away, and closing then would make the list unusable.
        close();
    }
    return QWidget::eventFilter(watched, event);
}

// No entries are added to the list here. They have to stand in the order of the paper codes, since
// Choose derives the code from the position.
frmMainSetPaper::frmMainSetPaper(QWidget* parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmMainSetPaper"));
    cmbList = new QComboBox(this);
    cmbList->setObjectName(QStringLiteral("cmbList"));
    (new QVBoxLayout(this))->addWidget(cmbList);
    layout()->setContentsMargins(0, 0, 0, 0);
    connect(cmbList, &QComboBox::activated, this, [this](int i) {
        if (!isVisible())
            return;
        Choose(i);
        QTimer::singleShot(10, this, &QWidget::close);
    });
}

// Position 0 becomes code 1; a negative index, meaning no entry, is ignored.
void frmMainSetPaper::Choose(int index)
{
    if (index < 0)
        return;
    auto& cur = mdlGlobal::CurrentDrawingSettings();
    const short code = short(index + 1);
    const bool changed = code != cur.Paper;
    cur.Paper = code;
    mdlDialogHost::UpdateStatus(changed);
    if (::Plotweaver* pw = mdlGlobal::ActiveDrawingControl()) {
        mdlDrawingHeader::StoreDrawingLayerState(pw);
        mdlDrawingTable::SetDrawingModified(pw);
    }
}

frmMainSetColor::frmMainSetColor(QWidget* parent) : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmMainSetColor"));
    // Stays -1 when the popup is cancelled, which tells the opener that no colour was picked.
    gnSetCol = -1;
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(mdlDialogHost::px(100), 2, 2, 2);
    col->setSpacing(mdlDialogHost::px(50));
    cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    col->addWidget(cmdCancel);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    const auto& colours = mdlSystemFile::System().Colors;
    // The clamp keeps the index within sixteen colours whatever count the settings hold.
    for (int k = 0; k < std::clamp(colours.UserCount, 0, 16); ++k) {
        auto* l = new QPushButton(this);
        l->setObjectName(QStringLiteral("lblCol(%1)").arg(k));
        l->setFlat(true);
        l->setFixedHeight(10);
        const quint32 c = colours.UserColours[size_t(k)];
        // Red is in the lowest byte: 0xFF8000 becomes rgb(0,128,255).
        l->setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3);").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF));
        connect(l, &QPushButton::clicked, this, [this, k] {
            gnSetCol = short(k);
            accept();
        });
        col->addWidget(l);
        lblCol << l;
    }
}

frmMainSetMode::frmMainSetMode(QWidget* parent) : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmMainSetMode"));
    gnMode = 0;
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        lblMode[i] = new QPushButton(i == 0 ? QStringLiteral("切替") : QString(), this);
        lblMode[i]->setObjectName(QStringLiteral("lblMode(%1)").arg(i));
        lblMode[i]->setFlat(true);
        col->addWidget(lblMode[i]);
        connect(lblMode[i], &QPushButton::clicked, this, [this, i] {
            // Buttons 0 and 1 report 1 and 2, so 0 remains free for a popup closed without a
            // choice.
            gnMode = short(i + 1);
            accept();
        });
    }
}

/*
 * Builds a column of eight attribute rows, each with a value control, a "検索対象" box and a "非変更"
 * box, and closes with success once the ticks make a usable request. The constructor fills rows_
 * in the order of the Row enum; DisableRow indexes it and confirm walks it. gnMode decides which
 * picker the reference button opens, so it must be set before the dialog is used. The replacing
 * itself is left to the caller, who reads the public controls after gnRet has become 1.
 */
#include "frmSWPrtReplace.h"

#include "frmUsubPartEdit.h"
#include "frmUsubPipe.h"
#include "controls/NumberBox.h"
#include "envdialogs/mdlDialogHost.h"
#include "settings/mdlDialogSettings.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The parent may be null, because the row helper later moves the box into its group box, which
// then owns it.
pctl::NumberBox* numberBox(QWidget* parent, const char* name, const QString& fmt)
{
    auto* b = new pctl::NumberBox(parent);
    b->setObjectName(QLatin1String(name));
    b->setFormat(fmt);
    b->setMinValue(-99999);
    b->setMaxValue(99999);
    return b;
}

QCheckBox* check(QWidget* parent, const char* name, const QString& caption)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

}  // namespace

frmSWPrtReplace::frmSWPrtReplace(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSWPrtReplace"));
    setWindowTitle(QStringLiteral("器具置換"));
    auto* v = new QVBoxLayout(this);

    // Makes one row. The two check box pointers are taken by reference, so the call fills the
    // dialog's own members. Each call appends to rows_, so the calls must follow the Row enum
    // exactly; a row inserted in one place alone would make DisableRow hit the wrong one.
    auto row = [&](const QString& caption, QWidget* value, const char* search, const char* noEdit,
                   QCheckBox*& s, QCheckBox*& n) {
        auto* box = new QGroupBox(caption, this);
        auto* h = new QHBoxLayout(box);
        value->setParent(box);
        h->addWidget(value, 1);
        s = check(box, search, QStringLiteral("検索対象"));
        n = check(box, noEdit, QStringLiteral("非変更"));
        h->addWidget(s);
        h->addWidget(n);
        v->addWidget(box);
        rows_.push_back({box, s, n});
    };

    // The radio buttons share this container as parent, which keeps them exclusive among
    // themselves and lets them pass as a single value control.
    auto* kinds = new QWidget;
    auto* kl = new QHBoxLayout(kinds);
    kl->setContentsMargins(0, 0, 0, 0);
    int i = 0;
    for (const char* cap : {"新設", "既設", "撤去", "本管"}) {
        auto* o = new QRadioButton(QString::fromUtf8(cap), kinds);
        o->setObjectName(QStringLiteral("optWpSel_%1").arg(i++));
        kl->addWidget(o);
        optWpSel << o;
    }
    row(QStringLiteral("設　置　種　別"), kinds, "chkPutTypeSearch", "chkPutTypeNoEdit", chkPutTypeSearch,
        chkPutTypeNoEdit);

    auto* name = new QWidget;
    auto* nl = new QHBoxLayout(name);
    nl->setContentsMargins(0, 0, 0, 0);
    imWName = new QLineEdit(name);
    imWName->setObjectName(QStringLiteral("imWName"));
    cmdWRef = new QPushButton(QStringLiteral("参照..."), name);
    cmdWRef->setObjectName(QStringLiteral("cmdWRef"));
    nl->addWidget(imWName, 1);
    nl->addWidget(cmdWRef);
    row(QStringLiteral("器　具　選　択"), name, "chkWNameSearch", "chkWNameNoEdit", chkWNameSearch, chkWNameNoEdit);

    imHeight = numberBox(nullptr, "imHeight", QStringLiteral("####0"));
    row(QStringLiteral("高さ"), imHeight, "chkHeightSearch", "chkHeightNoEdit", chkHeightSearch, chkHeightNoEdit);
    imGL = numberBox(nullptr, "imGL", QStringLiteral("####0"));
    row(QStringLiteral("GL差"), imGL, "chkGLSearch", "chkGLNoEdit", chkGLSearch, chkGLNoEdit);
    imCabSize = numberBox(nullptr, "imCabSize", QStringLiteral("####0"));
    row(QStringLiteral("口径"), imCabSize, "chkCabSizeSearch", "chkCabSizeNoEdit", chkCabSizeSearch, chkCabSizeNoEdit);
    imPartScale = numberBox(nullptr, "imPartScale", QStringLiteral("####0.0#########"));
    row(QStringLiteral("倍率"), imPartScale, "chkPartScaleSearch", "chkPartScaleNoEdit", chkPartScaleSearch,
        chkPartScaleNoEdit);
    // Here the value is itself a check box: ticked stands for a joint, and the search and keep
    // boxes are separate from it.
    chkTugite = check(nullptr, "chkTugite", QStringLiteral("有り"));
    row(QStringLiteral("継ぎ手"), chkTugite, "chkTugiteSearch", "chkTugiteNoEdit", chkTugiteSearch, chkTugiteNoEdit);
    imTugiteScale = numberBox(nullptr, "imTugiteScale", QStringLiteral("####0.##"));
    row(QStringLiteral("継ぎ手倍率"), imTugiteScale, "chkTugiteScaleSearch", "chkTugiteScaleNoEdit",
        chkTugiteScaleSearch, chkTugiteScaleNoEdit);

    cmdOpt << new QPushButton(QStringLiteral("確定"), this) << new QPushButton(QStringLiteral("取消"), this);
    cmdOpt[0]->setObjectName(QStringLiteral("cmdOpt_0"));
    cmdOpt[1]->setObjectName(QStringLiteral("cmdOpt_1"));
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(cmdOpt[0]);
    h->addWidget(cmdOpt[1]);
    v->addLayout(h);
    connect(cmdOpt[0], &QPushButton::clicked, this, &frmSWPrtReplace::confirm);
    connect(cmdOpt[1], &QPushButton::clicked, this, [this] {
        hide();
        reject();
    });
    connect(cmdWRef, &QPushButton::clicked, this, &frmSWPrtReplace::pickName);
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
}

frmSWPrtReplace::~frmSWPrtReplace()
{
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
}

// Gives the position of the checked button, 0 to 3, or -1 when none is checked.
int frmSWPrtReplace::PutKind() const
{
    for (int i = 0; i < optWpSel.size(); ++i)
        if (optWpSel[i]->isChecked())
            return i;
    return -1;
}

// An index outside the list changes nothing, so this cannot clear a choice already made.
void frmSWPrtReplace::SetPutKind(int index)
{
    if (index >= 0 && index < optWpSel.size())
        optWpSel[index]->setChecked(true);
}

void frmSWPrtReplace::DisableRow(Row r)
{
    const RowControls& c = rows_[int(r)];
    // A disabled check box still reports its tick, so confirm counts this row as kept.
    c.noEdit->setChecked(true);
    // The stored widget is the group box, and Qt disables children with their parent, so both
    // check boxes of the row are locked too.
    c.value->setEnabled(false);
}

// Opens the pipe or the part picker with the present name preselected. If the picker ends with
// anything but 1, the name and path stay as they were.
void frmSWPrtReplace::pickName()
{
    if (gnMode == 0) {
        frmUsubPipe picker(mdlDialogHost::MainWindow());
        picker.cmdDelete->hide();
        picker.SetDispInformation(imWName->text(), -1);
        psys::runModal(&picker);
        if (picker.gnEndType == 1)
            imWName->setText(picker.gcSelName);
    } else {
        frmUsubPartEdit picker(mdlDialogHost::MainWindow());
        // Has to precede runModal, since this picker closes itself with an error when it is shown
        // unprepared.
        picker.SetDispInformation(imWName->text(), -1, false, 0);
        psys::runModal(&picker);
        if (picker.gnEndType == 1) {
            imWName->setText(picker.gcSelName);
            // A part also brings its file. A name typed by hand does not touch gcPartPath.
            gcPartPath = picker.gcSelFile;
        }
    }
}

// Refuses to close until the request makes sense: at least one row must be searched by and at
// least one must be open to change.
void frmSWPrtReplace::confirm()
{
    // The start values suit the loop: one ticked "検索対象" turns anySearch true, and one unticked
    // "非変更" turns allKept false. With seven of eight rows kept, the request passes.
    bool anySearch = false, allKept = true;
    for (const RowControls& c : rows_) {
        anySearch = anySearch || c.search->isChecked();
        allKept = allKept && c.noEdit->isChecked();
    }
    if (!anySearch) {
        psys::MessageBox(QStringLiteral("検索対象が一つもチェックされていません"), windowTitle(), psys::MB_ICONWARNING);
        // Returning without closing keeps the user's entries for correction.
        return;
    }
    if (allKept) {
        psys::MessageBox(QStringLiteral("非変更が全てチェックされています"), windowTitle(), psys::MB_ICONWARNING);
        return;
    }
    gnRet = 1;
    hide();
    accept();
}

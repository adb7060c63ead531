/*
 * Lets the user name another drawing, either by a tab of the current work or by a file path. The
 * radio buttons decide which of the two inputs is enabled. cmdOk copies both inputs to gcTab and
 * gcPath and sets gnRet to 1, so the result can be read after the dialog has closed; cancelling
 * leaves these fields untouched.
 */
#include "frmSWFrmDrawPut2.h"

#include "data/mdlZsh2.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlWorkFile.h"
#include "sys/MessageService.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmSWFrmDrawPut2::frmSWFrmDrawPut2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSWFrmDrawPut2"));
    setWindowTitle(QStringLiteral("参照図面選択"));
    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("他図面参照"), this);
    auto* g = new QGridLayout(frame);
    optSel[0] = new QRadioButton(QStringLiteral("ﾀﾌﾞ:"), frame);
    optSel[1] = new QRadioButton(QStringLiteral("ﾌｧｲﾙ:"), frame);
    cmbTab = new QComboBox(frame);
    imPath = new QLineEdit(frame);
    cmdRef = new QPushButton(QStringLiteral("参照..."), frame);
    g->addWidget(optSel[0], 0, 0);
    g->addWidget(cmbTab, 0, 1, 1, 2);
    g->addWidget(optSel[1], 1, 0);
    g->addWidget(imPath, 1, 1);
    g->addWidget(cmdRef, 1, 2);
    top->addWidget(frame);
    auto* bar = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("確定"), this);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    ok->setDefault(true);
    bar->addStretch();
    bar->addWidget(ok);
    bar->addWidget(cancel);
    top->addLayout(bar);

    // The first drawing of each floor comes first, then the further drawings of the first floor,
    // from 1 because its drawing 0 is already listed. With A, B, C on the first floor and D on the
    // second, all shown, the list is A, D, B, C. A list position is therefore no floor number, and
    // the choice is handed on by name.
    const auto& floors = mdlWorkFile::Current().Floors;
    for (const auto& f : floors)
        if (!f.Drawings.isEmpty() && f.Drawings[0].Shown)
            cmbTab->addItem(f.Drawings[0].Name);
    if (!floors.isEmpty())
        for (int k = 1; k < floors[0].Drawings.size(); ++k)
            if (floors[0].Drawings[k].Shown)
                cmbTab->addItem(floors[0].Drawings[k].Name);
    if (cmbTab->count() > 0)
        cmbTab->setCurrentIndex(0);
    auto choose = [this](bool byTab) {
        cmbTab->setEnabled(byTab);
        imPath->setEnabled(!byTab);
        cmdRef->setEnabled(!byTab);
    };
    // Watching one button is enough: the two exclude each other, so choosing the file unchecks
    // this one and toggled(false) enables the path.
    connect(optSel[0], &QRadioButton::toggled, this, choose);
    optSel[0]->setChecked(true);
    choose(true);
    connect(cmdRef, &QPushButton::clicked, this, [this] { ChooseFile(this, imPath); });
    connect(ok, &QPushButton::clicked, this, [this] { cmdOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel(); });
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
}

frmSWFrmDrawPut2::~frmSWFrmDrawPut2() = default;

// The title doubles as the key of the remembered folder: mode 0 fetches it before the dialog, mode
// 1 stores the new one after a pick. On cancel both the path box and the remembered folder stay
// unchanged.
void frmSWFrmDrawPut2::ChooseFile(QWidget* owner, QLineEdit* path)
{
    const QString title = QStringLiteral("外部図面読込");
    QString folder;
    mdlZsh2::AccessDialogDirectory(0, title, folder);
    QFileDialog dlg(owner, title, folder, QStringLiteral("図面ファイル(*.sdr)"));
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (psys::runModal(&dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    const QString file = dlg.selectedFiles().front();
    folder = QFileInfo(file).absolutePath();
    mdlZsh2::AccessDialogDirectory(1, title, folder);
    path->setText(file);
}

void frmSWFrmDrawPut2::cmdOk()
{
    // Both inputs are stored whichever radio button is checked.
    gcPath = imPath->text();
    gcTab = cmbTab->currentText();
    gnRet = 1;
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    accept();
}

void frmSWFrmDrawPut2::cmdCancel() { reject(); }

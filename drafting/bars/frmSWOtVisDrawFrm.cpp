#include "frmSWOtVisDrawFrm.h"

#include "settings/mdlDialogSettings.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

frmSWOtVisDrawFrm::frmSWOtVisDrawFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSWOtVisDrawFrm"));
    setWindowTitle(QStringLiteral("複数図面表示"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(QStringLiteral("表形式一覧 :"), this));
    vas = new QTableWidget(0, 2, this);
    vas->verticalHeader()->hide();
    vas->setHorizontalHeaderLabels({QStringLiteral("表示"), QStringLiteral("図面名")});
    top->addWidget(vas);
    auto* bar = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("確定"), this);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    bar->addStretch();
    bar->addWidget(ok);
    bar->addWidget(cancel);
    top->addLayout(bar);
    connect(ok, &QPushButton::clicked, this, [this] { cmdOk(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
}

frmSWOtVisDrawFrm::~frmSWOtVisDrawFrm() { mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false); }

void frmSWOtVisDrawFrm::AddRow(const QString& name, bool shown)
{
    const int r = vas->rowCount();
    vas->insertRow(r);
    auto* box = new QTableWidgetItem;
    box->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    box->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
    vas->setItem(r, 0, box);
    auto* n = new QTableWidgetItem(name);
    n->setFlags(Qt::ItemIsEnabled);
    vas->setItem(r, 1, n);
}

bool frmSWOtVisDrawFrm::IsShown(int row) const
{
    const QTableWidgetItem* it = vas->item(row, 0);
    return it && it->checkState() == Qt::Checked;
}

void frmSWOtVisDrawFrm::cmdOk()
{
    gnRet = 1;
    accept();
}

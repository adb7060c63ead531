#include "frmUsubPipe.h"

#include "settings/mdlDialogSettings.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlToolboxCatalog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmUsubPipe::frmUsubPipe(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUsubPipe"));
    setWindowTitle(QStringLiteral("配管指定"));
    lstPipeName = new QListWidget(this);
    lstPipeName->setObjectName(QStringLiteral("lstPipeName"));
    cmdOK = new QPushButton(QStringLiteral("確定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdDelete = new QPushButton(QStringLiteral("項目削除"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(lstPipeName);
    auto* h = new QHBoxLayout;
    h->addWidget(cmdDelete);
    h->addStretch();
    h->addWidget(cmdOK);
    h->addWidget(cmdCancel);
    v->addLayout(h);
    connect(cmdOK, &QPushButton::clicked, this, &frmUsubPipe::accept);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        cmdOK->setEnabled(false);
        reject();
    });
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        gnEndType = -1;
        cmdOK->setEnabled(false);
        done(Rejected);
    });
    connect(lstPipeName, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { SelectRow(lstPipeName->row(it)); });
    connect(lstPipeName, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
        SelectRow(lstPipeName->row(it));
        accept();
    });

    gnEndType = 0;
    for (const mdlToolboxCatalog::CatalogEntry& e : mdlToolboxCatalog::Catalog(-1))
        if (e.Kind == 0)
            names_ << e.Name;
    lstPipeName->addItems(names_);
    cmdOK->setEnabled(false);
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
}

frmUsubPipe::~frmUsubPipe() { names_.clear(); }

void frmUsubPipe::SetDispInformation(const QString& cEditPipeName, short)
{
    for (int i = 0; i < names_.size(); ++i)
        if (names_[i].compare(cEditPipeName, Qt::CaseInsensitive) == 0) {
            SelectRow(i);
            return;
        }
}

void frmUsubPipe::SelectRow(int row)
{
    const bool ok = row >= 0 && row < names_.size();
    if (ok)
        lstPipeName->setCurrentRow(row);
    gcSelName = ok ? names_[row] : QStringLiteral("0");
    cmdOK->setEnabled(ok);
}

void frmUsubPipe::accept()
{
    if (!cmdOK->isEnabled())
        return;
    gnEndType = 1;
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    cmdOK->setEnabled(false);
    QDialog::accept();
}

void frmUsubPipe::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        cmdOK->setEnabled(false);
    QDialog::changeEvent(e);
}

/*
 * Lays out a one-row strip with a single check box, which others read through the public pointer
 * chkImageLayer.
 */
#include "frmFileImport.h"

#include <QCheckBox>
#include <QHBoxLayout>

frmFileImport::frmFileImport(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmFileImport"));
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(4, 2, 4, 2);
    chkImageLayer = new QCheckBox(QStringLiteral("Imageレイヤ取込"), this);
    lay->addWidget(chkImageLayer);
    lay->addStretch();
}

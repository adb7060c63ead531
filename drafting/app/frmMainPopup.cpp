/*
 * Builds a small tool window from a popup definition, one push button an entry, and hands a
 * clicked entry to the Runner the caller gave. The check box under the buttons drives StayOpen,
 * which a click and LostFocusProc both test before they close the panel.
 */
#include "frmMainPopup.h"

#include "settings/mdlMenuFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

frmMainPopup::frmMainPopup(const QString& popupName, Runner run, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmMainPopup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(popupName);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->setSpacing(1);
    mdlMenuFile::MenuRecord pop;
    pop.Kind = mdlMenuFile::KindPopUp;
    const QString path = mdlMenuFile::FindMenuFilePath(mdlMenuFile::KindPopUp, popupName);
    // When the definition is not found or cannot be read, the loops are skipped and the panel
    // holds just the check box, with ButtonCount at 0.
    if (!path.isEmpty() && mdlMenuFile::ReadMenuSetFile(path, pop))
        for (const auto& block : pop.Boxes)
            for (const mdlMenuFile::ToolButton& b : block) {
                if (b.CommandId == 1)
                    continue;
                auto* button = new QPushButton(b.ButtonName.isEmpty() ? b.Caption : b.ButtonName, this);
                button->setToolTip(b.Caption);
                const int cmd = b.CommandId;
                const QString caption = b.Caption, param = b.Parameter;
                const int interrupt = b.Interrupt;
                connect(button, &QPushButton::clicked, this, [=, this] {
                    // close() merely queues the deletion that WA_DeleteOnClose asks for, so run
                    // and the captured values still exist for the call below.
                    if (!StayOpen)
                        close();
                    if (run)
                        run(cmd, caption, param, interrupt);
                });
                lay->addWidget(button);
                ++buttons_;
            }
    auto* stay = new QCheckBox(QStringLiteral("開いたままにする"), this);
    connect(stay, &QCheckBox::toggled, this, [this](bool on) { StayOpen = on; });
    lay->addWidget(stay);
}

void frmMainPopup::LostFocusProc()
{
    if (!StayOpen)
        close();
}

void frmMainPopup::CloseAll()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<frmMainPopup*>(w); p && p->isVisible())
            p->LostFocusProc();
}

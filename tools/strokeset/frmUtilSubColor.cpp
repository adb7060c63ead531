/*
 * Offers the user colours of mdlFileIO as a column of clickable labels and leaves the index of the
 * chosen one in gnSetCol. BuildPalette has to run after the colour table is read and before the
 * dialog is shown, as the constructor makes no labels. A mouse release on a label reaches
 * eventFilter, which hands its index to ChooseColour, and that closes the dialog as accepted.
 */
#include "frmUtilSubColor.h"

#include "mdlFileIO.h"

#include "controls/Colorref.h"
#include "controls/Twips.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

frmUtilSubColor::frmUtilSubColor(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmUtilSubColor"));
    setWindowTitle(QStringLiteral("色変更"));
    frmCol = new QFrame(this);
    frmCol->setFrameShape(QFrame::Box);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    // Push buttons in a QDialog are auto-default, so without this Enter would press Cancel.
    cmdCancel->setAutoDefault(false);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        gnSetCol = -1;
        reject();
    });
}

void frmUtilSubColor::BuildPalette()
{
    // Drops an earlier choice, so that Esc, which does not run the Cancel handler, also ends with
    // -1.
    gnSetCol = -1;
    // In twips the frame is 1470 - 120 = 1350 wide and a label 1350 - 200 = 1150; the rows follow
    // at steps of 250 + 50 = 300.
    const int width = pctl::twipsToPixelsX(1470, this);
    const int frameW = width - 2 * pctl::twipsToPixelsX(60, this);
    const int labelW = frameW - 2 * pctl::twipsToPixelsX(100, this);
    const int labelH = pctl::twipsToPixelsY(250, this);
    int y = pctl::twipsToPixelsY(200, this);
    for (int i = 0; i < mdlFileIO::gnUserColorCount; ++i) {
        // Labels from an earlier call are reused and only recoloured; frmCol owns them.
        if (i >= lblCol.size()) {
            auto* l = new QLabel(frmCol);
            // Without its own background fill a label would not show the Window colour set below.
            l->setAutoFillBackground(true);
            l->setFrameShape(QFrame::Panel);
            l->setFrameShadow(QFrame::Sunken);
            l->setCursor(Qt::PointingHandCursor);
            l->installEventFilter(this);
            lblCol << l;
        }
        QLabel* l = lblCol[i];
        l->setGeometry(pctl::twipsToPixelsX(100, this), y, labelW, labelH);
        l->setText(QString());
        QPalette p = l->palette();
        p.setColor(QPalette::Window, pctl::toQColor(mdlFileIO::gnUserColor[size_t(i)]));
        l->setPalette(p);
        l->show();
        y += labelH + pctl::twipsToPixelsY(50, this);
    }
    const int margin = pctl::twipsToPixelsX(60, this);
    frmCol->setGeometry(margin, margin, frameW, y + pctl::twipsToPixelsY(50, this));
    const int cancelH = 26;
    const int cancelTop = frmCol->geometry().bottom() + pctl::twipsToPixelsY(100, this);
    cmdCancel->setGeometry(margin, cancelTop, frameW, cancelH);
    // The last term leaves 26 * 3 / 2 = 39 pixels free below the button.
    setFixedSize(width, cancelTop + cancelH + cancelH * 3 / 2);
}

void frmUtilSubColor::ChooseColour(int i)
{
    if (i < 0 || i >= lblCol.size())
        return;
    // Set before accept, so the caller finds the index once the dialog has ended.
    gnSetCol = i;
    accept();
}

bool frmUtilSubColor::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonDblClick) {
        // The cast is harmless for other objects, since indexOf compares pointers without
        // following them; they give -1 and go on to the base class.
        const int i = int(lblCol.indexOf(static_cast<QLabel*>(o)));
        if (i >= 0) {
            ChooseColour(i);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

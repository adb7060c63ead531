/*
 * Shows a column of clickable colour samples and reports the clicked position in gnSetCol. The
 * constructor builds the plain list, and the two initialisers rebuild it with an extra text entry
 * at the end. Every build clears an earlier choice, so an initialiser has to run before the dialog
 * is shown for choosing. The window position is stored only if the caller has set gcSaveName.
 */
#include "frmUtilSubColor.h"

#include "mdlDialogHost.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlSystemFile.h"

#include <QFrame>
#include <QPushButton>
#include <algorithm>

using mdlDialogHost::px;

frmUtilSubColor::frmUtilSubColor(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmUtilSubColor"));
    setWindowTitle(QStringLiteral("色変更"));
    frmCol_ = new QFrame(this);
    frmCol_->setObjectName(QStringLiteral("frmCol"));
    frmCol_->setFrameShape(QFrame::Box);
    cmdCancel_ = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdCancel_, &QPushButton::clicked, this, &frmUtilSubColor::reject);
    build(QString());
}

frmUtilSubColor::~frmUtilSubColor() { savePosition(); }

void frmUtilSubColor::UniqueFormInitialize() { build(QStringLiteral(" * 初期作画")); }
void frmUtilSubColor::AttrChgFormInitialize() { build(QStringLiteral(" 　変更なし")); }

// An index outside the current list gives null. Pointers obtained here dangle after the next
// build.
QPushButton* frmUtilSubColor::Sample(int k) const { return k >= 0 && k < lblCol_.size() ? lblCol_[k] : nullptr; }

void frmUtilSubColor::build(const QString& extraCaption)
{
    gnSetCol = -1;
    // qDeleteAll frees the buttons but leaves their pointers in the list, hence the clear() that
    // follows.
    qDeleteAll(lblCol_);
    lblCol_.clear();
    extra_ = -1;
    const auto& colours = mdlSystemFile::System().Colors;
    const int n = std::clamp(colours.UserCount, 0, 16);
    // top runs in units that px() converts. With two colours and an extra entry it goes 200, 400,
    // 600, 860, and the frame becomes px(910) high.
    int top = 200;
    auto add = [&](int k, int height) {
        auto* l = new QPushButton(frmCol_);
        l->setObjectName(QStringLiteral("lblCol(%1)").arg(k));
        l->setFlat(true);
        l->setGeometry(px(100), px(top), px(1500), std::max(px(height), 8));
        // k is captured by value because the connection outlives this call.
        connect(l, &QPushButton::clicked, this, [this, k] { choose(k); });
        // Children added to an already visible parent stay hidden until shown.
        l->show();
        lblCol_ << l;
        top += height + 50;
        return l;
    };
    for (int k = 0; k < n; ++k) {
        // Red is in the low byte: 0x0000FF gives rgb(255,0,0).
        const quint32 c = colours.UserColours[size_t(k)];
        QPushButton* l = add(k, 150);
        l->setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3); border: 1px solid black;")
                             .arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF));
    }
    if (!extraCaption.isEmpty()) {
        QPushButton* l = add(n, 210);
        l->setText(extraCaption);
        l->setStyleSheet(QStringLiteral("background-color: white; border: 1px solid black; text-align: left;"));
        // The number equals the list position, so Sample(ExtraEntry()) finds this button.
        extra_ = n;
    }
    frmCol_->setGeometry(px(60), 0, px(1700), px(top + 50));
    cmdCancel_->setGeometry(px(400), frmCol_->geometry().bottom() + px(100), px(1000), px(330));
    setFixedSize(px(1820), cmdCancel_->y() + int(cmdCancel_->height() * 2.5));
}

void frmUtilSubColor::choose(int k)
{
    gnSetCol = short(k);
    hide();
    done(Accepted);
}

// The title bar's close button also arrives here through QDialog's close handling. A choice
// bypasses this path, and its position is stored by the destructor.
void frmUtilSubColor::reject()
{
    savePosition();
    QDialog::reject();
}

void frmUtilSubColor::savePosition()
{
    if (!gcSaveName.isEmpty())
        mdlDialogSettings::ManageDialogSettings(false, this, gcSaveName, true, false, false);
}

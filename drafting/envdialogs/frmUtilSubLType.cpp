/*
 * Lists the named line types as pictures and returns the clicked number in gnSetLType. build()
 * makes the labels: it takes the type names from the active drawing, or from its own hidden
 * control when no drawing is active, has sample() draw each type in that hidden control, and
 * stores the label in boxes_ under the type number. A mouse release on a label goes through the
 * event filter to Choose, which accepts the numbers found in boxes_. The window position is saved
 * on a choice, on a cancel and on destruction.
 */
#include "frmUtilSubLType.h"

#include "mdlDialogHost.h"
#include "core/mdlGlobal.h"
#include "data/mdlUniqueSetLine.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlDialogSettings.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

using mdlDialogHost::px;

namespace {
constexpr int kHighestLineType = 32;
// The palette place of the samples' white background.
constexpr int kSampleBack = 31;
constexpr int kBoxWidth = 1365, kBoxHeight = 330;  // twips
}  // namespace

frmUtilSubLType::frmUtilSubLType(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmUtilSubLType"));
    setWindowTitle(QStringLiteral("線種変更"));
    PW_ = new Plotweaver(this);
    PW_->setObjectName(QStringLiteral("PW"));
    PW_->hide();
    cmdCancel_ = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdCancel_, &QPushButton::clicked, this, &frmUtilSubLType::reject);
    // build() places cmdCancel_ and draws with PW_, so both have to exist by now.
    build(false);
}

frmUtilSubLType::~frmUtilSubLType() { savePosition(); }

void frmUtilSubLType::UniqueFormInitialize() { build(true); }

// The sample is drawn in memory, so no temporary picture file is shared between instances.
QImage frmUtilSubLType::sample(int t, const QString& name, bool withLine)
{
    // One control serves for all samples; clearing it before and after keeps one sample's lines
    // and text out of the next.
    PwDocument& d = PW_->Doc();
    d.Clear();
    d.PaletteColor(0, 0);
    d.PaletteColor(kSampleBack, 0xFFFFFF);
    d.LineColor(0);
    d.TextHeight(160);
    d.TextWidth(160);
    d.TextPitch(0);
    d.TextColor(0);
    d.TextPosition(1);
    d.TextFont(QStringLiteral("ＭＳ ゴシック"));
    if (withLine) {
        d.LineType(t);
        mdlDialogHost::ApplyLineScale(&d);
        d.AddLine(0, 2, 100, 2);
    }
    d.AddString(1, {50}, {2}, name);
    d.LineType(0);
    mdlDialogHost::ApplyLineScale(&d);
    // Five points close the rectangle by repeating the first; the area rendered below reaches one
    // unit beyond it on every side, so the border is not cut off.
    d.AddPoly(5, {-5, 105, 105, -5, -5}, {-5, -5, 22, 22, -5});
    QImage img = PW_->renderBitmap(-6, -6, 106, 23, px(kBoxWidth), px(kBoxHeight));
    d.Clear();
    return img;
}

void frmUtilSubLType::build(bool extra)
{
    // A rebuild deletes the old labels at once, and the map must be emptied with them or Sample()
    // would return dangling pointers.
    qDeleteAll(boxes_);
    boxes_.clear();
    extra_ = -1;
    mdlUniqueSetLine::ApplyLineTypeDefinitions(&PW_->Doc());
    ::Plotweaver* active = mdlGlobal::ActiveDrawingControl();
    const PwDocument* source = active ? &active->Doc() : &PW_->Doc();
    // The background of the samples is white whatever the drawing's background.
    PW_->Doc().PaletteColor(kSampleBack, 0xFFFFFF);
    PW_->BackColor(kSampleBack);
    PW_->DrawAreaColor(kSampleBack);
    int top = 120;
    auto place = [&](int t, const QImage& img) {
        auto* box = new QLabel(this);
        box->setObjectName(QStringLiteral("ImageCtrl(%1)").arg(t));
        box->setGeometry(px(120), px(top), px(kBoxWidth), px(kBoxHeight));
        box->setFrameShape(QFrame::NoFrame);
        if (!img.isNull())
            box->setPixmap(QPixmap::fromImage(img));
        box->installEventFilter(this);
        box->setProperty("lineType", t);
        box->show();
        boxes_.insert(t, box);
        top += kBoxHeight + 20;
    };
    int highest = -1;
    for (int t = 0; t <= kHighestLineType; ++t) {
        int count = 0;
        std::vector<int> pitches;
        QString name;
        source->GetLineTypeDef(t, count, pitches, name);
        // Types 0 to 12 remain; a higher one loses its name here and is then skipped like an
        // unnamed one.
        if (mdlGlobal::StandardLineTypesOnly() && t > 12)
            name.clear();
        if (name.isEmpty())
            continue;
        place(t, sample(t, name, true));
        highest = t;
    }
    if (extra) {
        // With 12 as the highest listed type the extra entry becomes 13, and with none listed it
        // becomes 0, so it cannot collide with a key already in boxes_.
        extra_ = highest + 1;
        place(extra_, sample(0, QStringLiteral("* 初期作画"), false));
    }
    cmdCancel_->setGeometry(px(300), px(top + 70), px(1000), px(330));
    setFixedSize(px(kBoxWidth + 360), cmdCancel_->y() + cmdCancel_->height() + px(400));
}

void frmUtilSubLType::Choose(int t)
{
    if (!boxes_.contains(t))
        return;
    // This may be the number of the extra entry, which the caller can tell by comparing it with
    // ExtraEntry().
    gnSetLType = short(t);
    savePosition();
    hide();
    done(Accepted);
}

bool frmUtilSubLType::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const QVariant t = watched->property("lineType");
        if (t.isValid()) {
            Choose(t.toInt());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmUtilSubLType::reject()
{
    savePosition();
    QDialog::reject();
}

void frmUtilSubLType::savePosition()
{
    if (!gcSaveName.isEmpty())
        mdlDialogSettings::ManageDialogSettings(false, this, gcSaveName, true, false, false);
}

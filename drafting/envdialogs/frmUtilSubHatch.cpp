/*
 * Shows a column of hatched samples, one drawing control per pattern name read from the INI file,
 * and hands the picked name back in gcHatchName. The constructor tags each control with its list
 * index and installs the dialog as its event filter; a mouse press on a sample goes from there to
 * Choose, which stores the name and closes the dialog. Both ways of closing empty names_, the list
 * Choose checks against, while shownNames_ keeps the names for the caller.
 */
#include "frmUtilSubHatch.h"

#include "mdlDialogHost.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"

#include <QEvent>
#include <QPushButton>

using mdlDialogHost::px;

namespace {
constexpr int kMaxPatterns = 100;
// The palette place of the samples' white background.
constexpr int kSampleBack = 31;
constexpr int kSampleWidth = 1215, kSampleHeight = 315;  // twips
}  // namespace

QStringList frmUtilSubHatch::ReadPatternNames(const QString& path)
{
    QStringList names;
    // Keys are tried in number order, so with 1, 2 and 4 filled the result is two names and key 4
    // is not reached.
    for (int k = 1; k <= kMaxPatterns; ++k) {
        const QString name = mdlIniFile::ReadIniValue(path, QStringLiteral("ハッチングパターン名"), QString::number(k));
        if (name.isEmpty())
            break;
        names << name;
    }
    return names;
}

frmUtilSubHatch::frmUtilSubHatch(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmUtilSubHatch"));
    setWindowTitle(QStringLiteral("ハッチングパターン"));
    gcFilename = mdlSystemPath::SystemInfFolder() + QStringLiteral("/HATCH.INI");
    names_ = shownNames_ = ReadPatternNames(gcFilename);
    int top = 120;
    for (int k = 0; k < names_.size(); ++k) {
        auto* pw = new Plotweaver(this);
        pw->setObjectName(QStringLiteral("PW(%1)").arg(k));
        pw->setGeometry(px(120), px(top), px(kSampleWidth), px(kSampleHeight));
        PwDocument& d = pw->Doc();
        d.SetHatchInfo(gcFilename, names_[k], 0, 1.0);
        d.PaletteColor(0, 0);
        pw->LineWidthSize(0, 0);
        d.LineType(0);
        mdlDialogHost::ApplyLineScale(&d);
        d.LineColor(0);
        d.LineWidth(0);
        d.PaletteColor(kSampleBack, 0xFFFFFF);
        pw->BackColor(kSampleBack);
        pw->DrawAreaColor(kSampleBack);
        // The rectangle starts at x 0 and the view at x 550, so its left edge stays out of the
        // sample.
        d.AddHatchPoly(0, 0, 4, {0, 1000, 1000, 0}, {0, 0, 500, 500});
        pw->SetViewArea(550, 0, 600, 25);
        pw->ReDraw();
        pw->installEventFilter(this);
        pw->setProperty("pattern", k);
        pw->show();
        PW_ << pw;
        // In pixels the samples are 21 high and start at 8, 31, 54 and so on, which leaves a gap
        // of 2.
        top += kSampleHeight + 30;
    }
    cmdCancel_ = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setGeometry(px(220), px(top + 100), px(1000), px(330));
    connect(cmdCancel_, &QPushButton::clicked, this, &frmUtilSubHatch::reject);
    setFixedSize(px(kSampleWidth + 240), cmdCancel_->y() + cmdCancel_->height() + px(400));
}

void frmUtilSubHatch::Choose(int k)
{
    // Once names_ has been emptied every index fails here, so a second press after the choice
    // changes nothing.
    if (k < 0 || k >= names_.size())
        return;
    gcHatchName = names_[k];
    names_.clear();
    hide();
    done(Accepted);
}

bool frmUtilSubHatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const QVariant k = watched->property("pattern");
        if (k.isValid()) {
            Choose(k.toInt());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmUtilSubHatch::reject()
{
    names_.clear();
    QDialog::reject();
}

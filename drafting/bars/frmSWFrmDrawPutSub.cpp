/*
 * Controls three reference layers of the active drawing: 23 for a freely chosen floor, 24 for the
 * floor above and 25 for the floor below. The constructor derives the show/hide choices from what
 * those layers now hold, and only then connects the handlers that refuse impossible choices. cmdOk
 * fills or clears each layer by its choice, cmdClear empties all three, and cancelling touches
 * none. The handlers compare against floor_, the index of the current floor, and stay silent until
 * ready_ is set.
 */
#include "frmSWFrmDrawPutSub.h"

#include "frmSWFrmDrawPut2.h"
#include "core/mdlDrawingHeader.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlWorkFile.h"
#include "special/mdlZshFloorRef.h"
#include "sys/MessageService.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("他階参照");

QGroupBox* pair(QWidget* parent, const QString& title, QRadioButton* (&opt)[2])
{
    auto* box = new QGroupBox(title, parent);
    auto* row = new QHBoxLayout(box);
    // An explicit group is needed because the first box later receives the tab/file buttons as
    // well. With the same parent and no groups, all four would exclude one another.
    auto* group = new QButtonGroup(box);
    opt[0] = new QRadioButton(QStringLiteral("表示"), box);
    opt[1] = new QRadioButton(QStringLiteral("非表示"), box);
    for (QRadioButton* b : opt) {
        row->addWidget(b);
        group->addButton(b);
    }
    return box;
}

// A layer counts as shown only if its flag v is set and it holds at least one element; without an
// active drawing the answer is false.
bool shownWithFigures(int layer)
{
    Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    if (!pw)
        return false;
    QString n;
    bool a = false, v = false, s = false;
    pw->Doc().GetLayerNoInfo(layer, n, a, v, s);
    return v && pw->Doc().ElementsOfLayer(layer).Count() > 0;
}

}  // namespace

frmSWFrmDrawPutSub::frmSWFrmDrawPutSub(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSWFrmDrawPutSub"));
    setWindowTitle(kCaption);
    auto* top = new QVBoxLayout(this);
    QGroupBox* other = pair(this, QStringLiteral("他階参照"), optOther);
    auto* g = new QGridLayout;
    auto* selGroup = new QButtonGroup(this);
    optSel[0] = new QRadioButton(QStringLiteral("ﾀﾌﾞ:"), other);
    optSel[1] = new QRadioButton(QStringLiteral("ﾌｧｲﾙ:"), other);
    selGroup->addButton(optSel[0]);
    selGroup->addButton(optSel[1]);
    cmbTab = new QComboBox(other);
    imPath = new QLineEdit(other);
    cmdRef = new QPushButton(QStringLiteral("参照..."), other);
    g->addWidget(optSel[0], 0, 0);
    g->addWidget(cmbTab, 0, 1, 1, 2);
    g->addWidget(optSel[1], 1, 0);
    g->addWidget(imPath, 1, 1);
    g->addWidget(cmdRef, 1, 2);
    // The cast relies on pair() giving its box a QHBoxLayout; a change of layout there must be
    // followed here.
    static_cast<QHBoxLayout*>(other->layout())->addLayout(g);
    top->addWidget(other);
    top->addWidget(pair(this, QStringLiteral("上階参照"), optUp));
    top->addWidget(pair(this, QStringLiteral("下階参照"), optDown));
    auto* bar = new QHBoxLayout;
    auto* upper = new QPushButton(QStringLiteral("上階"), this);
    auto* lower = new QPushButton(QStringLiteral("下階"), this);
    auto* clear = new QPushButton(QStringLiteral("CLEAR"), this);
    auto* ok = new QPushButton(QStringLiteral("確定"), this);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    for (QPushButton* b : {upper, lower, clear, ok, cancel})
        bar->addWidget(b);
    top->addLayout(bar);

    short kind = 0, work = 0, index = 0;
    QString name;
    mdlDrawingTable::GetCurrentDrawingInfo(kind, work, floor_, index, name);
    // For a drawing other than number 0 the user cannot switch on the floors above and below.
    // Disabling does not stop setChecked, so the code further down can still check these buttons.
    if (index != 0) {
        optUp[0]->setEnabled(false);
        optDown[0]->setEnabled(false);
    }
    optSel[0]->setChecked(true);
    auto choose = [this](bool byTab) {
        cmbTab->setEnabled(byTab);
        imPath->setEnabled(!byTab);
        cmdRef->setEnabled(!byTab);
    };
    choose(true);
    // A floor without drawings gets an empty entry instead of being skipped. That keeps the list
    // position equal to the floor index, which the comparisons with floor_ and the copy in cmdOk
    // depend on.
    for (const auto& f : mdlWorkFile::Current().Floors)
        cmbTab->addItem(f.Drawings.isEmpty() ? QString() : f.Drawings[0].Name);
    optOther[shownWithFigures(23) ? 0 : 1]->setChecked(true);
    optUp[shownWithFigures(24) ? 0 : 1]->setChecked(true);
    optDown[shownWithFigures(25) ? 0 : 1]->setChecked(true);
    // Preselects the floor recorded in the drawing's header, if the header can be read.
    if (Plotweaver* pw = mdlGlobal::ActiveDrawingControl()) {
        mdlDrawingHeader::DrawingInfoRecord rec;
        int count = 0, flag = 0;
        if (mdlDrawingHeader::ReadDrawingHeader(pw, rec, count, flag))
            mdlZsh2::SelectComboItem(cmbTab, rec.FreeFloorReference);
    }
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
    // Taken after the settings call, which may move the selection; this is the entry to return to
    // when a pick is refused.
    listIndex_ = cmbTab->currentIndex();

    connect(optSel[0], &QRadioButton::toggled, this, choose);
    connect(cmdRef, &QPushButton::clicked, this, [this] { frmSWFrmDrawPut2::ChooseFile(this, imPath); });
    connect(optUp[0], &QRadioButton::toggled, this, [this](bool on) {
        // With three floors the top index is 2, so floor_ 2 is refused and floor_ 1 is allowed.
        if (on && floor_ >= mdlWorkFile::Current().Floors.size() - 1)
            refuse(optUp[1], QStringLiteral("これより上階はありません"));
    });
    connect(optDown[0], &QRadioButton::toggled, this, [this](bool on) {
        if (on && floor_ <= 0)
            refuse(optDown[1], QStringLiteral("これより下階はありません"));
    });
    connect(optOther[0], &QRadioButton::toggled, this, [this](bool on) {
        // The current floor may be selected while "非表示" is on; the refusal then comes here, when
        // "表示" is chosen.
        if (on && cmbTab->currentIndex() == floor_)
            refuse(optOther[1], QStringLiteral("現在の階と同じです"));
    });
    connect(cmbTab, &QComboBox::currentIndexChanged, this, [this](int i) {
        // With floor_ 1 and entry 0 selected, picking entry 1 shows the message and goes back to
        // 0. Going back runs this handler again with 0, which passes the test and is stored.
        if (ready_ && optOther[0]->isChecked() && i == floor_) {
            psys::MessageBox(QStringLiteral("現在の階と同じです"), kCaption, psys::MB_OK);
            cmbTab->setCurrentIndex(listIndex_);
            return;
        }
        listIndex_ = i;
    });
    connect(ok, &QPushButton::clicked, this, [this] { cmdOk(); });
    connect(clear, &QPushButton::clicked, this, [this] { cmdClear(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel(); });
    ready_ = true;
}

frmSWFrmDrawPutSub::~frmSWFrmDrawPutSub() = default;

// Shows the message and checks the "非表示" button, whose group then unchecks "表示". That second
// toggle arrives with on false, so no further message follows.
void frmSWFrmDrawPutSub::refuse(QRadioButton* back, const QString& text)
{
    if (!ready_)
        return;
    psys::MessageBox(text, kCaption, psys::MB_OK);
    back->setChecked(true);
}

// Each layer is either filled or cleared: from floor 1, "上階" copies floor 2 to layer 24 and "下階"
// copies floor 0 to layer 25. "非表示" clears the layer instead of only hiding it.
void frmSWFrmDrawPutSub::cmdOk()
{
    if (optOther[0]->isChecked())
        mdlZshFloorRef::CopyFloorReference(short(cmbTab->currentIndex()), 23);
    else
        mdlZshFloorRef::ClearReferenceLayer(23);
    if (optUp[0]->isChecked())
        mdlZshFloorRef::CopyFloorReference(short(floor_ + 1), 24);
    else
        mdlZshFloorRef::ClearReferenceLayer(24);
    if (optDown[0]->isChecked())
        mdlZshFloorRef::CopyFloorReference(short(floor_ - 1), 25);
    else
        mdlZshFloorRef::ClearReferenceLayer(25);
    gnRet = 1;
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    accept();
}

// Closes as accepted like cmdOk, but does not touch gnRet and ignores the radio buttons.
void frmSWFrmDrawPutSub::cmdClear()
{
    for (short l : {23, 24, 25})
        mdlZshFloorRef::ClearReferenceLayer(l);
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    accept();
}

void frmSWFrmDrawPutSub::cmdCancel()
{
    // Neither the layers nor the dialog settings are written on this path.
    gnRet = 0;
    reject();
}

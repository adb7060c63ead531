#include "frmWPipeSlope.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "settings/mdlDialogSettings.h"
#include "special/mdlSelmPipeWater.h"
#include "sys/MessageService.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <cmath>

namespace {
const char* const kPoint[7] = {"○側 差分", "×側 差分", "○側 高さ", "×側 高さ", "○側 GL高さ", "×側GL 高さ", "GL高さ"};

QString num(double v)
{
    // Short texts for whole values; no binary noise in the others.
    return QString::number(v, 'g', 12);
}

class NumberKeys : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            if (auto* box = qobject_cast<QLineEdit*>(o))
                return mdlZsh2::HandleNumberEditKey(box, static_cast<QKeyEvent*>(e)->key());
        return false;
    }
};
}  // namespace

frmWPipeSlope::frmWPipeSlope(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWPipeSlope"));
    setWindowTitle(QStringLiteral("配管 スロープ設定"));
    auto* top = new QVBoxLayout(this);
    auto* info = new QGroupBox(QStringLiteral("編集配管 情報"), this);
    auto* il = new QHBoxLayout(info);
    auto labels = [&](QLabel** arr, std::initializer_list<const char*> texts) {
        int i = 0;
        for (const char* t : texts) {
            arr[i] = new QLabel(QString::fromUtf8(t), info);
            il->addWidget(arr[i++]);
        }
    };
    labels(lblKind, {"給水", "給湯"});
    labels(lblPipe, {"配管", "ヘッダー配管"});
    labels(lblType, {"新設", "既設", "撤去", "本管"});
    labels(lblSlope, {"傾斜無し", "傾斜有り"});
    lblPipeName = new QLabel(info);
    il->addWidget(lblPipeName);
    top->addWidget(info);

    auto* slope = new QGroupBox(QStringLiteral("スロープ設定"), this);
    auto* g = new QGridLayout(slope);
    auto* keys = new NumberKeys(this);
    for (int i = 0; i < 7; ++i) {
        lblPoint[i] = new QLabel(QString::fromUtf8(kPoint[i]), slope);
        imnHeight[i] = new QLineEdit(slope);
        imnHeight[i]->setObjectName(QStringLiteral("imnHeight%1").arg(i));
        imnHeight[i]->installEventFilter(keys);
        g->addWidget(lblPoint[i], i / 2, (i % 2) * 2);
        g->addWidget(imnHeight[i], i / 2, (i % 2) * 2 + 1);
    }
    top->addWidget(slope);
    auto* buttons = new QHBoxLayout;
    cmdOk = new QPushButton(QStringLiteral("確定"), this);
    cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    cmdClear = new QPushButton(QStringLiteral("スロープ解除"), this);
    buttons->addWidget(cmdClear);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    top->addLayout(buttons);
    connect(cmdOk, &QPushButton::clicked, this, &frmWPipeSlope::onOk);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdClear, &QPushButton::clicked, this, &frmWPipeSlope::onClear);

    // Form_Load.
    formLoaded_ = false;
    ResetInfoLabels();
    formLoaded_ = true;
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, true);
}

frmWPipeSlope::~frmWPipeSlope() { formLoaded_ = false; }

void frmWPipeSlope::ResetInfoLabels()
{
    for (QLabel* l : lblKind)
        l->hide();
    for (QLabel* l : lblPipe)
        l->hide();
    for (QLabel* l : lblType)
        l->hide();
    for (QLabel* l : lblSlope)
        l->hide();
    pipeLoaded_ = false;
}

double frmWPipeSlope::box(int i) const
{
    bool ok = false;
    const double v = imnHeight[i]->text().trimmed().toDouble(&ok);
    return ok ? v : 0;
}

void frmWPipeSlope::setBox(int i, double v) { imnHeight[i]->setText(num(v)); }

// The height of the other pipe ending at the point into the boxes, or this pipe's own.
bool frmWPipeSlope::endLevel(double x, double y, int heightBox, int glBox, bool& connected)
{
    ::Plotweaver* c = mdlGlobal::ActiveDrawingControl();
    int count = 0;
    QStringList names;
    mdlSelmPipeWater::FindWaterPipesAt(c, x, y, 2, 0, count, names, false, 0, 0, 0);
    connected = false;
    if (names.size() > 1) {
        const QString other = names[0] == group_ ? names[1] : names[0];
        short code = 0;
        mdlSelmPipe::PipeRecord o;
        if (!mdlSelmPipe::ReadPipeGroup(other, code, o, c))
            return false;
        double h = o.PipeHeight;
        if (!(std::fabs(o.StartX - x) <= 0.0005 && std::fabs(o.StartY - y) <= 0.0005) && o.SlopeFlg != 0)
            h = o.EpntHeight;
        setBox(heightBox, h);
        setBox(glBox, o.PipeGL);
        imnHeight[heightBox]->setEnabled(false);
        imnHeight[glBox]->setEnabled(false);
        connected = true;
    } else {
        setBox(heightBox, rec_.PipeHeight);
        setBox(glBox, rec_.PipeGL);
    }
    return true;
}

bool frmWPipeSlope::SettingEditUpdnInf(const QString& cPipeGroup, const QString& cPipeGL)
{
    if (cPipeGroup.isEmpty())
        return false;
    ::Plotweaver* c = mdlGlobal::ActiveDrawingControl();
    short code = 0;
    mdlSelmPipe::PipeRecord r;
    if (!c || !mdlSelmPipe::ReadPipeGroup(cPipeGroup, code, r, c))
        return false;
    bool glOk = false;
    const double gl = cPipeGL.trimmed().toDouble(&glOk);
    if (glOk)
        r.PipeGL = gl;
    group_ = cPipeGroup;
    code_ = code;
    rec_ = r;
    ResetInfoLabels();
    auto showOne = [](QLabel* const* arr, int n, int i) {
        if (i >= 0 && i < n)
            arr[i]->show();
    };
    showOne(lblKind, 2, r.SupplyKind);
    showOne(lblPipe, 2, code == 100 ? 0 : 1);
    showOne(lblType, 4, r.PutKind);
    showOne(lblSlope, 2, r.SlopeFlg);
    lblPipeName->setText(r.PipeName);
    swapped_ = false;
    connected_[0] = connected_[1] = false;
    for (int i = 0; i < 7; ++i)
        lblPoint[i]->setText(QString::fromUtf8(kPoint[i]));
    for (int i = 2; i <= 5; ++i)
        imnHeight[i]->setEnabled(true);
    if (!endLevel(r.StartX, r.StartY, 2, 4, connected_[0]) || !endLevel(r.EndX, r.EndY, 3, 5, connected_[1]))
        return false;
    const double level = r.PipeHeight + r.PipeGL;
    setBox(0, connected_[0] ? level - (box(2) + box(4)) : 0);
    setBox(1, connected_[1] ? (box(3) + box(5)) - level : 0);
    if (box(2) + box(4) > box(3) + box(5)) {
        const QString t2 = imnHeight[2]->text(), t4 = imnHeight[4]->text();
        imnHeight[2]->setText(imnHeight[3]->text());
        imnHeight[3]->setText(t2);
        imnHeight[4]->setText(imnHeight[5]->text());
        imnHeight[5]->setText(t4);
        setBox(0, level - (box(2) + box(4)));
        setBox(1, (box(3) + box(5)) - level);
        for (int i = 0; i < 6; i += 2) {
            const QString t = lblPoint[i]->text();
            lblPoint[i]->setText(lblPoint[i + 1]->text());
            lblPoint[i + 1]->setText(t);
        }
        for (int i = 2; i <= 5; ++i)
            imnHeight[i]->setEnabled(false);
        if (!connected_[0])
            imnHeight[3]->setEnabled(true), imnHeight[5]->setEnabled(true);
        if (!connected_[1])
            imnHeight[2]->setEnabled(true), imnHeight[4]->setEnabled(true);
        swapped_ = true;
    }
    setBox(6, r.PipeGL);
    if (r.SlopeFlg != 0) {
        if (swapped_) {
            if (connected_[1])
                setBox(0, (r.EpntHeight + r.PipeGL) - (box(2) + box(4)));
            else
                setBox(2, r.EpntHeight);
        } else {
            if (connected_[1])
                setBox(1, (box(3) + box(5)) - (r.EpntHeight + r.PipeGL));
            else
                setBox(3, r.EpntHeight);
        }
    }
    pipeLoaded_ = true;
    return true;
}

void frmWPipeSlope::ComputeHeights(double& start, double& end, short& flag) const
{
    const double b0 = box(0), b1 = box(1), b2 = box(2), b3 = box(3), b4 = box(4), b5 = box(5), b6 = box(6);
    const double first = b0 - b6 + (b2 + b4);
    const double second = (b3 + b5) - (b1 + b6);
    start = swapped_ ? second : first;
    end = swapped_ ? first : second;
    flag = std::fabs(start - end) > 1 ? 1 : 0;
}

void frmWPipeSlope::onOk()
{
    double start = 0, end = 0;
    short flag = 0;
    ComputeHeights(start, end, flag);
    rec_.PipeHeight = start;
    rec_.EpntHeight = end;
    rec_.SlopeFlg = flag;
    if (gbPartEdit) {
        gdPipeHeight = start;
        gdEpntHeight = end;
        gnSlopeFlg = flag;
        gbOK = true;
    } else if (mdlSelmPipe::WritePipeGroup(group_, code_, rec_)) {
        mdlManageCommand::SendEventAction(3, QStringLiteral("__subDlgOK__"), 0, 0, 0, 0);
    } else {
        psys::MessageBox(QStringLiteral("スロープ情報更新に失敗しました。"), QStringLiteral("情報更新不正"),
                         psys::MB_ICONWARNING);
    }
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, true);
    accept();
}

void frmWPipeSlope::onClear()
{
    const double base = rec_.BaseHeight + rec_.PipeGL;
    // Row 0 shows the start unless swapped.
    const bool row0Connected = swapped_ ? connected_[1] : connected_[0];
    const bool row1Connected = swapped_ ? connected_[0] : connected_[1];
    if (row0Connected)
        setBox(0, base - (box(2) + box(4)));
    if (row1Connected)
        setBox(1, (box(3) + box(5)) - base);
}

void frmWPipeSlope::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!pipeLoaded_ || !formLoaded_) {
        psys::MessageBox(QStringLiteral("内部エラー"), QStringLiteral("内部エラー"), psys::MB_ICONWARNING);
        reject();
    }
}

void frmWPipeSlope::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    if (!gbPartEdit) {
        QThread::msleep(10);
        ResetInfoLabels();
    }
}

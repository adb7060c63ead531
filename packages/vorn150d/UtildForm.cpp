#include "UtildForm.h"

#include "UtildIni.h"
#include "sys/MessageService.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QAbstractItemView>

#include <chrono>
#include <cmath>

namespace {

uint32_t tickCount()
{
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Column n of a comma list, one pair of enclosing quotes removed.
// Not d_col: doubled quotes stay doubled, and a NUL does not end the line.
QString column(const QString& line, int n)
{
    bool inside = false;
    int found = 0;
    int begin = 0;
    for (int i = 0; i <= line.size(); ++i) {
        const bool end = i == line.size();
        if (!end && line[i] == u'"')
            inside = !inside;
        if (end || (!inside && line[i] == u',')) {
            if (found == n) {
                QString s = line.mid(begin, i - begin);
                if (s.size() >= 2 && s.front() == u'"' && s.back() == u'"')
                    s = s.mid(1, s.size() - 2);
                return s;
            }
            ++found;
            begin = i + 1;
        }
    }
    return {};
}

// Not stringtodouble: Unicode blanks are trimmed too, control characters are not.
int numberOf(const QString& s)
{
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? int(std::trunc(v)) : 0;
}

QRect screenRect(const QWidget* w)
{
    QScreen* s = w ? w->screen() : nullptr;
    if (!s)
        s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

TFormCount::TFormCount(QWidget* owner) : QDialog(owner)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(400, 40);
    const QRect s = screenRect(this);
    move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);

    T = new QTimer(this);
    T->setInterval(1500);
    connect(T, &QTimer::timeout, this, &TFormCount::TimerTimer);

    V = new QFrame(this);
    V->setFrameShape(QFrame::Panel);
    V->setFrameShadow(QFrame::Sunken);
    V->setGeometry(0, 40 - 20, 400, 20);
    L = new QLabel(this);
    L->setGeometry(0, 0, 400, 20);

    time1 = time2 = tickCount();
}

TFormCount::~TFormCount() = default;

bool TFormCount::Update(const QString& message, uint32_t p, uint32_t m)
{
    if (!isVisible()) {
        show();
        raise();
    }
    pos = p;
    max = m;
    time2 = tickCount();
    L->setText(QStringLiteral("%1/%2 %3").arg(p).arg(m).arg(message));

    const QRect v = V->geometry();
    const int left = v.x() + 2;
    const int top = v.y() + 2;
    int right = v.x() + v.width() - 2;
    const int bottom = v.y() + v.height() - 2;
    if (m != 0)
        right = left + int(std::nearbyint(double(right - left - 1) / double(m) * double(p)));
    R = QRect(left, top, right - left, bottom - top);
    update();

    const bool cancelled = m_modalResult == mrCancel;
    QCoreApplication::processEvents();
    return cancelled;
}

void TFormCount::TimerTimer()
{
    if (!T)
        return;
    T->setInterval(200);
    Update(msg, pos, max);
}

void TFormCount::closeEvent(QCloseEvent* e)
{
    delete T;
    T = nullptr;
    m_modalResult = mrCancel;
    QDialog::closeEvent(e);
}

void TFormCount::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    if (R.isValid()) {
        QPainter painter(this);
        painter.fillRect(R, QColor(0, 0, 255));
    }
}

namespace Utild {

namespace {

void readPosition(QWidget* control, const QString& section, const QString& key, const QString& file,
                  const double* ratios)
{
    if (!control)
        return;
    const QString s = GetIniString(section, key, file);
    int v[4] = {control->x(), control->y(), control->width(), control->height()};
    QScreen* screen = control->screen() ? control->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const double full[4] = {double(area.width()), double(area.height()), double(area.width()),
                            double(area.height())};
    for (int k = 0; k < 4; ++k) {
        const QString c = column(s, k);
        if (!c.isEmpty())
            v[k] = numberOf(c);
        else if (ratios)
            v[k] = int(std::trunc(full[k] * ratios[k]));
    }
    control->move(v[0], v[1]);
    control->resize(v[2], v[3]);
}

} // namespace

void formPosRead(QWidget* control, const QString& section, const QString& key, const QString& file,
                 double leftRatio, double topRatio, double widthRatio, double heightRatio)
{
    const double ratios[4] = {leftRatio, topRatio, widthRatio, heightRatio};
    readPosition(control, section, key, file, ratios);
}

void formPosRead(QWidget* control, const QString& section, const QString& key, const QString& file)
{
    readPosition(control, section, key, file, nullptr);
}

bool formPosWrite(QWidget* control, const QString& section, const QString& key, const QString& file)
{
    if (!control)
        return false;
    const QString v = QStringLiteral("%1,%2,%3,%4")
                          .arg(control->x())
                          .arg(control->y())
                          .arg(control->width())
                          .arg(control->height());
    return WriteIniString(section, key, v, file) == 0;
}

namespace {

void keepInside(QWidget* w, const QRect& limit)
{
    int x = w->x(), y = w->y(), width = w->width(), height = w->height();
    if (width > limit.width())
        width = limit.width();
    if (height > limit.height())
        height = limit.height();
    if (x + width > limit.x() + limit.width())
        x = limit.x() + limit.width() - width;
    if (y + height > limit.y() + limit.height())
        y = limit.y() + limit.height() - height;
    if (x < limit.x())
        x = limit.x();
    if (y < limit.y())
        y = limit.y();
    w->resize(width, height);
    w->move(x, y);
}

} // namespace

void formPos(QWidget* form)
{
    if (form)
        keepInside(form, screenRect(form));
}

void formPosPanel(QWidget* control)
{
    if (control && control->parentWidget())
        keepInside(control, control->parentWidget()->rect());
}

void formPosAlign(QWidget* control, int code)
{
    if (!control)
        return;
    QSize area;
    if (control->parentWidget())
        area = control->parentWidget()->size();
    else
        area = screenRect(control).size();
    const int W = area.width(), H = area.height();
    const int w = control->width(), h = control->height();
    int left = W / 2 - w / 2;
    int top = H / 2 - h / 2;
    switch (code) {
    case 1: left = 0; top = 0; break;
    case 2: top = 0; break;
    case 3: left = W - w; top = 0; break;
    case 4: left = 0; break;
    case 6: left = W - w; break;
    case 7: left = 0; top = H - h; break;
    case 8: top = H - h; break;
    case 9: left = W - w; top = H - h; break;
    default: break;
    }
    control->move(left, top);
}

namespace {

void applyBorderStyle(QDialog* form, TFormBorderStyle style)
{
    Qt::WindowFlags f = Qt::Dialog;
    switch (style) {
    case bsNone: f |= Qt::FramelessWindowHint; break;
    case bsToolWindow:
    case bsSizeToolWin: f = Qt::Tool; break;
    case bsDialog:
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    default: break;
    }
    form->setWindowFlags(f);
}

// Puts the panel into the form so it fills the client area; undone by release().
struct PanelHost {
    QWidget* panel;
    QPointer<QWidget> parent;
    bool visible;
    QSize size;
    QVBoxLayout* layout = nullptr;

    explicit PanelHost(QWidget* p)
        : panel(p), parent(p->parentWidget()), visible(p->isVisible()), size(p->size())
    {
    }
    void attach(QDialog* form)
    {
        panel->move(0, 0);
        panel->setParent(form);
        if (!form->layout()) {
            layout = new QVBoxLayout(form);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(panel);
        } else {
            panel->setGeometry(form->rect());
        }
        panel->setVisible(true);
    }
    void release(bool restoreSize)
    {
        if (layout) {
            layout->removeWidget(panel);
            delete layout;
        }
        if (restoreSize)
            panel->resize(1, 1);
        panel->setParent(parent);
        panel->setVisible(visible);
        if (restoreSize)
            panel->resize(size);
    }
};

} // namespace

int formPanelShowModal(QDialog* form, QWidget* owner, QWidget* panel, const QString& caption, int left,
                       int top, int width, int height, TFormBorderStyle style)
{
    if (!form || !panel)
        return mrNone;
    PanelHost host(panel);
    applyBorderStyle(form, style);
    int w = form->width(), h = form->height();
    if (width < 0)
        w = host.size.width();
    else if (width > 0)
        w = width;
    if (height < 0)
        h = host.size.height();
    else if (height > 0)
        h = height;
    form->resize(w, h);
    if (left < 0) {
        const QRect s = screenRect(form);
        form->move(s.x() + (s.width() - w) / 2, s.y() + (s.height() - h) / 2);
    } else {
        form->move(left, top);
    }
    if (owner && owner->isWindow())
        form->setFont(owner->font());
    host.attach(form);
    form->resize(w, h);
    form->setWindowTitle(caption);
    formPos(form);
    const int result = psys::runModal(form);
    host.release(true);
    return result;
}

int formPanelShowModal(QWidget* owner, QWidget* panel, const QString& caption, int left, int top, int width,
                       int height, TFormBorderStyle style)
{
    QDialog form(owner);
    return formPanelShowModal(&form, owner, panel, caption, left, top, width, height, style);
}

int formPanelShowModal(QWidget* owner, QWidget* panel, const QString& caption, int left, int top, int width,
                       int height)
{
    return formPanelShowModal(owner, panel, caption, left, top, width, height, bsDialog);
}

int formPanelShowModalSave(QDialog* form, QWidget* panel, const QString& caption, const QString& section,
                           const QString& key, const QString& file, double leftRatio, double topRatio,
                           double heightRatio, double widthRatio)
{
    if (!form || !panel)
        return mrNone;
    PanelHost host(panel);
    formPosRead(form, section, key, file, leftRatio, topRatio, widthRatio, heightRatio);
    const QSize size = form->size();
    host.attach(form);
    form->resize(size);
    form->setWindowTitle(caption);
    formPos(form);
    const int result = psys::runModal(form);
    formPosWrite(form, section, key, file);
    host.release(false);
    return result;
}

bool sheetentryBox(QWidget* owner, const QString& caption, QString& text, int left, int top, int width,
                   int height)
{
    auto* panel = new QFrame(owner);
    panel->setFrameShape(QFrame::NoFrame);
    panel->resize(width, height);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* memo = new QPlainTextEdit(panel);
    memo->setObjectName(QStringLiteral("memo"));
    QFont font(QStringLiteral("ＭＳ ゴシック"), 10);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter);
    memo->setFont(font);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setTabChangesFocus(false);
    memo->setPlainText(text);
    layout->addWidget(memo, 1);

    auto* bar = new QFrame(panel);
    bar->setFrameShape(QFrame::NoFrame);
    bar->setFixedHeight(22);
    auto* ok = new QPushButton(QStringLiteral("確定"), bar);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setGeometry(5, 0, 70, 20);
    auto* cancel = new QPushButton(QStringLiteral("取消"), bar);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setGeometry(80, 0, 70, 20);
    layout->addWidget(bar);
    QObject::connect(ok, &QPushButton::clicked, panel, [panel] {
        if (auto* d = qobject_cast<QDialog*>(panel->window()))
            d->done(mrOk);
    });
    QObject::connect(cancel, &QPushButton::clicked, panel, [panel] {
        if (auto* d = qobject_cast<QDialog*>(panel->window()))
            d->done(mrCancel);
    });

    const int result = formPanelShowModal(owner, panel, caption, left, top, width, height);
    const bool accepted = result == mrOk;
    if (accepted)
        text = memo->toPlainText();
    delete panel;
    return accepted;
}

int d_messagebox(const QString& text, const QString& caption, int flags)
{
    return psys::MessageBox(text, caption, flags);
}

namespace {

void autoWidth(QComboBox* combo, bool withIcons)
{
    if (!combo)
        return;
    if (!combo->isEditable() && combo->currentIndex() <= 0 && combo->count() > 0)
        combo->setCurrentIndex(0);
    combo->setMaxVisibleItems(qMax(1, combo->count()));
    const QFontMetrics fm(combo->font());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i) {
        int w = fm.horizontalAdvance(combo->itemText(i));
        if (withIcons && !combo->itemIcon(i).isNull())
            w += combo->iconSize().width() + 4;
        widest = qMax(widest, w);
    }
    const int thumb = combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo);
    combo->view()->setMinimumWidth(widest + thumb + 10);
}

} // namespace

void comboautowidth(QComboBox* combo) { autoWidth(combo, false); }

void comboautowidthex(QComboBox* combo) { autoWidth(combo, true); }

void MemoTabChange(QPlainTextEdit* memo, int n)
{
    if (!memo)
        return;
    const int base = QFontMetrics(QApplication::font()).averageCharWidth();
    const int dialogUnits = (base * n) / 2;
    const int memoBase = QFontMetrics(memo->font()).averageCharWidth();
    memo->setTabStopDistance(qMax(0, dialogUnits * memoBase / 4));
    memo->viewport()->update();
}

void menuitemcopy(QMenu* target, QMenu* source)
{
    if (!target || !source)
        return;
    const QList<QAction*> items = source->actions();
    for (int i = 0; i < items.size(); ++i) {
        QAction* from = items[i];
        auto* copy = new QAction(from->text(), source);
        copy->setSeparator(from->isSeparator());
        copy->setVisible(from->isVisible());
        QObject::connect(copy, &QAction::triggered, from, &QAction::trigger);
        if (QMenu* sub = from->menu()) {
            auto* subCopy = new QMenu(from->text(), source);
            menuitemcopy(subCopy, sub);
            copy->setMenu(subCopy);
        }
        const QList<QAction*> existing = target->actions();
        target->insertAction(i < existing.size() ? existing[i] : nullptr, copy);
    }
}

} // namespace Utild

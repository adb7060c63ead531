#include "mdlDialogSettings.h"

#include "mdlIniFile.h"
#include "mdlSystemPath.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QWheelEvent>

namespace mdlDialogSettings {

namespace {
std::function<int()> g_topCommand;
std::function<QSize()> g_drawSize;
std::function<QWidget*()> g_wheelTarget;
bool g_dialogBusy = false;
const QString kSep = QStringLiteral("<_SPT_>");
const QString kEnt = QStringLiteral("<_ENT_>");

QString ini() { return mdlSystemPath::SettingsIniPath(); }
QString readKey(const QString& section, const QString& key) { return mdlIniFile::ReadIniValue(ini(), section, key); }
void writeKey(const QString& section, const QString& key, const QString& value) { mdlIniFile::WriteIniValue(ini(), section, key, value); }

QWidget* child(QWidget* form, const QString& name)
{
    return name == form->objectName() ? form : form->findChild<QWidget*>(name);
}

// The wheel over a strip's controls turns the drawing's pages instead.
class WheelForwarder : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() != QEvent::Wheel || g_dialogBusy || !g_wheelTarget)
            return false;
        QWidget* target = g_wheelTarget();
        if (!target)
            return false;
        const int dy = static_cast<QWheelEvent*>(ev)->angleDelta().y();
        QKeyEvent key(QEvent::KeyPress, dy > 0 ? Qt::Key_PageUp : Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(target, &key);
        return true;
    }
};

void setHooks(QWidget* form, bool on)
{
    static const char* const kProp = "_vornWheelForwarder";
    auto* fwd = form->property(kProp).value<QObject*>();
    if (on && !fwd) {
        fwd = new WheelForwarder(form);
        form->setProperty(kProp, QVariant::fromValue<QObject*>(fwd));
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w) || (qobject_cast<QFrame*>(w) && !qobject_cast<QAbstractScrollArea*>(w)))
                continue;
            w->installEventFilter(fwd);
        }
    } else if (!on && fwd) {
        for (QWidget* w : form->findChildren<QWidget*>())
            w->removeEventFilter(fwd);
        form->setProperty(kProp, QVariant());
        delete fwd;
    }
}

bool isSizable(QWidget* form) { return form->minimumSize() != form->maximumSize(); }

void position(QWidget* form, const QString& section, bool restore)
{
    const QString key = QStringLiteral("FormPosition");
    if (!restore) {
        // The outer position, as move() takes it back, so a form does not creep by its title bar.
        const QPoint p = form->pos();
        writeKey(section, key, QStringLiteral("%1,%2,%3,%4").arg(p.y() * kTwipsPerPixel).arg(p.x() * kTwipsPerPixel)
                                   .arg(form->width() * kTwipsPerPixel).arg(form->height() * kTwipsPerPixel));
        return;
    }
    const QStringList v = readKey(section, key).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (v.size() < 2)
        return;
    bool okT = false, okL = false;
    int top = v[0].trimmed().toInt(&okT) / kTwipsPerPixel;
    int left = v[1].trimmed().toInt(&okL) / kTwipsPerPixel;
    if (!okT || !okL)
        return;
    const QSize area = g_drawSize ? g_drawSize() : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableSize() : QSize(1920, 1080));
    // A position saved on a larger screen must not put the form out of reach.
    if (left > area.width() + form->width())
        left = 0;
    if (top > area.height() + form->height())
        top = 0;
    form->move(left, top);
    if (isSizable(form) && v.size() >= 4) {
        bool okW = false, okH = false;
        const int w = v[2].trimmed().toInt(&okW) / kTwipsPerPixel;
        const int h = v[3].trimmed().toInt(&okH) / kTwipsPerPixel;
        if (okW && okH && w > 0 && h > 0)
            form->resize(w, h);
    }
}

QString controlValue(QWidget* w)
{
    if (auto* c = qobject_cast<QCheckBox*>(w)) return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* r = qobject_cast<QAbstractButton*>(w)) return r->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* s = qobject_cast<QSpinBox*>(w)) return QString::number(s->value());
    if (auto* s = qobject_cast<QDoubleSpinBox*>(w)) return QString::number(s->value(), 'g', 15);
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText().replace(QLatin1Char('\n'), kEnt);
    return QString();
}

void setControlValue(QWidget* w, const QString& v)
{
    if (auto* c = qobject_cast<QAbstractButton*>(w)) { c->setChecked(v.trimmed() == QLatin1String("1") || v.trimmed() == QLatin1String("-1")); return; }
    if (auto* e = qobject_cast<QLineEdit*>(w)) { e->setText(v); return; }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable())
            c->setEditText(v);
        else if (c->findText(v) >= 0)
            c->setCurrentIndex(c->findText(v));
        return;
    }
    if (auto* s = qobject_cast<QSpinBox*>(w)) { s->setValue(v.toInt()); return; }
    if (auto* s = qobject_cast<QDoubleSpinBox*>(w)) { s->setValue(v.toDouble()); return; }
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) { t->setPlainText(QString(v).replace(kEnt, QStringLiteral("\n"))); return; }
}

// Index of the first checked member of a control array name(0), name(1) …; -2 when none exists.
int arrayIndex(QWidget* form, const QString& name, bool& exists)
{
    exists = false;
    for (int i = 0; i < 100; ++i) {
        auto* b = qobject_cast<QAbstractButton*>(form->findChild<QWidget*>(QStringLiteral("%1(%2)").arg(name).arg(i)));
        if (!b)
            break;
        exists = true;
        if (b->isChecked())
            return i;
    }
    return -1;
}

bool setArrayIndex(QWidget* form, const QString& name, int index)
{
    auto* b = qobject_cast<QAbstractButton*>(form->findChild<QWidget*>(QStringLiteral("%1(%2)").arg(name).arg(index)));
    if (!b)
        return false;
    b->setChecked(true);
    return true;
}

void genericValues(QWidget* form, const DialogRule& rule, bool restore, const QString& section)
{
    for (const QString& key : rule.ListKeys) {
        QWidget* w = child(form, key);
        if (!w)
            return;   // a control the form lacks ends the call
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (restore) {
                const QString v = readKey(section, key);
                if (v.isEmpty())
                    continue;
                const QString text = c->currentText();
                c->clear();
                c->addItems(v.split(QLatin1Char(',')));
                if (c->isEditable())
                    c->setEditText(text);
            } else {
                QStringList items;
                for (int i = 0; i < c->count(); ++i)
                    items << c->itemText(i);
                writeKey(section, key, items.join(QLatin1Char(',')));
            }
        } else if (auto* l = qobject_cast<QListWidget*>(w)) {
            if (restore) {
                const QString v = readKey(section, key);
                if (v.isEmpty())
                    continue;
                l->clear();
                for (QString e : v.split(kSep))
                    l->addItem(e.replace(kEnt, QStringLiteral("\r\n")));
            } else {
                QStringList items;
                for (int i = 0; i < l->count(); ++i)
                    items << l->item(i)->text().replace(QStringLiteral("\r\n"), kEnt).replace(QLatin1Char('\n'), kEnt);
                writeKey(section, key, items.join(kSep));
            }
        }
    }
    if (rule.FormData.isEmpty())
        return;
    if (!restore) {
        QStringList out;
        for (const QString& entry : rule.FormData) {
            if (entry.endsWith(QLatin1String("[]"))) {
                bool exists = false;
                const int idx = arrayIndex(form, entry.chopped(2), exists);
                if (!exists)
                    break;
                out << QString::number(idx);
            } else if (entry.endsWith(QLatin1Char('#'))) {
                auto* c = qobject_cast<QComboBox*>(child(form, entry.chopped(1)));
                if (!c)
                    break;
                out << QString::number(c->currentIndex());
            } else {
                QWidget* w = child(form, entry);
                if (!w)
                    break;
                out << controlValue(w);
            }
        }
        writeKey(section, QStringLiteral("FormData"), out.join(QLatin1Char(',')));
        return;
    }
    if (!rule.RestoreValues)
        return;
    const QString data = readKey(section, QStringLiteral("FormData"));
    if (data.isEmpty())
        return;
    const QStringList v = data.split(QLatin1Char(','));
    for (int i = 0; i < rule.FormData.size() && i < v.size(); ++i) {
        const QString& entry = rule.FormData[i];
        if (entry.endsWith(QLatin1String("[]"))) {
            bool ok = false;
            const int idx = v[i].toInt(&ok);
            if (ok && idx >= 0 && !setArrayIndex(form, entry.chopped(2), idx))
                return;
        } else if (entry.endsWith(QLatin1Char('#'))) {
            auto* c = qobject_cast<QComboBox*>(child(form, entry.chopped(1)));
            if (!c)
                return;
            bool ok = false;
            const int idx = v[i].toInt(&ok);
            if (ok && idx >= 0 && idx < c->count())
                c->setCurrentIndex(idx);
        } else {
            QWidget* w = child(form, entry);
            if (!w)
                return;
            setControlValue(w, v[i]);
        }
    }
}

// The erase bar: vorn3 keeps three values; the administration edition two and never the
// main-pipe pick.
void editDeleteRule(QWidget* form, bool restore, const QString& section)
{
    const bool admin = mdlSystemPath::AdministrationEdition();
    if (!restore) {
        QWidget* trim = child(form, QStringLiteral("chkNorTrim"));
        if (!trim)
            return;
        bool exists = false;
        const int idx = arrayIndex(form, QStringLiteral("opt1"), exists);
        QStringList v{controlValue(trim), QString::number(idx)};
        if (!admin) {
            QWidget* pick = child(form, QStringLiteral("chkMainPipePick"));
            if (!pick)
                return;
            v << controlValue(pick);
        }
        writeKey(section, QStringLiteral("FormData"), v.join(QLatin1Char(',')));
        return;
    }
    const QStringList v = readKey(section, QStringLiteral("FormData")).split(QLatin1Char(','));
    if (v.size() < 2)
        return;
    bool ok = false;
    const int idx = v[1].toInt(&ok);
    if (!ok || idx < 0 || !setArrayIndex(form, QStringLiteral("opt1"), idx))
        return;
    if (!admin && v.size() >= 3)
        if (QWidget* pick = child(form, QStringLiteral("chkMainPipePick")))
            setControlValue(pick, v[2]);
}

// The DXF mapping forms hand their four lists over through RWDlgData(read, colour, type, font, layer).
void dxfRule(QWidget* form, bool restore, const QString& section)
{
    const char* const keys[4] = {"Color", "Type", "Font", "Layer"};
    QStringList lists[4];
    if (restore) {
        for (int i = 0; i < 4; ++i)
            lists[i] = readKey(section, QString::fromLatin1(keys[i])).split(QLatin1Char(','), Qt::KeepEmptyParts);
        QMetaObject::invokeMethod(form, "RWDlgData", Q_ARG(bool, false), Q_ARG(QStringList&, lists[0]), Q_ARG(QStringList&, lists[1]),
                                  Q_ARG(QStringList&, lists[2]), Q_ARG(QStringList&, lists[3]));
    } else {
        if (!QMetaObject::invokeMethod(form, "RWDlgData", Q_ARG(bool, true), Q_ARG(QStringList&, lists[0]), Q_ARG(QStringList&, lists[1]),
                                       Q_ARG(QStringList&, lists[2]), Q_ARG(QStringList&, lists[3])))
            return;
        for (int i = 0; i < 4; ++i)
            writeKey(section, QString::fromLatin1(keys[i]), lists[i].join(QLatin1Char(',')));
    }
}

QVector<DialogRule>& rules()
{
    static QVector<DialogRule> r = [] {
        QVector<DialogRule> v;
        DialogRule del;
        del.FormName = QStringLiteral("frmEditDelete");
        del.Custom = editDeleteRule;
        v << del;
        for (const char* n : {"frmFileDXFEditExp", "frmFileDXFEdit"}) {
            DialogRule d;
            d.FormName = QString::fromLatin1(n);
            d.Exact = true;
            d.Custom = dxfRule;
            v << d;
        }
        v << DialogRule{QStringLiteral("frmHusWall"), false, {QStringLiteral("imnSel(0)"), QStringLiteral("imnSel(1)")},
                        {QStringLiteral("imnSel(0)"), QStringLiteral("imnSel(1)"), QStringLiteral("chkPopin"), QStringLiteral("opt1[]"), QStringLiteral("chkStdLine")}, true, {}};
        v << DialogRule{QStringLiteral("frmHusPlr"), false, {QStringLiteral("imnSel(0)"), QStringLiteral("imnSel(1)")},
                        {QStringLiteral("imnSel(0)"), QStringLiteral("imnSel(1)"), QStringLiteral("chkPopin"), QStringLiteral("opt1[]"), QStringLiteral("optPopIn[]")}, true, {}};
        v << DialogRule{QStringLiteral("frmHusParame"), false, {QStringLiteral("imnW")}, {QStringLiteral("imnW"), QStringLiteral("chkPop")}, true, {}};
        v << DialogRule{QStringLiteral("frmWUpdownInf"), false, {}, {QStringLiteral("imTextSize"), QStringLiteral("chkText")}, true, {}};
        v << DialogRule{QStringLiteral("frmSWPpExtEdit"), false, {}, {QStringLiteral("optSel[]")}, true, {}};
        v << DialogRule{QStringLiteral("frmSWPpExtOnly"), false, {QStringLiteral("imArrowSize")},
                        {QStringLiteral("chkLineUse"), QStringLiteral("cmbStrArw#"), QStringLiteral("imArrowSize")}, true, {}};
        v << DialogRule{QStringLiteral("frmDrawPart"), false, {QStringLiteral("imnScale")}, {QStringLiteral("imnScale"), QStringLiteral("chkPop")}, false, {}};
        return v;
    }();
    return r;
}
} // namespace

void RegisterDialogRule(const DialogRule& rule) { rules().push_back(rule); }
void SetTopCommandNumberProvider(std::function<int()> provider) { g_topCommand = std::move(provider); }
void SetDrawingWindowSizeProvider(std::function<QSize()> provider) { g_drawSize = std::move(provider); }
void SetWheelTargetProvider(std::function<QWidget*()> provider) { g_wheelTarget = std::move(provider); }
bool& DialogBusy() { return g_dialogBusy; }

QString DialogSection(QWidget* form, const QString& sectionText)
{
    const QString caption = form->windowTitle();
    if (!sectionText.isEmpty())
        return caption + sectionText;
    const QString name = form->objectName();
    QString suffix;
    if (name == QLatin1String("frmMakeText") || name == QLatin1String("frmMakeTextSet"))
        suffix = QStringLiteral("240");
    else if (name != QLatin1String("frmSettingString") && name != QLatin1String("frmSettingDim"))
        suffix = QString::number(g_topCommand ? g_topCommand() : 0);
    return caption + QLatin1Char('(') + name + QLatin1Char(')') + suffix;
}

bool ManageDialogSettings(bool restore, QWidget* form, const QString& sectionText, bool pos, bool hooks, bool values)
{
    if (!form)
        return false;
    const QString section = DialogSection(form, sectionText);
    if (pos)
        position(form, section, restore);
    if (hooks && form->windowTitle().isEmpty())
        setHooks(form, restore);
    if (!values)
        return false;
    const QString name = form->objectName();
    for (const DialogRule& r : rules()) {
        const bool match = r.Exact ? name == r.FormName : name.contains(r.FormName);
        if (!match)
            continue;
        if (r.Custom)
            r.Custom(form, restore, section);
        else
            genericValues(form, r, restore, section);
        break;
    }
    return false;
}

} // namespace mdlDialogSettings

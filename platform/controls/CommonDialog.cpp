#include "CommonDialog.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <deque>

namespace pctl {

namespace {

struct Answer {
    enum Kind { File, Colour, Cancel } kind = Cancel;
    QString path;
    COLORREF color = 0;
};

struct ScriptState {
    std::deque<Answer> answers;
    QStringList shown;
};

ScriptState* g_script = nullptr;

bool headless()
{
    return qEnvironmentVariableIsSet("VORN_HEADLESS");
}

// The next scripted answer; with no script under VORN_HEADLESS, a cancel. False: show the dialog.
bool scripted(const QString& title, Answer& a)
{
    a = Answer();
    if (g_script) {
        g_script->shown << title;
        if (!g_script->answers.empty()) {
            a = g_script->answers.front();
            g_script->answers.pop_front();
        }
        return true;
    }
    return headless();
}

} // namespace

CommonDialogScript::CommonDialogScript()
{
    delete g_script;
    g_script = new ScriptState;
}

CommonDialogScript::~CommonDialogScript()
{
    delete g_script;
    g_script = nullptr;
}

void CommonDialogScript::answerFile(const QString& path) { g_script->answers.push_back({Answer::File, path, 0}); }
void CommonDialogScript::answerColor(COLORREF c) { g_script->answers.push_back({Answer::Colour, QString(), c}); }
void CommonDialogScript::cancel() { g_script->answers.push_back({Answer::Cancel, QString(), 0}); }
QStringList CommonDialogScript::shown() const { return g_script->shown; }

QStringList CommonDialog::qtFilters(const QString& filter)
{
    QStringList out;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList pats = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& p : pats)
            p = p.trimmed();
        out << QStringLiteral("%1 (%2)").arg(parts[i], pats.join(u' '));
    }
    return out;
}

bool CommonDialog::finishFile(const QString& chosen, const QString& selectedFilter, const QStringList& filters, bool save)
{
    if (chosen.isEmpty())
        return false;
    QString name = chosen;
    if (save && !DefaultExt.isEmpty() && QFileInfo(name).suffix().isEmpty()) {
        QString ext = DefaultExt;
        if (ext.startsWith(u'.'))
            ext.remove(0, 1);
        name += u'.' + ext;
    }
    FileName = QDir::toNativeSeparators(name);
    FileTitle = QFileInfo(name).fileName();
    const qsizetype fi = filters.indexOf(selectedFilter);
    if (fi >= 0)
        FilterIndex = int(fi) + 1;
    return true;
}

bool CommonDialog::ShowOpen(QWidget* parent)
{
    const QStringList filters = qtFilters(Filter);
    Answer a;
    if (scripted(DialogTitle, a))
        return a.kind == Answer::File && finishFile(a.path, QString(), filters, false);
    QString selected = FilterIndex >= 1 && FilterIndex <= filters.size() ? filters[FilterIndex - 1] : QString();
    const QString dir = FileName.isEmpty() ? InitDir : QDir(InitDir).filePath(QFileInfo(FileName).fileName());
    const QString chosen = QFileDialog::getOpenFileName(parent, DialogTitle, dir, filters.join(u";;"), &selected);
    return finishFile(chosen, selected, filters, false);
}

bool CommonDialog::ShowSave(QWidget* parent)
{
    const QStringList filters = qtFilters(Filter);
    Answer a;
    if (scripted(DialogTitle, a))
        return a.kind == Answer::File && finishFile(a.path, QString(), filters, true);
    QString selected = FilterIndex >= 1 && FilterIndex <= filters.size() ? filters[FilterIndex - 1] : QString();
    const QString dir = FileName.isEmpty() ? InitDir : QDir(InitDir).filePath(QFileInfo(FileName).fileName());
    // The file dialog asks before an existing file is replaced.
    const QString chosen = QFileDialog::getSaveFileName(parent, DialogTitle, dir, filters.join(u";;"), &selected);
    return finishFile(chosen, selected, filters, true);
}

bool CommonDialog::ShowColor(QWidget* parent)
{
    Answer a;
    if (scripted(DialogTitle, a)) {
        if (a.kind != Answer::Colour)
            return false;
        Color = a.color;
        return true;
    }
    const QColor c = QColorDialog::getColor(toQColor(Color), parent, DialogTitle);
    if (!c.isValid())
        return false;
    Color = fromQColor(c);
    return true;
}

} // namespace pctl

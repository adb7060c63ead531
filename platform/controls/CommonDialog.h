#pragma once
// The open-file, save-file and colour dialogs, set up and read through properties.
// Filters are written "説明|*.dxf;*.DXF|すべてのファイル|*.*"; FilterIndex counts from 1.
// Under VORN_HEADLESS nothing is shown: a CommonDialogScript answers, or the dialog is cancelled.
#include "Colorref.h"

#include <QString>
#include <QStringList>
#include <QWidget>

namespace pctl {

class CommonDialog {
public:
    QString FileName;
    QString FileTitle;      // set on success: the file name without its folder
    QString DialogTitle;
    QString Filter;
    int FilterIndex = 1;
    QString InitDir;
    QString DefaultExt;     // added to a saved name that has no extension
    COLORREF Color = 0;

    // True when the user chose; false on cancel (the properties then stay as they were).
    bool ShowOpen(QWidget* parent = nullptr);
    bool ShowSave(QWidget* parent = nullptr);
    bool ShowColor(QWidget* parent = nullptr);

    // "説明|*.a;*.b|…" as a Qt name filter list.
    static QStringList qtFilters(const QString& filter);

private:
    bool finishFile(const QString& chosen, const QString& selectedFilter, const QStringList& filters, bool save);
};

// Answers the dialogs in tests, in order; each answer is a file path, a colour or a cancel.
class CommonDialogScript {
public:
    CommonDialogScript();
    ~CommonDialogScript();
    CommonDialogScript(const CommonDialogScript&) = delete;
    CommonDialogScript& operator=(const CommonDialogScript&) = delete;

    void answerFile(const QString& path);
    void answerColor(COLORREF c);
    void cancel();
    // The titles of the dialogs that were asked, in order.
    QStringList shown() const;
};

} // namespace pctl

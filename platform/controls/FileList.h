#pragma once
// The files of one folder that match a pattern ("*.sif", "*.bmp;*.jpg;*.tif"), sorted by name.
// Names match the pattern without regard to case, as the data's file names were written on
// a file system that ignores it. Indices count from 0; -1 is no selection.
#include <QListWidget>

namespace pctl {

class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);

    QString Path() const { return path_; }
    // False, and the list unchanged, when the folder does not exist.
    bool setPath(const QString& folder);
    QString Pattern() const { return pattern_; }
    void setPattern(const QString& pattern);
    void Refresh();

    int ListCount() const { return count(); }
    QString List(int index) const;
    int ListIndex() const { return currentRow(); }
    void setListIndex(int index);
    QString FileName() const { return List(ListIndex()); }

signals:
    void Click();
    void DblClick();
    void PathChange();
    void PatternChange();

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

} // namespace pctl

#pragma once
// The mounted volumes to choose a folder tree from; the file system root comes first.
#include <QComboBox>

namespace pctl {

class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);

    // The root folder of the chosen volume.
    QString Drive() const;
    // Chooses the volume that holds the path (the deepest mount point containing it).
    void setDrive(const QString& path);
    void Refresh();

signals:
    void Change();

private:
    QStringList roots_;
};

} // namespace pctl

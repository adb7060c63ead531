#pragma once
// Pictures kept for lists and buttons, numbered from 1 and optionally named by a key.
#include <QObject>
#include <QPixmap>
#include <QStringList>
#include <QVector>

namespace pctl {

class ImageList : public QObject {
    Q_OBJECT
public:
    explicit ImageList(QObject* parent = nullptr) : QObject(parent) {}
    // The new picture's number; a key names it (keys compare exactly).
    int Add(const QPixmap& pm, const QString& key = QString());
    void Clear()
    {
        images_.clear();
        keys_.clear();
    }
    int Count() const { return int(images_.size()); }
    QPixmap ListImage(int index) const;
    QPixmap ListImage(const QString& key) const { return ListImage(IndexOfKey(key)); }
    QString Key(int index) const;
    int IndexOfKey(const QString& key) const;  // 0 when no picture has it
    QSize ImageSize() const { return size_; }
    void setImageSize(QSize s) { size_ = s; }

private:
    QVector<QPixmap> images_;
    QStringList keys_;
    QSize size_{48, 14};
};

} // namespace pctl

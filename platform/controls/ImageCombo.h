#pragma once
// An image list and the picture lists built on it (line types, arrow kinds). Pictures and items
// are numbered from 1; 0 means none.
#include <QComboBox>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QVector>

namespace pctl {

class ImageList : public QObject {
    Q_OBJECT
public:
    explicit ImageList(QObject* parent = nullptr) : QObject(parent) {}
    int Add(const QPixmap& pm);  // the new picture's number
    void Clear() { images_.clear(); }
    int Count() const { return int(images_.size()); }
    QPixmap ListImage(int index) const;
    QSize ImageSize() const { return size_; }
    void setImageSize(QSize s) { size_ = s; }

private:
    QVector<QPixmap> images_;
    QSize size_{48, 14};
};

class ImageCombo : public QComboBox {
    Q_OBJECT
public:
    explicit ImageCombo(QWidget* parent = nullptr);

    void setImageList(ImageList* list);
    ImageList* imageList() const { return images_; }
    // Adds an item with a picture of the image list (0 none); returns its number.
    int AddItem(const QString& text, int image);
    // Inserts before item 'position' (1-based; -1 or beyond the end appends).
    int InsertItem(int position, const QString& text, int image);
    int ListCount() const { return count(); }
    int SelectedItem() const { return currentIndex() + 1; }
    void setSelectedItem(int item);
    QString ItemText(int item) const { return itemText(item - 1); }
    int ItemImage(int item) const;
    void Clear() { clear(); }

    void showPopup() override;
    void hidePopup() override;

signals:
    // The list opens and closes; a dialog keeps the mouse wheel with the list meanwhile.
    void DropDown();
    void CloseUp();

private:
    QPointer<ImageList> images_;
};

} // namespace pctl

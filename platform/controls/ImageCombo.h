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

class ImageCombo : public QComboBox {
    Q_OBJECT
public:
    explicit ImageCombo(QWidget* parent = nullptr);

    void setImageList(ImageList* list);
    ImageList* imageList() const { return images_; }
    // Adds an item with a picture of the image list (0 none); returns its number.
    int AddItem(const QString& text, int image);
    // One item per picture of the list, in order, each showing the picture's key.
    void FillFromImageList();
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

#pragma once
// A list whose items show pictures of an image list (line types, arrow kinds, button images).
// Items are numbered from 1; 0 means none.
#include "ImageList.h"

#include <QComboBox>
#include <QPointer>

namespace pctl {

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

/*
 * Keeps each item's picture number beside its text, so that the icons can be made again when
 * another image list is set. The pointer to the list clears itself when the list is destroyed, and
 * items added after that get no icon.
 */
#include "ImageCombo.h"

#include <QIcon>

namespace pctl {

namespace {
constexpr int ImageRole = Qt::UserRole + 7;
}

ImageCombo::ImageCombo(QWidget* parent) : QComboBox(parent) {}

void ImageCombo::setImageList(ImageList* list)
{
    images_ = list;
    if (list)
        setIconSize(list->ImageSize());
    for (int i = 0; i < count(); ++i) {
        // A number the new list does not have gives an empty pixmap, but stays stored for a later
        // list.
        const int img = itemData(i, ImageRole).toInt();
        setItemIcon(i, list && img > 0 ? QIcon(list->ListImage(img)) : QIcon());
    }
}

void ImageCombo::FillFromImageList()
{
    clear();
    if (!images_)
        return;
    for (int i = 1; i <= images_->Count(); ++i)
        AddItem(images_->Key(i), i);
    setCurrentIndex(count() > 0 ? 0 : -1);
}

int ImageCombo::AddItem(const QString& text, int image)
{
    return InsertItem(-1, text, image);
}

int ImageCombo::InsertItem(int position, const QString& text, int image)
{
    // With 3 items, position 2 becomes row 1 and returns 2; position 0 or 4 becomes row 3 and
    // returns 4.
    const int at = position < 1 || position > count() ? count() : position - 1;
    QIcon icon;
    if (images_ && image > 0)
        icon = QIcon(images_->ListImage(image));
    insertItem(at, icon, text);
    setItemData(at, image, ImageRole);
    return at + 1;
}

void ImageCombo::setSelectedItem(int item)
{
    setCurrentIndex(item >= 1 && item <= count() ? item - 1 : -1);
}

int ImageCombo::ItemImage(int item) const
{
    return item >= 1 && item <= count() ? itemData(item - 1, ImageRole).toInt() : 0;
}

void ImageCombo::showPopup()
{
    emit DropDown();
    QComboBox::showPopup();
}

void ImageCombo::hidePopup()
{
    QComboBox::hidePopup();
    emit CloseUp();
}

} // namespace pctl

/*
 * Holds pictures and keys in two parallel lists that grow and clear together, so one number serves
 * both.
 */
#include "ImageList.h"

namespace pctl {

int ImageList::Add(const QPixmap& pm, const QString& key)
{
    images_.push_back(pm);
    keys_.push_back(key);
    return int(images_.size());
}

QString ImageList::Key(int index) const
{
    return index >= 1 && index <= keys_.size() ? keys_[index - 1] : QString();
}

int ImageList::IndexOfKey(const QString& key) const
{
    // Pictures added without a key store an empty one, which a search would find.
    if (key.isEmpty())
        return 0;
    return int(keys_.indexOf(key)) + 1;
}

QPixmap ImageList::ListImage(int index) const
{
    return index >= 1 && index <= images_.size() ? images_[index - 1] : QPixmap();
}

} // namespace pctl

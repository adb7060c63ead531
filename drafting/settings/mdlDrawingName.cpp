#include "mdlDrawingName.h"

namespace mdlDrawingName {

bool IsSafeDrawingName(const QString& name)
{
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
}

QString RefusedNameMessage(const QString& name)
{
    return QStringLiteral("図面名「%1」は使えません。\n図面名はファイル名になるため、フォルダの区切り（\\ /）、ドライブ（:）、「..」は使えません。")
        .arg(name);
}

} // namespace mdlDrawingName

#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace psys {

QString clipboardText()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
    return QGuiApplication::clipboard()->text();
}

void setClipboardText(const QString& text)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    QGuiApplication::clipboard()->setText(text);
}

} // namespace psys

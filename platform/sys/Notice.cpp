#include "Notice.h"

#include "SpecialFolders.h"

#include <QLocalSocket>

namespace psys {

QString noticeSocketPath(const QString& windowClass)
{
    QString safe;
    for (const QChar c : windowClass)
        safe += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'_' || c == u'.' ? c : QChar(u'_');
    return tempFolder() + u'/' + safe + QStringLiteral(".notice");
}

bool postNotice(const QString& windowClass, int message, qint64 wParam, qint64 lParam)
{
    if (windowClass.isEmpty()) return false;
    QLocalSocket socket;
    // A local connect is settled at once: refused or missing means no one listens.
    socket.connectToServer(noticeSocketPath(windowClass), QIODevice::WriteOnly);
    if (socket.state() != QLocalSocket::ConnectedState && !socket.waitForConnected(0)) return false;
    const QByteArray line = QByteArray::number(message) + ' ' + QByteArray::number(wParam) + ' ' +
                            QByteArray::number(lParam) + '\n';
    if (socket.write(line) != line.size()) return false;
    // A few bytes fit the socket's buffer: this does not wait on the listener.
    socket.flush();
    const bool sent = socket.bytesToWrite() == 0;
    socket.abort();
    return sent;
}

} // namespace psys

/*
 * Checks notices sent to another program through a local socket whose file name comes from a
 * window class name. A notice is one line of text with the message number and its two parameters.
 * The test plays the listener itself, and sending must fail quietly when nobody listens.
 */
#include "sys/MessageService.h"
#include "sys/Notice.h"
#include "sys/SpecialFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <gtest/gtest.h>

using namespace psys;

namespace {

// Test runs of other build folders may run at the same time: a class name of this run's own.
const QString kClass = QStringLiteral("TFormPlanpick-test%1").arg(QCoreApplication::applicationPid());

} // namespace

TEST(Notice, NoListenerMeansNothingHappens)
{
    MessageScript script;
    QFile::remove(noticeSocketPath(kClass));
    EXPECT_FALSE(postNotice(kClass));
    EXPECT_FALSE(postNotice(""));
    // A listener that went away leaves its socket file behind.
    {
        // A plain file takes the place of a dead socket: the path exists, but nothing accepts a
        // connection there.
        QFile stale(noticeSocketPath(kClass));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(postNotice(kClass));
    QFile::remove(noticeSocketPath(kClass));
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST(Notice, ListenerReceivesTheMessage)
{
    QLocalServer server;
    QFile::remove(noticeSocketPath(kClass));
    ASSERT_TRUE(server.listen(noticeSocketPath(kClass))) << server.errorString().toStdString();
    // Both notices are sent before the server accepts either. The connections wait in its queue,
    // so one thread can play both sides.
    ASSERT_TRUE(postNotice(kClass));
    ASSERT_TRUE(postNotice(kClass, WM_USER + 1, 7, -3));
    QByteArray got;
    for (int n = 0; n < 2; ++n) {
        ASSERT_TRUE(server.waitForNewConnection(5000));
        QLocalSocket* s = server.nextPendingConnection();
        ASSERT_NE(s, nullptr);
        // The body is empty because the socket buffers what arrives; the loop runs until the
        // sender closes or five seconds pass without data.
        while (s->state() == QLocalSocket::ConnectedState && s->waitForReadyRead(5000)) {
        }
        got += s->readAll();
    }
    // WM_USER is 1024, which is also the default message, so WM_USER + 1 arrives as 1025.
    EXPECT_EQ(got, "1024 0 0\n1025 7 -3\n");
}

TEST(Notice, SocketStaysInTheUsersOwnFolder)
{
    // Slashes, backslashes and spaces become underscores while dots stay, so a name full of "../"
    // is still one file name in the temporary folder.
    struct Case {
        const char* windowClass;
        const char* file;
    } cases[] = {
        {"TFormPlanpick", "TFormPlanpick.notice"},
        {"../../etc/x", ".._.._etc_x.notice"},
        {"A b\\c", "A_b_c.notice"},
    };
    for (const Case& c : cases) {
        const QFileInfo fi(noticeSocketPath(c.windowClass));
        EXPECT_EQ(fi.absolutePath(), tempFolder()) << c.windowClass;
        EXPECT_EQ(fi.fileName(), c.file);
    }
}

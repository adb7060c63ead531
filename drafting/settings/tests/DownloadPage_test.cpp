#include "TestData.h"
#include "mdlDwgConvert.h"
#include "mdlIniFile.h"
#include "sys/MessageService.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

namespace {

// Takes the place of the system's handlers: records what would have been opened.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

class DownloadPage : public DataRootTest {};

// The converter's download page comes from Settings.ini: only an http or https address is
// opened; a file, a share, a script or a bare name is refused with a message and opens nothing.
TEST_F(DownloadPage, OnlyWebAddressesAreOpened)
{
    const char* schemes[] = {"http", "https", "file", "smb", "javascript", "ftp", "mailto", "data"};
    UrlCatcher catcher;
    for (const char* s : schemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(s), &catcher, "open");
    struct Case {
        const char* page;
        bool opens;
    } cases[] = {
        {"https://example.com/converter/", true},
        {"HTTP://example.com/dl?v=1", true},
        {"  https://example.com/x  ", true},
        {"file:///usr/bin/xterm", false},
        {"smb://server/share/setup.exe", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/setup.exe", false},
        {"data:text/html,<b>x</b>", false},
        {"setup.exe", false},
        {"/tmp/setup.sh", false},
        {"http:///no-host", false},
        {"C:\\\\Tools\\\\setup.exe", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        mdlIniFile::WriteIniValue(mdlSystemPath::SettingsIniPath(), "DWGConverter", "download", QString::fromUtf8(c.page));
        catcher.opened.clear();
        psys::MessageScript script;
        script.answer(psys::IDYES);   // install: the page is offered
        EXPECT_TRUE(mdlDwgConvert::LocateDwgConverter("DWGConverter", "TeighaFileConverter.exe").isEmpty());
        EXPECT_EQ(catcher.opened.size(), c.opens ? 1 : 0);
        ASSERT_EQ(script.shown().size(), c.opens ? 1 : 2);
        if (!c.opens) {
            EXPECT_TRUE(script.shown()[1].text.contains(QStringLiteral("http または https"))) << script.shown()[1].text.toStdString();
        }
    }
    for (const char* s : schemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(s));
}

} // namespace

#include "DownloadPage_test.moc"

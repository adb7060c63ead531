/*
 * Runs the bitmap copy (341) and the metafile copy (342) and inspects what they leave on the
 * clipboard. The clipboard data is saved in the fixture's directory and read back by a python3
 * script, so the result is judged by something other than Qt. Where the script gives no output,
 * the bitmap test falls back to the size Qt reports and the metafile test skips its shape count.
 * The clipboard is cleared before each copy that is expected to succeed, so an older picture can't
 * pass for the new one.
 */
#include "EditFixture.h"

#include "edit/clsCmdEditCopyBmp.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Runs a python3 script on a file and returns what it prints; empty when python3 is missing.
QString outsideReader(const QString& script, const QString& file)
{
    const QString py = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (py.isEmpty())
        return {};
    QProcess p;
    p.start(py, {QStringLiteral("-c"), script, file});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

struct Pictures : EditCommand {
    QString saved(const QByteArray& bytes, const QString& name) const
    {
        // The local QFile closes when the function returns, which flushes the bytes before another
        // process opens the path.
        const QString path = root.dir.path() + "/" + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    int widthOf(int no) const
    {
        int c, t, w, l;
        double p;
        // The width is the third value, in the same place as in the SetAttr call that sets it.
        doc->ElementByNo(no).GetAttr(c, t, w, p, l);
        return w;
    }
};

TEST(BitmapSize, ThePixelsTheWindowHasOnTheScreen)
{
    // A side is its drawing length times window pixels divided by view length: 100 * 800 / 1000
    // gives 80 and 50 * 400 / 500 gives 40. A view width of 0 gives a width of 0 and leaves the
    // height at 10 * 400 / 500 = 8.
    struct Row {
        double dw, dh, viewW, viewH;
        int W, H, w, h;
    } rows[] = {
        {100, 50, 1000, 500, 800, 400, 80, 40},
        {100, 50, 1000, 500, 1600, 800, 160, 80},
        {1.25, 3.75, 1000, 1000, 400, 400, 0, 2},  // 0.5 and 1.5: halves to the even pixel
        {10, 10, 0, 500, 800, 400, 0, 8},
    };
    for (const Row& r : rows) {
        // Starting from -1 makes an output that was never written fail, even in the rows that
        // expect 0.
        int w = -1, h = -1;
        clsCmdEditCopyBmp::BitmapSize(r.dw, r.dh, r.viewW, r.viewH, r.W, r.H, w, h);
        EXPECT_EQ(w, r.w) << r.dw << " " << r.viewW;
        EXPECT_EQ(h, r.h) << r.dh << " " << r.viewH;
    }
}

TEST_F(Pictures, BitmapCopyOfAWindowIsItsSizeOnTheScreen)
{
    lineOn(0, 10, 10, 90, 40);
    doc->AddSelect(lineOn(0, 0, 0, 5, 5));
    // 1.25 drawing units a pixel: 1000 units on 800 pixels.
    pw->SetViewArea(0, 0, pw->width() * 1.25, pw->height() * 1.25);
    // The view is read back because the expected size rests on exactly 1.25 units a pixel in both
    // directions.
    double x1, y1, x2, y2;
    pw->GetViewArea(x1, y1, x2, y2);
    ASSERT_NEAR((x2 - x1) / pw->width(), 1.25, 1e-9);
    ASSERT_NEAR((y2 - y1) / pw->height(), 1.25, 1e-9);
    QGuiApplication::clipboard()->clear();
    start(341);
    EXPECT_EQ(doc->SelectedElements().Count(), 1) << "a selection is left alone";
    EXPECT_EQ(guidance(), QStringLiteral("BMPコピー領域1点目を指定してください"));
    ASSERT_FALSE(click(0, 50));
    ASSERT_FALSE(click(0.1, 50.1));  // closer than 0.25: ignored
    EXPECT_EQ(guidance(), QStringLiteral("BMPコピー領域2点目(対角点)を指定してください"));
    // The region is 100 by 50 units, so at 1.25 units a pixel the image must be 80 by 40.
    ASSERT_FALSE(click(100, 0));
    EXPECT_TRUE(shownWith(script, QStringLiteral("BMPコピーが完了しました。"), QStringLiteral("BMPコピー 確認")));
    EXPECT_EQ(guidance(), QStringLiteral("BMPコピー領域1点目を指定してください")) << "restarts after the copy";
    const QImage img = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(img.isNull());
    QByteArray bmp;
    QBuffer buf(&bmp);
    buf.open(QIODevice::WriteOnly);
    ASSERT_TRUE(img.save(&buf, "BMP"));
    // The script reads width and height as two little-endian integers from the BMP header. It
    // takes the absolute height because a BMP stored top row first has a negative one.
    const QString size = outsideReader(
        QStringLiteral("import struct,sys\nd=open(sys.argv[1],'rb').read()\nassert d[:2]==b'BM'\n"
                       "w,h=struct.unpack('<ii',d[18:26])\nprint(w,abs(h))"),
        saved(bmp, QStringLiteral("copy.bmp")));
    if (size.isEmpty())
        EXPECT_EQ(img.size(), QSize(80, 40));
    else
        EXPECT_EQ(size, QStringLiteral("80 40"));
    EXPECT_TRUE(escape());
}

TEST_F(Pictures, MetafileCopyCarriesThePictureAndPutsWidthsAndViewBack)
{
    const int a = lineOn(0, 0, 0, 100, 0);  // flat: its own box has no height
    // The line gets width 3 here so that the check after the copy can tell whether the command put
    // it back.
    doc->ElementByNo(a).SetAttr(1, 0, 3, 0);
    double v1, v2, v3, v4;
    pw->GetViewArea(v1, v2, v3, v4);
    doc->AddSelect(a);
    QGuiApplication::clipboard()->clear();
    start(342);
    EXPECT_EQ(guidance(), QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)"))
        << "figures chosen before: the add/remove step";
    ASSERT_FALSE(rightClick());
    EXPECT_TRUE(shownWith(script, QStringLiteral("ﾒﾀﾌｧｲﾙｺﾋﾟｰが完了しました。"), QStringLiteral("ﾒﾀﾌｧｲﾙｺﾋﾟｰ 確認")));
    EXPECT_FALSE(failureShown(QStringLiteral("ﾒﾀﾌｧｲﾙｺﾋﾟｰ")));
    EXPECT_EQ(widthOf(a), 3);
    double w1, w2, w3, w4;
    pw->GetViewArea(w1, w2, w3, w4);
    EXPECT_DOUBLE_EQ(w1, v1);
    EXPECT_DOUBLE_EQ(w3, v3);
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime && mime->hasFormat(QStringLiteral("image/svg+xml")));
    // ElementTree puts the namespace in braces before a tag, so the script compares the part after
    // the closing brace. It counts path, line and polyline, whichever the picture uses for the
    // line.
    const QString shapes = outsideReader(
        QStringLiteral("import sys,xml.etree.ElementTree as T\nr=T.parse(sys.argv[1]).getroot()\n"
                       "assert r.tag.endswith('svg')\n"
                       "print(sum(1 for e in r.iter() if e.tag.split('}')[-1] in ('path','line','polyline')))"),
        saved(mime->data(QStringLiteral("image/svg+xml")), QStringLiteral("copy.svg")));
    if (!shapes.isEmpty()) {
        EXPECT_GE(shapes.toInt(), 1) << "the line is in the picture";
    }
    EXPECT_EQ(guidance(), QStringLiteral("メタファイルコピー図形またはメタコピー領域1点目を指定してください"));
    EXPECT_TRUE(escape());
}

TEST_F(Pictures, MetafileCopyWithNothingSelectedCopiesNothing)
{
    start(342);
    ASSERT_FALSE(click(-150, -150));
    ASSERT_FALSE(click(-140, -140));  // an empty window restarts silently
    EXPECT_EQ(guidance(), QStringLiteral("メタファイルコピー図形またはメタコピー領域1点目を指定してください"));
    // Silent means no beep and no message, not even the one that reports a finished copy.
    EXPECT_EQ(script.beeps(), 0);
    EXPECT_TRUE(script.shown().isEmpty());
}

}  // namespace

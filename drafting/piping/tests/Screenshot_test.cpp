#include "PipeCommand.h"

#include <QMouseEvent>

// With VORN_SCREENSHOT_PIPING set, the program after water runs and header runs were laid by the
// pipe command on the paper, the water strip docked and the next run started under the cursor.
TEST_F(PipeCommand, ScreenshotAfterPipeRuns)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT_PIPING");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT_PIPING not set";
    pw->SetViewArea(0, 0, 4400, 3000);
    pipe(200, 1600, 4200, 1600, 100, 0.6);
    start(1100, QStringLiteral("給水管"));
    run({{700, 600}, {700, 1600}});
    run({{1200, 1600}, {1200, 2600}, {2200, 2600}});
    start(1100, QStringLiteral("架橋ポリ管"));
    run({{2700, 400}, {3700, 400}, {3700, 1600}});
    run({{3200, 1600}, {3200, 2600}, {4000, 2600}});
    click(1700, 400);
    const QPointF px = pw->toPixel(QPointF(2200, 1000));
    QMouseEvent e(QEvent::MouseMove, px, pw->mapToGlobal(px), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pw, &e);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(w->grab().save(path));
}

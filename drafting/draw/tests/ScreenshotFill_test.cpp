/*
 * Builds a drawing with real mouse events, a rounded width line and then a hatching, and saves a
 * picture of the main window. It runs only when an environment variable names the target file, and
 * is skipped otherwise. The strips are filled in between starting a command and the first press,
 * and the made elements are counted before the picture is taken.
 */
#include "DrawFixture.h"

#include "bars/StripCombo.h"
#include "bars/frmDrawDline.h"
#include "bars/frmDrawHatch.h"
#include "envdialogs/mdlDialogHost.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

struct ScreenshotFill : DrawCommand {
    // Sends press and release to the drawing widget itself, so the widget's own mouse handling is
    // exercised. The pixel position comes from the current view, which therefore has to be set
    // before the first press.
    void press(double x, double y, Qt::MouseButton b = Qt::LeftButton)
    {
        const QPointF p = pw->toPixel(QPointF(x, y));
        QMouseEvent down(QEvent::MouseButtonPress, p, pw->mapToGlobal(p), b, b, Qt::NoModifier);
        QCoreApplication::sendEvent(pw, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, p, pw->mapToGlobal(p), b, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pw, &up);
    }
};

// With VORN_SCREENSHOT_FILL set, the program after a rounded width line and a window hatching
// were made with the mouse, the hatching strip still docked.
TEST_F(ScreenshotFill, AfterAWidthLineAndAHatching)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT_FILL");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT_FILL not set";
    pw->SetViewArea(-20, -20, 440, 320);
    doc->LineColor(1);
    start(204);
    auto* d = qobject_cast<frmDrawDline*>(mdlDialogHost::CurrentOptionStrip());
    ASSERT_NE(d, nullptr);
    d->imtDline[0]->setEditText(QStringLiteral("8"));
    d->imtDline[1]->setEditText(QStringLiteral("8"));
    d->imtDline[2]->setEditText(QStringLiteral("30"));
    d->ckDline[0]->setChecked(true);
    // The path has two bends, at (200, 40) and (200, 200). Each is rounded on both sides of the
    // width line, which accounts for the four arcs expected below.
    for (auto [x, y] : {std::pair{30.0, 40.0}, {200.0, 40.0}, {200.0, 200.0}, {380.0, 200.0}})
        press(x, y);
    // The right button ends the row of points, so its position does not matter.
    press(0, 0, Qt::RightButton);
    start(260);
    auto* h = qobject_cast<frmDrawHatch*>(mdlDialogHost::CurrentOptionStrip());
    ASSERT_NE(h, nullptr);
    h->opt1[1]->click();
    h->imnHatch[0]->setEditText(QStringLiteral("500"));
    h->gnColor = 4;
    press(250, 30);
    press(390, 140);
    press(250, 30);
    // Several rounds are run because handling one event can queue others, such as repaints, and
    // the picture should show the settled window.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    int hatchings = 0, arcs = 0;
    for (const PwElement& e : made()) {
        // The comparison adds 1 for a match and 0 otherwise.
        hatchings += e.Type() == 15;
        arcs += e.Type() == 4;
    }
    EXPECT_EQ(hatchings, 1);
    EXPECT_EQ(arcs, 4);
    EXPECT_TRUE(w->grab().save(path));
}

}  // namespace

/*
 * Types entries into the program's input box and checks what reaches the running command or the
 * element being handled. type() fills the box and fires returnPressed, the program turns the text
 * into an event, and SecondPointCommand stores the events other than mouse moves in a static list
 * for the test to read. What an entry means depends on the rubber band and its anchor, the cursor
 * position and the coordinate mode, so these are set before typing. The fixture works on the
 * started and shown main window and puts the system settings back at the end.
 */
#include "app/FrmDraw.h"
#include "app/tests/StartedProgram.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZshGrab.h"
#include "data/mdlZshGrabEdit.h"
#include "data/mdlZshInput.h"
#include "data/mdlZshRubber.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemFile.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Heard {
    short id;
    QString text;
    double value;
    short button;
    double x, y;
};

// A two-point command: its first point is (10, 20), then it waits with a line rubber band.
struct SecondPointCommand : clsCommand {
    // Static because the program creates the command through the registered factory, so a test has
    // no object of its own to set up or read from.
    static inline std::vector<Heard> heard;
    static inline short rubber = 1;
    bool Execute(FrmDraw*) override
    {
        mdlZshRubber::SetRubberBand(nullptr, 1, 10, 20, rubber);
        return false;
    }
    bool EventAction(FrmDraw*, short id, const QString& s, double v, short b, double& x, double& y) override
    {
        // Mouse moves are dropped, so moveCursor leaves no trace in the list. Only EvtEnd returns
        // true, which lets one command wait through a whole series of entries.
        if (id == EvtMove)
            return false;
        heard.push_back({id, s, v, b, x, y});
        return id == EvtEnd;
    }
};

struct TypedInput : StartedProgram {
    Plotweaver* pw = nullptr;
    QLineEdit* box = nullptr;
    mdlSystemFile::SystemSettings saved;
    void SetUp() override
    {
        StartedProgram::SetUp();
        saved = mdlSystemFile::System();
        w->resize(1280, 860);
        // The window is shown and its pending events are handled before points are turned into
        // pixels, so that the drawing control has been laid out by then.
        w->show();
        QCoreApplication::processEvents();
        pw = w->DrawForm()->ActiveControl();
        ASSERT_NE(pw, nullptr);
        box = w->findChild<QLineEdit*>(QStringLiteral("imInput"));
        ASSERT_NE(box, nullptr);
        pw->SetViewArea(-200, -200, 400, 400);
        // Statics outlive a test, so both are put back to their starting values here.
        SecondPointCommand::heard.clear();
        SecondPointCommand::rubber = 1;
        mdlManageCommand::RegisterCommand(29983, [] { return std::make_unique<SecondPointCommand>(); });
    }
    void TearDown() override
    {
        // Commands are cancelled while the program is still up; StartedProgram::TearDown has to
        // come last.
        mdlManageCommand::CancelAllCommands();
        mdlSystemFile::System() = saved;
        mdlZshRubber::CurrentRubberType() = 0;
        mdlManageCommand::SnapSuppressed = 0;
        StartedProgram::TearDown();
    }
    void moveCursor(double x, double y)
    {
        const QPointF px = pw->toPixel(QPointF(x, y));
        QMouseEvent e(QEvent::MouseMove, px, pw->mapToGlobal(px), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pw, &e);
    }
    void type(const QString& text)
    {
        // setText alone does not emit returnPressed, hence the explicit signal.
        box->setText(text);
        emit box->returnPressed();
    }
};

TEST_F(TypedInput, EntriesBecomePointsOrAreRefused)
{
    struct Case {
        const char* entry;
        short mode;      // coordinate mode
        bool valid;
        double x, y;     // the point sent
    };
    // The entry a45,50+50 is a distance of 100 at 45 degrees, about 70.71 along each axis from the
    // anchor (10, 20).
    const double r = std::sqrt(0.5) * 100;
    const Case cases[] = {
        {"100+50", 2, true, 160, 20},         // 150 from the anchor towards the cursor
        {"a90,100", 2, true, 10, 120},
        {"A0,40", 2, true, 50, 20},
        {"a45,50+50", 2, true, 10 + r, 20 + r},
        {"30,40", 2, true, 30, 40},           // absolute
        {"30,40", 1, true, 40, 60},           // relative to the anchor
        {"a90", 2, false, 0, 0},
        {"a45+45,100", 2, false, 0, 0},
        {"1,2,3", 2, false, 0, 0},
        {",5", 2, false, 0, 0},
        {"abc", 2, false, 0, 0},
        {"5,", 2, false, 0, 0},
    };
    ASSERT_FALSE(mdlManageCommand::ExecuteCommand(29983));
    // The cursor lies level with the anchor and to its right, so a bare distance runs along x:
    // 100+50 gives 10 + 150 = 160.
    moveCursor(310, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        mdlSystemFile::System().BaseMode = c.mode;
        // List and message script are emptied for each case, so that an earlier event or message
        // cannot satisfy or spoil the next check.
        SecondPointCommand::heard.clear();
        script.clear();
        type(QString::fromUtf8(c.entry));
        EXPECT_TRUE(box->text().isEmpty());
        // A refused entry sends no event and shows the message, but the box is emptied all the
        // same.
        if (!c.valid) {
            EXPECT_TRUE(SecondPointCommand::heard.empty());
            EXPECT_TRUE(shownWith(script, QStringLiteral("入力値不正"), QStringLiteral("数値入力")));
            continue;
        }
        ASSERT_EQ(SecondPointCommand::heard.size(), 1u);
        const Heard& h = SecondPointCommand::heard.front();
        EXPECT_EQ(h.id, EvtButtonDown);
        EXPECT_EQ(h.text, QStringLiteral("数値入力"));
        EXPECT_EQ(h.button, ButtonTable::Get(1));
        EXPECT_EQ(h.value, 0);
        EXPECT_NEAR(h.x, c.x, 1e-6);
        EXPECT_NEAR(h.y, c.y, 1e-6);
        EXPECT_TRUE(script.shown().isEmpty());
    }
}

TEST_F(TypedInput, OneValueWithoutALineRubberBandIsAValue)
{
    // With this rubber band type a single number is not taken as a distance. The product is still
    // worked out, and 24 arrives as EvtValue with button 0 instead of as a point.
    SecondPointCommand::rubber = 4;
    ASSERT_FALSE(mdlManageCommand::ExecuteCommand(29983));
    type(QStringLiteral("12*2"));
    ASSERT_EQ(SecondPointCommand::heard.size(), 1u);
    EXPECT_EQ(SecondPointCommand::heard[0].id, EvtValue);
    EXPECT_EQ(SecondPointCommand::heard[0].value, 24);
    EXPECT_EQ(SecondPointCommand::heard[0].button, 0);
}

TEST_F(TypedInput, AnEmptyBoxSendsTheCarriageReturn)
{
    ASSERT_FALSE(mdlManageCommand::ExecuteCommand(29983));
    type(QString());
    ASSERT_EQ(SecondPointCommand::heard.size(), 1u);
    EXPECT_EQ(SecondPointCommand::heard[0].id, EvtText);
    EXPECT_EQ(SecondPointCommand::heard[0].text, QString(QChar(13)));
}

// With no command running, a distance typed after taking a line's end grab point moves that
// end the distance from the other end towards the cursor.
TEST_F(TypedInput, ADistanceMovesTheGrabPointBeingHandled)
{
    PwDocument& doc = pw->Doc();
    const int line = doc.AddLine(0, 0, 100, 0);
    // The grab state is global, so it is emptied before the test and again at its end.
    mdlZshGrab::Grab() = {};
    mdlZshGrab::Grab().GrabbedElements = {line};
    ASSERT_TRUE(mdlZshGrabEdit::StartGrabOnElement(pw));
    const QPointF end = pw->toPixel(QPointF(100, 0));
    // A click on the line's end. As in Qt's own events, the release names its button but reports
    // none still held.
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, end, pw->mapToGlobal(end), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pw, &e);
    }
    ASSERT_EQ(mdlZshGrab::Grab().CurrentGrabIndex, 0);
    // The sum is measured from the other end at (0, 0), so the handled end lands at x = 250.
    type(QStringLiteral("200+50"));
    EXPECT_TRUE(box->text().isEmpty());
    // The line is looked up by type and not by its old number, so the check holds whether the edit
    // changes the element or replaces it.
    std::vector<int> lines;
    const PwElements all = doc.AllElements();
    for (int i = 0; i < all.Count(); ++i)
        if (all.Item(i).Type() == mdlZsh::ElmLine)
            lines.push_back(all.Item(i).ElmNo());
    ASSERT_EQ(lines.size(), 1u);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(doc.ElementByNo(lines[0]).GetLineData(x1, y1, x2, y2));
    EXPECT_NEAR(x1, 0, 1e-6);
    EXPECT_NEAR(x2, 250, 1e-6);
    EXPECT_NEAR(y2, 0, 1e-6);
    EXPECT_FALSE(w->DrawForm()->gbGrabUpDate);
    mdlZshGrab::Grab() = {};
}

}  // namespace

#include "DrawFixture.h"

#include <QLineEdit>

namespace {

// Entries typed into the main window's coordinate box, as the user types them.
struct TypedEntries : DrawCommand {
    QLineEdit* box = nullptr;
    void SetUp() override
    {
        DrawCommand::SetUp();
        box = w->findChild<QLineEdit*>(QStringLiteral("imInput"));
        ASSERT_NE(box, nullptr);
    }
    void type(const QString& text)
    {
        box->setText(text);
        emit box->returnPressed();
    }
};

// With the band running a length goes along the cursor's direction from the band's point.
TEST_F(TypedEntries, RectangleByBasePointWithTwoTypedLengths)
{
    start(215);
    click(0, 0);
    hover(30, 0);
    type(QStringLiteral("100"));
    EXPECT_EQ(guidance(), QStringLiteral("縦方向の長さまたは点を入力してください"));
    hover(100, 30);
    type(QStringLiteral("50"));
    const auto m = made();
    ASSERT_EQ(m.size(), 1u);
    const auto v = vertices(m[0]);
    const std::vector<std::pair<double, double>> want = {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}};
    ASSERT_EQ(v.size(), want.size());
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_NEAR(v[i].first, want[i].first, 1e-9) << i;
        EXPECT_NEAR(v[i].second, want[i].second, 1e-9) << i;
    }
}

// The radius band is no point band: a number stays a value.
TEST_F(TypedEntries, ArcRadiusTooSmallBeepsAndTheNextIsTaken)
{
    start(230);
    click(0, 0);
    type(QStringLiteral("0.2"));
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_EQ(guidance(), QStringLiteral("円弧の半径を指定してください"));
    type(QStringLiteral("0.25"));
    EXPECT_EQ(guidance(), QStringLiteral("円弧の始角を指定してください"));
    type(QStringLiteral("0"));
    type(QStringLiteral("90"));
    ASSERT_EQ(made().size(), 1u);
    double cx, cy, r, s, e;
    ASSERT_TRUE(made()[0].GetArcData(cx, cy, r, s, e));
    EXPECT_NEAR(r, 0.25, 1e-12);
    EXPECT_NEAR(e, 90, 1e-9);
    EXPECT_EQ(script.beeps(), 1);
}

}  // namespace

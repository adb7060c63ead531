/*
 * Covers number formatting and parsing as plain functions first, then the same rules inside
 * NumberBox. The box tests send real key events, so a key passes the KeyDown handlers and the
 * box's own filter before it reaches the text. Enter or a loss of focus ends the edit, and only
 * then is the text brought into range and shown through the picture again. Several tests compare
 * both the text and Value, since the box can hold more digits than it shows.
 */
#include "controls/NumberBox.h"
#include "controls/NumberFormat.h"

#include <QTest>
#include "Printers.h"

#include <gtest/gtest.h>

using namespace pctl;

struct FormatCase {
    const char* format;
    double value;
    const char* text;
};

TEST(NumberFormat, ValuesShownThroughPictures)
{
    // In a picture, 0 after the point is a digit that stays and # one that drops when it is a
    // trailing zero. The first picture has ten decimals, so 2.5e-11 rounds to zero and leaves 0.0,
    // while 0.125 keeps its three digits.
    const FormatCase cases[] = {
        {"####0.0#########", 1.0, "1.0"},
        {"####0.0#########", 0.125, "0.125"},
        {"####0.0#########", 2.5e-11, "0.0"},
        {"####0.0#########", -0.00000000004, "0.0"},  // no "-0.0"
        {"##############0", 123456789012345.0, "123456789012345"},
        {"##############0", 2.5, "3"},                  // half away from zero
        {"##############0", -2.5, "-3"},
        {"##############0", -0.4, "0"},
        {"####0", 0.0, "0"},
        {"####0.0", 165.04, "165.0"},
        {"####0.00", 2.675, "2.68"},                    // 2.675 is stored as 2.67499…
        {"####0.000", -1.0005, "-1.001"},
        {"####0.####", 12.5, "12.5"},
        {"####0.####", 12.0, "12"},
        {"####0.##", 0.999, "1"},
        {"#####0.0#", 3.14159, "3.14"},
        {"###0.0###", 1.23456, "1.2346"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0", -999.0, "-999"},
        {"#.##", 0.5, ".5"},
        {"", 1.5, "1.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value, parsePicture(QString::fromLatin1(c.format))), QString::fromLatin1(c.text))
            << c.format << " " << c.value;
}

TEST(NumberFormat, ParseNumberAcceptsOnlyNumbers)
{
    double v = 0;
    EXPECT_TRUE(parseNumber(u" 1,234.5 ", v));
    EXPECT_DOUBLE_EQ(v, 1234.5);
    EXPECT_TRUE(parseNumber(u"-0.25", v));
    EXPECT_DOUBLE_EQ(v, -0.25);
    // A lone sign or point has no digit, 1e400 overflows a double, and the last text holds
    // full-width characters.
    for (const char16_t* bad : {u"", u"-", u".", u"12abc", u"1e400", u"nan", u"ー１"})
        EXPECT_FALSE(parseNumber(bad, v)) << QString::fromUtf16(bad).toStdString();
}

// The maximum comes last with a default, so that a row names it only when it differs.
struct TypedCase {
    const char* format;
    double min;
    const char* keys;
    const char* textAfterEnter;
    double max = 99999;
};

// Keys typed into an empty, focused box, then Enter.
TEST(NumberBoxTyping, KeysGiveValues)
{
    // The range limits typing as well as the result. With 99999 as the maximum, the 6 and 7 of
    // 1234567 are refused; with a fifteen-digit maximum all seven digits stay, although the
    // picture is just as short. In 99999.9 the last 9 would pass the maximum, so it is dropped and
    // Enter shows 99999.0.
    const TypedCase cases[] = {
        {"####0.0#", -99999, "12.345", "12.34"},     // the third decimal is refused
        {"####0.0#", -99999, "-3.5", "-3.5"},
        {"####0.0#", 0, "-3.5", "3.5"},              // no sign when the range has no negatives
        {"####0", -99999, "1234567", "12345"},       // the range has five integer digits
        {"####0", -99999, "1234567", "1234567", 999999999999999.0},  // the picture does not cut
        {"####0.0", -99999, "99999.9", "99999.0"},  // above the maximum
        {"####0", -99999, "1.5", "15"},              // no decimal point in a whole-number box
        {"####0.0", -99999, "7", "7.0"},
        {"####0.0", -99999, "-", ""},                // a lone sign is no number
        {"####0.####", -99999, ".5", "0.5"},
        {"####0", -99999, "99999", "99999"},
        {"####0", 0, "abc12", "12"},
    };
    for (const auto& c : cases) {
        NumberBox box;
        // Picture and range are set before the keys are sent, because they decide which keys are
        // accepted.
        box.setFormat(QString::fromLatin1(c.format));
        box.setMinValue(c.min);
        box.setMaxValue(c.max);
        box.show();
        box.activateWindow();
        box.setFocus();
        QTest::keyClicks(&box, QString::fromLatin1(c.keys));
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(box.text(), QString::fromLatin1(c.textAfterEnter)) << c.format << " keys " << c.keys;
    }
}

TEST(NumberBox, RangeIsEnforcedWhenTheEditEnds)
{
    NumberBox box;
    box.setFormat(QStringLiteral("####0"));
    box.setMinValue(-100);
    box.setMaxValue(100);
    // A value set from code is brought into range at once: 500 becomes 100.
    box.setValue(500);
    EXPECT_EQ(box.text(), u"100");
    box.show();
    box.setFocus();
    box.selectAll();
    // The keys replace the selected 100. Typing does not stop at the minimum, so -250 stands until
    // Enter turns it into -100.
    QTest::keyClicks(&box, QStringLiteral("-250"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.text(), u"-100");
    EXPECT_DOUBLE_EQ(box.Value(), -100);
}

TEST(NumberBox, EmptyTextMeansUnchanged)
{
    NumberBox box;
    box.setFormat(QStringLiteral("####0.0"));
    box.setText(QStringLiteral("12"));
    EXPECT_EQ(box.text(), u"12.0");
    box.setText(QString());
    EXPECT_TRUE(box.IsEmpty());
    EXPECT_DOUBLE_EQ(box.Value(), 0);
    box.setText(QStringLiteral("abc"));
    EXPECT_TRUE(box.IsEmpty());
    // The value set is kept whole behind its rounded text, also through a new format.
    box.setValue(2.25);
    EXPECT_EQ(box.text(), u"2.3");
    EXPECT_DOUBLE_EQ(box.Value(), 2.25);
    // The new picture formats the stored 2.25; working from the shown 2.3 would give 2.300.
    box.setFormat(QStringLiteral("####0.000"));
    EXPECT_EQ(box.text(), u"2.250");
}

// Key handlers edit the text and caret of a focused box before the box handles the key.
TEST(NumberBox, KeyHandlersCanRewriteTheSign)
{
    NumberBox box;
    box.setFormat(QStringLiteral("####0"));
    box.setMinValue(-99999);
    box.show();
    box.setFocus();
    box.setText(QStringLiteral("-5"));
    box.setSelStart(0);
    // Key 46 is Delete. The handler turns -5 into 15 and puts the caret back at 0, so the box's
    // own Delete then removes the 1 and leaves 5.
    QObject::connect(&box, &InputBox::KeyDown, [&](int* key, int) {
        if (*key == 46 && box.Text().startsWith(u'-')) {
            box.setText(u'1' + box.Text().mid(1));
            box.setSelStart(0);
        }
    });
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), u"5");
}

TEST(NumberBox, FocusSelectsAllAndEnterHandsTheFocusOn)
{
    QWidget form;
    auto* box = new NumberBox(&form);
    auto* drawing = new QWidget(&form);
    drawing->setFocusPolicy(Qt::StrongFocus);
    box->setFormat(QStringLiteral("####0.0"));
    box->setValue(3);
    box->setEnterFocusTarget(drawing);
    form.show();
    // Keyboard focus needs an active window, so the form is activated before the box is focused.
    QApplication::setActiveWindow(&form);
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(box->selectedText(), u"3.0");
    int seen = 0;
    QObject::connect(box, &InputBox::KeyDown, [&](int* key, int) { seen = *key; });
    QTest::keyClick(box, Qt::Key_Return);
    // The handler still sees Enter as 13, although the same key hands the focus on.
    EXPECT_EQ(seen, 13);
    EXPECT_TRUE(drawing->hasFocus());
}

TEST(NumberBox, EditPictureHoldsWhileTyping)
{
    QWidget form;
    auto* box = new NumberBox(&form);
    auto* other = new NumberBox(&form);
    box->setDisplayFormat(QStringLiteral("####0.0"));
    box->setEditFormat(QStringLiteral("####0.000"));
    box->setValue(1.23456);
    EXPECT_EQ(box->text(), u"1.2");
    form.show();
    QApplication::setActiveWindow(&form);
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(box->text(), u"1.235");
    EXPECT_DOUBLE_EQ(box->Value(), 1.23456);  // not typed over: still the value set
    // The 6 would be a fourth decimal and is refused. The text 2.345 becomes the new value, and
    // leaving the box shows it as 2.3 without cutting the value.
    QTest::keyClicks(box, QStringLiteral("2.3456"));  // replaces the selected text; 3 decimals
    EXPECT_EQ(box->text(), u"2.345");
    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(box->text(), u"2.3");
    EXPECT_DOUBLE_EQ(box->Value(), 2.345);
}

/*
 * Runs a table of strings through the three trims, with both blank sets, and compares each result
 * with the one its row expects.
 */
#include "Trim.h"

#include <gtest/gtest.h>

namespace {

// Each side has its own expected text, so a trim that also cuts the other end is noticed.
struct TrimCase {
    const char16_t* in;
    ptext::Blanks set;
    const char16_t* both;
    const char16_t* left;
    const char16_t* right;
};

} // namespace

TEST(Trim, EachBlankSetTrimsItsOwnBlanksAndKeepsTheFullWidthSpace)
{
    using ptext::Blanks;
    // The strings end at their first null unit, since fromUtf16 is given no length; a row
    // therefore cannot hold U+0000 as a blank.
    const TrimCase cases[] = {
        {u" \tab\t ", Blanks::Controls, u"ab", u"ab\t ", u" \tab"},
        {u" \tab\t ", Blanks::IniSpaces, u"ab", u"ab\t ", u" \tab"},
        // Line ends and other controls are blanks for the platform's trim only.
        {u"\r\n\x01" u"a b\x1F\r", Blanks::Controls, u"a b", u"a b\x1F\r", u"\r\n\x01" u"a b"},
        {u"\r\na b\r", Blanks::IniSpaces, u"\r\na b\r", u"\r\na b\r", u"\r\na b\r"},
        {u"\v\f\x1A" u"x\x1A", Blanks::IniSpaces, u"x", u"x\x1A", u"\v\f\x1A" u"x"},
        // The full-width space is text in both sets.
        {u"\u3000値\u3000", Blanks::Controls, u"\u3000値\u3000", u"\u3000値\u3000", u"\u3000値\u3000"},
        {u" 値\u3000 ", Blanks::IniSpaces, u"値\u3000", u"値\u3000 ", u" 値\u3000"},
        {u"   ", Blanks::Controls, u"", u"", u""},
        {u"", Blanks::IniSpaces, u"", u"", u""},
    };
    for (const TrimCase& c : cases) {
        const QString in = QString::fromUtf16(c.in);
        // Adds the input to a failure message, as the checks below are shared by all rows.
        SCOPED_TRACE(in.toStdString());
        EXPECT_EQ(ptext::trimmed(in, c.set), QString::fromUtf16(c.both));
        EXPECT_EQ(ptext::trimmedLeft(in, c.set), QString::fromUtf16(c.left));
        EXPECT_EQ(ptext::trimmedRight(in, c.set), QString::fromUtf16(c.right));
    }
}

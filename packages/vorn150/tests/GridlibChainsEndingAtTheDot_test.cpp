// A name with a dot after it and nothing but line ends (or blanks) before the text's end, a
// comment, or a symbol no name is: "SELF.", "x = g.", "return 1 + SELF.", "SELF.\r\n5". The
// name's value is read, then what follows as its member, which fails as no member of the
// value's type on the line the reading reached; a name found nowhere fails first on its own
// line. Beside them, the forms that read on past the line end (a keyword, a statement below)
// and the names that are calls.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kNoMember = {
        // a statement of its own, line ends counted up to the text's end, LF alone too
        {false, 64, 100000, "SELF.", "", "1行目 : エラー： は  grid のメンバーではありません", "", "1行目 : エラー： は  grid のメンバーではありません"},
        {false, 64, 100000, "x = 1\r\nSELF.\r\n\r\n", "", "4行目 : エラー： は  grid のメンバーではありません", "", "4行目 : エラー： は  grid のメンバーではありません"},
        {false, 64, 100000, "SELF.\n\n", "", "3行目 : エラー： は  grid のメンバーではありません", "", "3行目 : エラー： は  grid のメンバーではありません"},
        // a property's value, its name kept
        {false, 64, 100000, "ROWCOUNT.", "", "1行目 : エラー： は ROWCOUNT integer のメンバーではありません", "", "1行目 : エラー： は ROWCOUNT integer のメンバーではありません"},
        // an assignment's value: the target is never assigned
        {false, 64, 100000, "g = SELF\r\nx = g.\r\n", "", "3行目 : エラー： は g grid のメンバーではありません", "", "3行目 : エラー： は g grid のメンバーではありません"},
        {false, 64, 100000, "s = 'ab'\r\ns = s.", "", "2行目 : エラー： は s string のメンバーではありません", "", "2行目 : エラー： は s string のメンバーではありません"},
        {false, 64, 100000, "x = 5\r\nh = x.\r\n", "", "3行目 : エラー： は x integer のメンバーではありません", "", "3行目 : エラー： は x integer のメンバーではありません"},
        {false, 64, 100000, "x = NAME.", "", "1行目 : エラー： は NAME string のメンバーではありません", "", "1行目 : エラー： は NAME string のメンバーではありません"},
        {false, 64, 100000, "g = SELF\r\nROWCOUNT = g.  ", "", "2行目 : エラー： は g grid のメンバーではありません", "", "2行目 : エラー： は g grid のメンバーではありません"},
        // a return's value, a blank before the dot
        {false, 64, 100000, "return SELF .\r\n", "", "2行目 : エラー： は  grid のメンバーではありません", "", "2行目 : エラー： は  grid のメンバーではありません"},
        {false, 64, 100000, "h = 3\r\nreturn h.\r\n", "", "3行目 : エラー： は h integer のメンバーではありません", "", "3行目 : エラー： は h integer のメンバーではありません"},
        // a comment read as the member: what stands below it is never read
        {false, 64, 100000, "g = SELF\r\nx = g. // c\r\ny = 2", "", "2行目 : エラー： は g grid のメンバーではありません", "", "2行目 : エラー： は g grid のメンバーではありません"},
        {false, 64, 100000, "g = SELF\r\nx = g.\r\n // c\r\n", "", "3行目 : エラー： は g grid のメンバーではありません", "", "3行目 : エラー： は g grid のメンバーではありません"},
};

const std::vector<TwoRunCase> kFoundNowhere = {
        {false, 64, 100000, "x = nope.", "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "nope.\r\n", "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "return nope.\r\n", "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
};

// not this form: a call's name, something read after the line end, a line below
const std::vector<TwoRunCase> kReadOn = {
        {false, 64, 100000, "x = LEN.", "", "1行目 : '.' は数値ではありません", "", "1行目 : '.' は数値ではありません"},
        {false, 64, 100000, "sub f()\r\nreturn 1\r\nend sub\r\nf.", "", "4行目 : エラー： は  integer のメンバーではありません", "", "4行目 : エラー： は  integer のメンバーではありません"},
        {true, 64, 100000, "sub f()\r\nreturn 1\r\nend sub\r\nf.", "", "4行目 : エラー： は  integer のメンバーではありません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "if 1 then\r\nSELF.\r\nend", "", "3行目 : if文のElse又はEndがありません", "", "3行目 : if文のElse又はEndがありません"},
        {false, 64, 100000, "g = SELF\r\nx = g.\r\ny = 2", "", "3行目 : エラー：g は未定義です", "", "3行目 : エラー：g は未定義です"},
};

const std::vector<TwoRunCase> kBlocksAndSubs = {
        {false, 64, 100000, "if 0 then\r\nx = 1\r\nelse\r\nreturn SELF.", "", "4行目 : エラー： は  grid のメンバーではありません", "", "4行目 : エラー： は  grid のメンバーではありません"},
        {false, 64, 100000, "g = SELF\r\nfor i = 1 to 2\r\nreturn g.\r\n", "", "4行目 : エラー： は g grid のメンバーではありません", "", "4行目 : エラー： は g grid のメンバーではありません"},
        {false, 64, 100000, "while 1\r\nSELF.\r\n", "", "3行目 : エラー： は  grid のメンバーではありません", "", "3行目 : エラー： は  grid のメンバーではありません"},
        // after a Sub's definition and call, and in a Sub's body
        {false, 64, 100000, "sub f()\r\nreturn 1\r\nend sub\r\nx = f()\r\nreturn SELF.", "", "5行目 : ')'がありません", "", "5行目 : ')'がありません"},
        {true, 64, 100000, "sub f()\r\nreturn 1\r\nend sub\r\nx = f()\r\nreturn SELF.", "", "5行目 : ')'がありません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f()\r\nreturn SELF.\r\nend sub\r\nf()", "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {true, 64, 100000, "sub f()\r\nreturn SELF.\r\nend sub\r\nf()", "", "4行目 : ')'がありません", "", "1行目 : Sub：f は定義済です "},
};

// a number, an operator or a delimiter read as the member: it is named, nothing after it read
const std::vector<TwoRunCase> kSymbolAsMember = {
        {false, 64, 100000, "SELF. 5", "", "1行目 : エラー：5 は  grid のメンバーではありません", "", "1行目 : エラー：5 は  grid のメンバーではありません"},
        {false, 64, 100000, "SELF.\r\n5 + 1\r\nx = nope", "", "2行目 : エラー：5 は  grid のメンバーではありません", "", "2行目 : エラー：5 は  grid のメンバーではありません"},
        {false, 64, 100000, "g = SELF\r\nx = g.\r\n+ 1", "", "3行目 : エラー：+ は g grid のメンバーではありません", "", "3行目 : エラー：+ は g grid のメンバーではありません"},
        {false, 64, 100000, "SELF.\r\n(1)", "", "2行目 : エラー：( は  grid のメンバーではありません", "", "2行目 : エラー：( は  grid のメンバーではありません"},
        {false, 64, 100000, "g = SELF\r\nreturn g.\r\n-", "", "3行目 : エラー：- は g grid のメンバーではありません", "", "3行目 : エラー：- は g grid のメンバーではありません"},
        {false, 64, 100000, "SELF.\r\n1.5e3\r\nx = 1", "", "2行目 : エラー：1.5 は  grid のメンバーではありません", "", "2行目 : エラー：1.5 は  grid のメンバーではありません"},
        {false, 64, 100000, "g = SELF\r\nx = g.\r\n\r\n* 2", "", "4行目 : エラー：* は g grid のメンバーではありません", "", "4行目 : エラー：* は g grid のメンバーではありません"},
        {false, 64, 100000, "SELF.\r\n.5", "", "2行目 : エラー：.5 は  grid のメンバーではありません", "", "2行目 : エラー：.5 は  grid のメンバーではありません"},
        {false, 64, 100000, "h = 3\r\nh.\r\n/ 2", "", "3行目 : エラー：/ は h integer のメンバーではありません", "", "3行目 : エラー：/ は h integer のメンバーではありません"},
        {false, 64, 100000, "s = 'ab'\r\ny = s.\r\n)", "", "3行目 : エラー：) は s string のメンバーではありません", "", "3行目 : エラー：) は s string のメンバーではありません"},
        {false, 64, 100000, "x = nope.\r\n5", "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
};

// what the reading makes of other symbols there: a range read whole, a "#" passing over the
// line's end, a text's content, a symbol read as a name
const std::vector<TwoRunCase> kOtherSymbols = {
        {false, 64, 100000, "SELF.\r\n$[1, 1]", "", "2行目 : エラー：] は  grid のメンバーではありません", "", "2行目 : エラー：] は  grid のメンバーではありません"},
        {false, 64, 100000, "SELF.\r\n#", "", "2行目 : エラー： は  grid のメンバーではありません", "", "2行目 : エラー： は  grid のメンバーではありません"},
        {false, 64, 100000, "x = SELF.\r\n'5'", "", "2行目 : エラー：5 は  grid のメンバーではありません", "", "2行目 : エラー：5 は  grid のメンバーではありません"},
        {false, 64, 100000, "SELF. ?", "", "1行目 : エラー：SELF は未定義です", "", "1行目 : エラー：SELF は未定義です"},
};

// a value's last operand: the numbers and variables before it, joined by + - * &, signed, after
// a not, going on over line ends after any of those, read with nothing failing
const std::vector<TwoRunCase> kAfterOperands = {
        {false, 64, 100000, "x = 1 + SELF.", "", "1行目 : エラー： は  grid のメンバーではありません", "", "1行目 : エラー： は  grid のメンバーではありません"},
        {false, 64, 100000, "c = 'a'\r\ny = c &\r\nSELF.", "", "3行目 : エラー： は  grid のメンバーではありません", "", "3行目 : エラー： は  grid のメンバーではありません"},
        {false, 64, 100000, "k = 2\r\nx = k + SELF.\r\n", "", "3行目 : エラー： は  grid のメンバーではありません", "", "3行目 : エラー： は  grid のメンバーではありません"},
        {false, 64, 100000, "k = 2\r\nx = k * g.", "", "2行目 : エラー：g は未定義です", "", "2行目 : エラー：g は未定義です"},
        {false, 64, 100000, "return 1 + SELF.", "", "1行目 : エラー： は  grid のメンバーではありません", "", "1行目 : エラー： は  grid のメンバーではありません"},
        {false, 64, 100000, "k = 2\r\nreturn k -\r\n\r\nSELF.\r\n5", "", "5行目 : エラー：5 は  grid のメンバーではありません", "", "5行目 : エラー：5 は  grid のメンバーではありません"},
        // a sign before each operand, a not before the value
        {false, 64, 100000, "x = -SELF.", "", "1行目 : エラー： は  grid のメンバーではありません", "", "1行目 : エラー： は  grid のメンバーではありません"},
        {false, 64, 100000, "x = not -SELF.", "", "1行目 : エラー： は  grid のメンバーではありません", "", "1行目 : エラー： は  grid のメンバーではありません"},
        {false, 64, 100000, "k = 1\r\nx = not k + -\r\ng.", "", "3行目 : エラー：g は未定義です", "", "3行目 : エラー：g は未定義です"},
        {false, 64, 100000, "return not 1 * -SELF.\r\n", "", "2行目 : エラー： は  grid のメンバーではありません", "", "2行目 : エラー： は  grid のメンバーではありません"},
        {false, 64, 100000, "x = not\r\n\r\nSELF.\r\n5", "", "4行目 : エラー：5 は  grid のメンバーではありません", "", "4行目 : エラー：5 は  grid のメンバーではありません"},
        // a name found nowhere, a division, a group, a second sign, a not inside the value
        {false, 64, 100000, "x = - -SELF.", "", "1行目 : 式の構文エラー", "", "1行目 : 式の構文エラー"},
        {false, 64, 100000, "x = 1 + not SELF.", "", "1行目 : 式の構文エラー", "", "1行目 : 式の構文エラー"},
        {false, 64, 100000, "x = nope + SELF.", "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 1 / 0 + SELF.", "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = (SELF.", "", "1行目 : エラー： は  grid のメンバーではありません", "", "1行目 : エラー： は  grid のメンバーではありません"},
};

} // namespace

TEST(ChainsEndingAtTheDot, FailAsNoMemberWhereTheReadingEnds)
{
    runTwoRunCases(kNoMember);
}

TEST(ChainsEndingAtTheDot, NamesFoundNowhereFailFirst)
{
    runTwoRunCases(kFoundNowhere);
}

TEST(ChainsEndingAtTheDot, SymbolsNoNameIsFailAsTheMember)
{
    runTwoRunCases(kSymbolAsMember);
    runTwoRunCases(kOtherSymbols);
}

TEST(ChainsEndingAtTheDot, LastOperandOfAValue)
{
    runTwoRunCases(kAfterOperands);
    runStepSweep({false, "k = 2\r\nreturn k -\r\n\r\nSELF.\r\n5", "2 2", "", "5行目 : エラー：5 は  grid のメンバーではありません", "",
                  "5行目 : エラー：5 は  grid のメンバーではありません"});
}

TEST(ChainsEndingAtTheDot, FormsReadOnPastTheLineEnd)
{
    runTwoRunCases(kReadOn);
}

TEST(ChainsEndingAtTheDot, InBlocksAndAfterSubs)
{
    runTwoRunCases(kBlocksAndSubs);
}

TEST(ChainsEndingAtTheDot, StepLimits)
{
    // a return's value is a step of its own
    runStepSweep({false, "x = 1\r\nreturn SELF.", "2 2", "", "2行目 : エラー： は  grid のメンバーではありません", "",
                  "2行目 : エラー： は  grid のメンバーではありません"});
    runStepSweep({false, "g = SELF\r\nfor i = 1 to 2\r\nreturn g.\r\n", "2 2 2 3 3", "", "4行目 : エラー： は g grid のメンバーではありません", "",
                  "4行目 : エラー： は g grid のメンバーではありません"});
    runStepSweep({false, "g = SELF\r\nx = g. // c\r\ny = 2", "2", "", "2行目 : エラー： は g grid のメンバーではありません", "",
                  "2行目 : エラー： は g grid のメンバーではありません"});
    const char* sub = "sub f()\r\nreturn 1\r\nend sub\r\nx = f()\r\nreturn SELF.";
    runStepSweep({false, sub, "4 2 2 4", "", "5行目 : ')'がありません", "", "5行目 : ')'がありません"});
    runStepSweep({true, sub, "4 2 2 4", "", "5行目 : ')'がありません", "", "1行目 : Sub：f は定義済です "});
}

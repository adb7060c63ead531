// A value ending at a name's dot ("x = (k + SELF.", "return nope & g.\r\n'5'"): what stands past
// the dot is read as the member, a text's content, a range or a "#" last in the text too;
// groups, operands and divisions before the name are read first, a name found nowhere among
// them, a zero divisor or a group past the nesting limit failing there; a built-in taking
// arguments reads the dot as a number.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// a text read as the member names its content; one led by a letter is read as a name, a "#"
// with anything after it reads on
const std::vector<TwoRunCase> kTextsAndHashes = {
        {false, 64, 100000, "SELF.\r\n'5a'", "", "2行目 : エラー：5a は  grid のメンバーではありません", "", "2行目 : エラー：5a は  grid のメンバーではありません"},
        {false, 64, 100000, "g = SELF\r\nx = g.\r\n'5''6'", "", "3行目 : エラー：5'6 は g grid のメンバーではありません", "", "3行目 : エラー：5'6 は g grid のメンバーではありません"},
        {false, 64, 100000, "return SELF.\r\n''", "", "2行目 : エラー： は  grid のメンバーではありません", "", "2行目 : エラー： は  grid のメンバーではありません"},
        {false, 64, 100000, "s = 'ab'\r\ny = s.\r\n' +'", "", "3行目 : エラー： + は s string のメンバーではありません", "", "3行目 : エラー： + は s string のメンバーではありません"},
        {false, 64, 100000, "SELF.\r\n'a'", "", "2行目 : エラー：SELF は未定義です", "", "2行目 : エラー：SELF は未定義です"},
        {false, 64, 100000, "SELF.\r\n#", "", "2行目 : エラー： は  grid のメンバーではありません", "", "2行目 : エラー： は  grid のメンバーではありません"},
        {false, 64, 100000, "k = 3\r\nreturn k. #", "", "2行目 : エラー： は k integer のメンバーではありません", "", "2行目 : エラー： は k integer のメンバーではありません"},
        {false, 64, 100000, "SELF.\r\n#  \r\n\r\n", "", "2行目 : エラー：\r\n は  grid のメンバーではありません", "", "2行目 : エラー：\r\n は  grid のメンバーではありません"},
        {false, 64, 100000, "SELF.\r\n# 5", "", "2行目 : エラー：5 は  grid のメンバーではありません", "", "2行目 : エラー：5 は  grid のメンバーではありません"},
};

// a range of numbers is read whole as the member, over line ends, its "]" named; corners of
// another count, one left open or one found nowhere fail as the range's own
const std::vector<TwoRunCase> kRanges = {
        {false, 64, 100000, "SELF.\r\n$[1, 1]", "", "2行目 : エラー：] は  grid のメンバーではありません", "", "2行目 : エラー：] は  grid のメンバーではありません"},
        {false, 64, 100000, "g = SELF\r\nx = g. $[\r\n1,\r\n-2, 3\r\n, 4\r\n]\r\n5", "", "6行目 : エラー：] は g grid のメンバーではありません", "", "6行目 : エラー：] は g grid のメンバーではありません"},
        {false, 64, 100000, "return SELF. $[1, 1] // c", "", "1行目 : エラー：] は  grid のメンバーではありません", "", "1行目 : エラー：] は  grid のメンバーではありません"},
        {false, 64, 100000, "x = nope + SELF. $[1, 1]", "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "SELF.\r\n$[1]", "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "SELF.\r\n$[1, 1", "", "2行目 : エラー：']'がありません", "", "2行目 : エラー：']'がありません"},
        {false, 64, 100000, "SELF.\r\n$[nope, 1]", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
};

// operands and groups before the name: the first name found nowhere fails on its own line
const std::vector<TwoRunCase> kBeforeTheName = {
        {false, 64, 100000, "x = nope + SELF.", "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "k = 1\r\nx = k +\r\nnope * SELF.", "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "return nope & SELF.\r\n", "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = -nope + g.", "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = k + q + nope + SELF.", "", "1行目 : エラー：k は未定義です", "", "1行目 : エラー：k は未定義です"},
        {false, 64, 100000, "x = not nope + SELF.\r\n5", "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = (SELF.", "", "1行目 : エラー： は  grid のメンバーではありません", "", "1行目 : エラー： は  grid のメンバーではありません"},
        {false, 64, 100000, "x = 1 + (\r\nSELF.", "", "2行目 : エラー： は  grid のメンバーではありません", "", "2行目 : エラー： は  grid のメンバーではありません"},
        {false, 64, 100000, "k = 2\r\nx = (k + (\r\n-SELF.\r\n'5'", "", "4行目 : エラー：5 は  grid のメンバーではありません", "", "4行目 : エラー：5 は  grid のメンバーではありません"},
        {false, 64, 100000, "return (not SELF.\r\n5", "", "2行目 : エラー：5 は  grid のメンバーではありません", "", "2行目 : エラー：5 は  grid のメンバーではありません"},
        {false, 64, 100000, "x = (nope + SELF.", "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "return nope + (SELF.", "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = -(-SELF. // c", "", "1行目 : エラー： は  grid のメンバーではありません", "", "1行目 : エラー： は  grid のメンバーではありません"},
        // a not after an operator, a division: read otherwise
        {false, 64, 100000, "x = (1 + not SELF.", "", "1行目 : 式の構文エラー", "", "1行目 : 式の構文エラー"},
        {false, 64, 100000, "x = (1 / 0 + SELF.", "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
};

// a division by a number before the name: by zero it fails once the operator after the
// divisor is read, on that operator's line; a divisor in a group, or the name itself, is not
// divided by yet
const std::vector<TwoRunCase> kDivisions = {
        {false, 64, 100000, "x = 1 / 0 + SELF.", "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 1 / 0\r\n\r\n* SELF.", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 1 / -\r\n0 + SELF.", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 1 + 2 / 0.0 & g.", "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 1 / 0 / SELF.", "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {false, 64, 100000, "return 1 / 0 + nope + SELF.", "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = nope / 0 + SELF.", "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 6 / 3 + SELF.", "", "1行目 : エラー： は  grid のメンバーではありません", "", "1行目 : エラー： は  grid のメンバーではありません"},
        {false, 64, 100000, "x = 1 / (0 + SELF.", "", "1行目 : エラー： は  grid のメンバーではありません", "", "1行目 : エラー： は  grid のメンバーではありません"},
        {false, 64, 100000, "x = 1 / SELF.", "", "1行目 : エラー： は  grid のメンバーではありません", "", "1行目 : エラー： は  grid のメンバーではありません"},
        {false, 64, 100000, "k = 0\r\nx = 1 / k + SELF.", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
};

// a built-in taking arguments fails at the dot, whatever follows; one taking none is the value
const std::vector<TwoRunCase> kBuiltins = {
        {false, 64, 100000, "x = LEN.", "", "1行目 : '.' は数値ではありません", "", "1行目 : '.' は数値ではありません"},
        {false, 64, 100000, "LEN.\r\n5", "", "1行目 : '.' は数値ではありません", "", "1行目 : '.' は数値ではありません"},
        {false, 64, 100000, "return MID. 'a'", "", "1行目 : '.' は数値ではありません", "", "1行目 : '.' は数値ではありません"},
        {false, 64, 100000, "k = 2\r\nx = k *\r\nABS.x", "", "3行目 : '.' は数値ではありません", "", "3行目 : '.' は数値ではありません"},
        {false, 64, 100000, "x = nope + LEN.", "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = (IIF.", "", "1行目 : '.' は数値ではありません", "", "1行目 : '.' は数値ではありません"},
        {false, 64, 100000, "x = SHEETS.", "", "1行目 : エラー： は  sheets のメンバーではありません", "", "1行目 : エラー： は  sheets のメンバーではありません"},
        {false, 64, 100000, "x = ISEMPTY.", "", "1行目 : エラー： は  integer のメンバーではありません", "", "1行目 : エラー： は  integer のメンバーではありません"},
        {false, 64, 100000, "sub f()\r\nreturn LEN.\r\nend sub\r\nf()", "", "2行目 : '.' は数値ではありません", "", "2行目 : '.' は数値ではありません"},
        {true, 64, 100000, "sub f()\r\nreturn LEN.\r\nend sub\r\nf()", "", "2行目 : '.' は数値ではありません", "", "1行目 : Sub：f は定義済です "},
};

const std::vector<StepSweep> kSteps = {
        {false, "k = 1\r\nx = k +\r\nnope * SELF.", "2", "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, "return nope & SELF.\r\n", "1", "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, "x = 1\r\nreturn (1 + SELF.\r\n#", "2 2", "", "3行目 : エラー： は  grid のメンバーではありません", "",
         "3行目 : エラー： は  grid のメンバーではありません"},
        {false, "sub f()\r\nreturn LEN.\r\nend sub\r\nf()", "4 2 2", "", "2行目 : '.' は数値ではありません", "", "2行目 : '.' は数値ではありません"},
};

// groups opened before the name: at the deepest that reads the member fails, one deeper the
// group past the limit does; a name found nowhere before them fails first
struct DeepLead {
    const char* lead;
    int fits;
    const char* member; // the error at fits
    const char* deeper; // the error one deeper
};

const std::vector<DeepLead> kDeepLeads = {
        {"x = ", 398, "1行目 : エラー： は  grid のメンバーではありません", "1行目 : エラー：式の入れ子が深すぎます"},
        {"return ", 397, "1行目 : エラー： は  grid のメンバーではありません", "1行目 : エラー：式の入れ子が深すぎます"},
        {"x = 1 + ", 398, "1行目 : エラー： は  grid のメンバーではありません", "1行目 : エラー：式の入れ子が深すぎます"},
        {"x = not -", 398, "1行目 : エラー： は  grid のメンバーではありません", "1行目 : エラー：式の入れ子が深すぎます"},
        {"k = 1\r\nx = k &\r\n", 398, "3行目 : エラー： は  grid のメンバーではありません", "3行目 : エラー：式の入れ子が深すぎます"},
        {"x = (nope + ", 398, "1行目 : エラー：nope は未定義です", "1行目 : エラー：nope は未定義です"},
};

} // namespace

TEST(MembersPastTheDot, TextsAndHashesReadAsTheMember)
{
    runTwoRunCases(kTextsAndHashes);
}

TEST(MembersPastTheDot, RangesReadAsTheMember)
{
    runTwoRunCases(kRanges);
    runStepSweep({false, "g = SELF\r\nx = g. $[\r\n1,\r\n-2, 3\r\n, 4\r\n]\r\n5", "2", "", "6行目 : エラー：] は g grid のメンバーではありません", "",
                  "6行目 : エラー：] は g grid のメンバーではありません"});
}

TEST(MembersPastTheDot, OperandsAndGroupsBeforeTheName)
{
    runTwoRunCases(kBeforeTheName);
}

TEST(MembersPastTheDot, DivisionsBeforeTheName)
{
    runTwoRunCases(kDivisions);
    runStepSweep({false, "x = 1\r\nreturn 2 / 0\r\n- SELF.", "2 2", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"});
}

TEST(MembersPastTheDot, BuiltinsBeforeTheDot)
{
    runTwoRunCases(kBuiltins);
}

TEST(MembersPastTheDot, StepLimits)
{
    for (const StepSweep& s : kSteps)
        runStepSweep(s);
}

TEST(MembersPastTheDot, GroupsNearTheNestingLimit)
{
    std::vector<std::string> scripts;
    for (const DeepLead& d : kDeepLeads)
        for (int k : {d.fits, d.fits + 1})
            scripts.push_back(d.lead + std::string(std::size_t(k), '(') + "SELF.");
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        const DeepLead& d = kDeepLeads[i / 2];
        const char* e = i % 2 == 0 ? d.member : d.deeper;
        cases.push_back({false, 64, 100000, scripts[i].c_str(), "", e, "", e});
    }
    runTwoRunCases(cases);
}

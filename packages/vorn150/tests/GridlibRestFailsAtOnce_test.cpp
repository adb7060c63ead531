// A ")" (or "())") standing as a statement, the operator after it followed by a "not" (no and,
// or, xor: those read their right operand past it) or by a "(" ending the text: the reader's
// operand fails as it is read, on the statement's line, before the operator is computed; what
// is read before it fails first.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The kind of the left value makes no difference: a number, a string, a range and SELF all end in
// the same syntax error, because the operand fails before the operator looks at either side. After
// "and" a single "not" passes and the statement gives 0, but the second "not" in "or not not"
// fails like the others.
const std::vector<TwoRunCase> kNotAsOperand = {
        {false, 64, 20000,
         "x = 5\r\n) + not",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 20000,
         "x = 'ab'\r\n) & not 1",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 20000,
         "x = $[1, 2]\r\n()) * not",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 20000,
         "x = 5\r\n) / not",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 20000,
         "x = 5\r\n) mod not (",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 20000,
         "x = 5\r\n) < not\r\nx = 1",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 20000,
         "x = SELF\r\n) = not",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 20000,
         "x = 5\r\n) and not",
         "0|integer", "", "0|integer", ""},
        {false, 64, 20000,
         "x = 5\r\n) or not not",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
};

const std::vector<TwoRunCase> kOpenGroupAtTheEnd = {
        {false, 64, 20000,
         "x = 5\r\n) + (",
         "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {false, 64, 20000,
         "x = 0\r\n) / (",
         "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {false, 64, 20000,
         "x = $[1, 2]\r\n()) xor (",
         "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {false, 64, 20000,
         ") - (",
         "", "1行目 : ')'がありません", "", "1行目 : ')'がありません"},
        {false, 64, 20000,
         "x = 5\r\n) + (\r\n",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 20000,
         "x = 5\r\n) + ((",
         "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
};

// In the first row the "+" has the division by zero computed before "not" is reached, so the
// division error wins. Order also decides between the two rows with nope: standing before "not" it
// is reported as undefined, standing behind it the syntax error comes first and the name is not
// looked up.
const std::vector<TwoRunCase> kWhatIsReadFirst = {
        {false, 64, 20000,
         "x = 0\r\n) / 0 + not",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 20000,
         "x = 5\r\n) + nope * not",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "x = 5\r\n) * 2 - (",
         "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {false, 64, 20000,
         "x = 5\r\n) + not nope",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
};

const std::vector<TwoRunCase> kInBodies = {
        {false, 64, 20000,
         "sub m(n As Variant)\r\nx = n\r\n) - not\r\nreturn x\r\nend sub\r\nm(1)",
         "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {true, 64, 20000,
         "sub m(n As Variant)\r\nx = n\r\n) - not\r\nreturn x\r\nend sub\r\nm(1)",
         "", "3行目 : 式の構文エラー", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 20000,
         "sub m(n As Variant)\r\nif n > 1 then\r\n) * not\r\nend\r\nreturn n\r\nend sub\r\nm(1) & '|' & m(2)",
         "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {true, 64, 20000,
         "sub m(n As Variant)\r\nif n > 1 then\r\n) * not\r\nend\r\nreturn n\r\nend sub\r\nm(1) & '|' & m(2)",
         "", "3行目 : 式の構文エラー", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 20000,
         "for i = 1 to 2\r\n) + not\r\nnext",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 20000,
         "for i = 1 to 0\r\n) + not\r\nnext\r\ni",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 20000,
         "x = 1\r\nif 0 then\r\n) + not\r\nend\r\nx",
         "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
};

// A Sub calling itself below times: the statement fails where the reader's nesting runs out
struct Deep {
    const char* statement;
    // The depth reached: w raises c on entry and calls itself while c is less than this, so 133
    // gives 133 calls open at once.
    int below;
    const char* error;
};

const std::vector<Deep> kDeep = {
        {") + not", 133, "9行目 : 式の構文エラー"},
        {") + not", 134, "7行目 : エラー：式の入れ子が深すぎます"},
        {"()) * not", 133, "9行目 : 式の構文エラー"},
        {"()) * not", 134, "7行目 : エラー：式の入れ子が深すぎます"},
};

} // namespace

TEST(RestFailsAtOnce, NotAsTheRightOperand)
{
    runTwoRunCases(kNotAsOperand);
}

TEST(RestFailsAtOnce, GroupLeftOpenAtTheTextsEnd)
{
    runTwoRunCases(kOpenGroupAtTheEnd);
}

TEST(RestFailsAtOnce, WhatIsReadBeforeItFailsFirst)
{
    runTwoRunCases(kWhatIsReadFirst);
}

TEST(RestFailsAtOnce, InLoopsIfsAndSubs)
{
    runTwoRunCases(kInBodies);
}

TEST(RestFailsAtOnce, NearTheNestingLimit)
{
    for (const Deep& d : kDeep) {
        const std::string script = "c = 0\r\nz = 0\r\nsub g()\r\nreturn 5\r\nend sub\r\nsub w()\r\nc = c + 1\r\nif c < "
            + std::to_string(d.below) + " then z = w\r\n" + d.statement + "\r\nreturn c\r\nend sub\r\nw";
        // The second run stops at g, the first Sub in the script, so only the first run tests the
        // depth.
        runTwoRunCases({{true, 1000, 1000000, script.c_str(), "", d.error, "", "3行目 : Sub：g は定義済です "}});
    }
}

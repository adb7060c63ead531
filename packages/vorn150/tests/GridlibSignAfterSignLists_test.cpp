// A Sub's or a built-in's list whose arguments before a sign after a sign are single literals or
// names: run, the target and those arguments are read in turn (a name found nowhere among them
// fails there), then the value fails at the second sign, whatever follows it. Read skipping,
// nothing is looked up and it fails at the second sign all the same.
#include "LimitLineRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kHead = "sub w(a As Variant, b As Variant)\r\nreturn a * b\r\nend sub\r\nc = 1\r\ns = 'ab'\r\n";

const char* const kAgain = "1行目 : Sub：w は定義済です ";

void runRows(const std::vector<LimitLineRow>& rows)
{
    runLimitLineRows(kHead, rows, kAgain);
}

TEST(SignAfterSignLists, FailsAtTheSecondSign)
{
    runRows({
        {"w(1, - -1)", "", "6行目 : 式の構文エラー", "4 5 6"},
        // more arguments than the Sub takes: the list fails before they are counted
        {"w(c, s, - +1)", "", "6行目 : 式の構文エラー", "4 5 6"},
        {"if 1 then w('a', + -c)", "", "6行目 : 式の構文エラー", "4 5 6 6"},
        {"x = w(true, - -1)\r\nx", "", "6行目 : 式の構文エラー", "4 5 6"},
        {"nope2 = w(c, - -1)", "", "6行目 : 式の構文エラー", "4 5 6"},
        {"c = w(1.5, - -s)\r\nc", "", "6行目 : 式の構文エラー", "4 5 6"},
        // what follows the list is never read
        {"w(c, - -1) & nope", "", "6行目 : 式の構文エラー", "4 5 6"},
        {"x = w(1, - -1)(2)", "", "6行目 : 式の構文エラー", "4 5 6"},
        // a return's value is a statement of its own, one step more
        {"return w(1, - -1)", "", "6行目 : 式の構文エラー", "4 5 6 6"},
        {"sub k(m As Variant)\r\nx = w(m, - -1)\r\nreturn m\r\nend sub\r\nk(1)", "", "7行目 : 式の構文エラー", "4 5 6 10 7"},
        {"sub k(m As Variant)\r\nreturn w(m, 'a', + -m)\r\nend sub\r\nk(2)", "", "7行目 : 式の構文エラー", "4 5 6 9 7 7"},
        {"for i = 1 to 3\r\nif i = 3 then x = w(i, - -i)\r\nnext", "", "7行目 : 式の構文エラー", "4 5 6 6 6 7 7"},
    });
}

// a built-in taking arguments reads them as a Sub does; after the second sign even a name
// found nowhere is never read
TEST(SignAfterSignLists, BuiltIns)
{
    runRows({
        {"x = LEFT(s, - -1)", "", "6行目 : 式の構文エラー", "4 5 6"},
        {"MID(s, c, + -1)", "", "6行目 : 式の構文エラー", "4 5 6"},
        {"return ROUND(1.5, - -1)", "", "6行目 : 式の構文エラー", "4 5 6 6"},
        {"if 1 then c = IIF(c, nope, - -1)", "", "6行目 : エラー：nope は未定義です", "4 5 6 6"},
        {"c = SEPARATE(s, c, 'a', - -1)", "", "6行目 : 式の構文エラー", "4 5 6"},
        {"x = POS(s, - -nope)", "", "6行目 : 式の構文エラー", "4 5 6"},
    });
}

// names are looked up as the reader comes to them: an argument's before the sign; the operand
// after the second sign is never read, a name found nowhere there too
TEST(SignAfterSignLists, NamesReadInTurn)
{
    runRows({
        {"x = w(c, nope, - -1)", "", "6行目 : エラー：nope は未定義です", "4 5 6"},
        {"if 1 then w(nope, - -1)", "", "6行目 : エラー：nope は未定義です", "4 5 6 6"},
        {"return w(1, nope, - +1)", "", "6行目 : エラー：nope は未定義です", "4 5 6 6"},
        {"x = w(1, - -nope)", "", "6行目 : 式の構文エラー", "4 5 6"},
        {"return w(1, - -1 // c\r\n)", "", "6行目 : 式の構文エラー", "4 5 6 6"},
        {"sub k(m As Variant)\r\nreturn w(m, - -nope)\r\nend sub\r\nk(2)", "", "7行目 : 式の構文エラー", "4 5 6 9 7 7"},
        {"if 0 then\r\nx = w(1, - -nope)\r\nend\r\nc", "", "7行目 : 式の構文エラー", "4 5 6 7"},
    });
}

// the reader reads on over line ends inside the list, between the signs too, and fails on the
// second sign's line; a comment there ends the statement, and the operand after the second sign
// on a later line is the reader's
TEST(SignAfterSignLists, OverLineEnds)
{
    runRows({
        {"x = w(1,\r\n- -1)", "", "7行目 : 式の構文エラー", "4 5 6"},
        {"w(\r\nc,\r\n\r\n'a', - -1)", "", "9行目 : 式の構文エラー", "4 5 6"},
        {"return w(1, -\r\n-1)", "", "7行目 : 式の構文エラー", "4 5 6 6"},
        {"if 1 then x = w(1\r\n, + -s)", "", "7行目 : 式の構文エラー", "4 5 6 6"},
        {"x = w(1,\r\nnope, - -1)", "", "7行目 : エラー：nope は未定義です", "4 5 6"},
        {"if 0 then\r\nx = w(nope,\r\n\r\n- -1)\r\nend", "", "9行目 : 式の構文エラー", "4 5 6 7"},
        {"x = w(1, // c\r\n- -1)\r\nx", "1|double", "", "4 5 6 2 2 8"},
        {"x = w(1,\r\n- -\r\n1)", "", "7行目 : 式の構文エラー", "4 5 6"},
    });
}

TEST(SignAfterSignLists, ReadSkipping)
{
    runRows({
        {"if 0 then x = w(1, - -1)", "", "6行目 : 式の構文エラー", "4 5 6 6"},
        {"if 0 then\r\nROWCOUNT = w('a', nope, - -1)\r\nend", "", "7行目 : 式の構文エラー", "4 5 6 7"},
        {"if c then x = 1 else y = t(true, - -1)", "", "6行目 : 式の構文エラー", "4 5 6 6 6"},
        {"x = 0\r\nwhile x\r\ns = w(s, 2, + +1)\r\nwend\r\nx", "", "8行目 : 式の構文エラー", "4 5 6 7 8"},
        {"if 0 then w('a', + -1)", "", "6行目 : 式の構文エラー", "4 5 6 6"},
        // a Sub never called is not read
        {"sub q()\r\nx = w(1, - -1)\r\nreturn 1\r\nend sub\r\n3", "3|integer", "", "4 5 6 10"},
    });
}

// each pass of the loop a level deeper: the list's arguments one past the limit fail there
TEST(SignAfterSignLists, NearTheNestingLimit)
{
    const std::string loop = kHead + "c = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < ";
    const std::string fits = loop + "397 then goto top\r\nx = w(c, - -1)\r\nnext\r\nc";
    const std::string past = loop + "398 then goto top\r\nx = w(c, - -1)\r\nnext\r\nc";
    const std::string returned = loop + "398 then goto top\r\nreturn w(1, - -1)\r\nnext\r\nc";
    const std::string nowhere = loop + "398 then goto top\r\nx = w(1, nope, - -1)\r\nnext\r\nc";
    const char* const deep = "11行目 : エラー：式の入れ子が深すぎます";
    std::vector<TwoRunCase> cases;
    for (const std::string* s : {&fits, &past, &returned, &nowhere}) {
        const char* e = s == &fits ? "11行目 : 式の構文エラー" : deep;
        cases.push_back({false, 64, 100000, s->c_str(), "", e, "", e});
        cases.push_back({true, 64, 100000, s->c_str(), "", e, "", kAgain});
    }
    runTwoRunCases(cases);
}

} // namespace

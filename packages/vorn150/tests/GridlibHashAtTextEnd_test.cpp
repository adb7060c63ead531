// A "#" first on the last line takes the symbol after it raw, and the one after that where that is
// no number: read up to the text's end it leaves nothing, so it is read as the symbol after the
// statement before it and counts no step of its own. Before "end sub" it reads the line end raw
// and the Sub's body ends at the "end", the line end never counted.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// after a comment, a value, a loop or a block; a name, a text or a line end passed over
TEST(HashAtTextEnd, ReadAsTheSymbolAfterTheLastStatement)
{
    runSweptValueRows({
            {"y = 5\r\ny = - // x\r\n#", "2 6 7", "-5|integer", "", "-5|integer", ""},
            {"y = w(5)\r\ny = 1 + // x\r\n#", "2 6 3 4 4 7", "2|double", "", "2|double", ""},
            {"y = w(2)\r\n#", "2 6 3 4 4", "2|integer", "", "2|integer", ""},
            {"y = w(2)\r\n# x", "2 6 3 4 4", "2|integer", "", "2|integer", ""},
            {"y = w(2)\r\n# 'a'", "2 6 3 4 4", "2|integer", "", "2|integer", ""},
            {"y = w(2)\r\n#\r\n", "2 6 3 4 4", "2|integer", "", "2|integer", ""},
            {"y = w(2)\r\n  #  ", "2 6 3 4 4", "2|integer", "", "2|integer", ""},
            {"y = w(2)\r\n// c\r\n#", "2 6 3 4 4 7", "2|integer", "", "2|integer", ""},
            {"for i = 1 to 2\r\nc = c + i\r\nnext\r\n#", "2 6 6 6 7 8 7 8 7", "3|double", "", "3|double", ""},
            {"if c = 0 then\r\nc = 4\r\nend\r\n#", "2 6 7", "4|integer", "", "4|integer", ""},
            {"while c < 3\r\nc = c + 1\r\nwend\r\n# x", "2 6 7 8 7 8 7 8 7", "0|double", "", "0|double", ""},
            {"do\r\nc = c + 1\r\nloop until c > 2\r\n#\r\n", "2 6 7 9 7 9 7", "1|double", "", "1|double", ""},
            // a text left open passed over, a blank line before it
            {"y = w(2) & 'b'\r\n\r\n# 'a", "2 6 3 4 4", "2b|string", "", "2b|string", ""},
    });
}

// a number after it, or a symbol after the one it passes over: a statement of its own
TEST(HashAtTextEnd, ReadOnToAStatement)
{
    runSweptValueRows({
            {"y = w(2)\r\n# 3", "2 6 3 4 4 7", "3|integer", "", "3|integer", ""},
            {"y = w(2)\r\n# x y", "2 6 3 4 4 7", "2|integer", "", "2|integer", ""},
            {"y = w(2)\r\n#\r\ny", "2 6 3 4 4 7", "2|integer", "", "2|integer", ""},
            // a number that is none fails as it is read, on the "#"'s line
            {"y = w(2)\r\n# 1.2.3", "2 6 3 4 4", "", "7行目 : '1.2.3' は数値ではありません", "",
             "7行目 : '1.2.3' は数値ではありません"},
    });
}

// Over the line end after it onto the "end" or "else" of an if: the if's part ends there, and
// every line below stands one short, the line end never counted. A loop's closing word after it
// is read the same way.
TEST(HashAtTextEnd, BeforeTheWordClosingAnIf)
{
    runSweptValueRows({
            {"if c = 0 then\r\ny = w(2)\r\n#\r\nend if\r\nc", "2 6 7 3 4 4 8 9", "1|integer", "", "1|integer", ""},
            {"if c = 0 then\r\ny = w(2)\r\n#\r\nend if\r\nnope", "2 6 7 3 4 4 8 9", "", "9行目 : エラー：nope は未定義です", "",
             "9行目 : エラー：nope は未定義です"},
            {"if c = 1 then\r\ny = w(2)\r\n#\r\nend if\r\nnope", "2 6 7 8 9", "", "9行目 : エラー：nope は未定義です", "",
             "9行目 : エラー：nope は未定義です"},
            {"if c = 0 then\r\nw(3)\r\n#\r\nelse\r\nc = 6\r\nend if\r\nc = c + w(1)\r\nc", "2 6 7 3 4 4 9 10 11 3 4 4 12",
             "2|integer", "", "2|integer", ""},
            {"if c = 1 then\r\nc = 6\r\nelse\r\ny = c + w(2) * 2\r\n#\r\nend\r\nc\r\nc = 1 / 0", "2 6 7 9 3 4 4 11 12", "",
             "12行目 : ゼロ除算エラー", "", "12行目 : ゼロ除算エラー"},
            {"if c = 0 then\r\ny = w(2)\r\n// c\r\n#\r\n\r\nend if\r\nnope", "2 6 7 3 4 4 8 9 9 10", "",
             "10行目 : エラー：nope は未定義です", "", "10行目 : エラー：nope は未定義です"},
            {"for i = 1 to 2\r\ny = w(i)\r\n#\r\nnext\r\nnope", "2 6 6 6 7 3 4 4 8 7 3 4 4 8 7 9", "",
             "9行目 : エラー：nope は未定義です", "", "9行目 : エラー：nope は未定義です"},
            // in a Sub (with local Subs, w called from f finds no c)
            {"sub f(a As Variant)\r\nif a = 0 then\r\ny = w(2)\r\n#\r\nend if\r\nreturn a\r\nend sub\r\nf(0) & f(1)\r\nnope",
             "2 6 13 7 8 3", "", "3行目 : エラー：c は未定義です", "", "14行目 : エラー：nope は未定義です"},
            {"sub f(a As Variant)\r\nif a = 1 then\r\na = 6\r\nelse\r\ny = a + w(2) * 2\r\n#\r\nend\r\nreturn a\r\nend sub\r\n"
             "f(0) & f(1)\r\nnope",
             "2 6 15 7 8 10 3", "", "3行目 : エラー：c は未定義です", "", "16行目 : エラー：nope は未定義です"},
    });
}

// Over the line end after it onto a name or a number: the statement that symbol leads, or the
// value it stands in, is read from it on the "#"'s line, every line below one short
TEST(HashAtTextEnd, OverALineEndOntoANameOrANumber)
{
    runSweptValueRows({
            {"x = 2\r\n#\r\ny = w(4)\r\nnope", "2 6 7 3 4 4 8", "", "8行目 : エラー：nope は未定義です", "",
             "8行目 : エラー：nope は未定義です"},
            {"y = w(2)\r\n#\r\n5", "2 6 3 4 4 7", "5|integer", "", "5|integer", ""},
            {"y = w(2)\r\n#\r\nnope", "2 6 3 4 4 7", "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
            {"if c = 0 then\r\nx = w(2)\r\n#\r\nc = c + 1\r\nend if\r\nnope", "2 6 7 3 4 4 8 9 10", "",
             "10行目 : エラー：nope は未定義です", "", "10行目 : エラー：nope は未定義です"},
            {"if c = 1 then\r\nx = w(2)\r\n#\r\nc = c + 1\r\nend if\r\nnope", "2 6 7 8 9 10", "",
             "10行目 : エラー：nope は未定義です", "", "10行目 : エラー：nope は未定義です"},
            {"x = #\r\nw(2) + 1\r\nnope", "2 6 3 4 4 7", "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
            {"for k = 1 to 2\r\nx = 2\r\n#\r\nc = c + w(k)\r\nnext\r\nnope", "2 6 6 6 7 8 3 4 4 9 7 8 3 4 4 9 7 8 10", "",
             "10行目 : エラー：nope は未定義です", "", "10行目 : エラー：nope は未定義です"},
            {"sub f(a As Variant)\r\ny = a\r\n#\r\ny = w(a) + 1\r\nreturn y\r\nend sub\r\nf(2) & f(3)\r\nnope", "2 6 12 7 8 3", "",
             "3行目 : エラー：c は未定義です", "", "13行目 : エラー：nope は未定義です"},
            // a return's value is read as a statement: a name and "=" there assign
            {"return #\r\nz = 5\r\nc", "2 6 6", "5|integer", "", "5|integer", ""},
            {"return # q z = 5\r\nc", "2 6 6", "5|integer", "", "5|integer", ""},
            {"for i = 1 to 2\r\nreturn # q z = w(3)\r\nnext\r\nc", "2 6 6 6 7 7 3 4 4", "3|integer", "", "3|integer", ""},
    });
}

// Over a name or a text onto a line end: that line end, read raw, is an empty operand, a statement
// of its own where a name follows it, the lines below one short; an operator after it goes on
// from the value it holds
TEST(HashAtTextEnd, ALineEndReadRawAfterTheSymbolPassedOver)
{
    runSweptValueRows({
            {"y = w(2)\r\n# x\r\ny = 5\r\nnope", "2 6 3 4 4 7 7 8", "", "8行目 : エラー：nope は未定義です", "",
             "8行目 : エラー：nope は未定義です"},
            {"y = w(2)\r\n# 'a'\r\nc = c + w(2)\r\nc", "2 6 3 4 4 7 7 3 4 4 8", "3|integer", "", "3|integer", ""},
            {"if c = 0 then\r\ny = 2\r\n# (\r\nnope\r\nend if", "2 6 7 8 8", "", "8行目 : エラー：nope は未定義です", "",
             "8行目 : エラー：nope は未定義です"},
            {"if c = 1 then\r\ny = 2\r\n# (\r\nc = 5\r\nend if\r\nnope", "2 6 7 8 8 9 10", "", "10行目 : エラー：nope は未定義です",
             "", "10行目 : エラー：nope は未定義です"},
            {"y = 2\r\n# +\r\n\r\n- nope", "2 6 7", "", "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
            {"y = 2\r\n# x\r\n* 3", "2 6 7", "6|double", "", "6|double", ""},
            {"sub f(a As Variant)\r\ny = w(2)\r\n# x\r\nnope\r\nreturn a\r\nend sub\r\nf(2) & f(3)\r\nnope", "2 6 12 7 3", "",
             "3行目 : エラー：c は未定義です", "", "8行目 : エラー：nope は未定義です"},
    });
}

// last in a Sub's body (with local Subs, w called from f finds no c)
TEST(HashAtTextEnd, BeforeEndSub)
{
    runSweptValueRows({
            {"sub f(a As Variant)\r\nc = c + w(a)\r\n#\r\nend sub\r\nf(2)\r\nf(3)\r\nc", "2 6 10 7 3", "",
             "3行目 : エラー：c は未定義です", "5|integer", ""},
            {"sub f(a As Variant)\r\nreturn w(a)\r\n#\r\nend sub\r\nf(2) + f(3)", "2 6 10 7 7 3", "",
             "3行目 : エラー：c は未定義です", "5|double", ""},
            {"sub f(a As Variant)\r\ny = - // x\r\n#\r\nend sub\r\nf(2)\r\nc", "2 6 10 7", "",
             "8行目 : y error に errorは 代入できません", "", "8行目 : y error に errorは 代入できません"},
            {"sub f(a As Variant)\r\nc = a\r\n#\r\nend sub\r\nf(2)\r\nnope", "2 6 10 7 11", "",
             "11行目 : エラー：nope は未定義です", "", "11行目 : エラー：nope は未定義です"},
            // a name after it: the line end after the name is the symbol read, a statement of its own
            {"sub f(a As Variant)\r\nc = c + a\r\n# x\r\nend sub\r\nf(2)\r\nc", "2 6 10 7 8 11", "2|integer", "",
             "2|integer", ""},
    });
}

} // namespace

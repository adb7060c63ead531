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
    });
}

// a number after it, or a symbol after the one it passes over: a statement of its own
TEST(HashAtTextEnd, ReadOnToAStatement)
{
    runSweptValueRows({
            {"y = w(2)\r\n# 3", "2 6 3 4 4 7", "3|integer", "", "3|integer", ""},
            {"y = w(2)\r\n# x y", "2 6 3 4 4 7", "2|integer", "", "2|integer", ""},
            {"y = w(2)\r\n#\r\ny", "2 6 3 4 4 7", "2|integer", "", "2|integer", ""},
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

// After the reader has read a statement the compiled forms hand over (a Sub taking no arguments
// called with lists after it), a comment on the lines after it is where compiled running takes up
// again, at the script's own level and in Sub bodies: a comment held has been read to its line
// end, and reading on from there is what its compiled form does.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

// values, failures after the comment and their lines, a loop, a goto and an operator going on
TEST(CommentsAfterHandover, TheScriptsOwnLevel)
{
    runTwoRunCases({
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c * 5\r\nend sub\r\nz = g())\r\n// c\r\nx = z + 1\r\nx & '|' & c",
         "6|1|string", "", "6|1|string", ""},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c * 5\r\nend sub\r\nz = g())\r\n// c\r\nx = z + 1\r\nx & '|' & c",
         "6|1|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c * 5\r\nend sub\r\nz = g()) // c\r\n// d\r\n\r\n// e\r\nx = z & c\r\nx",
         "51|string", "", "51|string", ""},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c * 5\r\nend sub\r\nz = g()) // c\r\n// d\r\n\r\n// e\r\nx = z & c\r\nx",
         "51|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn 'q'\r\nend sub\r\nx = g() & (c)) // c\r\n// d\r\ny = x & c\r\ny",
         "q1|string", "", "q1|string", ""},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn 'q'\r\nend sub\r\nx = g() & (c)) // c\r\n// d\r\ny = x & c\r\ny",
         "q1|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nz = g())\r\n// c\r\n\r\nx = nope + 1",
         "", "9行目 : エラー：nope は未定義です", "", "9行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nz = g())\r\n// c\r\n\r\nx = nope + 1",
         "", "9行目 : エラー：nope は未定義です", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\nz = g())\r\n// c\r\ns = s & z\r\nnext\r\n// d\r\ns & '|' & c",
         "123|3|string", "", "123|3|string", ""},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\nz = g())\r\n// c\r\ns = s & z\r\nnext\r\n// d\r\ns & '|' & c",
         "123|3|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nz = g())\r\n// c\r\ngoto L\r\nx = 9\r\nlabel L\r\n// d\r\nz & '|' & c",
         "", "8行目 : 未定義のラベル", "", "8行目 : 未定義のラベル"},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nz = g())\r\n// c\r\ngoto L\r\nx = 9\r\nlabel L\r\n// d\r\nz & '|' & c",
         "", "8行目 : 未定義のラベル", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nz = g())\r\n// c\r\n+ 1",
         "2|double", "", "2|double", ""},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nz = g())\r\n// c\r\n+ 1",
         "2|double", "", "", "2行目 : Sub：g は定義済です "},
    });
}

// a Sub's body: returns, an exit, failures and a rem after the comment
TEST(CommentsAfterHandover, SubBodies)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = g())\r\n// c\r\nreturn z + n\r\nend sub\r\nm(1) & '|' & m(2)",
         "6|7|string", "", "6|7|string", ""},
        {true, 64, 1000000, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = g())\r\n// c\r\nreturn z + n\r\nend sub\r\nm(1) & '|' & m(2)",
         "6|7|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = g() + (n)) // c\r\n//\r\n// d\r\ns = z & n\r\nreturn s\r\nend sub\r\nm(1) & '|' & m(2)",
         "51|52|string", "", "51|52|string", ""},
        {true, 64, 1000000, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = g() + (n)) // c\r\n//\r\n// d\r\ns = z & n\r\nreturn s\r\nend sub\r\nm(1) & '|' & m(2)",
         "51|52|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = g())\r\n// c\r\nx = z / 0\r\nend sub\r\nm(1)",
         "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = g())\r\n// c\r\nx = z / 0\r\nend sub\r\nm(1)",
         "", "8行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = g())\r\n// c\r\nif n then exit\r\n// d\r\nreturn z\r\nend sub\r\nm(0) & '|' & m(1)",
         "5||string", "", "5||string", ""},
        {true, 64, 1000000, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = g())\r\n// c\r\nif n then exit\r\n// d\r\nreturn z\r\nend sub\r\nm(0) & '|' & m(1)",
         "5||string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = g())\r\n// c\r\nrem r\r\n// d\r\nreturn z & n\r\nend sub\r\nm(1) & m(2)",
         "5152|string", "", "5152|string", ""},
        {true, 64, 1000000, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = g())\r\n// c\r\nrem r\r\n// d\r\nreturn z & n\r\nend sub\r\nm(1) & m(2)",
         "5152|string", "", "", "1行目 : Sub：g は定義済です "},
    });
}

// The same handover with the steps counted: taking up after the comment must cost the same steps,
// on the same lines, as reading the statements one by one, or a script near its limit would stop
// somewhere else.
TEST(CommentsAfterHandover, EveryStepLimit)
{
    // The number lists follow the scripts' lines in the order the run reaches them. In the first,
    // 6 is the call, 3 4 4 is g's body, and 6 7 8 9 10 is the return to the caller and the way on
    // over both comments. In the loop, each pass goes 8 3 4 4 8 9 10 11; the closing 8 8 9 10 is
    // the body read skipping, where g is not entered, so 3 and 4 are missing.
    const StepSweep sweeps[] = {
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nz = g())\r\n// c\r\n// d\r\nx = z + 1\r\nx & c",
         "2 6 3 4 4 6 7 8 9 10",
         "21|string", "", "21|string", ""},
        {false, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = g()) // c\r\n// d\r\nreturn z + n\r\nend sub\r\nm(1)",
         "4 9 5 2 2 5 5 6 7 7",
         "6|double", "", "6|double", ""},
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\ns = ''\r\nfor i = 1 to 2\r\nz = g())\r\n// c\r\ns = s & z\r\nnext\r\n// d\r\ns",
         "2 6 7 7 7 8 3 4 4 8 9 10 11 8 3 4 4 8 9 10 11 8 8 9 10 12 13",
         "12|string", "", "12|string", ""},
    };
    // Every row has the flag false, so both runs expect the same result. That holds for the
    // scripts with a counter because they set c to 0 themselves before g adds to it.
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

} // namespace

// "x = # 'a'", "x = # y )": "#" passes over the symbol after it and the reader reads the one
// after that, a line end, a delimiter or the text's end, as an operand that reads nothing. The
// value held then stands for the whole value: the target's own where it is a variable, else the
// one the statement before left. A line end so passed over goes uncounted, so the lines named
// after it are one short. Run and read skipping, in blocks, loops and Subs, each run twice.
#include "TwoRunCases.h"

TEST(HashesBeforeAnEmptyOperand, TheValueHeld)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 5\r\nx = # 'a'\r\nx", "5|integer", "", "5|integer", ""},
        {false, 64, 100000, "x = 'p'\r\nx = # y )\r\nx & '|'", "p||string", "", "p||string", ""},
        {false, 64, 100000, "x = 0\r\nx = # ''", "0|integer", "", "0|integer", ""},
        // a name not yet declared takes the value the statement before left
        {false, 64, 100000, "k = 2\r\nx = # 'a' ,\r\nx + 1", "3|double", "", "3|double", ""},
        {false, 64, 100000, "y = 2.5\r\nx = # 'a'\r\nx * 2", "5|double", "", "5|double", ""},
        {false, 64, 100000, "SELF.CELLS(1, 1).TEXT = 'v'\r\nz = # 'a'\r\nz", "v|string", "", "v|string", ""},
        {false, 64, 100000, "x = 3\r\nx = # nope ]\r\nz = x & 'z'\r\nz", "3z|string", "", "3z|string", ""},
        // a text after the symbol passed over is read as a value whose literal is never taken;
        // the symbol after it goes on with the value held, or stands as a statement of its own
        {false, 64, 100000, "x = 5\r\nx = # -'a' 2\r\nx", "5|integer", "", "5|integer", ""},
        {false, 64, 100000, "y = 3\r\nx = # + 'a'\r\nx & '|'", "3||string", "", "3||string", ""},
        {false, 64, 100000, "x = 5\r\nx = # -'a' + 2\r\nx", "7|integer", "", "7|integer", ""},
        {false, 64, 100000, "x = 0\r\nif x then\r\nx = # -'a' 2\r\nend\r\nx", "0|integer", "", "0|integer", ""},
        // nothing before it: no value to declare it from
        {false, 64, 100000, "x = # 'a'\r\nx", "", "1行目 : x error に errorは 代入できません", "",
         "1行目 : x error に errorは 代入できません"},
        {false, 64, 100000, "x = 4\r\nx = # 'a' )\r\nx = x + 1\r\nx = # 'a'\r\nx = x * 10\r\nx", "50|integer", "",
         "50|integer", ""},
    });
}

TEST(HashesBeforeAnEmptyOperand, TheLineEndPassedOverGoesUncounted)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 3\r\nx = # 'a'\r\ny = nope", "", "2行目 : エラー：nope は未定義です", "",
         "2行目 : エラー：nope は未定義です"},
        // blank lines and a comment after it are counted
        {false, 64, 100000, "x = 3\r\nx = # 'a'\r\n\r\n\r\ny = nope", "", "4行目 : エラー：nope は未定義です", "",
         "4行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 3\r\nx = # 'a'\r\n// c\r\ny = nope", "", "3行目 : エラー：nope は未定義です", "",
         "3行目 : エラー：nope は未定義です"},
        // a delimiter read as the operand leaves its line end to be counted
        {false, 64, 100000, "x = 3\r\nx = # 'a' )\r\ny = nope", "", "3行目 : エラー：nope は未定義です", "",
         "3行目 : エラー：nope は未定義です"},
        // the symbol after it fails as it is read, or is misplaced there
        {false, 64, 100000, "x = 'a'\r\nx = # 'a'\r\n4.5.6", "", "2行目 : '4.5.6' は数値ではありません", "",
         "2行目 : '4.5.6' は数値ではありません"},
        {false, 64, 100000, "x = 1\r\nx = # 'a'\r\nnext", "", "2行目 : nextの位置が誤っている", "",
         "2行目 : nextの位置が誤っている"},
        // read skipping, the line end goes uncounted all the same
        {false, 64, 100000, "x = 1\r\nif 0 then\r\nx = # 'a'\r\nend\r\ny = nope", "", "4行目 : エラー：nope は未定義です", "",
         "4行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 1\r\nif x then\r\nx = # 'a'\r\nelse\r\nx = # 'b'\r\nend\r\ny = nope", "",
         "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
    });
}

// a line end passed over before a number: the number is the value, of its own type
TEST(HashesBeforeAnEmptyOperand, ANumberAfterTheLineEnd)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 0\r\nx = #\r\n5", "5|integer", "", "5|integer", ""},
        {false, 64, 100000, "x = #\r\n2.5\r\nx", "2.5|double", "", "2.5|double", ""},
        {false, 64, 100000, "x = #\r\n5\r\ny = nope", "", "2行目 : エラー：nope は未定義です", "",
         "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 'a'\r\nx = #\r\n5", "", "2行目 : x string に integerは 代入できません", "",
         "2行目 : x string に integerは 代入できません"},
        {false, 64, 100000, "y = #\r\n4.5.6\r\ny", "", "1行目 : '4.5.6' は数値ではありません", "",
         "1行目 : '4.5.6' は数値ではありません"},
        // a blank line between: that line end is the empty operand, the number a statement of its own
        {false, 64, 100000, "x = 1\r\nx = #\r\n\r\n5\r\nx", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "x = 1\r\nx = #\r\n5 + 1\r\nx", "6|integer", "", "6|integer", ""},
        {false, 64, 100000, "if 0 then\r\nx = #\r\n5\r\nend\r\ny = nope", "", "4行目 : エラー：nope は未定義です", "",
         "4行目 : エラー：nope は未定義です"},
    });
}

TEST(HashesBeforeAnEmptyOperand, LoopsAndSubs)
{
    runTwoRunCases({
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 3\r\nx = # 'a'\r\ns = s & i\r\nnext\r\ns & x", "1233|string", "",
         "1233|string", ""},
        // declared on the first pass from the value before it, kept on the later ones
        {false, 64, 100000, "k = 0\r\nwhile k < 3\r\nk = k + 1\r\nw = # 'a'\r\nwend\r\nw", "1|double", "", "1|double", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nm = n * 2\r\nr = # 'a'\r\nreturn r\r\nend sub\r\nf(4) & f('a')",
         "80|string", "", "80|string", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nm = n * 2\r\nr = # 'a'\r\nreturn r\r\nend sub\r\nf(4) & f('a')",
         "88|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nn = # 'a'\r\nreturn n\r\nend sub\r\nf(4) + 1", "5|double", "",
         "5|double", ""},
    });
    // the lines the step limit names, before and after it, a pass read skipping after a continue
    const StepSweep sweeps[] = {
        {false, "x = 3\r\nx = # 'a'\r\ny = x + 1\r\nif y then\r\nz = # 'a' )\r\nend\r\nz & y", "2 2 3 4 6",
         "44|string", "", "44|string", ""},
        {false, "s = 0\r\nfor i = 1 to 3\r\ns = s + i\r\nif i = 2 then continue\r\ns = # 'a'\r\nnext\r\ns",
         "2 2 2 3 4 4 5 5 3 4 4 5 5 3 4 4 5 5 3 4 4 5 6", "6|integer", "", "6|integer", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

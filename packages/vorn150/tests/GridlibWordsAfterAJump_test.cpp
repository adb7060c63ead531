// Statements read one by one after a goto into a block: the flow words, literal statements read
// skipping and names alone, at the script's own level and in Sub bodies. Each runs twice in one
// interpreter: values and types, errors and their lines, the steps counted.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

// "end" run ends the text, the value held left as the result; read skipping the words pass over
// their own symbols, a goto still looking its label up; "else", "next" and "loop" out of place
// fail on their own line; the "sub" of an "end sub" read alone passes its line, at the text's end
// it has no name.
TEST(WordsAfterAJump, FlowWordsReadOneByOne)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 0\r\nif x then\r\nlabel L\r\nx = 5\r\nend\r\nif x = 0 then goto L\r\nx",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 100000, "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nif c = 3 then end\r\nend\r\nif c < 5 then goto L1\r\nc",
         "1|double", "",
         "1|double", ""},
        {false, 64, 100000, "sub f(q As Variant)\r\nc = 0\r\nif q then\r\nlabel L1\r\nc = c + 1\r\nif c < q then goto L1\r\nreturn 'a' & c\r\nend\r\nreturn 2 * 3 - 1\r\nend sub\r\nf(3) & f(0)",
         "a35|string", "",
         "a35|string", ""},
        {false, 64, 100000, "sub f(q As Variant)\r\nc = 0\r\nif q then\r\nlabel L1\r\nc = c + 1\r\nif c < q then goto L1\r\nexit sub\r\nend\r\nreturn 7\r\nend sub\r\nf(3) & f(0)",
         "7|string", "",
         "7|string", ""},
        {false, 64, 100000, "sub f(q As Variant)\r\nc = 0\r\nif q then\r\nlabel L1\r\nc = c + 1\r\nif c < q then goto L1\r\nreturn c\r\nend\r\nreturn 0\r\nend sub\r\nf(2) & f(0)",
         "20|string", "",
         "20|string", ""},
        {false, 64, 100000, "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nend\r\nnext\r\nif c < 2 then goto L1\r\nc",
         "", "6行目 : nextの位置が誤っている",
         "", "6行目 : nextの位置が誤っている"},
        {false, 64, 100000, "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nexit\r\nloop\r\nend\r\nif c < 2 then goto L1\r\nc",
         "", "6行目 : loopの位置が誤っている",
         "", "6行目 : loopの位置が誤っている"},
        {false, 64, 100000, "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nexit\r\ngoto nowhere\r\nend\r\nif c < 2 then goto L1\r\nc",
         "", "6行目 : 未定義のラベル",
         "", "6行目 : 未定義のラベル"},
        {false, 64, 100000, "sub f(q As Variant)\r\nc = 0\r\nif q then\r\nlabel L1\r\nc = c + 1\r\nif c < q then goto L1\r\nexit sub\r\ngoto nowhere\r\nend\r\nreturn 7\r\nend sub\r\nf(3)",
         "", "8行目 : 未定義のラベル",
         "", "8行目 : 未定義のラベル"},
        {false, 64, 100000, "sub f(q As Variant)\r\nc = 0\r\nif q then\r\nlabel L1\r\nc = c + 1\r\nif c < q then goto L1\r\nexit sub\r\ngoto L1\r\nexit\r\nexit sub\r\nreturn\r\n-3\r\nend\r\nreturn 7\r\nend sub\r\nf(3) & f(0)",
         "7|string", "",
         "7|string", ""},
        {false, 64, 100000, "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nexit\r\nend sub\r\nx = 5\r\nend\r\nif c < 2 then goto L1\r\nc",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 100000, "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nexit\r\nend\r\nif c < 2 then goto L1\r\nend sub",
         "", "8行目 : 構文エラー",
         "", "8行目 : 構文エラー"},
        {false, 64, 100000, "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nexit\r\nend\r\nif c < 2 then goto L1\r\nend sub\r\n",
         "1|double", "",
         "1|double", ""},
    });
}

// A literal statement read skipping leaves its value held (the text's value where nothing after
// it runs); one continued on the next line is read to its end; a name alone ends where the next
// symbol is a word, and goes on with an operator on the next line.
TEST(WordsAfterAJump, ValuesAndNamesReadOneByOne)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nexit\r\n'a' & 2\r\nend\r\nif c < 2 then goto L1\r\nc",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nexit\r\n7 x\r\nend\r\nif c < 2 then goto L1\r\nc",
         "7|integer", "",
         "7|integer", ""},
        {false, 64, 100000, "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nexit\r\n'q' & 7 - 2\r\nend\r\nif c < 2 then goto L1\r\nc",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nexit\r\n1 +\r\n2\r\nend\r\nif c < 2 then goto L1\r\nc",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nend\r\nc\r\nif c < 2 then goto L1\r\nc",
         "1|double", "",
         "1|double", ""},
        {false, 64, 100000, "c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nend\r\nc\r\n+ 10\r\nif c < 2 then goto L1\r\nc",
         "1|double", "",
         "1|double", ""},
        {false, 64, 100000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(q As Variant)\r\nc = 0\r\nif q then\r\nlabel L1\r\nc = c + 1\r\nif c < q then goto L1\r\nreturn c\r\n+ g\r\nend\r\nreturn 0\r\nend sub\r\nf(2)",
         "7|double", "",
         "7|double", ""},
        {false, 64, 100000, "x = 1\r\nexit\r\n\r\nsub f(n As Variant)\r\nreturn n\r\nend sub\r\n'a' & 3\r\nx + 1",
         "", "4行目 : )がありません",
         "", "4行目 : )がありません"},
    });
}

// The steps each word and value takes: the step limit's error names the line reached.
TEST(WordsAfterAJump, StepsOfTheWordsRead)
{
    runStepSweep({false,
                  "sub f(q As Variant)\r\nc = 0\r\nif q then\r\nlabel L1\r\nc = c + 1\r\nif c < q then goto L1\r\n"
                  "return 'a' & c\r\nend\r\nreturn 2 * 3 - 1\r\nend sub\r\nf(3) & f(0)",
                  "11 2 3 4 5 6 6 5 6 6 5 6 6 7 7 2 3 4 5 6 6 7 7 9 9", "a35|string", "", "a35|string", ""});
}

// A literal statement read skipping with a group inside it up to the nesting limit and past it.
TEST(WordsAfterAJump, SkippedValueNearTheNestingLimit)
{
    runDepthForms({
        {"c = 0\r\nif c then\r\nlabel L1\r\nc = c + 1\r\nexit\r\n1 + ", "\r\nend\r\nif c < 2 then goto L1\r\nc", 397,
         "1|integer", "6行目 : エラー：式の入れ子が深すぎます"},
    });
}

// A stray "wend" read skipping is an empty operand the expression goes on from, over line ends
// too: the lines it takes show in the line of the error after it.
TEST(WordsAfterAJump, StrayWendReadSkipping)
{
    struct Row {
        const char* wend;
        const char* error;
    };
    const Row rows[] = {
        {"wend", "14行目 : エラー：zz は未定義です"},
        {"wend // w", "14行目 : エラー：zz は未定義です"},
        {"wend\r\n- 1", "15行目 : エラー：zz は未定義です"},
        {"wend +\r\n2", "15行目 : エラー：zz は未定義です"},
        {"wend\r\n(1)", "15行目 : エラー：zz は未定義です"},
        {"wend\r\n- $[1, 2]", "15行目 : エラー：zz は未定義です"},
        {"wend\r\nwend - 2", "15行目 : エラー：zz は未定義です"},
    };
    for (const Row& r : rows) {
        const std::string script = std::string("c = 0\r\ns = ''\r\nif 1 then\r\nwhile 0\r\nlabel L1\r\ns = s & c\r\n") + r.wend
                                   + "\r\ns = s & '/'\r\nend\r\nif c < 2 then\r\nc = c + 1\r\ngoto L1\r\nend\r\ns & zz";
        runTwoRunCases({{false, 64, 100000, script.c_str(), "", r.error, "", r.error}});
    }
}

// Loops whose passes run to the text's end, and what is read after them, as reading the text
// reads them. Each script runs twice in one interpreter.
#include "TwoRunCases.h"

#include <string>

namespace {

// An empty text literal ending the text, after a while's body holding a comment (after the
// condition too), a rem, an if leaving the pass or assignments alone: the literal is the text's
// end to the passes, no statement. Each script at its highest failing step limit and its lowest
// passing one.
TEST(FlowLeft, WhileEndingInAnEmptyLiteral)
{
    const char* afterCond = "x = 0\r\nwhile x < 1 // c\r\nx = 1\r\ny = 3\r\n''";
    const char* commentLine = "x = 0\r\nwhile x < 2\r\n// c\r\nx = x + 1\r\ny = 3\r\n''";
    const char* remLine = "x = 0\r\nwhile x < 1\r\nrem c\r\nx = 1\r\n''";
    const char* exitIf = "x = 0\r\nwhile x < 1\r\nx = 1\r\nif x > 5 then exit\r\n''";
    const char* continueIf = "x = 0\r\nwhile x < 2\r\nx = x + 1\r\nif x > 5 then continue\r\n''";
    const char* assignsOnly = "x = 0\r\nwhile x < 1\r\nx = 1\r\n''";
    auto stopped = [](const char* line) { return std::string(line) + " : エラー：実行ステップ数の上限を超えました"; };
    const std::string line3 = stopped("3行目"), line4 = stopped("4行目"), line5 = stopped("5行目");
    runTwoRunCases({
        {false, 64, 8, afterCond, "", line4.c_str(), "", line4.c_str()},
        {false, 64, 9, afterCond, "0|double", "", "0|double", ""},
        {false, 64, 12, commentLine, "", line5.c_str(), "", line5.c_str()},
        {false, 64, 13, commentLine, "0|double", "", "0|double", ""},
        {false, 64, 6, remLine, "", line4.c_str(), "", line4.c_str()},
        {false, 64, 7, remLine, "0|double", "", "0|double", ""},
        {false, 64, 8, exitIf, "", line4.c_str(), "", line4.c_str()},
        {false, 64, 9, exitIf, "0|double", "", "0|double", ""},
        {false, 64, 12, continueIf, "", line4.c_str(), "", line4.c_str()},
        {false, 64, 13, continueIf, "0|double", "", "0|double", ""},
        {false, 64, 4, assignsOnly, "", line3.c_str(), "", line3.c_str()},
        {false, 64, 5, assignsOnly, "0|double", "", "0|double", ""},
        {false, 64, 6, assignsOnly, "0|double", "", "0|double", ""},
        {false, 64, 100, "x = 0\r\nfor i = 1 to 2\r\n// c\r\nx = i\r\n''", "", "5行目 : for文にnextがありません", "",
         "5行目 : for文にnextがありません"},
    });
}

// The same literal after a while's body holding an if, an if block, a closed for or a call:
// each pass ends at it, and the condition is read again. A for's first pass fails there, with
// no step taken for the literal.
TEST(FlowLeft, PassesEndingInAnEmptyLiteral)
{
    const char* openFor = "x = 0\r\nfor i = 1 to 2\r\ny = x\r\nx = x + 1\r\n''";
    const char* ifStep = "x = 0\r\nwhile x < 2\r\nx = x + 1\r\nif x > 5 then y = 1\r\n''";
    const char* ifBlock = "x = 0\r\nwhile x < 2\r\nx = x + 1\r\nif x = 1 then\r\ny = x\r\nelse\r\ny = 0\r\nend\r\n''";
    const char* innerFor = "x = 0\r\nwhile x < 2\r\nx = x + 1\r\nfor j = 1 to 2\r\ny = j\r\nnext\r\n''";
    const char* call = "sub g(n As Variant)\r\nreturn n + 1\r\nend sub\r\nx = 0\r\nwhile x < 2\r\nx = g(x)\r\n''";
    auto stopped = [](const char* line) { return std::string(line) + " : エラー：実行ステップ数の上限を超えました"; };
    const std::string line4 = stopped("4行目"), line5 = stopped("5行目"), line6 = stopped("6行目"),
                      line7 = stopped("7行目");
    runTwoRunCases({
        {false, 64, 12, ifStep, "", line4.c_str(), "", line4.c_str()},
        {false, 64, 13, ifStep, "0|double", "", "0|double", ""},
        {false, 64, 15, ifBlock, "", line7.c_str(), "", line7.c_str()},
        {false, 64, 16, ifBlock, "0|double", "", "0|double", ""},
        {false, 64, 26, innerFor, "", line5.c_str(), "", line5.c_str()},
        {false, 64, 27, innerFor, "0|double", "", "0|double", ""},
        {false, 64, 11, call, "", line6.c_str(), "", line6.c_str()},
        {false, 64, 12, call, "0|double", "", "0|double", ""},
        {true, 64, 100000, call, "0|double", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 5, openFor, "", line4.c_str(), "", line4.c_str()},
        {false, 64, 6, openFor, "", "5行目 : for文にnextがありません", "", "5行目 : for文にnextがありません"},
    });
}

} // namespace

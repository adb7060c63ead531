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

} // namespace

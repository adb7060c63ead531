// Chains whose member stands on a line after the first name's dot: each chain crosses those
// line ends as it is read, so its first name is read on its own line (a Sub taking no list is
// called there, a name found nowhere fails there), what comes before it fails on its own line,
// and further such chains in the value cross theirs. Assignments, statements and returns led
// by them, values and errors with their lines, the depth and step limits, local and global Subs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(ChainsHeadedOverLines, SubsCalledOnTheFirstNamesLineInAssignments)
{
    runTwoRunCases({
        {false, 64, 100000, "sub q\r\nreturn SELF\r\nend sub\r\nx = q.\r\n\r\nROWCOUNT & 'r'\r\nx",
         "9r|string", "", "9r|string", ""},
        {false, 64, 100000, "sub e\r\nx = 1\r\nreturn 1 / 0\r\nend sub\r\ny = e.\r\nNAME",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub n\r\nreturn 5\r\nend sub\r\nx = 'a' & n.\r\nNAME",
         "", "5行目 : エラー：NAME は  integer のメンバーではありません", "", "5行目 : エラー：NAME は  integer のメンバーではありません"},
        {false, 64, 100000, "sub p(v As Variant)\r\nreturn SELF\r\nend sub\r\nx = p.\r\nNAME",
         "", "4行目 : '.' は数値ではありません", "", "4行目 : '.' は数値ではありません"},
        {false, 64, 100000, "sub w\r\nx = 'w'\r\nreturn SELF\r\nend sub\r\nx = 'a'\r\nx = x & w.\r\nNAME & x\r\nx",
         "aw|string", "", "aw|string", ""},
        {false, 64, 100000, "sub q\r\nreturn SELF\r\nend sub\r\nx = q.\r\nCELL(1, 1 / 0)",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub q\r\nreturn SELF\r\nend sub\r\nx = -q.\r\nnope",
         "", "5行目 : エラー：q は未定義です", "", "5行目 : エラー：q は未定義です"},
        {false, 5, 100000, "sub r\r\nx = r.\r\nNAME\r\nreturn SELF\r\nend sub\r\nr",
         "", "2行目 : エラー：r は未定義です", "", "2行目 : エラー：r は未定義です"},
        {true, 64, 100000, "sub q\r\nreturn SELF\r\nend sub\r\nx = q.\r\nCELL(1, 1) & q.NAME\r\nx",
         "ab|string", "", "", "1行目 : Sub：q は定義済です "},
        {true, 64, 100000, "sub f(k As Variant)\r\nx = q.\r\nROWCOUNT & k\r\nreturn x\r\nend sub\r\nsub q\r\nreturn SELF\r\nend sub\r\nf(1) & f(2)",
         "9192|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "x = nope.\r\nNAME",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 'a' & nope.\r\n\r\nCELL(1, 1)",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 2\r\nx = x & nope.\r\nNAME",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
    });
}

TEST(ChainsHeadedOverLines, StatementsAndReturnsLedByThem)
{
    // The calls add up as f(1) + f(2) = (9 + 1) + (9 + 2) = 21, and 1 + 9 * 2 = 19 shows that
    // precedence holds across the line end. In the last row f calls itself until q can no longer
    // be called within depth 5, which is reported as q undefined on the line holding its name.
    runTwoRunCases({
        {false, 64, 100000, "sub q\r\nreturn SELF\r\nend sub\r\nq.\r\nROWCOUNT / 0",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub q\r\nreturn SELF\r\nend sub\r\nq.\r\n\r\nCELL(1, 1) & 'c'",
         "abc|string", "", "abc|string", ""},
        {false, 64, 100000, "sub e\r\nreturn 1 / 0\r\nend sub\r\ne.\r\nNAME",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub n\r\nreturn 'a'\r\nend sub\r\nn.\r\nLEN",
         "", "5行目 : エラー：LEN は  string のメンバーではありません", "", "5行目 : エラー：LEN は  string のメンバーではありません"},
        {false, 64, 100000, "nope.\r\n\r\nNAME & 1",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub f(k As Variant)\r\nreturn q.\r\nROWCOUNT + k\r\nend sub\r\nsub q\r\nreturn SELF\r\nend sub\r\nf(1) + f(2)",
         "21|double", "", "21|double", ""},
        {false, 64, 100000, "sub f(k As Variant)\r\nreturn nope.\r\nNAME\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub q\r\nreturn SELF\r\nend sub\r\n1 + q.\r\nROWCOUNT * 2",
         "19|double", "", "19|double", ""},
        {false, 5, 100000, "sub f(k As Variant)\r\nreturn q.\r\nROWCOUNT + f(k + 1)\r\nend sub\r\nsub q\r\nreturn SELF\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
    });
}

// the Sub's own statements and the pass's counted as the reader counts them, at every limit
TEST(ChainsHeadedOverLines, StepLimitsInLoops)
{
    runStepSweep({false, "sub q\r\nx = x + 1\r\nreturn SELF\r\nend sub\r\nx = 0\r\nfor i = 1 to 3\r\ny = q.\r\nROWCOUNT + i\r\nnext\r\nx & y",
                  "5 6 6 6 7 2 3 3 9 7 2 3 3 9 7 2 3 3 9 7 10", "312|string", "", "312|string", ""});
    runStepSweep({false, "sub q\r\nreturn SELF\r\nend sub\r\ni = 0\r\nwhile i < 2\r\ni = i + 1\r\nq.\r\n\r\nCELL(1, i) & i\r\nwend\r\ni",
                  "4 5 6 7 2 2 10 6 7 2 2 10 6 7 11", "2|integer", "", "2|integer", ""});
}

// what may fail before a chain fails on its line; a second chain crosses its own line ends
TEST(ChainsHeadedOverLines, ValuesBeforeAndChainsAfterInAssignments)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 1 / 0 & SELF.\r\nNAME",
         "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {false, 64, 100000, "a = 2\r\nz = 0\r\nx = a / z + SELF.\r\n\r\nROWCOUNT",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = SELF.\r\nCELL(1, 1) & SELF.\r\nROWCOUNT\r\nx",
         "ab9|string", "", "ab9|string", ""},
        {false, 64, 100000, "x = SELF.\r\nCELL(1, 1) & SELF.\r\n\r\nCELL(1, 1 / 0)",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "g = SELF\r\nx = g.\r\nROWCOUNT & g.\r\nnope",
         "", "4行目 : エラー：g は未定義です", "", "4行目 : エラー：g は未定義です"},
        {false, 64, 100000, "x = SELF.NAME & SELF.\r\nCOLCOUNT / 0",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub q\r\nreturn SELF\r\nend sub\r\nx = 'a' & SELF.\r\nROWCOUNT & q.\r\nNAME & 'z'\r\nx",
         "a9z|string", "", "a9z|string", ""},
        {false, 64, 100000, "sub e\r\nreturn 1 / 0\r\nend sub\r\nx = SELF.\r\nNAME & e.\r\nNAME",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = SELF.\r\nROWCOUNT & nope.\r\nNAME",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 5\r\nx = SELF.CELL(1, 1) & SELF.\r\nNAME",
         "", "3行目 : x integer に stringは 代入できません", "", "3行目 : x integer に stringは 代入できません"},
        {true, 64, 100000, "sub f(k As Variant)\r\nx = k / 1 & SELF.\r\nCELL(1, k) & SELF.\r\nROWCOUNT\r\nreturn x\r\nend sub\r\nf(1) & f(2)",
         "1ab92x9|string", "", "", "1行目 : Sub：f は定義済です "},
    });
}

// The same order of failures where no assignment takes the result, plus chains inside branches and
// loops of a Sub.
TEST(ChainsHeadedOverLines, ValuesBeforeAndChainsAfterInStatementsAndReturns)
{
    // f(1) succeeds before f(0) divides by zero, so the error comes from the second call. In the
    // row with "if k then", k is 0 and the division must not be computed, giving "00". The loop
    // row keeps only the last pass, CELL(1, 3) & 9 = "ab9".
    runTwoRunCases({
        {false, 64, 100000, "1 / 0 + SELF.\r\nROWCOUNT",
         "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 0\r\n'a' & SELF.\r\nNAME & SELF.\r\n\r\nROWCOUNT",
         "a9|string", "", "a9|string", ""},
        {false, 64, 100000, "SELF.\r\nROWCOUNT / 0 + SELF.\r\nNAME",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "SELF.\r\nCELL(1, 2) & SELF.\r\nnope",
         "", "3行目 : エラー：SELF は未定義です", "", "3行目 : エラー：SELF は未定義です"},
        {false, 64, 100000, "sub f(k As Variant)\r\nreturn 1 / k & SELF.\r\nROWCOUNT\r\nend sub\r\nf(1) & f(0)",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub f(k As Variant)\r\nreturn SELF.\r\nCELL(1, k) & SELF.\r\nROWCOUNT & k\r\nend sub\r\nf(1) & f(2)",
         "ab91x92|string", "", "ab91x92|string", ""},
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nx = 1 / 0 & SELF.\r\nNAME\r\nend\r\nreturn k\r\nend sub\r\nf(0) & f(0)",
         "00|string", "", "00|string", ""},
        {false, 64, 100000, "sub f(k As Variant)\r\nfor i = 1 to 3\r\nx = SELF.\r\nCELL(1, i) & SELF.\r\nROWCOUNT\r\nnext\r\nreturn x\r\nend sub\r\nf(0)",
         "ab9|string", "", "ab9|string", ""},
    });
}

TEST(ChainsHeadedOverLines, StepLimitsWithSeveralChains)
{
    runStepSweep({false, "for i = 1 to 3\r\nx = i / 1 & SELF.\r\nCELL(1, i) & SELF.\r\nROWCOUNT\r\nnext\r\nx",
                  "1 1 2 5 2 5 2 5 2 6", "3ab9|string", "", "3ab9|string", ""});
    runStepSweep({false, "sub f(k As Variant)\r\nreturn k / 1 & SELF.\r\nNAME & SELF.\r\n\r\nROWCOUNT\r\nend sub\r\ni = 0\r\nwhile i < 2\r\ni = i + 1\r\nx = f(i)\r\nwend\r\nx",
                  "7 8 9 10 2 2 11 9 10 2 2 11 9 10 12", "29|string", "", "29|string", ""});
}

// line ends after a later dot of the chain too: each member read on its own line
TEST(ChainsHeadedOverLines, LineEndsAfterLaterDots)
{
    runTwoRunCases({
        {false, 64, 100000, "x = SELF.\r\nSELF.\r\n\r\nCELL(1, 1 / 0)",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "g = SELF\r\nx = g.SELF.\r\nnope",
         "", "3行目 : エラー：g は未定義です", "", "3行目 : エラー：g は未定義です"},
        {false, 64, 100000, "x = SELF.\r\nSELF.\r\nROWCOUNT & SELF.NAME.\r\nLEN",
         "", "4行目 : エラー：LEN は NAME string のメンバーではありません", "", "4行目 : エラー：LEN は NAME string のメンバーではありません"},
        {false, 64, 100000, "x = 'a' & SELF.SELF.\r\nNAME.\r\nLEN",
         "", "3行目 : エラー：LEN は NAME string のメンバーではありません", "", "3行目 : エラー：LEN は NAME string のメンバーではありません"},
        {false, 64, 100000, "SELF.SELF.\r\nCELL(1, 1) & 'c'",
         "abc|string", "", "abc|string", ""},
        {false, 64, 100000, "SELF.\r\nNAME.\r\n\r\nx & 1",
         "", "4行目 : エラー：x は NAME string のメンバーではありません", "", "4行目 : エラー：x は NAME string のメンバーではありません"},
        {false, 64, 100000, "sub f(k As Variant)\r\nreturn SELF.\r\nSELF.\r\nROWCOUNT + k\r\nend sub\r\nf(1) & f(2)",
         "1011|string", "", "1011|string", ""},
        {false, 64, 100000, "sub q\r\nreturn SELF\r\nend sub\r\nx = q.\r\nSELF.\r\nCELL(1, 2) & q.NAME\r\nx",
         "x|string", "", "x|string", ""},
        {true, 64, 100000, "sub f(k As Variant)\r\nx = SELF.\r\nSELF.\r\nCELL(1, k) & k\r\nreturn x\r\nend sub\r\nf(1) & f(2)",
         "ab1x2|string", "", "", "1行目 : Sub：f は定義済です "},
    });
    // Two line ends within one chain add no steps: the list equals that of a chain crossing a
    // single one. The last pass gives 9 + 3 = 12.
    runStepSweep({false, "for i = 1 to 3\r\nx = SELF.\r\nSELF.\r\nROWCOUNT + i\r\nnext\r\nx",
                  "1 1 2 5 2 5 2 5 2 6", "12|double", "", "12|double", ""});
}

// led by a chain ending in a member "not" on a line after a dot: the word, the one symbol after
// it passed over, the rest computed on that line
TEST(ChainsHeadedOverLines, NotEndingAChainOnALaterLine)
{
    // The symbol right after "not" is dropped without being evaluated, and the operators after it
    // apply to the grid. So "not 1" leaves the grid itself, while "not 1 + nope" still looks up
    // nope. In the last row the dropped symbol is the name f, so no recursion happens and depth 5
    // is enough.
    runTwoRunCases({
        {false, 64, 100000, "SELF.\r\nnot 1",
         "|grid", "", "|grid", ""},
        {false, 64, 100000, "sub f(k As Variant)\r\nreturn SELF.\r\nnot 1\r\nend sub\r\nx = f(1)\r\n'n'",
         "n|string", "", "n|string", ""},
        {false, 64, 100000, "SELF.\r\n\r\nnot 1 + nope",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 0\r\nSELF.\r\nnot x / 0",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "g = SELF\r\ng.\r\nnot 'a' & g.NAME",
         "|string", "", "|string", ""},
        {false, 64, 100000, "SELF.SELF.\r\nnot 2 = 2",
         "1|double", "", "1|double", ""},
        {false, 64, 100000, "nope.\r\nnot 1",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub f(k As Variant)\r\nSELF.\r\nnot k & SELF.NAME\r\nreturn k\r\nend sub\r\nf(1) & f(2)",
         "12|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 5, 100000, "sub f(k As Variant)\r\nSELF.\r\nnot f(k + 1)\r\nreturn k\r\nend sub\r\nf(1)",
         "1|integer", "", "1|integer", ""},
    });
    runStepSweep({false, "i = 0\r\nwhile i < 3\r\ni = i + 1\r\nSELF.\r\nnot i * 2\r\nwend\r\ni",
                  "2 3 4 6 3 4 6 3 4 6 3 4 7", "3|integer", "", "3|integer", ""});
}

// such statements in loops' bodies and in parts passed over
TEST(ChainsHeadedOverLines, NotEndingAChainOnALaterLineInLoopsAndParts)
{
    runTwoRunCases({
        {false, 64, 100000, "for i = 1 to 3\r\nSELF.\r\nnot i\r\nnext\r\ni",
         "4|integer", "", "4|integer", ""},
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nSELF.\r\n\r\nnot k / 0\r\nend\r\nreturn k\r\nend sub\r\nf(0) & f(1)",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 0\r\nfor i = 1 to 4\r\nif i > 2 then\r\nSELF.\r\nnot 1 + x\r\nelse\r\nx = x + i\r\nend\r\nnext\r\nx",
         "3|integer", "", "3|integer", ""},
    });
    // Both parts of the if cost a step in each pass, whichever is run: "3 4 7 9" is the same for
    // all four passes. Counting only the part taken would shift the later limits.
    runStepSweep({false, "x = 0\r\nfor i = 1 to 4\r\nif i > 2 then\r\nSELF.\r\nnot 1 + x\r\nelse\r\nx = x + i\r\nend\r\nnext\r\nx",
                  "2 2 2 3 4 7 9 3 4 7 9 3 4 7 9 3 4 7 9 3 4 7 10", "3|integer", "", "3|integer", ""});
}

// a loop's body read skipping after its last pass, holding such a statement in a part passed
// over: one step for it, whatever stands before the dot or after the word
TEST(ChainsHeadedOverLines, NotOnALaterLineReadSkippingAfterTheLastPass)
{
    runTwoRunCases({
        {false, 64, 100000, "g = SELF\r\nx = 3\r\nfor i = 1 to 2\r\nif i = 9 then\r\nx = 2\r\nelse\r\ng.\r\n\r\nnot x\r\nend\r\nnext\r\nNAME",
         "|string", "", "|string", ""},
        {false, 64, 100000, "g = SELF\r\nfor i = 1 to 2\r\nif i = 9 then\r\ng.\r\nnot 1\r\nend\r\nnext\r\nx = g.NOPE",
         "", "8行目 : エラー：g は未定義です", "", "8行目 : エラー：g は未定義です"},
        {true, 64, 100000,
         "sub f(k As Variant)\r\nfor i = 1 to 2\r\nif i = 9 then\r\nSELF.\r\nnot k & nope\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf(1) & f(2)",
         "33|string", "", "", "1行目 : Sub：f は定義済です "},
    });
    runStepSweep({false, "i = 0\r\nwhile i < 3\r\ni = i + 1\r\nif i > 5 then\r\nSELF.\r\nnot i\r\nend\r\nwend\r\ni",
                  "2 3 4 5 8 3 4 5 8 3 4 5 8 3 4 5 9", "3|integer", "", "3|integer", ""});
    // Nothing follows the loop, so its own value is the script's result: 3, although i itself is 4
    // after such a loop. The skipped 'a' must not become the result.
    runStepSweep({false, "x = 'k'\r\nfor i = 1 to 3\r\nif i = 9 then\r\n'a'\r\nSELF.\r\nnot x\r\nend\r\nnext",
                  "2 2 2 3 4 5 8 3 4 5 8 3 4 5 8 3 4 5", "3|integer", "", "3|integer", ""});
    runStepSweep({false,
                  "sub f(k As Variant)\r\nfor i = 1 to 2\r\nif i = 9 then\r\nSELF.\r\nnot k & nope\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf(1) & f(2)",
                  "10 2 2 2 3 4 7 3 4 7 3 4 8 8 2 2 2 3 4 7 3 4 7 3 4 8 8", "33|string", "", "33|string", ""});
}

// a target whose member stands on a line after a dot: the value read on the member's line
TEST(ChainsHeadedOverLines, TargetsWithTheirMemberOnALaterLine)
{
    runTwoRunCases({
        {false, 64, 100000, "SELF.\r\nNAME = 3",
         "", "2行目 : NAME string に integerは 代入できません", "", "2行目 : NAME string に integerは 代入できません"},
        {false, 64, 100000, "SELF.\r\nCELLS(1, 2).TEXT = 'w'\r\nx = SELF.CELL(1, 2)",
         "x|string", "", "x|string", ""},
        {false, 64, 100000, "g = SELF\r\ng.\r\n\r\nCELLS(1, 2).TEXT = 'a' & 1 / 0",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "nope.\r\nNAME = 1",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub q\r\nreturn SELF\r\nend sub\r\nq.\r\nCELLS(2, 2).TEXT = 'q' & SELF.\r\nNAME\r\nx = SELF.CELL(2, 2)",
         "20|double", "", "20|double", ""},
        {false, 64, 100000, "sub e\r\nreturn 1 / 0\r\nend sub\r\ne.\r\nNAME = 1",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 5\r\nSELF.SELF.\r\nx = 7\r\nx",
         "7|integer", "", "7|integer", ""},
        {false, 64, 100000, "SELF.\r\nCELLS(1, 1 / 0).TEXT = 1",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(k As Variant)\r\nSELF.\r\nCELLS(1, k).TEXT = 'v' & k\r\nreturn SELF.CELL(1, k)\r\nend sub\r\nf(1) & f(2)",
         "abx|string", "", "", "1行目 : Sub：f は定義済です "},
    });
    runStepSweep({false, "for i = 1 to 3\r\nSELF.\r\nNAME = 'n' & i\r\nnext\r\nSELF.NAME",
                  "1 1 2 4 2 4 2 4 2 5", "|string", "", "|string", ""});
}

// such assignments in loops' bodies and in parts passed over
TEST(ChainsHeadedOverLines, TargetsOnALaterLineInLoopsAndParts)
{
    // A plain member as target can be passed over without computing its value, so 1 / 0 does no
    // harm. A target with a list cannot: f(0) skips the part and stops at the dot after CELLS(1,
    // k), before f(1) is reached. In the last row x is 3 when i reaches 3, and NAME refuses the
    // integer.
    runTwoRunCases({
        {false, 64, 100000, "if 0 then\r\nSELF.\r\nNAME = 1 / 0\r\nend\r\n'after'",
         "after|string", "", "after|string", ""},
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nSELF.\r\n\r\nCELLS(1, k).TEXT = 'v' & nope\r\nend\r\nreturn SELF.CELL(1, 1)\r\nend sub\r\nf(0) & f(1)",
         "", "5行目 : '.' は数値ではありません", "", "5行目 : '.' は数値ではありません"},
        {false, 64, 100000, "x = 0\r\nfor i = 1 to 4\r\nif i > 2 then\r\nSELF.\r\nNAME = x\r\nelse\r\nx = x + i\r\nend\r\nnext\r\nx",
         "", "6行目 : NAME string に integerは 代入できません", "", "6行目 : NAME string に integerは 代入できません"},
    });
    runStepSweep({false, "i = 0\r\nwhile i < 3\r\ni = i + 1\r\nSELF.\r\nCELLS(1, i).TEXT = 'w' & i\r\nwend\r\ni",
                  "2 3 4 6 3 4 6 3 4 6 3 4", "", "5行目 : '.' は数値ではありません", "", "5行目 : '.' は数値ではありません"});
}

// Chains in parts passed over, read by the compiled body as the reader reads them: a member
// named "not" ending a chain ("g.not 1": read skipping, the word takes the symbol after it as
// its operand, while run that symbol is a statement of its own; the value held at the last dot
// stays the context), and assignments of chains without calls ("z = g.NAME"). At the script's
// own level, in Subs (local and global), in loops, with errors and lines, limits and second runs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kPassedOver = {
        // the operand taken in loads nothing: the value held before the if stays
        {false, 64, 20000, "g = SELF\r\nx = 5\r\nif 0 then\r\nx = 2\r\ng.not 1\r\nend",
         "5|integer", "", "5|integer", ""},
        {false, 64, 20000, "g = SELF\r\nif 0 then\r\ng.not 'a'\r\nend",
         "|grid", "", "|grid", ""},
        // statements before it and a sign read skipping, then a name read after it
        {false, 64, 20000, "g = SELF\r\nx = 5\r\nif 0 then\r\nx = 2\r\n-x\r\ng.not 1\r\nend\r\nx & g.NAME",
         "5|string", "", "5|string", ""},
        {false, 64, 20000, "g = SELF\r\nif 0 then\r\ng.not 1\r\ny = g.NAME\r\nend\r\n3",
         "3|integer", "", "3|integer", ""},
        // what the operand would do run is not done read skipping
        {false, 64, 20000, "g = SELF\r\nif 0 then\r\ng.not 1 / 0\r\nend\r\n8",
         "8|integer", "", "8|integer", ""},
        {false, 64, 20000, "g = SELF\r\nif 0 then\r\ng.not x = 3\r\nend\r\n3",
         "3|integer", "", "3|integer", ""},
        {false, 64, 20000, "g = SELF\r\nif 0 then\r\ng.x.not 'a'\r\nend\r\n9",
         "9|integer", "", "9|integer", ""},
        // a one-line if, an if inside the part, an else-part passed over after the then-part ran
        {false, 64, 20000, "g = SELF\r\nif 0 then g.not 1\r\n7",
         "7|integer", "", "7|integer", ""},
        {false, 64, 20000, "g = SELF\r\nif 0 then\r\nif 1 then\r\ng.not 1\r\nend\r\nend\r\n4",
         "4|integer", "", "4|integer", ""},
        {false, 64, 20000, "g = SELF\r\nx = 1\r\nif 1 then\r\nx = 2\r\nelse\r\ng.not 1\r\nend\r\nx",
         "2|integer", "", "2|integer", ""},
        // an error after the part names its own line
        {false, 64, 20000, "g = SELF\r\nif 0 then\r\ng.not 1\r\nend\r\nx = g.NOPE",
         "", "5行目 : エラー：g は未定義です", "", "5行目 : エラー：g は未定義です"},
};

const std::vector<TwoRunCase> kInSubs = {
        {false, 64, 20000, "sub f(k As Variant)\r\ng = SELF\r\nif k then\r\ny = 'a'\r\ng.not 1\r\nend\r\nreturn k + 1\r\nend sub\r\nf(0) & f(0)",
         "11|string", "", "11|string", ""},
        {true, 64, 20000, "sub f(k As Variant)\r\ng = SELF\r\nif k then\r\ny = 'a'\r\ng.not 1\r\nend\r\nreturn k + 1\r\nend sub\r\nf(0) & f(0)",
         "11|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 20000, "sub f(k As Variant)\r\nif k > 1 then\r\nSELF.not 2\r\nelse\r\nx = 'e' & k\r\nend\r\nreturn k\r\nend sub\r\nf(0) & f(3)",
         "03|string", "", "03|string", ""},
        // passed over in one call, run in the next
        {false, 64, 20000, "sub f(k As Variant)\r\nif k then\r\ng.not 1\r\nend\r\nreturn k\r\nend sub\r\ng = SELF\r\nf(0) & f(1)",
         "01|string", "", "01|string", ""},
        {true, 64, 20000, "sub f(k As Variant)\r\nif k then\r\nreturn k\r\nend\r\nSELF.not 1\r\nreturn 0\r\nend sub\r\nf(1) & f(0)",
         "10|string", "", "", "1行目 : Sub：f は定義済です "},
};

const std::vector<TwoRunCase> kLoops = {
        {false, 64, 20000, "g = SELF\r\nfor i = 1 to 3\r\nif i = 9 then\r\ng.not 1\r\nend\r\nnext\r\ni",
         "4|integer", "", "4|integer", ""},
        {false, 64, 20000, "g = SELF\r\nwhile 0\r\ng.not 1\r\nwend\r\n5",
         "5|integer", "", "5|integer", ""},
        {false, 64, 20000, "g = SELF\r\nfor i = 1 to 100\r\nif i = 0 then\r\nx = i\r\ng.not 1\r\nend\r\nnext\r\ni",
         "101|integer", "", "101|integer", ""},
        {true, 64, 20000, "g = SELF\r\ns = 'q'\r\nfor i = 1 to 5\r\nif i > 3 then\r\ns = s & i\r\nelse\r\ng.not 1\r\nend\r\nnext\r\ns",
         "q45|string", "", "q45|string", ""},
        // the step limit met in the pass's skipped part, and at the statements around it
        {false, 64, 250, "g = SELF\r\nfor i = 1 to 100\r\nif i = 0 then\r\nx = i\r\ng.not 1\r\nend\r\nnext\r\ni",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        // the operand taken in counts no step of its own
        {false, 64, 61, "g = SELF\r\nfor i = 1 to 40\r\nif 0 then\r\ni = 'z'\r\ng.not q & i\r\ni = 'z'\r\nend\r\nnext",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 62, "g = SELF\r\nfor i = 1 to 40\r\nif 0 then\r\ni = 'z'\r\ng.not q & i\r\ni = 'z'\r\nend\r\nnext",
         "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        // the operand going on after a blank, taken in whole
        {false, 64, 61, "g = SELF\r\nfor i = 1 to 40\r\nif 0 then\r\ng.not 1 + i * 2\r\nx = 1\r\nend\r\nnext",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 62, "g = SELF\r\nfor i = 1 to 40\r\nif 0 then\r\ng.not 1 + i * 2\r\nx = 1\r\nend\r\nnext",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 63, "g = SELF\r\nfor i = 1 to 40\r\nif 0 then\r\ng.not 1 + i * 2\r\nx = 1\r\nend\r\nnext",
         "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 299, "sub f(n As Variant)\r\nfor i = 1 to n\r\nif i < 0 then\r\nSELF.not 1\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf(100)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 300, "sub f(n As Variant)\r\nfor i = 1 to n\r\nif i < 0 then\r\nSELF.not 1\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf(100)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 301, "sub f(n As Variant)\r\nfor i = 1 to n\r\nif i < 0 then\r\nSELF.not 1\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nf(100)",
         "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
};

const std::vector<TwoRunCase> kChainValues = {
        {false, 64, 20000, "g = SELF\r\nx = 4\r\nif 0 then\r\nx = 1\r\nz = g.NAME\r\nend\r\nx",
         "4|integer", "", "4|integer", ""},
        // passed over, nothing is declared
        {false, 64, 20000, "g = SELF\r\nif 0 then\r\nz = g.ROWCOUNT + 1\r\nend\r\nz",
         "", "5行目 : エラー：z は未定義です", "", "5行目 : エラー：z は未定義です"},
        {false, 64, 20000, "g = SELF\r\nif 1 then\r\nx = 1\r\nz = g.ROWCOUNT + x\r\nend\r\nz",
         "10|double", "", "10|double", ""},
        {false, 64, 20000, "g = SELF\r\nx = 2\r\nif 0 then\r\nz = g.ROWCOUNT\r\nelse\r\nz = g.COLCOUNT * x\r\nend\r\nz",
         "8|double", "", "8|double", ""},
        // ending in a dot: the reader's
        {false, 64, 20000, "g = SELF\r\nif 0 then\r\nx = 1\r\nz = g.not\r\nend\r\n6",
         "6|integer", "", "6|integer", ""},
        {false, 64, 20000, "sub f(k As Variant)\r\nif k then\r\ny = 1\r\nz = SELF.CELL(1, k) & y\r\nreturn z\r\nend\r\nreturn k\r\nend sub\r\nf(0) & f(1)",
         "0ab1|string", "", "0ab1|string", ""},
        {true, 64, 20000, "sub f(k As Variant)\r\nif k then\r\ny = 1\r\nz = SELF.CELL(1, k) & y\r\nreturn z\r\nend\r\nreturn k\r\nend sub\r\nf(0) & f(1)",
         "0ab1|string", "", "", "1行目 : Sub：f は定義済です "},
        // a member missing, passed over in two passes and run in the third
        {false, 64, 20000, "g = SELF\r\nfor i = 1 to 3\r\nif i = 3 then\r\nx = 0\r\nz = g.NOPE\r\nend\r\nnext",
         "", "5行目 : エラー：g は未定義です", "", "5行目 : エラー：g は未定義です"},
        // the step limit met at each statement of the passes
        {false, 64, 80, "g = SELF\r\nfor i = 1 to 50\r\nif i = 0 then\r\nx = 1\r\nz = g.NAME\r\nend\r\nnext",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 81, "g = SELF\r\nfor i = 1 to 50\r\nif i = 0 then\r\nx = 1\r\nz = g.NAME\r\nend\r\nnext",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 82, "g = SELF\r\nfor i = 1 to 50\r\nif i = 0 then\r\nx = 1\r\nz = g.NAME\r\nend\r\nnext",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 83, "g = SELF\r\nfor i = 1 to 50\r\nif i = 0 then\r\nx = 1\r\nz = g.NAME\r\nend\r\nnext",
         "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
};

} // namespace

TEST(ChainsMore, NotEndingAChainInPartsPassedOver) { runTwoRunCases(kPassedOver); }

TEST(ChainsMore, NotEndingAChainInSubs) { runTwoRunCases(kInSubs); }

TEST(ChainsMore, NotEndingAChainInLoopsAndAtTheLimits) { runTwoRunCases(kLoops); }

TEST(ChainsMore, ChainValuesAssignedInPartsPassedOver) { runTwoRunCases(kChainValues); }

// A chain whose member stands on a line after its first name's dot ("x = g.\r\nNAME & i"): run,
// the value is computed on the member's line as the reader reads it; read skipping, a list on
// the member's line is passed over as the reader passes it. Values, errors and their lines,
// what is read on the earlier line, Subs, conditions and the step and depth limits.
TEST(ChainsMore, AMemberOnALaterLineIsReadOnItsLine)
{
    runTwoRunCases({
        // a Sub heading the chain is called on the earlier line: the reader reads it
        {false, 5, 100000, "sub h\r\nx = h.\r\nNAME\r\nreturn SELF\r\nend sub\r\nh",
         "", "2行目 : エラー：h は未定義です",
         "", "2行目 : エラー：h は未定義です"},
        {false, 64, 100000, "sub h\r\nreturn 1 / 0\r\nend sub\r\nx = 0\r\nx = h.\r\nNAME",
         "", "3行目 : ゼロ除算エラー",
         "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = SELF.\r\nNAME.\r\nLEN",
         "", "3行目 : エラー：LEN は NAME string のメンバーではありません",
         "", "3行目 : エラー：LEN は NAME string のメンバーではありません"},
        {false, 64, 100000, "g = SELF\r\nx = g.\r\nNAME & 1\r\nx",
         "1|string", "",
         "1|string", ""},
        {false, 64, 100000, "x = SELF.\r\n\r\nROWCOUNT + 1\r\ny = x / 0",
         "", "4行目 : ゼロ除算エラー",
         "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = SELF.\r\n\r\nROWCOUNT / 0",
         "", "3行目 : ゼロ除算エラー",
         "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "g = SELF\r\nx = g.\r\nnope",
         "", "3行目 : エラー：g は未定義です",
         "", "3行目 : エラー：g は未定義です"},
        {false, 64, 100000, "a = 1\r\nx = a.\r\nNAME",
         "", "3行目 : エラー：NAME は a integer のメンバーではありません",
         "", "3行目 : エラー：NAME は a integer のメンバーではありません"},
        {false, 64, 100000, "x = nope.\r\nNAME",
         "", "1行目 : エラー：nope は未定義です",
         "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 1 / 0 & SELF.\r\nNAME",
         "", "1行目 : ゼロ除算エラー",
         "", "1行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 5\r\nx = SELF.\r\nNAME",
         "", "3行目 : x integer に stringは 代入できません",
         "", "3行目 : x integer に stringは 代入できません"},
        {false, 64, 100000, "sub h\r\nreturn SELF\r\nend sub\r\nx = h.\r\nNAME & 'h'\r\nx",
         "h|string", "",
         "h|string", ""},
        {false, 64, 100000, "x = 'a' & -SELF.\r\nROWCOUNT\r\nx",
         "a-9|string", "",
         "a-9|string", ""},
        {false, 64, 100000, "x = SELF.\r\nCELL(1, 1) & SELF.\r\nROWCOUNT\r\nx",
         "ab9|string", "",
         "ab9|string", ""},
        {false, 64, 100000, "x = SELF.\r\nROWCOUNT +\r\n1\r\nx",
         "10|double", "",
         "10|double", ""},
        {false, 64, 100000, "x = SELF.\r\nROWSTRINGS(1)(2) + 1\r\nx",
         "1|double", "",
         "1|double", ""},
        {false, 64, 100000, "x = SELF.\r\nCELLS(1, 2).TEXT & SELF.CELL(1, 1)\r\nx",
         "ab|string", "",
         "ab|string", ""},
        {false, 64, 100000, "x = SELF.\r\nCELL(1, 1 / 0)",
         "", "2行目 : ゼロ除算エラー",
         "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub f(k As Variant)\r\nreturn SELF.\r\nROWCOUNT + k\r\nend sub\r\nf(1) + f(2)",
         "21|double", "",
         "21|double", ""},
        {false, 64, 100000, "sub f(k As Variant)\r\ng = SELF\r\nx = g.\r\nROWCOUNT & k\r\nreturn x / k\r\nend sub\r\nf(1) & f(0)",
         "", "6行目 : ゼロ除算エラー",
         "", "6行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(k As Variant)\r\nx = SELF.\r\nROWCOUNT & k\r\nreturn x\r\nend sub\r\nf(1) & f(2)",
         "9192|string", "",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "if SELF.\r\nROWCOUNT = 9 then x = 1 else x = 2\r\nx",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 100000, "x = 0\r\n1 + SELF.\r\nROWCOUNT",
         "10|double", "",
         "10|double", ""},
        {false, 64, 100000, "x = 0\r\nSELF.\r\nROWCOUNT + 1",
         "10|double", "",
         "10|double", ""},
        {false, 64, 20, "for i = 1 to 100\r\nx = SELF.\r\nROWCOUNT + i\r\nnext",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 21, "for i = 1 to 100\r\nx = SELF.\r\nROWCOUNT + i\r\nnext",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 5, 100000, "sub f(k As Variant)\r\ng = SELF\r\nx = g.\r\nROWCOUNT + k\r\nreturn f(x)\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：f は未定義です",
         "", "5行目 : エラー：f は未定義です"},
    });
}

TEST(ChainsMore, AMemberOnALaterLineReadSkippedWithItsLists)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nx = k\r\nelse\r\nx = SELF.\r\n\r\nCELL(1, 1) & k\r\nend\r\nreturn SELF.CELL(2, 2) & x\r\nend sub\r\nf(1) & '/' & f(0)",
         "201/20ab0|string", "",
         "201/20ab0|string", ""},
        {false, 64, 100000, "for i = 1 to 3\r\nif i = 2 then\r\nx = SELF.\r\nCELL(1, i) & i\r\nend\r\nnext\r\nx & i",
         "x24|string", "",
         "x24|string", ""},
        {false, 64, 100000, "if 0 then\r\nx = SELF.\r\nCELL(1, 1 / 0)\r\nend\r\n'skipped'",
         "skipped|string", "",
         "skipped|string", ""},
        {false, 64, 100000, "if 0 then\r\nx = SELF.\r\nROWSTRINGS(1)(2)\r\nend\r\n'after'",
         "after|string", "",
         "after|string", ""},
        {false, 64, 100000, "if 0 then\r\nx = SELF.\r\nCELL(nope, 1)\r\nend\r\nx = 3\r\nx / 0",
         "", "6行目 : ゼロ除算エラー",
         "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 5\r\nif 0 then\r\nx = -SELF.\r\nCELL(1, 1)\r\nend\r\nx",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 100000, "i = 0\r\nwhile i < 3\r\ni = i + 1\r\nz = SELF.\r\nCELL(1, i)\r\nwend\r\ni & z",
         "3ab|string", "",
         "3ab|string", ""},
        {false, 64, 30, "for i = 1 to 100\r\nif i < 0 then\r\nx = SELF.\r\nCELL(1, i)\r\nend\r\nnext",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 31, "for i = 1 to 100\r\nif i < 0 then\r\nx = SELF.\r\nCELL(1, i)\r\nend\r\nnext",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {true, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nx = SELF.\r\nCELLS(1, 2).TEXT\r\nelse\r\nx = k\r\nend\r\nreturn x\r\nend sub\r\nf(0) & f(1)",
         "", "4行目 : '.' は数値ではありません",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nx = SELF.\r\nCELL(1, 1) & k\r\nend\r\nreturn k / 0\r\nend sub\r\nf(0)",
         "", "7行目 : ゼロ除算エラー",
         "", "7行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nx = 1\r\nelse\r\nx = SELF.\r\nCELL(1, 1\r\nend\r\nreturn x\r\nend sub\r\nf(1)",
         "", "7行目 : )がありません",
         "", "7行目 : )がありません"},
    });
}

// led by the chain: the rest of the statement goes on from its value on the member's line
TEST(ChainsMore, AStatementLedByAChainWithItsMemberOnALaterLine)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 0\r\nSELF.\r\n\r\nROWCOUNT / 0",
         "", "4行目 : ゼロ除算エラー",
         "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "SELF.\r\n\r\nNAME & 1\r\ny = 1 / 0",
         "", "4行目 : ゼロ除算エラー",
         "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "g = SELF\r\ng.\r\nnope + 1",
         "", "3行目 : エラー：g は未定義です",
         "", "3行目 : エラー：g は未定義です"},
        {false, 64, 100000, "a = 1\r\na.\r\nNAME & 1",
         "", "3行目 : エラー：NAME は a integer のメンバーではありません",
         "", "3行目 : エラー：NAME は a integer のメンバーではありません"},
        {false, 64, 100000, "sub h\r\nreturn SELF\r\nend sub\r\nh.\r\nROWCOUNT + 1",
         "10|double", "",
         "10|double", ""},
        {false, 64, 100000, "SELF.\r\nnot 1",
         "|grid", "",
         "|grid", ""},
        {false, 64, 100000, "SELF.\r\nNAME = 3",
         "", "2行目 : NAME string に integerは 代入できません",
         "", "2行目 : NAME string に integerは 代入できません"},
        {false, 64, 100000, "SELF.\r\nCELL(1, 1) & SELF.CELL(1, 2) & 'z'",
         "abxz|string", "",
         "abxz|string", ""},
        {false, 64, 100000, "sub f(k As Variant)\r\nSELF.\r\nCELL(1, k) & k\r\nreturn k\r\nend sub\r\nf(1) + f(2)",
         "3|double", "",
         "3|double", ""},
        {false, 64, 10, "for i = 1 to 100\r\nSELF.\r\nROWCOUNT + i\r\nnext",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 11, "for i = 1 to 100\r\nSELF.\r\nROWCOUNT + i\r\nnext",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

// the same read skipping: in parts passed over, loops' passes and Subs, under the step limit
TEST(ChainsMore, AStatementLedByAChainOverLinesReadSkipped)
{
    runTwoRunCases({
        {false, 64, 100000, "if 0 then\r\nSELF.\r\nCELL(1, 1 / 0) & nope\r\nend\r\n'after'",
         "after|string", "",
         "after|string", ""},
        {false, 64, 100000, "x = 5\r\nif 0 then\r\nSELF.\r\n\r\nROWCOUNT\r\nend\r\nx & 'y'",
         "5y|string", "",
         "5y|string", ""},
        {false, 64, 100000, "g = SELF\r\nfor i = 1 to 3\r\nif i = 2 then\r\ng.\r\nCELL(1, i) & i\r\nend\r\nnext\r\ni",
         "4|integer", "",
         "4|integer", ""},
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nSELF.\r\nCELLS(1, 2).TEXT\r\nend\r\nreturn k\r\nend sub\r\nf(0) & f(1)",
         "", "4行目 : '.' は数値ではありません",
         "", "4行目 : '.' は数値ではありません"},
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nx = k\r\nelse\r\nSELF.\r\nNAME & k\r\nend\r\nreturn k / 0\r\nend sub\r\nf(1)",
         "", "9行目 : ゼロ除算エラー",
         "", "9行目 : ゼロ除算エラー"},
        {false, 64, 100000, "if 0 then\r\nSELF.\r\nnot 1\r\nend\r\n'after'",
         "after|string", "",
         "after|string", ""},
        {false, 64, 40, "for i = 1 to 100\r\nif i < 0 then\r\nSELF.\r\nCELL(1, i)\r\nend\r\nnext",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 41, "for i = 1 to 100\r\nif i < 0 then\r\nSELF.\r\nCELL(1, i)\r\nend\r\nnext",
         "", "6行目 : エラー：実行ステップ数の上限を超えました",
         "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, "i = 0\r\nwhile i < 2\r\ni = i + 1\r\nSELF.\r\nROWCOUNT & i\r\nwend\r\ni",
         "2|integer", "",
         "2|integer", ""},
        {true, 64, 100000, "sub f(k As Variant)\r\nfor i = 1 to k\r\nSELF.\r\nCELL(1, i) & k\r\nnext\r\nreturn i\r\nend sub\r\nf(2) + f(3)",
         "7|double", "",
         "", "1行目 : Sub：f は定義済です "},
    });
}

// led by a value: the statement, or a return's value, read through to the member's line
TEST(ChainsMore, AValueWithAMemberOnALaterLine)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 0\r\n'a' & SELF.\r\nCELL(1, 1 / 0)",
         "", "3行目 : ゼロ除算エラー",
         "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "(SELF.\r\n\r\nROWCOUNT) / 0",
         "", "3行目 : ゼロ除算エラー",
         "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "1 / 0 + SELF.\r\nROWCOUNT",
         "", "1行目 : ゼロ除算エラー",
         "", "1行目 : ゼロ除算エラー"},
        {false, 64, 100000, "a = 2\r\n-SELF.\r\nROWCOUNT * a\r\ny = 1 / 0",
         "", "3行目 : エラー：a は未定義です",
         "", "3行目 : エラー：a は未定義です"},
        {false, 64, 100000, "sub f(k As Variant)\r\nreturn 1 + SELF.\r\nROWCOUNT * k\r\nend sub\r\nf(1) & f(2)",
         "1019|string", "",
         "1019|string", ""},
        {false, 64, 100000, "sub f(k As Variant)\r\nreturn 'a' & SELF.\r\nnope\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：SELF は未定義です",
         "", "3行目 : エラー：SELF は未定義です"},
        {false, 64, 100000, "x = 3\r\nif 0 then\r\n1 + SELF.\r\nROWCOUNT\r\nend\r\nx",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nreturn 1 + SELF.\r\nCELL(1, k)\r\nend\r\nreturn 'n'\r\nend sub\r\nf(0) & f(1)",
         "n1|string", "",
         "n1|string", ""},
        {false, 64, 12, "for i = 1 to 100\r\n1 + SELF.\r\nROWCOUNT * i\r\nnext",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 13, "for i = 1 to 100\r\n1 + SELF.\r\nROWCOUNT * i\r\nnext",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {true, 64, 100000, "sub f(k As Variant)\r\nreturn k & SELF.\r\nROWCOUNT\r\nend sub\r\nf(1) + f(2)",
         "1929|string", "",
         "", "1行目 : Sub：f は定義済です "},
    });
}

// a returned value led by such a chain: read as the reader's statement reads it after the word
TEST(ChainsMore, AReturnLedByAChainWithItsMemberOnALaterLine)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(k As Variant)\r\nreturn SELF.\r\n\r\nROWCOUNT / k\r\nend sub\r\nf(1) & f(0)",
         "", "5行目 : ゼロ除算エラー",
         "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub f(k As Variant)\r\ng = SELF\r\nreturn g.\r\nnope & k\r\nend sub\r\nf(1)",
         "", "4行目 : エラー：g は未定義です",
         "", "4行目 : エラー：g は未定義です"},
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nreturn SELF.\r\nCELL(1, k) & k\r\nend\r\nreturn k\r\nend sub\r\nf(0) & '/' & f(2)",
         "0/x2|string", "",
         "0/x2|string", ""},
        {false, 64, 100000, "sub f(k As Variant)\r\nreturn SELF.\r\nnot 1\r\nend sub\r\nx = f(1)\r\n'n'",
         "n|string", "",
         "n|string", ""},
        {false, 5, 100000, "sub f(k As Variant)\r\nreturn SELF.\r\nROWCOUNT + f(k + 1)\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：f は未定義です",
         "", "3行目 : エラー：f は未定義です"},
        {false, 64, 30, "sub f(k As Variant)\r\nreturn SELF.\r\nROWCOUNT + k\r\nend sub\r\nfor i = 1 to 100\r\nx = f(i)\r\nnext",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {true, 64, 100000, "sub f(k As Variant)\r\nreturn SELF.\r\nCELL(1, k) & SELF.CELL(1, 1)\r\nend sub\r\nf(2) & f(1)",
         "xababab|string", "",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "x = 1\r\nreturn SELF.\r\nROWCOUNT & x\r\nx = 5",
         "91|string", "",
         "91|string", ""},
    });
}

// a chain read before a line end after an operator: computed on its own line, the value going
// on to the line after; each chain's error names the line it stands on
TEST(ChainsMore, ChainsBeforeALineEndAfterAnOperator)
{
    runTwoRunCases({
        {false, 64, 100000, "x = SELF.ROWCOUNT +\r\n1\r\nx", "10|double", "", "10|double", ""},
        {false, 64, 100000, "SELF.ROWCOUNT *\r\n2", "18|double", "", "18|double", ""},
        {false, 64, 100000, "sub v(k As Variant)\r\nreturn SELF\r\nend sub\r\nx = v(1).ROWCOUNT -\r\nv(2).COLCOUNT\r\nx",
         "5|double", "", "5|double", ""},
        {true, 64, 100000, "sub f(k As Variant)\r\nx = SELF.CELL(1, k) &\r\nk\r\nreturn x\r\nend sub\r\nf(2) & f(1)",
         "x2ab1|string", "", "", "1行目 : Sub：f は定義済です "},
        // the failing chain first, on the next line, after a member on a later line, last of three
        {false, 64, 100000, "x = SELF.NOPE +\r\n1\r\nx", "", "1行目 : エラー：SELF は未定義です", "",
         "1行目 : エラー：SELF は未定義です"},
        {false, 64, 100000, "x = 1\r\nSELF.NOPE -\r\n1", "", "2行目 : エラー：SELF は未定義です", "",
         "2行目 : エラー：SELF は未定義です"},
        {false, 64, 100000, "x = SELF.ROWCOUNT +\r\nSELF.NOPE\r\nx", "", "2行目 : エラー：SELF は未定義です", "",
         "2行目 : エラー：SELF は未定義です"},
        {false, 64, 100000, "x = 1 +\r\nSELF.\r\nNOPE +\r\n1\r\nx", "", "3行目 : エラー：SELF は未定義です", "",
         "3行目 : エラー：SELF は未定義です"},
        {false, 64, 100000, "g = SELF\r\nx = g.NAME &\r\n\r\ng.\r\nROWCOUNT & g.NOPE", "", "5行目 : エラー：g は未定義です", "",
         "5行目 : エラー：g は未定義です"},
        {false, 64, 100000, "x = SELF.NOPE +\r\nq +\r\n1", "", "1行目 : エラー：SELF は未定義です", "",
         "1行目 : エラー：SELF は未定義です"},
        {false, 64, 100000, "x = SELF.CELL(1, 1 / 0) +\r\nq +\r\n1", "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = SELF.ROWCOUNT +\r\nSELF.\r\n\r\nCOLCOUNT -\r\nSELF.NOPE", "",
         "5行目 : エラー：SELF は未定義です", "", "5行目 : エラー：SELF は未定義です"},
        // a division after the line end fails on the value's last line, a Sub's error on its own
        {false, 64, 100000, "x = SELF.ROWCOUNT *\r\n2 / 0", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub v(k As Variant)\r\ny = k / 0\r\nreturn SELF\r\nend sub\r\nx = 1\r\nx = v(1).NAME &\r\n\r\nx",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
    });
}

// an if whose condition's members stand on lines after their dots: each part of it computed on
// the line it stands on, the then and its part on the member's line
TEST(ChainsMore, AnIfConditionWithItsMemberOnALaterLine)
{
    runLocalAndGlobal({
        {"sub f(k As Variant)\r\nif SELF.\r\nCELL(1, k) = 9 then\r\nreturn 1\r\nend\r\nreturn k\r\nend sub\r\nf(1) & f(2)",
         "12|string", ""},
    }, "f");
    runTwoRunCases({
        {false, 64, 100000, "if SELF.\r\nNOPE = 9 then x = 1 else x = 2\r\nx", "", "2行目 : エラー：SELF は未定義です", "",
         "2行目 : エラー：SELF は未定義です"},
        {false, 64, 100000, "g = SELF\r\nif 1 / 0 + g.\r\n\r\nROWCOUNT then\r\nx = 1\r\nend", "", "2行目 : ゼロ除算エラー", "",
         "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "g = SELF\r\nif g.\r\nROWCOUNT / 0 then\r\nx = 1\r\nend", "", "3行目 : ゼロ除算エラー", "",
         "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "if SELF.\r\nROWCOUNT = 9 then y = q", "", "2行目 : エラー：q は未定義です", "",
         "2行目 : エラー：q は未定義です"},
        {false, 64, 100000, "for i = 1 to 3\r\nif SELF.\r\nROWCOUNT = i then x = 1 else x = 1 / 0\r\nnext", "",
         "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        // the if's step on its own line, its then-part's on the member's
        {false, 64, 21, "for i = 1 to 100\r\nif SELF.\r\nROWCOUNT = i then x = 1\r\nnext", "",
         "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 22, "for i = 1 to 100\r\nif SELF.\r\nROWCOUNT = i then x = 1\r\nnext", "",
         "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

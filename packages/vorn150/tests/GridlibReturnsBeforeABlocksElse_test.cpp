// A block's then-part ending in a one-line "if … then return value else …" with that return
// taken: the else is then the inner if's, its statement read skipping on the line and, a
// return's, its value after it as the block's next statement; local and global Subs, loops,
// the block's own else-part after it, step limits on each statement read.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

TEST(ReturnsBeforeABlocksElse, TheInnerIfsElseReadSkipping)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return 'v' & k else return nope\r\nend\r\nend sub\r\ng(2) & g(3)",
         "v2v3|string", "", "v2v3|string", ""},
        {true, 64, 1000000, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return 'v' & k else return nope\r\nend\r\nend sub\r\ng(2) & g(3)",
         "v2v3|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(k As Variant)\r\ny = 1\r\nif k then\r\nif k > 1 then return y & k else y = nope\r\nx = 2\r\nelse\r\ny = 3\r\nend\r\nreturn y\r\nend sub\r\ng(2) & g(5)",
         "1215|string", "", "1215|string", ""},
        {true, 64, 1000000, "sub g(k As Variant)\r\ny = 1\r\nif k then\r\nif k > 1 then return y & k else y = nope\r\nx = 2\r\nelse\r\ny = 3\r\nend\r\nreturn y\r\nend sub\r\ng(2) & g(5)",
         "1215|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nfor i = 1 to n\r\nif i > 1 then\r\nif i then return i * 10 else return 0 + i\r\nend\r\nnext\r\nreturn 'n'\r\nend sub\r\ng(3) & g(1)",
         "11|string", "", "11|string", ""},
        {true, 64, 1000000, "sub g(n As Variant)\r\nfor i = 1 to n\r\nif i > 1 then\r\nif i then return i * 10 else return 0 + i\r\nend\r\nnext\r\nreturn 'n'\r\nend sub\r\ng(3) & g(1)",
         "11|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(k As Variant)\r\nif k then\r\nif k then return k * 2 else k\r\nend\r\nend sub\r\ng(4)",
         "8|double", "", "8|double", ""},
        {true, 64, 1000000, "sub g(k As Variant)\r\nif k then\r\nif k then return k * 2 else k\r\nend\r\nend sub\r\ng(4)",
         "8|double", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return 5 else return 0 + k\r\nelse\r\nif k then return 5 else y = k\r\nend\r\nreturn 'r'\r\nend sub\r\ng(2)\r\n",
         "", "5行目 : elseの位置が誤っている", "", "5行目 : elseの位置が誤っている"},
        {true, 64, 1000000, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return 5 else return 0 + k\r\nelse\r\nif k then return 5 else y = k\r\nend\r\nreturn 'r'\r\nend sub\r\ng(2)\r\n",
         "", "5行目 : elseの位置が誤っている", "", "1行目 : Sub：g は定義済です "},
    });
}

// the step limit met on the else's return word, on its value, on the statements after the
// block, and just past them
TEST(ReturnsBeforeABlocksElse, StepLimits)
{
    runTwoRunCases({
        {false, 64, 5, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return 'v' & k else return nope\r\nend\r\nend sub\r\ng(2) & g(3)\r\n",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return 'v' & k else return nope\r\nend\r\nend sub\r\ng(2) & g(3)\r\n",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 7, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return 'v' & k else return nope\r\nend\r\nend sub\r\ng(2) & g(3)\r\n",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 13, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return 'v' & k else return nope\r\nend\r\nend sub\r\ng(2) & g(3)\r\n",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 14, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return 'v' & k else return nope\r\nend\r\nend sub\r\ng(2) & g(3)\r\n",
         "v2v3|string", "", "v2v3|string", ""},
        {false, 64, 7, "sub g(k As Variant)\r\ny = 1\r\nif k then\r\nif k > 1 then return y & k else y = nope\r\nx = 2\r\nelse\r\ny = 3\r\nend\r\nreturn y\r\nend sub\r\ng(2) & g(5)\r\n",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 8, "sub g(k As Variant)\r\ny = 1\r\nif k then\r\nif k > 1 then return y & k else y = nope\r\nx = 2\r\nelse\r\ny = 3\r\nend\r\nreturn y\r\nend sub\r\ng(2) & g(5)\r\n",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 9, "sub g(k As Variant)\r\ny = 1\r\nif k then\r\nif k > 1 then return y & k else y = nope\r\nx = 2\r\nelse\r\ny = 3\r\nend\r\nreturn y\r\nend sub\r\ng(2) & g(5)\r\n",
         "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 17, "sub g(k As Variant)\r\ny = 1\r\nif k then\r\nif k > 1 then return y & k else y = nope\r\nx = 2\r\nelse\r\ny = 3\r\nend\r\nreturn y\r\nend sub\r\ng(2) & g(5)\r\n",
         "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 18, "sub g(k As Variant)\r\ny = 1\r\nif k then\r\nif k > 1 then return y & k else y = nope\r\nx = 2\r\nelse\r\ny = 3\r\nend\r\nreturn y\r\nend sub\r\ng(2) & g(5)\r\n",
         "1215|string", "", "1215|string", ""},
    });
}

} // namespace

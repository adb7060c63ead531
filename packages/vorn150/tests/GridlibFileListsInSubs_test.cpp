// A file's call with a list after it in a Sub's body, near the nesting limit: once the file
// ends the run the list is read skipping, as deep as the calls the Sub was reached through
// stand, the limit met where the reader meets it; twice in one interpreter.
#include "ScriptFiles.h"
#include "TwoRunCases.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Measures how deeply a parenthesised list may nest when INPORT('end.txt') stands before it and
// that file has already ended the run. Each table row becomes a script that defines h, and the way
// h is called decides how many levels are left for the list. Rows come in pairs one level apart:
// the deepest list that passes, then the first that fails. The fixture writes end.txt into a
// temporary directory, and the tests hand its path to runTwoRunCases with the finished cases.
class FileListsInSubs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here is fatal, so the test body does not run without a directory.
        ASSERT_TRUE(dir.isValid());
        // This end stops the whole run, so the return 5 after the list never gives h a value: 1 +
        // h(1) comes to 1 and v stays empty.
        writeScriptFile(dir, "end.txt", "end\r\n");
    }
    QTemporaryDir dir;
};

// list(2) gives ((1)) and list(0) gives a bare 1; depth must not be negative, as the cast to
// size_t would make it huge.
std::string list(int depth)
{
    return std::string(std::size_t(depth), '(') + "1" + std::string(std::size_t(depth), ')');
}

// "sub h(m)" holding lead + INPORT('end.txt') + the list, reached by call
struct CallRow {
    bool global;
    const char* call;
    // An operand before the file's call uses up a level: with y = 'a' & the deepest passing list
    // is one shorter in each group.
    const char* lead;
    int depth;
    const char *value, *error, *secondValue, *secondError;
};

// Without a lead the deepest passing lists are 398 for a plain h(1), 397 inside 1 + h(1), 396
// inside h(h(1)) and 395 through g.
const CallRow kCalls[] = {
        {false, "w = 1 + h(1)\r\nw", "", 397, "1|double", "", "1|double", ""},
        {true, "w = 1 + h(1)\r\nw", "", 397, "1|double", "", "", "2行目 : Sub：h は定義済です "},
        {false, "w = 1 + h(1)\r\nw", "", 398, "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, "w = 1 + h(1)\r\nw", "", 398, "", "3行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：h は定義済です "},
        {false, "w = 1 + h(1)\r\nw", "y = 'a' & ", 396, "1|double", "", "1|double", ""},
        {true, "w = 1 + h(1)\r\nw", "y = 'a' & ", 396, "1|double", "", "", "2行目 : Sub：h は定義済です "},
        {false, "w = 1 + h(1)\r\nw", "y = 'a' & ", 397, "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, "w = 1 + h(1)\r\nw", "y = 'a' & ", 397, "", "3行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：h は定義済です "},
        {false, "v = h(h(1))\r\nv", "", 396, "|variant", "", "|variant", ""},
        {true, "v = h(h(1))\r\nv", "", 396, "|variant", "", "", "2行目 : Sub：h は定義済です "},
        {false, "v = h(h(1))\r\nv", "", 397, "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, "v = h(h(1))\r\nv", "", 397, "", "3行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：h は定義済です "},
        {false, "v = h(h(1))\r\nv", "y = 'a' & ", 395, "|variant", "", "|variant", ""},
        {true, "v = h(h(1))\r\nv", "y = 'a' & ", 395, "|variant", "", "", "2行目 : Sub：h は定義済です "},
        {false, "v = h(h(1))\r\nv", "y = 'a' & ", 396, "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, "v = h(h(1))\r\nv", "y = 'a' & ", 396, "", "3行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：h は定義済です "},
        {false, "h(1)\r\ny", "", 398, "0|integer", "", "0|integer", ""},
        {true, "h(1)\r\ny", "", 398, "0|integer", "", "", "2行目 : Sub：h は定義済です "},
        {false, "h(1)\r\ny", "", 399, "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, "h(1)\r\ny", "", 399, "", "3行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：h は定義済です "},
        {false, "h(1)\r\ny", "y = 'a' & ", 397, "0|integer", "", "0|integer", ""},
        {true, "h(1)\r\ny", "y = 'a' & ", 397, "0|integer", "", "", "2行目 : Sub：h は定義済です "},
        {false, "h(1)\r\ny", "y = 'a' & ", 398, "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, "h(1)\r\ny", "y = 'a' & ", 398, "", "3行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：h は定義済です "},
        {false, "sub g(q As Variant)\r\nreturn h(q)\r\nend sub\r\nv = g(1)\r\nv", "", 395, "|variant", "", "|variant", ""},
        {true, "sub g(q As Variant)\r\nreturn h(q)\r\nend sub\r\nv = g(1)\r\nv", "", 395, "|variant", "", "", "2行目 : Sub：h は定義済です "},
        {false, "sub g(q As Variant)\r\nreturn h(q)\r\nend sub\r\nv = g(1)\r\nv", "", 396, "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, "sub g(q As Variant)\r\nreturn h(q)\r\nend sub\r\nv = g(1)\r\nv", "", 396, "", "3行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：h は定義済です "},
        {false, "sub g(q As Variant)\r\nreturn h(q)\r\nend sub\r\nv = g(1)\r\nv", "y = 'a' & ", 394, "|variant", "", "|variant", ""},
        {true, "sub g(q As Variant)\r\nreturn h(q)\r\nend sub\r\nv = g(1)\r\nv", "y = 'a' & ", 394, "|variant", "", "", "2行目 : Sub：h は定義済です "},
        {false, "sub g(q As Variant)\r\nreturn h(q)\r\nend sub\r\nv = g(1)\r\nv", "y = 'a' & ", 395, "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, "sub g(q As Variant)\r\nreturn h(q)\r\nend sub\r\nv = g(1)\r\nv", "y = 'a' & ", 395, "", "3行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：h は定義済です "},
};

// a global Sub calling itself while m < below, the file's call and its list after that
struct AgainRow {
    int below;
    const char* lead;
    int depth;
    const char *value, *error, *secondValue, *secondError;
};

// Each further call of h costs three levels: below = 3 makes calls with m from 1 to 3, below = 20
// from 1 to 20, and the 17 more lower the passing depth from 391 to 340, which is 51.
const AgainRow kAgain[] = {
        {3, "", 391, "0|string", "", "", "2行目 : Sub：h は定義済です "},
        {3, "", 392, "", "6行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：h は定義済です "},
        {20, "", 340, "0|string", "", "", "2行目 : Sub：h は定義済です "},
        {20, "", 341, "", "6行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：h は定義済です "},
        {20, "y = ", 339, "0|string", "", "", "2行目 : Sub：h は定義済です "},
        {20, "y = ", 340, "", "6行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：h は定義済です "},
        {3, "-", 390, "0|string", "", "", "2行目 : Sub：h は定義済です "},
        {3, "-", 391, "", "6行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：h は定義済です "},
};

} // namespace

TEST_F(FileListsInSubs, ReachedThroughCallsAndOperands)
{
    // Owns the text the cases point into, so it must outlive the run.
    std::vector<std::string> scripts;
    std::vector<TwoRunCase> cases;
    for (const CallRow& r : kCalls)
        scripts.push_back("y = 0\r\nsub h(m As Variant)\r\n" + std::string(r.lead) + "INPORT('end.txt')" + list(r.depth)
                          + "\r\nreturn 5\r\nend sub\r\n" + r.call);
    // A second loop, since growing scripts can move its strings and leave earlier c_str() pointers
    // dangling.
    for (std::size_t i = 0; i < std::size(kCalls); ++i) {
        const CallRow& r = kCalls[i];
        cases.push_back({r.global, 64, 20000, scripts[i].c_str(), r.value, r.error, r.secondValue, r.secondError});
    }
    runTwoRunCases(cases, dir.path());
}

TEST_F(FileListsInSubs, ReachedFromItself)
{
    std::vector<std::string> scripts;
    std::vector<TwoRunCase> cases;
    for (const AgainRow& r : kAgain)
        scripts.push_back("y = 0\r\nsub h(m As Variant)\r\nif m < " + std::to_string(r.below) + " then\r\nreturn h(m + 1)\r\nend\r\n"
                          + r.lead + "INPORT('end.txt')" + list(r.depth) + "\r\nreturn 5\r\nend sub\r\nv = h(1)\r\ny & v");
    for (std::size_t i = 0; i < std::size(kAgain); ++i) {
        const AgainRow& r = kAgain[i];
        cases.push_back({true, 64, 20000, scripts[i].c_str(), r.value, r.error, r.secondValue, r.secondError});
    }
    runTwoRunCases(cases, dir.path());
}

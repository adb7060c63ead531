// "w = #\r\n( x )": a "#" passing over the line end onto a value that is a variable's own (the
// name alone, in parentheses, under a sign or a not, the held side of and/or). The reader holds
// that variable's entry as the value, its number alone changed: a new target takes the
// variable's type, a typed one converts or refuses it, and the variable itself is left as it
// was. The line end passed over is never counted.
#include "StepLimitRows.h"

#include <string>
#include <vector>

namespace {

const std::string kHead = "x = 5\r\nk = 0\r\nz = 2\r\ns = 'q'\r\nd = 2.5\r\n";

// each row after kHead
void runAlike(const std::vector<AlikeRow>& rows)
{
    runAlikeRows(kHead, rows);
}

} // namespace

TEST(HashOntoOwnValues, TheVariablesValueAndType)
{
    runAlike({
        {"w = #\r\nx\r\nw", "5|integer", ""},
        {"w = #\r\n( x )\r\nw", "5|integer", ""},
        {"w = #\r\n-(-(x))\r\nw", "5|integer", ""},
        {"w = #\r\n- x\r\nw", "-5|integer", ""},
        {"w = #\r\nnot x\r\nw", "0|integer", ""},
        {"w = #\r\nx and 1\r\nw", "1|integer", ""},
        {"w = #\r\nd\r\nw", "2.5|double", ""},
        // a sign leaves a text as it is
        {"w = #\r\n- s\r\nw", "q|string", ""},
        // a typed target converts the number
        {"d = #\r\nx\r\nd", "5|double", ""},
        {"x = #\r\n- d\r\nx", "-2|integer", ""},
        {"w = #\r\nROWCOUNT\r\nw", "9|integer", ""},
        {"w = #\r\nx // c\r\nw", "5|integer", ""},
        // the value is copied: the variable it came from keeps its own
        {"w = #\r\nx\r\nw = 9\r\nx", "5|integer", ""},
        {"x = #\r\nk\r\nx = x + 1\r\nk & x", "01|string", ""},
    });
}

TEST(HashOntoOwnValues, FailuresAndTheLinesTheyName)
{
    runAlike({
        {"s = #\r\nx\r\ns", "", "7行目 : s string に integerは 代入できません"},
        {"x = #\r\ns\r\nx", "", "7行目 : x integer に stringは 代入できません"},
        // a name found nowhere fails on the "#"'s line, the line end after it uncounted
        {"w = #\r\nnope\r\nw", "", "6行目 : エラー：nope は未定義です"},
        {"w = #\r\n- nope\r\nw", "", "6行目 : エラー：nope は未定義です"},
        {"x = #\r\n( nope )\r\nx", "", "6行目 : エラー：nope は未定義です"},
        {"w = #\r\nx\r\ny = nope2\r\nw", "", "7行目 : エラー：nope2 は未定義です"},
    });
}

TEST(HashOntoOwnValues, InBlocksAndSubs)
{
    runAlike({
        {"for i = 1 to 3\r\nw = #\r\n- x\r\nx = x + i\r\nnext\r\nw", "-8|integer", ""},
        {"while x < 7\r\nx = x + 1\r\nw = #\r\n( x )\r\nwend\r\nw", "7|integer", ""},
        {"if x then\r\nw = #\r\n( x )\r\nelse\r\nw = #\r\n( nope )\r\nend\r\nw", "5|integer", ""},
        {"if 0 then\r\nw = #\r\nx\r\nend\r\ny = nope2\r\nw", "", "9行目 : エラー：nope2 は未定義です"},
    });
    runLocalAndGlobal({
        {"sub m(x As Variant)\r\nfor j = 1 to 2\r\nx = #\r\n- x\r\nnext\r\nreturn x\r\nend sub\r\nm(2.5)", "2.5|double", ""},
        // a Sub's own variables: the script's x is none of them
        {"sub m(n As Variant)\r\nn = #\r\nx\r\nreturn n\r\nend sub\r\nm(1) & m('a')", "", "2行目 : エラー：x は未定義です"},
        {"sub m(x As Variant)\r\nn = #\r\nnope\r\nreturn n\r\nend sub\r\nm(1)", "", "2行目 : エラー：nope は未定義です"},
    }, "m");
    // with global Subs the target made by the first call is typed by then
    const char* typed = "sub m(n As Variant)\r\nw = #\r\nn\r\nreturn w\r\nend sub\r\nm(3) & m('a')";
    runTwoRunCases({
        {false, 64, 100000, typed, "3a|string", "", "3a|string", ""},
        {true, 64, 100000, typed, "", "3行目 : w integer に stringは 代入できません", "", "1行目 : Sub：m は定義済です "},
    });
}

TEST(HashOntoOwnValues, AtEveryStepLimit)
{
    const std::string loop = kHead + "for i = 1 to 2\r\nw = #\r\n- x\r\nnext\r\nw";
    runStepSweep({false, loop.c_str(), "2 3 4 5 6 6 6 7 8 7 8 7 9", "-5|integer", "", "-5|integer", ""});
    for (bool global : {false, true})
        runStepSweep({global, "sub m(n As Variant)\r\nw = #\r\n( n )\r\nreturn w\r\nend sub\r\nm(3)", "6 2 3 3", "3|integer",
                      "", global ? "" : "3|integer", global ? "1行目 : Sub：m は定義済です " : ""},
                     "m");
}

TEST(HashOntoOwnValues, AtTheNestingLimit)
{
    // each goto leaves its for open, the next one a level deeper
    const char* form = "c = 0\r\nk = 0\r\nx = 1\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < %d then goto top\r\n"
                       "w = #\r\n%s\r\nnext\r\nw";
    const struct {
        int k;
        const char* value;
        const char* error;
    } rows[] = {
            {397, "( x )", "10行目 : for文にnextがありません"},
            {397, "- x", "10行目 : for文にnextがありません"},
            {397, "( nope )", "8行目 : エラー：nope は未定義です"},
            {398, "( x )", "8行目 : エラー：式の入れ子が深すぎます"},
            {398, "- x", "10行目 : for文にnextがありません"},
            {398, "( nope )", "8行目 : エラー：式の入れ子が深すぎます"},
            {399, "( x )", "6行目 : エラー：式の入れ子が深すぎます"},
            {399, "- x", "6行目 : エラー：式の入れ子が深すぎます"},
    };
    for (const auto& r : rows) {
        std::string script = form;
        script.replace(script.find("%d"), 2, std::to_string(r.k));
        script.replace(script.find("%s"), 2, r.value);
        SCOPED_TRACE(script);
        runTwoRunCases({
            {false, 64, 100000, script.c_str(), "", r.error, "", r.error},
            {true, 64, 100000, script.c_str(), "", r.error, "", "4行目 : label：top は定義済です "},
        });
    }
}

// "w = #\r\n- x", "w = #\r\nnot x": a "#" passing over the line end onto a value led by a sign or
// a "not". The value is read as from any value's start: a sign on a variable changes its number
// alone (a text stays as it is), a typed target converts or refuses it, and the line end passed
// over is never counted. Near the nesting limit a group in the value opened past it fails on the
// "#"'s line, unless something read before it fails first.
#include "StepLimitRows.h"

#include <string>
#include <vector>

namespace {

const std::string kHead = "x = 5\r\nk = 0\r\nz = 2\r\ns = 'q'\r\nd = 2.5\r\n";

void runAlike(const std::vector<AlikeRow>& rows)
{
    runAlikeRows(kHead, rows);
}

} // namespace

TEST(HashOntoSignedValues, TheValueAndItsType)
{
    runAlike({
        {"w = #\r\n- x\r\nw", "-5|integer", ""},
        {"w = #\r\n+ x\r\nw", "5|integer", ""},
        {"w = #\r\n-(-(x))\r\nw", "5|integer", ""},
        {"w = #\r\nnot x\r\nw", "0|integer", ""},
        {"w = #\r\nnot k\r\nw", "1|integer", ""},
        {"w = #\r\nnot ( x )\r\nw", "0|integer", ""},
        // a sign or a not leaves a text as it is
        {"w = #\r\n- s\r\nw", "q|string", ""},
        {"w = #\r\nnot s\r\nw", "q|string", ""},
        {"w = #\r\n- 'a'\r\nw", "a|string", ""},
        // a typed target converts the number
        {"x = #\r\n- d\r\nx", "-2|integer", ""},
        {"d = #\r\n- x\r\nd", "-5|double", ""},
        // going on from the signed operand the value is made afresh
        {"w = #\r\n- x + 1\r\nw", "-4|double", ""},
        {"w = #\r\nnot x and 1\r\nw", "0|integer", ""},
        {"w = #\r\n- x // c\r\nw", "-5|integer", ""},
        // the variable the value came from keeps its own
        {"w = #\r\n- x\r\nw = 9\r\nx", "5|integer", ""},
    });
}

TEST(HashOntoSignedValues, FailuresAndTheLinesTheyName)
{
    runAlike({
        // a name found nowhere fails on the "#"'s line, the line end after it uncounted
        {"w = #\r\n- nope\r\nw", "", "6行目 : エラー：nope は未定義です"},
        {"w = #\r\nnot nope\r\nw", "", "6行目 : エラー：nope は未定義です"},
        {"s = #\r\n- x\r\ns", "", "7行目 : s string に integerは 代入できません"},
        {"x = #\r\nnot s\r\nx", "", "7行目 : x integer に stringは 代入できません"},
        {"w = #\r\n- - x\r\nw", "", "6行目 : 式の構文エラー"},
        {"w = #\r\nnot not x\r\nw", "", "6行目 : 式の構文エラー"},
        {"w = #\r\n- x / 0\r\nw", "", "7行目 : ゼロ除算エラー"},
        {"w = #\r\n- x\r\ny = nope2\r\nw", "", "7行目 : エラー：nope2 は未定義です"},
    });
}

TEST(HashOntoSignedValues, ReadSkipped)
{
    runAlike({
        // nothing is looked up
        {"if 0 then\r\nw = #\r\n- nope\r\nend\r\ny = nope2\r\nw", "", "9行目 : エラー：nope2 は未定義です"},
        {"if 0 then\r\nw = #\r\nnot x\r\nend\r\nx", "5|integer", ""},
        // past the exit the body is read skipping: its literals and signs leave their mark on
        // the value held, which the script's last value then is
        {"do\r\nexit do\r\nx = #\r\n- x\r\nloop\r\nx", "-2.5|double", ""},
        {"do\r\nexit do\r\nx = #\r\n- 'a'\r\nloop\r\nx", "a|string", ""},
        {"do\r\nexit do\r\nx = #\r\nnot 2\r\nloop\r\nx", "2|integer", ""},
        {"do\r\nexit do\r\nx = #\r\n- ( 2 ) - 'a'\r\nloop\r\nx", "a|string", ""},
    });
}

TEST(HashOntoSignedValues, InBlocksAndSubs)
{
    runAlike({
        {"for i = 1 to 3\r\nw = #\r\n- x\r\nx = x + i\r\nnext\r\nw", "-8|integer", ""},
        {"while x < 7\r\nx = x + 1\r\nw = #\r\nnot x\r\nwend\r\nw", "0|integer", ""},
        {"if x then\r\nw = #\r\n- x\r\nelse\r\nw = #\r\n- nope\r\nend\r\nw", "-5|integer", ""},
    });
    runLocalAndGlobal({
        {"sub m(x As Variant)\r\nfor j = 1 to 2\r\nx = #\r\n- x\r\nnext\r\nreturn x\r\nend sub\r\nm(2.5)", "2.5|double", ""},
        // a Sub's own variables: the script's x is none of them
        {"sub m(n As Variant)\r\nn = #\r\n- x\r\nreturn n\r\nend sub\r\nm(1)", "", "2行目 : エラー：x は未定義です"},
    }, "m");
    // with global Subs the target made by the first call is typed by then
    for (const char* script : {"sub m(n As Variant)\r\nw = #\r\nnot n\r\nreturn w\r\nend sub\r\nm(0) & m('a')",
                               "sub m(n As Variant)\r\nw = #\r\n- n\r\nreturn w\r\nend sub\r\nm(3) & m('a')"}) {
        const std::string value = std::string(script).find("not") != std::string::npos ? "1a|string" : "-3a|string";
        runTwoRunCases({
            {false, 64, 100000, script, value.c_str(), "", value.c_str(), ""},
            {true, 64, 100000, script, "", "3行目 : w integer に stringは 代入できません", "", "1行目 : Sub：m は定義済です "},
        });
    }
}

TEST(HashOntoSignedValues, AtEveryStepLimit)
{
    const std::string loop = kHead + "for i = 1 to 2\r\nw = #\r\nnot x\r\nnext\r\nw";
    runStepSweep({false, loop.c_str(), "2 3 4 5 6 6 6 7 8 7 8 7 9", "0|integer", "", "0|integer", ""});
    const std::string skipped = kHead + "if 0 then\r\nw = #\r\n- x\r\nend\r\nw = #\r\n- x\r\nw";
    runStepSweep({false, skipped.c_str(), "2 3 4 5 6 7 9 10", "-5|integer", "", "-5|integer", ""});
    runStepSweep({false, "sub m(n As Variant)\r\nw = #\r\n- n\r\nreturn w\r\nend sub\r\nm(3)", "6 2 3 3", "-3|integer", "",
                  "-3|integer", ""},
                 "m");
}

TEST(HashOntoSignedValues, AtTheNestingLimit)
{
    // each goto leaves its for open, the next one a level deeper
    const char* form = "c = 0\r\nk = 0\r\nx = 1\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < %d then goto top\r\n"
                       "w = #\r\n%s\r\nnext\r\nw";
    const char* const noNext = "10行目 : for文にnextがありません";
    const char* const tooDeep = "8行目 : エラー：式の入れ子が深すぎます";
    const struct {
        int k;
        const char* value;
        const char* error;
    } rows[] = {
            {397, "- x", noNext},
            {397, "not x", noNext},
            {397, "( x )", noNext},
            {397, "'a' & ( x )", noNext},
            {397, "((( x )))", tooDeep},
            {397, "x + (( nope ))", tooDeep},
            // what is read before the group fails first
            {397, "( nope )", "8行目 : エラー：nope は未定義です"},
            {397, "nope + ( x )", "8行目 : エラー：nope は未定義です"},
            {397, "x / 0 + ( 1 )", "8行目 : ゼロ除算エラー"},
            {398, "- x", noNext},
            {398, "not x", noNext},
            {398, "( x )", tooDeep},
            {398, "- ( x )", tooDeep},
            {398, "'a' & ( x )", tooDeep},
            {398, "( nope )", tooDeep},
            {398, "nope + ( x )", "8行目 : エラー：nope は未定義です"},
            {398, "x / 0 + ( 1 )", "8行目 : ゼロ除算エラー"},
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

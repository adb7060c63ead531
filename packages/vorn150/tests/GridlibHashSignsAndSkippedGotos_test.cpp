// "w = #\r\n- - x": a "#" passing over the line end onto a sign or a "not" after another fails as
// the operand after the first is read, on the "#"'s line, run or read skipping. Near the nesting
// limit a value after such a line end read skipping, and a one-line if's goto read skipping
// ("if c < 3 then goto top"), go as deep as the reader lets them: the goto's label is looked up
// all the same, and a value's group opened past the limit fails on its line unless something
// read before it fails first (a name found nowhere fails where it is read).
#include "StepLimitRows.h"

#include <string>
#include <vector>

namespace {

const std::string kHead = "x = 5\r\nk = 0\r\nz = 2\r\ns = 'q'\r\nd = 2.5\r\n";

} // namespace

TEST(HashSignsAndSkippedGotos, SignAfterSignFailsOnTheHashLine)
{
    const char* const syntax = "6行目 : 式の構文エラー";
    runAlikeRows(kHead, {
        {"w = #\r\n- - x\r\nw", "", syntax},
        {"w = #\r\nnot not x\r\nw", "", syntax},
        {"w = #\r\n- not x\r\nw", "", syntax},
        {"w = #\r\n+ - x\r\nw", "", syntax},
        {"w = #\r\nnot - - x\r\nw", "", syntax},
        {"w = #\r\nnot + not x\r\nw", "", syntax},
        {"w = #\r\n- -5\r\nw", "", syntax},
        // nothing after the second sign is read: a name found nowhere, a text target
        {"w = #\r\n- - nope\r\nw", "", syntax},
        {"x = #\r\nnot not s\r\nx", "", syntax},
        // one sign after the "not" is the operand's own
        {"w = #\r\nnot - x\r\nw", "0|integer", ""},
        // the line ends before the "#" are counted, the one after it never
        {"w =\r\n#\r\n- - x\r\nw", "", "7行目 : 式の構文エラー"},
        // read skipping it fails all the same
        {"if 0 then\r\nw = #\r\n- - x\r\nend\r\nw", "", "7行目 : 式の構文エラー"},
        {"do\r\nexit do\r\nw = #\r\nnot not x\r\nloop\r\nx", "", "8行目 : 式の構文エラー"},
        {"for i = 1 to 2\r\nw = #\r\n- - x\r\nnext\r\nw", "", "7行目 : 式の構文エラー"},
        // in either part of an if, a while's body, a for passing none
        {"if k then\r\nw = #\r\n- not x\r\nelse\r\nk = 1\r\nend if\r\nk", "", "7行目 : 式の構文エラー"},
        {"if 1 then\r\nk = 2\r\nelse\r\nw = #\r\n- -5\r\nend if\r\nk", "", "9行目 : 式の構文エラー"},
        {"while k < 1\r\nk = 1\r\nw =\r\n#\r\nnot + not x\r\nwend\r\nk", "", "9行目 : 式の構文エラー"},
        {"for i = 1 to 0\r\nw = #\r\n+ + d\r\nnext\r\nx", "", "7行目 : 式の構文エラー"},
        // one sign after a not: read on, the line below one short
        {"if 0 then\r\nw = #\r\nnot - x\r\nend\r\nw = nope", "", "9行目 : エラー：nope は未定義です"},
        {"for i = 1 to 2\r\nw = #\r\nnot - x\r\nnext\r\nw", "0|integer", ""},
    });
    runLocalAndGlobal({
        {"sub m(n As Variant)\r\nw = #\r\nnot not n\r\nreturn w\r\nend sub\r\nm(1)", "", "2行目 : 式の構文エラー"},
        {"sub m(n As Variant)\r\nif n then\r\nreturn 1\r\nend\r\nw = #\r\n- - n\r\nreturn w\r\nend sub\r\nm(1) & m(0)", "",
         "5行目 : 式の構文エラー"},
        {"sub m(n As Variant)\r\nfor i = 1 to 2\r\nif i < 2 then continue\r\nw = #\r\nnot not n\r\nnext\r\nreturn w\r\nend sub\r\nm(1)",
         "", "4行目 : 式の構文エラー"},
        {"sub m(n As Variant)\r\nwhile n < 3\r\nn = n + 1\r\nif n = 3 then\r\nw = #\r\n- - n\r\nend if\r\nwend\r\nreturn w\r\n"
         "end sub\r\nm(1)",
         "", "5行目 : 式の構文エラー"},
    }, "m");
}

TEST(HashSignsAndSkippedGotos, SignAfterSignAtEveryStepLimit)
{
    const std::string skipped = kHead + "do\r\nexit do\r\nw = #\r\nnot not x\r\nloop\r\nx";
    runStepSweep({false, skipped.c_str(), "2 3 4 5 6 7 7 8", "", "8行目 : 式の構文エラー", "", "8行目 : 式の構文エラー"});
    runStepSweep({false, "sub m(n As Variant)\r\nif n then\r\nreturn 1\r\nend\r\nw = #\r\n- - n\r\nreturn w\r\nend sub\r\nm(1) & m(0)",
                  "9 2 3 3 2 3 3 5", "", "5行目 : 式の構文エラー", "", "5行目 : 式の構文エラー"},
                 "m");
}

TEST(HashSignsAndSkippedGotos, AtTheNestingLimit)
{
    // each goto leaves its for open, the next one a level deeper; the innermost for reads its
    // body skipping once its pass is done
    const char* form = "c = 0\r\nk = 0\r\nx = 1\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < %d then goto top\r\n"
                       "%s\r\nnext\r\nw";
    const char* const noNext = "10行目 : for文にnextがありません";
    const char* const tooDeep = "8行目 : エラー：式の入れ子が深すぎます";
    const char* const ifTooDeep = "6行目 : エラー：式の入れ子が深すぎます";
    const struct {
        int k;
        const char* body;
        const char* error;
    } rows[] = {
            {397, "w = #\r\n- x", noNext},
            {397, "w = #\r\n( x )", noNext},
            {397, "w = #\r\n((x))", tooDeep},
            {397, "w = #\r\n'a' & ( x )", noNext},
            {397, "w = #\r\n'a' & (( x ))", tooDeep},
            {397, "w = #\r\n5 + ( x )", noNext},
            {397, "w = #\r\n- - x", "8行目 : 式の構文エラー"},
            {397, "w = #\r\n'a' & nope & ( x )", "8行目 : エラー：nope は未定義です"},
            {398, "w = #\r\n- x", noNext},
            {398, "w = #\r\n( x )", tooDeep},
            {398, "w = #\r\n'a' & ( x )", tooDeep},
            {398, "w = #\r\n5 + ( x )", tooDeep},
            {398, "w = #\r\n- - x", "8行目 : 式の構文エラー"},
            // what is read before the group fails first
            {398, "w = #\r\n'a' & nope & ( x )", "8行目 : エラー：nope は未定義です"},
            {397, "w = #\r\nnope + (( x ))", "8行目 : エラー：nope は未定義です"},
            {398, "w = #\r\nx & nope & ( 1 )", "8行目 : エラー：nope は未定義です"},
            {398, "w = #\r\n- nope + ( x )", "8行目 : エラー：nope は未定義です"},
            {398, "w = #\r\n'a' & x & ( nope )", tooDeep},
            {399, "w = #\r\n- x", ifTooDeep},
            {399, "w = #\r\n'a' & ( x )", ifTooDeep},
            // a skipped goto's label is looked up: one found nowhere, a variable's name
            {397, "w = #\r\n- x\r\nif x > 5 then goto top", "11行目 : for文にnextがありません"},
            {397, "w = #\r\n- x\r\nif x > 5 then goto nope", "9行目 : 未定義のラベル"},
            {398, "w = #\r\n- x\r\nif x > 5 then goto top", "11行目 : for文にnextがありません"},
            {398, "w = #\r\n- x\r\nif x > 5 then goto k", "9行目 : 未定義のラベル"},
            {399, "w = #\r\n- x\r\nif x > 5 then goto nope", ifTooDeep},
    };
    for (const auto& r : rows) {
        std::string script = form;
        script.replace(script.find("%d"), 2, std::to_string(r.k));
        script.replace(script.find("%s"), 2, r.body);
        SCOPED_TRACE(script);
        runTwoRunCases({
            {false, 64, 100000, script.c_str(), "", r.error, "", r.error},
            {true, 64, 100000, script.c_str(), "", r.error, "", "4行目 : label：top は定義済です "},
        });
    }
}

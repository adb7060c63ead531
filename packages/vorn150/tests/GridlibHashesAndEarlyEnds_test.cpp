// A value a "#" holds going on with an operator ("x = # -'a' + 2", "x = #\r\n5 + 1"), an
// assignment whose value starts with a name found nowhere before a list the reader never
// reads, a text's index where a "#" after its operand stands for a "," or a "/", and a Sub's
// argument led by a comment and an operator whose operand is a ")" a "#" stands for.
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace {

struct Row {
    const char* script;
    const char* value;
    const char* error;
};

// each row run twice with local Subs and twice with global ones, every run alike
void runAlike(const std::vector<Row>& rows)
{
    runAlikeBothWays(rows);
}

TEST(HashesGoingOn, HeldValueGoesOnWithAnOperator)
{
    runAlike({
        // the target's own value held, the rest applied to it as to any operand
        {"x = 5\r\nx = # -'a' + 2\r\nx", "7|integer", ""},
        {"x = 5\r\nx = # -'a' * 2 + 1\r\nx", "11|integer", ""},
        {"x = 5\r\nx = # -'a' = 5\r\nx", "1|integer", ""},
        {"x = 5\r\nk = 2\r\nx = # -'a' mod (k + 1)\r\nx", "2|integer", ""},
        {"x = 'q'\r\nx = # -'a' & 'z'\r\nx", "qz|string", ""},
        {"x = 'q'\r\nx = # -'a' + 2\r\nx", "q2|string", ""},
        // a delimiter read for the "#" is as empty an operand
        {"x = 5\r\nx = # 'a' ) + 1\r\nx", "6|integer", ""},
        {"x = 5\r\nx = # y , - 1\r\nx", "4|integer", ""},
        // the rest on a later line
        {"x = 5\r\nx = # -'a'\r\n+ 3\r\nx", "8|integer", ""},
        // a number after the line end the "#" passes over is the operand
        {"x = 1\r\nx = #\r\n5 + 1\r\nx", "6|integer", ""},
        {"x = 1\r\nx = #\r\n5 +\r\n1\r\nx", "6|integer", ""},
        {"x = 1\r\nx = #\r\n2.5 * 2\r\nx", "5|integer", ""},
        // that line end uncounted: the lines the errors name
        {"x = 1\r\nx = #\r\n5 + nope\r\nx", "", "2行目 : エラー：nope は未定義です"},
        {"x = 1\r\nx = #\r\n5 +\r\n\r\nnope\r\nx", "", "4行目 : エラー：nope は未定義です"},
        // a division made once the symbol after its divisor is read, over the line end
        {"x = 5\r\nx = # -'a' / 0\r\nx", "", "3行目 : ゼロ除算エラー"},
        {"x = 5\r\nx = # -'a' +\r\n1 / 0\r\nx", "", "4行目 : ゼロ除算エラー"},
        {"x = 5\r\nk = 0\r\nx = # -'a' / k + nope\r\nx", "", "3行目 : ゼロ除算エラー"},
    });
}

TEST(HashesGoingOn, NewTargetHoldsTheValueBefore)
{
    // the statement before left its value; global, the target kept from the first run
    runTwoRunCases({
        {false, 64, 100000, "k = 3\r\nw = # -'a' + 2\r\nw", "5|double", "", "5|double", ""},
        {true, 64, 100000, "k = 3\r\nw = # -'a' + 2\r\nw", "5|double", "", "7|double", ""},
        {false, 64, 100000, "k = 'r'\r\nw = # -'a' & 2\r\nw", "r2|string", "", "r2|string", ""},
        {true, 64, 100000, "k = 'r'\r\nw = # -'a' & 2\r\nw", "r2|string", "", "r22|string", ""},
    });
}

TEST(HashesGoingOn, InBlocksAndReadSkipping)
{
    runAlike({
        {"x = 3\r\nif 0 then\r\nx = # -'a' + 2\r\nend\r\nx", "3|integer", ""},
        {"x = 3\r\nif x then\r\nx = #\r\n5 * 2\r\nelse\r\nx = # -'a' + 2\r\nend\r\nx", "10|integer", ""},
        {"x = 3\r\nif x = 0 then\r\nx = #\r\n5 * 2\r\nelse\r\nx = # -'a' + 2\r\nend\r\nx", "5|integer", ""},
        {"s = ''\r\nx = 1\r\nfor i = 1 to 3\r\nx = # -'a' + i\r\ns = s & x & ','\r\nnext\r\ns", "2,4,7,|string", ""},
    });
    runLocalAndGlobal({
        {"sub f(n As Variant)\r\nn = # -'a' * 3\r\nreturn n\r\nend sub\r\nf(4) & f('a')", "",
         "3行目 : n string に doubleは 代入できません"},
        {"sub f(n As Variant)\r\nr = 1\r\nif n then\r\nr = #\r\n5 + n\r\nend if\r\nreturn r\r\nend sub\r\nf(4) & f(0)",
         "91|string", ""},
        {"sub f(n As Variant)\r\nr = #\r\n5 +\r\nnope\r\nreturn r\r\nend sub\r\nf(1)", "", "3行目 : エラー：nope は未定義です"},
        {"sub f(n As Variant)\r\nreturn n\r\nr = # -'a' + 2\r\nend sub\r\nf(1)", "1|integer", ""},
    }, "f");
}

TEST(HashesGoingOn, AtEveryStepLimit)
{
    runStepSweep({false, "x = 1\r\nx = #\r\n5 + 1\r\ny = x\r\ny", "2 3 4", "6|integer", "", "6|integer", ""});
    runStepSweep({false, "s = 0\r\nfor i = 1 to 2\r\ns = #\r\n5 + s\r\nnext\r\ns", "2 2 2 3 4 3 4 3 5", "10|integer", "",
                  "10|integer", ""});
    runStepSweep({false, "x = 5\r\nif x = 0 then\r\nx = 1\r\nelse\r\nx = # -'a'\r\n* 2 + x\r\nend\r\nx", "2 3 5 8",
                  "15|integer", "", "15|integer", ""});
    for (bool global : {false, true})
        runStepSweep({global,
                      "sub f(n As Variant)\r\nr = 1\r\nif n then\r\nr = #\r\n5 +\r\nn\r\nend if\r\nreturn r\r\nend sub\r\nf(4) & f(0)",
                      "10 2 3 4 6 7 7 2 3 4 6 7 7", "91|string", "", global ? "" : "91|string",
                      global ? "1行目 : Sub：f は定義済です " : ""});
}

TEST(HashesGoingOn, AtTheNestingLimit)
{
    // each goto leaves its for open, the next one a level deeper: the value read at the edge of
    // the limit, then one level past it
    const char* form = "c = 0\r\nk = 2\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < %d then goto top\r\n"
                       "x = # -'a' + (k)\r\nnext\r\nx";
    const struct {
        int k;
        const char* error;
    } rows[] = {{397, "9行目 : for文にnextがありません"}, {398, "7行目 : エラー：式の入れ子が深すぎます"}};
    for (const auto& r : rows) {
        std::string script = form;
        script.replace(script.find("%d"), 2, std::to_string(r.k));
        runTwoRunCases({
            {false, 64, 100000, script.c_str(), "", r.error, "", r.error},
            {true, 64, 100000, script.c_str(), "", r.error, "", "3行目 : label：top は定義済です "},
        });
    }
}

constexpr const char* kSubs = "sub h(a As Variant)\r\nreturn a\r\nend sub\r\nsub g(a As Variant, b As Variant)\r\nreturn b\r\nend sub\r\n"
                              "n = 1\r\n";

TEST(ValuesLedByNamesFoundNowhere, FailBeforeWhatFollows)
{
    std::vector<std::string> scripts;
    for (const char* body : {
             "y = nope & h(,\r\n1)\r\ny",
             "y =\r\n\r\nnope & h(, 1)\r\ny",
             "y = nope(,\r\n1)\r\ny",
             "y = nope.a & g(n,\r\n)\r\ny",
             "if n then\r\ny = nope + g(,\r\n1)\r\nend if\r\ny",
             "sub f(m As Variant)\r\ny = nope & h(,\r\n1)\r\nreturn y\r\nend sub\r\nf(1)",
             "n = nope & h(,\r\n1)\r\nn",
             // a Sub's name there is no name found nowhere: it is called, and wants its list
             "y = h & h(,\r\n1)\r\ny",
         })
        scripts.push_back(std::string(kSubs) + body);
    runLocalAndGlobal({
        {scripts[0].c_str(), "", "8行目 : エラー：nope は未定義です"},
        {scripts[1].c_str(), "", "10行目 : エラー：nope は未定義です"},
        {scripts[2].c_str(), "", "8行目 : エラー：nope は未定義です"},
        {scripts[3].c_str(), "", "8行目 : エラー：nope は未定義です"},
        {scripts[4].c_str(), "", "9行目 : エラー：nope は未定義です"},
        {scripts[5].c_str(), "", "9行目 : エラー：nope は未定義です"},
        {scripts[6].c_str(), "", "8行目 : エラー：nope は未定義です"},
        {scripts[7].c_str(), "", "8行目 : h：関数呼び出しに'('がありません"},
    }, "h");
    for (bool global : {false, true})
        runStepSweep({global, "sub h(a As Variant)\r\nreturn a\r\nend sub\r\nn = 1\r\nfor i = 1 to 2\r\ny =\r\nnope & h(,\r\n1)\r\nnext\r\ny",
                      "4 5 5 5 6", "", "7行目 : エラー：nope は未定義です", "",
                      global ? "1行目 : Sub：h は定義済です " : "7行目 : エラー：nope は未定義です"}, "h");
}

TEST(IndexesEndingAtAHash, CommaOrDivisionItStandsFor)
{
    const std::string head = "t = 'abcdef'\r\nn = 2\r\nk = 1\r\n";
    std::vector<std::string> scripts;
    for (const char* body : {
             "y = k & t(n # x , 1)\r\ny",
             "y = t(n # x ,\r\n\r\n1)\r\ny",
             "y = t(n # 'a' , 1)\r\ny",
             "y = t((n # x , 1))\r\ny",
             "if t(n # // nope\r\n1) = 1 then\r\ny = 1\r\nend if\r\ny",
             // a name that is found is divided by, and the index goes on from the comment's text
             "y = t(n # // k\r\n1)\r\ny",
         })
        scripts.push_back(head + body);
    runAlike({
        {scripts[0].c_str(), "", "4行目 : )がありません"},
        {scripts[1].c_str(), "", "4行目 : )がありません"},
        {scripts[2].c_str(), "", "4行目 : )がありません"},
        {scripts[3].c_str(), "", "4行目 : ')'がありません"},
        {scripts[4].c_str(), "", "4行目 : エラー：nope は未定義です"},
        {scripts[5].c_str(), "", "5行目 : )がありません"},
    });
}

TEST(ArgumentsEndingAtAHashAfterAComment, ListsCloseWantedPastIt)
{
    // a comment's empty operand, an operator, then a "#" standing for a ")": that ")" is read
    // as the operand, and the list's ")" is wanted at the symbol after it, past line ends
    const std::string head = "sub h(a As Variant)\r\nreturn a\r\nend sub\r\nsub g2(a As Variant, b As Variant)\r\nreturn b\r\nend sub\r\n"
                             "sub f()\r\nn = 2\r\nk = 1\r\n";
    const struct {
        const char* body;
        const char* lines;
        const char* error;
    } forms[] = {
        {"return g2(n, // c\r\n- # x) 'q'\r\nend sub\r\nf()", "4 7 13 8 9 10 10", "11行目 : g2：関数呼び出しに')'がありません"},
        {"y = g2(n, k, // c\r\n*\r\n#\r\n)\r\n\r\n5\r\nreturn y\r\nend sub\r\nf()", "4 7 18 8 9 10",
         "14行目 : g2：関数呼び出しに')'がありません"},
        {"return h(// c\r\n& # 'a')\r\nend sub\r\nf()", "4 7 13 8 9 10 10", "12行目 : h：関数呼び出しに')'がありません"},
        {"y = 1 & g2(n, // c\r\n< # x ) nope\r\nreturn y\r\nend sub\r\nf()", "4 7 14 8 9 10",
         "11行目 : g2：関数呼び出しに')'がありません"},
        // a "]" or a "," it stands for is read as that operand too, the "," no second argument
        {"return g2(n, // c\r\n+ # x ]\r\nend sub\r\nf()", "4 7 13 8 9 10 10", "12行目 : g2：関数呼び出しに')'がありません"},
        {"return g2(n, // c\r\n- # x , 1)\r\nend sub\r\nf()", "4 7 13 8 9 10 10", "11行目 : g2：関数呼び出しに')'がありません"},
        // beside them: an operator after it goes on with the value
        {"return g2(n, // c\r\n+ # x ) + 1\r\nend sub\r\nf()", "4 7 13 8 9 10 10", "12行目 : g2：関数呼び出しに')'がありません"},
    };
    for (const auto& f : forms) {
        const std::string script = head + f.body;
        for (bool global : {false, true})
            runStepSweep({global, script.c_str(), f.lines, "", f.error, "", global ? "1行目 : Sub：h は定義済です " : f.error}, "h");
    }
}

} // namespace

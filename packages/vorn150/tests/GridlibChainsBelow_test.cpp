// Values going on over line ends whose member chains are read after the last one ("x = 1 +\r\n
// SELF.ROWCOUNT"), in blocks, loops and Sub bodies: run, the value is computed on the chains' line
// and a failure names the line the reader stands on after them; read skipping, the line ends are
// crossed with the chains' dots and members, what the skipped reading leaves held staying so.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// assignments, values and returns run inside blocks, loops and Sub bodies
const std::vector<TwoRunCase> kRun = {
        {false, 64, 100000, "g = SELF\r\nfor i = 1 to 2\r\nx = i -\r\ng.ROWCOUNT\r\nnext\r\nx",
         "-7|double", "", "-7|double", ""},
        {true, 64, 100000, "g = SELF\r\nfor i = 1 to 2\r\nx = i -\r\ng.ROWCOUNT\r\nnext\r\nx",
         "-7|double", "", "-7|double", ""},
        {false, 64, 100000, "x = 'a'\r\nfor i = 1 to 2\r\nx = i -\r\nSELF.ROWCOUNT\r\nnext\r\nx",
         "", "5行目 : x string に doubleは 代入できません", "", "5行目 : x string に doubleは 代入できません"},
        {true, 64, 100000, "x = 'a'\r\nfor i = 1 to 2\r\nx = i -\r\nSELF.ROWCOUNT\r\nnext\r\nx",
         "", "5行目 : x string に doubleは 代入できません", "", "5行目 : x string に doubleは 代入できません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nx = n &\r\nSELF.NAME\r\nreturn x\r\nend sub\r\nf(2) & f(3)",
         "23|string", "", "23|string", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nx = n &\r\nSELF.NAME\r\nreturn x\r\nend sub\r\nf(2) & f(3)",
         "23|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "k = 3\r\nwhile k < 5\r\nk = k + 1\r\nx = k mod\r\n\r\nSELF.CELL(1, 2)\r\nwend\r\nx",
         "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 3\r\nwhile k < 5\r\nk = k + 1\r\nx = k mod\r\n\r\nSELF.CELL(1, 2)\r\nwend\r\nx",
         "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {false, 64, 100000, "if 1 then\r\nx = 3 + // c\r\nSELF.ROWCOUNT * 2\r\nend\r\nx",
         "6|double", "", "6|double", ""},
        {true, 64, 100000, "if 1 then\r\nx = 3 + // c\r\nSELF.ROWCOUNT * 2\r\nend\r\nx",
         "6|double", "", "6|double", ""},
        {false, 64, 100000, "if 1 then\r\nx = 1 +\r\n-SELF.COLCOUNT\r\nend\r\nx",
         "-3|double", "", "-3|double", ""},
        {true, 64, 100000, "if 1 then\r\nx = 1 +\r\n-SELF.COLCOUNT\r\nend\r\nx",
         "-3|double", "", "-3|double", ""},
        {false, 64, 100000, "if 1 then\r\nx = 1 +\r\nSELF.NOPE\r\nend",
         "", "3行目 : エラー：SELF は未定義です", "", "3行目 : エラー：SELF は未定義です"},
        {true, 64, 100000, "if 1 then\r\nx = 1 +\r\nSELF.NOPE\r\nend",
         "", "3行目 : エラー：SELF は未定義です", "", "3行目 : エラー：SELF は未定義です"},
        {false, 64, 100000, "if 1 then\r\nx = nope +\r\nSELF.ROWCOUNT\r\nend",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "if 1 then\r\nx = nope +\r\nSELF.ROWCOUNT\r\nend",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "if 1 then\r\nx = 1 / 0 +\r\nSELF.ROWCOUNT\r\nend",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "if 1 then\r\nx = 1 / 0 +\r\nSELF.ROWCOUNT\r\nend",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "for i = 1 to 2\r\nx = i +\r\nSELF.CELL(1, nope)\r\nnext",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "for i = 1 to 2\r\nx = i +\r\nSELF.CELL(1, nope)\r\nnext",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then\r\nreturn 1 +\r\nSELF.ROWCOUNT\r\nend\r\nreturn 0\r\nend sub\r\nf(1) & f(0)",
         "100|string", "", "100|string", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nif n then\r\nreturn 1 +\r\nSELF.ROWCOUNT\r\nend\r\nreturn 0\r\nend sub\r\nf(1) & f(0)",
         "100|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "for i = 1 to 2\r\nreturn i *\r\nSELF.COLCOUNT\r\nnext",
         "4|double", "", "4|double", ""},
        {true, 64, 100000, "for i = 1 to 2\r\nreturn i *\r\nSELF.COLCOUNT\r\nnext",
         "4|double", "", "4|double", ""},
        {false, 64, 100000, "if 1 then\r\n'a' &\r\nSELF.NAME\r\nend",
         "a|string", "", "a|string", ""},
        {true, 64, 100000, "if 1 then\r\n'a' &\r\nSELF.NAME\r\nend",
         "a|string", "", "a|string", ""},
        {false, 64, 100000, "sub f(n As Integer) As Integer\r\nreturn n +\r\nSELF.ROWCOUNT\r\nend sub\r\nx = 'a'\r\nx = f(2)\r\nx",
         "", "7行目 : x string に doubleは 代入できません", "", "7行目 : x string に doubleは 代入できません"},
        {true, 64, 100000, "sub f(n As Integer) As Integer\r\nreturn n +\r\nSELF.ROWCOUNT\r\nend sub\r\nx = 'a'\r\nx = f(2)\r\nx",
         "", "7行目 : x string に doubleは 代入できません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f()\r\nreturn 5 <\r\nSELF.NOPE\r\nend sub\r\nf()",
         "", "3行目 : エラー：SELF は未定義です", "", "3行目 : エラー：SELF は未定義です"},
        {true, 64, 100000, "sub f()\r\nreturn 5 <\r\nSELF.NOPE\r\nend sub\r\nf()",
         "", "3行目 : エラー：SELF は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "if 1 then\r\nSELF.NAME = 'n' &\r\nSELF.ROWCOUNT\r\nend\r\nSELF.NAME",
         "n9|string", "", "n9|string", ""},
        {true, 64, 100000, "if 1 then\r\nSELF.NAME = 'n' &\r\nSELF.ROWCOUNT\r\nend\r\nSELF.NAME",
         "n9|string", "", "n9|string", ""},
        // a member target on its line, its value going on below
        {false, 64, 100000, "g = SELF\r\nfor i = 1 to 2\r\ng.NAME = 'n' & i &\r\nSELF.ROWCOUNT\r\nnext\r\nSELF.NAME",
         "n29|string", "", "n29|string", ""},
        {true, 64, 100000, "g = SELF\r\nfor i = 1 to 2\r\ng.NAME = 'n' & i &\r\nSELF.ROWCOUNT\r\nnext\r\nSELF.NAME",
         "n29|string", "", "n29|string", ""},
        {false, 64, 100000, "if 1 then\r\nSELF.CELLS(1, 2).TEXT = 'x' &\r\nSELF.CELLS(1, 2).TEXT & 'y'\r\nend\r\nSELF.CELL(1, 2)",
         "x|string", "", "x|string", ""},
        {true, 64, 100000, "if 1 then\r\nSELF.CELLS(1, 2).TEXT = 'x' &\r\nSELF.CELLS(1, 2).TEXT & 'y'\r\nend\r\nSELF.CELL(1, 2)",
         "x|string", "", "x|string", ""},
        {false, 64, 100000, "sub m(n As Variant)\r\nif n then\r\nSELF.NAME = 2 +\r\nSELF.NOPE\r\nend\r\nreturn SELF.NAME\r\nend sub\r\nm(0) & '|' & m(1)",
         "", "4行目 : エラー：SELF は未定義です", "", "4行目 : エラー：SELF は未定義です"},
        {true, 64, 100000, "sub m(n As Variant)\r\nif n then\r\nSELF.NAME = 2 +\r\nSELF.NOPE\r\nend\r\nreturn SELF.NAME\r\nend sub\r\nm(0) & '|' & m(1)",
         "", "4行目 : エラー：SELF は未定義です", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 100000, "k = 3\r\nif 0 then\r\nSELF.NAME = k *\r\nSELF.CELL(1, 2)\r\nend\r\nk",
         "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "k = 3\r\nif 0 then\r\nSELF.NAME = k *\r\nSELF.CELL(1, 2)\r\nend\r\nk",
         "3|integer", "", "3|integer", ""},
};

// read skipping: parts not taken, loops that never pass, Subs whose parts are passed over
const std::vector<TwoRunCase> kSkipped = {
        {false, 64, 100000, "x = 4\r\nif 0 then\r\n1 +\r\nSELF.ROWCOUNT\r\nend",
         "4|integer", "", "4|integer", ""},
        {true, 64, 100000, "x = 4\r\nif 0 then\r\n1 +\r\nSELF.ROWCOUNT\r\nend",
         "4|integer", "", "4|integer", ""},
        {false, 64, 100000, "if 0 then\r\n'a' &\r\nSELF.\r\nend",
         "", "4行目 : if文のElse又はEndがありません", "", "4行目 : if文のElse又はEndがありません"},
        {true, 64, 100000, "if 0 then\r\n'a' &\r\nSELF.\r\nend",
         "", "4行目 : if文のElse又はEndがありません", "", "4行目 : if文のElse又はEndがありません"},
        {false, 64, 100000, "g = SELF\r\nif 0 then\r\n-2 *\r\ng.ROWCOUNT\r\nend",
         "|grid", "", "|grid", ""},
        {true, 64, 100000, "g = SELF\r\nif 0 then\r\n-2 *\r\ng.ROWCOUNT\r\nend",
         "|grid", "", "|grid", ""},
        {false, 64, 100000, "if 0 then\r\nreturn 1 +\r\nSELF.ROWCOUNT\r\nend",
         "|error", "", "|error", ""},
        {true, 64, 100000, "if 0 then\r\nreturn 1 +\r\nSELF.ROWCOUNT\r\nend",
         "|error", "", "|error", ""},
        {false, 64, 100000, "while 0\r\n1 +\r\nSELF.ROWCOUNT\r\nwend",
         "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "while 0\r\n1 +\r\nSELF.ROWCOUNT\r\nwend",
         "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "for i = 1 to 0\r\n'q' &\r\nSELF.CELLS(1, 2).TEXT\r\nnext",
         "", "3行目 : '.' は数値ではありません", "", "3行目 : '.' は数値ではありません"},
        {true, 64, 100000, "for i = 1 to 0\r\n'q' &\r\nSELF.CELLS(1, 2).TEXT\r\nnext",
         "", "3行目 : '.' は数値ではありません", "", "3行目 : '.' は数値ではありません"},
        {false, 64, 100000, "if 0 then\r\nx = 1 +\r\nSELF.ROWCOUNT\r\nend\r\nx",
         "", "5行目 : エラー：x は未定義です", "", "5行目 : エラー：x は未定義です"},
        {true, 64, 100000, "if 0 then\r\nx = 1 +\r\nSELF.ROWCOUNT\r\nend\r\nx",
         "", "5行目 : エラー：x は未定義です", "", "5行目 : エラー：x は未定義です"},
        {false, 64, 100000, "k = 3\r\nif 0 then\r\nx = nope +\r\nSELF.ROWCOUNT\r\nend\r\nk",
         "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "k = 3\r\nif 0 then\r\nx = nope +\r\nSELF.ROWCOUNT\r\nend\r\nk",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "if 1 then\r\nx = 1\r\nelse\r\nx = 2 *\r\nSELF.NOPE\r\nend\r\nx",
         "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "if 1 then\r\nx = 1\r\nelse\r\nx = 2 *\r\nSELF.NOPE\r\nend\r\nx",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then\r\n7 +\r\nSELF.NAME\r\nend\r\nend sub\r\nf(0) & '|' & f(1)",
         "||string", "", "||string", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nif n then\r\n7 +\r\nSELF.NAME\r\nend\r\nend sub\r\nf(0) & '|' & f(1)",
         "||string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then\r\nreturn 7 +\r\nSELF.NAME\r\nend\r\nreturn 'z'\r\nend sub\r\nf(0) & '|' & f(1)",
         "z|7|string", "", "z|7|string", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nif n then\r\nreturn 7 +\r\nSELF.NAME\r\nend\r\nreturn 'z'\r\nend sub\r\nf(0) & '|' & f(1)",
         "z|7|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nfor i = 1 to n\r\nx = 'q' &\r\nSELF.CELLS(1, 2).TEXT\r\nnext\r\nreturn x\r\nend sub\r\nf(0) & '|' & f(2)",
         "", "4行目 : '.' は数値ではありません", "", "4行目 : '.' は数値ではありません"},
        {true, 64, 100000, "sub f(n As Variant)\r\nfor i = 1 to n\r\nx = 'q' &\r\nSELF.CELLS(1, 2).TEXT\r\nnext\r\nreturn x\r\nend sub\r\nf(0) & '|' & f(2)",
         "", "4行目 : '.' は数値ではありません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nwhile n > 0\r\nn = n - 1\r\nreturn 2 +\r\nSELF.\r\nwend\r\nreturn n\r\nend sub\r\nf(0) & '|' & f(2)",
         "", "8行目 : 構文エラー", "", "8行目 : 構文エラー"},
        {true, 64, 100000, "sub f(n As Variant)\r\nwhile n > 0\r\nn = n - 1\r\nreturn 2 +\r\nSELF.\r\nwend\r\nreturn n\r\nend sub\r\nf(0) & '|' & f(2)",
         "", "8行目 : 構文エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f()\r\nx = 1 +\r\nSELF.NOPE\r\nend sub\r\n5",
         "5|integer", "", "5|integer", ""},
        {true, 64, 100000, "sub f()\r\nx = 1 +\r\nSELF.NOPE\r\nend sub\r\n5",
         "5|integer", "", "", "1行目 : Sub：f は定義済です "},
        // statements and returns led by a name
        {false, 64, 100000, "k = 3\r\nif 0 then\r\nk +\r\nSELF.ROWCOUNT\r\nend\r\nk",
         "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "k = 3\r\nif 0 then\r\nk +\r\nSELF.ROWCOUNT\r\nend\r\nk",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "g = SELF\r\nx = 7\r\nif 0 then\r\nx &\r\ng.NAME\r\nend",
         "7|integer", "", "7|integer", ""},
        {true, 64, 100000, "g = SELF\r\nx = 7\r\nif 0 then\r\nx &\r\ng.NAME\r\nend",
         "7|integer", "", "7|integer", ""},
        {false, 64, 100000, "sub m(n As Variant)\r\nif n then\r\nreturn n +\r\nSELF.ROWCOUNT\r\nend\r\nreturn 'z'\r\nend sub\r\nm(0) & '|' & m(1)",
         "z|10|string", "", "z|10|string", ""},
        {true, 64, 100000, "sub m(n As Variant)\r\nif n then\r\nreturn n +\r\nSELF.ROWCOUNT\r\nend\r\nreturn 'z'\r\nend sub\r\nm(0) & '|' & m(1)",
         "z|10|string", "", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 100000, "sub m(n As Variant)\r\nfor i = 1 to n\r\nn mod\r\n-SELF.COLCOUNT\r\nnext\r\nend sub\r\nm(0) & '|' & m(2)",
         "||string", "", "||string", ""},
        {true, 64, 100000, "sub m(n As Variant)\r\nfor i = 1 to n\r\nn mod\r\n-SELF.COLCOUNT\r\nnext\r\nend sub\r\nm(0) & '|' & m(2)",
         "||string", "", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 100000, "g = SELF\r\nif 0 then\r\ng.NAME +\r\nSELF.NOPE\r\nend\r\ng.NAME",
         "|string", "", "|string", ""},
        {true, 64, 100000, "g = SELF\r\nif 0 then\r\ng.NAME +\r\nSELF.NOPE\r\nend\r\ng.NAME",
         "|string", "", "|string", ""},
};

// a fresh interpreter under each step limit from 1 on: the line each limit names, then what the
// run gives once none strikes
struct LimitRow {
    const char* script;
    // Line numbers parted by blanks, counted from 1 over the script: the n-th number belongs to
    // step limit n. Nine numbers mean that limits 1 to 9 strike and limit 10 is the first to let
    // the script end by itself, so one number too many or too few moves the point where value and
    // error are expected.
    const char* lines;
    // The result as text, a bar and the type name, or empty where the script itself ends in an
    // error. An empty result of a run that did not fail still carries its bar and type, so the two
    // cases stay apart.
    const char* value;
    // The message the script gives of its own accord once the steps suffice, without its closing
    // line ends; empty where it ends with a value.
    const char* error;
};

const std::vector<LimitRow> kStepLimits = {
        {"sub f(n As Variant)\r\nif n then\r\nreturn 1 +\r\nSELF.ROWCOUNT\r\nend\r\nreturn 0\r\nend sub\r\nf(1) & f(0)",
         "8 2 3 3 2 3 3 6 6", "100|string", ""},
        {"x = 0\r\nfor i = 1 to 3\r\nif i = 2 then\r\n'a' &\r\nSELF.NAME\r\nend\r\nx = x +\r\nSELF.ROWCOUNT\r\nnext\r\nx",
         "2 2 2 3 4 7 9 3 4 7 9 3 4 7 9 3 4 7 10", "27|integer", ""},
        {"k = 3\r\nif 0 then\r\nx = k +\r\nSELF.ROWCOUNT\r\n5 *\r\nSELF.COLCOUNT\r\nend\r\nk",
         "2 3 5 8", "3|integer", ""},
        {"sub f(n As Variant)\r\nfor i = 1 to n\r\nx = 'q' &\r\nSELF.CELLS(1, 2).TEXT\r\nnext\r\nreturn x\r\nend sub\r\nf(0) & '|' & f(2)",
         "8 2 2 2 3", "", "4行目 : '.' は数値ではありません"},
        // a member's arguments naming a variable after the last line end
        {"g = SELF\r\nk = 3\r\nif 0 then\r\nx = 1 +\r\ng.CELL(1, nope)\r\nend\r\nk",
         "2 3 4 7", "3|integer", ""},
        {"g = SELF\r\nfor i = 1 to 0\r\nx = i -\r\ng.CELL(1, nope)\r\nnext\r\ni",
         "2 2 2 3 6", "1|integer", ""},
        // led by a name
        {"k = 3\r\nfor i = 1 to 2\r\nif i = 2 then\r\nk +\r\nSELF.ROWCOUNT\r\nend\r\nnext\r\nk",
         "2 2 2 3 4 7 3 4 7 3 4 8", "3|integer", ""},
        {"sub m(n As Variant)\r\nif n then\r\nreturn n &\r\nSELF.NAME\r\nend\r\nreturn 'z'\r\nend sub\r\nm(0) & '|' & m(1)",
         "8 2 3 3 6 6 2 3 3", "z|1|string", ""},
};

// the chain inside k parentheses: the deepest that reads (both runs leave value or error) and
// one deeper (deepError)
struct DeepRow {
    // The marked group stands on the line below an operator, so the parentheses open only after
    // the reader has crossed the line end.
    const char* text; // "[[e]]": e inside the parentheses
    // Each body around the statement takes one level away: 397 inside a single if block, 396 where
    // an if or a for stands inside a Sub. The test also builds fits + 1, so the number has to be
    // the exact edge and not merely a depth that works.
    int fits;
    // The word after the bar is a type name, also where it reads "error": "|error" with an empty
    // error field is a run that did not fail and left no value.
    const char* value;
    const char* error;
    const char* deepError;
};

// The third row runs its group and gives 1 + 9 = 10. The others meet theirs while skipping,
// through a condition of 0 or a loop without passes, so the nesting limit is checked for text that
// is never computed too.
const std::vector<DeepRow> kDeep = {
        {"if 0 then\r\n1 +\r\n[[SELF.ROWCOUNT]]\r\nend", 397, "|error", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(n As Variant)\r\nif n then\r\nreturn 1 +\r\n[[SELF.ROWCOUNT]]\r\nend\r\nend sub\r\nf(0)", 396, "|variant", "", "4行目 : エラー：式の入れ子が深すぎます"},
        {"if 1 then\r\nx = 1 +\r\n[[SELF.ROWCOUNT]]\r\nend\r\nx", 397, "10|double", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(n As Variant)\r\nfor i = 1 to n\r\nx = 'a' &\r\n[[SELF.NAME]]\r\nnext\r\nreturn x\r\nend sub\r\nf(0) & f(1)", 396, "", "6行目 : エラー：x は未定義です", "4行目 : エラー：式の入れ子が深すぎます"},
};

} // namespace

TEST(GridlibChainsBelow, RunInBlocksLoopsAndSubs)
{
    runTwoRunCases(kRun);
}

// Skipped text must neither compute nor assign: "x = nope +" in a branch not taken raises nothing,
// x stays undefined after it, and a value held before the block is still the script's result. The
// text is read nevertheless, so a chain ending in a bare dot takes the "end" below it as its
// member, and the if is then reported as unclosed.
TEST(GridlibChainsBelow, ReadSkipping)
{
    runTwoRunCases(kSkipped);
}

// Raises the limit one step at a time, which pins both the number of steps and their order; a
// single run with a high limit would show neither.
TEST(GridlibChainsBelow, StepLimits)
{
    for (const LimitRow& r : kStepLimits) {
        // Element i is the message for limit i + 1; the offset holds through the whole loop below.
        std::vector<std::string> want;
        std::istringstream in(r.lines);
        for (std::string n; in >> n;)
            want.push_back(n + "行目 : エラー：実行ステップ数の上限を超えました");
        // Goes one past the last element on purpose: the extra pass is the one in which no limit
        // strikes.
        for (std::size_t i = 0; i <= want.size(); ++i) {
            // Grid and interpreter are made anew for each limit, so that steps, variables, Subs or
            // cells changed by a run cut short do not reach the next one. The grid is declared
            // first and so outlives the interpreter that points to it.
            MemGrid g(1, 1);
            // Has to come before the run, as the rows count on the filled sheet: the second script
            // adds ROWCOUNT in three passes and expects 27, which is 3 times 9.
            fillCaptioned(g);
            TGridCalc calc;
            calc.grid = &g;
            calc.steplimit = (long long)(i + 1);
            const TSymbol v = calc.runtext(QString::fromUtf8(r.script), QStringLiteral("test"), false);
            QString value, type;
            TGridCalc::getret(&v, value, type);
            // Taken whether or not the error flag is set, so the pass that ends with a value also
            // proves that no message was left behind.
            QString e = calc.errtext;
            // The rows hold messages without closing line ends. Only whole CRLF pairs at the end
            // are taken off; a line end between two messages stays and makes the comparison fail.
            while (e.endsWith(QLatin1String("\r\n")))
                e.chop(2);
            // After an error the value is dropped, whatever the returned symbol holds, and the
            // empty text matches what the rows give for a failure.
            const QString got = calc.errorflag ? QString() : value + QLatin1Char('|') + type;
            const bool last = i == want.size();
            EXPECT_EQ(got.toStdString(), last ? r.value : "") << "limit " << i + 1 << ": " << r.script;
            // want[i] is evaluated only when this is not the last pass; on the last one i equals
            // want.size() and there is no such element. The limit and the script are printed
            // because many passes share this line.
            EXPECT_EQ(e.toStdString(), last ? r.error : want[i]) << "limit " << i + 1 << ": " << r.script;
        }
    }
}

// Runs each row at its last depth and one deeper, so a limit that moves either way fails: a lower
// one breaks the first script of the pair, a higher one the second.
TEST(GridlibChainsBelow, NearTheNestingLimit)
{
    // Filled completely before any c_str() is taken from it and left unchanged until the cases
    // have run; a push_back in between could move the strings and leave earlier pointers dangling.
    std::vector<std::string> scripts;
    for (const DeepRow& r : kDeep)
        for (int k : {r.fits, r.fits + 1})
            scripts.push_back(nestedText(r.text, k));
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        // Two scripts were pushed for each row, the fitting one first. Script 5 thus belongs to
        // row 5 / 2 = 2 and, being odd, is the one with 397 + 1 = 398 parentheses that must fail.
        const DeepRow& r = kDeep[i / 2];
        const bool fits = i % 2 == 0;
        const char* value = fits ? r.value : "";
        const char* error = fits ? r.error : r.deepError;
        // The flag is false, so the rows that define a Sub can run twice with the same outcome,
        // and one value and one error serve for both runs.
        cases.push_back({false, 64, 100000, scripts[i].c_str(), value, error, value, error});
    }
    runTwoRunCases(cases);
}

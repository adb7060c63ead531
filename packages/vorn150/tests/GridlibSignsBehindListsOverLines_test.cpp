// A sign right after a sign behind groups and lists that go on over line ends fails on the
// sign's line, running and read skipping, in statements, returns and assignments. Running, a
// list whose name is found nowhere, or names a variable that is neither a string nor an array,
// fails first, at that name's line; a string's list is read as its index, and a built-in
// taking arguments reads them as a Sub does.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kOverLines = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = h(\r\n- -1, 2)",
         "", "18行目 : 式の構文エラー", "", "18行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = h(\r\n- -1, 2)",
         "", "18行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = o(\r\n\r\no(+ -t))",
         "", "19行目 : 式の構文エラー", "", "19行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = o(\r\n\r\no(+ -t))",
         "", "19行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nh(\r\n- -1, 2)",
         "", "18行目 : 式の構文エラー", "", "18行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nh(\r\n- -1, 2)",
         "", "18行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\n(\r\n(- +1))",
         "", "18行目 : 式の構文エラー", "", "18行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\n(\r\n(- +1))",
         "", "18行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nreturn o(\r\n- -1)",
         "", "18行目 : 式の構文エラー", "", "18行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nreturn o(\r\n- -1)",
         "", "18行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nsub m(n As Variant)\r\nreturn h(\r\n- -n, 2)\r\nend sub\r\nm(1)",
         "", "19行目 : 式の構文エラー", "", "19行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nsub m(n As Variant)\r\nreturn h(\r\n- -n, 2)\r\nend sub\r\nm(1)",
         "", "19行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = o(\r\nnope(- -1))",
         "", "18行目 : エラー：nope は未定義です", "", "18行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = o(\r\nnope(- -1))",
         "", "18行目 : エラー：nope は未定義です", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = nope(- -1)",
         "", "17行目 : エラー：nope は未定義です", "", "17行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = nope(- -1)",
         "", "17行目 : エラー：nope は未定義です", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nnope(- -1)",
         "", "17行目 : エラー：nope は未定義です", "", "17行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nnope(- -1)",
         "", "17行目 : エラー：nope は未定義です", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nreturn o(\r\nnope(- -1))",
         "", "18行目 : エラー：nope は未定義です", "", "18行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nreturn o(\r\nnope(- -1))",
         "", "18行目 : エラー：nope は未定義です", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = o(\r\nc(- -1))",
         "", "18行目 : 配列ではありません", "", "18行目 : 配列ではありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = o(\r\nc(- -1))",
         "", "18行目 : 配列ではありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nc(\r\n- -1)",
         "", "17行目 : 配列ではありません", "", "17行目 : 配列ではありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nc(\r\n- -1)",
         "", "17行目 : 配列ではありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nreturn c(- -1)",
         "", "17行目 : 配列ではありません", "", "17行目 : 配列ではありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nreturn c(- -1)",
         "", "17行目 : 配列ではありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = o(t(- -1))",
         "", "17行目 : 式の構文エラー", "", "17行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = o(t(- -1))",
         "", "17行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = h(o(nope(- -1)), g())",
         "", "17行目 : エラー：nope は未定義です", "", "17行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = h(o(nope(- -1)), g())",
         "", "17行目 : エラー：nope は未定義です", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = o(hh(\r\nnope(- -1)))",
         "", "17行目 : o：関数呼び出しに')'がありません", "", "17行目 : o：関数呼び出しに')'がありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = o(hh(\r\nnope(- -1)))",
         "", "17行目 : o：関数呼び出しに')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = o(o(o(o(o(o(o(o(o(o(o(o(o(o(o(o(nope(- -1)))))))))))))))))",
         "", "17行目 : エラー：nope は未定義です", "", "17行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = o(o(o(o(o(o(o(o(o(o(o(o(o(o(o(o(nope(- -1)))))))))))))))))",
         "", "17行目 : エラー：nope は未定義です", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nif 0 then\r\nx = h(\r\n- -1, 2)\r\nend\r\nc",
         "", "19行目 : 式の構文エラー", "", "19行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nif 0 then\r\nx = h(\r\n- -1, 2)\r\nend\r\nc",
         "", "19行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nif 0 then\r\nreturn o(\r\n\r\n+ -1)\r\nend\r\nc",
         "", "20行目 : 式の構文エラー", "", "20行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nif 0 then\r\nreturn o(\r\n\r\n+ -1)\r\nend\r\nc",
         "", "20行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nif 0 then\r\nx = o(\r\nnope(- -1))\r\nend\r\nc",
         "", "19行目 : 式の構文エラー", "", "19行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nif 0 then\r\nx = o(\r\nnope(- -1))\r\nend\r\nc",
         "", "19行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nsub m(n As Variant)\r\nx = o(\r\nzz(- -1))\r\nreturn x\r\nend sub\r\nm(1)",
         "", "19行目 : エラー：zz は未定義です", "", "19行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nsub m(n As Variant)\r\nx = o(\r\nzz(- -1))\r\nreturn x\r\nend sub\r\nm(1)",
         "", "19行目 : エラー：zz は未定義です", "", "2行目 : Sub：g は定義済です "},
};

// near the nesting limit, in a Sub called from deep recursion: the last depth that reaches the
// name, and one deeper, where the nesting fails first
const std::vector<TwoRunCase> kNearTheLimit = {
        {true, 300, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nsub w(n As Variant)\r\nif n > 0 then\r\nreturn w(n - 1)\r\nend\r\nx = o(o(o(o(o(o(o(o(o(o(o(o(\r\nnope(- -1)))))))))))))\r\nreturn 5\r\nend sub\r\nw(128)",
         "", "22行目 : エラー：nope は未定義です", "", "2行目 : Sub：g は定義済です "},
        {true, 300, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nsub w(n As Variant)\r\nif n > 0 then\r\nreturn w(n - 1)\r\nend\r\nx = o(o(o(o(o(o(o(o(o(o(o(o(\r\nnope(- -1)))))))))))))\r\nreturn 5\r\nend sub\r\nw(129)",
         "", "21行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：g は定義済です "},
};

// the step each fails at, after the passes and calls before it
const std::vector<StepSweep> kOverLinesSteps = {
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nfor i = 1 to 2\r\nx = o(i)\r\nnext\r\nx = h(o(\r\nnope(- -1)), 1)",
         "2 6 10 13 16 17 17 17 18 14 14 19 18 14 14 19 18 20", "", "21行目 : エラー：nope は未定義です", "", "21行目 : エラー：nope は未定義です"},
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nsub m(n As Variant)\r\nc = c + 1\r\nreturn o(\r\nc(- -1))\r\nend sub\r\nfor i = 1 to 2\r\nx = g\r\nnext\r\nm(1)",
         "2 6 10 13 16 17 22 22 22 23 3 4 4 24 23 3 4 4 24 23 25 18 19 19", "", "20行目 : 配列ではありません", "", "20行目 : 配列ではありません"},
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nwhile c < 2\r\nx = g\r\nwend\r\nreturn h(\r\n\r\n- -c, 1)",
         "2 6 10 13 16 17 18 3 4 4 19 18 3 4 4 19 18 20 20", "", "22行目 : 式の構文エラー", "", "22行目 : 式の構文エラー"},
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nfor i = 1 to 2\r\nx = o(i)\r\nnext\r\nif 0 then\r\nx = h(o(\r\n\r\n- -1), 2)\r\nend\r\nc",
         "2 6 10 13 16 17 17 17 18 14 14 19 18 14 14 19 18 20 21", "", "23行目 : 式の構文エラー", "", "23行目 : 式の構文エラー"},
};

// behind a built-in's list, read as a Sub's is: its arguments before it is called
const std::vector<TwoRunCase> kBuiltinLists = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = LEN(- -1)",
         "", "17行目 : 式の構文エラー", "", "17行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = LEN(- -1)",
         "", "17行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = LEN(\r\n- -1)",
         "", "18行目 : 式の構文エラー", "", "18行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = LEN(\r\n- -1)",
         "", "18行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = o(TRIM(\r\n+ -t))",
         "", "18行目 : 式の構文エラー", "", "18行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = o(TRIM(\r\n+ -t))",
         "", "18行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nLEN(o(- -1))",
         "", "17行目 : 式の構文エラー", "", "17行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nLEN(o(- -1))",
         "", "17行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nreturn STR(\r\n(- -1))",
         "", "18行目 : 式の構文エラー", "", "18行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nreturn STR(\r\n(- -1))",
         "", "18行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = TRIM(o(\r\nnope(- -1)))",
         "", "18行目 : エラー：nope は未定義です", "", "18行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = TRIM(o(\r\nnope(- -1)))",
         "", "18行目 : エラー：nope は未定義です", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = LEN(c(- -1))",
         "", "17行目 : 配列ではありません", "", "17行目 : 配列ではありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = LEN(c(- -1))",
         "", "17行目 : 配列ではありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = LEN(t(- -1))",
         "", "17行目 : 式の構文エラー", "", "17行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = LEN(t(- -1))",
         "", "17行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {true, 300, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nsub w(n As Variant)\r\nif n > 0 then\r\nreturn w(n - 1)\r\nend\r\nx = LEN(TRIM(LEN(TRIM(LEN(TRIM(LEN(TRIM(LEN(TRIM(LEN(TRIM(- -1))))))))))))\r\nreturn 5\r\nend sub\r\nw(128)",
         "", "21行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {true, 300, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nsub w(n As Variant)\r\nif n > 0 then\r\nreturn w(n - 1)\r\nend\r\nx = LEN(TRIM(LEN(TRIM(LEN(TRIM(LEN(TRIM(LEN(TRIM(LEN(TRIM(- -1))))))))))))\r\nreturn 5\r\nend sub\r\nw(129)",
         "", "21行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：g は定義済です "},
};

const std::vector<StepSweep> kBuiltinListSteps = {
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nfor i = 1 to 2\r\nx = o(i)\r\nnext\r\nx = LEN(o(\r\nTRIM(- -c)))",
         "2 6 10 13 16 17 17 17 18 14 14 19 18 14 14 19 18 20", "", "21行目 : 式の構文エラー", "", "21行目 : 式の構文エラー"},
};

// behind a string's list, its index read as an argument is
const std::vector<TwoRunCase> kIndexLists = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = t(- -1)",
         "", "17行目 : 式の構文エラー", "", "17行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = t(- -1)",
         "", "17行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nt(\r\n- -1)",
         "", "18行目 : 式の構文エラー", "", "18行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nt(\r\n- -1)",
         "", "18行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nreturn o(t(\r\n+ -1))",
         "", "18行目 : 式の構文エラー", "", "18行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nreturn o(t(\r\n+ -1))",
         "", "18行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = t(o(LEN(- -1)))",
         "", "17行目 : 式の構文エラー", "", "17行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = t(o(LEN(- -1)))",
         "", "17行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = t(c(- -1))",
         "", "17行目 : 配列ではありません", "", "17行目 : 配列ではありません"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = t(c(- -1))",
         "", "17行目 : 配列ではありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = t(\r\nnope(- -1))",
         "", "18行目 : エラー：nope は未定義です", "", "18行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nx = t(\r\nnope(- -1))",
         "", "18行目 : エラー：nope は未定義です", "", "2行目 : Sub：g は定義済です "},
        {true, 300, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nsub w(n As Variant)\r\nif n > 0 then\r\nreturn w(n - 1)\r\nend\r\nx = t(t(t(t(t(t(t(t(t(t(t(t(- -1))))))))))))\r\nreturn 5\r\nend sub\r\nw(128)",
         "", "21行目 : 式の構文エラー", "", "2行目 : Sub：g は定義済です "},
        {true, 300, 100000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub o(a As Variant)\r\nreturn a\r\nend sub\r\nt = 'ab'\r\nsub w(n As Variant)\r\nif n > 0 then\r\nreturn w(n - 1)\r\nend\r\nx = t(t(t(t(t(t(t(t(t(t(t(t(- -1))))))))))))\r\nreturn 5\r\nend sub\r\nw(129)",
         "", "21行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：g は定義済です "},
};

} // namespace

TEST(SignsBehindListsOverLines, Forms)
{
    runTwoRunCases(kOverLines);
}

TEST(SignsBehindListsOverLines, NearTheNestingLimit)
{
    runTwoRunCases(kNearTheLimit);
}

TEST(SignsBehindListsOverLines, StepLimits)
{
    // A return line shows up twice in a row, as 4 4 in g, 14 14 in o, and 19 19 or 20 20 where the
    // failing statement is itself a return; a plain assignment shows up once. The lists end on the
    // line where the failing statement starts, not where the error is: 20 20 for return h( whose
    // signs are on 22, and 21 for the skipped x = h(o( whose signs are on 23. In the while row c
    // rises from 0 to 2 through g, which gives the two passes before the loop ends.
    for (const StepSweep& s : kOverLinesSteps)
        runStepSweep(s);
}

// A built-in's arguments are read before it is called, so an error inside its list wins over
// anything the call could report. LEN(- -1) fails at 17, and with a line end after the bracket at
// 18. What stands inside the list keeps its own order of checks: LEN(c(- -1)) reports that c is
// not an array, LEN(t(- -1)) reports the signs, because t is a string and its index is read, and
// TRIM(o( with nope on the next line reports nope at 18. LEN also stands as a statement of its
// own, and STR behind a return.
TEST(SignsBehindListsOverLines, BuiltinLists)
{
    runTwoRunCases(kBuiltinLists);
    for (const StepSweep& s : kBuiltinListSteps)
        runStepSweep(s);
}

TEST(SignsBehindListsOverLines, IndexLists)
{
    runTwoRunCases(kIndexLists);
}

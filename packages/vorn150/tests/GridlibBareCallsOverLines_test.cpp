// Subs called by their bare names in a value going on over line ends, beside "and", "or" and
// "xor": each call runs on its own name's line, so the call-depth error names that line; the
// same values within the limit.
#include "TwoRunCases.h"

namespace {

TEST(BareCallsOverLines, TheDepthErrorNamesTheCallsLine)
{
    runTwoRunCases({
        {false, 2, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nreturn 1 - k and\r\nk\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：呼び出しの入れ子が深すぎます", "", "5行目 : エラー：呼び出しの入れ子が深すぎます"},
        {true, 2, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nreturn 1 - k and\r\nk\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：k は定義済です "},
        {false, 2, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nreturn k or\r\n\r\nk\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：呼び出しの入れ子が深すぎます", "", "5行目 : エラー：呼び出しの入れ子が深すぎます"},
        {true, 2, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nreturn k or\r\n\r\nk\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：k は定義済です "},
        {false, 2, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nreturn (k) and\r\n1\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：呼び出しの入れ子が深すぎます", "", "5行目 : エラー：呼び出しの入れ子が深すぎます"},
        {true, 2, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nreturn (k) and\r\n1\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：k は定義済です "},
        {false, 2, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nreturn 1 and\r\nk\r\nend sub\r\nf(1)",
         "", "6行目 : エラー：呼び出しの入れ子が深すぎます", "", "6行目 : エラー：呼び出しの入れ子が深すぎます"},
        {true, 2, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nreturn 1 and\r\nk\r\nend sub\r\nf(1)",
         "", "6行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：k は定義済です "},
        {false, 2, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\ny = 1 - k xor\r\nk\r\nreturn y\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：呼び出しの入れ子が深すぎます", "", "5行目 : エラー：呼び出しの入れ子が深すぎます"},
        {true, 2, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\ny = 1 - k xor\r\nk\r\nreturn y\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：k は定義済です "},
        {false, 2, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nk and\r\nk\r\nreturn 1\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：呼び出しの入れ子が深すぎます", "", "5行目 : エラー：呼び出しの入れ子が深すぎます"},
        {true, 2, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nk and\r\nk\r\nreturn 1\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：k は定義済です "},
        {false, 2, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nx = k and\r\nk\r\nx",
         "k|string", "", "k|string", ""},
        {true, 2, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nx = k and\r\nk\r\nx",
         "k|string", "", "", "1行目 : Sub：k は定義済です "},
    });
}

TEST(BareCallsOverLines, WithinTheDepthLimit)
{
    runTwoRunCases({
        {false, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nreturn 1 - k and\r\nk\r\nend sub\r\nf(1)",
         "k|string", "", "k|string", ""},
        {true, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nreturn 1 - k and\r\nk\r\nend sub\r\nf(1)",
         "k|string", "", "", "1行目 : Sub：k は定義済です "},
        {false, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nreturn k or\r\n\r\nk\r\nend sub\r\nf(1)",
         "k|string", "", "k|string", ""},
        {true, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nreturn k or\r\n\r\nk\r\nend sub\r\nf(1)",
         "k|string", "", "", "1行目 : Sub：k は定義済です "},
        {false, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nreturn (k) and\r\n1\r\nend sub\r\nf(1)",
         "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nreturn (k) and\r\n1\r\nend sub\r\nf(1)",
         "0|integer", "", "", "1行目 : Sub：k は定義済です "},
        {false, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nreturn 1 and\r\nk\r\nend sub\r\nf(1)",
         "k|string", "", "k|string", ""},
        {true, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nreturn 1 and\r\nk\r\nend sub\r\nf(1)",
         "k|string", "", "", "1行目 : Sub：k は定義済です "},
        {false, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\ny = 1 - k xor\r\nk\r\nreturn y\r\nend sub\r\nf(1)",
         "k|string", "", "k|string", ""},
        {true, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\ny = 1 - k xor\r\nk\r\nreturn y\r\nend sub\r\nf(1)",
         "k|string", "", "", "1行目 : Sub：k は定義済です "},
        {false, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nk and\r\nk\r\nreturn 1\r\nend sub\r\nf(1)",
         "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nk and\r\nk\r\nreturn 1\r\nend sub\r\nf(1)",
         "1|integer", "", "", "1行目 : Sub：k は定義済です "},
        {false, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nx = k and\r\nk\r\nx",
         "k|string", "", "k|string", ""},
        {true, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nx = k and\r\nk\r\nx",
         "k|string", "", "", "1行目 : Sub：k は定義済です "},
    });
}

} // namespace

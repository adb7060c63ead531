// Blocks nested some hundreds deep around a statement no compiled form takes: each level the
// reader stands at is tried again, so what is built must stay bounded for the reader to read
// on as before, the error on the innermost line, the step limit's line, local and global Subs,
// each run twice.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "f" for q = 1 to 1, "t" if 1 then, "e" if 0 then ... else: the kinds taken in turn, outermost first
std::string nestOf(const std::string& kinds, int depth, const std::string& inner, const std::string& after)
{
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        const char k = kinds[std::size_t(i) % kinds.size()];
        open += k == 'f' ? "for q = 1 to 1\r\n" : k == 't' ? "if 1 then\r\n" : "if 0 then\r\nc = 1\r\nelse\r\n";
        close = std::string(k == 'f' ? "next" : "end") + (close.empty() ? "" : "\r\n") + close;
    }
    return open + inner + "\r\n" + close + after;
}

struct NestRow {
    const char* kinds;
    int depth;
    const char* inner;
    const char* after;
    const char* value;     // at 100000 steps
    const char* error;
    const char* limitLine; // the line the step limit at 37 names
};

TEST(GridlibDeepRefusedNests, DeepNestsReadOnAsTheReaderDoes)
{
    const std::vector<NestRow> rows = {
        {"f", 395, "()) + not", "", "", "396行目 : 式の構文エラー", "13"},
        {"f", 395, ") + not", "", "", "396行目 : 式の構文エラー", "13"},
        {"e", 395, "()) + not", "", "", "1186行目 : 式の構文エラー", "56"},
        {"t", 395, "()) * not", "", "", "396行目 : 式の構文エラー", "38"},
        {"fte", 395, "()) - not", "", "", "658行目 : 式の構文エラー", "31"},
        {"tef", 395, "()) + not", "", "", "660行目 : 式の構文エラー", "32"},
        {"tf", 395, "()) + not", "\r\nreturn 7", "", "396行目 : 式の構文エラー", "20"},
        // the nest taken whole: the step limit the passes reach
        {"f", 395, "c = 1", "\r\nreturn 7", "", "267行目 : エラー：実行ステップ数の上限を超えました", "13"},
        {"te", 395, "c = 7", "\r\nreturn c", "7|integer", "", "50"},
        {"ft", 200, "c = 7", "\r\nreturn c", "7|integer", "", "19"},
    };
    // every text twice over, so the second pass meets each compiled already
    for (int pass = 0; pass < 2; ++pass) {
        for (const NestRow& r : rows) {
            const std::string s = nestOf(r.kinds, r.depth, r.inner, r.after);
            const std::string limit = std::string(r.limitLine) + "行目 : エラー：実行ステップ数の上限を超えました";
            for (const bool global : {false, true})
                runTwoRunCases({
                    {global, 64, 100000, s.c_str(), r.value, r.error, r.value, r.error},
                    {global, 64, 37, s.c_str(), "", limit.c_str(), "", limit.c_str()},
                });
        }
    }
}

} // namespace

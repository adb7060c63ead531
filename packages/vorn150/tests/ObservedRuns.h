#pragma once
// Scripts run twice in one interpreter, each run observed whole: its value and type or its
// whole error, then every variable and Sub of the own table with its value's bits. Scripts
// find the files a test writes in a folder of their own.
#include "ScriptFiles.h"
#include "vorn150/sheet/Gridlib.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

struct ObservedCase {
    bool global;
    int depthlimit;
    long long steplimit;
    const char* script;
    const char* first;  // what the first run leaves
    const char* second; // and the second, in the same interpreter
};

// What a run leaves: its value and type or its whole error, then every variable and Sub of the
// own table with its value's bits.
inline std::string observe(TGridCalc& calc, const TSymbol& r)
{
    QString out;
    if (calc.errorflag) {
        out = QStringLiteral("!") + calc.errtext;
    } else {
        QString v, t;
        TGridCalc::getret(&r, v, t);
        out = v + QLatin1Char('|') + t;
    }
    static const std::size_t builtins = TGridCalc().symbols.size();
    for (std::size_t i = builtins; i < calc.symbols.size(); ++i) {
        const TSymbol& e = calc.symbols[i];
        if (e.type != symVariable && !(e.type == symFunction && !e.text.isEmpty()))
            continue;
        unsigned long long bits = 0;
        std::memcpy(&bits, &e.value, sizeof bits);
        out += QStringLiteral(" {%1 %2 %3 %4 '%5'}")
                   .arg(e.name)
                   .arg(e.type, 0, 16)
                   .arg(e.valtype, 0, 16)
                   .arg(bits, 0, 16)
                   .arg(e.type == symFunction ? QString() : e.text);
    }
    out.replace(QLatin1String("\r\n"), QLatin1String("//"));
    return out.toStdString();
}

class ObservedRuns : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void write(const char* name, const char* text) { writeScriptFile(dir, name, text); }
    void runCases(const std::vector<ObservedCase>& cases) const
    {
        for (const ObservedCase& c : cases) {
            TGridCalc calc;
            calc.globaldef = c.global;
            calc.depthlimit = c.depthlimit;
            calc.steplimit = c.steplimit;
            calc.scriptdir = dir.path() + "/";
            const char* want[2] = {c.first, c.second};
            for (int run = 0; run < 2; ++run) {
                const TSymbol r = calc.runtext(QString::fromUtf8(c.script), QStringLiteral("test"), false);
                EXPECT_EQ(observe(calc, r), want[run]) << "run " << run << (c.global ? " global: " : ": ") << c.script;
            }
        }
    }
    QTemporaryDir dir;
};

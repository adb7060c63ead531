#pragma once
// A script run as the tests look at it: its value and type, or the first line of its error.
#include "vorn150/sheet/Gridlib.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

struct Outcome {
    QString value;
    QString type;
    QString error; // first line of the error list, without its line end
};

inline Outcome runScript(TGridCalc& calc, const QString& script)
{
    const TSymbol r = calc.runtext(script, QStringLiteral("test"), false);
    Outcome o;
    if (calc.errorflag) {
        o.error = calc.errtext.section(QStringLiteral("\r\n"), 0, 0);
        return o;
    }
    TGridCalc::getret(&r, o.value, o.type);
    return o;
}

// One row of a script table: an expected value and type, or an expected error.
struct Case {
    const char* script;
    const char* value;
    const char* type;
    const char* error;
};

// Checks a run against a table row: its value and type, or its error.
template <typename Row>
void expectOutcome(const Outcome& o, const Row& c, const std::string& where)
{
    if (c.error) {
        EXPECT_EQ(o.error.toStdString(), c.error) << where;
    } else {
        EXPECT_EQ(o.error.toStdString(), "") << where;
        EXPECT_EQ(o.value.toStdString(), c.value) << where;
        EXPECT_EQ(o.type.toStdString(), c.type) << where;
    }
}

#pragma once
// A script file written into a test's temporary folder, for RUN and INPORT to read.
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline void writeScriptFile(const QTemporaryDir& dir, const char* name, const char* text)
{
    QFile f(dir.path() + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// libFuzzer target for the script interpreter: any bytes as a script (UTF-8), run with a lowered
// step limit. Every runaway must end with an error within the limits, so a hang is a fault.
#include "vorn150/sheet/Gridlib.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int qargc = 1;
    static char name[] = "scriptfuzz";
    static char* qargv[] = {name, nullptr};
    static QCoreApplication app(qargc, qargv);
    if (const char* seeds = std::getenv("FUZZ_SEED_DIR")) {
        const char* scripts[] = {
            "s = 0\r\nfor i = 1 to 10 step 2\r\ns = s + i\r\nnext\r\ns",
            "sub f(a As Variant)\r\nif a > 3 then return a\r\nreturn f(a + 1)\r\nend sub\r\nf(1)",
            "t = ''\r\nwhile LEN(t) < 5\r\nt = t & CHR(65)\r\nwend\r\ndo\r\nt = LEFT(t, LEN(t) - 1)\r\nloop until t = ''",
            "label a\r\nx = x + 1\r\nif x < 3 then goto a\r\nFORMAT('%d', x) & TRIM('  y ')",
        };
        int k = 0;
        for (const char* s : scripts) {
            QFile f(QDir(QString::fromLocal8Bit(seeds)).filePath(QStringLiteral("seed%1.txt").arg(k++)));
            if (f.open(QIODevice::WriteOnly))
                f.write(s);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString script = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    TGridCalc calc;
    calc.steplimit = 200000;
    TGridCalc::stopRequest = false;
    calc.runtext(script, QStringLiteral("fuzz"), false);
    if (calc.errorflag && calc.errtext.isEmpty())
        std::abort(); // an error always says why
    return 0;
}

// and, or and xor after a ")" (or "())") standing as a statement over a sheet or range held,
// their right operand a not whose own operand is a comment or the text's end: both empty
// operands are the value held, which stays whole, its number alone set.
#include "TwoRunCases.h"

TEST(NotOverHeldWhole, NumberAloneSet)
{
    // the number shown by a ")" read after it; in a loop's body and an if's part too
    runTwoRunCases({
        {false, 64, 100000, "x = $[1, 2]\r\n) or not",
         "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {false, 64, 100000, "x = $[1, 2]\r\n) and not // c\r\n) + 1",
         "1|double", "", "1|double", ""},
        {false, 64, 100000, "x = $[3, 4]\r\n) or not // c\r\n) + 1",
         "2|double", "", "2|double", ""},
        {false, 64, 100000, "x = SELF\r\n()) xor not // c\r\n) + 2",
         "3|double", "", "3|double", ""},
        {false, 64, 100000, "x = SELF\r\n()) and not",
         "|grid", "", "|grid", ""},
        {false, 64, 100000, "for i = 1 to 2\r\nx = $[i, 5]\r\n) or not // c\r\nnext",
         "0 5 0 5|range", "", "0 5 0 5|range", ""},
        {false, 64, 100000, "x = $[1, 2]\r\nif 1 then\r\n) or not // c\r\nend\r\n) * 3",
         "3|double", "", "3|double", ""},
    });
}

TEST(NotOverHeldWhole, StepLimits)
{
    const StepSweep sweeps[] = {
        {false, "k = 0\r\nwhile k < 2\r\nk = k + 1\r\nx = $[k, 2]\r\n) and not // c\r\nwend\r\n) + 1",
         "2 3 4 5 6 3 4 5 6 3 4 5 7", "1|double", "", "1|double", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

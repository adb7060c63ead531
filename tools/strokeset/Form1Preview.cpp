// Form1, the third file: the sample of the current line type.
#include "Form1.h"

#include "mdlPreview.h"

#include "plotweaver/Plotweaver.h"

void Form1::PreviewLineType()
{
    // Read afresh every time, so what is drawn is what the file holds.
    mdlPreview::DrawSample(*PW, LineDefFile(), CurrentTypeNo(), true);
}

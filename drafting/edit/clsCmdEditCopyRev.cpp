/*
 * Passes false, its own title and four prompts to clsCmdEditMirror, whose code runs the whole
 * command.
 */
#include "clsCmdEditCopyRev.h"

clsCmdEditCopyRev::clsCmdEditCopyRev()
    : clsCmdEditMirror(false, {QStringLiteral("図形反転コピー"), QStringLiteral("反転コピー図形または反転コピー領域1点目を指定してください"),
                               QStringLiteral("反転コピー領域の2点目(対角点)を指定してください"),
                               QStringLiteral("基準軸始点を指定してください。"), QStringLiteral("基準軸終点を指定してください。")})
{
}

/*
 * Sets up the mirror command as a move, through the true it passes, with its own prompts.
 */
#include "clsCmdEditMoveRev.h"

clsCmdEditMoveRev::clsCmdEditMoveRev()
    : clsCmdEditMirror(true, {QStringLiteral("図形反転移動"), QStringLiteral("反転移動図形または反転移動領域1点目を指定してください"),
                              QStringLiteral("反転移動領域の2点目(対角点)を指定してください"),
                              QStringLiteral("基準軸始点を指定してください。"), QStringLiteral("基準軸終点を指定してください。")})
{
}

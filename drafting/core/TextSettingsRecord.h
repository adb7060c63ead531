#pragma once
// The current text settings that the text commands, the text option strip and the text style
// dialog share, and the text defaults of the command defaults file they start from. Kept below
// the windows so that the dialog folders reach them; the command defaults module fills them.
#include <QString>

namespace mdlCommandDefaults {

// The text defaults and the current text settings share this layout.
struct TextSettingsRecord {
    double Height = 3.5, Width = 3.5, Pitch = 0, LinePitch = 0, Angle = 0;   // mm, degrees
    short Italic = 0, Underline = 0, Vertical = 0;                          // 0/1; Underline is 改行線
    short BasePoint = 0;                                                    // TextPosition code 0-8
    QString Font = QStringLiteral("ＭＳ ゴシック");
    short ArrowType = 0;                                                    // negative: both ends
    double ArrowSize = 2.5;
    short FrameFixed = 0, FrameType = 0;
    double FrameSize = 0;
    short TextColor = 0, TextLnType = 0, TextLnWidth = 0;
    short FrameColor = 0, FrameLnType = 0, FrameLnWidth = 0;
    short ArrowColor = 0, ArrowLnType = 0, ArrowLnWidth = 0;
    short PopIn = 0;
    double LineGap = 0;          // text on a line: gap in paper mm
    short LeaderPoints = 0;      // 0 two, 1 three, 2 free
    QString LayerName;           // "カレント" = the drawing's current layer
    short AllColours = 0;        // 1: frame and leader in the text colour
    // Defaults only: underline of the underlined leader text command (283) and the text
    // attribute change's keep-last-values option.
    short LeaderUnderline = 0;
    short KeepLastValues = 0;
    bool operator==(const TextSettingsRecord&) const = default;
};

TextSettingsRecord& TextDefaults();
TextSettingsRecord& TextSettings();

// TextDefaults into TextSettings; the underline comes from the underlined-leader default when
// the running command is the underlined leader text.
void CopyTextDefaultsToSettings(bool underlinedLeader = false);

}  // namespace mdlCommandDefaults

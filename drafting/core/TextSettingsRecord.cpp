/*
 * Keeps text defaults and current text settings as two separate process-wide records.
 */
#include "TextSettingsRecord.h"

namespace mdlCommandDefaults {

TextSettingsRecord& TextDefaults()
{
    static TextSettingsRecord r;
    return r;
}

TextSettingsRecord& TextSettings()
{
    static TextSettingsRecord r;
    return r;
}

void CopyTextDefaultsToSettings(bool underlinedLeader)
{
    // Copies Underline too, so the leader value must be set afterwards.
    TextSettings() = TextDefaults();
    if (underlinedLeader)
        TextSettings().Underline = TextDefaults().LeaderUnderline;
}

}  // namespace mdlCommandDefaults

#pragma once
// The commands of the environment dialogs, registered with the command table at start-up.
namespace mdlEnvDialogCommands {

constexpr int kGridInitialSettings = 10032;   // 方眼初期設定

void RegisterEnvDialogCommands();

}  // namespace mdlEnvDialogCommands

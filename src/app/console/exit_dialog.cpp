#include "app/console/exit_dialog.h"

#include "framework/global_config.h"
#include "framework/language.h"
#include "platform/device_bridge.h"
#include "platform/native_bridge.h"
#include "ui/controls/alert.h"
#include "ui/render_unit.h"
#include "ui/windows/zorders.h"

namespace corvanth {

// The plain rule would toggle the dialog on every release of the back key. A press that closed the
// top window would then also ask the player whether to quit; the dialog now hears only the presses
// that no window took.
ExitDialog::ExitDialog() {
  scope_ += GlobalEventSystem::Bind(LayerEventType::BACK_KEY_UNUSED, [this] { OnKeypad(); });
}

void ExitDialog::OnKeypad() {
  const auto& channel_dialog = DeviceBridge::Instance().OpenExitDialog;
  if (IS_IOS_OR_ANDROID() && channel_dialog.Provided()) {
    channel_dialog();
  } else {
    Toggle();
  }
}

void ExitDialog::Toggle() {
  if (end_game_alert_.Active()) return end_game_alert_.Reset();
  end_game_alert_ = Alert::Ask({.text = Lang("Common", "IsEndGame"),
                                .on_ok = NativeBridge::endGame,
                                .zodaer = COMMON_CONSTS::ZORDER_ENDGAME});
}

}  // namespace corvanth

/*
 * Builds the UI singletons in one Parts object and wires them together: the back key closes the
 * top view, views may sound when they open or close, and the tour gets stops for the tip and the
 * dialogs. The tokens of these connections are kept in one Scope.
 */
#include "ui/ui_services.h"

#include "framework/audio/audio_manager.h"
#include "framework/language.h"
#include "ui/controls/alert.h"
#include "ui/controls/common_bar.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/num_keypad.h"
#include "ui/controls/popup_menu.h"
#include "ui/notices/system_hint.h"
#include "ui/render_unit.h"
#include "ui/screen_covers.h"
#include "ui/widget_services.h"
#include "ui/windows/popup_queue.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tap_shield.h"
#include "ui/windows/tour.h"
#include "ui/windows/ui_drag.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

struct MainStage : RenderUnit {
  MainStage() { InitAsMainStage(); }
};

void OnKey(Key key) {
  if (key != Key::kBack || ViewManager::Instance().CloseTopView()) return;
  GlobalEventSystem::Fire(LayerEventType::BACK_KEY_UNUSED);
}

void PlayWindowSound(const XuiBaseView* view) {
  // Without an audio manager, views open and close silently.
  AudioManager* audio = AudioManager::TryInstance();
  if (audio && view->Settings().OpenCloseSound()) audio->PlayOpenCloseUiEffect();
}

// A stop of the tour for a dialog that exists only while it is being asked.
Token AddDialogStop(std::string name, std::function<Token()> ask) {
  // The token must outlive the call, so it sits in shared storage owned by the stop; asking again
  // replaces the earlier one.
  return Tour::Add(std::move(name), [ask, asking = std::make_shared<Token>()] { *asking = ask(); });
}

void AddDialogStops(Scope& scope) {
  scope += AddDialogStop("Alert", [] {
    return Alert::Ask({.text = Lang("Notice", "HangUpTip"), .has_check_box = true});
  });
  scope += AddDialogStop("NumKeypad", [] { return NumKeypad::Ask({}); });
  scope += AddDialogStop("PopupMenu", [] {
    return PopupMenu::Ask({{Lang("Common", "Activate")}, {Lang("Common", "ZhuDong")}});
  });
}

}  // namespace

// Members are built from top to bottom and destroyed in reverse. The theme and tags in `widgets`
// thus outlast the rest, and `scope` goes first, dropping the connections while the parts they use
// still exist.
struct UiServices::Parts {
  WidgetServices widgets;
  MainStage stage;
  ScreenCovers covers;
  ViewManager views;
  PopupQueue popups;
  TapShield tap_shield;
  Tour tour;
  UiDragMgr drags;
  SilencedAlerts silenced_alerts;
  TabRegistry tabs;
  RoleBalances balances;
  SystemHint hints;
  DescTip desc_tip;
  Scope scope;
};

UiServices::UiServices() : parts_(std::make_unique<Parts>()) {
  parts_->scope += GlobalEventSystem::Bind(LayerEventType::KEYBOARD_RELEASED, OnKey);
  parts_->scope +=
      Tour::Add(parts_->desc_tip, [] { DescTip::SetContent(Lang("Notice", "HangUpTip")); });
  AddDialogStops(parts_->scope);
  parts_->scope += parts_->views.on_opened.Connect(PlayWindowSound);
  parts_->scope += parts_->views.on_closed.Connect(PlayWindowSound);
}

// Defined here because unique_ptr needs the complete Parts to delete it.
UiServices::~UiServices() = default;

}  // namespace corvanth

/*
 * Sets up two icons at the foot of the screen that leave play undisturbed: neither is modal, and
 * both let touches through. They share one settings builder and one scaling step, and each binds
 * its single tap on the first load. The first icon acts on the task type stored in it through
 * SetTaskType; the second opens the dungeon cheer window.
 */
#include "features/events/neutral_zone/neutral_zone_icon_views.h"

#include "features/dungeons/runtime/dungeon_api.h"
#include "features/events/neutral_zone/neutral_zone_ctrl.h"

namespace corvanth {
namespace {

constexpr float kIconScale = 0.8F;
constexpr float kAboveBottom = 115;
constexpr float kGuWuLeftOfMiddle = 100;

// Both icons stand on their bottom centre, scaled down, a little above the foot of the screen.
ViewSettings IconSettings(std::string name, int record, std::string atlas, float left_of_middle) {
  // The offset is negated because the parameter counts to the left: 100 gives an x of -100, and 0
  // keeps the icon in the middle.
  return {.name = std::move(name),
          .config_tab = {{"neutralzone_ui_cfg", record}},
          .texture_path_list = {std::move(atlas)},
          .is_modal = false,
          .can_penetrate = true,
          .reports_close_btn = false,
          .align = {0.5, 0},
          .offset = {-left_of_middle, kAboveBottom}};
}

void ScaleOnBottomCentre(Node& root) {
  root.SetScale(kIconScale);
  root.SetAnchor({0.5F, 0});
}

}  // namespace

NeutralZoneGuideView::NeutralZoneGuideView()
    : XuiBaseView(IconSettings("NeutralZoneGuideView", 5, "res/xui/yunbiao.png", 0)) {}

NeutralZoneGuideView::~NeutralZoneGuideView() = default;

void NeutralZoneGuideView::LoadCallBack(int, int loaded_times) {
  // Later loads stop here, so the scale and the tap are set up once.
  if (loaded_times > 1) return;
  if (Node* root = GetRootNode()) ScaleOnBottomCentre(*root);
  OnClick("layout_guide_icon", [this] { OnGuideIcon(); });
}

void NeutralZoneGuideView::OnGuideIcon() const {
  NeutralZoneCtrl& ctrl = NeutralZoneCtrl::Instance();
  // Another type, such as the initial 0, matches neither branch and the tap does nothing.
  if (task_type_ == NEUTRAL_TASK_TYPE_TOUZHU) {
    ctrl.GotoCommintTouzhu();
  } else if (task_type_ == NEUTRAL_TASK_TYPE_MIAOYU) {
    ctrl.GotoCommintBrick();
  }
}

NeutralZoneGuWuView::NeutralZoneGuWuView()
    : XuiBaseView(IconSettings("NeutralZoneGuWuView", 7, "res/xui/mainui.png", kGuWuLeftOfMiddle)) {
}

NeutralZoneGuWuView::~NeutralZoneGuWuView() = default;

void NeutralZoneGuWuView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  if (Node* root = GetRootNode()) ScaleOnBottomCentre(*root);
  OnClick("layout_guwu_icon", [] { dungeon::OpenFuBenCheerView(); });
}

}  // namespace corvanth

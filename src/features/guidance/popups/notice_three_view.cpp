/*
 * Shows a timed card with a weapon on it, beside the HUD's first-recharge icon. SetData stores the
 * time and opens the window; loading wires the taps and builds the weapon, and each showing places
 * the card and starts its countdown. When the time runs out the card shrinks and then closes,
 * while a tap closes it at once.
 */
#include "features/guidance/popups/notice_three_view.h"

#include "base/count_down_manager.h"
#include "engine/actions/actions.h"
#include "features/common/model_animate.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon.h"
#include "features/hud/mainui_icon_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/render_unit.h"
#include "ui/windows/popup_queue.h"

namespace corvanth {
namespace {

constexpr int kWeaponResBase = 20000;
constexpr double kWeaponFrameSeconds = 0.13;
constexpr int kWeaponZOrder = 3;
constexpr Vec2 kWeaponOffset{-78, 10};  // It is drawn where a hand would hold it.
constexpr double kShrinkSeconds = 0.5;
constexpr Vec2 kFromScreenCorner{-130, -170};
constexpr Vec2 kFromIcon{70, 30};

// Where the card's top right corner goes.
Vec2 CornerOnScreen() {
  const Node* icon = hud::GetUiIcon(MainuiIconName::FirstCharge);
  if (icon) return icon->ConvertToScreen(kFromIcon);
  // With no icon to stand by, the corner is measured back from the screen's far corner: on a 1280
  // by 720 screen it lands at (1150, 550).
  return Vec2{HandleRenderUnit().GetWidth(), HandleRenderUnit().GetHeight()} + kFromScreenCorner;
}

}  // namespace

NoticeThreeView::NoticeThreeView()
    : XuiBaseView({.view_name = std::string(GuideModuleName::NoticeThree),
                   .config_tab = {{"notice_ui_cfg", "layout_notice_three"}},
                   .texture_path_list = {"res/xui/notice.png"},
                   .zodaer = -1}) {
  // It takes its turn after an unlock's announcement and the menu that shows the new icon.
  PopupQueue::Enlist(*this);
}

void NoticeThreeView::SetData(double close_time) {
  // Closing first ends a showing still in progress, so that the countdown started by
  // ShowIndexCallBack takes the new time.
  Close();
  close_time_ = close_time;
  Open();
}

void NoticeThreeView::LoadCallBack(int, int) {
  Node& card = *GetRootNode();
  // The anchor is the top right corner, the point that CornerOnScreen gives and the one that the
  // card shrinks towards.
  card.SetAnchor({1, 1});
  card.SetOnClick([this] { OnClickBuy(); });
  card.SetSwallowsTouches(false);
  OnClick("btn_buy", [this] { OnClickBuy(); });
  RenderUnit::CreateButtonEffect(Button("btn_buy"));
  auto& weapon = Place<ModelAnimate>("ph_show_item_pos", ResPath::GetShowWuqiAnimPath);
  weapon.SetFrameInterval(kWeaponFrameSeconds);
  weapon.SetZOrder(kWeaponZOrder);
  weapon.SetAnimPosition(kWeaponOffset);
  // A BaseProf of 2 shows resource 20002.
  weapon.Show(kWeaponResBase + RoleData::BaseProf());
}

void NoticeThreeView::ShowIndexCallBack(int) {
  using namespace actions;
  Node& card = *GetRootNode();
  // An earlier showing may have left the card part-way through its shrink or at scale 0, so both
  // are undone before it is placed.
  card.StopAllActions();
  card.SetScale(1);
  card.SetPosition(CornerOnScreen());
  const auto shrink = [this, &card] {
    // Close waits for the end of the sequence; called beside ScaleTo, it would cut the shrink
    // short.
    card.RunAction(Sequence({ScaleTo(kShrinkSeconds, 0), Call([this] { Close(); })}));
  };
  UntilClose() += CountDownManager::AddCountDown(
      "notice_three_countdown", {.total_time = close_time_, .on_complete = shrink});
}

// The reward window belongs to the HUD's first-recharge icon: without it, a tap only closes.
void NoticeThreeView::OnClickBuy() {
  if (hud::GetUiIcon(MainuiIconName::FirstCharge)) {
    FunOpen::Instance().OpenViewByName(GuideModuleName::FirstCharge);
  }
  Close();
}

}  // namespace corvanth

#include "features/bosses/panels/boss_call_view.h"

#include "base/log.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "features/bosses/boss_data.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/day_counter/day_counter_data.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_data.h"
#include "protocol/day_counter.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kBackgroundEffect = 14;
constexpr double kBackgroundFrameSeconds = 0.13;
// The content fades in once the background has played a while.
constexpr double kContentDelaySeconds = 1;
constexpr double kContentFadeSeconds = 0.5;
static_assert(kContentDelaySeconds + kContentFadeSeconds <= BossCallView::kEntranceSeconds);
constexpr double kCircleStartSeconds = 0.91;
constexpr double kCircleTurnSeconds = 5;
constexpr float kFullTurn = 360;
constexpr int kTextPoints = 22;
constexpr int kClear = 0;
// The popup is meant to exist once; a second one is logged.
int call_views = 0;

}  // namespace

BossCallView::BossCallView(BossData& data)
    : XuiBaseView({.name = "BossCallView",
                   .view_name = std::string(GuideModuleName::CallBoss),
                   .config_tab = {{"boss_home_ui_cfg", "layout_call_boss"}},
                   .texture_path_list = {"res/xui/activity_hall.png"},
                   .is_modal = true}),
      data_(data) {
  if (call_views++ > 0) ErrorLog("[BossCallView] attempt to create singleton twice!");
}

BossCallView::~BossCallView() { --call_views; }

void BossCallView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Text("lbl_title").Set(Lang("CallBoss", "CallBossDescTitle"));
  AnimateSprite& background = RenderUnit::CreateEffect(std::nullopt, GetNode("layout_bg"));
  background.SetPauseOnLastFrame(true);
  background_ = background;
  OnClick("btn_call", [this] { CallBoss(kButtonCall); });
}

void BossCallView::ShowIndexCallBack(int) {
  PlayEntrance();
  ShowTimes();
  call_item_ = data_.GetCurrCallBossItem();
  const auto [low, high] = BossData::GetLimitUseLevel(call_item_);
  RichTextUtil::ParseRichText(Rich("rich_desc"), Lang("CallBoss", "CallBossDesc", low, high),
                              kTextPoints, COLOR3B::LIGHT_BROWN);
}

void BossCallView::ReleaseCallBack() { background_ = {}; }

// The background plays once, the content fades in after it, and the circle starts turning.
void BossCallView::PlayEntrance() {
  using namespace actions;
  if (AnimateSprite* background = background_.Get()) {
    background->Play(
        ResPath::GetEffectAnimPath(kBackgroundEffect),
        {.frame_interval = kBackgroundFrameSeconds, .loops = 1, .pause_on_last_frame = true});
  }
  Node& content = GetNode("layout_content");
  content.StopAllActions();
  content.SetOpacity(kClear);
  content.RunAction(
      Sequence({Delay(kContentDelaySeconds), actions::Show(), FadeIn(kContentFadeSeconds)}));
  Node& circle = GetNode("img_circle");
  circle.StopAllActions();
  circle.SetRotation(0);
  UntilClose() += GlobalTimerQuest::AddDelayTimer(
      [this] {
        GetNode("layout_content").SetVisible(true);
        if (Node* turning = FindNode("img_circle")) {
          turning->RunAction(RepeatForever(RotateBy(kCircleTurnSeconds, kFullTurn)));
        }
      },
      kCircleStartSeconds);
}

void BossCallView::ShowTimes() {
  const int used = DayCounterData::Instance().GetDayCount(DAYCOUNT_ID_CALL_BOSS_TIMES);
  const int most = BossData::GetCallBossCfg().day_max_call_num;
  // The day's calls are spent once the count reaches the allowance, not only when it equals it:
  // a count past the allowance (after the allowance falls) would otherwise read as calls left,
  // in light brown, and let the button ask the server for a call it must refuse.
  used_up_ = used >= most;
  RichText& times = Rich("rich_times");
  times.SetHAlign(HAlign::kCenter);
  RichTextUtil::ParseRichText(times, Lang("CallBoss", "CallTimes", used, most), kTextPoints,
                              used_up_ ? COLOR3B::RED : COLOR3B::LIGHT_BROWN);
}

std::optional<bool> BossCallView::CallBoss(int mode) {
  if (mode == kSceneCheck) {
    if (BossData::SceneIdCanCallBoss(Scene::Instance().GetSceneId())) return std::nullopt;
    SysMsgCtrl::ErrorRemind(Lang("CallBoss", "SceneNoCallBoss"));
    return true;
  }
  if (used_up_) {
    SysMsgCtrl::ErrorRemind(Lang("CallBoss", "EnoughTimesToCall"));
    return std::nullopt;
  }
  // Without the horn in the bag the plain rule would still send the use request, with the bag index
  // -1, for the server to refuse. A request naming no bag slot is never valid: the player is told
  // instead, nothing is sent, and the popup stays for another try.
  const int index = ItemData::Instance().GetItemIndex(call_item_);
  if (index < 0) {
    SysMsgCtrl::ErrorRemind(Lang("CallBoss", "NoCallItem"));
    return std::nullopt;
  }
  BagCtrl::Instance().SendUseItem(index, 1);
  Close();
  return std::nullopt;
}

}  // namespace corvanth

#include "features/events/server_activity/draws/act_iwant_gold_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/maths.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "engine/stage/stage.h"
#include "features/common/wheels/cornucopia_show.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/items/item_data.h"
#include "player/role/role_ctrl.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/knapsack.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kCountDown = "act_cornucopia";
constexpr double kRateUnit = 100;  // Rates are in hundredths.
constexpr double kQuarterTurn = 90;
constexpr int kSelectEffect = 3037;
constexpr AnimOptions kSelectPlay{.frame_interval = 0.15, .loops = 20};
constexpr Color kAllRoundsOverColor{0, 255, 0};  // Brighter than the palette's green.
constexpr float kSelectScale = 1.5F;
constexpr float kSelectDrop = 2;
constexpr float kFlyToX = 100;    // The won picture leaves by the screen's top edge, this far in.
constexpr int kSelectOrder = 10;  // Over all that the cell shows.

std::string SlotNode(std::string_view node, int position) {
  return Format("%s_%d", std::string(node), position);
}

std::string RateText(int rate) { return Format("%g", rate / kRateUnit); }

// The rate's own medallion: "act_iwg_150" reads ×1.5.
std::string RatePicture(int rate) { return ResPath::GetActRoller(Format("act_iwg_%d", rate)); }

// Days and hours only when there are any; minutes always.
std::string CountDownText(int64_t seconds) {
  const TimeSpan span = TimeUtil::Format2TableDHM(static_cast<double>(seconds));
  std::string text;
  if (span.day > 0) text += Format("%d%s", span.day, Lang("Common", "TimeList.d"));
  if (span.hour > 0) text += Format("%d%s", span.hour, Lang("Common", "TimeList.h"));
  return text + Format("%d%s", span.min, Lang("Common", "TimeList.min"));
}

bool AllLunOver(const SCRACornucopiaInfo* info) {
  return !info || info->reward_lun < 1 || info->reward_lun > server_activity::GetIwgMaxLun();
}

}  // namespace

ActIWantGoldView::ActIWantGoldView()
    : XuiBaseView({.name = "ActIWantGoldView",
                   .title = Lang("ActCornucopia", "WindowTitle"),
                   .config_tab = {{"act_iwg_cfg", 1}},
                   .texture_path_list = {ResPath::GetActRoller.Atlas()},
                   .is_modal = true}),
      spin_({.send_draw = [] { server_activity::SendCornucopiaReq(RendActOperaType::GET_ITEM); },
             .hold_money = [](bool held) { RoleCtrl::Instance().SetHasDelayShowMoney(held); },
             .ended = [this](CornucopiaSpin::End end) { OnSpinEnded(end); }}) {}

void ActIWantGoldView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  MakeSlots();
  winners_ = Place<ListView<CornucopiaWinner>>(
      "ph_winner_list", [](BaseRender<CornucopiaWinner>& row, const CornucopiaWinner& winner) {
        // Another player's name: escaped before it meets the colour markup.
        row.Rich("text_winner_name")
            .Set(Colored(EscapeMarkup(winner.user_name), CAMP_COLOR3B[winner.camp]));
        row.Text("text_reward_name")
            .Set(RateText(winner.reward_rate) + Lang("ActCornucopia", "BetRewardRate"),
                 COLOR3B::YELLOW);
      });
  OnClick("btn_begin", [this] { OnClickBegin(); });
}

// The cells stand on a circle about the button, the first straight above, the rest clockwise.
void ActIWantGoldView::MakeSlots() {
  slots_ = server_activity::GetIWGRollerCfg();
  if (slots_.size() > kSlots) slots_.resize(kSlots);
  const int count = static_cast<int>(slots_.size());
  spin_.SetCells(count);
  const Size button = GetNode("btn_begin").ContentSize();
  for (int position = 1; position <= kSlots; ++position) {
    const server_activity::CornucopiaCell* slot = At(slots_, position - 1);
    Node& node = GetNode(SlotNode("layout_slot", position));
    node.SetVisible(slot != nullptr);
    if (!slot) continue;
    const double angle = (kQuarterTurn + (position - 1) * 360.0 / count) * std::numbers::pi / 180.0;
    node.SetPosition({static_cast<float>(-kRadius * std::cos(angle) + button.width / 2 - 1),
                      static_cast<float>(kRadius * std::sin(angle) + button.height / 2 - 2)});
    Image(SlotNode("img_slot_rate", position)).SetPicture(RatePicture(slot->reward_rate));
    auto& effect = node.Add<AnimateSprite>();
    effect.SetName(SlotNode("img_slot_select", position));
    effect.SetPosition({node.ContentSize().width / 2, node.ContentSize().height / 2 - kSelectDrop});
    effect.SetScale(kSelectScale);
    effect.SetZOrder(kSelectOrder);
    effect.SetVisible(false);
  }
}

void ActIWantGoldView::ShowIndexCallBack(int) {
  spin_.Stop();
  winners_filled_ = false;
  GetNode("layout_turn").StopAllActions();
  GetNode("layout_turn").SetRotation(0);
  SelectSlot(0);
  Button("btn_begin").SetEnabled(true);
  FlushCountDown();
  server_activity::SendCornucopiaReq(RendActOperaType::QUERY_INFO);
}

void ActIWantGoldView::OnFlush(const FlushRequests&, int) {
  const SCRACornucopiaInfo* info = server_activity::GetIWGInfo();
  if (AllLunOver(info)) {
    Rich("rich_bet_condition")
        .Set(Colored(Lang("ActCornucopia", "AllLunOver"), kAllRoundsOverColor));
  } else {
    const int64_t stake = server_activity::GetIwgChargeByLun(info->reward_lun).value_or(0);
    // The plain rule would give three times the stake as the most a stage can win back, a fixed
    // figure that misstates any wheel whose best slot pays another rate (the shipped one pays
    // six times): the line names the wheel's own best win.
    Rich("rich_bet_condition")
        .Set(Lang("ActCornucopia", "HasGold", stake, server_activity::CornucopiaTopWin(stake)));
  }
  if (!winners_filled_) FlushWinners();
}

void ActIWantGoldView::FlushWinners() {
  const SCRACornucopiaInfo* info = server_activity::GetIWGInfo();
  winners_filled_ = true;
  winners_->SetDataList(info ? info->bet_list : std::vector<CornucopiaWinner>{});
}

void ActIWantGoldView::OnClickBegin() {
  if (spin_.Spinning()) return;
  const SCRACornucopiaInfo* info = server_activity::GetIWGInfo();
  if (AllLunOver(info)) return SysMsgCtrl::ErrorRemind(Lang("ActCornucopia", "AllLunOver"));
  if (!server_activity::MayStakeCornucopia(*info)) return;
  SelectSlot(0);
  // An empty wheel refuses here, as a failed spin.
  if (!spin_.Start()) return;
  Button("btn_begin").SetEnabled(false);
  Turning();
}

void ActIWantGoldView::Turning() {
  cornucopia_show::Turn(GetNode("layout_turn"), spin_, [this] { StartFly(); });
}

void ActIWantGoldView::OnRollResult(int position) { spin_.SetIndex(position); }

void ActIWantGoldView::StartFly() {
  const std::optional<int> winner = spin_.Winner();
  const server_activity::CornucopiaCell* slot = winner ? At(slots_, *winner - 1) : nullptr;
  if (!slot) return spin_.Finish();
  Image("img_fly_rate").SetPicture(RatePicture(slot->reward_rate));
  // The slots ride on the button and the picture on the wheel: it starts where the slot is seen.
  Node& fly = GetNode("img_fly");
  const Node& won = GetNode(SlotNode("layout_slot", *winner));
  const Vec2 seen = won.Parent()->ConvertToScreen(won.Position());
  const Vec2 away{kFlyToX, Stage::Instance().ScreenSize().height};
  cornucopia_show::Fly(fly, fly.Parent()->ConvertFromScreen(seen),
                       fly.Parent()->ConvertFromScreen(away), [this] { spin_.Finish(); });
}

// However a spin ends, the button comes back and the money display is released (by the spin).
void ActIWantGoldView::OnSpinEnded(CornucopiaSpin::End end) {
  if (!IsLoadedIndex(0)) return;
  cornucopia_show::Ended(GetNode("layout_turn"), GetNode("img_fly"), end);
  Button("btn_begin").SetEnabled(true);
  if (end == CornucopiaSpin::End::kLanded) {
    SelectSlot(spin_.Winner().value_or(0));
    FlushWinners();
  }
}

// The chosen cell's effect plays its loops afresh; the others are hidden.
void ActIWantGoldView::SelectSlot(int position) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    auto* effect = dynamic_cast<AnimateSprite*>(
        GetNode(SlotNode("layout_slot", slot)).FindByName(SlotNode("img_slot_select", slot)));
    if (!effect) continue;
    const bool selected = slot == position;
    if (selected && !effect->IsVisible()) {
      effect->Play(ResPath::GetEffectAnimPath(kSelectEffect), kSelectPlay);
    }
    effect->SetVisible(selected);
  }
}

void ActIWantGoldView::FlushCountDown() {
  count_down_.Reset();
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::RAND_CORNUCOPIA);
  if (!status || status->status != ACTIVITY_STATUS::OPEN) {
    return Text("text_iwg_time").Set("0");
  }
  const int64_t end = status->next_time.value_or(0);
  const auto left = [end] { return end - TimeCtrl::GetServerSeconds(); };
  if (left() > 0) Text("text_iwg_time").Set(CountDownText(left()));
  count_down_ = CountDownManager::AddCountDown(
      kCountDown, {.total_time = static_cast<double>(left()),
                   .on_update =
                       [this, left](double, double) {
                         if (left() > 0) Text("text_iwg_time").Set(CountDownText(left()));
                       },
                   .on_complete = [this] { Text("text_iwg_time").Set("0"); }});
}

// A running spin goes on behind the closed window: its draw still goes out, and it lands and
// releases the money display as it would in view. Only unloading the window stops it.
void ActIWantGoldView::CloseCallBack(CloseReason) {
  ItemData::Instance().HandleDelayNoticeNow(PUT_REASON_TYPE::PUT_REASON_LUCKYROLL);
  count_down_.Reset();
}

void ActIWantGoldView::ReleaseCallBack() {
  spin_.Stop();
  count_down_.Reset();
}

}  // namespace corvanth

/*
 * Runs a wheel on which gold is staked stage by stage for a multiple of the stake. A press on the
 * start button passes the checks in TurnrollerHandler and starts spin_, which holds the spin's
 * state; the server's roll reaches it through SetIndex, the pointer stops, the won rate flies off
 * and OnSpinEnded lights the cell. The cells, the pointer's stops and the winner's rate all go by
 * one configured rate list, read at load and counted from 1. The labels follow the event's info
 * from the server, but the winner list waits for a spin to land.
 */
#include "features/commerce/recharge/cornucopia_page.h"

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
#include "features/events/server_activity/server_activity_mirrors.h"
#include "framework/constants/colors.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/common_data_manager.h"
#include "player/activity/activity_data.h"
#include "player/role/role_ctrl.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr std::string_view kCountDown = "act_cornucopia";
// The layout file that holds the template each wheel cell is made from.
constexpr std::string_view kLayouts = "recharge_ui_cfg";
// The cells lie over the wheel and the start button, under the flying prize.
constexpr int kCellOrder = 10;
constexpr double kRateUnit = 100;  // Rates are in hundredths.
constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
constexpr int64_t kMinute = 60;
// The chosen cell's light: over the cell, a little larger than it.
constexpr int kSelectEffect = 109;
constexpr AnimOptions kSelectPlay{.frame_interval = 0.15, .loops = 20};
constexpr float kSelectScale = 1.3F;
constexpr int kSelectOrder = 20;
// The condition promises six times the stake back, the most the wheel's best cell pays.
constexpr int64_t kTopWinTimes = 6;
// The won rate flies to the top-left corner of the screen, where the gold is kept.
constexpr float kFlyToX = 100;
// The cells ring the start button at this distance from its centre.
constexpr double kRadius = 150;
constexpr double kQuarterTurn = 90;
constexpr double kFullTurn = 360;
constexpr double kCellGap = 6;  // Between neighbouring cells on the circle.

std::string Unit(std::string_view unit) { return Lang("Common", Format("TimeList.%s", unit)); }

// A rate of 150 reads "1.5" and 200 reads "2", as %g drops trailing zeros.
std::string RateText(int rate) { return Format("%g", rate / kRateUnit); }

// The rate's own medallion: "act_iwg_150" reads ×1.5.
std::string RatePicture(int rate) { return ResPath::GetActRoller(Format("act_iwg_%d", rate)); }

std::string CellNode(std::string_view node, int cell) {
  return Format("%s_%d", std::string(node), cell);
}

// Stages count from 1 and the last one still plays: with a highest stage of 8, stage 8 may be
// staked and 9 is over. Zero or less counts as over too.
bool AllLunOver(const SCRACornucopiaInfo& info) {
  return info.reward_lun <= 0 || info.reward_lun > server_activity::GetIwgMaxLun();
}

// A crowded wheel draws its cells smaller, so that neighbours on the circle never overlap.
float CellScale(float cell_width, int count) {
  // Without a count or a width there is nothing to fit, and the full size also avoids dividing by
  // zero.
  if (count <= 0 || cell_width <= 0) return 1;
  // Each cell gets its share of the circle less the gap. With 10 cells that is about 94 - 6 = 88,
  // so a cell 100 wide is drawn at 0.88. The clamp never enlarges a cell, and keeps it visible
  // when the share runs down to nothing.
  const double room = 2 * std::numbers::pi * kRadius / count - kCellGap;
  return static_cast<float>(std::clamp(room / cell_width, 0.1, 1.0));
}

}  // namespace

Vec2 CornucopiaCellOffset(int cell, int count) {
  if (count <= 0) return {};
  // The angle starts at 90 degrees and grows with the cell. Of 4 cells, the first has 90 and lands
  // at (0, 150); the second has 180 and, through the minus on the cosine, lands at (150, 0), to
  // the right. Without that minus the cells would run anticlockwise, against the pointer.
  const double theta = (kQuarterTurn + (cell - 1) * kFullTurn / count) * std::numbers::pi / 180;
  return {-kRadius * std::cos(theta), kRadius * std::sin(theta)};
}

// Each part is what remains after the larger unit: 90061 seconds give 1 day, 1 hour, 1 minute and
// 1 second. Zero hours are left out even between days and minutes, while minutes and seconds
// always stand, so 0 still gives a text.
std::string CornucopiaTimeText(int64_t seconds) {
  std::string text;
  if (const int64_t days = seconds / kDay; days > 0) text += std::to_string(days) + Unit("d");
  if (const int64_t hours = seconds % kDay / kHour; hours > 0) {
    text += std::to_string(hours) + Unit("h");
  }
  text += std::to_string(seconds % kHour / kMinute) + Unit("min");
  text += std::to_string(seconds % kMinute) + Unit("s");
  return text;
}

// The spin knows nothing of the page: it is handed ways to ask for a draw, to hold the money
// display and to report its end.
CornucopiaPage::CornucopiaPage()
    : spin_({.send_draw = [] { server_activity::SendCornucopiaReq(RendActOperaType::GET_ITEM); },
             .hold_money = [](bool held) { RoleCtrl::Instance().SetHasDelayShowMoney(held); },
             .ended = [this](CornucopiaSpin::End end) { OnSpinEnded(end); }}) {}

void CornucopiaPage::LoadCallBack() {
  // The cells drawn and the count given to the spin come from this one copy, so a winning number
  // means the same cell to both.
  data_ = server_activity::GetIWGRollerCfg();
  spin_.SetCells(static_cast<int>(data_.size()));
  GetNode("layout_turn").SetRotation(0);
  CreateRewardItems();
  SetItemListSelect(0);
  Show("img_fly", false);
  winner_list_ = Place<ListView<CornucopiaWinner>>(
      "ph_winner_list", [](BaseRender<CornucopiaWinner>& row, const CornucopiaWinner& winner) {
        row.Text("text_winner_name").Set(winner.user_name, COLOR3B::LIGHT_BROWN);
        row.Rich("rich_reward_name")
            .Set(Lang("ActCornucopia", "RewardRate", RateText(winner.reward_rate)));
      });
  // Makes the first flush that has info fill the new winner list.
  open_update_ = false;
  Button("btn_begin").SetEnabled(true);
  OnClick("btn_begin", [this] { TurnrollerHandler(); });
  // The page has no close button of its own: the frame's closes the recharge window from any tab.
  UpdataCornucopiaTime();
  // When the event opens while the page is loaded, its state is asked for at once, without waiting
  // for the tab to be shown again.
  UntilRelease() +=
      ActivityData::Instance().NotifyActChangeCallback([](const ActivityChange& change) {
        if (change.activity_type == ACTIVITY_TYPE::RAND_CORNUCOPIA &&
            change.status == ACTIVITY_STATUS::OPEN) {
          server_activity::SendCornucopiaReq(RendActOperaType::QUERY_INFO);
        }
      });
  UntilRelease() += RoleData::Instance().NotifyMoneyChange([this](const RoleChange& change) {
    if (change.Is(&RoleInfo::gold)) Text("lbl_have_gold").Set(std::to_string(change.new_value));
  });
  // These subscriptions last until the layout is released, not until the tab is left, so a roll
  // that arrives while another tab is shown still reaches the spin.
  UntilRelease() += server_activity::CornucopiaInfo().Follow(*this);
  UntilRelease() += server_activity::CornucopiaRolled().Connect(
      [this](const int& index) { spin_.SetIndex(index); });
}

// A cell for each configured rate, on a circle about the start button: the first straight above,
// the rest clockwise, each lit by the effect over it once chosen.
void CornucopiaPage::CreateRewardItems() {
  // Cells of an earlier build are taken off the wheel first, or a second build would lay new ones
  // over them. A handle may already be empty when its node has gone.
  for (Handle<LayoutPanel>& cell : item_list_) {
    if (cell) cell->RemoveFromParent();
  }
  item_list_.clear();
  Node& wheel = GetNode("layout_wheel");
  const Node& start = GetNode("btn_begin");
  // A node's position is that of its anchor, so the centre is found from there: a button 100 wide
  // at x = 200 with anchor 0 has its centre at 250, and with anchor 0.5 at 200.
  const Vec2 centre{start.Position().x + (0.5F - start.Anchor().x) * start.ContentSize().width,
                    start.Position().y + (0.5F - start.Anchor().y) * start.ContentSize().height};
  const int count = static_cast<int>(data_.size());
  for (int cell = 1; cell <= count; ++cell) {
    auto& node = wheel.Add<LayoutPanel>(kLayouts, "layout_iwg_cell");
    node.SetName(CellNode("layout_cell", cell));
    node.SetAnchor(kAnchorCenter);
    node.SetPosition(centre + CornucopiaCellOffset(cell, count));
    node.SetZOrder(kCellOrder);
    node.SetScale(CellScale(node.ContentSize().width, count));
    auto* rate = dynamic_cast<Sprite*>(node.FindByName("img_rate"));
    if (rate) {
      // The template gives every cell the same node names; the cell's number is added so that each
      // can be told apart.
      rate->SetName(CellNode("img_rate", cell));
      rate->SetPicture(RatePicture(data_[static_cast<size_t>(cell - 1)].reward_rate));
    }
    auto& light = node.Add<AnimateSprite>();
    light.SetName(CellNode("img_select", cell));
    light.SetPosition({node.ContentSize().width / 2, node.ContentSize().height / 2});
    light.SetScale(kSelectScale);
    light.SetZOrder(kSelectOrder);
    // Dark until SetItemListSelect chooses the cell, which is also what starts the effect.
    light.SetVisible(false);
    // Every cell is kept, even one without a rate picture, so that cell n is always item n - 1.
    item_list_.push_back(node);
  }
}

// Cells count from 1 and the list from 0. A cell whose node has gone gives null, as a number off
// the wheel does.
Node* CornucopiaPage::CellAt(int cell) const {
  const Handle<LayoutPanel>* node = At(item_list_, cell - 1);
  return node && *node ? node->Get() : nullptr;
}

// Each showing asks for the wheel's state again while the event runs, so a tab kept from earlier
// shows today's stage and winners.
void CornucopiaPage::ShowIndexCallBack() {
  if (server_activity::GetCounucopiaIsOpened()) {
    server_activity::SendCornucopiaReq(RendActOperaType::QUERY_INFO);
  }
  Flush();
}

void CornucopiaPage::OnFlush(const FlushRequests&) {
  const SCRACornucopiaInfo* info = server_activity::GetIWGInfo();
  if (!info) return;
  // Past the last stage there may be no stake; 0 then stands in the labels and counts as reached.
  const int64_t stake = server_activity::GetIwgChargeByLun(info->reward_lun).value_or(0);
  Rich("rich_bet_condition")
      .Set(AllLunOver(*info)
               ? Format("<font color='#01ab24'>%s</font>", Lang("ActCornucopia", "AllLunOver"))
               : Lang("ActCornucopia", "HasGold", stake, kTopWinTimes * stake));
  Text("lbl_have_gold")
      .Set(CommonDataManager::ConverMoney(RoleData::Instance().GetRoleInfo().gold));
  // Both numbers share one colour: 300 recharged against a stake of 500 shows both in red, and 500
  // or more in purple.
  const Color color = info->history_chongzhi >= stake ? COLOR3B::DARK_PURPLE : COLOR3B::DARK_RED;
  Text("lbl_chongzhi").Set(std::to_string(info->history_chongzhi), color);
  Text("lbl_need_gold").Set(std::to_string(stake), color);
  Text("lbl_have_bindgold").Set(std::to_string(info->reward_all_bind_gold));
  // Only the first flush with info fills the winners. Later ones leave them alone, so that news
  // arriving in mid-spin does not give the result away before the pointer stops; OnSpinEnded
  // refreshes the list.
  if (!open_update_) {
    open_update_ = true;
    FlushWinners();
  }
}

void CornucopiaPage::FlushWinners() {
  const SCRACornucopiaInfo* info = server_activity::GetIWGInfo();
  winner_list_->SetDataList(info ? info->bet_list : std::vector<CornucopiaWinner>{});
}

// Nothing on the page changes until every check has passed. A press during a spin is dropped
// without a word, while a cross-server visit and a finished wheel are told to the player.
void CornucopiaPage::TurnrollerHandler() {
  if (spin_.Spinning()) return;
  if (IS_ON_CROSSSERVER()) return SysMsgCtrl::ErrorRemind(Lang("Common", "OnCrossServerTip"));
  const SCRACornucopiaInfo* info = server_activity::GetIWGInfo();
  if (!info) return;
  if (AllLunOver(*info)) return SysMsgCtrl::ErrorRemind(Lang("ActCornucopia", "AllLunOver"));
  if (!server_activity::MayStakeCornucopia(*info)) return;
  // Puts out the light of the last win before the pointer moves again.
  SetItemListSelect(0);
  if (!spin_.Start()) return;
  // Disabled only once the spin has really started: OnSpinEnded is what enables it again, and a
  // spin that never began would not get there.
  Button("btn_begin").SetEnabled(false);
  Turning();
}

void CornucopiaPage::Turning() {
  cornucopia_show::Turn(GetNode("layout_turn"), spin_, [this] { StartFly(); });
}

// Runs once the pointer has stopped. If the winner, its rate or its cell is missing there is
// nothing to fly, and the spin is finished at once rather than left hanging with the button off.
void CornucopiaPage::StartFly() {
  const std::optional<int> winner = spin_.Winner();
  const server_activity::CornucopiaCell* row = winner ? At(data_, *winner - 1) : nullptr;
  Node* cell = winner ? CellAt(*winner) : nullptr;
  if (!row || !cell) return spin_.Finish();
  Image("img_fly_rate").SetPicture(RatePicture(row->reward_rate));
  Node& fly = GetNode("img_fly");
  // The target is a point on the screen, so it is converted into the space of the flying picture's
  // parent before use.
  const Vec2 corner{kFlyToX, Stage::Instance().ScreenSize().height};
  cornucopia_show::Fly(fly, cell->Position(), fly.Parent()->ConvertFromScreen(corner),
                       [this] { spin_.Finish(); });
}

// Every way a spin ends gives the button back, and the money display is no longer held.
void CornucopiaPage::OnSpinEnded(CornucopiaSpin::End end) {
  cornucopia_show::Ended(GetNode("layout_turn"), GetNode("img_fly"), end);
  Button("btn_begin").SetEnabled(true);
  // A spin that ended in any other way has no result to show, so no cell is lit and the winners
  // stay as they were.
  if (end == CornucopiaSpin::End::kLanded) {
    SetItemListSelect(spin_.Winner().value_or(0));
    FlushWinners();
  }
}

// Lights one cell and puts out the rest; cells count from 1, so index 0 puts out all of them.
void CornucopiaPage::SetItemListSelect(int index) {
  for (int cell = 1; cell <= static_cast<int>(item_list_.size()); ++cell) {
    Node* node = CellAt(cell);
    auto* light = node
                      ? dynamic_cast<AnimateSprite*>(node->FindByName(CellNode("img_select", cell)))
                      : nullptr;
    if (!light) continue;
    const bool selected = cell == index;
    // The effect starts only when the light comes on. Choosing a cell that is already lit does not
    // start it over.
    if (selected && !light->IsVisible()) {
      light->Play(ResPath::GetEffectAnimPath(kSelectEffect), kSelectPlay);
    }
    light->SetVisible(selected);
  }
}

// An event that is not open shows "0" and starts no countdown.
void CornucopiaPage::UpdataCornucopiaTime() {
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::RAND_CORNUCOPIA);
  if (!status || status->status != ACTIVITY_STATUS::OPEN) {
    Text("text_iwg_time").Set("0");
    return;
  }
  const int64_t end = status->next_time.value_or(0);
  // Worked out from the server's clock at every call rather than from the countdown's elapsed
  // time, so the label keeps to that clock if it is corrected on the way.
  const auto left = [end] { return end - TimeCtrl::GetServerSeconds(); };
  // An end already past leaves the label as it stands, as every tick does.
  if (left() > 0) Text("text_iwg_time").Set(CornucopiaTimeText(left()));
  // Held until release, so the timer does not outlive the label it writes to.
  UntilRelease() += CountDownManager::AddCountDown(
      kCountDown, {.total_time = static_cast<double>(left()),
                   .on_update =
                       [this, left](double, double) {
                         if (left() > 0) Text("text_iwg_time").Set(CornucopiaTimeText(left()));
                       },
                   .on_complete = [this] { Text("text_iwg_time").Set("0"); }});
}

}  // namespace corvanth

/*
 * Draws the siege's two windows from the GongChengData they share and turns taps on their buttons
 * into server requests. Each window builds its widgets on the first load, fills them in OnFlush
 * and drops its handles on release. GongChengView also asks for the siege's state when it opens,
 * while a flush that names the lord's key redraws only the lord. Neither window writes to the
 * model: whether a reward button can be pressed is worked out anew from the data.
 */
#include "features/social/siege/gong_cheng_view.h"

#include "base/format.h"
#include "base/timers.h"
#include "features/common/items/base_cell.h"
#include "features/common/roles/role_display.h"
#include "features/social/siege/gong_cheng_ctrl.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/activity/activity_data.h"
#include "player/day_counter/day_counter_ctrl.h"
#include "player/day_counter/day_counter_data.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/day_counter.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/widgets/button.h"
#include "world/actors/boards/title_board.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "gongcheng_ui_cfg";
constexpr float kLordScale = 1.5f;
constexpr float kBoardScale = 1.3f;
constexpr int kBoardZ = 2;

// Puts items into cells by position. With four cells and two items, cells 0 and 1 are set while 2
// and 3 are cleared, so nothing from an earlier, longer reward stays on show. Items beyond the
// last cell are not drawn, and an empty handle is skipped.
template <size_t N>
void FillCells(std::array<Handle<BaseCell>, N>& cells, const std::vector<ItemDataWrapper>& items) {
  for (size_t i = 0; i < cells.size(); ++i) {
    BaseCell* cell = cells[i].Get();
    if (cell == nullptr) continue;
    if (i < items.size()) {
      cell->SetData(items[i]);
    } else {
      cell->ClearData();
    }
  }
}

}  // namespace

// ---- The siege window ---------------------------------------------------------------------------

GongChengView::GongChengView(const GongChengData& data)
    : XuiBaseView({.name = "GongChengView",
                   .view_name = "gong_cheng",
                   .title = Lang("GongCheng", "Title"),
                   .config_tab = {{std::string(kLayouts), "layout_gongcheng_view"}},
                   .texture_path_list = {"res/xui/gongcheng.png"},
                   .is_modal = true}),
      data_(data) {}

void GongChengView::LoadCallBack(int, int loaded_times) {
  // The widgets and click handlers are set up on the first load only; going on here would place a
  // second set.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetGongCheng("word_gongcheng"));
  OnClick("btn_daily_reward", [this] { OnClickDailyReward(); });
  OnClick("btn_go_war", [this] { OnClickGoWar(); });
  OnClick("btn_info", [] {
    DescTip::SetContent(Lang("Activity", "DailyActAfterTips7"),
                        Lang("GongCheng", "GongChengTipsTitle"));
  });
  Show("img_no_role", false);
  for (int i = 0; i < kCells; ++i) {
    auto& cell = Place<BaseCell>(Format("ph_cell_%d", i + 1));
    cell.SetZOrder(kCellZ);
    cell_list_[static_cast<size_t>(i)] = cell;
  }
  auto& lord = Place<RoleDisplay>("ph_role_model");
  lord.SetName("role_model");
  lord.SetScale(kLordScale);
  role_model_ = lord;
  auto& board = Place<TitleBoard>("ph_role_name_board");
  // The window stands above the HUD, so no panel of it hides the lord's title.
  board.SetPassesUnderHud(false);
  const int titles[] = {kLordTitle};
  board.SetTitles(titles);
  board.SetScale(kBoardScale);
  board.SetZOrder(kBoardZ);
  role_name_board_ = board;
  Text("lbl_time").Set(Lang("GongCheng", "OpenTime"));
}

// What the data already holds can be drawn at once; the reply to this request is what brings it up
// to date.
void GongChengView::OpenCallBack() {
  GongChengCtrl::SendGongchengzhanOperate(SIEGE_OPERA_TYPE::REQ_INFO);
}

void GongChengView::ReleaseCallBack() {
  // The pending recheck captures this window and touches its button, so its token is given up
  // together with the widgets.
  reward_btn_timer_quest_ = {};
  cell_list_ = {};
  role_model_ = {};
  role_name_board_ = {};
}

void GongChengView::OnFlush(const FlushRequests& requests, int) {
  // The shortcut is taken only when the flush is not for everything, because a full one must also
  // redraw the reward cells and the button.
  if (!requests.All() && requests.Has(kChengZhuVo)) return FlushLord();
  FillCells(cell_list_, data_.GetGongChengDayReward(data_.GetHolderRank()));
  FlushRewardButton();
  FlushLord();
}

void GongChengView::FlushRewardButton() {
  Button("btn_daily_reward").SetEnabled(data_.GetSiegeRewardRemind() > 0);
}

// The empty-throne picture and the lord's board and model are shown by the same null test, so one
// replaces the other. The model gets a new look only while there is a lord; otherwise it is just
// hidden.
void GongChengView::FlushLord() {
  const RoleVo* lord = data_.GetGongChengZhanOwnerVo();
  Show("img_no_role", lord == nullptr);
  if (TitleBoard* board = role_name_board_.Get()) board->SetVisible(lord != nullptr);
  RoleDisplay* model = role_model_.Get();
  if (model == nullptr) return;
  model->SetVisible(lord != nullptr);
  if (lord) model->SetRoleVo(*lord);
}

void GongChengView::OnClickDailyReward() {
  GongChengCtrl::SendGongchengzhanOperate(SIEGE_OPERA_TYPE::FETCH_DAY_REWARD);
  // The button is not switched off by the tap itself. Half a second later its state is read again
  // from the data. The token sits in a single member, so a further tap puts its own recheck in
  // place of the earlier one.
  reward_btn_timer_quest_ =
      GlobalTimerQuest::AddDelayTimer([this] { FlushRewardButton(); }, kRewardRecheckSeconds);
}

void GongChengView::OnClickGoWar() {
  const Scene& scene = Scene::Instance();
  // The main role is tested first, so the guild id is read only once there is a role. Both
  // failures give the same notice. A refusal here or below returns before Close(), which leaves
  // the window open.
  if (!scene.HasMainRole() || RoleData::Vo().guild_id <= 0) {
    return SysMsgCtrl::ErrorRemind(Lang("GongCheng", "NoGuild"));
  }
  const ActivityData& activities = ActivityData::Instance();
  if (!activities.GetActivityIsOpen(ACTIVITY_TYPE::GONGCHENGZHAN)) {
    return SysMsgCtrl::ErrorRemind(Lang("Activity", "HuoDongWeiKaiQi"));
  }
  activities.OnEnterRoom(ACTIVITY_TYPE::GONGCHENGZHAN);
  Close();
}

// ---- The daily reward window --------------------------------------------------------------------

GongChengRewardView::GongChengRewardView(const GongChengData& data)
    : XuiBaseView({.name = "GongChengRewardView",
                   .title = Lang("GongCheng", "RewardTitle"),
                   .config_tab = {{std::string(kLayouts), "layout_gongcheng_reward"}},
                   .is_modal = true}),
      data_(data) {}

void GongChengRewardView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  for (int i = 0; i < kCells; ++i) {
    auto& cell = Place<BaseCell>(Format("ph_reward_cell%d", i + 1));
    cell.SetZOrder(kCellZ);
    cell.SetTag(kCellZ);
    reward_cell_list_[static_cast<size_t>(i)] = cell;
  }
  OnClick("btn_get_reward", [] { GongChengCtrl::SendGCZFetchDailyRewardReq(); });
  // Flushing when the counter changes lets the button go dark once the fetch has been counted,
  // without the click handler having to guess the outcome.
  UntilRelease() += DayCounterCtrl::WatchCounter(DAY_COUNT::DAYCOUNT_ID_GCZ_DAILY_REWARD_TIMES,
                                                 [this](int) { Flush(); });
}

void GongChengRewardView::ReleaseCallBack() { reward_cell_list_ = {}; }

void GongChengRewardView::OnFlush(const FlushRequests&, int) {
  FillCells(reward_cell_list_, data_.GetGongChengDayReward(data_.GetHolderRank()));
  const auto& owner = data_.GetGongChengZhanOwnerInfo();
  if (!owner) return;
  // The role's guild must be the winner and today's count still 0. With win_camp 7, guild 7 and
  // count 0 the button is on; at count 1 it is off. The test above 0 matters for a role without a
  // guild: win_camp 0 would otherwise equal guild_id 0.
  const bool can_fetch =
      owner->win_camp > 0 && owner->win_camp == RoleData::Vo().guild_id &&
      DayCounterData::Instance().GetDayCount(DAY_COUNT::DAYCOUNT_ID_GCZ_DAILY_REWARD_TIMES) < 1;
  Button("btn_get_reward").SetEnabled(can_fetch);
}

}  // namespace corvanth

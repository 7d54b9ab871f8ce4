/*
 * Shows three battlefields side by side, each with its winner or, while it has none, the state of
 * its event. The constructor builds the nodes once; each refresh copies the server's record into
 * the columns and then draws them one by one. A column with a winner asks for that role's looks
 * and fills them in when the answer comes, while a vacant one may run a count-down. The two states
 * exclude each other, so entering either one first ends what the other left running.
 */
#include "features/events/server_activity/records/act_battle_zhengba.h"

#include "base/count_down_manager.h"
#include "base/format.h"
#include "features/common/roles/role_display.h"
#include "features/common/roles/title_badge.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/society/lookup_seams.h"
#include "protocol/activity_type.h"
#include "ui/layout/xui.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr int kPageOrder = 999;
constexpr int kDisplayOrder = 200;
constexpr int kTitleOrder = 99;
constexpr float kDisplayLift = 80;  // Above the bottom of its background.
constexpr float kTitleDrop = 10;    // Below the top of its board.

// The three battlefields, in column order.
constexpr int kEvents[ActBattleZhengBa::kColumns] = {
    ACTIVITY_TYPE::QUNXIANLUANDOU, ACTIVITY_TYPE::GONGCHENGZHAN, ACTIVITY_TYPE::XIANMENGZHAN};

}  // namespace

ActBattleZhengBa::ActBattleZhengBa(const OperatorPageArgs& args) : ActBaseView(args) {
  // The layout must be generated before SetUp, which looks up its nodes by name.
  Node& root = Generate(FindLayout(kSubviewTable, kLayout));
  root.SetZOrder(kPageOrder);
  SetUp();
}

// The count-downs' callbacks hold this page, so the three are removed by key before it goes.
ActBattleZhengBa::~ActBattleZhengBa() {
  for (int column = 1; column <= kColumns; ++column) {
    CountDownManager::RemoveCountDown(TimerKey(column));
  }
}

// Adding and removing a count-down both go through this key, such as "zhengba_timer2" for the
// second column.
std::string ActBattleZhengBa::TimerKey(int column) { return Format("zhengba_timer%d", column); }

// The column's nodes are numbered after their column, within "layout_battle_zhengba" + column.
std::string ActBattleZhengBa::Named(int column, std::string_view name) const {
  // For column 2, "lbl_time" becomes "lbl_time2".
  return Format("%s%d", name, column);
}

void ActBattleZhengBa::SetUp() {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  // Without a configuration row set_up_ stays false, and RefreshView then does nothing, as the
  // columns have no nodes to fill.
  if (!row) return;
  set_up_ = true;
  Text("layout_little_title/label_title_name").Set(row->act_name);
  Rich("rich_descrip").Set(row->top_desc);
  for (int column = 1; column <= kColumns; ++column) {
    // Columns count from 1, as in the layout's names; the array counts from 0.
    Column& state = columns_[column - 1];
    Node& background = GetNode(Named(column, "img_zhengba_bg"));
    const Size area = background.ContentSize();
    auto& display = background.Add<RoleDisplay>();
    display.SetName("winner_display");
    display.SetZOrder(kDisplayOrder);
    display.SetPosition({area.width / 2, kDisplayLift});
    state.display = display;
    Node& board = GetNode(Named(column, "img_title"));
    const Size board_size = board.ContentSize();
    auto& title = board.Add<TitleBadge>();
    title.SetName("winner_title");
    title.SetZOrder(kTitleOrder);
    // The badge hangs from the middle of its top edge: on a board of 200 by 60 it is 200 by 50,
    // with its top at (100, 50), so it fills the board below the gap.
    title.SetContentSize({board_size.width, board_size.height - kTitleDrop});
    title.SetAnchor({0.5f, 1});
    title.SetPosition({board_size.width / 2, board_size.height - kTitleDrop});
    state.title = title;
  }
}

void ActBattleZhengBa::RefreshView(std::string_view) {
  if (!set_up_ || !data_.GetClientActCfg(act_id_)) return;
  const SCZhanchangZhengbaInfo* info = data_.hall.GetZhanchangzhenbaInfo();
  const SCZhanchangZhengbaInfo none;
  // Before the server has sent a record, an empty one takes its place, so the columns are drawn by
  // the same path.
  const SCZhanchangZhengbaInfo& record = info ? *info : none;
  const std::array<int, kColumns> titles = data_.hall.GetZhengbaTitles();
  // The order here must match kEvents and the titles, since the three are joined by column number
  // alone.
  const std::array<std::pair<int64_t, int64_t>, kColumns> fields = {{
      {record.qunxianluandou_first, record.qunxianluandou_begintime},
      {record.gongchengzhan_first, record.gongchengzhan_begintime},
      {record.xianmengzhan_first, record.xianmengzhan_begintime},
  }};
  for (int column = 1; column <= kColumns; ++column) {
    Column& state = columns_[column - 1];
    // The column's fields are stored before it is drawn, because FlushColumn and the later answer
    // read them from there.
    state.role_id = fields[column - 1].first;
    state.begin_time = fields[column - 1].second;
    state.title_id = titles[column - 1];
    FlushColumn(column);
  }
}

void ActBattleZhengBa::FlushColumn(int column) {
  Column& state = columns_[column - 1];
  // A role id of 0 or less means that nobody has won.
  const bool has_winner = state.role_id > 0;
  // The figure and the title show only with a winner, and the vacant picture only without one.
  if (state.display) state.display->SetVisible(has_winner);
  if (state.title) state.title->SetVisible(has_winner);
  Show(Named(column, "img_xuweiyidai"), !has_winner);
  if (!has_winner) return FlushVacant(column);
  // A winner's column also ends the count-down it ran while vacant, which would otherwise write
  // its green time over the winner's red line each second.
  state.count_down = {};
  CountDownManager::RemoveCountDown(TimerKey(column));
  SetTime(column, Lang("OpenServer", "RollActivityEnd"), COLOR3B::RED);
  // Every refresh asks again; an answer after the page is gone reaches nobody.
  state.lookup =
      LookupSeams::Instance().brow_role_info(state.role_id, [this, column](const RoleVo& vo) {
        // The winner may have changed between question and answer, so an answer for another role
        // is dropped. The title is the one stored at the time of the answer.
        Column& shown = columns_[column - 1];
        if (vo.role_id != shown.role_id) return;
        if (shown.title) shown.title->SetTitleId(shown.title_id);
        if (shown.display) shown.display->SetRoleVo(vo);
      });
}

void ActBattleZhengBa::FlushVacant(int column) {
  Column& state = columns_[column - 1];
  // The question about a former winner is let go, and an earlier count-down is ended before a new
  // one may start under the same key.
  state.lookup = {};
  state.count_down = {};
  CountDownManager::RemoveCountDown(TimerKey(column));
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(kEvents[column - 1]);
  const int64_t now = TimeCtrl::GetServerSeconds();
  // With no status known, the record's begin time is counted down to; if that is not set either,
  // the label keeps its text.
  if (!status) {
    if (state.begin_time > 0) CountDownTo(column, state.begin_time, "OpenServer", "OpenCountDown");
    return;
  }
  // An open event needs an end still ahead to show the time left. With a missing or past end it
  // falls through to the ended text in red.
  if (status->status == ACTIVITY_STATUS::OPEN && status->next_time && *status->next_time > now) {
    return CountDownTo(column, *status->next_time, "Task", "RemainTime");
  }
  if (status->status == ACTIVITY_STATUS::STANDY) {
    return SetTime(column, Lang("Activity", "ZhunBeiZhong"), COLOR3B::GREEN);
  }
  SetTime(column, Lang("OpenServer", "RollActivityEnd"), COLOR3B::RED);
}

// The label shows the seconds left less one, while that is above 0, and the end when it comes.
void ActBattleZhengBa::CountDownTo(int column, int64_t end, std::string_view module,
                                   std::string_view key) {
  // The two names are copied into strings, because the count-down keeps this callback after the
  // views passed in may be gone.
  const auto write = [this, column, end, module = std::string(module), key = std::string(key)] {
    // With the end at 1000 and the time at 990, 9 seconds are shown. In the last second nothing is
    // written.
    const double left = static_cast<double>(end) - TimeCtrl::GetServerTime() - 1;
    if (left > 0)
      SetTime(column, Lang(module, key, TimeUtil::FormatSecond2Str(left)), COLOR3B::GREEN);
  };
  // Fills the label at once, since the first update comes later.
  write();
  // The total is the full time, without the one second taken off the label, so the ended text
  // comes at the end itself.
  columns_[column - 1].count_down = CountDownManager::AddCountDown(
      TimerKey(column),
      {.total_time = std::max(0.0, static_cast<double>(end) - TimeCtrl::GetServerTime()),
       .interval = 1,
       .on_update = [write](double, double) { write(); },
       .on_complete =
           [this, column] {
             SetTime(column, Lang("OpenServer", "RollActivityEnd"), COLOR3B::RED);
           }});
}

void ActBattleZhengBa::SetTime(int column, const std::string& text, const Color& color) const {
  Label& label = Text(Named(column, "lbl_time"));
  label.Set(text);
  label.SetColor(color);
}

}  // namespace corvanth

/*
 * Shows a daily ranking activity in the hall: its reward tiers, the ranking over them, the time
 * left and the role's own value. One board does this work for two pages, which differ in how they
 * build their layout and write the time. SetUp runs once the layout's nodes exist; Refresh then
 * runs at each flush of the page. The holders come apart from the tiers: Refresh asks for them
 * when the page is chosen, and their arrival redraws the rows. After a claim, now_reward_index in
 * the shared data makes the next Refresh update the rows in place.
 */
#include "features/events/server_activity/ranks/act_daily_rank_views.h"

#include "base/text.h"
#include "base/xml_util.h"
#include "engine/nodes/node.h"
#include "features/social/rank/rank_api.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "player/activity/activity_data.h"
#include "player/activity/server_act_client_id.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr std::string_view kOverlay = "layout_act_rank";
constexpr int kOverlayOrder = 999;
constexpr int kPageOrder = 999;
// Wide on purpose, so that the hours of a long time are multiplied in 64 bits.
constexpr int64_t kDayHours = 24;

ServerActivityData& Data() { return ServerActivityData::Instance(); }

}  // namespace

// Only stores what it is given and touches no node, because the pages construct the board before
// they build their layout.
DailyRankBoard::DailyRankBoard(const LayoutNodes& nodes, OperatorEventHost& host, int act_id,
                               TimeForm form)
    : nodes_(nodes), host_(host), act_id_(act_id), form_(form) {}

// An unknown time gives an empty text, which Refresh takes as a sign to clear the line. For 2
// days, 3 hours and 15 minutes the first form gets 2, 3 and 15; the other gets 51 and 15, as 2 *
// 24 + 3 = 51.
std::string DailyRankBoard::TimeText(TimeForm form, const std::optional<ActivityLeftTime>& left) {
  if (!left) return {};
  if (form == TimeForm::kDaysHoursMinutes) {
    return Lang("Common", "TimeStr", left->day, left->hour, left->min);
  }
  // Hours and minutes only: a time of days reads as its hours, not as the hours past a day.
  return Lang("Common", "TimeStr1", left->day * kDayHours + left->hour, left->min);
}

// Reads the tiers anew at each call, so that a claim's changed state is picked up.
std::vector<ActRewardRecord> DailyRankBoard::Tiers() const {
  return Data().GetActivityItemDataList(act_id_);
}

// Needs the layout's nodes. Without a client row it leaves before the lists are made, and Refresh
// then leaves early by the same test.
void DailyRankBoard::SetUp() {
  const ClientActivityRow* row = Data().GetClientActCfg(act_id_);
  if (!row) return;
  nodes_.Rich("rich_text_three").SetAlign(HAlign::kCenter, VAlign::kCenter);
  nodes_.Rich("rich_text_one").Set(row->top_desc);
  // While the opening week runs, the day's biggest spenders show their banner instead.
  const bool banner = act_id_ == ServerActClientId::RAND_DAILY_CONSUME_RANK &&
                      ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::OPEN_SERVER);
  nodes_.Show("rich_text_one", !banner);
  nodes_.Show("img_daily_consume", banner);
  // The parts are caption, window and tab: "Go#Shop#Gift" shows a button "Go" that opens "Shop" at
  // the tab "Gift". They are kept in a member because the click comes later.
  open_param_ = Split(row->top_btn, "#");
  PushButton& operation = nodes_.Button("btn_operation_ranking");
  if (!open_param_.empty() && !open_param_.front().empty()) {
    operation.SetCaption(open_param_.front());
    nodes_.OnClick("btn_operation_ranking", [this] { OnClickOperation(); });
  } else {
    // Without a caption there is nothing to offer, so the button is hidden and gets no handler.
    operation.SetVisible(false);
  }
  nodes_.GetNode(kOverlay).SetZOrder(kOverlayOrder);
  nodes_.OnClick("btn_check_rank", [this] { nodes_.Show(kOverlay); });
  nodes_.OnClick("btn_close", [this] { nodes_.Show(kOverlay, false); });
  auto& rewards = nodes_.Place<ListView<ActDailyRankWelfareRender>>("ph_list_view");
  rewards.SetTemplate(host_.RowTemplate("ph_list_render_ranking"));
  rewards.SetDataList(Tiers());
  rewards.JumpToIndex(1);
  rewards_ = rewards;
  // Filled once: the holders come with the ranking, and the rows redraw when it arrives.
  auto& ranking = nodes_.Place<ListView<ActRightListRanking>>("ph_ranking_list");
  ranking.SetTemplate(host_.RowTemplate("ph_ranking_itemrender"));
  ranking.SetDataList(Tiers());
  ranking.JumpToIndex(1);
  ranking_ = ranking;
  // Any ranking's arrival redraws the rows, as the key is not compared. The handles are asked each
  // time, since a list may be gone by then. The connection is kept in a member, as the callback
  // uses this board.
  rank_arrived_ = Ranks::Instance().list_arrived.Connect([this](const RankKey&) {
    if (auto* list = rewards_.Get()) list->FlushAllItems();
    if (auto* list = ranking_.Get()) list->FlushAllItems();
  });
}

void DailyRankBoard::OnClickOperation() const {
  // A caption alone is allowed, so the window's name may be absent; the click then does nothing.
  // The tab may be left out too.
  if (open_param_.size() < 2 || open_param_[1].empty()) return;
  const std::string tab = open_param_.size() > 2 ? open_param_[2] : std::string();
  FunOpen::Instance().OpenViewByName(open_param_[1], TabIndex::ByName(tab));
}

void DailyRankBoard::Refresh(std::string_view flush_param) {
  // Each refresh closes the ranking overlay, so a page chosen again starts without it.
  nodes_.Show(kOverlay, false);
  const ClientActivityRow* row = Data().GetClientActCfg(act_id_);
  if (!row) return;
  // The page was to send nothing, but nothing else in the hall asks for the ranking: without this
  // ask the holders' names and places would stay empty. It goes once each time the page is chosen.
  if (flush_param == OperatorEventPage::kChangeIndex) ServerActivityData::AskRankList(act_id_);
  const std::string left =
      TimeText(form_, ServerActivityData::GetActivityLeftTime(row->open_type, row->get_type));
  nodes_.Rich("rich_text_two")
      .Set(left.empty() ? std::string()
                        : XmlUtil::RelaceTagContent(row->top_time, "time_left", left));
  const std::optional<int64_t> current = Data().GetCurrentValue(act_id_);
  std::string state;
  if (!row->top_cur_state.empty() && current) {
    // The model keeps no second value for these events.
    state = XmlUtil::RelaceTagContent(row->top_cur_state, "cur_value", "0");
    // Works on the result of the replacement above, so both tags end up filled in the one text.
    state = XmlUtil::RelaceTagContent(state, "cur_value1", std::to_string(*current));
  }
  nodes_.Rich("rich_text_three").Set(state);
  auto* rewards = rewards_.Get();
  if (!rewards) return;
  const std::vector<ActRewardRecord> tiers = Tiers();
  // After a claim from a row, the rows change where they stand.
  if (Data().now_reward_index) {
    // Rows count from 1 and the tiers from 0. Both counts bound the loop: with 5 tiers and 4 rows,
    // only rows 1 to 4 are updated.
    for (int i = 1; i <= static_cast<int>(tiers.size()) && i <= rewards->GetCount(); ++i) {
      rewards->UpdateOneCell(i, tiers[static_cast<size_t>(i) - 1]);
    }
    // Used up by this one refresh. If it stayed set, later refreshes would never reload the list
    // or return it to the top.
    Data().now_reward_index.reset();
    return;
  }
  rewards->SetDataList(tiers);
  rewards->JumpToIndex(1);
}

// A layout without the overlay counts as not shown.
bool DailyRankBoard::OverlayShown() const {
  const Node* overlay = nodes_.FindNode(kOverlay);
  return overlay && overlay->IsVisible();
}

// The base is built first, so view_ and act_id_ are ready for the board. SetUp is left to InitView
// here, whereas the other page calls it in its constructor.
ActCsaDailyRankView::ActCsaDailyRankView(const OperatorPageArgs& args)
    : ActBaseViewTwo(args),
      board_(*this, view_, act_id_, DailyRankBoard::TimeForm::kDaysHoursMinutes) {
  LoadView(kSubviewTable, kLayout);
}

void ActCsaDailyRankView::InitView() {
  if (const ClientActivityRow* row = data_.GetClientActCfg(act_id_)) {
    Text("label_title_name").Set(row->act_name);
  }
  board_.SetUp();
}

void ActCsaDailyRankView::RefreshView(std::string_view flush_param) { board_.Refresh(flush_param); }

ActDailyRankWelfareView::ActDailyRankWelfareView(const OperatorPageArgs& args)
    : ActBaseView(args), board_(*this, view_, act_id_, DailyRankBoard::TimeForm::kHoursMinutes) {
  // The nodes must be generated before the title is set and before SetUp looks them up by name.
  Node& root = Generate(FindLayout(kSubviewTable, kLayout));
  root.SetZOrder(kPageOrder);
  root.SetTag(kPageOrder);
  if (const ClientActivityRow* row = data_.GetClientActCfg(act_id_)) {
    Text("label_title_name").Set(row->act_name);
  }
  board_.SetUp();
}

void ActDailyRankWelfareView::RefreshView(std::string_view flush_param) {
  board_.Refresh(flush_param);
}

}  // namespace corvanth

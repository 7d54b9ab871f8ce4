/*
 * Makes the random activities' pages by view kind, and runs two of them: a prize wheel and a list
 * of daily login gifts. On the wheel a click starts a first spin, which sends the draw while it
 * turns; the server's answer comes back through a signal and starts a second spin over just the
 * cells left to the one won. The gift page joins the table's rows with the server's flags into
 * days, sorts them and gives them to list rows that send their own claims.
 */
#include "features/events/server_activity/close_beta/act_rand_pages.h"

#include <algorithm>
#include <utility>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "base/maths.h"
#include "base/text.h"
#include "base/xml_util.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/daily/daily_api.h"
#include "features/events/server_activity/hall/act_double_gain_view.h"
#include "features/events/server_activity/ranks/act_daily_rank_views.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/activity/activity_sub_view_cfg.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "protocol/cornucopia.h"
#include "ui/layout/xui.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr std::string_view kGetButton = "btn_get_reward";
constexpr std::string_view kStartKey = "turningstart";
constexpr std::string_view kStopKey = "turningstop";
constexpr std::string_view kCheckPicture = "btn_104";
constexpr float kCheckCaptionSize = 30;
constexpr float kCellPitch = 101;  // A cell of 96 and a gap of 5.
constexpr float kCellSize = 96;
constexpr int kStateSize = 22;
constexpr int kCellOrder = 100;
constexpr int64_t kDaySeconds = 86400;

// Cells 1 to 4 left to right above, 5 to 8 right to left below: cell 5 under cell 4.
std::vector<Rect> RingFrames() {
  std::vector<Rect> frames;
  constexpr int kRow = 4;
  for (int i = 0; i < kRow; ++i)
    frames.push_back({i * kCellPitch, kCellPitch, kCellSize, kCellSize});
  for (int i = kRow - 1; i >= 0; --i) frames.push_back({i * kCellPitch, 0, kCellSize, kCellSize});
  return frames;
}

// Cells count from 1, so 8 % 8 + 1 goes back to 1 while 3 goes on to 4.
int NextCell(int cell) { return cell % ActMorrowWelfareView::kCells + 1; }

}  // namespace

ActMorrowWelfareView::ActMorrowWelfareView(const OperatorPageArgs& args) : ActBaseView(args) {
  Generate(FindLayout(kSubviewTable, kLayout));
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  // Without its row the page stays bare: no click handlers, no ring and no link to the draw's
  // answers. RefreshView makes the same check.
  if (!row) return;
  Text("label_title_name").Set(row->act_name);
  Button(kGetButton).SetCaption(row->top_btn);
  OnClick(kGetButton, [this] { OnClickGetButton(); });
  Rich("rich_normal_descrip1").Set(row->top_desc);
  PushButton& check = Button("btn_check");
  check.SetPicture(ResPath::GetCommon(kCheckPicture));
  check.SetCaption(Lang("Rank", "ChaKan"));
  TextStyle check_style = check.Caption().Style();
  check_style.size = kCheckCaptionSize;
  check.Caption().SetStyle(check_style);
  OnClick("btn_check", [] { OnClickCheckButton(); });
  Rich("rich_draws").Set(Lang("OpenServer", "CurHaveNum", 0));
  ServerActivityCtrl::Instance().SendRandActivityOperaReq(
      {.rand_activity_type = ACTIVITY_TYPE::RAND_TOMORROW_REWARD,
       .opera_type = RendActOperaType::QUERY_INFO});
  CreateRollItems();
  SetSelectIndex(1);
  // The server names the cell of the draw that this page asked for, shown or not: a page left for
  // another while its wheel turns still lands on the cell won.
  result_ = data_.tomorrow_rolled.Connect([this](int index) {
    // The exchange clears the flag as it reads it, so one request accepts one answer, and a cell
    // named without a request from this page turns nothing.
    if (std::exchange(awaiting_result_, false)) TurnToIndex(index);
  });
}

void ActMorrowWelfareView::CreateRollItems() {
  if (ring_) return;
  auto& ring = Place<ListView<ActMorrowWelfareRender>>("ph_welfare_ring");
  ring.SetTemplate(view_.RowTemplate("ph_welfare_item_render"));
  ring.CreateCellsByPos(RingFrames());
  std::map<int, ItemDataWrapper> cells;
  const std::vector<TomorrowRewardRow>& rows = data_.GetCurrentRandActivityConfig().tomorrow_reward;
  // Keys count from 1 as the cells do: rows[0] goes to cell 1. Rows past the eighth are left out,
  // and a shorter table leaves the last cells without an entry.
  for (int i = 1; i <= kCells && i <= static_cast<int>(rows.size()); ++i) {
    cells[i] = rows[static_cast<size_t>(i - 1)].reward_item;
  }
  ring.SetDataMap(cells);
  ring.SetZOrder(kCellOrder);
  ring_ = ring;
}

void ActMorrowWelfareView::SetSelectIndex(std::optional<int> index) {
  // No index, or one of 0 or less, keeps the current cell and only marks it again, so a
  // RefreshView during a spin does not move the highlight.
  if (index && *index > 0) cur_select_ = *index;
  if (ring_) ring_->SelectIndex(cur_select_);
}

void ActMorrowWelfareView::RefreshView(std::string_view) {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  const std::string left = ServerActivityData::LeftTimeText(
      ServerActivityData::GetActivityLeftTime(row->open_type, row->get_type));
  Rich("rich_time")
      .Set(left.empty() ? std::string()
                        : XmlUtil::RelaceTagContent(row->top_time, "time_left", left));
  if (data_.tomorrow_info.Received()) {
    Rich("rich_draws").Set(Lang("OpenServer", "CurHaveNum", data_.tomorrow_info->reword_count));
  }
  Rich("rich_state")
      .Set(HtmlTool::GetHtml(Lang("OpenServer", "FinishProgress", 1, daily::GetTotalDegree()),
                             COLOR3B::WHITE, kStateSize));
  SetSelectIndex();
}

void ActMorrowWelfareView::OnClickCheckButton() {
  FunOpen::Instance().OpenViewByName(GuideModuleName::Award);
}

void ActMorrowWelfareView::OnClickGetButton() {
  if (!data_.tomorrow_info.Received() || data_.tomorrow_info->reword_count <= 0) {
    return SysMsgCtrl::ErrorRemind(Lang("OpenServer", "CurNoNumber"));
  }
  SendTurningReady();
}

// Sends nothing yet. It clears the step count and the sent mark for a new spin and locks the
// button until StopTweenCtrl; a second click would otherwise reset the count in mid-spin.
void ActMorrowWelfareView::SendTurningReady() {
  ready_index_ = 0;
  draw_sent_ = false;
  spinning_ = true;
  Button(kGetButton).SetEnabled(false);
  // 80 steps of 0.0565 make 4.52 seconds, while a tick comes every 0.05. The 32nd tick falls at
  // about 1.6 seconds, so the server has nearly 3 seconds to answer before the wheel stops by
  // itself.
  spin_ = CountDownManager::AddCountDown(kStartKey,
                                         {.total_time = kCells * 10 * kStepSeconds,
                                          .interval = kTick,
                                          .on_update = [this](double, double) { OnTweeningCtrl(); },
                                          .on_complete = [this] { StopTweenCtrl(); }});
}

void ActMorrowWelfareView::OnTweeningCtrl() {
  SetSelectIndex(NextCell(cur_select_));
  ++ready_index_;
  // 8 cells by 4 rounds is 32 steps. The count goes on rising after that, so draw_sent_ is what
  // keeps step 33 from asking again.
  if (ready_index_ < kCells * kRoundsBeforeDraw || draw_sent_) return;
  draw_sent_ = true;  // One draw a spin, however long it turns.
  awaiting_result_ = true;
  ServerActivityCtrl::Instance().SendRandActivityOperaReq(
      {.rand_activity_type = ACTIVITY_TYPE::RAND_TOMORROW_REWARD,
       .opera_type = RendActOperaType::GET_ITEM});
}

void ActMorrowWelfareView::TurnToIndex(int index) {
  if (index < 1 || index > kCells) {
    WarningLog("The tomorrow reward's draw names cell %d of %d", index, kCells);
    // reward_index_ is not touched yet, so the highlight goes back to the last cell won.
    return StopTweenCtrl();
  }
  reward_index_ = index;
  // Drops the first spin before measuring, as its ticks would move the highlight on and spoil the
  // distance worked out next.
  spin_ = {};
  // Steps forward to the cell won; adding 8 keeps the difference from going negative. From cell 6
  // to cell 2 it is (2 - 6 + 8) % 8 = 4: 7, 8, 1, 2.
  const int distance = (index - cur_select_ + kCells) % kCells;
  if (distance == 0) return StopTween();
  // The answer may come after the first spin has ended and unlocked the button, so both are set
  // again.
  spinning_ = true;
  Button(kGetButton).SetEnabled(false);
  // Each step is given a little more than a tick. The longest way, 7 cells, lasts 0.3955 seconds:
  // room for seven ticks of 0.05 but not for an eighth, which would pass the cell won.
  spin_ = CountDownManager::AddCountDown(kStopKey,
                                         {.total_time = distance * kStepSeconds,
                                          .interval = kTick,
                                          .on_update = [this](double, double) { OnTweening(); },
                                          .on_complete = [this] { StopTween(); }});
}

void ActMorrowWelfareView::OnTweening() { SetSelectIndex(NextCell(cur_select_)); }

void ActMorrowWelfareView::StopTweenCtrl() {
  spin_ = {};
  spinning_ = false;
  Button(kGetButton).SetEnabled(true);
  // Puts the highlight on the cell won even if ticks were missed. Before the first win
  // reward_index_ is 1.
  SetSelectIndex(reward_index_);
}

void ActMorrowWelfareView::StopTween() {
  StopTweenCtrl();
  RefreshView({});
}

void PictureItemRender::CreateChild() {
  for (int k = 1; k <= kCells; ++k) {
    BaseCell& cell = Place<BaseCell>(Format("ph_gift_cell_%d", k));
    cell.SetIsShowTips(true);
    cells_.emplace_back(cell);
  }
  OnClick("btn_lingqu", [this] { OnClickLingQu(); });
}

void PictureItemRender::OnFlush() {
  if (!HasData()) return SetVisible(false);
  SetVisible(true);
  const LoginGiftDay& day = GetData();
  for (size_t k = 0; k < cells_.size(); ++k) {
    BaseCell* cell = cells_[k].Get();
    if (!cell) continue;
    // An item id of 0 counts as no reward. A day with two rewards fills cells 1 and 2 and hides
    // the other two, clearing what they held for an earlier day.
    const bool filled = k < day.reward_item.size() && day.reward_item[k].item_id != 0;
    filled ? cell->SetData(day.reward_item[k]) : cell->ClearData();
    cell->SetVisible(filled);
  }
  // Exactly one of the three shows: a claimed day hides the other two whatever claimable says, and
  // an unclaimed day gets the button or the no-reward picture.
  Show("btn_lingqu", day.claimable && !day.claimed);
  Show("img_no_reward", !day.claimable && !day.claimed);
  Show("img_yes_reward", day.claimed);
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::RAND_LOGIN_GIFT);
  std::string date;
  // Day index 0 is dated at the start itself, and index 2 at 172800 seconds after it.
  if (status && status->start_time) {
    date = TimeUtil::FormatSecond2MY(
        static_cast<double>(*status->start_time + int64_t{day.day_index} * kDaySeconds));
  }
  // Without a start the line still says the gift can be claimed, with no date before it.
  const std::string claimable = Lang("Achieve", "KeLingQu");
  Text("lbl_desc").Set(date.empty() ? std::string(Trim(claimable)) : date + claimable);
}

void PictureItemRender::OnClickLingQu() const {
  if (!HasData()) return;
  ServerActivityCtrl::Instance().SendRandActivityOperaReq(
      {.rand_activity_type = ACTIVITY_TYPE::RAND_LOGIN_GIFT,
       .opera_type =
           RA_TOTAL_CHONGZHI_DAY_OPERA_TYPE::RA_TOTAL_CHONGZHI_DAY_OPERA_TYPE_FETCH_REWARD,
       .param_1 = GetData().day_index});
}

ActPictureRewardView::ActPictureRewardView(const OperatorPageArgs& args) : ActBaseViewTwo(args) {
  LoadView(kSubviewTable, kLayout);
}

void ActPictureRewardView::InitView() {
  auto& list = Place<ListView<PictureItemRender>>("ph_login_gift_list");
  list.SetTemplate(FindLayout(kSubviewTable, "ph_login_gift_render"));
  list_ = list;
}

void ActPictureRewardView::RefreshView(std::string_view flush_param) {
  ActBaseViewTwo::RefreshView(flush_param);
  if (!list_) return;
  const std::vector<RandRewardRow>* rows = data_.GetActRewardListByActId(act_id_);
  const SCRandActivityRewardInfo* record = data_.GetCacheActRewardData(act_id_);
  std::vector<LoginGiftDay> days;
  for (const RandRewardRow& row : rows ? *rows : std::vector<RandRewardRow>{}) {
    const int d = row.seq;
    // A day is one bit of a flag word, so only 0 to 31 can be read; a day outside that range, or
    // one drawn before the record arrives, is neither claimable nor claimed.
    days.push_back({.day_index = d,
                    .reward_item = row.reward_item,
                    .claimable = record && d >= 0 && d < 32 && HasBit(record->reward_flag, d),
                    .claimed = record && d >= 0 && d < 32 && HasBit(record->can_reward_flag, d)});
  }
  // Unclaimed days come first, then the lower day: with day 0 claimed, days 0, 1, 2 show as 1, 2,
  // 0.
  std::ranges::stable_sort(days, [](const LoginGiftDay& a, const LoginGiftDay& b) {
    if (a.claimed != b.claimed) return !a.claimed;
    return a.day_index < b.day_index;
  });
  list_->SetDataList(std::move(days));
}

// Only factories are stored here; each call of one makes a new page, owned by the caller.
void RegisterRandPages(Scope& scope) {
  OperatorEvents& events = OperatorEvents::Instance();
  scope += events.pages.Register(ActivitySubViewCfg::ACT_MORROW_WELFARE, [](const auto& args) {
    return std::make_unique<ActMorrowWelfareView>(args);
  });
  scope += events.pages.Register(ActivitySubViewCfg::ACT_PICTURE_REWARD, [](const auto& args) {
    return std::make_unique<ActPictureRewardView>(args);
  });
  scope += events.pages.Register(ActivitySubViewCfg::ACT_DAILY_RANK_WELFARE, [](const auto& args) {
    return std::make_unique<ActDailyRankWelfareView>(args);
  });
  scope += events.pages.Register(ActivitySubViewCfg::ACT_CSA_DAILY_RANK, [](const auto& args) {
    return std::make_unique<ActCsaDailyRankView>(args);
  });
  scope += events.pages.Register(ActivitySubViewCfg::ACT_DOUBLE_GAIN, [](const auto& args) {
    return std::make_unique<ActDoubleGainView>(args);
  });
}

}  // namespace corvanth

/*
 * Draws one competition ranking at a time and lets the role claim its next stage. SetCurPage is
 * where the page changes: it stores the page, sends a query for that ranking and flushes, and
 * OnFlush redraws from what CompetitionData holds for PageType(). LoadCallBack makes the nodes and
 * handles that the flush methods write to, so it has to run before them. The ranking's contents
 * wait for its message and its configuration row, while the timer, the arrows and the progress bar
 * follow the page without them.
 */
#include "features/events/competition/competition_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/maths.h"
#include "base/timers.h"
#include "base/xml_util.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/common/roles/role_head_cell.h"
#include "features/common/tips/tips_api.h"
#include "features/events/competition/competition_ctrl.h"
#include "features/events/competition/competition_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "protocol/common_struct.h"
#include "ui/controls/progress_bar.h"
#include "ui/notices/avatar_manager.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr int kPages = CompetitionData::kPages;
constexpr int kStagesShown = 8;  // The stages of a ranking, as "Stage n of 8" counts them.
constexpr int kPageLineSize = 28;
constexpr int kStageLineSize = 26;
constexpr double kProgressSeconds = 2;
constexpr int kProgressTail = 3047;
constexpr double kTimerSeconds = 1;
constexpr int kCellEffect = 3036;  // Always about the reward cell, this much larger than it.
constexpr float kCellEffectScaleX = 1.5F;
constexpr float kCellEffectScaleY = 1.3F;
constexpr int kBindGoldEffect = 3039;
constexpr float kBindGoldEffectScale = 1.4F;
constexpr int kItemEffect = 3037;
constexpr float kItemEffectScale = 1.35F;
// The item that the model's tip shows, by page.
constexpr std::array<int, kPages> kDisplayItems{22048, 22047, 22202, 22405, 22456, 22354, 22305};

// Repeated nodes are numbered from 1, so place 2 of "img_stamp" is "img_stamp_2". Pages use the
// same scheme.
std::string PlaceNode(std::string_view node, int place) {
  return Format("%s_%d", std::string(node), place);
}

// Looks at the three units the timer text prints, so a span that would read as zero days, hours
// and minutes is shown as settled instead.
bool IsSettled(const TimeSpan& left) { return left.day == 0 && left.hour == 0 && left.min == 0; }

}  // namespace

CompetitionView::CompetitionView(const CompetitionData& data)
    : XuiBaseView({.name = "CompetitionView",
                   .title = Lang("Competition", "Title"),
                   .config_tab = {{"competition_ui_cfg", 1}},
                   .texture_path_list = {"res/xui/firstrecharge.png", "res/xui/supergift.png",
                                         "res/xui/openserver.png"},
                   .is_modal = true}),
      data_(data) {}

int CompetitionView::PageType() const { return CompetitionData::TypeOfPage(cur_page_); }

void CompetitionView::SetCurPage(int page) {
  // The arrows pass the neighbouring page unchecked, so the clamp turns 0 into 1 and kPages + 1
  // into kPages. Other methods index by cur_page_ and rely on this range. It is stored first
  // because PageType() below reads it.
  cur_page_ = std::clamp(page, 1, kPages);
  CompetitionCtrl::SendQueryInfo(PageType());
  Flush();
}

void CompetitionView::LoadCallBack(int, int loaded_times) {
  // The nodes are built on the first load alone; a later load would otherwise place a second set
  // of heads, cell and bar over the first.
  if (loaded_times > 1) return;
  showcase_.Build(*this);
  for (int place = 1; place <= kTopPlaces; ++place) {
    RoleHeadCell& head = Place<RoleHeadCell>(PlaceNode("ph_head", place));
    head.SetIsCanOpenMenu(false);
    // Places count from 1 as in the node names, the array from 0.
    heads_[static_cast<size_t>(place - 1)] = head;
  }
  reward_cell_ = Place<BaseCell>("ph_reward_cell");
  RenderUnit::CreateEffect(kCellEffect, GetNode("ph_reward_cell"))
      .SetScale(Vec2{kCellEffectScaleX, kCellEffectScaleY});
  progress_ = Place<ProgressBar>("ph_progress");
  progress_->SetTotalTime(kProgressSeconds);
  progress_->SetTailEffect(kProgressTail);
  OnClick("btn_left", [this] { SetCurPage(cur_page_ - 1); });
  OnClick("btn_right", [this] { SetCurPage(cur_page_ + 1); });
  for (int page = 1; page <= kPages; ++page) {
    // The page is captured by value, so a marker keeps its own number after the loop has moved on.
    OnClick(PlaceNode("btn_page", page), [this, page] { SetCurPage(page); });
  }
  OnClick("btn_getreward", [this] { OnClickGetReward(); });
  OnClick("layout_model", [this] { OnClickModel(); });
  // The view starts on page 1, which has nothing to its left; FlushArrows decides from then on.
  Show("btn_left", false);
}

// A stage to claim chooses the page; otherwise the server's day does, from day 2 to day 7.
void CompetitionView::OpenCallBack() {
  const int day = TimeCtrl::GetCurOpenServerDay();
  // Day 5 opens page 5, while day 1 and days past the last page open page 1.
  int page = day >= 2 && day <= kPages ? day : 1;
  if (const std::optional<int> type = data_.GetRemindNum()) {
    // A reminder whose type has no page leaves the day's choice standing.
    page = CompetitionData::PageOfType(*type).value_or(page);
  }
  SetCurPage(page);
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // The count-down moves by minutes; a settlement turns the stamps too.
  UntilClose() += GlobalTimerQuest::AddRunQuest(
      [this] {
        // The quest can tick while the nodes are not there yet, and FlushTimer writes straight to
        // them.
        if (IsLoaded()) FlushTimer();
      },
      kTimerSeconds);
}

// The page draws and claims from its own ranking's last message, not from the last message heard:
// read that way, another ranking's push would freeze the page and leave its enabled claim button
// sending nothing.
void CompetitionView::OnFlush(const FlushRequests&, int) {
  const SCRABipinCapabilityInfo* info = data_.GetRankingInfo(PageType());
  const BipinRankRow* row = data_.GetBipinRankCfg(PageType());
  // Until both are there, the description, places and stage keep their last drawing; the steps
  // below need neither.
  if (info && row) FlushContents(*info, *row);
  for (int page = 1; page <= kPages; ++page) {
    Show(PlaceNode("img_star", page), page == cur_page_);
  }
  FlushTimer();
  FlushArrows();
  FlushProgress();
}

void CompetitionView::FlushContents(const SCRABipinCapabilityInfo& info, const BipinRankRow& row) {
  Rich("rich_desc").Set(row.desc);
  showcase_.Show(PageType(), row);
  Rich("rich_rank_desc").Set(row.rank_desc);
  Rich("rich_open_account")
      .Set(HtmlTool::GetHtml(Lang("Competition", "OpenAccount", cur_page_,
                                  LangAt("Competition", "NameIndex", cur_page_)),
                             COLOR3B::YELLOW, kPageLineSize));
  FlushPlaces(info, row);
  FlushStage(info);
}

void CompetitionView::FlushPlaces(const SCRABipinCapabilityInfo& info, const BipinRankRow& row) {
  for (int place = 1; place <= kTopPlaces; ++place) {
    // A place is empty when the list is too short for it or when its entry has uid 0. Both cases
    // swap the place's nodes for the "empty" label.
    const BipinTopUser* user = At(info.all_camp_top_user_info_list, place - 1);
    const bool held = user && user->uid != 0;
    Show(PlaceNode("lbl_empty", place), !held);
    for (const std::string_view node : {"lbl_name", "rich_power", "img_stamp", "ph_head"}) {
      Show(PlaceNode(node, place), held);
    }
    if (!held) continue;
    // The colour is picked by place, not by the user's camp. The line below takes its wording from
    // the ranking's row, whose player_desc is a format for the power.
    Text(PlaceNode("lbl_name", place)).Set(user->name, CAMP_COLOR3B[place]);
    Rich(PlaceNode("rich_power", place)).Set(Format(row.player_desc, user->capability));
    AvatarManager::Instance().SetAvatarKey(user->uid, user->avatar_key_big, user->avatar_key_small);
    if (RoleHeadCell* head = heads_[static_cast<size_t>(place - 1)].Get()) {
      head->SetRoleInfo(user->uid, user->name, user->prof);
    }
  }
}

// A ranking without stages, or a stage row that gives nothing (neither an item nor bound gold:
// the typed row's reading of a row that lacks its rewards), leaves the part as it was.
void CompetitionView::FlushStage(const SCRABipinCapabilityInfo& info) {
  // The stage follows from the reward flag in the message, so a claim that changes the flag moves
  // this part on at the next flush.
  const std::optional<BipinStage> stage =
      data_.GetBipinAllCfg(info.bipin_activity_type, info.fetch_reward_flag);
  if (!stage) return;
  const BipinStageRow& row = stage->row;
  if (row.reward_item.item_id == 0 && row.reward_bind_gold <= 0) return;
  // seq counts from 0 and the text from 1: seq 2 reads as stage 3 of 8.
  Rich("rich_stage")
      .Set(HtmlTool::GetHtml(Lang("Competition", "DescReward", row.seq + 1, kStagesShown),
                             COLOR3B::YELLOW, kStageLineSize));
  // Meeting the requirement exactly is enough: a power of 5000 reaches a need of 5000. This alone
  // colours the text, but the button also needs the stage to be claimable, so a green line can
  // stand beside a disabled button.
  const bool reached = info.capability >= row.need_capability;
  Rich("rich_requirement")
      .Set(Colored(Format(row.requiremeng_desc, info.capability),
                   reached ? COLOR3B::GREEN : COLOR3B::RED));
  Button("btn_getreward").SetEnabled(reached && stage->claimable);
  // Both rewards go to the same cell. The item is set after the bound gold, so a row that gives
  // both ends with the item's data and effect.
  if (row.reward_bind_gold > 0) {
    reward_cell_->SetData(
        {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_BINDGOL, .num = row.reward_bind_gold});
    reward_cell_->SetQualityEffect(kBindGoldEffect, kBindGoldEffectScale);
  }
  if (row.reward_item.item_id != 0) {
    reward_cell_->SetData(row.reward_item);
    reward_cell_->SetQualityEffect(kItemEffect, kItemEffectScale);
  }
}

// Runs on every flush and on the timer's tick, so it reads the remaining time afresh and works
// without the ranking's message.
void CompetitionView::FlushTimer() {
  const TimeSpan left = data_.GetRemainingTiem(PageType());
  const bool settled = IsSettled(left);
  Rich("rich_timer")
      .Set(settled ? Lang("Competition", "IsAccount")
                   : XmlUtil::RelaceTagContent(
                         Lang("Competition", "TimeRemaining"), "time_remaining",
                         Lang("Common", "TimeStr", left.day, left.hour, left.min)));
  // The stamps get their picture whether or not the place is held; FlushPlaces decides if they are
  // visible.
  for (int place = 1; place <= kTopPlaces; ++place) {
    Image(PlaceNode("img_stamp", place))
        .SetPicture(
            ResPath::GetFirstRecharge(settled ? "word_temp_first_colse" : "word_temp_first"));
  }
}

void CompetitionView::FlushArrows() {
  Show("btn_left", cur_page_ > 1);
  Show("btn_right", cur_page_ < kPages);
  // The title and reward pictures are named by the ranking's type, not by the page number.
  Image("img_title")
      .SetPicture(ResPath::GetFirstRecharge(Format("word_competition_%d", PageType())));
  Image("img_reward_word")
      .SetPicture(ResPath::GetFirstRecharge(Format("word_model_%d", PageType())));
}

void CompetitionView::FlushProgress() {
  // Capped at the last page so that the bar stops at its end when the count goes on beyond it.
  const int open = std::min(data_.GetAccountTimeNum(), kPages);
  // The bar spans the gaps between markers, one fewer than the pages: with 7 pages, open = 1 gives
  // 0, open = 4 gives 50 and open = 7 gives 100. The 100.0 keeps the division from being cut to
  // whole numbers.
  progress_->SetPercent(100.0 * (open - 1) / (kPages - 1), true);
  for (int page = 1; page <= kPages; ++page) {
    Image(PlaceNode("img_marker", page))
        .SetPicture(ResPath::GetSuperGift(page <= open ? "event_open_big" : "event_close_big"));
  }
}

// Looks the stage up again at the click instead of remembering the drawn one, so the claim matches
// the ranking's latest message. Without a message or a stage nothing is sent. The seq goes out as
// it is, counted from 0.
void CompetitionView::OnClickGetReward() const {
  const SCRABipinCapabilityInfo* info = data_.GetRankingInfo(PageType());
  if (!info) return;
  const std::optional<BipinStage> stage =
      data_.GetBipinAllCfg(info->bipin_activity_type, info->fetch_reward_flag);
  if (stage) CompetitionCtrl::SendGetItem(PageType(), stage->row.seq);
}

void CompetitionView::OnClickModel() const {
  // The clamp in SetCurPage keeps this index inside the table.
  tips::OpenItem({.item_id = kDisplayItems[static_cast<size_t>(cur_page_ - 1)], .num = 1});
}

}  // namespace corvanth

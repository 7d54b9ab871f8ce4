/*
 * Shows the high dungeon's levels as cards on chapter pages and lets the role enter or sweep them.
 * HighFbProgress turns three levels from the data into the open page and the killed marks; the
 * page uses it to limit tabs, arrows and turns, and each card uses it to choose its rewards and
 * marks. A page turn saves the page on the view and asks for a flush, which reloads the cards and
 * sends the grid back if it stands past the open page.
 */
#include "features/dungeons/daily/chapters/daily_high_fb_page.h"

#include "base/format.h"
#include "base/maths.h"
#include "base/text.h"
#include "engine/actions/actions.h"
#include "features/common/items/base_cell.h"
#include "features/common/model_animate.h"
#include "features/common/roles/title_badge.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_data.h"
#include "features/dungeons/daily/daily_view.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/constants/colors.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/tables/monster_table.h"
#include "protocol/fuben.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr int kTab = DailyViewIndex::HighFb;
constexpr int kSweepOperate = 1;
constexpr int kSweepAll = 1;
// Every sixth level above the role's pays a chapter reward and shows its title.
constexpr int kChapterRewardLevels = 6;
constexpr int kSwordEffect = 3168;
// The sword swings half as slowly again as an ordinary effect.
constexpr double kSwordFrameSeconds = FrameTime::Effect * 1.5;
constexpr float kTitleBounce = 6;
constexpr double kTitleBounceSeconds = 0.8;
constexpr int kRecommendFontSize = 20;

// HighBossRender::OnFlush asks this before it draws a boss, so a card whose boss_id is not in the
// monster table gets no model or state.
bool HasMonster(int monster_id) {
  const Table<MonsterTable> monsters;
  return Find(monsters->monster_list, monster_id) != nullptr;
}

}  // namespace

// ---- Where the role stands ----------------------------------------------------------------------

int HighFbProgress::OpenPage() const {
  // The open page is the one holding the next level to pass. A negative `passed` counts as 0 and
  // gives page 1; passing exactly kLevelsPerPage levels gives page 2. With everything passed the
  // result can lie one past the last page, which the pager's TurnTo clamps.
  return FloorDiv(std::max(0, passed), DailyHighFbPage::kLevelsPerPage) + 1;
}

bool HighFbProgress::IsKilled(int level) const {
  // Two ranges count as killed: up to `swept`, and above `sweepable` up to `passed`. With swept 4,
  // sweepable 6 and passed 8, levels 1 to 4 and 7 to 8 are killed, while 5 and 6 are still to be
  // swept.
  return level <= swept || (level > sweepable && level <= passed);
}

// ---- A level card -------------------------------------------------------------------------------

void HighBossRender::CreateChild() {
  model_ = Place<ModelAnimate>("ph_high_model", ResPath::GetMonsterAnimPath);
  reward_ = Place<BaseCell>("ph_reward_cell2");
  chapter_reward_ = Place<BaseCell>("ph_reward_cell1");
  ModelAnimate& sword = Place<ModelAnimate>("ph_sword_effect", ResPath::GetEffectAnimPath);
  sword.SetFrameInterval(kSwordFrameSeconds);
  // The effect is started once and then hidden; FlushState only switches its visibility for the
  // card of the next level.
  sword.Show(kSwordEffect);
  sword.SetVisible(false);
  sword_ = sword;
  TitleBadge& title = Place<TitleBadge>("ph_title");
  using namespace actions;
  // The title rises by 6 and sinks by 6, 0.8 seconds each way. The two moves cancel out, so it
  // does not drift however long it repeats.
  title.RunAction(RepeatForever(Sequence({MoveBy(kTitleBounceSeconds, {0, kTitleBounce}),
                                          MoveBy(kTitleBounceSeconds, {0, -kTitleBounce})})));
  title_ = title;
  Show("ph_title", false);
}

void HighBossRender::OnFlush() {
  // Visibility is set both ways, so a card hidden for want of data comes back when it is given a
  // level again.
  SetVisible(HasData());
  if (!HasData()) return;
  const GaoZhanLevelRow& row = GetData();
  Text("lbl_pass").Set(Lang("GaoZhan", "Layer", row.level));
  Rich("rich_recommend_zhanli")
      .Set(HtmlTool::GetHtml(Lang("GaoZhan", "RecommendForce", row.capability), COLOR3B::GREEN,
                             kRecommendFontSize));
  if (!HasMonster(row.boss_id)) return;
  if (model_) model_->Show(row.boss_res_id);
  FlushState(row, HighFbProgress{.passed = data_.GetGaoZhanLevel(),
                                 .swept = data_.GetGaoZhanCurLevel(),
                                 .sweepable = data_.GetGaoZhanCanMaxLevel()});
}

// With 11 levels passed, card 12 is ahead and next: it shows its pass reward and the sword, and as
// 12 is a multiple of 6 also the chapter reward. Once 12 is passed, the same card shows the daily
// reward and the chapter part disappears.
void HighBossRender::FlushState(const GaoZhanLevelRow& row, const HighFbProgress& progress) {
  const bool ahead = row.level > progress.passed;
  Text("lbl_reward").Set(Lang("GaoZhan", ahead ? "PassReward" : "DailyReward"));
  const std::optional<ItemDataWrapper>& reward =
      ahead ? row.pass_reward_item : row.daily_reward_item;
  if (reward_) reward ? reward_->SetData(*reward) : reward_->ClearData();
  // Counted from the row's side: the server's level passed may be the highest number there is.
  const bool next = row.level - 1 == progress.passed;
  Show("lbl_now_level", next);
  if (sword_) sword_->SetVisible(next);
  const bool killed = progress.IsKilled(row.level);
  Show("img_yijisha", killed);
  if (model_) model_->SetGray(killed);
  GetNode("img_high_bg").SetGray(killed);
  const bool chapter = ahead && row.level % kChapterRewardLevels == 0;
  // The title id is kept as text in the table. Text that does not parse as a number leaves the
  // title hidden, while the chapter reward can still show.
  const std::optional<int> title_id = chapter ? ParseInt(row.model_effcet) : std::nullopt;
  if (chapter_reward_) {
    // The cell is cleared on other levels as well as hidden, so a card given a new level does not
    // hold on to the former reward.
    chapter&& row.chapter_reward_item ? chapter_reward_->SetData(*row.chapter_reward_item)
                                      : chapter_reward_->ClearData();
  }
  Show("ph_reward_cell1", chapter);
  if (title_) title_->SetTitleId(title_id.value_or(0));
  Show("ph_title", title_id.has_value());
}

// ---- The page -----------------------------------------------------------------------------------

DailyHighFbPage::DailyHighFbPage(DailyView* view) : view_(*view), data_(view->Data()) {}

void DailyHighFbPage::PlugIn(DailyView& view, Scope& scope) {
  view.AddPage(scope, {.index = kTab,
                       .page = PageOf<DailyHighFbPage>(&view),
                       .layout = {"daily_equip_ui_cfg", "layout_high_fb"},
                       .tour_stop = std::string(kTourStop)});
}

HighFbProgress DailyHighFbPage::Progress() const {
  return {.passed = data_.GetGaoZhanLevel(),
          .swept = data_.GetGaoZhanCurLevel(),
          .sweepable = data_.GetGaoZhanCanMaxLevel()};
}

void DailyHighFbPage::LoadCallBack() {
  grid_ = Place<BaseGrid<HighBossRender>>("ph_highfb_grid");
  // The factory is set before the first list, because a card needs data_ when it is constructed.
  grid_->SetRowFactory([this] { return std::make_unique<HighBossRender>(data_); });
  grid_->SetDataList(data_.GetHighGridListData());
  pager_.Build(
      *this, *grid_, {"scroll_high_tab", "btn_high_left", "btn_high_right"},
      DailyData::GetHighChapterNameList(), [this](int page) { OnHighFbGridPageChange(page); },
      [this] { ChangeHighFbPage(false); });
  OnClick("btn_high_saodang", [this] { SaodangHighFB(); });
  OnClick("btn_high_enter", [this] { EnterHighFB(); });
  OnClick("btn_high_tips", [this] { OnHighFbTips(); });
  OnClick("btn_high_return", [this] { Onreturn(); });
  if (Tabbar* bar = pager_.Bar()) bar->ChangeToIndex(1);
  // The grid already has its list by now, which TurnTo needs to know the page count. The page
  // opens at the chapter with the next level to pass, not at the page saved on the view.
  pager_.TurnTo(Progress().OpenPage());
}

void DailyHighFbPage::ChangeHighFbPage(bool left) {
  if (left) return pager_.TurnTo(pager_.Page() - 1);
  // Only the way right is limited by progress: with open page 2, the arrow on page 2 gives the
  // message even if page 3 exists. Going left needs no check, as earlier chapters are open.
  if (pager_.Page() >= Progress().OpenPage()) {
    return SysMsgCtrl::ErrorRemind(Lang("GaoZhan", "HighNotOpenTips"));
  }
  pager_.TurnTo(pager_.Page() + 1);
}

void DailyHighFbPage::SelectHighTabCallback(int tab) { pager_.TurnTo(tab); }

void DailyHighFbPage::OnHighFbGridPageChange(int page) {
  view_.cur_highfb_page = page;
  Flush();
}

void DailyHighFbPage::OnFlush(const FlushRequests&) {
  grid_->SetDataList(data_.GetHighGridListData());
  const HighFbProgress progress = Progress();
  const int open_page = progress.OpenPage();
  FlushTabs(open_page);
  pager_.FlushArrows(*this);
  // Tabs and the right arrow already stop at the open page, so this catches a grid that got past
  // it in some other way. The turn back leads to another flush, which finds the page within reach
  // and does not repeat the message.
  if (pager_.Page() > open_page) {
    SysMsgCtrl::ErrorRemind(Lang("GaoZhan", "HighNotOpenTips"));
    pager_.TurnTo(open_page);
  }
  // With the top level passed there is no further level to enter.
  if (progress.passed >= data_.GetMaxLevel()) enter_disabled_ = true;
  Button("btn_high_enter").SetEnabled(!enter_disabled_);
}

// Chapters past the open page are out of reach, by tab as by arrow.
void DailyHighFbPage::FlushTabs(int open_page) {
  Tabbar* bar = pager_.Bar();
  if (!bar) return;
  for (int tab = 1; tab <= pager_.Chapters(); ++tab) {
    Node* toggle = bar->GetToggleByIndex(tab);
    if (!toggle) continue;
    // Both settings are written for each tab on each flush, so a chapter that opens regains its
    // colour and its touch: with open page 2, tab 3 is grey and dead until the open page becomes
    // 3.
    toggle->SetGray(tab > open_page);
    toggle->SetTouchEnabled(tab <= open_page);
  }
}

void DailyHighFbPage::EnterHighFB() {
  // The request names no level, unlike the equipment dungeon's, which sends its chapter. The
  // window closes right after sending, whatever the answer will be.
  dungeon::SendEnterFB(GAOZHANFB);
  view_.Close();
}

void DailyHighFbPage::SaodangHighFB() { DailyCtrl::SendGaoZhanFbOperate(kSweepOperate, kSweepAll); }

void DailyHighFbPage::OnHighFbTips() {
  DescTip::SetContent(Lang("GaoZhan", "HighAfterTips"), Lang("GaoZhan", "HighTips"));
}

void DailyHighFbPage::Onreturn() { view_.ChangeToIndex(DailyViewIndex::Equip); }

}  // namespace corvanth

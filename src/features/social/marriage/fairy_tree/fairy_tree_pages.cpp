/*
 * Adds the tree's three pages to the marriage window and holds what they share: the chosen draw
 * kind and the automatic upgrade. A run starts with TreeAutoUpGrade, which sends the first step;
 * each success reported to OnFairyTreeUpgadeResult then schedules the next through
 * TreeAutoUpGradeOnce, until the top grade, a refusal or leaving the page ends it. The marriage
 * controller is fetched through TryInstance at each use and tested, so calls made without it do
 * nothing.
 */
#include "features/social/marriage/fairy_tree/fairy_tree_pages.h"

#include <string>
#include <utility>

#include "base/status.h"
#include "base/timers.h"
#include "features/social/marriage/fairy_tree/fairy_tree_ctrl.h"
#include "features/social/marriage/fairy_tree/fairy_tree_level_page.h"
#include "features/social/marriage/fairy_tree/fairy_tree_lottery_page.h"
#include "features/social/marriage/fairy_tree/fairy_tree_upgrade_page.h"
#include "features/social/marriage/marry_ctrl.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "FairyTree";
constexpr std::string_view kLayouts = "fairy_tree_ui_cfg";

}  // namespace

FairyTreePages::FairyTreePages(FairyTreeData& data) : data_(data), auto_upgrade_(data) {
  // Replaces the default check, which reports the window as closed and would end a run at its
  // first step.
  auto_upgrade_.SetWindowOpen([] {
    MarryCtrl* marry = MarryCtrl::TryInstance();
    return marry && marry->View().IsOpen();
  });
}

// The three pages plug into the marriage window without an entry on its bar, which holds the
// window's own six tabs: their routes and the tour open them.
void FairyTreePages::AddTabs(Scope& scope) {
  const std::string window(GuideModuleName::Marry);
  scope +=
      TabRegistry::AddPage(window, {.index = kLevel,
                                    .label = LangAt(kModule, "TabGrop", 1),
                                    .page = PageOf<FairyTreeLevelPage>(std::ref(data_)),
                                    .config_tab = {{std::string(kLayouts), "layout_fairy_level"}},
                                    .in_bar = false});
  scope += TabRegistry::AddPage(
      window, {.index = kLottery,
               .label = LangAt(kModule, "TabGrop", 2),
               .page = PageOf<FairyTreeLotteryPage>(std::ref(data_), std::ref(*this)),
               .config_tab = {{std::string(kLayouts), "layout_fairy_lottery"}},
               .in_bar = false});
  scope += TabRegistry::AddPage(
      window, {.index = kUpgrade,
               .label = LangAt(kModule, "TabGrop", 3),
               .page = PageOf<FairyTreeUpgradePage>(std::ref(data_), std::ref(*this)),
               .config_tab = {{std::string(kLayouts), "layout_fairy_upgrade"}},
               .in_bar = false});
  for (const auto& [route, tab] : {std::pair{GuideModuleName::FairyTree, kLevel},
                                   std::pair{GuideModuleName::FairyTreeLottery, kLottery},
                                   std::pair{GuideModuleName::FairyTreeUpgrade, kUpgrade}}) {
    // The stops are named after their routes, with "MarryView." in front.
    scope += MarryCtrl::AddPageTourStop("MarryView." + std::string(route), tab);
  }
}

void FairyTreePages::Open(std::optional<int> tab) {
  if (MarryCtrl* marry = MarryCtrl::TryInstance()) marry->Open(tab.value_or(kLevel));
}

void FairyTreePages::SetTreeGradeButtonEnabled(bool enabled) {
  MarryCtrl* marry = MarryCtrl::TryInstance();
  if (!marry) return;
  // The page is looked up anew each time, because it may not be built when the server's answer
  // arrives.
  if (auto* page = marry->View().FindPage<FairyTreeUpgradePage>(kUpgrade)) {
    page->SetButtonsEnabled(enabled);
  }
}

// Result 1 means the step went through, 0 that it was refused; other values are ignored. A single
// step also arrives here, but with no run active a success schedules nothing and a refusal leaves
// the buttons alone.
void FairyTreePages::OnFairyTreeUpgadeResult(int result) {
  if (result == 1) return auto_upgrade_.TreeAutoUpGradeOnce();
  if (result != 0 || !auto_upgrade_.OnRefused()) return;
  // At the top grade the buttons stay disabled even though the run has ended.
  if (data_.Grade() < data_.GetMaxGrade()) SetTreeGradeButtonEnabled(true);
}

// Empty until a kind is chosen, so that the caller can keep the caption it has.
std::optional<std::string> FairyTreePages::GetLotteryText() const {
  if (!lottery_type_) return std::nullopt;
  return Lang(kModule, *lottery_type_ == LotteryKind::LOTTERY_ONE_GOLD ? "DrawOnce" : "DrawTen");
}

void FairyTreePages::SendLotteryReq() const {
  if (!lottery_type_) return;
  FairyTreeCtrl::SendFairyTreeReq(*lottery_type_ == LotteryKind::LOTTERY_ONE_GOLD
                                      ? FAIRY_TREE_REQ_TYPE::FAIRY_TREE_REQ_TYPE_DRAW_ONCE
                                      : FAIRY_TREE_REQ_TYPE::FAIRY_TREE_REQ_TYPE_DRAW_TEN_TIMES);
}

// ---- The automatic upgrade ----

bool FairyTreeAutoUpgrade::BelowTop() const {
  return data_.Grade() >= 0 && data_.Grade() < data_.GetMaxGrade();
}

void FairyTreeAutoUpgrade::OnTreeUppGradeHandler(bool automatic) {
  if (!window_open_()) tree_auto_upgrade_ = false;
  // Nothing is sent at the top grade, and the time for the next step stays as it was.
  if (data_.Grade() >= data_.GetMaxGrade()) return;
  FairyTreeCtrl::SendFairyTreeReq(FAIRY_TREE_REQ_TYPE::FAIRY_TREE_REQ_TYPE_UPGRADE,
                                  automatic ? 1 : 0);
  // Sets the earliest time for the next step: one sent at 20.00 puts it at 20.10.
  jinjie_next_time_ = Status::NowTime() + kStepGap;
}

void FairyTreeAutoUpgrade::TreeAutoUpGrade() {
  // The flag goes up before the step is sent, since an answer continues the run only while it is
  // set.
  tree_auto_upgrade_ = true;
  OnTreeUppGradeHandler(true);
}

// The first success after a fresh start finds step_held_ false and schedules with no delay; later
// ones wait out the rest of the gap. If a step went out at 20.00 and its answer comes at 20.03,
// the next waits 0.07 seconds; an answer at 20.25 gives a delay of 0.
void FairyTreeAutoUpgrade::TreeAutoUpGradeOnce() {
  double delay = 0;
  if (step_held_) {
    delay = std::max(0.0, jinjie_next_time_ - Status::NowTime());
    tree_upgrade_timer_quest_.Reset();
  }
  // A run that has been left or has reached the top ends here, with no new timer.
  if (!tree_auto_upgrade_ || !BelowTop()) return;
  tree_upgrade_timer_quest_ =
      GlobalTimerQuest::AddDelayTimer([this] { OnTreeUppGradeHandler(true); }, delay);
  step_held_ = true;
}

bool FairyTreeAutoUpgrade::OnRefused() {
  if (!tree_auto_upgrade_) return false;
  Stop();
  return true;
}

// Leave clears the flag alone, whereas this also drops the timer and the hold, so the next run's
// first success is again scheduled without a gap.
void FairyTreeAutoUpgrade::Stop() {
  tree_auto_upgrade_ = false;
  tree_upgrade_timer_quest_.Reset();
  step_held_ = false;
}

}  // namespace corvanth

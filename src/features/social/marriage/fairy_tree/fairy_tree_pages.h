#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/token.h"
#include "features/social/marriage/marry_view.h"

namespace corvanth {

class FairyTreeData;
class FairyTreeUpgradePage;

// The two kinds of draw the lottery offers.
enum class LotteryKind { LOTTERY_ONE_GOLD = 1, LOTTERY_TEN_GOLD = 2 };

// The grade's automatic upgrade: one step at a time, each sent once the server has said the last
// one went through, and never more often than every tenth of a second.
class FairyTreeAutoUpgrade {
 public:
  static constexpr double kStepGap = 0.1;

  explicit FairyTreeAutoUpgrade(const FairyTreeData& data) : data_(data) {}

  bool Running() const { return tree_auto_upgrade_; }
  // One step; `automatic` marks it as part of a run. A step that finds its window gone ends the
  // run, though the step itself still goes out.
  void OnTreeUppGradeHandler(bool automatic);
  void TreeAutoUpGrade();
  // The server took the last step: the next one waits until the gap has passed.
  void TreeAutoUpGradeOnce();
  // The server refused a step. True when a run ended, so that the buttons come back.
  bool OnRefused();
  // Ends the run and cancels its pending step.
  void Stop();
  // Closing the window or turning to another tab ends the run, but a step already scheduled still
  // goes out once: the player asked for it, and the server's answer to it schedules nothing more.
  void Leave() { tree_auto_upgrade_ = false; }
  // The page is gone: the pending step is no longer held, so the next run starts without a gap.
  void ForgetStep() { step_held_ = false; }
  bool HasPendingStep() const { return tree_upgrade_timer_quest_.Active(); }
  void SetWindowOpen(std::function<bool()> is_open) { window_open_ = std::move(is_open); }

 private:
  bool BelowTop() const;

  const FairyTreeData& data_;
  bool tree_auto_upgrade_ = false;
  std::function<bool()> window_open_ = [] { return false; };
  Token tree_upgrade_timer_quest_;
  // Whether a step was ever scheduled: from the second on, steps keep their gap.
  bool step_held_ = false;
  double jinjie_next_time_ = 0;
};

// The fairy tree's three pages, which the marriage window shows past its other tabs: what the tree
// yields while the player is online, its lottery, and its grade with the automatic upgrade. This
// holds what the pages share, and adds them to the window.
class FairyTreePages {
 public:
  static constexpr int kLevel = MARRY_EXTRA_TAB::FAIRY_TREE_LEVEL;
  static constexpr int kLottery = MARRY_EXTRA_TAB::FAIRY_TREE_LOTTERY;
  static constexpr int kUpgrade = MARRY_EXTRA_TAB::FAIRY_TREE_UPGRADE;

  explicit FairyTreePages(FairyTreeData& data);

  // The three tabs of the marriage window, while the scope lasts.
  void AddTabs(Scope& scope);
  // Opens the marriage window at one of the pages, the level page without one.
  static void Open(std::optional<int> tab);

  FairyTreeAutoUpgrade& AutoUpgrade() { return auto_upgrade_; }
  // Both upgrade buttons of the grade page, when it is built.
  void SetTreeGradeButtonEnabled(bool enabled);
  // The server's word on an upgrade step.
  void OnFairyTreeUpgadeResult(int result);

  // The draw kind last chosen on the lottery page, and its cost.
  std::optional<LotteryKind> GetLotteryType() const { return lottery_type_; }
  void SetLotteryType(LotteryKind kind) { lottery_type_ = kind; }
  std::optional<std::string> GetLotteryText() const;
  // Sends the draw of the chosen kind; nothing before a kind is chosen.
  void SendLotteryReq() const;

 private:
  FairyTreeData& data_;
  FairyTreeAutoUpgrade auto_upgrade_;
  std::optional<LotteryKind> lottery_type_;
};

}  // namespace corvanth

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/common/wheels/spin_pace.h"
#include "features/events/server_activity/combine/act_combine_data.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;

// The recharge draw's wheel as a step machine: the pointer moves 45 degrees a step, faster and
// faster; the draw is asked for once, after six whole turns; once the server names the prize the
// pointer slows and stops on it, passing it at least once more. The page turns the pointer.
class HotSellSpin {
 public:
  static constexpr int kPlaces = 8;
  static constexpr int kDegrees = 360 / kPlaces;
  static constexpr int kDrawStep = kPlaces * 6;
  static constexpr int kFailStep = kPlaces * 100;
  static constexpr double kFirstTurn = SpinPace::kFirstStep;

  enum class End { kLanded, kFailed };
  struct Hooks {
    std::function<void()> send_draw;
    std::function<void(End end)> ended;
  };

  explicit HotSellSpin(Hooks hooks) : hooks_(std::move(hooks)) {}

  void Start();
  // Moves the pointer on: the page turns it to Percent() over TurnTime(), then calls Arrived().
  void Advance();
  // True while another step follows.
  bool Arrived();
  // The server's prize, from 0. One outside the wheel ends a running spin as failed at once.
  void SetTarget(int index);
  bool Spinning() const { return spinning_; }
  int Percent() const { return percent_; }
  double TurnTime() const { return pace_.Duration(); }
  int Steps() const { return updata_count_; }
  std::optional<int> Target() const { return angel_; }

 private:
  void EndSpin(End end);

  Hooks hooks_;
  int percent_ = 0;
  SpinPace pace_;
  int updata_count_ = 0;
  std::optional<int> angel_;
  bool spinning_ = false;
  DrawOnce draw_;  // One draw a spin, however the count runs.
};

// One prize on the wheel; its place is its row's seq + 1.
class ActCombineActrollerItem : public BaseRender<CombineItemRow> {
 public:
  void SetSelect(bool selected);

 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<BaseCell> cell_;
  Handle<AnimateSprite> effect_;
};

// One draw of the server's list: who drew and what.
class ActCombineWinnerItemRender : public UnmarkedRender<FirstRechargeDrawRecord> {
 private:
  void OnFlush() override;
};

// The recharge draw: eight prizes around the start button, the draws left, the server's recent
// winners and a box that skips the spin.
class ActHotSellView : public ActBaseViewTwo {
 public:
  static constexpr std::string_view kLayout = "layout_hot_sell";
  static constexpr std::string_view kRollResult = "roll_result:";

  explicit ActHotSellView(const OperatorPageArgs& args);
  ~ActHotSellView() override;

  void RefreshView(std::string_view flush_param) override;
  // The refresh that a draw's result makes: "roll_result:" and the prize's place from 0.
  static std::string RollResultParam(int value);

  const HotSellSpin& Spin() const { return spin_; }
  int Index() const { return index_; }

 private:
  void InitView() override;
  void TurnrollerHandler();
  void Turning();
  void CompleteCDNext(HotSellSpin::End end);
  void SetItemListSelect(std::optional<int> position);

  HotSellSpin spin_;
  std::vector<CombineItemRow> data_rows_;
  std::vector<Handle<ActCombineActrollerItem>> items_;
  Handle<ListView<ActCombineWinnerItemRender>> winner_list_;
  int index_ = 1;
  bool is_checkbox_ = false;
  Token step_;
};

}  // namespace corvanth

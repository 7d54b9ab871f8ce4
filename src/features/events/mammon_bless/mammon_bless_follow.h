#pragma once

#include <array>
#include <functional>

#include "base/handle.h"
#include "base/token.h"
#include "features/hud/mainui_multi_layout.h"

namespace corvanth {

class BaseCell;
class LayoutPanel;
class MammonBlessData;

// The blessing's panel at the left of the HUD: time left, the day's boxes, what a box holds and
// what twenty earn. It also walks the main role from box to box while automatic gathering is on.
// Every redraw does nothing while the panel is not built.
class MammonBlessFollow {
 public:
  static constexpr float Width = 230;
  static constexpr float Height = 310;
  static constexpr int kCells = 3;
  // The farthest box that a walk goes to, in tiles.
  static constexpr int kSearchRange = 50;

  // `on_complete` runs when a single counter update reports the day's boxes all gathered.
  MammonBlessFollow(const MammonBlessData& data, std::function<void()> on_complete);
  ~MammonBlessFollow();

  // Does nothing while the panel is built.
  void Init();
  void DestroyView();
  bool IsBuilt() const { return static_cast<bool>(panel_); }
  // Does nothing while the panel is not built.
  void SetVisible(bool visible);
  bool IsVisible() const;

  void UpdateCountDown(double elapsed, double total);
  void CompleteCountDown() {}
  void DaycountChange(int counter_id);
  void StopGatherHandler();
  void ClearOperateCache() { auto_gather_ = false; }
  // Sends the main role to the nearest box. True when a walk started.
  bool GoToGather();
  bool IsAutoGather() const { return auto_gather_; }

  MainuiMultiLayout* Panel() const { return panel_.Get(); }

 private:
  void FillCells();
  void FlushBoxNum();
  void StartCountDown();

  const MammonBlessData& data_;
  std::function<void()> on_complete_;
  bool auto_gather_ = false;
  Handle<MainuiMultiLayout> panel_;
  Handle<LayoutPanel> body_;
  std::array<Handle<BaseCell>, kCells> reward_cells_;
  std::array<Handle<BaseCell>, kCells> extra_cells_;
  Token part_;
  Token count_down_;
  Token day_count_change_;
  Token stop_gather_;
};

}  // namespace corvanth

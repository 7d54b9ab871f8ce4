#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "features/events/server_activity/hall/act_rows.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class ActCloseBetaData;
class AnimateSprite;
class BaseCell;
class LayoutNodes;

// A page's "label#module#tab" button: it shows the label and opens the module at the tab; an
// empty module part opens nothing, and an empty text hides the button.
class FcJumpButton {
 public:
  void Bind(LayoutNodes& nodes, const std::string& top_btn);
  // Makes the button lead to the module again, with its label.
  void Restore(LayoutNodes& nodes) const;
  void Go() const;
  bool HasLabel() const { return !parts_.empty() && !parts_.front().empty(); }

 private:
  std::vector<std::string> parts_;
};

// A description in two parts split at "@", the time left and a button to another window. It
// shows the texts of the moment it was made.
class ActFcDescButtonView final : public ActBaseDescView {
 public:
  explicit ActFcDescButtonView(const OperatorPageArgs& args);

 private:
  FcJumpButton jump_;
};

// One reward with its claim button: while the reward waits the button claims it, once taken it
// is grey, and otherwise it leads to the page's window.
class ActFcDescRewardView final : public ActBaseDescView {
 public:
  static constexpr float kEffectDrop = 2;  // The claim glow stands below the button's middle.

  explicit ActFcDescRewardView(const OperatorPageArgs& args);
  ~ActFcDescRewardView() override;

  void RefreshView(std::string_view flush_param) override;

 private:
  void ShowEffect(bool shown);

  ActCloseBetaData& beta_;
  FcJumpButton jump_;
  Handle<BaseCell> cell_;
  Handle<AnimateSprite> effect_;
};

// The VIP level that the closed test grants at each role level.
class ActFcNationalVipView final : public ActBaseView {
 public:
  static constexpr std::string_view kLayout = "layout_fc_national_vip";
  static constexpr int kRows = 10;

  explicit ActFcNationalVipView(const OperatorPageArgs& args);

 private:
  FcJumpButton jump_;
};

// A line of a closed-test reward list: its text, up to four rewards and the claim button. The
// button of an unclaimed line is enabled even before its condition is met: the server refuses.
class ActFcRewardListRender final : public ActRewardRow {
 public:
  static constexpr int kCells = 4;
  static constexpr float kEffectRise = -2;  // Above the button's middle.

  ActFcRewardListRender() : ActRewardRow(kCells) {}

 private:
  void OnFlush() override;
};

// The closed test's reward list: after a claim its lines are re-sorted in place, the scroll
// position kept; any other refresh starts again from the top.
class ActFcRewardListView final : public ActBaseListView {
 public:
  static constexpr float kRowInterval = 20;

  explicit ActFcRewardListView(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;

 private:
  std::vector<ActRewardRecord> Lines() const;

  ActCloseBetaData& beta_;
  FcJumpButton jump_;
  Handle<ListView<ActFcRewardListRender>> list_;
};

// Registers the four page classes by their view kinds, for as long as the scope lives.
void RegisterCloseBetaPages(Scope& scope);

}  // namespace corvanth

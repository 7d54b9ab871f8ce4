#pragma once

#include <string_view>

#include "base/handle.h"
#include "features/events/server_activity/hall/act_page_bases.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;

// An event with one reward: its name, description, time left and progress, the reward, and one
// button that claims the reward while it waits, or else leads to the window the event names.
class ActSingleRewardView : public ActBaseListView {
 public:
  void RefreshView(std::string_view flush_param) override;

 protected:
  ActSingleRewardView(const OperatorPageArgs& args, std::string_view layout,
                      std::string_view painting);

 private:
  void GoTo() const;
  void ShowGoTo();
  void ShowEffect(bool shown);

  Handle<BaseCell> reward_cell_;
  Handle<AnimateSprite> button_effect_;
};

// A reward for reaching a mark, over the first painting.
class ActButtonRewardView final : public ActSingleRewardView {
 public:
  static constexpr std::string_view kLayout = "layout_button_reward";
  static constexpr std::string_view kPainting = "openserve_bg_1";
  explicit ActButtonRewardView(const OperatorPageArgs& args)
      : ActSingleRewardView(args, kLayout, kPainting) {}
};

// A boss hunter's reward, over the battle painting.
class ActBossZdView final : public ActSingleRewardView {
 public:
  static constexpr std::string_view kLayout = "layout_boss_zd";
  static constexpr std::string_view kPainting = "openserve_bg_5";
  explicit ActBossZdView(const OperatorPageArgs& args)
      : ActSingleRewardView(args, kLayout, kPainting) {}
};

}  // namespace corvanth

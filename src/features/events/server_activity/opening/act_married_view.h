#pragma once

#include <array>

#include "base/handle.h"
#include "features/events/server_activity/hall/act_page_bases.h"

namespace corvanth {

class AnimateSprite;
class NumberBar;
class TitleBadge;

// The marriage titles of the opening week: one title for each kind of wedding, with its combat
// power and a claim button. All three claim while the reward is unclaimed, and the server decides
// which it grants; the button of the role's own kind of wedding glows.
class ActMarriedView : public ActBaseView {
 public:
  static constexpr std::string_view kLayout = "layout_act_married";
  static constexpr int kKinds = 3;
  static constexpr float kTitleScale = 1.3F;
  static constexpr int kClaimEffect = 3042;

  explicit ActMarriedView(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;

 private:
  std::array<Handle<TitleBadge>, kKinds> titles_;
  std::array<Handle<NumberBar>, kKinds> powers_;
  std::array<Handle<AnimateSprite>, kKinds> effects_;
};

}  // namespace corvanth

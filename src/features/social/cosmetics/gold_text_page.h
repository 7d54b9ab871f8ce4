#pragma once

#include "features/social/cosmetics/cosmetic_page.h"

namespace corvanth {

// The gold-text tab: a pillar for each colour, and a sample of the one in use.
class GoldTextPage : public CosmeticPage {
 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;

  void UseNewColor(int highest);

  // The highest unlocked colour as the tab last drew it. It is none until a record is drawn, so
  // that a record arriving after the tab has loaded is taken as it stands: counting it as a newly
  // unlocked colour would switch the player's colour without a level-up.
  std::optional<int> known_highest_;
};

}  // namespace corvanth

#pragma once

#include "features/social/cosmetics/cosmetic_page.h"

namespace corvanth {

// The gold-text tab: a pillar for each colour, and a sample of the one in use.
class GoldTextPage : public CosmeticPage {
 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;

  void UseNewColor(int highest);

  std::optional<int> known_highest_;
};

}  // namespace corvanth

#pragma once

#include <memory>

#include "protocol/fishing.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class Alert;

// One of the four anglers about, whom the player may steal from. Figures 3 and 4 face the other
// way.
class FishingRoleShowItemRender : public UnmarkedRender<FishingRandUser> {
 public:
  FishingRoleShowItemRender();
  ~FishingRoleShowItemRender() override;

  void SetImgScaleX(int slot);
  // The caught fish's name floats over the figure; nothing for a type without a row.
  void SetItemFloatingText(int fish_type);

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void OnClickBtnTou();

  std::unique_ptr<Alert> alert_;
};

}  // namespace corvanth

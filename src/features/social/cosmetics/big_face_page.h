#pragma once

#include "engine/nodes/animate_sprite.h"
#include "features/social/cosmetics/cosmetic_page.h"
#include "ui/lists/list_view.h"

namespace corvanth {

// One group of big faces, moving, and the level that unlocks it.
class BigFaceItemRender : public BaseRender<BigFaceGroup> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  std::vector<Handle<AnimateSprite>> faces_;
};

class BigFacePage : public CosmeticPage {
 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;

  Handle<ListView<BigFaceItemRender>> groups_;
};

}  // namespace corvanth

#pragma once

#include "engine/nodes/animate_sprite.h"
#include "features/social/cosmetics/cosmetic_page.h"
#include "ui/lists/list_view.h"

namespace corvanth {

// One group of big faces, moving, and the level that unlocks it.
class BigFaceItemRender : public BaseRender<BigFaceGroup> {
 public:
  // The first row hangs from nothing, and nothing hangs from the last.
  explicit BigFaceItemRender(size_t row_count) : row_count_(row_count) {}

 private:
  void CreateChild() override;
  void OnFlush() override;

  std::vector<Handle<AnimateSprite>> faces_;
  size_t row_count_;
};

class BigFacePage : public CosmeticPage {
 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;

  Handle<ListView<BigFaceItemRender>> groups_;
};

}  // namespace corvanth

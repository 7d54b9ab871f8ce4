#pragma once

#include "base/handle.h"
#include "features/growth/fashion/fashion_data.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class BaseCell;
class Sprite;
class TitleBoard;

// A row of a fashion list: a piece's item, name and state, or a title's picture; its stars; the
// mark of the look in use; and a mark while the bag can activate or raise it.
class AppearanceItemRender : public UnmarkedRender<FashionEntry> {
 public:
  // Re-evaluates the can-act mark alone.
  void ItemDataChangeCallback();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  // The background shows the choice.

 private:
  void SetCanOperateIconVisible(bool shown);
  void FlushPiece(const FashionEntry& entry);
  void FlushTitle(const FashionEntry& entry);
  void FlushStars(int star_level);

  Handle<BaseCell> cell_;
  Handle<TitleBoard> title_;
};

}  // namespace corvanth

#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/handle.h"
#include "engine/nodes/animate_sprite.h"
#include "features/growth/runes/fu_wen_data.h"
#include "ui/lists/accordion.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;

// A header or a recipe of the compose accordion.
struct FuWenComposeEntry {
  std::string name;
  int item_id = 0;  // The product; 0 for a header.
};

// The compose tab: recipes in groups, locked until the tower floor of their product, each fusing
// two runes into one of two attributes for magic crystals.
class FuWenComposePage : public TabPage {
 public:
  explicit FuWenComposePage(FuWenData& data) : data_(data) {}
  ~FuWenComposePage() override;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  bool Unlocked(int item_id) const;
  void OnClickComposeList(const FuWenComposeEntry& entry);
  void SetFuWenComposeState();
  void OnClinkHeChengHandler();
  void ShowFuWenEffect();
  void ShowFuWenEffectState();

  FuWenData& data_;
  Handle<Accordion<FuWenComposeEntry>> accordion_view_;
  std::array<Handle<BaseCell>, 4> compose_cells_;
  std::optional<FuWenComposeEntry> child_data_;
  Token hecheng_alert_;
  // Whether a recipe was chosen since the page was built; the intro plays only before that.
  bool is_frist_time_ = false;
  Handle<AnimateSprite> fuwen_effect_;
  Handle<AnimateSprite> fuwen_effect_state_;
};

}  // namespace corvanth

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/token.h"
#include "features/common/items/base_cell.h"
#include "protocol/equip_shen.h"

namespace corvanth {

class Label;
class LayoutNodes;
class ModelAnimate;

// One divine part in its frame: its level in the corner, a quality frame once activated, and the
// looping marks of its grade and infusion.
class ShenEquipCell : public BaseCell {
 public:
  ShenEquipCell();

  // Nothing clears the cell.
  void SetPart(const std::optional<ShenZhuangPart>& part);
  // The words an empty cell shows; a drawn part hides them.
  void SetDescription(std::string_view words);
  const std::optional<ShenZhuangPart>& GetPart() const { return part_; }

  // The effect that marks a grade; 0 for a grade that has none.
  static int GradeEffect(int grade);

 private:
  void ShowMark(Handle<ModelAnimate>& mark, int effect_id);

  std::optional<ShenZhuangPart> part_;
  std::string description_;
  Handle<ModelAnimate> grade_mark_;
  Handle<ModelAnimate> shenzhu_mark_;
};

// The quality colour of a name that belongs to a level, grade or infusion level.
Color ShenQualityColor(int value);

// What the pages of the divine window draw alike.
namespace ShenPageParts {

// A part cell of a page: it takes taps for nothing, and stands on the lighter background. The
// cell of the current part says, while empty, that a piece goes there.
ShenEquipCell& PlacePartCell(const LayoutNodes& page, std::string_view placeholder,
                             bool is_current = false);

// The material cell and its "held/needed" label, red while too few are held; both empty
// without a material.
void ShowStuff(BaseCell& cell, Label& count, int stuff_id, int stuff_num);
void ClearStuff(BaseCell& cell, Label& count);
// Until the token ends, every change of the bag: the counts are drawn again.
[[nodiscard]] Token WatchBag(std::function<void()> on_change);

// A name in the colour of the level, grade or infusion level it belongs to.
void SetQualityName(Label& label, std::string_view name, int value);

}  // namespace ShenPageParts

}  // namespace corvanth

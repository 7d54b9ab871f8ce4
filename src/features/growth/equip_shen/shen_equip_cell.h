#pragma once

#include <optional>

#include "features/common/items/base_cell.h"
#include "protocol/equip_shen.h"

namespace corvanth {

class ModelAnimate;

// One divine part in its frame: its level in the corner, a quality frame once activated, and the
// looping marks of its grade and infusion.
class ShenEquipCell : public BaseCell {
 public:
  ShenEquipCell();

  // Nothing clears the cell.
  void SetPart(const std::optional<ShenZhuangPart>& part);
  const std::optional<ShenZhuangPart>& GetPart() const { return part_; }

  // The effect that marks a grade; 0 for a grade that has none.
  static int GradeEffect(int grade);

 private:
  void ShowMark(Handle<ModelAnimate>& mark, int effect_id);

  std::optional<ShenZhuangPart> part_;
  Handle<ModelAnimate> grade_mark_;
  Handle<ModelAnimate> shenzhu_mark_;
};

// The quality colour of a name that belongs to a level, grade or infusion level.
Color ShenQualityColor(int value);

}  // namespace corvanth

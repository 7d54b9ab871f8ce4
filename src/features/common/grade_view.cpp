/*
 * Splits a clamped grade into tens and units and picks a digit picture for each.
 */
#include "features/common/grade_view.h"

#include <algorithm>

#include "base/format.h"
#include "engine/nodes/sprite.h"

namespace corvanth {
namespace {

constexpr int kHighestGrade = 99;
constexpr int kBase = 10;

std::string DigitPicture(int digit) { return Format("res/xui/common/num_gold_%d.png", digit); }

}  // namespace

void FlushUiGradeView(Sprite& tens, Sprite& units, int grade) {
  // So 42 shows 4 and 2, 7 shows a lone 7, 120 shows 99 and -3 shows 0.
  const int shown = std::clamp(grade, 0, kHighestGrade);
  tens.SetVisible(shown >= kBase);
  if (shown >= kBase) tens.SetPicture(DigitPicture(shown / kBase));
  units.SetPicture(DigitPicture(shown % kBase));
}

}  // namespace corvanth

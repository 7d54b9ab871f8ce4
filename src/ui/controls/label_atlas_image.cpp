/*
 * Makes a number bar as large as its parent, then writes numbers into it with a chosen set of
 * digit pictures.
 */
#include "ui/controls/label_atlas_image.h"

namespace corvanth::CommonDataManager {
namespace {

constexpr std::string_view kPictureSuffix = ".png";

}  // namespace

NumberBar& CreateLabelAtlasImage(Node& parent, NumberBarGravity gravity) {
  NumberBar& field = parent.Add<NumberBar>(std::string_view{}, gravity);
  field.SetFrame({Vec2{}, parent.ContentSize()});
  return field;
}

void SetUiLabelAtlasImage(int64_t number, NumberBar& field, std::string_view digits) {
  // The field stores its path without the suffix, so it is cut before the comparison.
  if (digits.ends_with(kPictureSuffix)) digits.remove_suffix(kPictureSuffix.size());
  if (field.GetRootPath() != digits) field.SetRootPath(digits);
  field.SetNumber(number);
}

}  // namespace corvanth::CommonDataManager

/*
 * Fills the pattern or folder held by a path constant through Format and returns the text, without
 * looking whether such a file exists.
 */
#include "framework/resources/path_builders.h"

namespace corvanth {

std::string PathPattern::operator()(FormatArg value) const { return Format(pattern, value); }

std::string UiFolder::operator()(FormatArg name) const {
  return Format("res/xui/%s/%s.png", folder, name);
}

std::string UiFolder::Atlas() const { return Format("res/xui/%s.png", folder); }

std::string PaintingFolder::operator()(FormatArg name, bool is_jpg) const {
  return Format("%s/%s.%s", folder, name, is_jpg ? "jpg" : "png");
}

std::string ActionPattern::operator()(int res_id, std::string_view action, int direction) const {
  return Format(pattern, res_id, action, direction);
}

// The same three arguments fill both texts. A sheet such as "res/mount/%d/%s.png" has no place for
// the direction, so the surplus argument goes unused there.
AnimPath ActionSheets::operator()(int res_id, std::string_view action, int direction) const {
  return {Format(sheet, res_id, action, direction), Format(prefix, res_id, action, direction)};
}

AnimPath SingleSheets::operator()(int id) const { return {Format(sheet, id), Format(prefix, id)}; }

}  // namespace corvanth

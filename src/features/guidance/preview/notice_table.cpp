/*
 * Builds the path of a row's icon from its folder name; an unknown folder gives an empty path,
 * just as no icon does.
 */
#include "features/guidance/preview/notice_table.h"

#include "framework/resources/res_path.h"

namespace corvanth {

std::string NoticeRow::IconPath() const {
  if (open_icon.empty()) return "";
  if (file_location == "notice") return ResPath::GetNotice(open_icon);
  if (file_location == "mainui") return ResPath::GetMainui(open_icon);
  if (file_location == "bizuo") return ResPath::GetBiZuo(open_icon);
  return "";
}

}  // namespace corvanth

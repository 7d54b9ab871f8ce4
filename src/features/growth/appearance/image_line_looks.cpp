/*
 * Gives the animation, facing and name-picture prefix with which windows draw a growth line's
 * looks, and builds picture paths from that prefix.
 */
#include "features/growth/appearance/image_line_looks.h"

#include "framework/resources/res_path.h"
#include "protocol/mount_lines.h"

namespace corvanth {

// With the prefix "mount_image_name_", look 12 asks for the picture "mount_image_name_12".
std::string ImageLineLook::NamePath(int appe_image_id) const {
  return ResPath::GetMoutnLingChong(std::string(name_prefix) + std::to_string(appe_image_id));
}

// The prefixes are string literals, so the view in the returned look stays valid for good.
std::optional<ImageLineLook> LookOfLine(int line) {
  namespace Line = MOUTN_LINGCHONG_APPE_TYPE;
  switch (line) {
    case Line::MOUNT:
      return ImageLineLook{ResPath::GetMountAnimPath, GameMath::DirRight, "mount_image_name_"};
    case Line::LINGCHONG:
      return ImageLineLook{ResPath::GetShowLingChongAnimPath, GameMath::DirDown,
                           "lingchong_image_name_"};
    // Shares the animation path of MOUNT but differs in facing and name pictures.
    case Line::PKMOUNT:
      return ImageLineLook{ResPath::GetMountAnimPath, GameMath::DirDown, "pk_mount_image_name_"};
    case Line::LINGQI:
      return ImageLineLook{ResPath::GetLingQiAnimPath, GameMath::DirDown, "lingqi_image_name_"};
    case Line::LINGYI:
      return ImageLineLook{ResPath::GetShowLingYiAnimPath, GameMath::DirDown, "lingyi_image_name_"};
    default:
      return std::nullopt;
  }
}

}  // namespace corvanth

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The riding constants that other features read.

namespace corvanth::MountDataConst {

// Where the main role sits, as the riding record keeps it.
enum GoonFlag {
  UnGoon = 0,     // On foot.
  Goon = 1,       // On the riding mount.
  FightGoon = 2,  // On the fight mount.
};

// The value that a request's automatic-purchase argument takes.
enum class AUTOBUY { NO = 0, YES = 1 };
inline constexpr int AutoBuyOf(bool yes) {
  return static_cast<int>(yes ? AUTOBUY::YES : AUTOBUY::NO);
}

// The tabs of the older mount window; Invalid names none.
enum class TabbarContent { Invalid = -1, Attr = 1, JinJie = 2, FlyUp = 3 };
enum class ConfirmType { AutoJinJie = 1, AutoBuild = 2 };

inline constexpr int FLY_ACTIVIE_GRADE = 4;
inline constexpr double QiBingAngle = 0.5;
namespace Effect {
inline constexpr std::string_view Success = "3006";
}

// The client's riding record. Only `mount_flag` follows the server; the rest keeps its first value
// until a message of the older mount growth brings them.
struct MountVo {
  GoonFlag mount_flag = UnGoon;
  int grade = 0;
  int grade_bless_val = 0;
  int fly_up_level = 0;
  int qibing_level = 0;
  int fly_up_active_image_flag = 0;  // Bit 1 opens flying.
  // Up to 1000 an `image_list` row, above it a `special_img` row of the id less 1000.
  int used_imageid = 0;
  int act_spc_img_flag = 0;  // Bit k for `special_img` row k.
  std::vector<int> shuxingdan_list;

  int active_image_flag = 0;
  int auto_buy = 0;
  int count = 0;
  int fly_up_imageid = 0;
  int mount_level = 0;
  int64_t next_clear_bless_time = 0;
  int qibing_bless_val = 0;
  int64_t uplevel_cd_end = 0;
  std::vector<int> equip_level_list;
  std::vector<int> equip_list;
  std::vector<int> skill_list;
};

}  // namespace corvanth::MountDataConst

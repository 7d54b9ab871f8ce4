#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/base_vo.h"

// The records of what follows a role. The scene fills them from the owner's record.

namespace corvanth {

struct FollowerVo : CharacterVo {
  int64_t owner_role_id = 0;
  int owner_obj_id = COMMON_CONSTS::INVALID_OBJID;
};

// An escort cart.
struct TruckObjVo : FollowerVo {
  int truck_color = 0;
};

struct PetObjVo : FollowerVo {
  int pet_id = -1;
  std::string pet_name;
  int pet_level = 0;
  int pet_zizhi_level = 0;
  int pet_special_img = 0;
  int use_pet_titleid = 0;
  int use_halo_img = 0;
  int use_fly_img = 0;
  int use_fazhen_grade = 0;
};

struct SoulBoyObjVo : FollowerVo {
  int soulboy_lt_id = 0;
  int soulboy_lg_id = 0;
  int soulboy_ls_id = 0;
  int lingtong_wing_id = 0;
  int soulboy_image = -1;   // A baby, from 0.
  std::optional<int> prof;  // Picks the bow's side; the main role's serves while it is unset.
  // The name last shown: the baby's, or the spirit pet's.
  std::string baby_name;
  std::string soulboy_name;
};

// An imp.
struct XiaoGuiObjVo : FollowerVo {
  int xiao_gui_id = 0;
};

struct SmallPetObjVo : FollowerVo {
  std::string smallpet_name;
  int smallpet_using_id = 0;
};

// A spirit.
struct JingLingObjVo : FollowerVo {
  int jingling_id = 0;
  std::string jingling_name;
  int use_jingling_imageid = 0;
  int use_jingling_special_img = 0;
  int use_jingling_halo_img = 0;
};

// A general.
struct ShenJiangObjVo : FollowerVo {
  int shenjiang_id = 0;
  std::string shenjiang_name;
  int shenjiang_level = 0;
  int shenjiang_grade = 0;
  int shenjiang_special_img = 0;
  int use_halo_id = 0;
  int use_shenjiang_fly_id = 0;
};

// A mount for two, and the rider that it carries along.
struct MultiMountObjVo : CharacterVo {
  int mount_res_id = 0;
  int partner_obj_id = COMMON_CONSTS::INVALID_OBJID;
  int64_t partner_role_id = 0;
};

}  // namespace corvanth

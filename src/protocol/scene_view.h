/*
 * Describes how objects enter the player's view, how their looks change there and how they leave.
 * Each kind of object has its own entering message with a full snapshot, and obj_id ties the later
 * changes and the leaving message to it. The change messages carry just the altered part, so they
 * make sense only for an object whose snapshot the receiver has kept. Role snapshots largely
 * mirror RoleVo and share its RoleAppearance.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/base_vo.h"
#include "protocol/message.h"
#include "protocol/role_vo.h"

// What comes into the player's view, changes there, and leaves it. Units are those of scene.h.

namespace corvanth {

struct SCVisibleObjEnterRole {
  static constexpr MessageType kType = MessageBlock::kSceneObject + 1;
  // Starts as the invalid id, so an unfilled record does not pass for object 0.
  int obj_id = COMMON_CONSTS::INVALID_OBJID;
  int pos_x = 0;
  int pos_y = 0;
  int64_t role_id = 0;
  std::string role_name;
  double dir = 0;
  double distance = 0;
  // In hundredths of a tile a second: at 900 a role covers nine tiles a second, and a distance of
  // 18 takes it two seconds.
  double move_speed = 0;
  int move_mode = 0;
  int move_mode_param = 0;
  int role_status = 0;
  int64_t hp = 0;
  int64_t max_hp = 0;
  int level = 0;
  int camp = 0;
  int prof = 0;
  int sex = 0;
  int vip_level = 0;
  int rest_partner_obj_id = COMMON_CONSTS::INVALID_OBJID;
  int attack_mode = 0;
  int name_color = 0;
  int authority_type = 0;
  int husong_color = 0;
  int husong_taskid = 0;
  int guild_id = 0;
  std::string guild_name;
  int guild_post = 0;
  int64_t avatar_key_big = 0;
  int64_t avatar_key_small = 0;
  int mount_appeid = 0;
  int mount_used_image_id = 0;
  // The default is -1, as in RoleVo, which keeps an unset mount apart from id 0.
  int fight_mount_used_image_id = -1;
  int fight_mount_used_old_image_id = -1;
  // The same struct as in RoleVo and SCRoleVisibleChange, so it can be assigned whole and compared
  // with ==.
  RoleAppearance appearance;
  int flyup_use_image = 0;
  int multi_mount_res_id = -1;
  int multi_mount_is_owner = 0;
  int64_t multi_mount_other_uid = 0;
  int shenjiang_id = 0;
  int shenjiang_special_img = 0;
  int shenjiang_level = 0;
  int shenjiang_grade = 0;
  std::string shenjiang_name;
  int use_halo_id = 0;
  int use_shenjiang_fly_id = 0;
  int love_stamp_img_id = 0;
  std::array<int, 3> used_title_list{};  // One of them may be the pet's.
  uint32_t buff_mark_low = 0;
  uint32_t buff_mark_high = 0;
  int special_param = 0;
  int special_param2 = 0;
  double height = 0;
  int special_appearance = 0;
  int appearance_param = 0;
  int shenbing_flag = 0;
  std::string lover_name;
  int jilian_type = 0;
  int wing_appeid = 0;
  int fabao_appeid = 0;
  int soulboy_lt_id = 0;
  int shenwu_appeid = 0;
  int soulboy_lg_id = 0;
  int soulboy_ls_id = 0;
  int lingtong_wing_id = 0;
  int used_pet_jie = 0;
  int xianjie_level = 0;
  int jinghua_husong_status = 0;
  int tianxiange_level = 0;
  int chengjiu_title_level = 0;
  // Since 0 is the first pet, having one must be tested as pet_id >= 0 and not as a non-zero id.
  int pet_id = -1;
  int pet_special_img = 0;
  int pet_level = 0;
  int pet_zizhi_level = 0;
  int use_halo_img = 0;
  std::string pet_name;
  int use_fly_img = 0;
  int use_fazhen_grade = 0;
  int use_fabao_id = 0;
  int use_fabao_special_img_id = 0;
  int jingling_id = 0;
  std::string jingling_name;
  // RoleVo has no fields named jingling_use_imageid, jingling_phantom_img or jingling_halo_img;
  // its own names begin with use_jingling. RoleField::ByName finds nothing for these three, so a
  // copy that matches fields by name has to map them by hand.
  int jingling_use_imageid = 0;
  int jingling_phantom_img = -1;
  int jingling_halo_img = 0;
  int use_jingling_level = 0;
  int jingjie_level = 0;
  // 0 is the first baby here too, so -1 is the value for none.
  int use_baby_id = -1;
  double jump_speed = 0;
  double jump_aspeed = 0;
  double jump_move_speed = 0;
  int tianming_appid = 0;
  int role_title_appeid = 0;
  int own_drop_boss_count = 0;
  int xiao_gui_id = 0;
  int goddevil_using_id = 0;
  // A new member has to be listed here as well, or code that walks the field list does not see it.
  FIELDS(obj_id, pos_x, pos_y, role_id, role_name, dir, distance, move_speed, move_mode,
         move_mode_param, role_status, hp, max_hp, level, camp, prof, sex, vip_level,
         rest_partner_obj_id, attack_mode, name_color, authority_type, husong_color, husong_taskid,
         guild_id, guild_name, guild_post, avatar_key_big, avatar_key_small, mount_appeid,
         mount_used_image_id, fight_mount_used_image_id, fight_mount_used_old_image_id, appearance,
         flyup_use_image, multi_mount_res_id, multi_mount_is_owner, multi_mount_other_uid,
         shenjiang_id, shenjiang_special_img, shenjiang_level, shenjiang_grade, shenjiang_name,
         use_halo_id, use_shenjiang_fly_id, love_stamp_img_id, used_title_list, buff_mark_low,
         buff_mark_high, special_param, special_param2, height, special_appearance,
         appearance_param, shenbing_flag, lover_name, jilian_type, wing_appeid, fabao_appeid,
         soulboy_lt_id, shenwu_appeid, soulboy_lg_id, soulboy_ls_id, lingtong_wing_id, used_pet_jie,
         xianjie_level, jinghua_husong_status, tianxiange_level, chengjiu_title_level, pet_id,
         pet_special_img, pet_level, pet_zizhi_level, use_halo_img, pet_name, use_fly_img,
         use_fazhen_grade, use_fabao_id, use_fabao_special_img_id, jingling_id, jingling_name,
         jingling_use_imageid, jingling_phantom_img, jingling_halo_img, use_jingling_level,
         jingjie_level, use_baby_id, jump_speed, jump_aspeed, jump_move_speed, tianming_appid,
         role_title_appeid, own_drop_boss_count, xiao_gui_id, goddevil_using_id)
};

// A copy of a player that the server drives, such as an arena opponent.
struct SCVisibleObjEnterRoleShadow {
  // The snapshot is smaller than a real role's: it has no move mode, mount or buff marks, for
  // instance, so those keep whatever the receiver's record starts with.
  static constexpr MessageType kType = MessageBlock::kSceneObject + 2;
  int obj_id = COMMON_CONSTS::INVALID_OBJID;
  int pos_x = 0;
  int pos_y = 0;
  int64_t role_id = 0;
  std::string role_name;
  int level = 0;
  int prof = 0;
  int sex = 0;
  int camp = 0;
  int64_t hp = 0;
  int64_t max_hp = 0;
  double move_speed = 0;
  double dir = 0;
  double distance = 0;
  RoleAppearance appearance;
  int vip_level = 0;
  int pet_id = -1;
  std::string pet_name;
  int guild_id = 0;
  std::string guild_name;
  int guild_post = 0;
  int use_pet_halo_img = 0;
  int used_pet_jie = 0;
  int soulboy_lt_id = 0;
  int soulboy_lg_id = 0;
  int soulboy_ls_id = 0;
  int lingtong_wing_id = 0;
  // Nothing here corresponds to RoleVo's is_shadow, so the receiver has to set that flag from the
  // message type itself.
  int shadow_type = 0;
  int shadow_param = 0;
  int64_t avatar_key_big = 0;
  int64_t avatar_key_small = 0;
  // Has no field of the same name in RoleVo, so copying by name drops it.
  int sword_charge_id = -1;
  FIELDS(obj_id, pos_x, pos_y, role_id, role_name, level, prof, sex, camp, hp, max_hp, move_speed,
         dir, distance, appearance, vip_level, pet_id, pet_name, guild_id, guild_name, guild_post,
         use_pet_halo_img, used_pet_jie, soulboy_lt_id, soulboy_lg_id, soulboy_ls_id,
         lingtong_wing_id, shadow_type, shadow_param, avatar_key_big, avatar_key_small,
         sword_charge_id)
};

struct SCVisibleObjEnterMonster {
  static constexpr MessageType kType = MessageBlock::kSceneObject + 3;
  int obj_id = 0;
  int pos_x = 0;
  int pos_y = 0;
  // Which monster it is, as opposed to obj_id, which picks out this one object in the scene.
  int monster_id = 0;
  int is_has_owner = 0;
  int64_t lose_owner_time = 0;
  std::string gamer_name;
  int level = 0;
  int64_t hp = 0;
  int64_t max_hp = 0;
  double move_speed = 0;
  double dir = 0;
  double distance = 0;
  uint32_t buff_mark_low = 0;
  uint32_t buff_mark_high = 0;
  FIELDS(obj_id, pos_x, pos_y, monster_id, is_has_owner, lose_owner_time, gamer_name, level, hp,
         max_hp, move_speed, dir, distance, buff_mark_low, buff_mark_high)
};

struct SCVisibleObjEnterFalling {
  static constexpr MessageType kType = MessageBlock::kSceneObject + 4;
  int obj_id = 0;
  // Where the drop itself lies, which may differ from obj_pos_x and obj_pos_y below.
  int pos_x = 0;
  int pos_y = 0;
  int item_id = 0;
  int item_num = 0;
  int64_t coin = 0;
  int monster_id = 0;
  int obj_pos_x = 0;  // Where the monster fell.
  int obj_pos_y = 0;
  // Unlike the role ids in the two role snapshots, which start at 0, this one starts at -1.
  int64_t owner_role_id = -1;
  // With -1 as the start value, index 0 stays free to mean a real team.
  int team_index = -1;
  int64_t drop_time = 0;
  int64_t lose_owner_time = 0;
  FIELDS(obj_id, pos_x, pos_y, item_id, item_num, coin, monster_id, obj_pos_x, obj_pos_y,
         owner_role_id, team_index, drop_time, lose_owner_time)
};

// Apart from the position, these are the fields that SCGatherChange can later replace.
struct SCVisibleObjEnterGather {
  static constexpr MessageType kType = MessageBlock::kSceneObject + 5;
  int obj_id = 0;
  int pos_x = 0;
  int pos_y = 0;
  int gather_id = 0;
  int special_gather_type = 0;
  int param = 0;
  int64_t param1 = 0;
  std::string param2;
  FIELDS(obj_id, pos_x, pos_y, gather_id, special_gather_type, param, param1, param2)
};

struct SCVisibleObjEnterWorldEventObj {
  static constexpr MessageType kType = MessageBlock::kSceneObject + 6;
  int obj_id = 0;
  int pos_x = 0;
  int pos_y = 0;
  int world_event_id = 0;
  // Its length varies, so check the size before reading an element by index.
  std::vector<int> param_list;
  int64_t hp = 0;
  int64_t max_hp = 0;
  double move_speed = 0;
  double dir = 0;
  double distance = 0;
  FIELDS(obj_id, pos_x, pos_y, world_event_id, param_list, hp, max_hp, move_speed, dir, distance)
};

struct SCVisibleObjEnterEffect {
  static constexpr MessageType kType = MessageBlock::kSceneObject + 7;
  int obj_id = 0;
  int pos_x = 0;
  int pos_y = 0;
  int product_method = 0;
  int product_id = 0;
  int64_t birth_time = 0;
  int64_t disappear_time = 0;
  // Both are ints here, whereas the gather messages use the same names for a 64-bit number and a
  // string.
  int param1 = 0;
  int param2 = 0;
  FIELDS(obj_id, pos_x, pos_y, product_method, product_id, birth_time, disappear_time, param1,
         param2)
};

// Gives no position, so the object cannot be placed from this message alone.
struct SCVisibleObjEnterBattleFieldShenShi {
  static constexpr MessageType kType = MessageBlock::kSceneObject + 8;
  int obj_id = 0;
  FIELDS(obj_id)
};

// Says neither what kind of object left nor why. The receiver finds the kind by looking up obj_id
// among the objects it holds, and a monster's death has its own message, SCSceneMonsterDie.
struct SCVisibleObjLeave {
  static constexpr MessageType kType = MessageBlock::kSceneObject + 9;
  int obj_id = 0;
  FIELDS(obj_id)
};

// Replaces the whole appearance and not a single part: a field left at its default overwrites the
// old value too. Comparing old and new with == shows whether anything changed.
struct SCRoleVisibleChange {
  static constexpr MessageType kType = MessageBlock::kSceneObject + 10;
  int obj_id = 0;
  RoleAppearance appearance;
  FIELDS(obj_id, appearance)
};

struct SCRoleSpecialAppearanceChange {
  static constexpr MessageType kType = MessageBlock::kSceneObject + 11;
  int obj_id = 0;
  int special_appearance = 0;
  int appearance_param = 0;
  FIELDS(obj_id, special_appearance, appearance_param)
};

// Has no position, so the object stays on the tile given when it entered view.
struct SCGatherChange {
  static constexpr MessageType kType = MessageBlock::kSceneObject + 12;
  int obj_id = 0;
  int gather_id = 0;
  int special_gather_type = 0;
  int param = 0;
  int64_t param1 = 0;
  std::string param2;
  FIELDS(obj_id, gather_id, special_gather_type, param, param1, param2)
};

// The part of a role's look that SCRoleAppeChange names.
enum class ROLE_APPE_TYPE {
  // Numbering starts at 1, which leaves 0 free to mean that no part has been named.
  ROLE_APPE_TYPE_LINGCHONG = 1,
  ROLE_APPE_TYPE_MOUNT = 2,
  ROLE_APPE_TYPE_WING = 3,
  ROLE_APPE_TYPE_FABAO = 4,
  ROLE_APPE_TYPE_SHENBING = 5,
  ROLE_APPE_TYPE_BABY = 6,
  ROLE_APPE_TYPE_IMP = 7,
  ROLE_APPE_TYPE_LINGGONG = 8,
  ROLE_APPE_TYPE_JINGJIE = 9,
  ROLE_APPE_TYPE_FIGHT_MOUNT = 10,
  ROLE_APPE_TYPE_LINGQI = 11,
  ROLE_APPE_TYPE_LINGYI = 12,
  ROLE_APPE_TYPE_GODDEVIL = 13,
};

// One part of a role's look has changed: the new id, 0 for none. Sent to all who see the role.
struct SCRoleAppeChange {
  static constexpr MessageType kType = MessageBlock::kSceneObject + 13;
  int obj_id = 0;
  // The empty braces give 0, which matches no enumerator, so a switch over the type needs a path
  // for it.
  ROLE_APPE_TYPE appe_type = {};
  // What the id refers to depends on appe_type. The 0 for none is this message's own convention:
  // in RoleVo use_baby_id counts 0 as the first baby and -1 as none, so a 0 sent with
  // ROLE_APPE_TYPE_BABY does not mean the same as a 0 in that field.
  int appe_image_id = 0;
  FIELDS(obj_id, appe_type, appe_image_id)
};

}  // namespace corvanth

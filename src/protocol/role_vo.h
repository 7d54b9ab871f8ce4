#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "protocol/base_vo.h"

// Levels that both ends hold a role to.
namespace corvanth::COMMON_CONSTS {

inline constexpr int ROLE_MAX_LEVEL = 1000;
inline constexpr int XIN_SHOU_LEVEL = 30;  // Below it a role is a protected novice.

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

// What a role wears, as others see it.
struct RoleAppearance {
  int wuqi_id = 0;  // The weapon.
  int xianjian_id = -1;
  int wing_jinhua_grade = 0;
  int wing_special_imageid = -1;
  int footprint_effect_id = 0;
  int fashion_wuqi = 0;
  int fashion_body = 0;
  int fashion_foot = 0;
  int fashion_guanghuan = 0;
  FIELDS(wuqi_id, xianjian_id, wing_jinhua_grade, wing_special_imageid, footprint_effect_id,
         fashion_wuqi, fashion_body, fashion_foot, fashion_guanghuan)

  bool operator==(const RoleAppearance&) const = default;
};

// The record of a player's role. Only the main role's has all its fields filled.
struct RoleVo : CharacterVo {
  // Who it is.
  int64_t role_id = 0;
  std::string role_name;
  int server_id = 0;
  int plat_type = 0;  // The platform of the role's home server, for cross-server names.
  int prof = 0;
  int sex = 0;
  int camp = 0;
  int vip_level = 0;
  int authority_type = 0;
  int64_t create_time = 0;
  int64_t avatar_key_big = 0;
  int64_t avatar_key_small = 0;

  // Where the main role is.
  int scene_id = 0;
  int scene_key = 0;

  // Growth.
  int64_t exp = 0;
  int64_t max_exp = 0;
  int64_t capability = 0;
  int xianjie_level = 0;
  int jingjie_level = 0;
  int tianxiange_level = 0;
  int chengjiu_title_level = 0;

  // Standing in a fight.
  int attack_mode = 0;
  int name_color = 0;
  int evil = 0;
  int nuqi = 0;
  int role_status = 0;
  int day_revival_times = 0;
  int own_drop_boss_count = 0;

  // Attributes with all their bonuses.
  int64_t mp = 0;
  int64_t max_mp = 0;
  int64_t gong_ji = 0;
  int64_t fa_gong_ji = 0;
  int64_t fang_yu = 0;
  int64_t fa_fang_yu = 0;
  int64_t ming_zhong = 0;
  int64_t shan_bi = 0;
  int64_t bao_ji = 0;
  int64_t jian_ren = 0;
  int64_t po_jia = 0;
  int64_t fujia_shanghai = 0;
  int64_t dikang_shanghai = 0;
  int64_t wuxing_gongji = 0;
  int64_t wuxing_fangyu = 0;

  // Rates, in ten-thousandths.
  int64_t per_baoji = 0;
  int64_t per_kangbao = 0;
  int64_t per_pofang = 0;
  int64_t per_mianshang = 0;
  int64_t per_fujia_shanghai = 0;
  int64_t per_pvp_reduce_hurt = 0;
  int64_t per_pvp_add_hurt = 0;
  int64_t per_pve_reduce_hurt = 0;
  int64_t per_pve_add_hurt = 0;
  int64_t per_shanghai_add = 0;
  int64_t per_shanghai_reduce = 0;
  int64_t per_skill_hurt_add = 0;
  int64_t per_skill_hurt_reduce = 0;

  // Attributes before bonuses.
  int64_t base_max_hp = 0;
  int64_t base_gongji = 0;
  int64_t base_fa_gongji = 0;
  int64_t base_fangyu = 0;
  int64_t base_fa_fangyu = 0;
  int64_t base_mingzhong = 0;
  int64_t base_shanbi = 0;
  int64_t base_baoji = 0;
  int64_t base_jianren = 0;
  int64_t base_pojia = 0;
  int64_t base_fujia_shanghai = 0;
  int64_t base_dikang_shanghai = 0;
  int64_t base_wuxing_gongji = 0;
  int64_t base_wuxing_fangyu = 0;
  int64_t base_per_baoji = 0;
  int64_t base_per_kangbao = 0;
  int64_t base_per_pofang = 0;
  int64_t base_per_mianshang = 0;
  double base_move_speed = 0;

  // Thunder, wind, fire and rain, and the resistance to each.
  int64_t lei = 0;
  int64_t feng = 0;
  int64_t huo = 0;
  int64_t yu = 0;
  int64_t lei_kang = 0;
  int64_t feng_kang = 0;
  int64_t huo_kang = 0;
  int64_t yu_kang = 0;

  // Secondary currencies and scores.
  int64_t xianhun = 0;
  int64_t yuanli = 0;
  int64_t nv_wa_shi = 0;
  int64_t hunli = 0;
  int64_t lingjing = 0;
  int64_t chengjiu = 0;
  int64_t gongxun = 0;
  int64_t shengwang = 0;
  int64_t honour = 0;
  int64_t cross_honor = 0;
  int64_t xinghun = 0;
  int64_t longhun = 0;
  int64_t history_longhun = 0;
  int64_t day_longhun = 0;
  int64_t pet_exp = 0;
  int64_t shitu_exp = 0;
  int64_t all_charm = 0;
  int64_t fishing = 0;

  // Guild and marriage.
  int guild_id = 0;
  std::string guild_name;
  int guild_post = 0;
  int64_t guild_gongxian = 0;        // Spendable.
  int64_t guild_total_gongxian = 0;  // Ever earned.
  int64_t lover_uid = 0;
  std::string lover_name;
  int64_t last_marry_time = 0;
  int love_stamp_img_id = 0;
  int halo_type = 0;
  int use_baby_id = -1;  // 0 is the first baby.

  // Looks.
  RoleAppearance appearance;
  std::array<int, 3> used_title_list{};
  int role_title_appeid = 0;
  int special_appearance = 0;
  int appearance_param = 0;
  int wing_appeid = 0;
  int fabao_appeid = 0;
  int use_fabao_id = 0;
  int use_fabao_special_img_id = 0;
  int shenwu_appeid = 0;
  int shenbing_flag = 0;
  int jilian_type = 0;
  int use_fazhen_grade = 0;
  int tianming_appid = 0;
  int goddevil_using_id = 0;

  // Mounts.
  int mount_appeid = 0;
  int mount_used_image_id = 0;
  int fight_mount_used_image_id = -1;
  int fight_mount_used_old_image_id = -1;
  int flyup_use_image = 0;
  int multi_mount_res_id = -1;
  int multi_mount_is_owner = 0;
  int64_t multi_mount_other_uid = 0;

  // Followers: the pet, general, spirit, spirit child and imp.
  int pet_id = -1;  // 0 is the first pet.
  std::string pet_name;
  int pet_level = 0;
  int pet_zizhi_level = 0;
  int pet_special_img = 0;
  int used_pet_jie = 0;
  int use_pet_titleid = 0;
  int use_pet_halo_img = 0;
  int use_halo_img = 0;
  int use_fly_img = 0;
  int shenjiang_id = 0;
  std::string shenjiang_name;
  int shenjiang_level = 0;
  int shenjiang_grade = 0;
  int shenjiang_special_img = 0;
  int use_halo_id = 0;
  int use_shenjiang_fly_id = 0;
  int jingling_id = 0;
  std::string jingling_name;
  int use_jingling_level = 0;
  int use_jingling_imageid = 0;
  int use_jingling_special_img = -1;  // 0 is the first.
  int use_jingling_halo_img = 0;
  int soulboy_lt_id = 0;
  int soulboy_lg_id = 0;
  int soulboy_ls_id = 0;
  int lingtong_wing_id = 0;
  int xiao_gui_id = 0;
  int smallpet_using_id = 0;
  std::string smallpet_name;

  // Jumping and flying.
  int move_mode = 0;
  int move_mode_param = 0;
  double height = 0;
  double jump_speed = 0;
  double jump_aspeed = 0;
  double jump_move_speed = 0;

  // What it is doing; the special parameters mean something else in each scene type.
  int husong_color = 0;
  int husong_taskid = 0;
  int jinghua_husong_status = 0;
  int rest_partner_obj_id = COMMON_CONSTS::INVALID_OBJID;
  int special_param = 0;
  int special_param2 = 0;
  bool is_in_hot_spring = false;
  // The hot spring: stunned by a snowball or by hot water, and the pair the role bathes in.
  bool is_in_snow = false;
  bool is_in_hot_water = false;
  int shuangxiu_state = 0;          // 1 while paired.
  int shuangxiu_identity = -1;      // 1 leads the pair, 0 follows, -1 none.
  int shuangxiu_partner_obj = -1;   // The partner's object id.
  int shuangxiu_attack_state = -1;  // Of its last action: 1 it acted, 0 it was the target.
  int shuangxiu_action_type = -1;   // HOTSPRING_ACTION_TYPE of that action, -1 none.
  int shuangxiu_attack_target_id = -1;
  int is_hotspring_actor = -1;
  // The mess battle: the role's score there, shown on its name board.
  int luandou_jifen = 0;
  // The neutral zone: the colour of the pig or the brick that the role carries, 0 for none.
  int steal_pig_color = 0;
  int brick_color = 0;

  // Set for a server-driven copy of a player, such as an arena opponent.
  int is_shadow = 0;
  int shadow_type = 0;
  int shadow_param = 0;

  FIELDS(obj_id, name, pos_x, pos_y, level, hp, max_hp, move_speed, dir, distance, buff_mark_low,
         buff_mark_high, role_id, role_name, server_id, plat_type, prof, sex, camp, vip_level,
         authority_type, create_time, avatar_key_big, avatar_key_small, scene_id, scene_key, exp,
         max_exp, capability, xianjie_level, jingjie_level, tianxiange_level, chengjiu_title_level,
         attack_mode, name_color, evil, nuqi, role_status, day_revival_times, own_drop_boss_count,
         mp, max_mp, gong_ji, fa_gong_ji, fang_yu, fa_fang_yu, ming_zhong, shan_bi, bao_ji,
         jian_ren, po_jia, fujia_shanghai, dikang_shanghai, wuxing_gongji, wuxing_fangyu, per_baoji,
         per_kangbao, per_pofang, per_mianshang, per_fujia_shanghai, per_pvp_reduce_hurt,
         per_pvp_add_hurt, per_pve_reduce_hurt, per_pve_add_hurt, per_shanghai_add,
         per_shanghai_reduce, per_skill_hurt_add, per_skill_hurt_reduce, base_max_hp, base_gongji,
         base_fa_gongji, base_fangyu, base_fa_fangyu, base_mingzhong, base_shanbi, base_baoji,
         base_jianren, base_pojia, base_fujia_shanghai, base_dikang_shanghai, base_wuxing_gongji,
         base_wuxing_fangyu, base_per_baoji, base_per_kangbao, base_per_pofang, base_per_mianshang,
         base_move_speed, lei, feng, huo, yu, lei_kang, feng_kang, huo_kang, yu_kang, xianhun,
         yuanli, nv_wa_shi, hunli, lingjing, chengjiu, gongxun, shengwang, honour, cross_honor,
         xinghun, longhun, history_longhun, day_longhun, pet_exp, shitu_exp, all_charm, fishing,
         guild_id, guild_name, guild_post, guild_gongxian, guild_total_gongxian, lover_uid,
         lover_name, last_marry_time, love_stamp_img_id, halo_type, use_baby_id, appearance,
         used_title_list, role_title_appeid, special_appearance, appearance_param, wing_appeid,
         fabao_appeid, use_fabao_id, use_fabao_special_img_id, shenwu_appeid, shenbing_flag,
         jilian_type, use_fazhen_grade, tianming_appid, goddevil_using_id, mount_appeid,
         mount_used_image_id, fight_mount_used_image_id, fight_mount_used_old_image_id,
         flyup_use_image, multi_mount_res_id, multi_mount_is_owner, multi_mount_other_uid, pet_id,
         pet_name, pet_level, pet_zizhi_level, pet_special_img, used_pet_jie, use_pet_titleid,
         use_pet_halo_img, use_halo_img, use_fly_img, shenjiang_id, shenjiang_name, shenjiang_level,
         shenjiang_grade, shenjiang_special_img, use_halo_id, use_shenjiang_fly_id, jingling_id,
         jingling_name, use_jingling_level, use_jingling_imageid, use_jingling_special_img,
         use_jingling_halo_img, soulboy_lt_id, soulboy_lg_id, soulboy_ls_id, lingtong_wing_id,
         xiao_gui_id, move_mode, move_mode_param, height, jump_speed, jump_aspeed, jump_move_speed,
         husong_color, husong_taskid, jinghua_husong_status, rest_partner_obj_id, special_param,
         special_param2, is_shadow, shadow_type, shadow_param, smallpet_using_id, smallpet_name,
         is_in_hot_spring, is_in_snow, is_in_hot_water, shuangxiu_state, shuangxiu_identity,
         shuangxiu_partner_obj, shuangxiu_attack_state, shuangxiu_action_type,
         shuangxiu_attack_target_id, is_hotspring_actor, luandou_jifen, steal_pig_color,
         brick_color)
};

// Names one field of RoleVo, whatever its type: `if (changed == &RoleVo::level)`.
class RoleField {
 public:
  template <typename T, std::derived_from<BaseVo> Owner>
  RoleField(T Owner::*member) : RoleField(AtAddress(&(Sample().*member))) {}

  static std::vector<RoleField> All();
  static std::optional<RoleField> ByName(std::string_view name);

  std::string_view Name() const { return info_->name; }
  ValueRef In(const RoleVo& vo) const;
  bool operator==(const RoleField&) const = default;

 private:
  explicit RoleField(const FieldInfo& info) : info_(&info) {}

  static const RoleVo& Sample();
  static RoleField AtAddress(const void* field_of_sample);

  const FieldInfo* info_;
};

}  // namespace corvanth

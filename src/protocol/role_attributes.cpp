/*
 * Holds one fixed table that ties attribute numbers of GameEnum to the RoleVo members that store
 * them and, for some, to the names that tables use. Code that has an attr_type from a RoleAttrPair
 * can find its row here and reach the member through field, with no switch over the numbers.
 * Current values (FIGHT_) and base values (BASE_) have rows and members of their own, so a change
 * to one leaves the other as it was.
 */
#include "protocol/role_attributes.h"

#include "protocol/game_enum.h"

namespace corvanth {

// Returns a view of all rows and does no searching, so a caller scans it and must allow for a
// number that has no row. A server_name alone does not pick out one row: "maxhp" stands for both
// max_hp and base_max_hp, and a scan from the front meets max_hp first. Spellings can differ too,
// as with "movespeed" for move_speed and "move_speed" for base_move_speed.
std::span<const RoleAttrType> RoleAttrTypes() {
  using namespace GameEnum;
  // Static, because the returned span does not own the rows and would dangle if they ended with
  // the call. They are built once and shared by all callers. A row written with two values, such
  // as the one for fa_gong_ji, keeps the default empty server_name, so a search by name should
  // pass over it.
  static const RoleAttrType kTypes[] = {
      {FIGHT_CHARINTATTR_TYPE_HP, &RoleVo::hp, "hp"},
      {FIGHT_CHARINTATTR_TYPE_MP, &RoleVo::mp, "mp"},
      {FIGHT_CHARINTATTR_TYPE_MAXHP, &RoleVo::max_hp, "maxhp"},
      {FIGHT_CHARINTATTR_TYPE_MAXMP, &RoleVo::max_mp, "maxmp"},
      {FIGHT_CHARINTATTR_TYPE_GONGJI, &RoleVo::gong_ji, "gongji"},
      {FIGHT_CHARINTATTR_TYPE_FA_GONGJI, &RoleVo::fa_gong_ji},
      {FIGHT_CHARINTATTR_TYPE_FANGYU, &RoleVo::fang_yu, "fangyu"},
      {FIGHT_CHARINTATTR_TYPE_FA_FANGYU, &RoleVo::fa_fang_yu},
      {FIGHT_CHARINTATTR_TYPE_MINGZHONG, &RoleVo::ming_zhong, "mingzhong"},
      {FIGHT_CHARINTATTR_TYPE_SHANBI, &RoleVo::shan_bi, "shanbi"},
      {FIGHT_CHARINTATTR_TYPE_BAOJI, &RoleVo::bao_ji, "baoji"},
      {FIGHT_CHARINTATTR_TYPE_JIANREN, &RoleVo::jian_ren, "jianren"},
      {FIGHT_CHARINTATTR_TYPE_MOVE_SPEED, &RoleVo::move_speed, "movespeed"},
      {FIGHT_CHARINTATTR_TYPE_POJIA, &RoleVo::po_jia, "pojia"},
      {FIGHT_CHARINTATTR_TYPE_FUJIA_SHANGHAI, &RoleVo::fujia_shanghai, "fujia_shanghai"},
      {FIGHT_CHARINTATTR_TYPE_DIKANG_SHANGHAI, &RoleVo::dikang_shanghai, "dikang_shanghai"},
      {FIGHT_CHARINTATTR_TYPE_WUXING_GONGJI, &RoleVo::wuxing_gongji, "wuxing_gongji"},
      {FIGHT_CHARINTATTR_TYPE_WUXING_FANGYU, &RoleVo::wuxing_fangyu, "wuxing_fangyu"},
      {FIGHT_CHARINTATTR_TYPE_PER_BAOJI, &RoleVo::per_baoji, "per_baoji"},
      {FIGHT_CHARINTATTR_TYPE_PER_KANGBAO, &RoleVo::per_kangbao, "per_kangbao"},
      {FIGHT_CHARINTATTR_TYPE_PER_POFANG, &RoleVo::per_pofang, "per_pofang"},
      {FIGHT_CHARINTATTR_TYPE_PER_MIANSHANG, &RoleVo::per_mianshang, "per_mianshang"},
      {BASE_CHARINTATTR_TYPE_MAXHP, &RoleVo::base_max_hp, "maxhp"},
      {BASE_CHARINTATTR_TYPE_GONGJI, &RoleVo::base_gongji, "gongji"},
      {BASE_CHARINTATTR_TYPE_FA_GONGJI, &RoleVo::base_fa_gongji},
      {BASE_CHARINTATTR_TYPE_FANGYU, &RoleVo::base_fangyu, "fangyu"},
      {BASE_CHARINTATTR_TYPE_FA_FANGYU, &RoleVo::base_fa_fangyu},
      {BASE_CHARINTATTR_TYPE_MINGZHONG, &RoleVo::base_mingzhong, "mingzhong"},
      {BASE_CHARINTATTR_TYPE_SHANBI, &RoleVo::base_shanbi, "shanbi"},
      {BASE_CHARINTATTR_TYPE_BAOJI, &RoleVo::base_baoji, "baoji"},
      {BASE_CHARINTATTR_TYPE_JIANREN, &RoleVo::base_jianren, "jianren"},
      {BASE_CHARINTATTR_TYPE_MOVE_SPEED, &RoleVo::base_move_speed, "move_speed"},
      {BASE_CHARINTATTR_TYPE_POJIA, &RoleVo::base_pojia, "pojia"},
      {BASE_CHARINTATTR_TYPE_FUJIA_SHANGHAI, &RoleVo::base_fujia_shanghai, "fujia_shanghai"},
      {BASE_CHARINTATTR_TYPE_DIKANG_SHANGHAI, &RoleVo::base_dikang_shanghai, "dikang_shanghai"},
      {BASE_CHARINTATTR_TYPE_WUXING_GONGJI, &RoleVo::base_wuxing_gongji, "wuxing_gongji"},
      {BASE_CHARINTATTR_TYPE_WUXING_FANGYU, &RoleVo::base_wuxing_fangyu, "wuxing_fangyu"},
      {BASE_CHARINTATTR_TYPE_PER_BAOJI, &RoleVo::base_per_baoji, "per_baoji"},
      {BASE_CHARINTATTR_TYPE_PER_KANGBAO, &RoleVo::base_per_kangbao, "per_kangbao"},
      {BASE_CHARINTATTR_TYPE_PER_POFANG, &RoleVo::base_per_pofang, "per_pofang"},
      {BASE_CHARINTATTR_TYPE_PER_MIANSHANG, &RoleVo::base_per_mianshang, "per_mianshang"},
      {EXTRA_CHARINTATTR_TYPE_LEI, &RoleVo::lei},
      {EXTRA_CHARINTATTR_TYPE_FENG, &RoleVo::feng},
      {EXTRA_CHARINTATTR_TYPE_HUO, &RoleVo::huo},
      {EXTRA_CHARINTATTR_TYPE_YU, &RoleVo::yu},
      {EXTRA_CHARINTATTR_TYPE_LEI_KANG, &RoleVo::lei_kang},
      {EXTRA_CHARINTATTR_TYPE_FENG_KANG, &RoleVo::feng_kang},
      {EXTRA_CHARINTATTR_TYPE_HUO_KANG, &RoleVo::huo_kang},
      {EXTRA_CHARINTATTR_TYPE_YU_KANG, &RoleVo::yu_kang},
      {BASE_CHARINTATTR_TYPE_PER_FUJIA_SHANGHAI, &RoleVo::per_fujia_shanghai},
      {SPEICAL_CHARINTATTR_TYPE_PVP_JIANSHANG_PER, &RoleVo::per_pvp_reduce_hurt},
      {SPEICAL_CHARINTATTR_TYPE_PVP_ZENGSHANG_PER, &RoleVo::per_pvp_add_hurt},
      {SPEICAL_CHARINTATTR_TYPE_PVE_JIANSHANG_PER, &RoleVo::per_pve_reduce_hurt},
      {SPEICAL_CHARINTATTR_TYPE_PVE_ZENGSHANG_PER, &RoleVo::per_pve_add_hurt},
      {SPEICAL_CHARINTATTR_TYPE_SHANGHAI_JIACHENG_PER, &RoleVo::per_shanghai_add},
      {SPEICAL_CHARINTATTR_TYPE_SHANGHAI_JIANSHAO_PER, &RoleVo::per_shanghai_reduce},
      {SPEICAL_CHARINTATTR_TYPE_SKILL_SHANGHAI_JIACHENG_PER, &RoleVo::per_skill_hurt_add},
      {SPEICAL_CHARINTATTR_TYPE_SKILL_SHANGHAI_JIANSHAO_PER, &RoleVo::per_skill_hurt_reduce},
  };
  // The span takes its length from the array, so a new row needs no count changed.
  return kTypes;
}

}  // namespace corvanth

#pragma once

#include <array>
#include <string_view>

namespace corvanth {

// The fields of a role's attribute record that its windows list, in the order they list them.
inline constexpr std::array<std::string_view, 27> kRoleAttributeKeys = {"gong_ji",
                                                                        "fa_gong_ji",
                                                                        "max_hp",
                                                                        "po_jia",
                                                                        "fang_yu",
                                                                        "bao_ji",
                                                                        "fa_fang_yu",
                                                                        "wuxing_gongji",
                                                                        "wuxing_fangyu",
                                                                        "fujia_shanghai",
                                                                        "dikang_shanghai",
                                                                        "ming_zhong",
                                                                        "shan_bi",
                                                                        "per_baoji",
                                                                        "per_kangbao",
                                                                        "per_pofang",
                                                                        "per_mianshang",
                                                                        "per_pvp_add_hurt",
                                                                        "per_pvp_reduce_hurt",
                                                                        "per_pve_add_hurt",
                                                                        "per_pve_reduce_hurt",
                                                                        "per_shanghai_add",
                                                                        "per_shanghai_reduce",
                                                                        "all_charm",
                                                                        "evil",
                                                                        "per_skill_hurt_add",
                                                                        "per_skill_hurt_reduce"};

}  // namespace corvanth

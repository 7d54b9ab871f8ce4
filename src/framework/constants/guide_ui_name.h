/*
 * Gives code fixed names for the buttons, cells, lists and tabs that a tutorial step refers to,
 * grouped by the part of the game they appear in. Unlike GuideModuleName, the constants are
 * written out one by one and no array gathers them, so a new part needs only its own line here. A
 * name says nothing about the window it belongs to, which matters most for the first group, whose
 * names fit many windows.
 */
#pragma once

#include <string_view>

// The parts of windows that a tutorial step can point at.
namespace corvanth::GuideUIName {

// In many windows.
inline constexpr std::string_view Tab = "tab";
inline constexpr std::string_view CloseBtn = "close_btn";
inline constexpr std::string_view GuideFunBtn = "guide_fun_btn";
inline constexpr std::string_view TakeonBtn = "takeon_btn";

// The HUD.
inline constexpr std::string_view MainUIRoleHead = "main_uirole_head";
// "UI" runs into the word after it in the text: "main_uiskill_btn", not "main_ui_skill_btn".
// MainUINuQiSkillBtn and RoleUIAdvanceBtn follow the same pattern, so copy these texts exactly and
// don't work them out from the constant.
inline constexpr std::string_view MainUISkillBtn = "main_uiskill_btn";
inline constexpr std::string_view MainUINuQiSkillBtn = "main_uinu_qi_skill_btn";
inline constexpr std::string_view TianShuBtn = "tian_shu_btn";

// The character and the growth lines.
inline constexpr std::string_view EquipCell = "equip_cell";
inline constexpr std::string_view SkillItem = "skill_item";
inline constexpr std::string_view SkillLearnBtn = "skill_learn_btn";
inline constexpr std::string_view RolePanelMount = "role_panel_mount";
inline constexpr std::string_view RolePanelFaBao = "role_panel_fa_bao";
inline constexpr std::string_view RoleUIAdvanceBtn = "role_uiadvance_btn";
// Differs from RoleUIAdvanceBtn by "auto" in the middle of the text. They are two separate
// targets, and a step that names one does not match the other.
inline constexpr std::string_view RoleUIAdvanceAutoBtn = "role_uiadvance_auto_btn";
inline constexpr std::string_view OpenLingchongDevour = "open_lingchong_devour";
inline constexpr std::string_view LingchongDevourBtn = "lingchong_devour_btn";
inline constexpr std::string_view UpJingmaitBtn = "up_jingmait_btn";

// The bag, forging and runes.
inline constexpr std::string_view BagOneKeySell = "bag_one_key_sell";
// Begins with the whole text of BagOneKeySell, so a lookup must compare complete names. A prefix
// test for "bag_one_key_sell" would also catch this one.
inline constexpr std::string_view BagOneKeySellConfirm = "bag_one_key_sell_confirm";
inline constexpr std::string_view EquipmentIntensifyBtn = "equipment_intensify_btn";
inline constexpr std::string_view EquipmentIntensifyList = "equipment_intensify_list";
inline constexpr std::string_view EquipmentStrength = "equipment_strength";
inline constexpr std::string_view FuWenBagOne = "fu_wen_bag_one";
inline constexpr std::string_view FuWenXiangQianBag = "fu_wen_xiang_qian_bag";
inline constexpr std::string_view FuWenXiangQianOne = "fu_wen_xiang_qian_one";
inline constexpr std::string_view FuWenXiangQianUp = "fu_wen_xiang_qian_up";
inline constexpr std::string_view FuWenFenjieBtn = "fu_wen_fenjie_btn";

// The dungeon hall.
inline constexpr std::string_view FuBenWelKinStart = "fu_ben_wel_kin_start";
// Written "fu_ben" with an underscore, whereas the window name in GuideModuleName is "fubenpanel"
// without one. The two spellings are separate keys and can't be swapped.
inline constexpr std::string_view FuBenPetStart = "fu_ben_pet_start";
inline constexpr std::string_view FuBenExpOneRole = "fu_ben_exp_one_role";
inline constexpr std::string_view EquipFbEnterBtn = "equip_fb_enter_btn";

// The boss lobby.
inline constexpr std::string_view WorldBossFatigue = "world_boss_fatigue";

// Guilds and the arena.
inline constexpr std::string_view GuildItem = "guild_item";
inline constexpr std::string_view GuildOneKeyBtn = "guild_one_key_btn";
// The digits stay joined to the word before them, so the text starts with "field1v1_" and not
// "field_1v1_".
inline constexpr std::string_view Field1v1SelectBtn = "field1v1_select_btn";
inline constexpr std::string_view Field1v1Finish = "field1v1_finish";

}  // namespace corvanth::GuideUIName

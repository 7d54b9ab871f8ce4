/*
 * Holds the text keys by which code names an unlock rule, so that a caller writes a constant and
 * not a literal. Some keys are complete as they stand, while the first group holds only the start
 * of a key and needs ids after it. The constants are plain views of literals that live as long as
 * the program, so they can be kept and passed by value freely.
 */
#pragma once

#include <string_view>

// The unlock rules that code asks about: rows of funopen_auto.
namespace corvanth::FunName {

// Prefixes: "npc_7", "gather_103_136", "decoration_104_27".
inline constexpr std::string_view Npc = "npc_";
// The underscore at the end belongs to the prefix, so the first id follows directly and only
// further ids need their own: "gather_" with 103, "_" and 136 gives "gather_103_136". A
// string_view owns no buffer to append to, so the key has to be built in a std::string.
inline constexpr std::string_view Gather = "gather_";
inline constexpr std::string_view Decoration = "decoration_";
inline constexpr std::string_view Direction = "decoration_";

// Features and tabs.
inline constexpr std::string_view AutoOnMount = "auto_on_mount";
inline constexpr std::string_view BossVip = "boss_vip";
// The same text stands in GuideModuleName as a window name, as do "equipment", "husong" and
// "storage". The two headers don't share the literal, so a change to one leaves the other as it
// was.
inline constexpr std::string_view Daily = "daily";
inline constexpr std::string_view Equipment = "equipment";
inline constexpr std::string_view EquipmentBaoShiJL = "equipment_baoshi_jl";
inline constexpr std::string_view EquipmentFuMoFM = "equipment_fumo_fm";
inline constexpr std::string_view EquipmentZhulingZB = "equipment_zhuling_zb";
inline constexpr std::string_view ExpPool = "exp_pool";
// The text can't be derived from the constant's name here, nor for KuafuBoss, whose text is
// "boss_kuafu". Search for the text when tracing a row back to code.
inline constexpr std::string_view FashionSuit = "appearance_fashion_tz";
inline constexpr std::string_view FuBenPanel = "fubenpanel";
// This text begins with the whole of FuBenPanel's, so the two are told apart only by comparing
// complete keys, not by a prefix test.
inline constexpr std::string_view FubenpanelEquip = "fubenpanel_equip";
inline constexpr std::string_view GuildJianXian = "guild_juanxian";
inline constexpr std::string_view GuildShenshou = "guild_shenshou";
inline constexpr std::string_view Husong = "husong";
inline constexpr std::string_view JingHua = "jing_hua";
inline constexpr std::string_view JingJie = "jingjie";
inline constexpr std::string_view KuafuBoss = "boss_kuafu";
inline constexpr std::string_view MarryFB = "marry_fb";
inline constexpr std::string_view MountLingMount = "mount_lingchong_mount";
inline constexpr std::string_view NearPlayer = "near_player";
inline constexpr std::string_view ShengLingEquip = "sheng_ling_equip";
inline constexpr std::string_view SkyRedenvelopes = "sky_redenvelopes";
inline constexpr std::string_view Storage = "storage";

// Task chains.
inline constexpr std::string_view DailyTask = "daily_task";
inline constexpr std::string_view GuildTask = "guild_task";
inline constexpr std::string_view HusongTask = "husong_task";

// Payments and their events.
inline constexpr std::string_view DailyRecharge = "daily_recharge";
inline constexpr std::string_view DailyTotalRecharge = "daily_total_recharge";
inline constexpr std::string_view FanliActivity = "fanli_activity";
inline constexpr std::string_view InvestPlan = "invest_plan";
// A complete key that is also the start of the three below it, such as "recharge_again". Code that
// matches by prefix would take them all for this one.
inline constexpr std::string_view Recharge = "recharge";
inline constexpr std::string_view RechargeAgain = "recharge_again";
inline constexpr std::string_view RechargeThird = "recharge_third";
inline constexpr std::string_view RechargeVip = "recharge_vip";
inline constexpr std::string_view ShouChong = "shou_chong";
inline constexpr std::string_view SuperGift = "super_gift";
inline constexpr std::string_view SuperVip = "super_vip";

}  // namespace corvanth::FunName

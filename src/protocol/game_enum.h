/*
 * Gives names to the integer codes and limits that other code compares, switches on or sizes
 * arrays with; it holds no types or functions. Each constant is inline constexpr, so the header
 * can be included in many source files without duplicate definitions, and the values work as case
 * labels and array bounds. The codes fall into families that reuse the same small numbers, and
 * since they are plain int rather than enum types, the compiler does not stop one family being
 * compared with another. Some families are tied by arithmetic, notably equipment sub-types and
 * wearing positions, so their order and spacing must change together.
 */
#pragma once

// Codes and limits that the client, the server and the tables share.
namespace corvanth::GameEnum {

// Zero is a real value here, so a zero-initialised field reads as FEMALE and not as unset.
inline constexpr int FEMALE = 0;
inline constexpr int MALE = 1;

inline constexpr int ROLE_CAMP_0 = 0;
inline constexpr int ROLE_CAMP_1 = 1;
inline constexpr int ROLE_CAMP_2 = 2;
inline constexpr int ROLE_CAMP_3 = 3;

// Professions: the base profession in the units, the number of transfers in the tens.
inline constexpr int ROLE_PROF_1 = 1;
inline constexpr int ROLE_PROF_2 = 2;
inline constexpr int ROLE_PROF_3 = 3;
inline constexpr int ROLE_PROF_4 = 4;
// To split a code, take code % 10 for the base and code / 10 for the transfers: 11 gives
// profession 1 after one transfer, and 54 gives profession 4 after five.
inline constexpr int ROLE_PROF_11 = 11;
inline constexpr int ROLE_PROF_12 = 12;
inline constexpr int ROLE_PROF_13 = 13;
inline constexpr int ROLE_PROF_14 = 14;
inline constexpr int ROLE_PROF_21 = 21;
inline constexpr int ROLE_PROF_22 = 22;
inline constexpr int ROLE_PROF_23 = 23;
inline constexpr int ROLE_PROF_24 = 24;
inline constexpr int ROLE_PROF_31 = 31;
inline constexpr int ROLE_PROF_32 = 32;
inline constexpr int ROLE_PROF_33 = 33;
inline constexpr int ROLE_PROF_34 = 34;
inline constexpr int ROLE_PROF_41 = 41;
inline constexpr int ROLE_PROF_42 = 42;
inline constexpr int ROLE_PROF_43 = 43;
inline constexpr int ROLE_PROF_44 = 44;
inline constexpr int ROLE_PROF_51 = 51;
inline constexpr int ROLE_PROF_52 = 52;
inline constexpr int ROLE_PROF_53 = 53;
inline constexpr int ROLE_PROF_54 = 54;
// Its units digit is 5, while the role codes above end in 1 to 4, so it cannot collide with a
// role's profession at any transfer.
inline constexpr int SOULBOY_PROF_5 = 5;

// Attribute types: totals.
inline constexpr int FIGHT_CHARINTATTR_TYPE_HP = 1;
// HP and MP (1 and 2), like MAXMP (4), have no counterpart in the BASE_ block, so a conversion
// from total to base must leave them out.
inline constexpr int FIGHT_CHARINTATTR_TYPE_MP = 2;
inline constexpr int FIGHT_CHARINTATTR_TYPE_MAXHP = 3;
inline constexpr int FIGHT_CHARINTATTR_TYPE_MAXMP = 4;
inline constexpr int FIGHT_CHARINTATTR_TYPE_GONGJI = 5;
inline constexpr int FIGHT_CHARINTATTR_TYPE_FA_GONGJI = 6;
inline constexpr int FIGHT_CHARINTATTR_TYPE_FANGYU = 7;
inline constexpr int FIGHT_CHARINTATTR_TYPE_FA_FANGYU = 8;
inline constexpr int FIGHT_CHARINTATTR_TYPE_MINGZHONG = 9;
inline constexpr int FIGHT_CHARINTATTR_TYPE_SHANBI = 10;
inline constexpr int FIGHT_CHARINTATTR_TYPE_BAOJI = 11;
inline constexpr int FIGHT_CHARINTATTR_TYPE_JIANREN = 12;
inline constexpr int FIGHT_CHARINTATTR_TYPE_MOVE_SPEED = 13;
inline constexpr int FIGHT_CHARINTATTR_TYPE_POJIA = 14;
inline constexpr int FIGHT_CHARINTATTR_TYPE_FUJIA_SHANGHAI = 15;
inline constexpr int FIGHT_CHARINTATTR_TYPE_DIKANG_SHANGHAI = 16;
inline constexpr int FIGHT_CHARINTATTR_TYPE_WUXING_GONGJI = 17;
inline constexpr int FIGHT_CHARINTATTR_TYPE_WUXING_FANGYU = 18;
inline constexpr int FIGHT_CHARINTATTR_TYPE_PER_BAOJI = 19;
inline constexpr int FIGHT_CHARINTATTR_TYPE_PER_KANGBAO = 20;
inline constexpr int FIGHT_CHARINTATTR_TYPE_PER_POFANG = 21;
inline constexpr int FIGHT_CHARINTATTR_TYPE_PER_MIANSHANG = 22;

// Attribute types: before bonuses.
inline constexpr int BASE_CHARINTATTR_TYPE_MAXHP = 31;
// From here to PER_MIANSHANG the base code is the total code plus 27: GONGJI is 5 and 32,
// PER_MIANSHANG is 22 and 49. MAXHP breaks the pattern, with 3 and 31 (plus 28), because MAXMP
// sits between it and GONGJI in the totals only.
inline constexpr int BASE_CHARINTATTR_TYPE_GONGJI = 32;
inline constexpr int BASE_CHARINTATTR_TYPE_FA_GONGJI = 33;
inline constexpr int BASE_CHARINTATTR_TYPE_FANGYU = 34;
inline constexpr int BASE_CHARINTATTR_TYPE_FA_FANGYU = 35;
inline constexpr int BASE_CHARINTATTR_TYPE_MINGZHONG = 36;
inline constexpr int BASE_CHARINTATTR_TYPE_SHANBI = 37;
inline constexpr int BASE_CHARINTATTR_TYPE_BAOJI = 38;
inline constexpr int BASE_CHARINTATTR_TYPE_JIANREN = 39;
inline constexpr int BASE_CHARINTATTR_TYPE_MOVE_SPEED = 40;
inline constexpr int BASE_CHARINTATTR_TYPE_POJIA = 41;
inline constexpr int BASE_CHARINTATTR_TYPE_FUJIA_SHANGHAI = 42;
inline constexpr int BASE_CHARINTATTR_TYPE_DIKANG_SHANGHAI = 43;
inline constexpr int BASE_CHARINTATTR_TYPE_WUXING_GONGJI = 44;
inline constexpr int BASE_CHARINTATTR_TYPE_WUXING_FANGYU = 45;
inline constexpr int BASE_CHARINTATTR_TYPE_PER_BAOJI = 46;
inline constexpr int BASE_CHARINTATTR_TYPE_PER_KANGBAO = 47;
inline constexpr int BASE_CHARINTATTR_TYPE_PER_POFANG = 48;
inline constexpr int BASE_CHARINTATTR_TYPE_PER_MIANSHANG = 49;
// Exists only as a base type: taking off 27 gives 23, which is not a total code in this list.
inline constexpr int BASE_CHARINTATTR_TYPE_PER_FUJIA_SHANGHAI = 50;

// Attribute types: the elements.
inline constexpr int EXTRA_CHARINTATTR_TYPE_LEI = 61;
inline constexpr int EXTRA_CHARINTATTR_TYPE_FENG = 62;
inline constexpr int EXTRA_CHARINTATTR_TYPE_HUO = 63;
inline constexpr int EXTRA_CHARINTATTR_TYPE_YU = 64;
// The four KANG codes repeat the order of the four elements, each 4 higher: LEI is 61 and 65, YU
// is 64 and 68. A new element inserted among them would break that offset.
inline constexpr int EXTRA_CHARINTATTR_TYPE_LEI_KANG = 65;
inline constexpr int EXTRA_CHARINTATTR_TYPE_FENG_KANG = 66;
inline constexpr int EXTRA_CHARINTATTR_TYPE_HUO_KANG = 67;
inline constexpr int EXTRA_CHARINTATTR_TYPE_YU_KANG = 68;

// Attribute types: rates of damage.
inline constexpr int SPEICAL_CHARINTATTR_TYPE_PVP_JIANSHANG_PER = 71;
// The codes run in pairs: 71 and 72 for PVP, 73 and 74 for PVE, 75 and 76 without a qualifier, 77
// and 78 for skills.
inline constexpr int SPEICAL_CHARINTATTR_TYPE_PVP_ZENGSHANG_PER = 72;
inline constexpr int SPEICAL_CHARINTATTR_TYPE_PVE_JIANSHANG_PER = 73;
inline constexpr int SPEICAL_CHARINTATTR_TYPE_PVE_ZENGSHANG_PER = 74;
inline constexpr int SPEICAL_CHARINTATTR_TYPE_SHANGHAI_JIACHENG_PER = 75;
inline constexpr int SPEICAL_CHARINTATTR_TYPE_SHANGHAI_JIANSHAO_PER = 76;
inline constexpr int SPEICAL_CHARINTATTR_TYPE_SKILL_SHANGHAI_JIACHENG_PER = 77;
inline constexpr int SPEICAL_CHARINTATTR_TYPE_SKILL_SHANGHAI_JIANSHAO_PER = 78;

// Whom a role may attack.
inline constexpr int ATTACK_MODE_PEACE = 0;
inline constexpr int ATTACK_MODE_GUILD = 1;
inline constexpr int ATTACK_MODE_ALL = 2;
inline constexpr int ATTACK_MODE_BANGPAI = 3;
// Not a fifth mode but a result code. It equals ATTACK_MODE_PEACE, so a result and a mode must be
// kept in separate variables.
inline constexpr int SET_ATTACK_MODE_SUCC = 0;

// Kinds of item.
inline constexpr int ITEM_BIGTYPE_EQUIPMENT = 0;
inline constexpr int ITEM_BIGTYPE_EXPENSE = 1;
inline constexpr int ITEM_BIGTYPE_GIF = 2;
inline constexpr int ITEM_BIGTYPE_OTHER = 3;
inline constexpr int ITEM_BIGTYPE_VIRTUAL = 4;

// Qualities.
inline constexpr int ITEM_COLOR_WHITE = 0;
inline constexpr int ITEM_COLOR_GREEN = 1;
inline constexpr int ITEM_COLOR_BLUE = 2;
inline constexpr int ITEM_COLOR_PURPLE = 3;
inline constexpr int ITEM_COLOR_ORANGE = 4;
inline constexpr int ITEM_COLOR_RED = 5;
inline constexpr int ITEM_COLOR_PINK = 6;
// These match the ITEM_COLOR values from green to pink, but there is no white: 0 has no name on
// the equipment scale.
inline constexpr int EQUIP_COLOR_GREEN = 1;
inline constexpr int EQUIP_COLOR_BLUE = 2;
inline constexpr int EQUIP_COLOR_PURPLE = 3;
inline constexpr int EQUIP_COLOR_ORANGE = 4;
inline constexpr int EQUIP_COLOR_RED = 5;
inline constexpr int EQUIP_COLOR_PINK = 6;
// Same value as EQUIP_COLOR_PINK, so the two cannot both be case labels in one switch.
inline constexpr int EQUIP_COLOR_TEMP = 6;
// A separate scale without green, so colours after white sit one lower than in ITEM_COLOR: 3 is
// orange here but purple there. Convert before sharing colour lookups between the two.
inline constexpr int JUHUN_COLOR_WHITE = 0;
inline constexpr int JUHUN_COLOR_BLUE = 1;
inline constexpr int JUHUN_COLOR_PURPLE = 2;
inline constexpr int JUHUN_COLOR_ORANGE = 3;
inline constexpr int JUHUN_COLOR_RED = 4;

// Equipment sub-types, as the item tables give them.
inline constexpr int EQUIP_TYPE_TOUKUI = 100;
// Sub-types 100 to 114 follow the order of EQUIP_INDEX_ 0 to 14, so sub-type minus 100 is the
// wearing position: WUQI is 105 and 5, HUNJIE is 114 and 14.
inline constexpr int EQUIP_TYPE_YIFU = 101;
inline constexpr int EQUIP_TYPE_KUZI = 102;
inline constexpr int EQUIP_TYPE_HUWAN = 103;
inline constexpr int EQUIP_TYPE_XIEZI = 104;
inline constexpr int EQUIP_TYPE_WUQI = 105;
inline constexpr int EQUIP_TYPE_XIANZHUI = 106;
inline constexpr int EQUIP_TYPE_XIANFU = 107;
inline constexpr int EQUIP_TYPE_XIANJIE = 108;
inline constexpr int EQUIP_TYPE_XIANZHUO = 109;
inline constexpr int EQUIP_TYPE_HUFU = 110;
inline constexpr int EQUIP_TYPE_MIANJIA = 111;
inline constexpr int EQUIP_TYPE_XIANGLIAN_1 = 112;
inline constexpr int EQUIP_TYPE_DIAOZHUI = 113;
inline constexpr int EQUIP_TYPE_HUNJIE = 114;
// This and the next code fall outside that mapping: 201 - 100 is 101, far beyond the last
// position, 14. Test for them before turning a sub-type into an index.
inline constexpr int EQUIP_TYPE_JINGLING = 201;
inline constexpr int EQUIP_TYPE_XIAOGUI = 202;

// Master-and-apprentice equipment.
inline constexpr int E_TYPE_SHITU_TOUKUI = 300;
// Sub-type minus 300 gives the E_INDEX_SHITU_ position, from 300 and 0 up to 307 and 7.
inline constexpr int E_TYPE_SHITU_YIFU = 301;
inline constexpr int E_TYPE_SHITU_HUTUI = 302;
inline constexpr int E_TYPE_SHITU_XIEZI = 303;
inline constexpr int E_TYPE_SHITU_HUSHOU = 304;
inline constexpr int E_TYPE_SHITU_XIANGLIAN = 305;
inline constexpr int E_TYPE_SHITU_WUQI = 306;
inline constexpr int E_TYPE_SHITU_JIEZHI = 307;

// Rebirth equipment.
inline constexpr int E_TYPE_ZHUANSHENG_1 = 400;
// The suffix counts from 1 while the codes start at 400, so part n has code 399 + n: part 10 is
// 409.
inline constexpr int E_TYPE_ZHUANSHENG_2 = 401;
inline constexpr int E_TYPE_ZHUANSHENG_3 = 402;
inline constexpr int E_TYPE_ZHUANSHENG_4 = 403;
inline constexpr int E_TYPE_ZHUANSHENG_5 = 404;
inline constexpr int E_TYPE_ZHUANSHENG_6 = 405;
inline constexpr int E_TYPE_ZHUANSHENG_7 = 406;
inline constexpr int E_TYPE_ZHUANSHENG_8 = 407;
inline constexpr int E_TYPE_ZHUANSHENG_9 = 408;
inline constexpr int E_TYPE_ZHUANSHENG_10 = 409;

// The equipment of the growth lines: a band of ten sub-types for each.
inline constexpr int JINJIE_TYPE_MIN = 500;
inline constexpr int E_TYPE_MOUNT_1 = 500;
inline constexpr int E_TYPE_WING_1 = 510;
inline constexpr int E_TYPE_FABAO_1 = 520;
inline constexpr int E_TYPE_LINGCHONG_1 = 530;
inline constexpr int E_TYPE_SHENWU_1 = 540;
inline constexpr int E_TYPE_LINGGONG_1 = 550;
inline constexpr int E_TYPE_LINGQI_1 = 560;
inline constexpr int E_TYPE_LINGYI_1 = 570;
// Inclusive, the last code of the LINGYI band that starts at 570. A further band from 580 would
// need this raised, or range checks would reject it.
inline constexpr int JINJIE_TYPE_MAX = 579;

// Where equipment is worn: six main parts, four ornaments, four treasures, the wedding ring.
inline constexpr int EQUIP_INDEX_TOUKUI = 0;
// Positions 0 to 5 are the main parts, 6 to 9 the ornaments, 10 to 13 the treasures and 14 the
// ring, so an array indexed by position needs 15 entries.
inline constexpr int EQUIP_INDEX_YIFU = 1;
inline constexpr int EQUIP_INDEX_KUZI = 2;
inline constexpr int EQUIP_INDEX_HUWAN = 3;
inline constexpr int EQUIP_INDEX_XIEZI = 4;
inline constexpr int EQUIP_INDEX_WUQI = 5;
inline constexpr int EQUIP_INDEX_XIANZHUI = 6;
inline constexpr int EQUIP_INDEX_XIANFU = 7;
inline constexpr int EQUIP_INDEX_XIANJIE = 8;
inline constexpr int EQUIP_INDEX_XIANZHUO = 9;
inline constexpr int EQUIP_INDEX_HUFU = 10;
inline constexpr int EQUIP_INDEX_MIANJIA = 11;
inline constexpr int EQUIP_INDEX_XIANGLIAN_1 = 12;
inline constexpr int EQUIP_INDEX_DIAOZHUI = 13;
inline constexpr int EQUIP_INDEX_HUNJIE = 14;

// These positions start again from 0 and order the parts differently: WUQI is 6 here but 5 above.
// An index means nothing until the kind of equipment is known.
inline constexpr int E_INDEX_SHITU_TOUKUI = 0;
inline constexpr int E_INDEX_SHITU_YIFU = 1;
inline constexpr int E_INDEX_SHITU_HUTUI = 2;
inline constexpr int E_INDEX_SHITU_XIEZI = 3;
inline constexpr int E_INDEX_SHITU_HUSHOU = 4;
inline constexpr int E_INDEX_SHITU_XIANGLIAN = 5;
inline constexpr int E_INDEX_SHITU_WUQI = 6;
inline constexpr int E_INDEX_SHITU_JIEZHI = 7;

// Attack parts, defence parts and the rest.
inline constexpr int EQUIP_BIG_TYPE_GONG = 1;
inline constexpr int EQUIP_BIG_TYPE_FANG = 2;
inline constexpr int EQUIP_BIG_TYPE_SPECIAL = 3;

// The bag and the storage.
inline constexpr int STORAGER_TYPE_BAG = 0;
inline constexpr int STORAGER_TYPE_STORAGER = 1;
inline constexpr int ROLE_BAG_SLOT_NUM = 200;
inline constexpr int STORAGER_SLOT_NUM = 200;

// Why one entry of the item or task list changed.
inline constexpr int DATALIST_CHANGE_REASON_UPDATE = 0;
// UPDATE is 0, so a reason left at zero reads as an update, not as no change.
inline constexpr int DATALIST_CHANGE_REASON_ADD = 1;
inline constexpr int DATALIST_CHANGE_REASON_REMOVE = 2;

// Task chains: main, side, daily, escort, guild, bounty, ring, and the pointer to a grinding spot.
inline constexpr int TASK_TYPE_ZHU = 0;
inline constexpr int TASK_TYPE_ZHI = 1;
inline constexpr int TASK_TYPE_RI = 2;
inline constexpr int TASK_TYPE_HU = 3;
inline constexpr int TASK_TYPE_MENG = 4;
inline constexpr int TASK_TYPE_SHANG = 5;
inline constexpr int TASK_TYPE_HUAN = 6;
inline constexpr int TASK_TYPE_GUAJI = 7;

inline constexpr int TASK_STATUS_NONE = 0;
inline constexpr int TASK_STATUS_CAN_ACCEPT = 1;
inline constexpr int TASK_STATUS_ACCEPT_PROCESS = 2;
inline constexpr int TASK_STATUS_COMMIT = 3;

// Where the purchase dialog buys.
inline constexpr int SHOP = 1;
inline constexpr int SECRET_SHOP = 2;
inline constexpr int EXCHANGE_GUILD = 3;

inline constexpr int NOTIFY_REASON_GET = 1;
// Merge that record into the list already held; replacing the whole list with it would lose the
// other members.
inline constexpr int NOTIFY_REASON_CHANGE = 2;  // One member's record, first in the list.

// Requests of the seal dungeon.
inline constexpr int SHENGYINFB_TYPE_BUY_JINGLI = 0;
inline constexpr int SHENGYINFB_TYPE_GET_REFRESH_TIME = 1;

// Forging.
inline constexpr int SUIT_ROLE_INDEX_MAX = 11;
inline constexpr int MAX_BAPTIZE_COUNT = 4;
inline constexpr int EQUIP_ZHULING_PART_MAX_SLOT_NUM = 6;

// Growth lines.
inline constexpr int ADVANCED_OPEN_QINGKONG_GRADE = 5;
inline constexpr int MULTIMOUNT_MAX_ID = 8;
inline constexpr int LINGCHONG_DEVOUR_INDEX_MAX = 100;
inline constexpr int HUASHEN_MAX_ID = 5;
// One lower than HUASHEN_MAX_ID, so the two bounds are not interchangeable.
inline constexpr int HUASHEN_SPIRIT_MAX_ID_LIMIT = 4;
inline constexpr int SHENGXIAO_EQUIP_MAX_LEVEL = 50;

// Runes.
inline constexpr int RUNE_SYSTEM_BAG_MAX_GRIDS = 200;
// Half of the 200 grids above, so if each batch is capped at this, emptying a full bag takes at
// least two.
inline constexpr int MAX_FUWEN_DISPOSE_NUM = 100;
inline constexpr int SPECIAL_RUNE_INDEX = 8;

// Marriage.
inline constexpr int QINGYUAN_COUPLE_HALO_MAX_ACTIVE_LIMIT = 8;
// The condition covers every baby, so with grades 4 and 3 the lower one still holds back the next
// birth.
inline constexpr int CAN_SHENG_BABY_LEVEL = 4;  // Every baby's grade before another birth.
inline constexpr int MAX_SHENG_BABY_COUNT = 3;  // The first birth and the two extra ones.

// Events.
inline constexpr int LIEKUN_BOSS_TYPE_COUNT = 5;
inline constexpr int LIEKUN_ZONE_TYPE_COUNT = 5;
inline constexpr int LUANDAOU_WAVES = 7;  // The mess battle's last turn.
inline constexpr int RA_LIGHT_TOWER_EXPLORE_MAX_LAYER = 5;
// Counted per layer: with 5 layers, a table of all rewards needs up to 5 * 8 = 40 entries.
inline constexpr int RA_LIGHT_TOWER_EXPLORE_MAX_PER_LAYER_REWAED_COUNT = 8;
// The one double among int constants. An int multiplied by it becomes a double, and converting
// back to int drops the fraction: 125 * 0.1 is 12.5, which becomes 12.
inline constexpr double SEVENDAY_DISCOUNT_RATE = 0.1;

}  // namespace corvanth::GameEnum

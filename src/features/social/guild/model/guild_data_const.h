#pragma once

#include <array>
#include <string_view>

#include "player/guild/guild_posts.h"

// The guild's constants and enumerations. The records that the guild messages fill are in
// guild_records.h; the post table is in player/guild, for the name boards that show posts.
namespace corvanth {

// What a guild-battle information request asks for.
enum GUILD_BATTLE_INFO_REQ_TYPE : int {
  GUILD_BATTLE_INFO_REQ_TYPE_RANK = 0,
  GUILD_BATTLE_INFO_REQ_TYPE_MATCH = 1,
};

// The phase of the guild battle.
enum GUILD_BATTLE_STATE_TYPE : int {
  GUILD_BATTLE_STATE_TYPE_ACTIVITY_END = 0,
  GUILD_BATTLE_STATE_TYPE_FIRST_FIGHT_ON = 1,
  GUILD_BATTLE_STATE_TYPE_FIRST_FIGHT_END = 2,
  GUILD_BATTLE_STATE_TYPE_SECOND_FIGHT_ON = 3,
};

namespace GuildDataConst {

// Longest guild name, leader name in the search, and marriage rename, in characters.
inline constexpr int MAX_LEN = 6;
// Recruit calls a guild may make.
inline constexpr int MAX_CALLIN_TIMES = 5;
// Client effect type of the guild inspire buff.
inline constexpr int GUILD_BUFF_TYPE = 3001;
// The floating guild chat: width in pixels, the input row's reference height, slide seconds.
inline constexpr int GUILD_CHAT_WIDTH = 650;
inline constexpr int GUILD_CHAT_FB_WIDTH = 200;
inline constexpr double MOVE_TIME = 0.4;
inline constexpr int MAX_COIN_NUM = 100;
inline constexpr int MAX_GOLD_NUM = 1000;
inline constexpr int MAX_JIANSHELING_NUM = 99;
inline constexpr int GUILD_CHAT_NUM = 0;

// Effect animations of the emblem tab.
namespace Effect {
inline constexpr std::string_view Success = "3006";
inline constexpr std::string_view LongHuiBoWen = "3010";
inline constexpr std::string_view LongHuiShuiQiu = "3011";
}  // namespace Effect

// The kind of a guild information request.
namespace GUILD_INFO_TYPE {
inline constexpr int INVALID = 0;
inline constexpr int ALL_GUILD_BASE_INFO = 1;
inline constexpr int GUILD_APPLY_FOR_INFO = 2;
inline constexpr int GUILD_MEMBER_LIST = 3;
inline constexpr int GUILD_INFO = 4;
inline constexpr int GUILD_EVENT_LIST = 5;
inline constexpr int APPLY_FOR_JOIN_GUILD_LIST = 6;
inline constexpr int INVITE_LIST = 7;
inline constexpr int MAX = 99;
}  // namespace GUILD_INFO_TYPE

namespace GUILD_EVENT_TYPE {
inline constexpr int INVALID = 0;
inline constexpr int CREATE = 1;
inline constexpr int MEMBER_ADD = 2;
inline constexpr int MEMBER_QUIT = 3;
inline constexpr int MEMBER_KICK = 4;
inline constexpr int MEMBER_APPOINT = 5;
inline constexpr int MEMBER_LEAVE_POST = 6;
inline constexpr int TRANSFER_TUANZHANG = 7;  // Leadership handed over.
inline constexpr int DELATE_TUANZHANG = 8;    // Leader impeached.
inline constexpr int UPGRADE_LEVEL = 9;
inline constexpr int STORAGE_OPERATE = 10;  // Warehouse put-in or take-out.
inline constexpr int SET_STORAGESHOP_USE = 11;
inline constexpr int CALL_BOSS = 12;
inline constexpr int GUILD_UNION = 13;
inline constexpr int FEED_BOSS = 14;
inline constexpr int MEMBER_SIGNIN = 15;
inline constexpr int DOWNGRADE_LEVEL = 16;
inline constexpr int ADD_EXP = 17;  // A donation.
inline constexpr int XIANGFANG_UP = 18;
inline constexpr int MAX = 99;
}  // namespace GUILD_EVENT_TYPE

// The event types that the history and the warehouse log show; the others are never listed.
inline constexpr std::array<int, 10> SHOW_EVENT_LIST{1, 2, 3, 4, 5, 6, 7, 8, 10, 17};
bool IsShownEvent(int event_type);

// Kinds of the guild notification push.
namespace GUILD_NOTIFY_TYPE {
inline constexpr int INVALID = 0;
inline constexpr int APPLYFOR = 1;
inline constexpr int UNION_APPLYFOR = 2;
inline constexpr int UNION_JOIN = 3;
inline constexpr int UNION_QUIT = 4;
inline constexpr int UNION_REJECT = 5;
inline constexpr int UNION_APPLYFOR_SUCC = 6;
inline constexpr int MEMBER_ADD = 7;
inline constexpr int MEMBER_REMOVE = 8;
inline constexpr int MEMBER_SOS = 9;
inline constexpr int MEMBER_HUNYAN = 10;
inline constexpr int REP_PAPER = 11;
inline constexpr int GUILD_PARTY = 12;
inline constexpr int GUILD_FB = 13;
inline constexpr int GUILD_LUCKY = 14;
inline constexpr int BOSS = 15;
inline constexpr int GUILD_BONFIRE = 16;
inline constexpr int GUILD_BATTLE_RANK = 17;
inline constexpr int MAX = 99;
}  // namespace GUILD_NOTIFY_TYPE

// Operations confirmed by the operation-success push.
namespace GUILD_OPERA_TYPE {
inline constexpr int INVALID = 0;
inline constexpr int APPLY_SET = 1;
inline constexpr int CALL_IN = 2;
inline constexpr int MAX = 99;
}  // namespace GUILD_OPERA_TYPE

// The join-application mode of a guild.
namespace GUILD_SETTING_MODEL {
inline constexpr int APPROVAL = 0;  // Officers approve each application.
inline constexpr int FORBID = 1;    // No applications.
inline constexpr int AUTOPASS = 2;  // Applicants who meet the thresholds join at once.
}  // namespace GUILD_SETTING_MODEL

// The rights a post holds; the post table is their home.
namespace GUILD_AUTHORITY_TYPE = corvanth::GUILD_AUTHORITY_TYPE;

// Guild window page numbers of old; the window numbers its tabs by TabIndex.
namespace TABBAR_CONTENT {
inline constexpr int INVALID = -1;
inline constexpr int Guild_Info = 1;
inline constexpr int Guild_Member = 2;
inline constexpr int Guild_Activity = 3;
inline constexpr int Guild_List = 4;
}  // namespace TABBAR_CONTENT

namespace TABBAR_ACTIVE_CONTENT {
inline constexpr int MiJing = 1;
inline constexpr int Task = 2;
inline constexpr int Guard = 3;
inline constexpr int Animal = 4;
inline constexpr int Shengshou = 5;
inline constexpr int YunShi = 6;
inline constexpr int Xiongshou = 7;
}  // namespace TABBAR_ACTIVE_CONTENT

namespace GUILD_JUANXIAN_TYPE {
inline constexpr int INVALID = 0;
inline constexpr int COIN = 1;
inline constexpr int ITEM = 2;
inline constexpr int MAX = 4;
}  // namespace GUILD_JUANXIAN_TYPE

namespace GUILD_HALL_TYPE {
inline constexpr int GUILD_HALL_TYPE_INVALID = 0;
inline constexpr int GUILD_HALL_TYPE_1 = 1;
inline constexpr int GUILD_HALL_TYPE_2 = 2;
inline constexpr int GUILD_HALL_TYPE_3 = 3;
inline constexpr int GUILD_HALL_TYPE_4 = 4;
inline constexpr int GUILD_HALL_TYPE_MAX = 5;
}  // namespace GUILD_HALL_TYPE

namespace GUILD_STORE_OPTYPE {
inline constexpr int GUILD_STORE_OPTYPE_TAKEOUT = 0;
}  // namespace GUILD_STORE_OPTYPE

// Guild-party gathering options.
namespace Guard_Option {
inline constexpr int DoubleAward = 1;
inline constexpr int ClearCD = 2;
inline constexpr int ResetGather = 3;
}  // namespace Guard_Option

// The state of the secret realm and of the bonfire.
namespace MiJingStatus {
inline constexpr int NotOpen = 0;
inline constexpr int Open = 1;
inline constexpr int Over = 2;
}  // namespace MiJingStatus

namespace BonfireStatus {
inline constexpr int NotOpen = 0;
inline constexpr int Open = 1;
inline constexpr int Over = 2;
}  // namespace BonfireStatus

// The member menu's actions in order, as keys of module "Guild". A post's `menu` says how many of
// the leading ones it is offered; more than seven means all.
inline constexpr std::array<std::string_view, 7> GUILD_AUTHORITY_LIST{
    "LookInfo", "Private", "AddFriend", "TeamInvite", "Kickout", "AppointPost", "TransferMengZhu"};

// The management menu of the information page; an entry's position from 1 is its action.
inline constexpr std::array<std::string_view, 7> MANAGER_MENU{
    "ShenQingSheZhi", "ApplyforList", "ZhaoLanXianShi", "TuiChuGuild",
    "TanHeMengZhu",   "GuildMerge",   "JieSanXianMeng"};
namespace MANAGER_MENU_ACTION {
inline constexpr int ShenQingSheZhi = 1;  // Application settings.
inline constexpr int ApplyforList = 2;
inline constexpr int ZhaoLanXianShi = 3;  // Recruit call.
inline constexpr int TuiChuGuild = 4;     // Leave the guild.
inline constexpr int TanHeMengZhu = 5;    // Impeach the leader.
inline constexpr int GuildMerge = 6;
inline constexpr int JieSanXianMeng = 7;  // Dismiss the guild.
}  // namespace MANAGER_MENU_ACTION

// The five filter choices of the temporary bag, as keys of module "Guild".
inline constexpr std::array<std::string_view, 5> GUILD_SELECT_LIST{
    "SelectType1", "SelectType2", "SelectType3", "SelectType4", "SelectType5"};

// How many member-menu actions a viewer of this post is offered: 0 without a post.
int MemberMenuLength(int post_number);

// Whether a name fits MAX_LEN, counted in characters.
bool FitsMaxLen(std::string_view name);

}  // namespace GuildDataConst
}  // namespace corvanth

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event_bus.h"
#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"

namespace corvanth {

// The server's kinds of ranking list. Within a kind, a list is named by the server's rank type.
enum class RankKind { Person = 1, Guild = 2, Cross = 3, Peakathletics = 4, MultiPlayer = 5 };

struct RankKey {
  RankKind kind = RankKind::Person;
  int type = 0;
  auto operator<=>(const RankKey&) const = default;
};

// The server's personal ranking types. CampZhanLi is the client's own: the main role's camp cut out
// of the power list, asked for as ZhanLi. Types 40 and 41 name nothing.
namespace PersonRankType {
inline constexpr int ZhanLi = 0;
inline constexpr int Level = 1;
inline constexpr int Equip = 2;
inline constexpr int MeiLi = 3;
inline constexpr int CAPABILITY_CAMP_1 = 4;
inline constexpr int CAPABILITY_CAMP_2 = 5;
inline constexpr int CAPABILITY_CAMP_3 = 6;
inline constexpr int Mount = 7;
inline constexpr int Mentality = 8;
inline constexpr int Wing = 9;
inline constexpr int Charm = 10;
inline constexpr int CharmMale = 11;
inline constexpr int CharmFemale = 12;
inline constexpr int KillWorldBoss = 13;
inline constexpr int RaChongzhi = 14;
inline constexpr int RkConsumeGold = 15;
inline constexpr int RedPaperConsumeGold = 16;
inline constexpr int RedPaperLuckyValue = 17;
inline constexpr int Evil = 18;
inline constexpr int RaDayChongzhiNum = 19;
inline constexpr int RaDayConsumeNum = 20;
inline constexpr int PlantingTreePlanting = 21;
inline constexpr int PlantingTreeWatering = 22;
inline constexpr int SpeedRecharge = 23;
inline constexpr int RunningmanContribution = 24;
inline constexpr int MultiChallengeHurt = 25;
inline constexpr int MountGrade = 26;
inline constexpr int FabaoGrade = 27;
inline constexpr int LingChongGrade = 28;
inline constexpr int WingGrade = 29;
inline constexpr int ShenWuGrade = 30;
inline constexpr int OGA_LEVEL = 31;
inline constexpr int OGA_MOUNT_GRADE = 32;
inline constexpr int OGA_LINGCHONG_GRADE = 33;
inline constexpr int OGA_DAY_CHONGZHI_RANK = 34;
inline constexpr int OGA_STONE_LEVEL = 35;
inline constexpr int OGA_CAPABILITY_ALL = 36;
inline constexpr int PERSON_RANK_TYPE_CSA_DAY_CONSUME_RANK = 37;
inline constexpr int GUAJI_EFFICIENCY = 38;
inline constexpr int PERSON_RANK_TYPE_CSA_RECHARGE_TOTAL = 39;
inline constexpr int LingqiGrade = 42;
inline constexpr int OGA_LINGQI_GRADE = 43;
inline constexpr int ZhanqiGrade = 44;
inline constexpr int OGA_LINGYI_GRADE = 45;
inline constexpr int LingYiGrade = 46;
inline constexpr int RA_CHONGZHI_3_NUM = 47;
inline constexpr int RA_CONSUME_3_NUM = 48;
inline constexpr int TianXianGeRank = 49;
inline constexpr int CampZhanLi = 10000;
}  // namespace PersonRankType

namespace GuildRankType {
inline constexpr int Level = 0;
inline constexpr int XianmengZhan = 1;
inline constexpr int Kill_World_Boss = 2;
inline constexpr int XianMengBipinKillWorldBoss = 3;
inline constexpr int Day_Increase_Capability = 4;
inline constexpr int Capability = 5;
}  // namespace GuildRankType

// The cross-server personal types that the client names; type 4 is the marriage list.
namespace CrossRankType {
inline constexpr int CROSS_ZHANLI = 0;
inline constexpr int CROSS_MEILI = 1;
}  // namespace CrossRankType

namespace MultiRankType {
inline constexpr int TeamFight = 1;
inline constexpr int MVP = 2;
}  // namespace MultiRankType

// The client's one number space over every list of every kind. The personal lists from
// PersonRankType::MountGrade (26) to TianXianGeRank (49) have no name here: their client type is
// their server type.
namespace RankClientType {
inline constexpr int ZHANLI = 1;
inline constexpr int DENGJI = 2;
inline constexpr int ZHUANGBEI = 3;
inline constexpr int XIANMENG_ZHANLI = 4;
inline constexpr int MEILI = 5;
inline constexpr int ZUOQI = 6;
inline constexpr int YUYI = 7;
inline constexpr int XIANMENGZHAN = 8;
inline constexpr int SHOULIE = 9;
inline constexpr int RICHMAN = 10;
inline constexpr int LUCKMAN = 11;
inline constexpr int EVIL = 12;
inline constexpr int CROSS_ZHANLI = 13;
inline constexpr int PEAK_FIGHT = 14;
inline constexpr int CROSS_MEILI = 15;
inline constexpr int TEAM_FIGHT = 16;
inline constexpr int MVP = 17;
inline constexpr int RAND_CHONGZHI = 19;
inline constexpr int RAND_CONSUME = 20;
inline constexpr int XIANMENG = 100;
inline constexpr int XIANMENGKILLBOSS = 101;
inline constexpr int CHONGZHI = 102;
inline constexpr int XIAOFEI = 103;
inline constexpr int XIANMENG_UPZHANLI = 104;
inline constexpr int XIANMENG_UPKILLBOSS = 105;
inline constexpr int RAND_CHONGZHI_2 = 108;
inline constexpr int RAND_MULTI_CHALLENGE = 109;
inline constexpr int KF_1VN = 110;
inline constexpr int GET_MARRIED = 112;
inline constexpr int PERSON_RANK_TYPE_CSA_DAY_CONSUME_RANK = 113;
inline constexpr int GUAJI_EFFICIENCY = 114;
inline constexpr int PERSON_RANK_TYPE_CSA_RECHARGE_TOTAL = 115;
}  // namespace RankClientType

// A line of a ranking, in the server's order. `place` counts from 1, and is 0 on a list stored
// before the main role was known. A guild line names its leader as the user; a week record's
// score is its rank value.
struct RankLine {
  int place = 0;
  int64_t user_id = 0;
  std::string user_name;
  int plat_type = 0;
  int server_id = 0;
  int prof = 0;
  int sex = 0;
  int camp = 0;
  int vip_level = 0;
  int jingjie = 0;
  int level = 0;
  int64_t rank_value = 0;
  int flexible_int = 0;
  int64_t flexible_ll = 0;
  std::string flexible_name;
  int64_t avatar_key_big = 0;
  int64_t avatar_key_small = 0;
  int guild_id = 0;
  std::string guild_name;
  int guild_level = 0;
  int member_count = 0;
};

using RankLines = std::vector<RankLine>;

namespace OtherEventType {
// The server's world level has changed, with the new level.
inline constexpr Event<int> WORLD_LEVEL_CHANGE{"WORLD_LEVEL_CHANGE"};
// Every cross-server personal list as it arrives, before it is stored, with its server type: the
// marriage feature keeps the marriage list from it.
inline constexpr Event<int, RankLines> CROSS_RANK_LIST{"CROSS_RANK_LIST"};
}  // namespace OtherEventType

// Who keeps one kind of list: asks the server for a list, and reads what it stored.
struct RankSource {
  std::function<void(int type)> ask;
  std::function<std::vector<RankLine>(int type)> lines;
  std::function<std::optional<int>(int type)> my_place;
};

// The rankings' face. A feature asks for a list or the main role's place here, never of the rank
// controller; each kind is answered by whoever registers its source, and a kind nobody answers
// gives an empty list and no place.
class Ranks : public Singleton<Ranks> {
 public:
  Registry<RankKind, RankSource> sources{"rank_sources"};
  // After each list is stored, with its key.
  Signal<RankKey> list_arrived;
};

namespace RankApi {

// The list that a client rank type names, if any: RAND_MULTI_CHALLENGE and KF_1VN name none.
std::optional<RankKey> KeyOfClientType(int client_type);
// The personal type that a member name of PersonRankType names, as a route writes it
// ("OGA_DAY_CHONGZHI_RANK"); none for a name that is no member.
std::optional<int> PersonRankTypeNamed(std::string_view name);

// Asks the server for the list; list_arrived tells when it has come.
void AskList(RankKey key);
// The list last stored, empty before any.
std::vector<RankLine> Lines(RankKey key);
// The main role's place on the list, if it is on it.
std::optional<int> MyPlace(RankKey key);
// Hears each list of that key as it arrives.
[[nodiscard]] Token OnList(RankKey key, std::function<void()> listener);
// Asks for the list and hands the next one of that key to `on_list`, once, unless the token ends
// first.
[[nodiscard]] Token AskOnce(RankKey key, std::function<void(const RankLines&)> on_list);

}  // namespace RankApi
}  // namespace corvanth

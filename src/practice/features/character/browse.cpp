// Other players' records on request: those who play, the bots in the scenes, the saved roles, and
// for any other id a practice champion whose looks follow from the id.

#include <string>

#include "practice/features/character/roles.h"
#include "practice/features/social/society.h"
#include "protocol/browse.h"

namespace corvanth::practice {
namespace {

constexpr std::string_view kChampionNames[] = {"Varen Ashcloak", "Iselde Moonward", "Corvin Hale",
                                               "Maelis Thorn"};
constexpr int kChampionLevel = 420;
constexpr int kProfessions = 4;
// A transferred profession: tens count the transfers.
constexpr int kTransferred = 10;

RoleVo Champion(int64_t role_id) {
  RoleVo vo;
  vo.role_id = role_id;
  vo.name = vo.role_name = std::string(kChampionNames[role_id % std::size(kChampionNames)]);
  vo.prof = kTransferred + static_cast<int>(role_id % kProfessions) + 1;
  vo.sex = static_cast<int>(role_id % 2);
  vo.level = kChampionLevel;
  return vo;
}

}  // namespace

class Browse : public Feature {
 public:
  explicit Browse(Server& server) : Feature(server) {
    On<CSQueryRoleInfo>([this](Player& player, const CSQueryRoleInfo& request) {
      player.Send(SCGetRoleBaseInfoAck{.role_info = RecordOf(request.target_uid)});
    });
  }

 private:
  RoleVo RecordOf(int64_t role_id) {
    if (Player* other = server_.FindPlayer(role_id)) return Use<Roles>().Vo(*other);
    for (const RoleVo* bot : Use<Society>().Bots()) {
      if (bot->role_id == role_id) return *bot;
    }
    if (role_id <= 0) return {};
    if (const Role* saved = server_.Db().FindRole(role_id)) {
      RoleVo vo = Champion(role_id);
      vo.name = vo.role_name = saved->role_name;
      vo.prof = saved->prof;
      vo.sex = saved->sex;
      vo.level = saved->level;
      return vo;
    }
    return Champion(role_id);
  }
};

REGISTER_FEATURE(Browse);

}  // namespace corvanth::practice

/*
 * Lets a role raise its talents or reset them all, and answers each request with the full talent
 * information. Info rebuilds the free points and the levels of each tree from the saved levels and
 * the table on every call, so no balance of points is stored, and Raise checks against that same
 * result.
 */
#include <numeric>

#include "base/maths.h"
#include "framework/tables/talent_table.h"
#include "practice/feature.h"
#include "practice/features/inventory/bag.h"
#include "protocol/talent.h"

namespace corvanth::practice {
namespace {

constexpr int kTreeCount = 4;
constexpr int kLevelsPerPoint = 10;

struct TalentState {
  static constexpr std::string_view kSaveName = "talents";
  std::map<int, int> levels;
  FIELDS(levels)

  void Init(Role& role) {
    if (role.is_veteran) levels = {{101, 5}, {102, 3}, {104, 1}, {201, 4}, {301, 2}};
  }
};

// A point for every ten levels.
class Talents : public Feature {
 public:
  explicit Talents(Server& server) : Feature(server) {
    Use<Bag>().AddVeteranKit({{26918, 2}});
    On(&Talents::OnOperate);
  }

  void OnEnter(Player& player) override { player.Send(Info(player)); }

 private:
  void OnOperate(Player& player, const CSRoleTelentOperate& request) {
    if (request.opera_type == ROLE_TALENT_OPERATE_TYPE_UPLEVEL) Raise(player, request.param_1);
    if (request.opera_type == ROLE_TALENT_OPERATE_TYPE_RESET) Reset(player);
    player.Send(Info(player));
  }

  void Raise(Player& player, int talent_id) {
    const TalentTable& table = Table<TalentTable>();
    const auto* talent = FindBy(table.talent_level_max, &TalentRow::talent_id, talent_id);
    const auto* needs = FindBy(table.talent_level_cfg, &TalentLevelRow::talent_id, talent_id);
    if (!talent || !needs) return;
    std::map<int, int>& levels = player.State<TalentState>().levels;
    const SCRoleTelentInfo info = Info(player);
    // The count can fall below zero, when the saved levels add up to more than the role's level
    // grants.
    if (info.talent_point <= 0) return player.Refuse("You have no talent points left.");
    if (levels[talent_id] >= talent->max_level) return player.Refuse("That talent is at its peak.");

    // Types count from 1 and the list from 0. The sum covers the whole tree: levels 5, 3 and 1
    // make 9 to hold against pre_talent_type_level.
    const auto* tree = At(info.talent_level_list, static_cast<int>(needs->pre_talent_type) - 1);
    const int tree_level = tree ? std::accumulate(tree->begin(), tree->end(), 0) : 0;
    if (tree_level < needs->pre_talent_type_level ||
        levels[needs->pre_talent_id] < needs->pre_talent_level) {
      return player.Refuse("Raise the talents that lead to it first.");
    }
    ++levels[talent_id];
  }

  void Reset(Player& player) {
    if (!Use<Bag>().Take(player, Table<TalentTable>().other.reset_consume_item, 1)) return;
    // Clearing the levels also gives the points back, since Info derives them from what is left
    // here.
    player.State<TalentState>().levels.clear();
  }

  SCRoleTelentInfo Info(Player& player) const {
    std::map<int, int>& levels = player.State<TalentState>().levels;
    // Whole division: level 39 gives 3 points, and each talent level listed below takes one off.
    SCRoleTelentInfo info{.talent_point = player.role.level / kLevelsPerPoint};
    info.talent_level_list.resize(kTreeCount);
    for (const TalentRow& talent : Table<TalentTable>().talent_level_max) {
      // A talent whose type has no tree is neither listed nor charged.
      if (auto* tree = At(info.talent_level_list, static_cast<int>(talent.talent_type) - 1)) {
        tree->push_back(levels[talent.talent_id]);
        info.talent_point -= tree->back();
      }
    }
    return info;
  }
};

}  // namespace

REGISTER_FEATURE(Talents);

}  // namespace corvanth::practice

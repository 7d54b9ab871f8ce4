// Role crystals: a crystal rises a level for its shards (or gold for what is missing), a skill for
// its dust once the crystal stands high enough, the special skill is set in use, and the score
// buys items, each told by a change notice or a full info.

#include <algorithm>

#include "base/maths.h"
#include "framework/tables/shuijing_table.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/lingshi.h"
#include "protocol/lingshi_rows.h"

namespace corvanth::practice {
namespace {

// Handles four requests on a player's crystals, all working on the one saved info in
// ShuijingState. Init fills in each crystal and skill, so later lookups can treat a missing entry
// as a bad request. Upgrade and UpgradeSkill follow the same path: find the record, find the
// current row and the one after it, pay, raise, notify. UseSkill and Exchange change fields of the
// info itself, and only Exchange sends it back whole.
constexpr int kCrystals = 3;
constexpr int kSkillTypes = 13;
constexpr int kSpecialSkill = 13;  // The one type that can be set in use.
constexpr int kMaterialGold = 20;
constexpr int kMostExchanged = 99;
constexpr int kShards = 61302;

struct ShuijingState {
  static constexpr std::string_view kSaveName = "role_shuijing";
  SCRoleShuijingAllInfo info;
  FIELDS(info)

  void Init(Role& role) {
    // Crystals are numbered 0 to 2 but skills 1 to 13. Writing the zeros creates the map entries
    // that UpgradeSkill later looks for; without them it would answer that there is no such skill.
    for (int crystal = 0; crystal < kCrystals; ++crystal) {
      RoleShuijingRecord& record = info.shuijing_list[crystal];
      for (int type = 1; type <= kSkillTypes; ++type) record.skill_level_list[type] = 0;
    }
    if (!role.is_veteran) return;
    info.shuijing_score = 600;
    info.shuijing_list[0].shuijing_level = 2;
    info.shuijing_list[0].skill_level_list[1] = 3;
    info.shuijing_list[0].skill_level_list[kSpecialSkill] = 1;
    info.shuijing_list[1].shuijing_level = 4;
  }
};

class LingShi : public Feature {
 public:
  explicit LingShi(Server& server) : Feature(server) {
    On(&LingShi::OnRequest);
    // Enough shards to raise the Dawn Crystal a level and the Tide Crystal to its top.
    Use<Bag>().AddVeteranKit({{kShards, 20}});
  }

  void OnEnter(Player& player) override { player.Send(player.State<ShuijingState>().info); }

 private:
  using Notice = ROLE_SHUIJING_CHANGE_NOTIFY_TYPE;

  void OnRequest(Player& player, const CSRoleShuijingOperaReq& request) {
    switch (request.opera_type) {
      case ROLE_SHUIJING_REQ_TYPE::ROLE_SHUIJING_REQ_TYPE_UPGRADE_SHUIJING:
        return Upgrade(player, request.param_1);
      case ROLE_SHUIJING_REQ_TYPE::ROLE_SHUIJING_REQ_TYPE_UPGRADE_SKILL:
        return UpgradeSkill(player, request.param_1, request.param_2);
      case ROLE_SHUIJING_REQ_TYPE::ROLE_SHUIJING_REQ_TYPE_USE_SKILL:
        return UseSkill(player, request.param_1, request.param_2);
      case ROLE_SHUIJING_REQ_TYPE::ROLE_SHUIJING_REQ_TYPE_SCORE_EXCHANGE:
        return Exchange(player, request.param_1, request.param_2);
    }
  }

  // Looks up with find and not with [], which would add a new crystal to the saved state for an
  // unknown number in a request. Callers must test for null.
  RoleShuijingRecord* Crystal(Player& player, int crystal) {
    auto& list = player.State<ShuijingState>().info.shuijing_list;
    const auto found = list.find(crystal);
    return found == list.end() ? nullptr : &found->second;
  }

  // Returns a pointer into rows, so the vector must outlive its use; here the rows come from the
  // tables. Inside this class the name hides a Find declared at namespace level.
  template <typename Row, typename Match>
  static const Row* Find(const std::vector<Row>& rows, Match match) {
    const auto found = std::ranges::find_if(rows, match);
    return found == rows.end() ? nullptr : &*found;
  }

  bool TakeOrBuy(Player& player, int item_id, int num) {
    return Use<Bag>().TakeOrBuy(player, item_id, num, kMaterialGold);
  }

  void Upgrade(Player& player, int crystal) {
    RoleShuijingRecord* record = Crystal(player, crystal);
    if (!record) return player.Refuse("No such crystal.");
    const auto& rows = Table<ShuijingTable>().level;
    const auto at = [&](int level) {
      return Find(rows, [&](const ShuijingLevelRow& row) {
        return row.shuijing_id == crystal && row.level == level;
      });
    };
    // The row of the present level holds the price of leaving it, and the next row only has to
    // exist. At level 4, row 4 is paid and row 5 must be there, or the crystal is full.
    const ShuijingLevelRow* row = at(record->shuijing_level);
    if (!row || !at(record->shuijing_level + 1)) return player.Refuse("The crystal is full.");
    // Payment is the last step that can fail, so the level rises only once it is paid for.
    if (!TakeOrBuy(player, row->stuff_id, row->stuff_num))
      return player.Refuse("Not enough shards.");
    ++record->shuijing_level;
    player.Send(SCRoleShuijingChangeNotify{Notice::ROLE_SHUIJING_CHANGE_NOTIFY_TYPE_LEVEL_CHANGE,
                                           crystal, record->shuijing_level});
  }

  const ShuijingSkillRow* SkillRow(int crystal, int type, int level) const {
    return Find(Table<ShuijingTable>().skill, [&](const ShuijingSkillRow& row) {
      return row.shuijing_id == crystal && row.skill_type == type && row.skill_level == level;
    });
  }

  void UpgradeSkill(Player& player, int crystal, int type) {
    RoleShuijingRecord* record = Crystal(player, crystal);
    if (!record) return player.Refuse("No such crystal.");
    const auto skill = record->skill_level_list.find(type);
    if (skill == record->skill_level_list.end()) return player.Refuse("No such skill.");
    // As with crystals, the present level's row sets the price: a skill at 3 pays by row 3 and
    // needs a row 4 to rise to.
    const ShuijingSkillRow* row = SkillRow(crystal, type, skill->second);
    if (!row || !SkillRow(crystal, type, skill->second + 1)) return player.Refuse("Fully raised.");
    // Checked before the payment, so a crystal that stands too low costs no dust.
    if (record->shuijing_level < row->need_shuijing_level) {
      return player.Refuse("The crystal must rise first.");
    }
    if (!TakeOrBuy(player, row->stuff_id, row->stuff_num)) return player.Refuse("Not enough dust.");
    ++skill->second;
    player.Send(SCRoleShuijingChangeNotify{
        Notice::ROLE_SHUIJING_CHANGE_NOTIFY_TYPE_SKILL_LEVEL_CHANGE, crystal, type, skill->second});
  }

  void UseSkill(Player& player, int crystal, int type) {
    RoleShuijingRecord* record = Crystal(player, crystal);
    // The type is tested before the [] below, which would otherwise add an entry for an unknown
    // type. Past this test the entry is the one Init made.
    if (!record || type != kSpecialSkill) return player.Refuse("That skill cannot be used.");
    const ShuijingSkillRow* row = SkillRow(crystal, type, record->skill_level_list[type]);
    // An act_skill_id of 0 marks a level at which the skill has nothing to use.
    if (!row || row->act_skill_id == 0) return player.Refuse("The skill is not awake yet.");
    // The row's act_skill_id is stored, not the type, and it is not refreshed when UpgradeSkill
    // raises the skill; another use request sets it anew.
    player.State<ShuijingState>().info.cur_use_skill_id = row->act_skill_id;
    player.Send(SCRoleShuijingChangeNotify{Notice::ROLE_SHUIJING_CHANGE_NOTIFY_TYPE_USE_SKILL,
                                           row->act_skill_id});
  }

  // The score is paid once per request, and only when the items fit.
  void Exchange(Player& player, int index, int count) {
    const ShuijingExchangeRow* row =
        Find(Table<ShuijingTable>().exchange,
             [&](const ShuijingExchangeRow& r) { return r.index == index; });
    // The lower bound matters as much as the upper: a negative count would make the price
    // negative, pass the score check and add score instead of taking it.
    if (!row || count < 1 || count > kMostExchanged) return player.Refuse("Nothing to exchange.");
    SCRoleShuijingAllInfo& info = player.State<ShuijingState>().info;
    // A need_score of 20 and a count of 3 make a price of 60.
    const int64_t price = row->need_score * count;
    if (info.shuijing_score < price) return player.Refuse("Not enough crystal score.");
    // The items are given first; if that fails, the request ends here with the score untouched.
    if (!Use<Bag>().Give(player, row->item_id, count)) return;
    info.shuijing_score -= price;
    player.Send(info);
  }
};

}  // namespace

REGISTER_FEATURE(LingShi);

}  // namespace corvanth::practice

/*
 * Keeps each role's skill levels and last cast times in its saved state by index, and works out
 * the skill id from the current profession when one is needed. TeachDue adds first levels on entry
 * and on level changes, and Raise lifts them when the client asks. Find joins a stored level with
 * its table row, and both Raise and SendList read through it.
 */
#include "practice/features/character/skills.h"

#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"

namespace corvanth::practice {
namespace {

constexpr int kBasicIndex = 0;
constexpr int kRageIndex = kProfSkillCount + 1;
constexpr int kFirstRageSkillId = 170;

struct SkillState {
  static constexpr std::string_view kSaveName = "skills";
  // Both by index.
  std::map<int, int> levels;
  std::map<int, int64_t> last_performs;
  FIELDS(levels, last_performs)

  void Init(Role& role) {
    // Index 0, index 6 and the rage skill are left out; TeachDue adds them at level 1 once their
    // limits are met.
    if (role.is_veteran) levels = {{1, 6}, {2, 5}, {3, 10}, {4, 3}, {5, 2}};
  }
};

int SkillIdAt(const Player& player, int index) {
  // The last digit of prof is the profession and the rest its grade: prof 23 is profession 3 at
  // grade 2, whose rage skill is 170 + 3 - 1 = 172.
  const int base_prof = player.role.prof % 10;
  if (index == kBasicIndex) return base_prof;
  return index == kRageIndex ? kFirstRageSkillId + base_prof - 1 : ProfSkillId(base_prof, index);
}

}  // namespace

Skills::Skills(Server& server) : Feature(server) {
  Use<Bag>().AddVeteranKit({{26500, 12}});
  On(&Skills::OnLearn);
  scope_ += Use<Roles>().info_sent.Connect([this](Player& player) {
    TeachDue(player);
    SendList(player, true);
  });
  scope_ += Use<Roles>().level_changed.Connect([this](Player& player) { Refresh(player); });
}

std::optional<KnownSkill> Skills::Find(Player& player, int index) const {
  const SkillState& state = player.State<SkillState>();
  const int* level = corvanth::Find(state.levels, index);
  if (!level) return std::nullopt;
  const int skill_id = SkillIdAt(player, index);
  const SkillLevelRow* row = Table<RoleSkillTable>().Row(skill_id, *level);
  if (!row) return std::nullopt;
  const int64_t* last_perform = corvanth::Find(state.last_performs, index);
  return KnownSkill{{index, skill_id, *level, last_perform ? *last_perform : 0}, row};
}

void Skills::NotePerformed(Player& player, int index) const {
  player.State<SkillState>().last_performs[index] = static_cast<int64_t>(server_.Now());
}

void Skills::Refresh(Player& player) const {
  if (TeachDue(player)) SendList(player, false);
}

void Skills::Resend(Player& player) const { SendList(player, true); }

// The list goes out after a refusal too: the client's button waits for it.
void Skills::OnLearn(Player& player, const CSRoleSkillLearnReq& request) {
  for (int index = 1; index <= kProfSkillCount; ++index) {
    if (SkillIdAt(player, index) != request.skill_id || !HasGradeFor(player, index)) continue;
    // A plain request tries one level. With one_key_learn set the loop runs until Raise fails, so
    // even a run that gained levels ends on a failed attempt.
    while (Raise(player, index) && request.one_key_learn != 0) {
    }
  }
  SendList(player, false);
}

bool Skills::Raise(Player& player, int index) {
  const int level = Find(player, index).value_or(KnownSkill{}).level + 1;
  const SkillLevelRow* row = Table<RoleSkillTable>().LevelledRow(SkillIdAt(player, index), level);
  if (!row || player.role.level < row->learn_level_limit) {
    player.Refuse(row ? Format("Reach level %d first.", row->learn_level_limit)
                      : "You have mastered that skill.");
    return false;
  }
  // Taken after the other checks and before the level is written, so a failed Take leaves the
  // level as it was.
  if (row->item_cost > 0 && !Use<Bag>().Take(player, row->stuff_id, row->item_cost)) return false;
  player.State<SkillState>().levels[index] = level;
  return true;
}

bool Skills::HasGradeFor(const Player& player, int index) const {
  // The row is matched by index, not by the id from SkillIdAt; an index without a row needs no
  // grade.
  const auto* shown = FindBy(Table<RoleSkillTable>().skill_show, &SkillShowRow::skill_id, index);
  return !shown || shown->prof_level <= player.role.prof / 10;
}

bool Skills::TeachDue(Player& player) const {
  bool has_taught = false;
  for (int index = kBasicIndex; index <= kRageIndex; ++index) {
    const SkillLevelRow* row = Table<RoleSkillTable>().Row(SkillIdAt(player, index), 1);
    if (!row || player.role.level < row->learn_level_limit || !HasGradeFor(player, index)) continue;
    // try_emplace leaves an existing level alone, so a repeated call cannot undo what Raise
    // gained.
    has_taught |= player.State<SkillState>().levels.try_emplace(index, 1).second;
  }
  return has_taught;
}

void Skills::SendList(Player& player, bool is_init) const {
  SCSkillListInfoAck list{.default_skill_index = kBasicIndex, .is_init = is_init};
  for (int index = kBasicIndex; index <= kRageIndex; ++index) {
    if (const auto skill = Find(player, index)) list.skill_list[index] = *skill;
  }
  player.Send(list);
}

REGISTER_FEATURE(Skills);

}  // namespace corvanth::practice

#pragma once

#include <optional>

#include "framework/tables/role_skill_table.h"
#include "practice/feature.h"
#include "protocol/skill.h"

namespace corvanth::practice {

struct KnownSkill : LearnedSkill {
  const SkillLevelRow* row = nullptr;  // Of its level; never null.
};

// A role learns its profession's skills as it levels, and raises them with manuals. Index
// 0 is the basic attack, 1 to 6 the profession's skills and 7 the rage skill.
class Skills : public Feature {
 public:
  explicit Skills(Server& server);

  std::optional<KnownSkill> Find(Player& player, int index) const;
  // Remembers the cast, so that its cool-down outlasts the connection.
  void NotePerformed(Player& player, int index) const;
  // Teaches what the role has grown into. Call it after a change of profession grade.
  void Refresh(Player& player) const;
  // After a change of profession, which keeps the levels and exchanges the skills.
  void Resend(Player& player) const;

 private:
  void OnLearn(Player& player, const CSRoleSkillLearnReq& request);
  bool Raise(Player& player, int index);
  bool HasGradeFor(const Player& player, int index) const;
  bool TeachDue(Player& player) const;
  void SendList(Player& player, bool is_init) const;
};

}  // namespace corvanth::practice

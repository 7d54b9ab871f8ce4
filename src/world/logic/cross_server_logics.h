#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "base/handle.h"
#include "base/token.h"
#include "world/logic/instance_logics.h"

// The family of the cross-server modes' scene logics. Each member differs from the frame in a few
// answers: who counts as an enemy, which target automatic battle keeps and which it picks, and what
// a tick in role mode does. Those answers stand in one table, a row per member; the rest of a
// member (what it opens and closes, its badges) is its own class.

namespace corvanth {

class Node;
class NumberBar;

// The members, by the type of scene that selects each, and how each one departs from the frame.
namespace CrossServerFamily {
// A member's answers; kFrame keeps the frame's.
struct Rules {
  enum class Enemies {
    kFrame,
    kEverybody,  // Every other role, whatever the attack mode.
  };
  enum class KeptTarget {
    kFrame,
    kAnyLiveEnemy,    // Roles are kept as well as monsters.
    kLiveEnemyRoles,  // Only roles are kept.
  };
  enum class ChosenTarget {
    kFrame,
    kRoleFirst,  // The nearest enemy role, else the nearest enemy monster.
    kRolesOnly,
  };
  enum class RoleTicks {
    kFrame,
    kMonsterMode,  // Roles are fought through the monster-mode tick and the rules above.
  };

  Enemies enemies = Enemies::kFrame;
  KeptTarget kept = KeptTarget::kFrame;
  ChosenTarget chosen = ChosenTarget::kFrame;
  RoleTicks role_ticks = RoleTicks::kFrame;
};

using Maker = std::unique_ptr<BaseSceneLogic> (*)();

struct Member {
  SceneType type;
  Rules rules;
  // Null for a member that its feature registers itself; until it does, its scenes are played
  // by the frame with the row's rules.
  Maker make = nullptr;
};

const Member* Find(SceneType type);
// The member's own logic, or the frame with its rules; null for a type outside the family.
std::unique_ptr<BaseSceneLogic> Create(SceneType type);
}  // namespace CrossServerFamily

// The frame of every member: its row's answers over the cross-server base.
class CrossServerMemberLogic : public CrossServerSceneLogic {
 public:
  explicit CrossServerMemberLogic(SceneType type);
  explicit CrossServerMemberLogic(const CrossServerFamily::Rules& rules) : rules_(rules) {}

  const CrossServerFamily::Rules& MemberRules() const { return rules_; }

  Verdict IsRoleEnemy(const Role& other, const Role& self) const override;
  bool IsGuiJiMonsterEnemy(const SceneObj& target) const override;
  SceneObj* GetGuiJiMonsterEnemy(double squared_radius) const override;
  void GuaiJiRoleUpdate(double now, double elapsed) override;

 private:
  CrossServerFamily::Rules rules_;
};

// The role's own attack mode, kept from entering a scene to leaving it.
class KeptAttackMode {
 public:
  // Keeps the mode the role has now.
  void Keep();
  // Asks for the kept mode again, once; nothing when none was kept.
  void Restore(bool force);
  std::optional<int> Mode() const { return mode_; }

 private:
  std::optional<int> mode_;
};

// A picture with seconds in large digits over the scene, under a count-down key that others may
// ask about. It is built on first use, only shown or hidden after, and goes with its owner.
class SceneCountDownBadge {
 public:
  struct Look {
    std::string key;              // Of the count-down.
    std::string picture;          // The badge's picture, its lower left at the layout's origin.
    std::string digit_root;       // The NumberBar root of the digits.
    Vec2 digits_at;               // The digits' upper left corner in the layout.
    std::function<Vec2()> place;  // Where the layout stands on the screen.
  };

  explicit SceneCountDownBadge(Look look);
  // A look whose digits are the common large ones and which stands `height` above the middle of
  // the screen; the middle of the screen widened by `side_inset` on each side, for some.
  static Look AboveMiddle(std::string_view key, std::string picture, Vec2 digits_at, float height,
                          float side_inset = 0);
  ~SceneCountDownBadge();
  SceneCountDownBadge(const SceneCountDownBadge&) = delete;
  SceneCountDownBadge& operator=(const SceneCountDownBadge&) = delete;

  // Counts `remaining` seconds down unless a count-down runs already, which it leaves alone.
  void Open(double remaining);
  // Ends the count-down and hides the badge.
  void Close();

  bool IsBuilt() const { return static_cast<bool>(layout_); }
  bool IsShown() const;
  bool IsCounting() const;

 private:
  void Build();
  void SetShown(bool shown);

  Look look_;
  Handle<Node> layout_;
  Handle<NumberBar> digits_;
  Token countdown_;
};

// Cross-server rules that several modes share.
namespace CrossServerRules {
// The nearest attackable monster that the server told of unasked, within that many tiles; the
// frame searches without a limit.
std::optional<TilePos> NearestMonsterRecord(double max_tiles);
}  // namespace CrossServerRules

}  // namespace corvanth

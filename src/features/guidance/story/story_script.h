#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace corvanth {

struct StoryShowRow;

// Tables spell the members of both enumerations as they are spelt here.
enum class ActorType {
  MainRole,
  Role,
  Monster,
  Npc,
  Pet,
  Gather,
  Mount,
  Curtain,
  Patting,  // A picture.
  Subtitle,
  Effect,
  Camera,
  JingLing,
  Unknown,
};

enum class ActorAction {
  Dialog,
  Talk,
  Born,
  CloneMainRole,
  ChangeAppearance,
  Appear,
  Disappear,
  Move,
  MoveBack,
  DoAction,
  Scale,
  Flying,
  Fly,
  FlyBack,
  TurnRound,
  ResetPos,
  ChangeBlood,
  Shake,
  Gathering,
  CreateScene,
  DoNothing,
  FollowOn,  // Written as nothing at all.
  Unknown,
};

namespace ActorId {
inline constexpr int MainRole = 1;
}

// The fields of an actor entry or an action, counted from 1. A missing one reads as empty.
class StoryFields {
 public:
  explicit StoryFields(std::string_view text);

  bool Has(int field) const { return field <= static_cast<int>(fields_.size()); }
  std::string Text(int field) const;
  std::optional<double> Number(int field) const;
  std::optional<int> Int(int field) const;
  // This field and the next.
  TilePos Tile(int field) const;
  // The same, where values from -2 to 2 are fractions of the screen.
  Vec2 ScreenPoint(int field) const;
  // The same, where values up to 1 are fractions and none is the whole.
  Size ScreenSize(int field) const;

  ActorAction Kind() const;

 private:
  std::vector<std::string> fields_;
};

// What one actor does in a show.
struct StoryCue {
  std::optional<int> actor_id;
  ActorType type = ActorType::Unknown;
  int npc_id = 0;  // Who speaks its lines; 0 is the main role.
  std::vector<StoryFields> actions;
};

// Picks the profession's part of "<prof1>...</prof1><prof2>...</prof2>".
std::string ForProfession(std::string_view text, int prof);
std::vector<StoryCue> CuesOf(const StoryShowRow& show, int prof);

// Where content goes inside a box whose lower-left corner is given.
Vec2 GetAdjustAlignPos(Vec2 corner, Size box, Size content, std::string_view align);

}  // namespace corvanth

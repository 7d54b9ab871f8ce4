/*
 * Turns the text cells of a cut-scene row into typed cues. CuesOf pairs the row's actor entries
 * with its action groups by position, and each entry or action becomes a StoryFields, which cuts
 * its text at "##" once and converts a field when asked. Malformed text raises no error here: a
 * number that is absent falls back to a default or to none, and a name that matches nothing
 * becomes Unknown. The screen conversions read the render unit's size at the time of the call, so
 * their results hold for that size alone.
 */
#include "features/guidance/story/story_script.h"

#include "base/format.h"
#include "base/maths.h"
#include "base/text.h"
#include "features/guidance/story/story_table.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

// In the order of their enumerations.
constexpr std::string_view kTypeNames[] = {"MainRole", "Role",   "Monster", "Npc",     "Pet",
                                           "Gather",   "Mount",  "Curtain", "Patting", "Subtitle",
                                           "Effect",   "Camera", "JingLing"};
// The empty last name is what turns an action without text into FollowOn instead of Unknown.
constexpr std::string_view kActionNames[] = {"Dialog",
                                             "Talk",
                                             "Born",
                                             "CloneMainRole",
                                             "ChangeAppearance",
                                             "Appear",
                                             "Disappear",
                                             "Move",
                                             "MoveBack",
                                             "DoAction",
                                             "Scale",
                                             "Flying",
                                             "Fly",
                                             "FlyBack",
                                             "TurnRound",
                                             "ResetPos",
                                             "ChangeBlood",
                                             "Shake",
                                             "Gathering",
                                             "CreateScene",
                                             "DoNothing",
                                             ""};
// These compare counts, not order: a name missing from a table stops the build, but two swapped
// names would compile and be read as each other.
static_assert(std::size(kTypeNames) == static_cast<size_t>(ActorType::Unknown));
static_assert(std::size(kActionNames) == static_cast<size_t>(ActorAction::Unknown));

// The position of the match is the enumerator's value: "Npc" stands at index 3, which is
// ActorType::Npc. Without a match, find returns the end, whose distance is the table's size and
// therefore Unknown.
template <typename Enum>
Enum Named(std::span<const std::string_view> names, std::string_view name) {
  return static_cast<Enum>(std::ranges::find(names, name) - names.begin());
}

// On a screen 960 wide, 0.5 gives 480 and -0.25 gives -240, while 3 stays 3. A position of 1 or 2
// units therefore cannot be written literally: 2 means two whole screens.
double AdaptedPosition(double value, float screen) {
  return std::abs(value) <= 2 ? std::floor(screen * value) : value;
}

// Narrower than the rule for positions: 1.5 stays 1.5, and zero or a negative length passes
// unchanged.
double AdaptedLength(double value, float screen) {
  return value > 0 && value <= 1 ? std::floor(screen * value) : value;
}

}  // namespace

StoryFields::StoryFields(std::string_view text) : fields_(Split(text, "##")) {}

std::string StoryFields::Text(int field) const {
  const std::string* text = At(fields_, field - 1);
  return text ? *text : std::string();
}

std::optional<double> StoryFields::Number(int field) const { return ParseNumber(Text(field)); }

std::optional<int> StoryFields::Int(int field) const {
  const std::optional<double> number = Number(field);
  return number ? std::optional(FloorToInt(*number)) : std::nullopt;
}

TilePos StoryFields::Tile(int field) const {
  return {Int(field).value_or(0), Int(field + 1).value_or(0)};
}

Vec2 StoryFields::ScreenPoint(int field) const {
  const Size screen = HandleRenderUnit().GetSize();
  return {AdaptedPosition(Number(field).value_or(0), screen.width),
          AdaptedPosition(Number(field + 1).value_or(0), screen.height)};
}

Size StoryFields::ScreenSize(int field) const {
  const Size screen = HandleRenderUnit().GetSize();
  // The default of 1 lies within AdaptedLength's range of fractions, which is how an absent number
  // becomes the full width or height. A written 0 stays 0.
  return {AdaptedLength(Number(field).value_or(1), screen.width),
          AdaptedLength(Number(field + 1).value_or(1), screen.height)};
}

ActorAction StoryFields::Kind() const { return Named<ActorAction>(kActionNames, Text(1)); }

// Text without any profession mark is meant for everyone and comes back whole. Marked text with no
// part for this profession gives an empty string, which as an action reads as FollowOn.
std::string ForProfession(std::string_view text, int prof) {
  if (text.find("<prof") == std::string_view::npos) return std::string(text);
  // The closing bracket belongs to the search, so that profession 1 does not match the mark of
  // profession 10.
  const std::string opening = Format("<prof%d>", prof);
  const size_t start = text.find(opening);
  if (start == std::string_view::npos) return {};
  text.remove_prefix(start + opening.size());
  // If the end mark is absent, find gives npos and substr takes everything that is left.
  return std::string(text.substr(0, text.find(Format("</prof%d>", prof))));
}

std::vector<StoryCue> CuesOf(const StoryShowRow& show, int prof) {
  const std::vector<std::string> entries = Split(show.actor, "||");
  const std::vector<std::string> groups = Split(show.action, "||");
  // The shorter list decides: three actors with two action groups make two cues, and the third
  // actor is dropped.
  std::vector<StoryCue> cues(std::min(entries.size(), groups.size()));
  for (size_t i = 0; i < cues.size(); ++i) {
    const StoryFields entry(entries[i]);
    cues[i].actor_id = entry.Int(1);
    cues[i].type = Named<ActorType>(kTypeNames, entry.Text(2));
    cues[i].npc_id = entry.Int(3).value_or(0);
    for (const std::string& action : Split(groups[i], "&&")) {
      // The profession is picked after the cut at "&&", so each action needs its own marks; a part
      // spanning two actions would already be split.
      cues[i].actions.emplace_back(ForProfession(action, prof));
    }
  }
  return cues;
}

// A box of 100 by 40 with content of 60 by 20 leaves 40 by 20 spare: "left" adds (0, 10), "center"
// (20, 10) and "right" (40, 10). Any other word puts the content in the lower-left corner. Content
// larger than the box makes the spare negative, so centred content overhangs both sides equally.
Vec2 GetAdjustAlignPos(Vec2 corner, Size box, Size content, std::string_view align) {
  const Vec2 spare{box.width - content.width, box.height - content.height};
  if (align == "left") return corner + Vec2{0, spare.y / 2};
  if (align == "center") return corner + spare / 2;
  if (align == "right") return corner + Vec2{spare.x, spare.y / 2};
  return corner;
}

}  // namespace corvanth

/*
 * Turns the selection in a rune grid into the entries to decompose, ticks entries by colour or as
 * essence, and plays the stars that fly from one node to another. The selection lives in the grid
 * alone; these functions keep no state between calls.
 */
#include "features/growth/runes/fu_wen_decompose_choice.h"

#include <array>

#include "engine/actions/actions.h"
#include "ui/render_unit.h"

namespace corvanth::fuwen_decompose {
namespace {

constexpr int kStarEffect = 10;
constexpr double kStarFrame = 0.03;
constexpr double kStarFirstWait = 0.4;
constexpr double kStarStagger = 0.1;
constexpr double kStarFlight = 0.6;
constexpr int kOnTop = 100;
constexpr std::array<Vec2, 5> kStarOffsets{{{-90, 0}, {0, 0}, {90, 0}, {0, 80}, {0, -80}}};

// The middle of a node, in the coordinates of another.
Vec2 MiddleIn(const Node& node, const Node& space) {
  // Goes through screen coordinates, so the two nodes need not share a parent.
  const Size size = node.ContentSize();
  return space.ConvertFromScreen(node.ConvertToScreen({size.width / 2, size.height / 2}));
}

}  // namespace

std::vector<FuWenBagEntry> Chosen(const RuneGrid& grid) {
  std::vector<FuWenBagEntry> chosen;
  for (const int index : grid.GetSelectIndexes()) {
    // Entries are copied, so the result does not depend on the grid's later data; an index without
    // an entry is skipped.
    if (const FuWenBagEntry* entry = grid.GetData(index)) chosen.push_back(*entry);
  }
  return chosen;
}

void ChooseColour(RuneGrid& grid, int essence_type, int colour, bool chosen) {
  const std::vector<FuWenBagEntry> list = grid.GetDataList();
  for (size_t item = 0; item < list.size(); ++item) {
    // Essence is left out even when its colour matches; ChooseEssence handles it.
    if (list[item].type != essence_type && list[item].color == colour) {
      // List places count from 0 and grid indexes from 1.
      grid.SetSelected(static_cast<int>(item) + 1, chosen);
    }
  }
}

void ChooseEssence(RuneGrid& grid, int essence_type) {
  const std::vector<FuWenBagEntry> list = grid.GetDataList();
  for (size_t item = 0; item < list.size(); ++item) {
    if (list[item].type == essence_type) grid.SetSelected(static_cast<int>(item) + 1);
  }
}

void PlayFallingStars(Node& root, const Node& from, const Node& to) {
  const Vec2 middle = MiddleIn(from, root);
  const Vec2 target = MiddleIn(to, root);
  for (size_t star = 0; star < kStarOffsets.size(); ++star) {
    AnimateSprite& sprite = RenderUnit::CreateEffect(
        kStarEffect, root,
        {.position = middle + kStarOffsets[star], .z_order = kOnTop, .frame_interval = kStarFrame});
    // The stars leave one after another: the first waits 0.5 and the fifth 0.9, so the last lands
    // at 1.5 and removes itself.
    const double wait = kStarFirstWait + kStarStagger * static_cast<double>(star + 1);
    sprite.RunAction(actions::Sequence(
        {actions::Delay(wait), actions::MoveTo(kStarFlight, target), actions::RemoveSelf()}));
  }
}

}  // namespace corvanth::fuwen_decompose

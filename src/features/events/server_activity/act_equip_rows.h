#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/handle.h"
#include "features/events/server_activity/server_activity_data.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;

// The reward row of the equipment events: a claim like the reward-list row's, its items shown at
// their best attributes. The three kinds differ in their cells, their lines and how an entry is
// shown.
class ActEquipRender : public BaseRender<ActRewardRecord> {
 public:
  static constexpr int kClaimEffect = 3042;

  // How an entry of the record becomes what its cell shows.
  enum class Shown {
    kBestLucky,   // The best attributes with the lucky flag; count and binding dropped.
    kBestWithOwn  // The best attributes without the lucky flag; the entry's count and binding.
  };
  struct Kind {
    int cells = 0;
    bool second_line = false;  // Whether "@"'s second part has a line of its own.
    Shown shown = Shown::kBestWithOwn;
    bool hides_useless_mark = false;
    std::optional<int> cell_effect;  // A looping effect over each cell.
  };

  // The record that a cell shows for a reward entry.
  static ItemDataWrapper ShownItem(const ItemDataWrapper& entry, Shown shown);

 protected:
  explicit ActEquipRender(Kind kind) : kind_(kind) {}

 private:
  void CreateChild() override;
  void OnFlush() override;
  Node* CreateSelectEffect() override { return nullptr; }

  void FlushLines();
  void ShowItems();
  void FlushEffect();
  void OnClickOperate() const;

  Kind kind_;
  std::vector<Handle<BaseCell>> cells_;
  Handle<AnimateSprite> effect_;  // Made on the first flush of a tier not yet claimed.
};

// The equipment points event: six cells, two lines.
class ActEquipJifenRender : public ActEquipRender {
 public:
  ActEquipJifenRender()
      : ActEquipRender({.cells = 6,
                        .second_line = true,
                        .shown = Shown::kBestLucky,
                        .hides_useless_mark = true}) {}
};

// The equipment gift event: five cells, two lines.
class ActEquipGiftRender : public ActEquipRender {
 public:
  static constexpr int kQualityEffect = 3403;

  ActEquipGiftRender()
      : ActEquipRender({.cells = 5, .second_line = true, .cell_effect = kQualityEffect}) {}
};

// The equipment exchange event: two cells, one line.
class ActEquipExchangeRender : public ActEquipRender {
 public:
  ActEquipExchangeRender() : ActEquipRender({.cells = 2}) {}
};

}  // namespace corvanth

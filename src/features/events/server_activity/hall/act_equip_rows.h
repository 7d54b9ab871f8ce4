#pragma once

#include <optional>

#include "features/events/server_activity/hall/act_rows.h"

namespace corvanth {

// The reward row of the equipment events: the reward row's claim, its items shown at their best
// attributes. The three kinds differ in their cells, their lines and how an entry is shown.
class ActEquipRender : public ActRewardRow {
 public:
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
  explicit ActEquipRender(Kind kind) : ActRewardRow(kind.cells), kind_(kind) {}

 private:
  void PrepareCell(BaseCell& cell) override;
  void OnFlush() override;

  Kind kind_;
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

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace corvanth {

class ItemData;
struct ItemPortion;

// The count that the batch-use dialog holds. The slider moves it as a real number; the label,
// the buttons and the confirm use the nearest whole one.
class BatchUseCount {
 public:
  // At most this many items go in one confirm.
  static constexpr int64_t kConfirmCap = 999;

  // `uses_left` is absent for an item without a daily limit.
  BatchUseCount(int64_t held, std::optional<int64_t> uses_left, std::optional<int64_t> suggestion);

  int64_t Max() const { return max_; }
  int64_t Count() const;
  // 0 to 100. A range of one item or none stands full.
  double SliderPercent() const;

  void SetPercent(double percent);
  // Down by one, but a count of 1 or more stays at 1 at least.
  void Minus();
  void Plus();
  // No more than the room there is, and never below 0.
  void LimitTo(int64_t room);

 private:
  int64_t max_ = 0;
  double num_ = 0;
};

// The inner breath that classic books give: how many items the role's room still takes. Absent
// when an item gives none.
std::optional<int64_t> ClassicBookRoom(int64_t breath_left, int64_t per_item);
bool IsClassicBook(int item_id);

// The use requests of a confirmed count: capped, from the first stack when it holds them all,
// else over the stacks in order. Empty below one item.
std::vector<ItemPortion> UsePortions(const ItemData& items, int item_id, int64_t count);

}  // namespace corvanth

#include "features/growth/offline_rest/batch_use.h"

#include <algorithm>
#include <cmath>

#include "base/maths.h"
#include "player/items/item_data.h"

namespace corvanth {
namespace {

constexpr double kFull = 100;
constexpr int kClassicBooks[] = {23058, 23059, 23060};

}  // namespace

BatchUseCount::BatchUseCount(int64_t held, std::optional<int64_t> uses_left,
                             std::optional<int64_t> suggestion)
    : max_(std::max<int64_t>(0, uses_left ? std::min(held, *uses_left) : held)) {
  num_ = static_cast<double>(suggestion ? std::clamp<int64_t>(*suggestion, 0, max_) : max_);
}

int64_t BatchUseCount::Count() const { return std::llround(num_); }

double BatchUseCount::SliderPercent() const {
  if (max_ <= 1) return kFull;
  const double percent = kFull * (num_ - 1) / static_cast<double>(max_ - 1);
  return std::clamp(percent, 0.0, kFull);
}

void BatchUseCount::SetPercent(double percent) {
  if (max_ < 1) return;
  const double share = std::clamp(percent, 0.0, kFull) / kFull;
  num_ = 1 + static_cast<double>(max_ - 1) * share;
}

void BatchUseCount::Minus() {
  if (Count() > 1) num_ = static_cast<double>(Count() - 1);
}

void BatchUseCount::Plus() { num_ = static_cast<double>(std::min(Count() + 1, max_)); }

// The count shrinks to the room, and a room below 0 leaves none. The plain rule would take one
// item less than the room whenever the count reached it, offering a player one pill short of what
// fits (the room is already rounded down to whole pills) and none at all with room for one.
void BatchUseCount::LimitTo(int64_t room) {
  if (room < Count()) num_ = static_cast<double>(std::max<int64_t>(room, 0));
}

std::optional<int64_t> ClassicBookRoom(int64_t breath_left, int64_t per_item) {
  if (per_item <= 0) return std::nullopt;
  return std::max<int64_t>(breath_left, 0) / per_item;
}

bool IsClassicBook(int item_id) { return Contains(kClassicBooks, item_id); }

std::vector<ItemPortion> UsePortions(const ItemData& items, int item_id, int64_t count) {
  count = std::min(count, BatchUseCount::kConfirmCap);
  const ItemDataWrapper* first = items.GetItem(item_id);
  if (count < 1 || first == nullptr) return {};
  if (count <= first->num) return {{items.GetItemIndex(item_id), count}};
  // What the bag holds is all that can go: the stacks that together make the count, or every one.
  std::optional<std::vector<ItemPortion>> portions = items.GetContinueUseItem(item_id, count);
  if (!portions) portions = items.GetContinueUseItem(item_id, items.GetItemNumInBagById(item_id));
  return portions.value_or(std::vector<ItemPortion>{});
}

}  // namespace corvanth

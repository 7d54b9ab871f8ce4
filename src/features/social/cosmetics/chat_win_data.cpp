/*
 * Answers what each chat cosmetic has unlocked, costs and gives, by joining the config tables with
 * the last records the server sent. Those records sit in optionals, so questions about a level
 * give an empty result, or zero in a count or sum, until one is set. A table row becomes a
 * CosmeticLevel through LevelOf, priced for the role's profession, and CanPay then weighs that
 * cost against the bag for the red dots. Results are worked out from the tables on each call, so a
 * new record shows at the next question without any refresh step.
 */
#include "features/social/cosmetics/chat_win_data.h"

#include <charconv>

#include "base/maths.h"
#include "base/text.h"
#include "features/social/chat/chat_data.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

// A null row stands for a level that the table lacks, such as the one after the top. The empty
// result passes on to CanPay, which answers false, so a cosmetic at its top level lights no dot.
template <typename Row>
std::optional<CosmeticLevel> LevelOf(const Row* row) {
  if (!row) return std::nullopt;
  return CosmeticLevel{row->CostFor(RoleData::BaseProf()),
                       CommonDataManager::GetAttributteByClass(row)};
}

// The level at which each number unlocks, from 1. A number that the table skips ends the list.
template <typename Row>
std::vector<int> UnlockLevels(const std::vector<Row>& rows, int Row::*number, int Row::*level) {
  std::vector<int> levels;
  for (const Row& row : rows) {
    // Several rows may share a number, and the first of them counts. Numbers 1, 1, 2, 4 at levels
    // 1, 2, 3, 4 give {1, 3}: the second 1 no longer equals the awaited 2, and 4 is not the
    // awaited 3. Entry i therefore belongs to number i + 1.
    if (row.*number == std::ssize(levels) + 1) levels.push_back(row.*level);
  }
  return levels;
}

// Each item once: the plain rule keeps an item for every row that costs it, which the item
// reminder would only watch over and over for the same change.
template <typename Row>
std::vector<int> CostItems(const std::vector<Row>& rows) {
  std::vector<int> item_ids;
  for (const Row& row : rows) {
    // The cost depends on the profession, so the list holds only for the one the role has at the
    // time of the call.
    const int item_id = row.CostFor(RoleData::BaseProf()).item_id;
    if (!Contains(item_ids, item_id)) item_ids.push_back(item_id);
  }
  return item_ids;
}

// Text that does not start with a hex digit, or a value over 255 such as "1ff", leaves the zero in
// place, because from_chars writes only on success.
uint8_t HexByte(std::string_view digits) {
  uint8_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  return value;
}

}  // namespace

std::vector<int> ChatWinData::GetLevelActiveCfg() const {
  return UnlockLevels(gold_table_->level_cfg, &GoldTextLevelRow::tuhaojin_color_id,
                      &GoldTextLevelRow::tuhaojin_level);
}

std::optional<CosmeticLevel> ChatWinData::GetCurLevelCfg(bool next) const {
  if (!gold_text_) return std::nullopt;
  // Widened before the addition, so that the step to the next level cannot overflow an int.
  const int64_t level = int64_t{gold_text_->tuhaojin_level} + (next ? 1 : 0);
  return LevelOf(FindBy(gold_table_->level_cfg, &GoldTextLevelRow::tuhaojin_level, level));
}

std::optional<Color> ChatWinData::GetColorCfg(int color) const {
  const auto* row = FindBy(gold_table_->jinghua_attr_cfg, &GoldTextColorRow::seq, color);
  if (!row) return std::nullopt;
  const std::vector<std::string> parts = Split(row->color_id, "#");
  // Three hex parts are required: "ff#80#00" gives 255, 128 and 0, while two parts give no colour
  // and leave the caller to its fallback.
  if (parts.size() != 3) return std::nullopt;
  return Color{HexByte(parts[0]), HexByte(parts[1]), HexByte(parts[2])};
}

std::vector<int> ChatWinData::BigFaceUnlockLevels() const {
  return UnlockLevels(face_table_->level_cfg, &BigFaceLevelRow::big_face_id,
                      &BigFaceLevelRow::big_face_level);
}

// With unlock levels 1, 3 and 6, a stored level of 4 reaches two of them, so groups 1 and 2 are
// open.
int ChatWinData::UnlockedGroupCount() const {
  if (!big_face_level_) return 0;
  const auto is_reached = [this](int level) { return level <= *big_face_level_; };
  return static_cast<int>(std::ranges::count_if(BigFaceUnlockLevels(), is_reached));
}

std::vector<BigFaceGroup> ChatWinData::GetBigChatFaceGroup() const {
  const std::vector<int> levels = BigFaceUnlockLevels();
  const int unlocked = UnlockedGroupCount();
  std::vector<BigFaceGroup> groups;
  for (const BigFaceGroupRow& row : face_table_->group) {
    // The unlock level is taken by the row's position but the unlocked flag by its big_face_id, so
    // the two speak of the same group while the rows stand in the order 1, 2, 3. A group beyond
    // the list gets no level.
    const int* level = At(levels, std::ssize(groups));
    groups.push_back({.faces = SplitInts(row.res_id, ";"),
                      .level = level ? std::optional(*level) : std::nullopt,
                      .is_unlocked = row.big_face_id <= unlocked});
  }
  return groups;
}

std::optional<CosmeticLevel> ChatWinData::GetCurrLevelCfg(bool next) const {
  if (!big_face_level_) return std::nullopt;
  const int64_t level = int64_t{*big_face_level_} + (next ? 1 : 0);
  return LevelOf(FindBy(face_table_->level_cfg, &BigFaceLevelRow::big_face_level, level));
}

std::optional<int> ChatWinData::GetCanSendBigFaceNum() const {
  const int groups = UnlockedGroupCount();
  // Without this the formula below would name the id just before the first face. Two open groups
  // give the first id plus 9.
  if (groups == 0) return std::nullopt;
  return COMMON_CONSTS::BIGCHAT_TESHUFACE_ID_FIRST + groups * kFacesPerGroup - 1;
}

// The faces that the groups' rows name (counted from 1) are what unlock, so a table that lists
// them out of order still greys the right cells.
std::vector<BigFaceTabEntry> ChatWinData::GetCanSendBigFaceChatTab(int highest) const {
  std::vector<BigFaceTabEntry> entries;
  // Makes highest + 1 entries, all locked at first; a negative `highest` makes none.
  for (int seq = 0; seq <= highest; ++seq) entries.push_back({.seq = seq});
  if (!big_face_level_) return entries;
  const int unlocked = UnlockedGroupCount();
  for (const BigFaceGroupRow& row : face_table_->group) {
    if (row.big_face_id > unlocked) continue;
    for (const int face : SplitInts(row.res_id, ";")) {
      // Faces in the table count from 1 and entries from 0, so face 5 unlocks entry 4. A face
      // beyond `highest` has no entry and is passed over.
      if (BigFaceTabEntry* entry = At(entries, int64_t{face} - 1)) entry->active = false;
    }
  }
  return entries;
}

std::optional<int> ChatWinData::GetCurrChooseBubble() const {
  return bubbles_ ? std::optional(bubbles_->cur_use_bubble_type) : std::nullopt;
}

std::vector<int> ChatWinData::GetBubbleActiveLevel() const {
  std::vector<int> levels;
  for (const BubbleLevelRow& row : personalize_->bubble_level_cfg) {
    // Types count from 0 here, so the list's size is the next type awaited. The first active row
    // of a type gives its level, and a type without one ends the list.
    if (row.is_active == 1 && row.bubble_type == std::ssize(levels)) {
      levels.push_back(row.bubble_level);
    }
  }
  return levels;
}

std::optional<int> ChatWinData::GetChooseBubbleLevel(int seq) const {
  // A bubble's seq counts from 1 and the record's levels from 0, so seq 3 reads index 2. Callers
  // that hold a type must pass type + 1.
  const int* level = bubbles_ ? At(bubbles_->bubble_level, int64_t{seq} - 1) : nullptr;
  return level ? std::optional(*level) : std::nullopt;
}

std::optional<CosmeticLevel> ChatWinData::GetBubbleCurrInfo(int type, int64_t level) const {
  return LevelOf(FindIf(personalize_->bubble_level_cfg, [=](const BubbleLevelRow& row) {
    return row.bubble_type == type && row.bubble_level == level;
  }));
}

Attribute ChatWinData::GetCurrBubbleCap() const {
  Attribute total;
  for (const BubbleLevelRow& row : personalize_->bubble_level_cfg) {
    const int reached = GetChooseBubbleLevel(row.bubble_type + 1).value_or(0);
    // Each row holds its own step, so the steps up to the reached level add up: level 2 with rows
    // of 10, 15 and 30 gives 25. Without a record the reached level is 0 and nothing is added.
    if (row.bubble_level >= 1 && row.bubble_level <= reached) total.bao_ji += row.baoji;
  }
  return total;
}

bool ChatWinData::CanPay(const std::optional<CosmeticLevel>& level) {
  // Holding exactly the cost is enough.
  return level &&
         ItemData::Instance().GetItemNumInBagById(level->prof_item.item_id) >= level->prof_item.num;
}

bool ChatWinData::GetBubbleRemind() const {
  const std::vector<int> active_levels = GetBubbleActiveLevel();
  return std::ranges::any_of(GetBubbleGroup(), [&](const ChatFrameRow& bubble) {
    const int type = bubble.seq - 1;
    const std::optional<int> level = GetChooseBubbleLevel(bubble.seq);
    const int* active_level = At(active_levels, type);
    // With an active level of 3, a bubble at level 1 is priced by its row for level 2, and at
    // level 3 it no longer lights the dot however many items the bag holds.
    return level && active_level && *level < *active_level &&
           CanPay(GetBubbleCurrInfo(type, *level + 1));
  });
}

// The three dots are asked afresh, not kept from their last check. The plain rule keeps the bubble
// dot as it was when a bubble record comes with no levels, which would leave the cosmetics button
// lit for bubbles the role no longer has.
bool ChatWinData::GetWinFaceRemind() const {
  return GetTuHaoJinRemind() || GetBigFaceRemind() || GetBubbleRemind();
}

std::vector<int> ChatWinData::GetTuHaoJinRemindList() const {
  return CostItems(gold_table_->level_cfg);
}

std::vector<int> ChatWinData::GetBigChatFaceRemindList() const {
  return CostItems(face_table_->level_cfg);
}

std::vector<int> ChatWinData::GetBubbleWindowRemindList() const {
  return CostItems(personalize_->bubble_level_cfg);
}

}  // namespace corvanth

/*
 * Keeps the level of each love card as the server reports it and looks up what those levels are
 * worth in the card table. Both messages write levels_ and then emit changed, so listeners read
 * the new state.
 */
#include "features/social/marriage/love_card.h"

#include <algorithm>

#include "base/maths.h"
#include "framework/game_net.h"
#include "framework/util/common_data_manager.h"

namespace corvanth {

LoveCard::LoveCard() {
  scope_ += level_list.Register();
  scope_ += update.Register();
  scope_ += level_list.Connect([this](const SCQingyuanCardLevelList& message) {
    // The list replaces everything known; without clearing, cards absent from it would keep old
    // levels.
    levels_.clear();
    for (const QingyuanCardLevel& card : message.card_level_list) levels_[card.index] = card.level;
    changed.Emit();
  });
  scope_ += update.Connect([this](const SCQingyuanCardUpdate& message) {
    levels_[message.card_id] = message.card_level;
    changed.Emit();
  });
}

std::optional<int> LoveCard::LevelOf(int card_id) const {
  const auto found = levels_.find(card_id);
  // No entry is told apart from a stored level of 0.
  if (found == levels_.end()) return std::nullopt;
  return found->second;
}

const QingyuanCardRow* LoveCard::GetCardInfoByIdAndLevel(int card_id, int level) const {
  return FindIf(table_->qingyuan_card_cfg, [&](const QingyuanCardRow& row) {
    return row.card_id == card_id && row.card_level == level;
  });
}

Attribute LoveCard::GetCardAttrByIdAndLevel(const std::map<int, int>& levels) const {
  Attribute total;
  for (const auto& [card_id, level] : levels) {
    // A card and level without a row add nothing to the total.
    if (const QingyuanCardRow* row = GetCardInfoByIdAndLevel(card_id, level)) total += AttrOf(*row);
  }
  return total;
}

int LoveCard::GetQingyuanCardzuSum() const {
  // One group at least, even while the section is empty.
  int top = 0;
  for (const QingyuanCardRow& row : table_->qingyuan_card_cfg) top = std::max(top, row.card_id);
  // Ids count from 0, so a highest id of 7 means 8 groups.
  return top + 1;
}

Attribute LoveCard::AttrOf(const QingyuanCardRow& row) {
  return CommonDataManager::GetAttributteByClass(row);
}

int64_t LoveCard::CapabilityOf(const QingyuanCardRow& row) {
  return CommonDataManager::GetCapability(AttrOf(row));
}

void LoveCard::SendCSQingyuanCardUpgradeReq(int card_id) {
  GameNet::Send(CSQingyuanCardUpgradeReq{.card_id = card_id});
}

}  // namespace corvanth

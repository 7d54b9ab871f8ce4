#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/signal.h"
#include "base/token.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/love_card_table.h"
#include "protocol/attribute.h"
#include "protocol/marry_card.h"

namespace corvanth {

// The couple's love cards: each is raised level by level with three materials. The levels are
// the server's; the whole list replaces what was known, and a single update sets one card.
class LoveCard {
 public:
  static constexpr int kTopLevel = 10;
  static constexpr int kMaterials = 3;

  LoveCard();

  Mirror<SCQingyuanCardLevelList> level_list;
  Mirror<SCQingyuanCardUpdate> update;
  // Heard after either message has been kept.
  Signal<> changed;

  // The card level list as the server last gave it, by card id.
  const std::map<int, int>& GetQingyuanCardLevelListInfo() const { return levels_; }
  // None for a card the server has not named.
  std::optional<int> LevelOf(int card_id) const;
  // Null when the table has no such row.
  const QingyuanCardRow* GetCardInfoByIdAndLevel(int card_id, int level) const;
  // Of the rows of those cards at those levels, by card id; a card without a row adds nothing.
  Attribute GetCardAttrByIdAndLevel(const std::map<int, int>& levels) const;
  // The largest card id + 1; 1 without rows.
  int GetQingyuanCardzuSum() const;
  static Attribute AttrOf(const QingyuanCardRow& row);
  static int64_t CapabilityOf(const QingyuanCardRow& row);

  static void SendCSQingyuanCardUpgradeReq(int card_id);

 private:
  std::map<int, int> levels_;
  Table<LoveCardTable> table_;
  Scope scope_;
};

}  // namespace corvanth

#pragma once

#include <functional>

#include "base/seam.h"
#include "base/signal.h"
#include "practice/feature.h"
#include "protocol/attribute.h"
#include "protocol/common_struct.h"
#include "protocol/role.h"

namespace corvanth::practice {

// A currency is known by the id of the virtual item that stands for it.
namespace Money {
inline constexpr int kGold = COMMON_CONSTS::VIRTUAL_ITEM_GOLD;
inline constexpr int kBindGold = COMMON_CONSTS::VIRTUAL_ITEM_BINDGOL;
inline constexpr int kCoin = COMMON_CONSTS::VIRTUAL_ITEM_COIN;
inline constexpr int kBindCoin = COMMON_CONSTS::VIRTUAL_ITEM_BIND_COIN;
inline constexpr int kPrestige = 90074;  // The role's prestige, spent on ranks and exchanges.
}  // namespace Money

// Each player's level, attributes and money, and the reply with the full information.
class Roles : public Feature {
 public:
  explicit Roles(Server& server);

  void OnEnter(Player& player) override { Vo(player); }

  // The live record, which is not saved. Other features fill in their fields on entry, as the
  // scene does `obj_id`, and they go out with the full information.
  RoleVo& Vo(Player& player);

  // With the bonus, in percent, that the amount already holds, for the client to name.
  void AddExp(Player& player, int64_t amount, EXP_ADD_REASON reason = {}, int bonus_percent = 0);
  // The role's own experience blessing, in percent.
  static int ExpBonus(const Player& player);
  void SetLevel(Player& player, int level);
  void SetHp(Player& player, int64_t hp);
  // Restores hit points and tells the client how many were regained, which float over the role.
  void Heal(Player& player, int64_t amount);

  static bool IsCurrency(int item_id);
  static int64_t Balance(Player& player, int currency);
  void Give(Player& player, int currency, int64_t amount);
  // Takes all of it or refuses. A price in bound money may be made up with the unbound kind.
  [[nodiscard]] bool Spend(Player& player, int currency, int64_t amount);
  // The gold (not bound gold) spent on a day of the calendar, 1 being the opening day: the one
  // count that every event measuring spending reads.
  static int64_t SpentOn(Player& player, int open_day);

  // A feature adds its source of attributes once, and calls Recalculate when that has changed.
  Token AddBonus(CapabilityType type, std::function<Attribute(Player&)> attributes);
  // A source that the role's attributes and power show, like any other, but that the practice
  // fights leave out: the journeys and the practice fights are measured against the sources
  // added with AddBonus alone.
  Token AddPowerBonus(CapabilityType type, std::function<Attribute(Player&)> attributes);
  void Recalculate(Player& player);
  // The share of the role's attributes that the practice fights strike and take blows with.
  const Attribute& FightAttributes(Player& player);

  // The moment to push what the client can use only once it has its role.
  Signal<Player&> info_sent;
  // Once for each level gained by experience, and once for SetLevel.
  Signal<Player&> level_changed;
  // The level, the attributes or the power.
  Signal<Player&> changed;
  // Gold (not bound gold) that a purchase or a stake took, after it was taken.
  Signal<Player&, int64_t> gold_spent;

 private:
  struct Bonus {
    CapabilityType type;
    std::function<Attribute(Player&)> attributes;
    bool fights = true;
  };

  void AddGmCommands();
  void SendAllInfo(Player& player);
  SCCapabilityChange UpdateAttributes(Player& player);
  int64_t MaxExp(int level) const;
  void SendBalance(Player& player, int currency, int64_t gain);

  SeamList<Bonus> bonuses_{"bonuses"};
};

}  // namespace corvanth::practice

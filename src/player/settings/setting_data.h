#pragma once

#include <cstdint>
#include <map>

#include "base/event_bus.h"
#include "base/singleton.h"
#include "protocol/setting.h"

namespace corvanth {

// Display switches. Each number is a bit of the stored word, counted from 1.
enum class SETTING_TYPE {
  SHIELD_OTHERS = 1,
  SHIELD_SAME_CAMP,
  SKILL_EFFECT,  // This and the next four hide what they name.
  SELF_SKILL_EFFECT,
  CLOSE_TITLE,
  CLOSE_MONSTER,
  FLOWER_EFFECT,
  GuildChatBubble,
  kLast = GuildChatBubble,
};

// Switches of automatic battle, numbered in the same way.
enum class GUAJI_SETTING_TYPE {
  GUAJI_SKILL_1 = 1,
  GUAJI_SKILL_2,
  GUAJI_SKILL_3,
  GUAJI_SKILL_4,
  GUAJI_SKILL_5,
  GUAJI_SKILL_6,
  GUAJI_PICKUP_GREEN,
  GUAJI_PICKUP_BLUE,
  GUAJI_PICKUP_PURPLE,
  GUAJI_PICKUP_ORANGE,
  GUAJI_PICKUP_COIN,
  GUAJI_PICKUP_OTHER,
  GUAJI_SHENJIANG,  // The rage skill.
  GUAJI_SCALE,      // Automatic selling.
  GUAJI_TUNSHI,
  GUAJI_BREAK,
  GUAJI_TREASURE,
  GUAJI_CARDUP,
  kLast = GUAJI_CARDUP,
};

// Each switch is announced when the role's settings arrive, and again when it changes.
namespace SettingEventType {
inline constexpr Event<SETTING_TYPE, bool> SYSTEM_SETTING_CHANGE{"SYSTEM_SETTING_CHANGE"};
inline constexpr Event<GUAJI_SETTING_TYPE, bool> GUAJI_SETTING_CHANGE{"GUAJI_SETTING_CHANGE"};
}  // namespace SettingEventType

// The percentages below which potions are drunk.
struct SupplySettings {
  int hp_percent = 0;
  int mp_percent = 0;
};

// How good an item may be and still be got rid of automatically.
struct PickBreakSettings {
  int smelt_color = 0;
  int smelt_order = 0;
  int recycle_order = 0;
  int recycle_color = 0;
};

// The role's settings. A word that the server has never stored reads as its default.
class SettingData : public Singleton<SettingData> {
 public:
  uint32_t GetDataByIndex(HOT_KEY key) const;
  void SetDataByIndex(HOT_KEY key, uint32_t word) { words_[key] = word; }
  void Reset() { words_.clear(); }

  bool IsOn(SETTING_TYPE type) const;
  bool IsOn(GUAJI_SETTING_TYPE type) const;
  // These say whether anything changed.
  bool Switch(SETTING_TYPE type, bool on);
  bool Switch(GUAJI_SETTING_TYPE type, bool on);

  SupplySettings GetSupplyData() const;
  PickBreakSettings GetPickBreaKData() const;

 private:
  bool SetBits(HOT_KEY key, uint32_t bits, bool on);

  std::map<HOT_KEY, uint32_t> words_;
};

}  // namespace corvanth

/*
 * Packs switches and small numbers into one 32-bit word per key and unpacks them again. The
 * getters and SetBits start from GetDataByIndex, so a key with no stored word acts as its default,
 * and the first switch changed keeps the other default bits.
 */
#include "player/settings/setting_data.h"

#include "base/maths.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

constexpr int kBitsInByte = 8;
constexpr uint32_t kDefaultSupplyPercent = 50;

template <typename Switch>
constexpr uint32_t BitOf(Switch type) {
  // Switch 1 is bit 0 and switch 4 is bit 3, the value 8.
  return uint32_t{1} << (static_cast<int>(type) - 1);
}

// The value must stay below 256, or it spills into the next byte.
constexpr uint32_t InByte(uint32_t value, int byte) { return value << (byte * kBitsInByte); }
constexpr int ByteOf(uint32_t word, int byte) {
  return static_cast<uint8_t>(word >> (byte * kBitsInByte));
}

uint32_t DefaultWord(HOT_KEY key) {
  switch (key) {
    // GUAJI_SCALE is switch 14, so its bit less one is 8191: switches 1 to 13 on, the rest off.
    case HOT_KEY::GUAJI_SETTING:
      // Every skill is cast and everything picked up; nothing is destroyed unasked.
      return BitOf(GUAJI_SETTING_TYPE::GUAJI_SCALE) - 1;
    case HOT_KEY::SUPPLY:
      // 50 in both bytes makes 12850; GetSupplyData reads hit points from the low one.
      return InByte(kDefaultSupplyPercent, 0) | InByte(kDefaultSupplyPercent, 1);
    case HOT_KEY::PICK_BREAK:
      return InByte(GameEnum::ITEM_COLOR_BLUE, 0) | InByte(1, 1) | InByte(1, 2) |
             InByte(GameEnum::ITEM_COLOR_BLUE, 3);
    default:
      return 0;
  }
}

}  // namespace

uint32_t SettingData::GetDataByIndex(HOT_KEY key) const {
  const uint32_t* word = Find(words_, key);
  return word ? *word : DefaultWord(key);
}

bool SettingData::IsOn(SETTING_TYPE type) const {
  return (GetDataByIndex(HOT_KEY::SYS_SETTING) & BitOf(type)) != 0;
}

bool SettingData::IsOn(GUAJI_SETTING_TYPE type) const {
  return (GetDataByIndex(HOT_KEY::GUAJI_SETTING) & BitOf(type)) != 0;
}

bool SettingData::Switch(SETTING_TYPE type, bool on) {
  return SetBits(HOT_KEY::SYS_SETTING, BitOf(type), on);
}

bool SettingData::Switch(GUAJI_SETTING_TYPE type, bool on) {
  return SetBits(HOT_KEY::GUAJI_SETTING, BitOf(type), on);
}

bool SettingData::SetBits(HOT_KEY key, uint32_t bits, bool on) {
  const uint32_t before = GetDataByIndex(key);
  // Stores the word even when nothing changes, so a default becomes a stored word here.
  words_[key] = on ? before | bits : before & ~bits;
  return words_[key] != before;
}

SupplySettings SettingData::GetSupplyData() const {
  const uint32_t word = GetDataByIndex(HOT_KEY::SUPPLY);
  return {ByteOf(word, 0), ByteOf(word, 1)};
}

PickBreakSettings SettingData::GetPickBreaKData() const {
  const uint32_t word = GetDataByIndex(HOT_KEY::PICK_BREAK);
  return {ByteOf(word, 0), ByteOf(word, 1), ByteOf(word, 2), ByteOf(word, 3)};
}

}  // namespace corvanth

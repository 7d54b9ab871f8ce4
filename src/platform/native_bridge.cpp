/*
 * Keeps texts in memory for the game and measures text by its width on screen. Counting and
 * truncating share the same per-character widths, so a text cut to a number of units never counts
 * more than that.
 */
#include "platform/native_bridge.h"

#include <chrono>

#include "base/maths.h"
#include "base/text.h"
#include "platform/device_bridge.h"

namespace corvanth {
namespace {

// A coarse split at one code point: "é" (U+00E9) counts 1, while everything from U+1100 up counts
// 2, even a narrow sign such as "€" (U+20AC).
int DisplayUnits(char32_t character) {
  constexpr char32_t kFirstWideCharacter = 0x1100;
  return character < kFirstWideCharacter ? 1 : 2;
}

}  // namespace

std::string NativeBridge::getDataCache(std::string_view key) {
  const std::string* value = Find(Instance().data_cache_, key);
  return value ? *value : "";
}

void NativeBridge::setDataCache(std::string_view key, std::string_view value) {
  Instance().data_cache_[std::string(key)] = value;
}

int NativeBridge::utf8FontCount(std::string_view text) {
  int units = 0;
  while (!text.empty()) units += DisplayUnits(PopCharacter(text));
  return units;
}

// Cuts only between characters and stops at the first that does not fit. For "a中b" and 3 units,
// "a" leaves 2, "中" leaves 0 and "b" would give -1, so "a中" is kept; with 2 units only "a" is.
std::string NativeBridge::utf8TruncateByFontCount(std::string_view text, int units) {
  std::string_view rest = text;
  size_t kept = 0;
  while (!rest.empty()) {
    units -= DisplayUnits(PopCharacter(rest));
    if (units < 0) break;
    kept = text.size() - rest.size();
  }
  return std::string(text.substr(0, kept));
}

bool NativeBridge::isWifiOpen() { return DeviceBridge::Instance().IsOnUnmeteredNetwork(); }

double XCommon::getHighPrecisionTime() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace corvanth

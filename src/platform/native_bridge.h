#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/singleton.h"

namespace corvanth {

// What the shell keeps for the game. It outlives a soft restart.
class NativeBridge : public Singleton<NativeBridge> {
 public:
  // The data cache lives in memory only, so it may hold secrets. A key never set reads as empty.
  static std::string getDataCache(std::string_view key);
  static void setDataCache(std::string_view key, std::string_view value);

  // Asks the main loop to stop after this frame.
  static void endGame() { Instance().game_ended_ = true; }
  static bool IsGameEnded() { return Instance().game_ended_; }

  // Display units: 2 for a wide (East Asian) character, 1 for any other.
  static int utf8FontCount(std::string_view text);
  static std::string utf8TruncateByFontCount(std::string_view text, int units);
  // Length in full-width characters, which is what name limits count: two narrow letters make one.
  static int utf8CharCount(std::string_view text) { return (utf8FontCount(text) + 1) / 2; }

  static bool isWifiOpen();

 private:
  std::map<std::string, std::string, std::less<>> data_cache_;
  bool game_ended_ = false;
};

namespace XCommon {
// Real seconds on a steady clock, for measuring. Game rules use Status::NowTime.
double getHighPrecisionTime();
}  // namespace XCommon

}  // namespace corvanth

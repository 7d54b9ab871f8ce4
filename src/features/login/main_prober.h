#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/format.h"
#include "base/signal.h"
#include "base/singleton.h"

namespace corvanth {

// Funnel telemetry: how far a player got on the way in. The desktop sends it nowhere; a shell that
// wants it listens to `on_report`.
class MainProber : public Singleton<MainProber> {
 public:
  using Details = std::initializer_list<FormatArg>;

  static constexpr int STEP_AGENT_LOGIN_BEG = 200;
  static constexpr int STEP_AGENT_LOGIN_END = 205;
  static constexpr int STEP_PHP_VERIFY_END = 206;
  static constexpr int STEP_SERVER_SHOW_LIST = 220;
  static constexpr int STEP_CLICK_CONFIRM_LOGIN = 230;
  static constexpr int STEP_SERVER_LOGIN_BEG = 240;
  static constexpr int STEP_CONNECT_LOGIN_SERVER = 250;
  static constexpr int STEP_SERVER_CREATE_ROLE_BEG = 260;
  static constexpr int STEP_SERVER_CREATE_ROLE_END = 270;
  static constexpr int STEP_CONNECT_GAME_SERVER = 310;
  static constexpr int STEP_GAME_ENTER = 400;

  enum class Milestone {
    kVerifying = 600,
    kVerified = 700,
    kConnecting = 800,
    kConnected = 900,
    kCreatingRole = 1000,
    kRoleCreated = 1100,
    kEntered = 2000,
    kLevelChanged = 2100,
    kChat = 20100,
  };

  void Step(int step, Details details = {}) const { Report(Format("Step %d", step), details); }
  void Step2(Milestone milestone, Details details) const {
    Report(Format("Step2 %d", milestone), details);
  }
  // Chat monitoring.
  void Step3(Details details) const { Report("Step3", details); }

  // "kvb_77" gives "77"; a name too short to have a channel prefix is kept whole.
  static std::string UserIdOf(std::string_view plat_name);

  std::string user_id;
  int server_id = 0;
  std::string role_name;  // In Base64.
  int64_t role_id = 0;
  int role_level = 0;

  // The report's name and its details, joined by tabs.
  Signal<std::string> on_report;

 private:
  void Report(std::string name, Details details) const;
};

}  // namespace corvanth

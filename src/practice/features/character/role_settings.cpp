/*
 * Stores the setting words a client sends, by index, in the player's saved state and sends the
 * whole map back on entry.
 */
#include "practice/feature.h"
#include "protocol/setting.h"

namespace corvanth::practice {
namespace {

struct SettingsState {
  static constexpr std::string_view kSaveName = "settings";
  std::map<int, uint32_t> words;
  FIELDS(words)
};

// Keeps the words of a role's settings.
class RoleSettings : public Feature {
 public:
  explicit RoleSettings(Server& server) : Feature(server) { On(&RoleSettings::OnChange); }

  void OnEnter(Player& player) override {
    player.Send(SCHotkeyInfoAck{.words = player.State<SettingsState>().words});
  }

 private:
  void OnChange(Player& player, const CSChangeHotkeyReq& request) {
    // Both bounds are allowed. Anything outside is dropped without an answer, which limits how far
    // the map can grow; a repeated index overwrites its word.
    if (request.index < HOT_KEY::SYS_SETTING || request.index > HOT_KEY::PICK_BREAK) return;
    player.State<SettingsState>().words[static_cast<int>(request.index)] = request.word;
  }
};

}  // namespace

REGISTER_FEATURE(RoleSettings);

}  // namespace corvanth::practice

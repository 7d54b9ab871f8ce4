#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "engine/nodes/node.h"
#include "features/hud/hud_tip.h"
#include "features/hud/mainui_icon_name.h"

namespace corvanth {

class CombatHudSeams;
class HudLink;
class LayoutPanel;
class MainUiIcon;
class MainuiMultiLayout;
class MapSeams;

enum class HudIconArea {
  kMenu,      // Growth and society: behind the menu button, in place of the skill wheel.
  kSide,      // The right edge, always shown. Only for what is needed in a fight.
  kTop,       // Things to do and to buy: the rows left of the mini-map.
  kActivity,  // Timed events: a row of their own below those.
  kDungeon,   // First in the top row, while the scene's logic lists them.
};

// An icon of the activities' row, as a group pop-up lists it.
struct HudActivityIcon {
  int activity_type = 0;
  int remind_num = 0;
};

// Owns a text that is given as a constant, a literal or a string.
struct HudText : std::string {
  HudText() = default;
  template <std::convertible_to<std::string_view> Text>
  HudText(const Text& text) : std::string(std::string_view(text)) {}
};

struct HudIconSpec {
  HudText name;
  HudIconArea area = HudIconArea::kMenu;
  int order = 100;       // Smaller is nearer to the area's corner.
  HudText picture = {};  // Empty means res/xui/mainui/<name>.png.
  // What a tap does: "module#tab", or a callback. An icon that can do neither does not show.
  HudText route = {};
  std::function<void()> on_click = {};
  HudText fun_name = {};                          // The unlock rule that hides it.
  std::vector<std::string_view> remind_ids = {};  // Constants of RemindId.
  HudText remind_group = {};
  // Makes it a button that stands for a group of icons: a tap opens the pop-up registered under
  // this name with Hud::AddGroupPopup, which may report the group's total through
  // hud::MainuiIconbarRemindGroupChange.
  HudText group = {};
  // Asked on changes of scene, level, task list and unlocks, and after Hud::Refresh.
  std::function<bool()> shown_if = {};
  // For a count-down or a caption, each time that the icon is made.
  std::function<void(MainUiIcon&)> on_built = {};
};

// A note that hangs below an icon for a while: an offer's reminder. It is not hung while the icon
// is hidden or outside the open world, and it replaces one of the same record that is up.
struct HudHintSpec {
  HudText icon;    // The name of the icon that it hangs from.
  HudText record;  // Its layout, in mainui_ui_cfg.
  std::function<void(LayoutPanel&)> fill = {};
  std::function<void()> on_click = {};
};

// A reserved place (docs/hud.md). Each follows the screen's edges, and hides by its own rule.
enum class HudSlot {
  kTarget,
  kTaskFollow,   // Gives way while kSceneFollow shows anything.
  kSceneFollow,  // A dungeon's or an event's panel.
  kPreview,
  kChat,
  kSkillWheel,
  kCounterAttack,
  kScreen,  // All of it, above the rest: for pop-ups.
};

struct HudPartSpec {
  HudSlot slot = HudSlot::kScreen;
  // Keeps the part as large as its slot. Otherwise it has its own size, at the slot's corner.
  bool fills = false;
  // For a scene's own panel that folds away by its own buttons: while it stands the HUD's fold
  // tab gives way, the task panel stays hidden even with the panel folded, and a follow area that
  // was folded away comes back.
  bool folds_itself = false;
  // Besides the slot's own rule. Asked when HudIconSpec::shown_if is.
  std::function<bool()> shown_if = {};
  // Sheets that the part's pictures come from: loaded before it is made, held while it stands.
  std::vector<std::string> atlases = {};
  std::function<std::unique_ptr<Node>()> make = {};
};

// A picture in the middle of the screen that fades after a while: a scene's word on what happens
// in it. A newer one takes its place.
struct HudPromptSpec {
  HudText picture;  // Of res/xui/mainui/.
  double seconds = 0;
};

// A panel that a feature fills itself, made by the HUD on its own layer.
struct HudPanelSpec {
  HudText name = {};  // Empty keeps the node's own.
  Size size = {};
  // Where its anchor stands, in the HUD's pixels from the bottom-left corner.
  Vec2 position = {};
  Vec2 anchor = {0, 1};
  int z_order = 0;
  // A scene's follow panel: it is made in the kSceneFollow slot, and stands at `position` only
  // while the world is not ready yet.
  bool follows = false;
  bool folds_itself = false;  // As HudPartSpec's.
};

struct HudPanel {
  Token token;                          // Takes the panel down.
  MainuiMultiLayout* layout = nullptr;  // Null while the HUD is not loaded.
};

// The seven-day welfare's day whose reward can be taken, as the bubble beside its icon shows it.
struct HudWelfareDay {
  int day = 0;
  // Whether that day's reward is ready to take; absent while the welfare has no row for the day.
  std::optional<bool> is_ready;
};

// One line of the buff list.
struct HudBuff {
  int client_effect_type = 0;  // Its picture is res/xui/buff/<type>.png; 0 has none.
  std::string desc;            // Markup.
  double cd_time = 0;          // Seconds left; 0 for no end.
};

// The chat's numbers for these channels.
enum class VoiceChannel { kWorld = 0, kTeam = 3, kGuild = 4 };

// Values that stay while their tokens live, in the order of their arrival.
template <typename T>
class HudEntries {
 public:
  Token Add(T value) {
    const int id = ++last_id_;
    entries_.emplace(id, std::move(value));
    added.Emit(id);
    return Token::OnEnd([this, id] {
      removed.Emit(id);
      entries_.erase(id);
    });
  }
  const std::map<int, T>& All() const { return entries_; }
  // Takes down the entries that match, ahead of their tokens; those tokens then end quietly.
  template <typename Pred>
  void RemoveIf(Pred matches) {
    std::vector<int> gone;
    for (const auto& [id, value] : entries_) {
      if (matches(value)) gone.push_back(id);
    }
    for (const int id : gone) {
      removed.Emit(id);
      entries_.erase(id);
    }
  }

  Signal<int> added;
  Signal<int> removed;

 private:
  std::map<int, T> entries_;
  int last_id_ = 0;
};

// Where features plug into the HUD. It exists before any controller, and what is plugged in comes
// and goes with its token, whether the HUD is up yet or not.
class Hud : public Singleton<Hud> {
 public:
  Hud();
  ~Hud();

  // A second icon of a name that is up is refused, with an ended token.
  static Token AddIcon(HudIconSpec spec, Origin origin = Origin::current());
  // Stands in for an icon of the name on purpose, as a test does: the later shows.
  static Token OverrideIcon(HudIconSpec spec, Origin origin = Origin::current());
  // The pop-up of the group buttons that name it. It finds out which one was tapped through
  // hud::GetOpenHallType.
  static Token AddGroupPopup(std::string group, std::function<void()> open) {
    return Instance().group_popups.Register(std::move(group), std::move(open));
  }
  // The part is made from `args` once the world is ready, so it may read the role and the scene:
  //   scope_ += Hud::AddPart<MainuiSkillBar>({.slot = HudSlot::kSkillWheel}, std::cref(data_));
  template <typename Part, typename... Args>
  static Token AddPart(HudPartSpec spec, Args... args) {
    spec.make = [args...] { return std::make_unique<Part>(args...); };
    return Instance().parts.Add(std::move(spec));
  }
  // Hangs the hint at once, for ten seconds; it goes sooner if its token ends.
  static Token HangHint(HudHintSpec spec) { return Instance().hints.Add(std::move(spec)); }
  // Shows the tip until the token ends; see HudTipSpec.
  static Token AddTip(HudTipSpec spec);
  // For a tip that its owner puts up and takes down: the tip goes into `tip`, unless the one that
  // `tip` holds still stands.
  static void ShowTip(Token& tip, HudTipSpec spec);
  // Takes down every tip of the type, whoever put it up.
  static void RemoveTips(MAINUI_TIP_TYPE type);
  // Shows the prompt for its seconds, then fades it; it goes at once if its token ends first.
  static Token ShowPrompt(HudPromptSpec spec) { return Instance().prompts.Add(std::move(spec)); }
  // Nothing while the HUD is not loaded.
  static HudPanel AddPanel(const HudPanelSpec& spec);
  // The dungeon's leave icon counts down to this server time, until the scene lists no dungeon
  // icons.
  static void CountDownDungeonIcon(double end_time);
  // Asks every `shown_if` again.
  static void Refresh() { Instance().refresh_asked.Emit(); }

  // ---- Fighting ----
  // Each appends the main role's effects that it knows. They are asked again on
  // FIGHT_EFFECT_CHANGE and on hud::UpdateMainRoleEffectIcon.
  Hooks<void(std::vector<HudBuff>&)> buffs{"buffs"};
  // The reason for which the player may not choose that mode now.
  Hooks<std::optional<std::string>(int mode)> attack_mode_vetoes{"attack_mode_vetoes"};

  // ---- Buttons that show only while somebody answers them ----
  Seam<void()> open_nearby{"open_nearby"};
  Seam<void()> open_exp_pool{"open_exp_pool"};
  Seam<void(VoiceChannel)> start_voice{"start_voice"};
  Seam<void(bool send)> finish_voice{"finish_voice"};

  // ---- The welfare's bubble (hud::OnWelfareShowDescIcon) ----
  // None while the welfare has no configuration.
  Seam<std::optional<HudWelfareDay>()> seven_day_welfare{"seven_day_welfare"};

  // ---- The capital ----
  // The capital is being invaded, or showered with blessings.
  Seam<bool()> is_capital_event_open{"is_capital_event_open"};

  // ---- Read by the HUD itself ----
  HudEntries<HudIconSpec> icons;
  HudEntries<HudPartSpec> parts;
  HudEntries<HudHintSpec> hints;
  HudEntries<HudTipSpec> tips;
  HudEntries<HudPromptSpec> prompts;
  Signal<> refresh_asked;
  Registry<std::string, std::function<void()>> group_popups{"group_popups"};
  Registry<std::string, bool> icon_names{"icon_names"};

 private:
  std::unique_ptr<HudLink> link_;
  // Each in its own header, so that a change to one rebuilds its users only.
  std::unique_ptr<MapSeams> map_;
  std::unique_ptr<CombatHudSeams> combat_;
};

}  // namespace corvanth

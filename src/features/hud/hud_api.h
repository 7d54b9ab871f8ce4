#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "features/hud/hud_tip.h"

namespace corvanth {

class MainUiIcon;
class Node;
class SceneObj;
struct GuideTarget;
struct HudActivityIcon;
enum class HudIconArea;

// What the rest of the client asks of the HUD; plugging in is done through Hud (hud.h). Before the
// HUD is loaded each request does nothing, and each question answers null or no.
namespace hud {

// ---- The window ----
// Done when the main role is made.
void Open();
bool IsOpen();
// Until the next change of scene.
void ShowTaskFollow(bool shown);
// The player has folded the task panel away.
bool IsTaskFollowHiding();
// The lower edge makes room for the dialogue.
void OnNpcDialogOpen();
void OnNpcDialogClose();
// A scene's own panel takes the skill wheel's place.
void OnSkillBarViewOpen();
void OnSkillBarViewClose();

// A part that was added with Hud::AddPart.
Node* FindPart(const std::function<bool(Node&)>& matches);
template <typename Part>
Part* GetPart() {
  return dynamic_cast<Part*>(FindPart([](Node& part) { return dynamic_cast<Part*>(&part); }));
}

// ---- Fighting. Parts hear of the target through ObjectEventType::TARGET_CHANGE. ----
void SetTargetObj(SceneObj* object);
SceneObj* GetTargetObj();
void SendSetAttackMode(int mode, int is_fanji = 0, bool force = false);
// The target's head bar names again who holds a hunted boss's drops.
void FlushLootOwner();
// Whoever killed the main role, as the revive panel shows it.
void SetKillerName(std::string name, const std::string& level);
// Counts Hud::buffs again.
void UpdateMainRoleEffectIcon();

// ---- Icons ----
MainUiIcon* GetUiIcon(std::string_view name);
MainUiIcon* GetUiIcon(int activity_type);
void SetFunIconRemindNum(std::string_view name, int count);
void OnIconbarVisible(const std::vector<std::string_view>& names, bool visible);
// Hides a whole area of icons, or shows it again; a scene that wants only its fight uses it.
void SetIconAreaVisible(HudIconArea area, bool visible);
// Opens or closes the menu.
void ChangeBottomOnOffBtnState();
// The menu stands in place of the skill wheel.
bool IsMenuOpen();
// Unfolds the area that holds the icon: before a tutorial points at it, or it flies in.
void RevealIcon(std::string_view name);
std::optional<GuideTarget> GetGuideHangup();
// Names joined by "#".
void CreateFbIconByList(std::string_view names);
// Shows or hides the looping effect that calls attention to the icon.
void SetIconPEVisibleByName(bool visible, std::string_view name);
// The same, and the line below an icon (empty clears it), for an icon in hand, as HudIconSpec's
// on_built gives it.
void SetIconPEVisible(MainUiIcon& icon, bool visible);
void SetIconBottomText(MainUiIcon& icon, std::string_view text);
// The bubble beside the welfare icon reads Hud::seven_day_welfare again and comes up for a while:
// for the welfare to call when its day arrives or changes.
void OnWelfareShowDescIcon();
// The icon as a node, for an action of its own.
Node& IconNode(MainUiIcon& icon);

// ---- Group buttons (Hud::AddGroupPopup) ----
// The name of the group button tapped last; empty before the first.
std::string GetOpenHallType();
std::vector<HudActivityIcon> GetRandActIcons();
void ClickOnOffRandActBtnHandler();
void MainuiIconbarRemindGroupChange(std::string_view group_id, int total);

// ---- Tip icons (Hud::AddTip) ----
// The first of the type, hidden ones too.
MainUiIcon* GetTipIcon(MAINUI_TIP_TYPE type);
std::vector<MainUiIcon*> GetTipIconList(MAINUI_TIP_TYPE type);
// For a chat strip that changes its height.
void UpdateAllTipIconPos(Vec2 in_chat_slot);
// Takes the voice button off the team's channel.
void OnTeamInfoChange();

// ---- The head bar ----
void UpdateExpPoolTime(double end_time);

// ---- Folds ----
// Unfolds the icon bar and shows the follow panel; true when anything moved.
bool ResetFolds();

}  // namespace hud
}  // namespace corvanth

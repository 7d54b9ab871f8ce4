/*
 * Makes the panels that features ask for through Hud::AddPanel, and passes the hud functions on to
 * the controllers behind them. AddPanel either has the follow slot make a part, which it finds
 * again by number, or lays a layer on the HUD's root; one token takes down whichever it was. The
 * functions after it hold little logic and go mostly to MainuiCtrl, so that callers need none of
 * the controllers' headers.
 */
#include "features/hud/hud_api.h"

#include <memory>
#include <utility>

#include "features/hud/combat/combat_hud_ctrl.h"
#include "features/hud/mainui_ctrl.h"
#include "features/hud/mainui_icon.h"
#include "features/hud/revive/fuhuo_ctrl.h"
#include "ui/screen_covers.h"

namespace corvanth {
namespace {

// A scene's follow panel in the HUD's slot. Its number tells it from another owner's.
class HudFollowPart : public MainuiMultiLayout {
 public:
  HudFollowPart(Size size, int number) : MainuiMultiLayout(size), number_(number) {}
  int Number() const { return number_; }

 private:
  int number_;
};

// Null when no standing part carries the number. Parts of other types fail the cast inside the
// test and are passed over, so the outer cast only restores the type of a part that already
// matched.
HudFollowPart* FindFollowPart(int number) {
  return dynamic_cast<HudFollowPart*>(hud::FindPart([number](Node& part) {
    const auto* follow = dynamic_cast<HudFollowPart*>(&part);
    return follow != nullptr && follow->Number() == number;
  }));
}

}  // namespace

HudPanel Hud::AddPanel(const HudPanelSpec& spec) {
  // Kept across calls, so that two follow panels up together, say 1 and 2, are never taken for
  // each other.
  static int last_number = 0;
  MainuiMultiLayout* root = MainuiCtrl::GetRootLayout();
  if (root == nullptr) return {};
  // Held by the end callback below, so the part stays added for as long as the returned token
  // lives. It stays empty for a panel that does not follow.
  auto slot = std::make_shared<Token>();
  MainuiMultiLayout* placed = nullptr;
  if (spec.follows) {
    const int number = ++last_number;
    *slot = AddPart<HudFollowPart>(
        {.slot = HudSlot::kSceneFollow, .folds_itself = spec.folds_itself}, spec.size, number);
    // Finds the part only if the HUD made it during AddPart. Otherwise this is null, and the panel
    // becomes a layer on the root below.
    placed = FindFollowPart(number);
  }
  MainuiMultiLayout& panel = placed != nullptr
                                 ? *placed
                                 : MainuiMultiLayout::CreateMultiLayout(
                                       spec.position, spec.anchor, spec.size, *root, spec.z_order);
  if (!spec.name.empty()) panel.SetName(spec.name);
  // A follow panel is covered as a part of its slot; a layer of no size covers nothing.
  if (placed == nullptr && !spec.size.Empty()) ScreenCovers::Instance().Add(panel);
  // The slot takes away the part that it holds; a panel that stands on the HUD's layer goes here.
  Handle<Node> stand_in;
  // Set only for a layer on the root. For a part in the slot it stays empty, and the callback then
  // has just the slot's token to end.
  if (placed == nullptr) stand_in = panel;
  Token token = Token::OnEnd([slot, stand_in] {
    slot->Reset();
    if (Node* node = stand_in.Get()) node->RemoveFromParent();
  });
  // The layout is a plain pointer to a node that the token takes down, so it must not be used once
  // the token has ended.
  return {std::move(token), &panel};
}

void Hud::CountDownDungeonIcon(double end_time) { MainuiCtrl::SetFbIconEndCountDown(end_time); }

namespace hud {

void Open() { MainuiCtrl::Open(); }
bool IsOpen() { return MainuiCtrl::IsOpen(); }
void ShowTaskFollow(bool shown) { MainuiCtrl::ShowTaskFollow(shown); }

// Reads the data through TryInstance, so asking before the data exists answers false.
bool IsTaskFollowHiding() {
  const MainuiData* data = MainuiData::TryInstance();
  return data != nullptr && data->task_info.is_hiding;
}

void OnNpcDialogOpen() { MainuiCtrl::OnNpcDialogOpen(); }
void OnNpcDialogClose() { MainuiCtrl::OnNpcDialogClose(); }
void OnSkillBarViewOpen() { MainuiCtrl::OnSkillBarViewOpen(); }
void OnSkillBarViewClose() { MainuiCtrl::OnSkillBarViewClose(); }
Node* FindPart(const std::function<bool(Node&)>& matches) { return MainuiCtrl::FindPart(matches); }

void SetTargetObj(SceneObj* object) { MainuiCtrl::SetTargetObj(object); }
SceneObj* GetTargetObj() { return MainuiData::GetTargetObj(); }

void SendSetAttackMode(int mode, int is_fanji, bool force) {
  MainuiCtrl::SendSetAttackMode(mode, is_fanji, force);
}

void FlushLootOwner() { CombatHudCtrl::FlushLootOwner(); }
// Both values go straight to the revive controller. While there is none they are dropped, not kept
// for later.
void SetKillerName(std::string name, const std::string& level) {
  if (FuhuoCtrl* revive = FuhuoCtrl::TryInstance()) {
    revive->SetKillerName(std::move(name));
    revive->SetKillerLevel(level);
  }
}
void UpdateMainRoleEffectIcon() { MainuiCtrl::UpdateMainRoleEffectIcon(); }

MainUiIcon* GetUiIcon(std::string_view name) { return MainuiCtrl::GetUiIcon(name); }
MainUiIcon* GetUiIcon(int activity_type) { return MainuiCtrl::GetUiIcon(activity_type); }

void SetFunIconRemindNum(std::string_view name, int count) {
  MainuiCtrl::SetFunIconRemindNum(name, count);
}

void OnIconbarVisible(const std::vector<std::string_view>& names, bool visible) {
  MainuiCtrl::OnIconbarVisible(names, visible);
}

void SetIconAreaVisible(HudIconArea area, bool visible) {
  MainuiCtrl::SetIconAreaVisible(area, visible);
}

void ChangeBottomOnOffBtnState() { MainuiCtrl::ChangeBottomOnOffBtnState(); }

// The flag is inverted: the menu counts as open while the bottom button is not visible. IsOpen is
// asked first, since a false flag without the window would otherwise read as an open menu.
bool IsMenuOpen() {
  const MainuiData* data = MainuiData::TryInstance();
  return IsOpen() && data != nullptr && !data->GetMianUiBottomBtnVisible();
}

void RevealIcon(std::string_view name) { MainuiCtrl::RevealIcon(name); }
std::optional<GuideTarget> GetGuideHangup() { return MainuiCtrl::GetGuideHangup(); }
void CreateFbIconByList(std::string_view names) { MainuiCtrl::CreateFbIconByList(names); }
void SetIconPEVisibleByName(bool visible, std::string_view name) {
  MainuiCtrl::SetIconPEVisibleByName(visible, name);
}
void SetIconPEVisible(MainUiIcon& icon, bool visible) { icon.SetPEVisible(visible); }
void SetIconBottomText(MainUiIcon& icon, std::string_view text) { icon.SetBottomContent(text); }
// The conversion to Node needs the full type of the icon, which callers that see only the forward
// declaration in hud_api.h do not have.
Node& IconNode(MainUiIcon& icon) { return icon; }
void OnWelfareShowDescIcon() { MainuiCtrl::OnWelfareShowDescIcon(); }

std::string GetOpenHallType() { return MainuiCtrl::GetOpenHallType(); }
std::vector<HudActivityIcon> GetRandActIcons() { return MainuiCtrl::GetRandActIcons(); }
void ClickOnOffRandActBtnHandler() { MainuiCtrl::ClickOnOffRandActBtnHandler(); }

void MainuiIconbarRemindGroupChange(std::string_view group_id, int total) {
  MainuiCtrl::MainuiIconbarRemindGroupChange(group_id, total);
}

MainUiIcon* GetTipIcon(MAINUI_TIP_TYPE type) { return MainuiCtrl::GetTipIcon(type); }
std::vector<MainUiIcon*> GetTipIconList(MAINUI_TIP_TYPE type) {
  return MainuiCtrl::GetTipIconList(type);
}
void UpdateAllTipIconPos(Vec2 in_chat_slot) { MainuiCtrl::UpdateAllTipIconPos(in_chat_slot); }
void OnTeamInfoChange() { MainuiCtrl::OnTeamInfoChange(); }
void UpdateExpPoolTime(double end_time) { MainuiCtrl::UpdateExpPoolTime(end_time); }
bool ResetFolds() { return MainuiCtrl::ResetFolds(); }

}  // namespace hud
}  // namespace corvanth

#pragma once

#include <memory>

#include "features/hud/hud.h"
#include "features/hud/icons/scene_icons.h"
#include "features/hud/mainui_data.h"
#include "features/hud/mainui_icon.h"
#include "features/hud/mainui_tip.h"
#include "framework/base_controller.h"
#include "player/guide/guide_targets.h"

namespace corvanth {

class MainuiView;

// The HUD's controller, known to the HUD's own files only: the rest of the client asks through
// hud_api.h and plugs in through Hud. Before the window is loaded, whatever needs one of its parts
// does nothing and answers null.
class MainuiCtrl : public BaseController, public Singleton<MainuiCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[MainuiCtrl]:Attempt to create singleton twice!";

  MainuiCtrl();
  ~MainuiCtrl() override;

  // ---- The window ----
  // Done when the main role is made. It fires MAINUI_OPEN_COMLETE.
  static void Open();
  static bool IsOpen();
  static MainuiMultiLayout* GetRootLayout();
  // A part that was added with Hud::AddPart.
  template <typename Part>
  static Part* GetPart() {
    return dynamic_cast<Part*>(FindPart([](Node& part) { return dynamic_cast<Part*>(&part); }));
  }
  static Node* FindPart(const std::function<bool(Node&)>& matches);
  static void SetMainViewVisible(bool visible);
  // Sets MainuiData::is_mianui_showbtn_on from the HUD's state, announcing a change.
  static void UpdateMainBtnState();
  // Until the next change of scene.
  static void ShowTaskFollow(bool shown);
  // The lower edge makes room for the dialogue.
  static void OnNpcDialogOpen();
  static void OnNpcDialogClose();
  // A scene's own panel takes the skill wheel's place.
  static void OnSkillBarViewOpen();
  static void OnSkillBarViewClose();

  // The shell reports the device's network here. A loss (state 0) is taken as an ordinary drop of
  // the game connection; other states change nothing.
  static void NetStateChanged(int state);

  // ---- Fighting. Parts hear of the target through ObjectEventType::TARGET_CHANGE. ----
  static void SetTargetObj(SceneObj* object);
  static void OnClickObj(SceneObj* object) { SetTargetObj(object); }
  static void SendSetAttackMode(int mode, int is_fanji = 0, bool force = false);
  // Counts Hud::buffs again.
  static void UpdateMainRoleEffectIcon();

  // ---- Icons ----
  static MainUiIcon* GetUiIcon(std::string_view name);
  static MainUiIcon* GetUiIcon(int activity_type);
  static void SetIconPEVisibleByName(bool visible, std::string_view name);
  static void SetFunIconRemindNum(std::string_view name, int count);
  static void OnIconbarVisible(const std::vector<std::string_view>& names, bool visible);
  static void SetIconAreaVisible(HudIconArea area, bool visible);
  // Opens or closes the menu.
  static void ChangeBottomOnOffBtnState();
  // Folds the menu if it is open.
  static void HideMainuiMenu();
  // Unfolds the area that holds the icon: before a tutorial points at it, or it flies in.
  static void RevealIcon(std::string_view name);
  // Undoes whatever the player folded: the menu closes, the top rows (in the open world), the row
  // of activity icons and the task panel come out, so that each icon stands where a way expects it.
  // Says whether anything had been folded.
  static bool ResetFolds();
  static std::optional<GuideTarget> GetGuideHangup();
  // Names joined by "#".
  static void CreateFbIconByList(std::string_view names);
  static void RemoveAllFbIcon() { CreateFbIconByList(""); }
  static void SetFbIconEndCountDown(double end_time);

  // ---- Group buttons (Hud::AddGroupPopup) ----
  // The name of the group button tapped last; empty before the first.
  static std::string GetOpenHallType();
  static std::vector<HudActivityIcon> GetRandActIcons();
  static void ClickOnOffRandActBtnHandler();
  static void MainuiIconbarRemindGroupChange(std::string_view group_id, int total);

  // ---- Tip icons (Hud::AddTip) ----
  // Hidden ones count too.
  static MainUiIcon* GetTipIcon(MAINUI_TIP_TYPE type);
  static std::vector<MainUiIcon*> GetTipIconList(MAINUI_TIP_TYPE type);
  // For a chat strip that changes its height.
  static void UpdateAllTipIconPos(Vec2 in_chat_slot);
  // Takes the voice button off the team's channel.
  static void OnTeamInfoChange();

  // ---- The head bar ----
  static void SetRoleRecover(int64_t amount);
  // Nothing in the game asks for these two yet.
  static void PlayAddHpEffect();
  static void UpdateVipTime();
  static void UpdateExpPoolTime(double end_time);

  // ---- The rest ----
  // On the screen, the point that the nearby players' list stands over; (0, 0) before the HUD is
  // loaded.
  static Vec2 GetMainuiImgNearPos();
  // Slides the mini-map box in, or out over the top edge.
  static void SetMapState(bool shown);
  // Steps on: all players shown, the others hidden, the friendly ones hidden.
  static void SetShielding();
  // Takes the frame-rate shielding hint down, whatever the flag.
  static void SetIsLowFpsWarn(bool flag);
  static void OnWelfareShowDescIcon();
  // At once for a VIP; anyone else is offered the way to the NPC.
  void OpenStorage();
  void OpenDrugstore();
  static void SendModulePreviewReq(int seq);

 private:
  template <typename Piece>
  static Piece* FindPiece();
  static void SetState(bool MainuiData::*flag, bool value);
  void JoinLogin();
  void JoinWorld();
  void OnSetAttackMode(const SCSetAttackMode& answer);
  void OnSceneChangeComplete();
  void UpCaiShenBtn();
  void OpenNpcService(std::string_view module_name, int npc_id, std::string question);

  MainuiData data_;
  std::unique_ptr<MainuiView> view_;
  SceneIcons scene_icons_;
  Token npc_question_;
};

}  // namespace corvanth

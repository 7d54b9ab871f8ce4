#pragma once

#include <memory>

#include "base/handle.h"
#include "base/token.h"
#include "features/social/siege/gong_cheng_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class GongChengFollowBtnRender;
class GongChengFollowPanel;
class GongChengNpcShopView;
class GongChengRewardView;
class GongChengSkillBar;
class GongChengView;
class Node;
class RoleDisplay;
class Sprite;

// The siege battle: its requests, the scene and end records, the in-scene panel and buttons, the
// result when it ends, and the city lord standing on his pedestal in the capital.
class GongChengCtrl : public BaseController, public Singleton<GongChengCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[GongChengCtrl] attempt to create singleton twice!";

  // The lord stands in this scene, at the corner of this tile, in his titled look.
  static constexpr int kLordScene = 103;
  static constexpr TilePos kLordTile{155, 185};
  static constexpr float kLordAbovePedestal = 70;
  static constexpr float kLordScale = 1.2f;
  static constexpr int kLordTitle = 9001;
  static constexpr int kPedestalZ = -100000;
  static constexpr int kBtnRowZ = 100;
  static constexpr float kBtnRowLeftOfMiddle = 150;
  static constexpr float kBtnRowFromBottom = 200;

  GongChengCtrl();
  ~GongChengCtrl() override;

  GongChengData& Data() { return data_; }
  GongChengFollowPanel& FollowPanel() { return *gcz_follow_view_; }
  GongChengSkillBar& SkillBar() { return *skill_bar_; }
  GongChengFollowBtnRender* FollowBtnRender() const { return gcz_follow_btn_render_.Get(); }
  RoleDisplay* LordModel() const { return cz_model_.Get(); }
  Sprite* LordPedestal() const { return cz_tai_.Get(); }

  static void SendGongchengzhanOperate(int operate, int param1 = 0);
  static void SendGCZFetchDailyRewardReq();
  static void SendGCZBuyWeaponReq(int item_seq, int num = 1);

  // The router passes a tab and parameters, which change nothing.
  void Open();
  void OpenNpcShopView();
  void CloseNpcShopView();
  void OpenRewardView();
  // Opens the siege skill bar, or closes it.
  void ShowSkillBar(bool show);
  void OpenGCZFollowView();
  void CloseGCZFollowView();
  void OpenGCZFollowBtnRender(Node* parent, float x = 0, float y = 0);
  void OpenGCZBtnRenderInMainuiChat();
  // Removes the row; the next opening builds a fresh one.
  void CloseGCZFollowBtnRender();
  // Shows the lord in the capital while there is one, hides him everywhere else.
  void UpdateModel();

 private:
  void OnGongchengzhanSceneInfo(const SCGongchengzhanSceneInfo& info);
  void OnGongchengzhanEndInfo(const SCGongchengzhanEndInfo& info);
  void OnCityLordChanged();
  void AddModel();
  void RemoveModel();
  void RequestRoleInfoCallback(const RoleVo& vo);
  void RegisterTour();

  GongChengData data_;
  std::unique_ptr<GongChengView> view_;
  std::unique_ptr<GongChengNpcShopView> npc_shop_view_;
  std::unique_ptr<GongChengRewardView> reward_view_;
  std::unique_ptr<GongChengSkillBar> skill_bar_;
  std::unique_ptr<GongChengFollowPanel> gcz_follow_view_;
  Handle<GongChengFollowBtnRender> gcz_follow_btn_render_;
  Token row_layer_;  // The HUD's layer that holds the row.
  Handle<RoleDisplay> cz_model_;
  Handle<Sprite> cz_tai_;
  bool is_mainui_crate_ = false;
  Token lord_query_;
  Token owner_query_;
};

}  // namespace corvanth

#pragma once

#include "features/character/titles/title_data.h"
#include "framework/base_controller.h"

namespace corvanth {

// The title messages, the character window's title tab, and the HUD's tip about a red name.
class TitleCtrl : public BaseController, public Singleton<TitleCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[TitleCtrl] Attemp to create a singleton twice !";

  TitleCtrl();

  static void SendGetTitleListReq() { SendTitleOperate(TITLE_OPERTYPE::REQ_INFO); }
  static void SendUseTitleReq(std::vector<int> title_ids);
  static void SendTitleOperate(TITLE_OPERTYPE operate, std::vector<int> title_ids = {});

  // What the main role owns or wears.
  Signal<> changed;

 private:
  void OnTitleInfo(const SCTitleInfo& info);
  void OnRoleUsedTitleChange(const SCRoleUsedTitleChange& change);
  void WearOnMainRole(std::vector<int> title_ids);
  void RoleDataEvilChangeCallback();
  void OfferRedNameTip();

  TitleData data_;
  bool has_show_red_tips_ = false;
  Token red_name_tip_;
};

}  // namespace corvanth

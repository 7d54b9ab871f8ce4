#pragma once

#include <array>
#include <string_view>

#include "features/growth/fashion/fashion_data.h"
#include "features/growth/fashion/fashion_item_tips.h"
#include "features/growth/fashion/img_item_tips.h"
#include "framework/base_controller.h"

namespace corvanth {

// The fashion pieces and the raisable titles: their messages, their red dots on the looks
// window's tabs, and the fashion pages of that window.
class FashionCtrl : public BaseController, public Singleton<FashionCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[FashionCtrl] Attemp to create a singleton twice !";

  FashionCtrl();
  ~FashionCtrl() override;

  FashionData& GetData() { return data_; }

  static void OnReqShizhuangInfo();
  static void OnUseShizhuang(int kind, int index);
  // Activates a piece at level 0 and raises an active one.
  static void OnUplevel(int kind, int index);
  static void SendShizhuangOperate(int operate, int param1 = 0, int param2 = 0);
  static void SendNewTitleOpear(int opera_type, int param1 = 0, int param2 = 0, int param3 = 0);

  // 1 while the kind of the id has an entry to activate or raise.
  int CheckFashionRemind(std::string_view remind_id) const;
  static bool GetHasItemInBag(int item_id);

  void OpenFashionTips(const FashionTipRecord& record,
                       ItemTipOrigin origin = ItemTipOrigin::FROM_NORMAL, int param = 0);
  void OpenImageTips(const ImageTipRecord& record,
                     ItemTipOrigin origin = ItemTipOrigin::FROM_NORMAL);
  FashionItemTips& GetFashionTips() { return fashion_tips_; }
  ImgItemTips& GetImageTips() { return image_tips_; }

 private:
  static constexpr std::array kPieceKinds{SHIZHUANG_TYPE::BODY,      SHIZHUANG_TYPE::FOOT,
                                          SHIZHUANG_TYPE::GUANGHUAN, SHIZHUANG_TYPE::WING,
                                          SHIZHUANG_TYPE::FABAO,     SHIZHUANG_TYPE::SHENBING,
                                          SHIZHUANG_TYPE::LINGGONG};

  void RegisterPages();
  void RegisterTips();
  void OnShizhuangInfo(const SCShizhuangInfo& info);
  void OnSCNewTitleUpgradeAllInfo(const SCNewTitleUpgradeAllInfo& info);
  static void FlushOpenAppearance();

  // The model comes before the fashion tip, which reads it from its construction on.
  FashionData data_;
  FashionItemTips fashion_tips_{data_};
  ImgItemTips image_tips_;
  // The bag items of each kind's entries, registered once at the first message that lists them.
  std::array<Token, kPieceKinds.size()> piece_item_reminders_;
  Token title_item_reminder_;
};

}  // namespace corvanth

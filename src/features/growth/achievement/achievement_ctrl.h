#pragma once

#include <memory>
#include <optional>

#include "features/growth/achievement/achievement_data.h"
#include "features/growth/achievement/card_collection_data.h"
#include "features/growth/achievement/medal_data.h"
#include "features/growth/achievement/zodiac_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class AchievementTipiew;
class HeShenLuoShuAttrView;
class HeShenLuoShuItemView;
class AchievementView;
class ShengXiaoAttrView;
class ShengXiaoXunBaoBag;
class StarSoulTipView;
class StarSoulTotalAttrTip;
class TaoZhuangEffectTip;
struct RouteParams;

// The achievement window's controller: achievements with their completion banner, and medals. The
// server decides every outcome; requests never change the model here.
class AchievementCtrl : public BaseController, public Singleton<AchievementCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[AchievementCtrl] Attemp to create a singleton twice !";

  AchievementCtrl();
  ~AchievementCtrl() override;

  AchievementState& Achievements() { return achievements_; }
  MedalState& Medals() { return medals_; }
  CardCollectionState& Cards() { return cards_; }
  ZodiacState& Zodiac() { return zodiac_; }
  HeShenLuoShuItemView& GetCardItemView() { return *heshenluoshu_item_view_; }
  HeShenLuoShuAttrView& GetCardAttrView() { return *heshenluoshu_attr_view_; }
  AchievementView& GetView() { return *view_; }
  AchievementTipiew& GetTipView() { return *tip_view_; }

  // At a tab, or at the last one shown.
  void Open(std::optional<int> tab, const RouteParams& params);
  void Open(std::optional<int> tab = std::nullopt);
  bool ViewIsOpen() const;
  // No forwarder of redraws to the window, which the plain rule offers, is kept here: only this
  // controller's own handlers redraw the window, and they ask it directly.

  // Opens the completion banner when its queue holds an entry and it is not shown already.
  void OpenTipView();
  // The banner's tap: the window at the achievement tab, with that sub-type chosen.
  void TipViewToOpenView(int type_sort, int client_sort);

  static void SendCSAchievementFetchReward(int achievement_id = 0);
  static void SendMedalOperaReq(int medal_type = 0);
  static void SendHeShenLuoShuReq(int opera_type, int param1 = 0, int param2 = 0, int param3 = 0);
  static void SendChineseZodiacUseSoul(int zodiac_type);
  static void SendShengXiaoEquipmentReq(int zodiac_type, int equip_slot);
  static void SendStarSoulReq(int zodiac_type, int is_auto_buy, int is_use_promote_item);
  static void SendChineseZodiacChouJiangOpera(int choujiang_type);
  // The lottery's history, asked whenever a tab shows to a role richer than ten draws.
  void AskZodiacRecordIfRich();
  void OpenHeShenLuoShuAttrView();
  void OpenHeShenLuoShuItemView();
  void FlushHeShenLuoShuItemView();
  // The zodiac's pop-ups. The star soul tip shows one sign, 1-12.
  void OpenShengXiaoAttrView();
  void OpenTaoZhuangEffectTip();
  void OpenStarSoulTips(int index);
  void OpenStarSoulTotalAttrTip();
  void OpenShengXiaoXunBaoBag();
  StarSoulTipView& GetStarSoulTipView() { return *starsoul_tip_view_; }

  // The medal task that opens medal raising.
  static constexpr int kMedalTask = 1430;

 private:
  void OnSCAchievementAllInfo(const SCAchievementAllInfo& info);
  void OnSCAchievementInfoChange(const SCAchievementInfoChange& change);
  void OnMedalAllInfo(const SCMedalAllInfo& info);
  int CheckXunZhangRemind() const;
  void OnSCHeShenLuoShuAllInfo(const SCHeShenLuoShuAllInfo& info);
  void OnSCHeShenLuoShuChangeInfo(const SCHeShenLuoShuChangeInfo& change);
  void RecheckCards();
  void OnSCChineseZodiacAllInfo(const SCChineseZodiacAllInfo& info);
  void RecheckZodiac();
  void OnSCChineseZodiacEquipInfo(const SCChineseZodiacEquipInfo& info);
  void OnSCChineseZodiacChouJiangResultInfo(const SCChineseZodiacChouJiangResultInfo& info);
  void FlushZodiacPopups();
  void AddZodiacPopups();

  // The window's model is these four members rather than a singleton of its own: a second model
  // that logged and returned half-made would be reachable through its instance, and only the
  // controller, which logs its own second copy, ever makes them.
  AchievementState achievements_;
  MedalState medals_;
  CardCollectionState cards_;
  ZodiacState zodiac_;
  std::unique_ptr<AchievementView> view_;
  std::unique_ptr<AchievementTipiew> tip_view_;
  std::unique_ptr<HeShenLuoShuAttrView> heshenluoshu_attr_view_;
  std::unique_ptr<HeShenLuoShuItemView> heshenluoshu_item_view_;
  std::unique_ptr<ShengXiaoAttrView> shengxiao_attr_view_;
  std::unique_ptr<TaoZhuangEffectTip> taozhuang_effect_tip_;
  std::unique_ptr<StarSoulTipView> starsoul_tip_view_;
  std::unique_ptr<StarSoulTotalAttrTip> starsoul_total_attr_tip_;
  std::unique_ptr<ShengXiaoXunBaoBag> shengxiao_xunbao_bag_;
  // The card items' reminders are registered with the first full state, once.
  bool is_remind_ = false;
  Scope card_items_;
  // The zodiac's item reminders, with the first zodiac state, once.
  bool zodiac_items_registered_ = false;
  Scope zodiac_items_;
};

}  // namespace corvanth

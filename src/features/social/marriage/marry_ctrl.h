#pragma once

#include <memory>
#include <optional>
#include <string>

#include "features/social/marriage/marry_data.h"
#include "framework/base_controller.h"
#include "player/unlock/route.h"
#include "protocol/marry_baby.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BabyRenameView;
class CoupleHalo;
class LoveCard;
class LoveStamp;
class MarryCoupleGames;
class MarryBaiTangView;
class MarryExplainView;
class MarryHunYanTask;
class MarryInviteView;
class MarryIntimacyView;
class MarryProposeBackView;
class MarryCouplePages;
class MarryProposeView;
class MarrySelectLoverView;
class MarryTiQinView;
class MarryView;
class MarryTitleView;
class MarryYuYueView;
class NearbySingleView;
class TotalAttrTipView;
struct TotalAttrTipData;

// Marriage: the proposal and its answer, the couple's state and the road to their wedding. The
// windows send through it and read its model.
class MarryCtrl : public BaseController, public Singleton<MarryCtrl> {
 public:
  // A second one is logged and, unlike a replacement, leaves the first reachable: a second that
  // took its place would leave Instance() naming a freed object once either of the two went.
  static constexpr const char* kSecondCopyLog = "[MarryCtrl] Attemp to create a singleton twice !";

  MarryCtrl();
  ~MarryCtrl() override;

  // The window at a tab; the parameters may name a window of the road to marriage to open too.
  void Open(std::optional<int> tab = {}, const RouteParams& params = {});
  void OpenProposeView(int64_t lover_uid, const std::string& name, std::optional<int> marry_type);
  void OpenProposeBackView();
  void OpenSelectLoverView();
  void OpenExplainView();
  void OpenTiQinView(int64_t role_id = 0, const std::string& name = {});
  void OpenNearbySingleView();
  // The levels of friendship, marking where that intimacy stands.
  void SetIntimacyData(int intimacy);

  static void SendMarryReq(int marry_type, int64_t target_uid);
  // Answers the proposal that the player was shown.
  static void SendMarryRet(const ProposeInfo& proposal, int is_accept);
  static void SendQingyuanReqEquipInfo();
  static void SendQingyuanReqInfo();
  static void SendCSQingyuanDivorceReqCS();
  static void SendMarrySeekingReq();
  // MarriageSeekingType: INFO asks for the board, INSERT puts the player on it.
  static void SendMarriageSeekingInfo(int type, const std::string& notice = "");
  static void SendTakeOffEquip(int slot);
  static void SendQingyuanBuyJoinTimes();
  static void SendQingyuanMateValueQuery();
  static void SendQingYuanOperaReq(int opera_type, int64_t param1 = 0, int64_t param2 = 0);
  // One piece of ring material for the ring in a slot; AUTOBUY lets the server buy a missing one.
  static void SendUpLevelEquip(int stuff_id, int slot, int is_autobuy);
  // 0 buys a love box for the lover; 1 asks the lover to buy one.
  static void SendLoveboxBuyReq(int opera_type = 0);
  // The `type` of the love-box reward's row.
  static void SendLoveboxFetchReward(int fetch_reward_type);
  // A request about a banquet: HUNYAN_OPERA_TYPE.
  static void SendCSMarryHunyanOpera(int opera_type, int64_t param1 = 0, int64_t param2 = 0);

  void OpenHunYanTask();
  void CloseHunYanTask();
  void OpenYuYueView();
  void OpenInviteView();
  // Enters the couple's banquet that is being held.
  void JoinWedding();
  // The lover joined the player's team, or the team broke up: the couple dungeon's tab redraws.
  void LoverJoinTeam();
  void LeaveTeam();

  // The kind of marriage last chosen in the propose list; the first kind until one is chosen.
  int ChosenMarryType() const;
  void SetChosenMarryType(int marry_type) { chosen_marry_type_ = marry_type; }

  // ---- Titles, the total-attribute tip, love cards, the bow's cut-scene, world ready ----

  void OpenMarryTitleView();
  // Hands the record to the tip, which opens on it.
  void OpenTotalTipView(TotalAttrTipData data);
  LoveCard& Cards() { return *cards_; }
  // ---- The couple dungeon and the dice ----
  static void SendCSQingYuanFBChooseInfo(int choose_index);
  static void SendInviteLoverReq(int type);
  static void SendDianChunReq(int type, int param = 0);
  static void SendCoupleDianChunGetRewardReq();
  static void SendCoupleDianChunCloseReq();
  void CloseSelf();
  MarryCoupleGames& Games() { return *couple_games_; }
  // ---- Babies ----

  // BABY_REQ_TYPE with its two parameters.
  static void SendBabyOperaReq(int opera_type, int param_1 = 0, int param_2 = 0);
  // A born baby's new name, by its place from 0.
  static void SendBabyRenameReq(int index, const std::string& name);
  // The rename of the selected born baby.
  void OpenRenameView();
  // A tour stop for a page that the window shows off its bar: the tour opens the window at that
  // tab and closes it after the picture.
  static Token AddPageTourStop(std::string name, int tab);

  // The server's word on a step of the rings' automatic star-up and of the baby's automatic
  // level-up, heard for the controller's life and handed to the page that runs the loop. A page
  // that is not built runs none: closing the window stops both loops.
  void OnRingResult(int result);
  void OnBabyUpgradeResult(int result);

  MarryData& Data() { return data_; }
  MarryView& View() { return *view_; }
  CoupleHalo& Halo() { return *halo_; }
  LoveStamp& Stamp() { return *stamp_; }

 private:
  void RegisterMessages();
  void RegisterAnswers();
  void RegisterUpgradeResults();
  void OnMarryReqRoute(const SCMarryReqRoute& route);
  void OnMarrySpecialEffect(const SCMarrySpecialEffect& effect);
  void OnRoleMarryInfoChange(const SCRoleMarryInfoChange& change);
  void OnQingYuanAllInfo(const SCQingYuanAllInfo& info);
  void OnWeddingApplicantInfo(const SCWeddingApplicantInfo& info);
  void OnWeddingRoleInfo(const SCWeddingRoleInfo& info);
  // The lover asks to bow; asked again only once the player has answered.
  void OnBaiTangRet(const SCQingYuanAllInfo& info);
  void FlushMarriageTabs();
  void OnGetBlessing(const SCQingYuanAllInfo& info);
  // The halo, stamps, cards and sprites: pages that the window shows without tabs.
  void RegisterKeepsakes();
  // A page the window shows without a tab of its own: opened by its route and in the tour.
  void AddExtraTab(std::string_view route, int tab, std::string label, PageFactory page,
                   std::string_view layouts, std::string_view layout);
  void RegisterCoupleExtras();
  // The rings, the dungeon's counts, the stamps and the banquet's applicants, asked once the
  // world is ready.
  void MainuiOpenCreate();
  void DayChange();
  // The bow's cut-scene plays with the bow window, each time.
  void PlayBowStory();
  void RegisterCoupleGames();
  // The baby tab, the pages of the born babies, and the baby that follows a role in the world.
  void RegisterBabies();
  void OnBabyAllInfo(const SCBabyAllInfo& info);
  void OnBabyInfo(const SCBabyInfo& info);

  // Made before the window and the pop-ups, all of which keep a reference to it, and so deleted
  // after them.
  MarryData data_;
  // Before the window, whose pages read it.
  std::unique_ptr<CoupleHalo> halo_;
  std::unique_ptr<LoveStamp> stamp_;
  std::unique_ptr<MarryCoupleGames> couple_games_;
  std::unique_ptr<MarryView> view_;
  std::unique_ptr<MarryExplainView> explain_view_;
  std::unique_ptr<MarryTiQinView> tiqin_view_;
  std::unique_ptr<MarrySelectLoverView> select_lover_view_;
  std::unique_ptr<MarryProposeView> propose_view_;
  std::unique_ptr<MarryProposeBackView> propose_back_view_;
  std::unique_ptr<MarryYuYueView> yuyue_view_;
  std::unique_ptr<MarryInviteView> invite_view_;
  std::unique_ptr<MarryHunYanTask> hunyan_task_;
  std::unique_ptr<MarryBaiTangView> baitang_view_;
  std::unique_ptr<MarryCouplePages> couple_pages_;
  std::unique_ptr<NearbySingleView> nearby_view_;
  std::unique_ptr<MarryIntimacyView> intimacy_view_;
  std::unique_ptr<MarryTitleView> title_view_;
  std::unique_ptr<TotalAttrTipView> total_tip_view_;
  std::unique_ptr<LoveCard> cards_;
  std::unique_ptr<BabyRenameView> baby_rename_view_;
  Token invite_tip_;
  Token baitang_alert_;
  Scope blessing_timers_;
  bool marry_flag_ = true;
  std::optional<int> chosen_marry_type_;
  // The items that move the baby and ring reminders, registered once the first baby list arrives.
  Token baby_item_remind_;
  Token ring_item_remind_;
};

}  // namespace corvanth

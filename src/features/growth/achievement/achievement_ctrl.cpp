#include "features/growth/achievement/achievement_ctrl.h"

#include "features/growth/achievement/achievement_tipiew.h"
#include "features/growth/achievement/achievement_view.h"
#include "features/growth/achievement/heshen_luoshu_views.h"
#include "features/growth/achievement/zodiac_popups.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/task/task_data.h"
#include "player/unlock/fun_open.h"
#include "player/unlock/route.h"
#include "ui/windows/tour.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

// The HUD icon, as the icon table names it.
constexpr std::string_view kHudIcon = "btn_achievement";

}  // namespace

AchievementCtrl::AchievementCtrl() {
  view_ = std::make_unique<AchievementView>(achievements_, medals_, cards_, zodiac_);
  tip_view_ = std::make_unique<AchievementTipiew>(achievements_);
  heshenluoshu_attr_view_ = std::make_unique<HeShenLuoShuAttrView>(cards_);
  heshenluoshu_item_view_ = std::make_unique<HeShenLuoShuItemView>(cards_);

  RegisterProtocol(&AchievementCtrl::OnSCAchievementAllInfo);
  RegisterProtocol(&AchievementCtrl::OnSCAchievementInfoChange);
  RegisterProtocol<CSAchievementFetchReward>();
  RegisterProtocol(&AchievementCtrl::OnMedalAllInfo);
  RegisterProtocol<CSMedalOperaReq>();
  RegisterProtocol(&AchievementCtrl::OnSCHeShenLuoShuAllInfo);
  RegisterProtocol(&AchievementCtrl::OnSCHeShenLuoShuChangeInfo);
  RegisterProtocol<CSHeShenLuoShuReq>();
  RegisterProtocol(&AchievementCtrl::OnSCChineseZodiacAllInfo);
  RegisterProtocol(&AchievementCtrl::OnSCChineseZodiacEquipInfo);
  RegisterMirror(zodiac_.records);
  RegisterMirror(zodiac_.result);
  scope_ += zodiac_.result.Connect([this](const SCChineseZodiacChouJiangResultInfo& info) {
    OnSCChineseZodiacChouJiangResultInfo(info);
  });
  RegisterProtocol<CSChineseZodiacUseSoul>();
  RegisterProtocol<CSChineseZodiacPromoteEquip>();
  RegisterProtocol<CSChineseZodiacPromoteXingHun>();
  RegisterProtocol<CSChineseZodiacChouJiangOpera>();
  // The plain rule would hand this controller the results of magic utensil forging as well, but
  // gives it nothing to do with them: it listens for none, and the shared results drop the code
  // rather than call an empty handler here.

  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::achievement, [this] { return achievements_.CanAchievementUpRemind(); });
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::xunzhang_up, [this] { return CheckXunZhangRemind(); }, {.is_update_check = true});
  // Medal raising waits for the medal task: its dot follows the task list and that task.
  scope_ += TaskData::Instance().NotifyListChangeCallBack(
      [](TaskListChangeReason) { Remind::Instance().DoRemind(RemindId::xunzhang_up); });
  scope_ += TaskData::Instance().NotifyDataChangeCallBack([](int task_id, int) {
    if (task_id == kMedalTask) Remind::Instance().DoRemind(RemindId::xunzhang_up);
  });
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::heshenluoshu_suit, [this] {
    view_->SetDataHeShenLuoShuAccordion();
    return cards_.RemindHeShenLuoShuActive();
  });
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::heshenluoshu_upgrade, [this] {
    view_->SetDataHeShenLuoShuAccordion();
    return cards_.RemindHeShenLuoShuUpgrade();
  });
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::shengxiao,
                                                 [this] { return zodiac_.GetShengXiaoRemind(); });
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::shengxiao_equip, [this] { return zodiac_.GetShengXiaoEquipRemind(); });
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::shengxiao_starsoul, [this] { return zodiac_.GetShengXiaoStarSoulRemind(); });
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::shengxiao_xunbao, [this] {
    const std::optional<int64_t> free_at = zodiac_.GetChouJiangTime();
    return free_at && *free_at - TimeCtrl::GetServerTime() <= 0 ? 1 : 0;
  });
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::ShengXiao,
      [this](std::optional<int> tab, const RouteParams& params) { Open(tab, params); });
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::Achievement,
      [this](std::optional<int> tab, const RouteParams& params) { Open(tab, params); });
  scope_ +=
      Hud::AddIcon({.name = kHudIcon,
                    .order = 8,
                    .route = GuideModuleName::Achievement,
                    .fun_name = GuideModuleName::Achievement,
                    .remind_ids = {RemindId::achievement, RemindId::xunzhang_up,
                                   RemindId::heshenluoshu_suit, RemindId::heshenluoshu_upgrade}});
  scope_ += Tour::Add(*view_);
  scope_ += Tour::Add(
      "AchievementView.card_decompose",
      [] {
        FunOpen::Instance().OpenViewByName(GuideModuleName::Achievement,
                                           TabIndex::heshenluoshu_fenjie);
      },
      0, [] { ViewManager::Instance().CloseOneView(GuideModuleName::Achievement); });
  scope_ += Tour::Add(*tip_view_, [this] { tip_view_->ShowSample(); });
  scope_ += Tour::Add(*heshenluoshu_item_view_, [this] {
    cards_.select_type = 0;
    cards_.select_seq = 0;
    cards_.select_index = 1;
    OpenHeShenLuoShuItemView();
  });
  scope_ += Tour::Add(*heshenluoshu_attr_view_, [this] {
    cards_.select_type = 0;
    cards_.select_seq = 0;
    OpenHeShenLuoShuAttrView();
  });
  AddZodiacPopups();
}

void AchievementCtrl::AddZodiacPopups() {
  shengxiao_attr_view_ = std::make_unique<ShengXiaoAttrView>(zodiac_);
  taozhuang_effect_tip_ = std::make_unique<TaoZhuangEffectTip>(zodiac_);
  starsoul_tip_view_ = std::make_unique<StarSoulTipView>(zodiac_);
  starsoul_total_attr_tip_ = std::make_unique<StarSoulTotalAttrTip>(zodiac_);
  shengxiao_xunbao_bag_ = std::make_unique<ShengXiaoXunBaoBag>(zodiac_);
  scope_ += Tour::Add(*shengxiao_attr_view_);
  scope_ += Tour::Add(*taozhuang_effect_tip_);
  scope_ += Tour::Add(*starsoul_tip_view_, [this] { OpenStarSoulTips(1); });
  scope_ += Tour::Add(*starsoul_total_attr_tip_);
  // The bag shows a draw: the tour takes one, and the answer opens it.
  scope_ += Tour::Add(
      *shengxiao_xunbao_bag_,
      [] { SendChineseZodiacChouJiangOpera(CHINESE_ZODIAC_CHOUJIANG_TYPE_TEN); }, 1.0);
}

AchievementCtrl::~AchievementCtrl() = default;

// With a card's item the window selects that card's suit and card at its next redraw.
void AchievementCtrl::Open(std::optional<int> tab, const RouteParams& params) {
  view_->Open(tab);
  if (!params.item_id) return;
  const std::optional<std::tuple<int, int, int>> card = cards_.FindCard(*params.item_id);
  if (!card) return;
  const auto [type, seq, index] = *card;
  cards_.open_index = {seq + 1, type + 1, index + 1};
  view_->Flush(kEveryTab, AchievementView::kFlushAccordion);
}

void AchievementCtrl::Open(std::optional<int> tab) { Open(tab, RouteParams{}); }

bool AchievementCtrl::ViewIsOpen() const { return view_->IsOpen(); }

void AchievementCtrl::OpenTipView() { tip_view_->Open(); }

void AchievementCtrl::TipViewToOpenView(int type_sort, int client_sort) {
  achievements_.SetTipViewToOpenViewType(type_sort, client_sort, true);
  Open(AchievementView::CJ);
  view_->Flush(AchievementView::CJ);
}

void AchievementCtrl::SendCSAchievementFetchReward(int achievement_id) {
  Send(CSAchievementFetchReward{.achievement_id = achievement_id, .reserve_sh = 0});
}

// Only the reminder moves: the tab shows the new state at its next redraw.
void AchievementCtrl::OnSCAchievementAllInfo(const SCAchievementAllInfo& info) {
  achievements_.SetAllAchievementInfo(info);
  Remind::Instance().DoRemind(RemindId::achievement);
}

void AchievementCtrl::OnSCAchievementInfoChange(const SCAchievementInfoChange& change) {
  if (achievements_.ChangeAchievementInfo(change)) OpenTipView();
  view_->Flush(AchievementView::CJ);
  Remind::Instance().DoRemind(RemindId::achievement);
}

void AchievementCtrl::SendMedalOperaReq(int medal_type) {
  Send(CSMedalOperaReq{.medal_type = medal_type});
}

void AchievementCtrl::OnMedalAllInfo(const SCMedalAllInfo& info) {
  medals_.SetMedalAllInfo(info.medal_list);
  view_->Flush(AchievementView::XZSX);
  Remind::Instance().DoRemind(RemindId::xunzhang_up);
}

int AchievementCtrl::CheckXunZhangRemind() const {
  if (!TaskData::Instance().GetTaskIsCompleted(kMedalTask)) return 0;
  return medals_.CanXunZhangUpRemind();
}

void AchievementCtrl::SendHeShenLuoShuReq(int opera_type, int param1, int param2, int param3) {
  Send(CSHeShenLuoShuReq{
      .opera_type = opera_type, .param1 = param1, .param2 = param2, .param3 = param3});
}

void AchievementCtrl::OpenHeShenLuoShuAttrView() { heshenluoshu_attr_view_->Open(); }

void AchievementCtrl::OpenHeShenLuoShuItemView() { heshenluoshu_item_view_->Open(); }

void AchievementCtrl::FlushHeShenLuoShuItemView() { heshenluoshu_item_view_->Flush(); }

void AchievementCtrl::OpenShengXiaoAttrView() { shengxiao_attr_view_->Open(); }

void AchievementCtrl::OpenTaoZhuangEffectTip() { taozhuang_effect_tip_->Open(); }

void AchievementCtrl::OpenStarSoulTips(int index) {
  starsoul_tip_view_->SetIndex(index);
  starsoul_tip_view_->Open();
  starsoul_tip_view_->Flush();
}

void AchievementCtrl::OpenStarSoulTotalAttrTip() { starsoul_total_attr_tip_->Open(); }

void AchievementCtrl::OpenShengXiaoXunBaoBag() { shengxiao_xunbao_bag_->Open(); }

void AchievementCtrl::FlushZodiacPopups() {
  shengxiao_attr_view_->Flush();
  taozhuang_effect_tip_->Flush();
  starsoul_tip_view_->Flush();
  starsoul_total_attr_tip_->Flush();
}

void AchievementCtrl::RecheckCards() {
  Remind::Instance().DoRemind(RemindId::heshenluoshu_suit);
  Remind::Instance().DoRemind(RemindId::heshenluoshu_upgrade);
}

void AchievementCtrl::OnSCHeShenLuoShuAllInfo(const SCHeShenLuoShuAllInfo& info) {
  cards_.SetHeShenLuoShuAllInfo(info);
  view_->Flush({AchievementView::HSMV, AchievementView::HSUP});
  if (!is_remind_) {
    is_remind_ = true;
    const std::vector<int> items = cards_.GetHeShenLuoShuRemindItem();
    card_items_ += Remind::Instance().RegisterOneItemRemind(items, RemindId::heshenluoshu_suit);
    card_items_ += Remind::Instance().RegisterOneItemRemind(items, RemindId::heshenluoshu_upgrade);
  }
  RecheckCards();
}

// Every change redraws both card tabs, the card pop-up and both card dots, but for one that names
// a book, suit or slot the state does not hold: it is dropped unread (a slot from the network is
// checked before it is written), so there is nothing new to draw or count.
void AchievementCtrl::OnSCHeShenLuoShuChangeInfo(const SCHeShenLuoShuChangeInfo& change) {
  if (!cards_.SetHeShenLuoShuChangeInfo(change)) return;
  view_->Flush({AchievementView::HSMV, AchievementView::HSUP});
  FlushHeShenLuoShuItemView();
  RecheckCards();
}

void AchievementCtrl::SendChineseZodiacUseSoul(int zodiac_type) {
  Send(CSChineseZodiacUseSoul{.zodiac_type = zodiac_type});
}

void AchievementCtrl::SendShengXiaoEquipmentReq(int zodiac_type, int equip_slot) {
  Send(CSChineseZodiacPromoteEquip{.zodiac_type = zodiac_type, .equip_slot = equip_slot});
}

void AchievementCtrl::SendStarSoulReq(int zodiac_type, int is_auto_buy, int is_use_promote_item) {
  Send(CSChineseZodiacPromoteXingHun{.zodiac_type = zodiac_type,
                                     .is_auto_buy = is_auto_buy,
                                     .is_use_promote_item = is_use_promote_item});
}

void AchievementCtrl::SendChineseZodiacChouJiangOpera(int choujiang_type) {
  Send(CSChineseZodiacChouJiangOpera{.choujiang_type = choujiang_type});
}

void AchievementCtrl::AskZodiacRecordIfRich() {
  const int64_t gold = RoleData::Instance().GetRoleInfo().gold;
  if (zodiac_.Rows().other.choujiang_ten_times_need_gold < gold) {
    SendChineseZodiacChouJiangOpera(CHINESE_ZODIAC_CHOUJIANG_TYPE_GET_RECORD);
  }
}

void AchievementCtrl::RecheckZodiac() {
  for (std::string_view id : {RemindId::shengxiao, RemindId::shengxiao_equip,
                              RemindId::shengxiao_starsoul, RemindId::shengxiao_xunbao}) {
    Remind::Instance().DoRemind(id);
  }
}

// The plain rule redraws only the sign tab and then the consumption tab. The equipment and
// lottery tabs and the open zodiac pop-ups read the same levels, and would go on showing those of
// before, so they are redrawn too.
void AchievementCtrl::OnSCChineseZodiacAllInfo(const SCChineseZodiacAllInfo& info) {
  zodiac_.SetSCChineseZodiacInfo(info);
  view_->Flush(
      {AchievementView::SX, AchievementView::SXXH, AchievementView::SXZB, AchievementView::SXXB});
  if (!zodiac_items_registered_) {
    zodiac_items_registered_ = true;
    zodiac_items_ +=
        Remind::Instance().RegisterOneItemRemind(zodiac_.GetShengXiaoIdList(), RemindId::shengxiao);
    zodiac_items_ += Remind::Instance().RegisterOneItemRemind(zodiac_.GetShengXiaoEquipId(),
                                                              RemindId::shengxiao_equip);
    zodiac_items_ += Remind::Instance().RegisterOneItemRemind(zodiac_.GetAllStarSouliId(),
                                                              RemindId::shengxiao_starsoul);
  }
  FlushZodiacPopups();
  RecheckZodiac();
}

// The plain rule redraws only the equipment tab. The attribute view and the equipment's red dot
// both count the equipment's levels and would stay at the old ones, so they follow as well.
void AchievementCtrl::OnSCChineseZodiacEquipInfo(const SCChineseZodiacEquipInfo& info) {
  zodiac_.SetSCChineseZodiacEquipInfo(info);
  view_->Flush(AchievementView::SXZB);
  shengxiao_attr_view_->Flush();
  Remind::Instance().DoRemind(RemindId::shengxiao_equip);
}

// A draw's prizes show in the bag at once; the lottery page follows the mirror on its own.
void AchievementCtrl::OnSCChineseZodiacChouJiangResultInfo(
    const SCChineseZodiacChouJiangResultInfo& /*info*/) {
  shengxiao_xunbao_bag_->Open();
  shengxiao_xunbao_bag_->Flush();
}

REGISTER_CONTROLLER(AchievementCtrl);

}  // namespace corvanth

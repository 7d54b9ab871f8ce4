#include "features/growth/runes/rune_pages/fu_wen_g_ctrl.h"

#include "features/growth/runes/fu_wen_ctrl.h"
#include "features/growth/runes/rune_pages/fu_wen_g_compose_view.h"
#include "features/growth/runes/rune_pages/fu_wen_g_fenjie_views.h"
#include "features/growth/runes/rune_pages/fu_wen_g_text.h"
#include "features/growth/runes/rune_pages/fu_wen_g_tips.h"
#include "features/growth/runes/rune_pages/fu_wen_g_view.h"
#include "features/growth/runes/rune_pages/fu_wen_reward_view.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

using enum RUNE_SYSTEM_T38_INFO_TYPE;
namespace Const = FuWenGDataConst;

constexpr std::string_view kShopTab = "fuwen_g_shop";

// A sample rune for the tour's pop-ups.
constexpr RuneGRecord kTourRune{.index = 0, .types = 0, .quality = 1, .level = 1};

}  // namespace

FuWenGCtrl::FuWenGCtrl() {
  data_ = std::make_unique<FuWenGData>();
  view_ = std::make_unique<FuWenGView>(FuWenCtrl::Instance().GetView(), *data_);
  fenjie_view_ = std::make_unique<FuWenGFenJieView>(*data_);
  fenjie_info_ = std::make_unique<FuWenGFenJieInfoView>(*data_);
  item_tip_ = std::make_unique<FuWenGItemTip>(*data_);
  xiangqian_view_ = std::make_unique<FuWenGXiangQian>(*data_);
  compose_view_ = std::make_unique<FuWenGComposeView>(*data_);
  show_view_ = std::make_unique<FuWenGShowView>(*data_);
  reward_view_ = std::make_unique<FuWenRewardView>(*data_);

  RegisterProtocol<CSRuneGSystemReq>();
  RegisterProtocol(&FuWenGCtrl::OnSCRuneSystemBagInfo);
  // Gated by the lottery's tab: the dot is counted again when the world is ready and when that tab
  // opens, since the rune messages may come before the unlocks are known.
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::fuwen_shop, [this] { return CheckLiangongRemind(RemindId::fuwen_shop); },
      {.gate = RemindCfg{.tab_name = kShopTab}});
  RegisterWindows();
}

FuWenGCtrl::~FuWenGCtrl() = default;

void FuWenGCtrl::RegisterWindows() {
  scope_ += Tour::Add(*fenjie_view_, [this] { OpenFenJie(); });
  scope_ += Tour::Add(*fenjie_info_, [this] { OpenFenJieInfo(kTourRune.quality); });
  scope_ += Tour::Add(*item_tip_, [this] {
    const auto& bag = data_->GetBagItemList();
    OpenTips(Const::OpenFromBag, bag.empty() ? kTourRune : bag.begin()->second);
  });
  scope_ += Tour::Add(*xiangqian_view_,
                      [this] { OpenXiangQian(RuneGRecord{.index = 0}, Const::OpenFromEquip); });
  // No control of the rune pages opens the compose pop-up: the tour and the console's route do.
  scope_ += Tour::Add(*compose_view_, [this] { OpenCompserView(); });
  scope_ += FunOpen::Instance().RegisterRoute(
      compose_view_->Name(), [this](std::optional<int>, const RouteParams&) { OpenCompserView(); });
  scope_ += Tour::Add(*show_view_, [this] { OpenShowView(kTourRune); });
  scope_ += Tour::Add(*reward_view_, [this] { OpenRewardView(); });
}

void FuWenGCtrl::SendFuWenReq(RUNE_SYSTEM_T38_REQ_TYPE info_type, int param1, int param2,
                              int param3) {
  Send(CSRuneGSystemReq{
      .info_type = info_type, .param1 = param1, .param2 = param2, .param3 = param3});
}

int FuWenGCtrl::CheckLiangongRemind(std::string_view remind_id) const {
  if (remind_id != RemindId::fuwen_shop) return 0;
  if (!FunOpen::Instance().GetFunIsOpenedByTabName(kShopTab)) return 0;
  return data_->GetFuwenShopTip(TimeCtrl::GetServerTime());
}

void FuWenGCtrl::Draw(int times) {
  data_->SetFuwenGChouTimes(times);
  SendFuWenReq(RUNE_SYSTEM_T38_REQ_TYPE::RUNE_SYSTEM_REQ_TYPE_CHOUJIANG, times);
}

void FuWenGCtrl::OnSCRuneSystemBagInfo(const SCRuneGSystemBagInfo& msg) {
  data_->SetSCRuneSystemBagInfo(msg);
  React(msg);
  Remind::Instance().DoRemind(RemindId::fuwen_shop);
}

// An open tip follows only its own rune: the slot it shows, or the cell of the page it was
// opened on. A change of other runes leaves it as it is. The plain rule would hand the tip
// the message's first record whatever it was: a change elsewhere in the bag would put another rune
// under the open tip, whose buttons would then level up or decompose that rune.
void FuWenGCtrl::React(const SCRuneGSystemBagInfo& msg) {
  const std::span<const RuneGRecord> carried(
      msg.bag_list.data(),
      std::min(msg.bag_list.size(), static_cast<size_t>(std::max(msg.count, 0))));
  const auto follow_tip = [&](int tip_type, int page) {
    if (!item_tip_->IsOpen()) return;
    for (const RuneGRecord& record : carried) {
      if (!item_tip_->Follows(tip_type, page, record)) continue;
      item_tip_->Take(record);
      item_tip_->Flush();
      return;
    }
  };
  switch (msg.info_type) {
    case RUNE_SYSTEM_INFO_TYPE_SIGLE_CHANGE:
      if (view_->IsOpen()) view_->Flush(FuWenGView::kBagTab);
      if (fenjie_info_->IsOpen() || fenjie_info_->IsFenJieList()) fenjie_info_->SetFenJieData();
      if (compose_view_->IsOpen()) compose_view_->ComposeReset();
      follow_tip(Const::OpenFromBag, 0);
      break;
    case RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO:
    case RUNE_SYSTEM_INFO_TYPE_USING_PAGE_INDEX:
      view_->Flush(FuWenGView::kBagTab);
      break;
    case RUNE_SYSTEM_INFO_TYPE_RUNE_INFO:
      view_->Flush(FuWenGView::kBagTab);
      follow_tip(Const::OpenFromEquip, msg.param1);
      break;
    case RUNE_SYSTEM_INFO_TYPE_ALL_CHOUJIANG_INFO:
      OpenRewardView();
      reward_view_->Flush();
      break;
    case RUNE_SYSTEM_INFO_TYPE_ALL_MARROW_SCORE_INFO:
      view_->Flush(FuWenGView::kBagTab);
      if (fenjie_view_->IsOpen()) fenjie_view_->FlushGetScore();
      // Beyond the bag tab and the decompose pop-up, an open tip redraws too: its level-up panel
      // shows the marrow owned beside the marrow needed, which would otherwise go stale.
      if (item_tip_->IsOpen()) item_tip_->Flush();
      break;
    case RUNE_SYSTEM_INFO_TYPE_COMPOSE_RUNE_INFO:
      if (compose_view_->IsOpen() && !msg.bag_list.empty()) {
        compose_view_->ComposeResultSetdata(msg.bag_list.front());
      }
      break;
    case RUNE_SYSTEM_INFO_TYPE_COMBO_INFO:
      view_->Flush(FuWenGView::kNoTab);
      break;
    case RUNE_SYSTEM_INFO_TYPE_CHOU_INFO:
      view_->Flush(FuWenGView::kShopTab);
      break;
    default:
      break;
  }
}

void FuWenGCtrl::Open() { view_->Open(); }

void FuWenGCtrl::OpenFenJie() { fenjie_view_->Open(); }

void FuWenGCtrl::OpenFenJieInfo(int quality) {
  fenjie_info_->SetInfo(quality);
  fenjie_info_->Open();
}

void FuWenGCtrl::OpenTips(int tip_type, const RuneGRecord& rune) {
  item_tip_->SetTipTypeAndData(tip_type, rune, view_->GetFuWenPage());
  item_tip_->Open();
}

void FuWenGCtrl::OpenXiangQian(const RuneGRecord& target, int open_type) {
  xiangqian_view_->SetSelectDataAndType(target, open_type);
  xiangqian_view_->Open();
}

void FuWenGCtrl::OpenCompserView() { compose_view_->Open(); }

void FuWenGCtrl::FlusFenJieItemData() {
  if (fenjie_info_->IsOpen()) fenjie_info_->SetFenJieData();
}

void FuWenGCtrl::OpenShowView(const RuneGRecord& record) {
  show_view_->SetOpenData(record);
  show_view_->Open();
}

void FuWenGCtrl::OpenRewardView() { reward_view_->Open(); }

double FuWenGCtrl::GetCapabilityByType(int attr_type) {
  return fuwen_g_text::GetCapabilityByType(attr_type);
}

bool FuWenGCtrl::GetCapabilityIsPer(int attr_type) {
  return fuwen_g_text::GetCapabilityIsPer(attr_type);
}

std::string FuWenGCtrl::GetFuWenAttrNormalStr(const RuneGAttrRow& row) {
  return fuwen_g_text::GetFuWenAttrNormalStr(row);
}

REGISTER_CONTROLLER(FuWenGCtrl);

}  // namespace corvanth

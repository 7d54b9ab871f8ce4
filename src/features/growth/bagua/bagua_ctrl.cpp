/*
 * Owns the trigram data, the main window and its pop-ups, and carries everything between them and
 * the server. A message is first stored in the data, then the tabs and pop-ups that show it are
 * flushed, and for some the red dots are recounted. Pages reach one another only through the
 * forwarding methods at the end. Pop-ups that need a subject are given it before they are opened.
 */
#include "features/growth/bagua/bagua_ctrl.h"

#include "features/growth/bagua/bagua_bag_view.h"
#include "features/growth/bagua/bagua_exchange_detail_view.h"
#include "features/growth/bagua/bagua_gua_info_view.h"
#include "features/growth/bagua/bagua_seams.h"
#include "features/growth/bagua/bagua_view.h"
#include "features/growth/bagua/bagua_xungua_views.h"
#include "features/growth/bagua/gua_qian_specific_attr_view.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

// The HUD icon, as the icon table names it.
constexpr std::string_view kHudIcon = "btn_bagua";

}  // namespace

// The windows are built before any message, signal or route is registered, because those handlers
// use the window pointers without checking them.
BaguaCtrl::BaguaCtrl() {
  view_ = std::make_unique<BaguaView>(data_);
  exchange_detail_view_ = std::make_unique<BaguaExchangeDetailView>(data_);
  gua_info_view_ = std::make_unique<BaguaGuaInfoView>(data_);
  xungua_result_view_ = std::make_unique<BaguaXunguaResultView>(data_);
  xungua_upgrade_view_ = std::make_unique<BaguaXunguaUpgradeView>(data_);
  bagua_bag_view_ = std::make_unique<BaguaBagView>(data_);
  specific_attr_view_ = std::make_unique<GuaQianSpecificAttrView>(data_);

  RegisterProtocol<CSBaguaSystemReq>();
  RegisterProtocol(&BaguaCtrl::OnBaguaBagSingleInfo);
  RegisterProtocol(&BaguaCtrl::OnBaguaBagAllInfo);
  RegisterProtocol(&BaguaCtrl::OnBaguaBaguaSlotAllInfo);
  // This message has no handler method of its own: it fills the mirrored field and is tied to the
  // hunt tab's dot. The signal connected further down then flushes the windows.
  RegisterMirror(data_.other_info, {RemindId::bagua_xunguaTab2});
  RegisterProtocol(&BaguaCtrl::OnBaguaExchangeItemInfo);
  RegisterProtocol(&BaguaCtrl::OnBaguaXunGuaRewardInfo);
  // Received and left alone: nothing in the client shows it.
  RegisterProtocol<SCBaguaSystemEffectInfo>([](const SCBaguaSystemEffectInfo&) {});
  scope_ += data_.other_info.Connect([this] { OnBaguaOtherInfo(); });

  scope_ += Remind::Instance().RegisterOneRemind(RemindId::bagua_guapanTab1,
                                                 [this] { return data_.GuaPanRemindeTip(); });
  // Besides each other-information message, the reminder service counts the hunt tab again on
  // its round: the free hunt comes due by the clock, and no message says when it has.
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::bagua_xunguaTab2, [this] { return data_.RemindeTip(TimeCtrl::GetServerTime()); },
      {.is_update_check = true});
  // Asking as soon as the main interface is open lets the red dots be counted before the player
  // has opened the window.
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [this] { FlushRemind(); });
  // Every opening of the window asks for the whole state again, before the card and classic-book
  // states that their own controllers ask for on the same opening.
  scope_ += ViewManager::Instance().on_opened.Connect([this](XuiBaseView* window) {
    // The signal fires for any window, so the others are filtered out here.
    if (window != view_.get()) return;
    SendBaguaSystemReq(BAGUA_SYSTEM_REQ_TYPE::ALL_INFO);
    GlobalEventSystem::Fire(BaguaEvents::BAGUA_ALL_INFO_ASKED);
  });
  RegisterWindows();
}

BaguaCtrl::~BaguaCtrl() = default;

// Joins the window to the game's navigation through its route, its HUD icon with two red dots, and
// the tour. Each registration is held by the controller's scope.
void BaguaCtrl::RegisterWindows() {
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::BaGua, [this](std::optional<int> tab, const RouteParams&) { Open(tab); });
  scope_ += Hud::AddIcon({.name = kHudIcon,
                          .order = 7,
                          .route = GuideModuleName::BaGua,
                          .fun_name = GuideModuleName::BaGua,
                          .remind_ids = {RemindId::bagua_guapanTab1, RemindId::bagua_xunguaTab2}});
  scope_ += Tour::Add(*view_);
  // The tour has no tapped slot to go by, so it opens the bag for the first slot of the first
  // board.
  scope_ += Tour::Add(*bagua_bag_view_, [this] { OpenBagView(0, 0); });
  scope_ += Tour::Add(*gua_info_view_, [this] {
    const auto& bag = data_.GetBagInfo();
    // The pop-up needs a piece to show. With an empty bag the tour step opens nothing.
    if (!bag.empty()) OpenGuaInfoView(BaguaInfoKind::XUNGUA, bag.begin()->second);
  });
  scope_ += Tour::Add(*xungua_result_view_, [this] {
    xungua_result_view_->Open();
    xungua_result_view_->Flush();
  });
  scope_ += Tour::Add(*xungua_upgrade_view_, [this] { OpenXunguaUpgradeView(); });
  scope_ += Tour::Add(*exchange_detail_view_, [this] {
    // The offers may not have arrived, or the list may be empty; either way there is nothing to
    // show and the window stays shut.
    const auto& exchange = data_.GetExchangeItemInfo();
    if (exchange && !exchange->offers.empty()) OpenExchangeDetailView(exchange->offers.front());
  });
  scope_ += Tour::Add(*specific_attr_view_, [this] { OpenGuaQianSpecificAttrView(); });
}

void BaguaCtrl::Open(std::optional<int> tab) { view_->Open(tab); }

// Makes the same request and fires the same event as opening the window does, so listeners that
// ask for their own state on that event do so here too.
void BaguaCtrl::FlushRemind() {
  SendBaguaSystemReq(BAGUA_SYSTEM_REQ_TYPE::ALL_INFO);
  GlobalEventSystem::Fire(BaguaEvents::BAGUA_ALL_INFO_ASKED);
}

// Every request shares this one message, and the operation decides what the four numbers mean.
// Those an operation does not use are sent as zero.
void BaguaCtrl::SendBaguaSystemReq(BAGUA_SYSTEM_REQ_TYPE operation, int param1, int param2,
                                   int param3, int param4) {
  Send(CSBaguaSystemReq{.opera_type = operation,
                        .param1 = param1,
                        .param2 = param2,
                        .param3 = param3,
                        .param4 = param4});
}

// ---- Messages ----

void BaguaCtrl::OnBaguaBagAllInfo(const SCBaguaSystemBagInfo& info) {
  // The data is replaced before the flushes, which read it. The open slot picker is refreshed too,
  // since its list comes from the same bag.
  data_.SetBagAllInfo(info);
  view_->Flush(BaguaView::XUNGUA);
  bagua_bag_view_->Flush();
}

void BaguaCtrl::OnBaguaBagSingleInfo(const SCBaguaSystemBagGridInfo& info) {
  // An index comes back only when the cell has become empty, and that cell is then cleared by
  // itself in the window. A new or changed piece needs just the flushes below.
  if (const std::optional<int> emptied = data_.SetBagSingleInfo(info)) ClearCellData(*emptied);
  view_->Flush({BaguaView::GUAPAN, BaguaView::XUNGUA});
  exchange_detail_view_->Flush();
}

// A board message can fill or empty slots, which changes the board tab's red dot, so the dot is
// recounted after the data is stored.
void BaguaCtrl::OnBaguaBaguaSlotAllInfo(const SCBaguaSystemSingleBaguaInfo& info) {
  data_.SetBaguaSlotAllInfo(info);
  view_->Flush(BaguaView::GUAPAN);
  Remind::Instance().DoRemind(RemindId::bagua_guapanTab1);
}

// Runs on the mirrored field's own signal and so takes no message: the windows read the new values
// from the data.
void BaguaCtrl::OnBaguaOtherInfo() {
  view_->Flush({BaguaView::GUAPAN, BaguaView::XUNGUA});
  xungua_upgrade_view_->Flush();
}

void BaguaCtrl::OnBaguaExchangeItemInfo(const SCBaguaSystemExchangeItemInfo& info) {
  // The server's clock is passed in because the offers depend on how many days have passed since
  // the opening.
  data_.SetExchangeItemInfo(info, TimeCtrl::GetServerTime());
  view_->Flush(BaguaView::DUIHUAN);
}

// Shown whatever window is open: the result is the answer to a tap.
void BaguaCtrl::OnBaguaXunGuaRewardInfo(const SCBaguaSystemXunGuaInfo& info) {
  // The rewards are stored before the window opens, and the flush after it redraws a window that
  // was already open from the last hunt.
  data_.SetXunGuaRewardInfo(info);
  xungua_result_view_->Open();
  xungua_result_view_->Flush();
}

// ---- What the pages ask of each other ----

void BaguaCtrl::SelectTabCallback(int tab) { view_->ChangeToIndex(tab); }

void BaguaCtrl::OpenExchangeDetailView(const BaguaOffer& offer) {
  // The offer is set before opening, so the window does not come up with the previous one.
  exchange_detail_view_->SetExchangeItemData(offer);
  exchange_detail_view_->Open();
}

void BaguaCtrl::OpenGuaInfoView(BaguaInfoKind kind, const BaguaPiece& piece,
                                std::function<void(const BaguaPiece&)> use) {
  // The callback is optional and defaults to empty; whatever an earlier caller set is replaced on
  // each opening.
  gua_info_view_->SetData(kind, piece, std::move(use));
  gua_info_view_->Open();
}

void BaguaCtrl::OpenXunguaUpgradeView() { xungua_upgrade_view_->Open(); }

void BaguaCtrl::OpenBagView(int bagua_type, int slot) {
  // SetType also flushes, so a picker that is already open changes over to the new slot.
  bagua_bag_view_->SetType(bagua_type, slot);
  bagua_bag_view_->Open();
}

void BaguaCtrl::OpenGuaQianSpecificAttrView() { specific_attr_view_->Open(); }

// The board page calls this whenever it recounts the shown board, which keeps the attribute pop-up
// on the same board as the page.
void BaguaCtrl::FulshGuaQianSpecificAttrView() { specific_attr_view_->Flush(); }

void BaguaCtrl::ClearCellData(int index) { view_->ClearCellData(index); }

void BaguaCtrl::OnClickBtnXiexia() { exchange_detail_view_->OnClickBtnXiexia(); }

void BaguaCtrl::PlayDingGuaEfct() { view_->DisplayDingGuaEfct(); }

void BaguaCtrl::CancleSelectCurCell() { view_->CancleSelectCurCell(); }

REGISTER_CONTROLLER(BaguaCtrl);

}  // namespace corvanth

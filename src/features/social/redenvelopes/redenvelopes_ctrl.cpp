/*
 * Receives the server's red-packet messages, keeps them in one RedenvelopesData, and turns them
 * into HUD tips and windows. An ordinary packet becomes a tip; a tap on it sends the fetch
 * request, and the server's result opens the tips window. A world-boss packet opens its own window
 * at once and also gets an icon, and its result closes that window and rebuilds the icons.
 * Handlers store a message in the data before they open a window, because the windows and the
 * liveness test read from there.
 */
#include "features/social/redenvelopes/redenvelopes_ctrl.h"

#include <algorithm>
#include <vector>

#include "features/commerce/recharge/recharge_api.h"
#include "features/hud/hud.h"
#include "features/social/chat/chat_seams.h"
#include "features/social/redenvelopes/redenvelopes_views.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "RedEnvelopes";

}  // namespace

// Three of the views keep a reference to data_, which the class declares before them, so it is
// built first and destroyed last. Keep that member order.
RedenvelopesCtrl::RedenvelopesCtrl()
    : pattern_view_(std::make_unique<RedenvelopesPatternView>(data_)),
      input_view_(std::make_unique<RedenvelopesInputView>(data_)),
      tips_view_(std::make_unique<RedenvelopesTipsView>(data_)),
      boss_view_(std::make_unique<RedenvelopesBossView>()) {
  RegisterProtocol<CSRedPaperCreateReq>();
  RegisterProtocol<CSRedPaperFetchReq>();
  RegisterProtocol<CSWorldBossRedPaperFetchReq>();
  RegisterProtocol(&RedenvelopesCtrl::OnRedPaperDetailInfo);
  RegisterProtocol(&RedenvelopesCtrl::OnRedPaperFetchResult);
  scope_ += ChatSeams::Instance().send_red_packet.Provide([this] { PatternViewOpen(); });
  scope_ += Tour::Add(*pattern_view_, [this] { PatternViewOpen(); });
  scope_ += Tour::Add(*input_view_, [this] { InputViewOpen(); });
  // The result is stored before the window opens, since that window draws from data_. It replaces
  // whatever result was held there.
  scope_ += Tour::Add(*tips_view_, [this] {
    data_.SetRedPaperFetchResult(
        {.fetch_gold = 36, .creater_name = "Linnet", .type = RED_PAPER_TYPE::RED_PAPER_TYPE_RAND});
    TipsViewOpen();
  });
  // This record goes straight to the window and never enters data_. Its time-out is the current
  // second, so the window's ten extra seconds give a count-down of about ten.
  scope_ += Tour::Add(*boss_view_, [this] {
    boss_view_->Open();
    boss_view_->SetRedData({.id = 1,
                            .type = RED_PAPER_TYPE::RED_PAPER_TYPE_WORLDBOSS,
                            .total_gold_num = 500,
                            .can_fetch_times = 10,
                            .timeount_timestamp = TimeCtrl::GetServerSeconds()});
  });
}

// Defined here because the header only forward-declares the view classes, and unique_ptr needs the
// complete types to delete them.
RedenvelopesCtrl::~RedenvelopesCtrl() = default;

// Only this entry tests the recharge switch; InputViewOpen opens its window without asking.
void RedenvelopesCtrl::PatternViewOpen() {
  if (!recharge::IsOpenRecharge()) {
    return SysMsgCtrl::ErrorRemind(Lang("OpenServer", "NotOpenCloseBeta"));
  }
  pattern_view_->Open();
}

void RedenvelopesCtrl::InputViewOpen() { input_view_->Open(); }
void RedenvelopesCtrl::TipsViewOpen() { tips_view_->Open(); }

void RedenvelopesCtrl::BossViewOpen(int id) {
  const SCRedPaperDetailInfo* record = data_.GetBossRedPaperInfo(id);
  // An id without a stored record opens nothing.
  if (!record) return;
  boss_view_->Open();
  boss_view_->SetRedData(*record);
}

void RedenvelopesCtrl::BossViewClose() { boss_view_->CloseHandler(); }

// RedenvelopesInputView passes the whole sum as gold_num for both kinds, having already multiplied
// an amount per share by the count.
void RedenvelopesCtrl::SendRedPaperCreateReq(int type, int64_t gold_num, int can_fetch_times) {
  Send(CSRedPaperCreateReq{type, gold_num, can_fetch_times});
}

void RedenvelopesCtrl::SendRedPaperFetchReq(int red_paper_id) {
  Send(CSRedPaperFetchReq{red_paper_id});
}

// The packet is no longer offered, but its icon stays until the server's result rebuilds them.
void RedenvelopesCtrl::SendCSWorldBossRedPaperFetchReq(int red_paper_id) {
  Send(CSWorldBossRedPaperFetchReq{red_paper_id});
  const auto found = boss_red_id_list_.find(red_paper_id);
  if (found == boss_red_id_list_.end()) return;
  grabbed_boss_tips_.push_back(std::move(found->second));
  boss_red_id_list_.erase(found);
}

void RedenvelopesCtrl::OnRedPaperDetailInfo(const SCRedPaperDetailInfo& info) {
  data_.SetRedPaperDetailInfo(info);
  if (info.type == RED_PAPER_TYPE::RED_PAPER_TYPE_WORLDBOSS) {
    // This copies the packet pushed last, so it must follow SetRedPaperDetailInfo.
    data_.SetBossRedPaperInfo(info.id);
    BossViewOpen(info.id);
    // Creates an empty entry for a new id, because the rebuild below makes icons only for ids
    // already in the map.
    boss_red_id_list_[info.id];
    UpdataBossRedPaperTip();
    return;
  }
  if (info.creater_uid == RoleData::Vo().role_id) {
    return SysMsgCtrl::ErrorRemind(Lang(kModule, "Distribute"));
  }
  // The callback copies the id, as info is only a reference to the message. An inactive token is
  // not stored.
  Token tip = Hud::AddTip({.type = MAINUI_TIP_TYPE::REDENVELOPES,
                           .most = kMostTips,
                           .on_click = [this, id = info.id] { ClickTipsHandler(id); },
                           .effect_id = kTipEffect,
                           .effect_position = kTipEffectPlace});
  if (tip.Active()) red_id_list_[info.id] = std::move(tip);
}

// The tip goes at once; what was won shows only when the server's result comes.
void RedenvelopesCtrl::ClickTipsHandler(int red_paper_id) {
  SendRedPaperFetchReq(red_paper_id);
  red_id_list_.erase(red_paper_id);
}

bool RedenvelopesCtrl::IsLive(int red_paper_id) const {
  const SCRedPaperDetailInfo* record = data_.GetBossRedPaperInfo(red_paper_id);
  // The comparison is strict: with a time-out of 100 a packet is live at 99.5 and no longer at
  // 100. An unknown id is not live.
  return record && static_cast<double>(record->timeount_timestamp) > TimeCtrl::GetServerTime();
}

// Drops the icons of grabbed packets, releases all the offered ones, and then asks for new ones in
// ascending id order. An expired packet keeps its map entry with an empty token.
void RedenvelopesCtrl::UpdataBossRedPaperTip() {
  grabbed_boss_tips_.clear();
  std::vector<int> ids;
  for (auto& [id, tip] : boss_red_id_list_) {
    tip.Reset();
    ids.push_back(id);
  }
  for (const int id : ids) {
    if (!IsLive(id)) continue;
    boss_red_id_list_[id] = Hud::AddTip({.type = MAINUI_TIP_TYPE::BOSS_RED,
                                         .most = kMostTips,
                                         .on_click = [this, id] { BossClickTipsHandler(id); },
                                         .effect_id = kTipEffect,
                                         .effect_position = kTipEffectPlace});
  }
}

void RedenvelopesCtrl::BossClickTipsHandler(int red_paper_id) {
  // Time may have run out since the icon was made, so it is tested again at the tap. A late tap
  // removes the entry, rebuilds the rest and shows a message.
  if (IsLive(red_paper_id)) return BossViewOpen(red_paper_id);
  boss_red_id_list_.erase(red_paper_id);
  UpdataBossRedPaperTip();
  SysMsgCtrl::ErrorRemind(Lang(kModule, "HandSlow2"));
}

void RedenvelopesCtrl::OnRedPaperFetchResult(const SCRedPaperFetchResult& result) {
  data_.SetRedPaperFetchResult(result);
  // A world-boss result does not open the tips window. A result without a type does not match here
  // and goes on to it.
  if (result.type == RED_PAPER_TYPE::RED_PAPER_TYPE_WORLDBOSS) {
    BossViewClose();
    return UpdataBossRedPaperTip();
  }
  TipsViewOpen();
}

REGISTER_CONTROLLER(RedenvelopesCtrl);

}  // namespace corvanth

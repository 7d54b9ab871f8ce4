#include "features/social/browse/browse_ctrl.h"

#include <algorithm>

#include "base/log.h"
#include "features/common/roles/role_menu.h"
#include "features/social/browse/browse_tip_sections.h"
#include "features/social/browse/browse_view.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/society/lookup_seams.h"
#include "ui/notices/avatar_manager.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr int kViewMenuOrder = 15;

}  // namespace

BrowseCtrl::BrowseCtrl()
    : view_(std::make_unique<BrowseView>(data_)),
      head_view_(std::make_unique<BrowseHeadView>(data_)) {
  RegisterProtocol(&BrowseCtrl::OnGetRoleBaseInfoAck);
  RegisterProtocol(&BrowseCtrl::OnAllCharmChange);
  RegisterProtocol<CSQueryRoleInfo>();
  RegisterProtocol<CSCrossQueryRoleInfo>();
  RegisterProtocol<CSEvaluateRole>();
  LookupSeams& lookup = LookupSeams::Instance();
  scope_ += lookup.brow_role_info.Provide([this](int64_t role_id, OnRecord on_record) {
    return BrowRoelInfo(role_id, std::move(on_record));
  });
  scope_ += lookup.open_with_uid.Provide([this](int64_t role_id, int page) {
    OpenWithUid(role_id, page == LookupSeams::kLastPage ? std::nullopt : std::optional(page));
  });
  RegisterMenuEntry();
  AddBrowseTipSections(scope_, data_);
  scope_ += Tour::Add(*view_, [this] { OpenWithUid(RoleData::Vo().role_id); });
  scope_ += Tour::Add(*head_view_, [this] {
    OpenWithUid(RoleData::Vo().role_id);
    HeadOpen();
  });
}

BrowseCtrl::~BrowseCtrl() = default;

void BrowseCtrl::HeadOpen() { head_view_->Open(); }

void BrowseCtrl::RegisterMenuEntry() {
  scope_ += RoleMenu::Add({.name = "ViewPlayer",
                           .label = Lang("Menu", "ViewPlayer"),
                           .order = kViewMenuOrder,
                           .run = [this](const RoleBrief& role) { OpenWithUid(role.role_id); }});
}

Token BrowseCtrl::BrowRoelInfo(int64_t role_id, OnRecord on_record) {
  if (role_id < 0 || !on_record) return {};
  SendQueryRoleInfoReq(role_id);
  // The plain rule queues a callback once whatever role it already waits for, so one callback
  // asked for a second role would never hear of it. A wait is one role and one callback: the same
  // callback asked again for the same role, as from inside its own call, still waits once.
  const bool waits = std::ranges::any_of(request_callback_list_, [&](const Waiting& waiting) {
    return waiting.role_id == role_id && waiting.on_record == on_record;
  });
  if (waits) return {};
  const int ticket = ++last_ticket_;
  request_callback_list_.push_back(
      {.ticket = ticket, .role_id = role_id, .on_record = std::move(on_record)});
  // A caller may end its wait with the token, so a record that comes after its window has gone
  // never reaches it; left alone, the wait lasts until the role's record comes. The token may
  // outlive the controller.
  return Token::OnEnd([ticket] {
    if (BrowseCtrl* self = TryInstance()) self->Forget(ticket);
  });
}

void BrowseCtrl::Forget(int ticket) {
  std::erase_if(request_callback_list_,
                [ticket](const Waiting& waiting) { return waiting.ticket == ticket; });
}

void BrowseCtrl::OpenWithUid(int64_t role_id, std::optional<int> page, bool is_cross,
                             int plat_type) {
  if (role_id < 0) {
    DebugLog("BrowseCtrl:OpenWithUid role_id ==%d", role_id);
    return;
  }
  pending_open_ = role_id;
  browse_index_ = page;
  if (is_cross) {
    SendCrossQueryRoleInfo(plat_type, role_id);
  } else {
    SendQueryRoleInfoReq(role_id);
  }
}

void BrowseCtrl::SendQueryRoleInfoReq(int64_t role_id) {
  Send(CSQueryRoleInfo{.target_uid = role_id});
}

void BrowseCtrl::SendCrossQueryRoleInfo(int plat_type, int64_t role_id) {
  Send(CSCrossQueryRoleInfo{.plat_type = plat_type, .target_uid = role_id});
}

void BrowseCtrl::SendEvaluateRoleReq(int64_t role_id) {
  Send(CSEvaluateRole{.uid = role_id, .rank_type = 0});
}

// The latest asked hears first. A callback's wait stays queued while it runs, so it cannot queue
// itself again; a new callback asked from inside waits for the next record, and a wait that a
// callback ends is not heard. The record of the role whose open is pending opens the window, and
// so does a record of role 0, the server's answer for no role, while any open waits: a late record
// of another role, or one after the open was served, draws nothing. The plain rule opens on a
// record of role 0 with no open waiting too, which would put a blank profile up that nobody asked
// for, as the answer to a mere lookup.
void BrowseCtrl::OnGetRoleBaseInfoAck(const SCGetRoleBaseInfoAck& ack) {
  const int64_t role_id = ack.role_info.role_id;
  std::vector<int> due;
  for (auto it = request_callback_list_.rbegin(); it != request_callback_list_.rend(); ++it) {
    if (it->role_id == role_id) due.push_back(it->ticket);
  }
  for (const int ticket : due) {
    const auto found = std::ranges::find(request_callback_list_, ticket, &Waiting::ticket);
    if (found == request_callback_list_.end()) continue;
    const OnRecord on_record = found->on_record;
    on_record(ack.role_info);
    Forget(ticket);
  }
  if (!pending_open_ || (role_id != *pending_open_ && role_id != 0)) return;
  pending_open_.reset();
  AvatarManager& avatars = AvatarManager::Instance();
  avatars.SetAvatarKey(role_id, ack.role_info.avatar_key_big, ack.role_info.avatar_key_small);
  const BrowseLover& lover = ack.lover_info;
  if (lover.lover_uid != 0) {
    avatars.SetAvatarKey(lover.lover_uid, lover.lover_avatar_key_big, lover.lover_avatar_key_small);
  }
  data_.SetRoleInfo(ack);
  view_->OpenOn(browse_index_);
  view_->FlushAllPages();
}

void BrowseCtrl::OnAllCharmChange(const SCAllCharmChange& change) {
  if (change.uid == RoleData::Vo().role_id) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::all_charm, change.all_charm);
  }
  if (change.uid == data_.GetRoleId()) data_.SetAllCharm(change.all_charm);
}

REGISTER_CONTROLLER(BrowseCtrl);

}  // namespace corvanth

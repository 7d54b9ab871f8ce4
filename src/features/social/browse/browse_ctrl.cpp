#include "features/social/browse/browse_ctrl.h"

#include <algorithm>

#include "player/society/lookup_seams.h"

namespace corvanth {

BrowseCtrl::BrowseCtrl() {
  RegisterProtocol(&BrowseCtrl::OnGetRoleBaseInfoAck);
  RegisterProtocol<CSQueryRoleInfo>();
  scope_ +=
      LookupSeams::Instance().brow_role_info.Provide([this](int64_t role_id, OnRecord on_record) {
        return BrowRoelInfo(role_id, std::move(on_record));
      });
}

BrowseCtrl::~BrowseCtrl() = default;

Token BrowseCtrl::BrowRoelInfo(int64_t role_id, OnRecord on_record) {
  if (role_id < 0 || !on_record) return {};
  Send(CSQueryRoleInfo{.target_uid = role_id});
  const int ticket = ++last_ticket_;
  request_callback_list_.push_back(
      {.ticket = ticket, .role_id = role_id, .on_record = std::move(on_record)});
  // The token may outlive the controller.
  return Token::OnEnd([ticket] {
    if (BrowseCtrl* self = TryInstance()) self->Forget(ticket);
  });
}

void BrowseCtrl::Forget(int ticket) {
  std::erase_if(request_callback_list_,
                [ticket](const Waiting& waiting) { return waiting.ticket == ticket; });
}

// The latest asked hears first. Whoever asks again from inside a callback waits for the next
// record, and a wait that a callback ends is not heard.
void BrowseCtrl::OnGetRoleBaseInfoAck(const SCGetRoleBaseInfoAck& ack) {
  const int64_t role_id = ack.role_info.role_id;
  std::vector<int> due;
  for (auto it = request_callback_list_.rbegin(); it != request_callback_list_.rend(); ++it) {
    if (it->role_id == role_id) due.push_back(it->ticket);
  }
  for (const int ticket : due) {
    const auto found = std::ranges::find(request_callback_list_, ticket, &Waiting::ticket);
    if (found == request_callback_list_.end()) continue;
    const OnRecord on_record = std::move(found->on_record);
    request_callback_list_.erase(found);
    on_record(ack.role_info);
  }
}

REGISTER_CONTROLLER(BrowseCtrl);

}  // namespace corvanth

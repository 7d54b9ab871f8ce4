#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/base_controller.h"
#include "protocol/browse.h"

namespace corvanth {

// Looks other players up: asks the server for a role's record and hands it to whoever waits for
// it. Windows reach it through the lookup seam.
class BrowseCtrl : public BaseController, public Singleton<BrowseCtrl> {
 public:
  using OnRecord = std::function<void(const RoleVo&)>;

  BrowseCtrl();
  ~BrowseCtrl() override;

  // The query goes out every time. `on_record` hears the next record of that role once, unless
  // the token ends first. Nothing happens for a negative id or without a callback.
  Token BrowRoelInfo(int64_t role_id, OnRecord on_record);
  int WaitingCount() const { return static_cast<int>(request_callback_list_.size()); }

 private:
  struct Waiting {
    int ticket = 0;
    int64_t role_id = 0;
    OnRecord on_record;
  };

  void OnGetRoleBaseInfoAck(const SCGetRoleBaseInfoAck& ack);
  void Forget(int ticket);

  std::vector<Waiting> request_callback_list_;
  int last_ticket_ = 0;
};

}  // namespace corvanth

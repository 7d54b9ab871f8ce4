#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "features/social/browse/browse_data.h"
#include "framework/base_controller.h"
#include "player/society/lookup_seams.h"
#include "protocol/browse.h"

namespace corvanth {

class BrowseHeadView;
class BrowseView;

// Looks other players up: asks the server for a role's record and hands it to whoever waits for
// it, or opens the profile window on it. Windows reach it through the lookup seams and the
// players' menu.
class BrowseCtrl : public BaseController, public Singleton<BrowseCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[BrowseCtrl] Attemp to create a singleton twice !";

  using OnRecord = RecordCallback;

  BrowseCtrl();
  ~BrowseCtrl() override;

  // The query goes out every time. `on_record` hears the next record of that role once, unless
  // the token ends first. Nothing happens for a negative id or without a callback. A callback
  // that already waits for that role stays queued once, and the empty token returned for it ends
  // nothing; asked for another role, it waits for that one as well.
  Token BrowRoelInfo(int64_t role_id, OnRecord on_record);
  int WaitingCount() const { return static_cast<int>(request_callback_list_.size()); }

  // Opens the profile on the role once its record has come, at that page, or at the page shown
  // last without one. A later open replaces a pending one, whose record then opens nothing.
  void OpenWithUid(int64_t role_id, std::optional<int> page = {}, bool is_cross = false,
                   int plat_type = 0);
  // The role whose profile is to open; 0 while none is.
  int64_t PendingOpen() const { return pending_open_.value_or(0); }

  // Shows the browsed role's head picture large.
  void HeadOpen();

  static void SendQueryRoleInfoReq(int64_t role_id);
  static void SendCrossQueryRoleInfo(int plat_type, int64_t role_id);
  static void SendEvaluateRoleReq(int64_t role_id);

  BrowseData& GetBrowseData() { return data_; }
  BrowseView& GetBrowseView() { return *view_; }

 private:
  struct Waiting {
    int ticket = 0;
    int64_t role_id = 0;
    OnRecord on_record;
  };

  void OnGetRoleBaseInfoAck(const SCGetRoleBaseInfoAck& ack);
  void OnAllCharmChange(const SCAllCharmChange& change);
  void Forget(int ticket);
  void RegisterMenuEntry();

  BrowseData data_;
  std::unique_ptr<BrowseView> view_;
  std::unique_ptr<BrowseHeadView> head_view_;
  std::vector<Waiting> request_callback_list_;
  int last_ticket_ = 0;
  std::optional<int64_t> pending_open_;  // The role of the open that waits for its record.
  std::optional<int> browse_index_;
};

}  // namespace corvanth

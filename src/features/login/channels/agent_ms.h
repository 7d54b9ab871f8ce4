#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"

namespace corvanth {

class Json;

// What the offline-rest feature knows, for its two notifications. Times are seconds.
struct OfflineRestOutlook {
  int64_t remaining = 0;
  std::string remaining_text;
  int64_t exp_per_minute = 0;
  int64_t starts_after = 0;  // From going offline.
};

// The services that are the same on every channel: signed reports, local push, gift queries.
class AgentMs : public Singleton<AgentMs> {
 public:
  static constexpr int REPORT_EVENT_LOGIN_GAME = 1;

  void ReportEvent() const;
  void ReportPayEvent(int amount) const;
  void ContactGm(std::string_view subject, std::string_view content);

  // Replaces every pending notification with the week's reminders.
  void InitLocalPush() const;
  void InitQuintupleExp(int64_t lead_time, const OfflineRestOutlook& rest) const;

  void InquireSuperVipGift();
  void InquireSuperVipDayGift();

  bool wc_gift_open_flag = false;
  bool qq_gift_open_flag = false;      // The super-VIP gift can be claimed.
  bool qq_gift_fetch_flag_uc = false;  // It was claimed already.
  bool qq_day_gift_fetch_flag_uc = false;
  bool qq_day_gift_qurrey_flag_uc = false;  // The day gift can be claimed.

  // Emitted after a query's reply has set the flags: for the HUD icon, the window and the red dot.
  Signal<> on_gift_answered;
  Signal<> on_day_gift_answered;

  // One of the cross-server activities is open; no gift is queried meanwhile.
  Seam<bool()> is_cross_activity_open{"is_cross_activity_open"};

 private:
  bool MayQueryGift(const std::string& address) const;
  void OnGiftReply(const Json& reply);

  Scope requests_;
};

}  // namespace corvanth

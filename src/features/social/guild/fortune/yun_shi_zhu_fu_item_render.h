#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/handle.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class GuildData;
class Sprite;

// The picture of a lit fortune star of a colour from 1 to 5; a colour of 0 or less counts as 1.
std::string FortuneStarPicture(int color);

// One member of the blessing list, with the one-key requests that the page last made of it.
struct YunShiZhuFuEntry {
  std::string name;
  int64_t uid = 0;
  int color = 1;
  int is_online = 0;
  int zhufu_count = 0;     // Given today.
  int be_zhufu_count = 0;  // Received.
  bool onekey_invite = false;
  bool onekey_bless = false;
};

// The two buttons of a row, and what their cool-downs are called.
enum class ZhuFuButton { kInvite = 1, kBless = 2 };

// What a row tells its page.
struct ZhuFuRowHooks {
  GuildData* data = nullptr;
  // A cool-down of that kind started (false) or finished (true) on some row.
  std::function<void(ZhuFuButton kind, bool enabled)> set_onekey_enabled;
  // A row's cool-down finished: the page forgets the row's one-key request and redraws it.
  std::function<void(int index, ZhuFuButton kind)> finished;
};

// A guild member's fortune with buttons to ask them for a blessing and to bless them. Each button
// cools down for a few seconds after use; the end times stay in the model under the row's
// position, so a row that is rebuilt goes on counting.
class YunShiZhuFuItemRender : public UnmarkedRender<YunShiZhuFuEntry> {
 public:
  static constexpr int kStars = 5;
  static constexpr double kInviteSeconds = 5;
  static constexpr double kBlessSeconds = 10;

  explicit YunShiZhuFuItemRender(ZhuFuRowHooks hooks) : hooks_(std::move(hooks)) {}

  static std::string CountdownKey(ZhuFuButton kind, int index);
  bool InviteAllowed() const { return invite_allowed_; }
  bool BlessAllowed() const { return bless_allowed_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void OnClickBtnInvite();
  void OnClickBtnBless();
  // Starts a cool-down, or resumes one that ends at `end_time` (frame seconds).
  void OnTimeCountdown(ZhuFuButton kind, std::optional<double> end_time = {});
  void ItemRenderUpdateCallBack(ZhuFuButton kind, double elapsed, double total);
  void ItemRenderCompleteCallBack(ZhuFuButton kind);
  void CreateLuckyStart(int color);
  void ResumeCountdown(ZhuFuButton kind);
  PushButton& ButtonOf(ZhuFuButton kind) const;
  Label& TimeLabelOf(ZhuFuButton kind) const;
  void SetAllowed(ZhuFuButton kind, bool allowed);
  void ShowCaption(ZhuFuButton kind, bool shown);

  ZhuFuRowHooks hooks_;
  std::array<Handle<Sprite>, kStars> stars_;
  int64_t uid_ = 0;
  bool invite_allowed_ = true;
  bool bless_allowed_ = true;
  // The buttons' own words, which give way to the seconds while they cool down.
  std::string invite_caption_;
  std::string bless_caption_;
};

}  // namespace corvanth

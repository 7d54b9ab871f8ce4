#pragma once

#include "features/social/marriage/marry_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class CandidateRender;
class NumberBar;
class YuYueRender;

// One who may be invited: a friend, or one who asked for a place.
struct InviteCandidate {
  WeddingGuest guest;
  bool is_applicant = false;
};

// Books one of the day's wedding slots. A slot booked already, or past its last moment to book,
// cannot be chosen; the choice stays while the window lives.
class MarryYuYueView : public XuiBaseView {
 public:
  explicit MarryYuYueView(MarryData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void OnBook();
  void MarkChosenSlot();

  MarryData& data_;
  ListView<YuYueRender>* slots_ = nullptr;
  BaseCell* reward_ = nullptr;
  int yuyue_seq_ = -1;
};

// Invites the banquet's guests: online friends or guild mates who are not guests yet, or those
// who asked for a place; and buys more places.
class MarryInviteView : public XuiBaseView {
 public:
  static constexpr int kFriends = 1;
  static constexpr int kGuildMembers = 2;
  static constexpr int kApplicants = 3;

  explicit MarryInviteView(MarryData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ShowTab(int tab);
  // Online, neither the role nor the lover, and not a guest yet.
  std::vector<InviteCandidate> FriendCandidates(const std::vector<WeddingGuest>& guests) const;
  std::vector<InviteCandidate> GuildCandidates(const std::vector<WeddingGuest>& guests) const;

  MarryData& data_;
  ListView<CandidateRender>* candidates_ = nullptr;
  NumberBar* invites_left_ = nullptr;
  NumberBar* invites_most_ = nullptr;
  ListView<WeddingGuest>* guests_ = nullptr;
  int select_type_ = kFriends;
};

}  // namespace corvanth

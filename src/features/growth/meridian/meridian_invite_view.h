#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/handle.h"
#include "features/growth/meridian/meridian_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A friend or guild member who may be invited into a formation slot.
struct JieZhenCandidate {
  int target_seq = 0;
  int64_t uid = 0;
  std::string role_name;
  int level = 0;
  int sex = 0;
  int prof = 0;
  int64_t capability = 0;
};

// The online friends, or guild members, who are not in the formation yet, strongest first, each
// with a button that invites them into the slot the view was opened for.
class MeridianJieZhenInviteView : public XuiBaseView {
 public:
  enum ListType : int { kFriends = 1, kGuild = 2 };

  explicit MeridianJieZhenInviteView(const MeridianData& data);

  // Opens it for that slot.
  void SetData(int seq);
  int SelectType() const { return select_type_; }

  std::vector<JieZhenCandidate> FlushFriendListDatasource() const;
  std::vector<JieZhenCandidate> FlushMemberListDatasource() const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override;
  void OnBtnJieZhenInviteState(int type);
  static void AskForLists(int type);
  bool InFormation(int64_t uid) const;

  const MeridianData& data_;
  int select_type_ = kFriends;
  int target_seq_ = 0;
  Handle<ListView<JieZhenCandidate>> friends_list_view_;
  Handle<ListView<JieZhenCandidate>> guild_list_view_;
};

}  // namespace corvanth

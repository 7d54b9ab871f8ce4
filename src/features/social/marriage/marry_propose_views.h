#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "features/social/marriage/marry_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class Sprite;

// Shows the items of a kind of marriage in three cells; an item id of 0 hides its cell.
void ShowMarryItems(const std::array<BaseCell*, 3>& cells, const MarryTypeRow* row);

// The road to a wedding in four steps: propose, book, invite, and go to the banquet. A glow marks
// where the player stands; a step not yet reached refuses with a tip.
class MarryExplainView : public XuiBaseView {
 public:
  explicit MarryExplainView(MarryData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void OnStep(int step);

  MarryData& data_;
};

// The propose list: a friend to propose to, the best friend chosen at first, and the kind of
// marriage. A married player's proposal goes to the lover.
class MarryTiQinView : public XuiBaseView {
 public:
  explicit MarryTiQinView(MarryData& data);

  // The role to choose when the list shows next; 0 for none.
  void SetSelectRoleId(int64_t role_id, std::string name);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  // Refuses a friend below the intimacy limit, and offers flowers instead.
  bool SelectFriend(const FriendInfo& friend_info);
  void ToggleFriendList();
  void OnPropose();

  MarryData& data_;
  ListView<FriendInfo>* friend_list_ = nullptr;
  Sprite* target_avatar_ = nullptr;
  int64_t select_role_id_ = 0;
  std::string select_role_name_;
  std::optional<FriendInfo> picked_;
  Token add_friend_;
};

// Chooses the friend to marry, and checks the match before the proposal.
class MarrySelectLoverView : public XuiBaseView {
 public:
  explicit MarrySelectLoverView(MarryData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnContinue();

  MarryData& data_;
  std::optional<FriendInfo> lover_info_;
  Token picker_;
};

// The proposal before it goes: to whom, and the items of the kind of marriage.
class MarryProposeView : public XuiBaseView {
 public:
  explicit MarryProposeView(MarryData& data);

  void SetData(int64_t lover_id, std::string name, int marry_type);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  MarryData& data_;
  std::array<BaseCell*, 3> cells_{};
  int64_t lover_id_ = 0;
  std::string name_;
  int marry_type_ = -1;
};

// A proposal received. The window answers the proposal it shows; one that comes while it is up
// takes its place.
class MarryProposeBackView : public XuiBaseView {
 public:
  explicit MarryProposeBackView(MarryData& data);

  void Show(const ProposeInfo& proposal);
  const ProposeInfo& Shown() const { return shown_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void Answer(int is_accept);

  MarryData& data_;
  std::array<BaseCell*, 3> cells_{};
  ProposeInfo shown_;
};

}  // namespace corvanth

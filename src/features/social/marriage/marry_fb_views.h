#pragma once

#include <array>
#include <cstdint>

#include "framework/tables/marry_games_tables.h"
#include "protocol/society.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class MarryFb;
class NumberBar;

// A friend who may be called: name, level, profession, VIP level and head.
class FbFriendItemRender : public BaseRender<FriendInfo> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  NumberBar* vip_ = nullptr;
};

// The friends that may be called into the couple dungeon's team, the lover left out: the lover
// has the tab's own button.
class MarryFriendView : public XuiBaseView {
 public:
  explicit MarryFriendView(MarryFb& fb);

  // The friend that the invite button calls; 0 for nobody.
  int64_t Chosen() const { return chosen_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushRequests&, int index) override;
  void InviteToFbHandler();

  ListView<FbFriendItemRender>* list_ = nullptr;
  int64_t chosen_ = 0;
};

// The panel at the screen's left while the couple stands in the dungeon: the boss, the kills and
// the two rewards of the mark choice.
class MarryFbTaskView : public XuiBaseView {
 public:
  explicit MarryFbTaskView(MarryFb& fb);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override;
  void CentreWordTip();

  MarryFb& fb_;
  std::array<BaseCell*, 6> cells_{};
};

// The three marks after a passed run. One choice is final; a count-down that runs out chooses
// none.
class MarryFbChooseView : public XuiBaseView {
 public:
  static constexpr int kMarks = 3;

  explicit MarryFbChooseView(MarryFb& fb);

  void OnClickChooseHandler(int button);
  // 0 until a mark is chosen.
  int Choice() const { return choice_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override { choice_ = 0; }

  void UpdateChooseCloseTime(double elapsed, double total);
  void CompleteChooseTime();
  void ShowFlags(int shown);

  MarryFb& fb_;
  int choice_ = 0;
  Token count_down_;
};

// The waves that each intimacy brings; nothing in play opens it.
class MarryFbTips : public XuiBaseView {
 public:
  explicit MarryFbTips(MarryFb& fb);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override { list_ = nullptr; }

  MarryFb& fb_;
  ListView<FbWavesRow>* list_ = nullptr;
};

}  // namespace corvanth

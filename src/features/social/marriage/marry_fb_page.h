#pragma once

#include <array>

#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class MarryFb;

// The couple-dungeon tab: the entries left, buying one or asking the lover to, calling the lover
// or a friend into the team, and entering.
class MarryFbPage : public TabPage {
 public:
  explicit MarryFbPage(MarryFb& fb) : fb_(fb) {}

  // Each refusal is a floating tip and sends nothing.
  void CallTeam();
  void QingyuanFbHandler();
  void OnClickCallFriend();
  void OnClickBuyHandler();
  void OnClickLoverBuyHandler();

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void FbEquip();
  // Refuses with a tip when the entries left come to none.
  bool HasEntriesLeft() const;

  MarryFb& fb_;
  std::array<BaseCell*, 3> drop_cells_{};
  Token buy_alert_;
};

}  // namespace corvanth

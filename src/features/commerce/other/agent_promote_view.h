#pragma once

#include <string>

#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Asks the player to follow the game's public account, shows the gift that following brings and
// the role's promotion code, which the player copies and sends to the account. The window makes
// the code itself, signed with the build's sign key, and sends nothing: the code leaves the
// client only by the clipboard.
class AgentPromoteView : public XuiBaseView {
 public:
  static constexpr int kPromotionGift = 29902;
  static constexpr int kRewardCells = 7;

  AgentPromoteView();

  // "channel#server#role#sig" for the signed-in role.
  static std::string getWxCode();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;

  void FillRewards();
  // Copies a label's text, and says so only once the clipboard has it.
  void CopyLabel(std::string_view label);
  void OnClickCopyWxName() { CopyLabel("label_wx_name"); }
  void OnClickSendRewardCode() { CopyLabel("label_wx_code"); }
};

}  // namespace corvanth

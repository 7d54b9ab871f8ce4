#pragma once

#include "framework/mirror.h"
#include "protocol/agent_promote.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Asks the player to follow the game's public account, shows the gift that following brings and
// the role's promotion code, which the player copies and sends to the account. The code comes
// from the server, which alone can tell a real one: a code that the client signed itself, from
// the channel, the server, the role and a sign key, would put that key into every copy of the
// game, where anyone could read it and sign codes for roles of their choosing.
class AgentPromoteView : public XuiBaseView {
 public:
  static constexpr int kPromotionGift = 29902;
  static constexpr int kRewardCells = 7;

  explicit AgentPromoteView(const Mirror<SCAgentPromoteCode>& code);

  // Empty until the server has answered.
  std::string getWxCode() const { return code_->code; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int index) override;

  void FillRewards();
  // Copies a label's text, and says so only once the clipboard has it.
  void CopyLabel(std::string_view label);
  void OnClickCopyWxName() { CopyLabel("label_wx_name"); }
  void OnClickSendRewardCode();

  const Mirror<SCAgentPromoteCode>& code_;
};

}  // namespace corvanth

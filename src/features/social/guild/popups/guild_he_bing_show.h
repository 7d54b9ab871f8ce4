#pragma once

#include "ui/windows/xui_base_view.h"

namespace corvanth {

class GuildData;
struct GuildInfoRecord;

// Another guild asks to merge with the player's: its card, and the answer. The request is answered
// once, yes or no, and then forgotten; a window opened with nothing pending closes itself.
class GuildHeBingShow : public XuiBaseView {
 public:
  explicit GuildHeBingShow(GuildData& data);

  void FlushGuildListShow(const GuildInfoRecord& record);
  void OnClickAgree();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  // Sends the answer to the pending request, if there is one, and forgets the request.
  void Answer(int agree);

  GuildData& data_;
};

}  // namespace corvanth

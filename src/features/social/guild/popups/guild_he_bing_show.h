#pragma once

#include "ui/windows/xui_base_view.h"

namespace corvanth {

class GuildData;
struct GuildInfoRecord;

// Another guild asks to merge with the player's: its card, and the answer. Every close that is not
// the yes button refuses; a window opened with nothing pending closes itself. A request is answered
// once and then forgotten.
class GuildHeBingShow : public XuiBaseView {
 public:
  explicit GuildHeBingShow(GuildData& data);

  void FlushGuildListShow(const GuildInfoRecord& record);
  void OnClickAgree();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  // Answers the pending request, if any, and forgets it.
  void Answer(int agree);

  GuildData& data_;
  bool agreed_ = false;  // the yes button closes without a refusal
};

}  // namespace corvanth

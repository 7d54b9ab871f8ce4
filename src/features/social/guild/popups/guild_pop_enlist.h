#pragma once

#include "base/handle.h"
#include "ui/text/rich_text.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class GuildData;

// A recruitment call with its own words, limited to a few calls. Closed by the controller when
// the server confirms it.
class GuildPopEnlist : public XuiBaseView {
 public:
  explicit GuildPopEnlist(GuildData& data);

  void OnClickEnlist();

 private:
  GuildData& data_;
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  Handle<RichText> calls_left_;
};

// Mails every member of the guild. Closed by the controller when the server takes the mail.
class GuildPopMail : public XuiBaseView {
 public:
  explicit GuildPopMail(GuildData& data);

  void OnClickSend();

 private:
  GuildData& data_;
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int) override;
};

}  // namespace corvanth

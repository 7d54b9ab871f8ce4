#pragma once

#include <string>

#include "ui/controls/tabbar.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

enum class ChatTransmitPopViewIndex { LocalServer = 1, AcrossServer = 2 };

// Where the player writes a horn, which is paid with an item or else with gold.
class ChatTransmitPopView : public XuiBaseView {
 public:
  ChatTransmitPopView();

  // Null unless it is open.
  EditBox* GetEditText() const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  void CloseCallBack(CloseReason) override;

  void SendTransmitMsg();
  void AskForGold(const std::string& content);

  ChatTransmitPopViewIndex cur_index_ = ChatTransmitPopViewIndex::LocalServer;
  Handle<Tabbar> tabbar_;
  Handle<EditBox> edit_;
  Handle<BaseCell> cost_;
};

}  // namespace corvanth

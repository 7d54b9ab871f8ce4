#pragma once

#include <string>

#include "ui/lists/list_view.h"

namespace corvanth {

class BaseCell;

// A bubble or a frame, as its list shows it.
struct ChatWinItem {
  int item_id = 0;  // For its icon.
  std::string name;
  std::string note;
  bool is_active = false;
  bool is_select = false;  // It is in use.
};

class ChatWinItemRender : public BaseRender<ChatWinItem> {
 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void ShowSelectedLook(bool selected);

  Handle<BaseCell> cell_;
};

}  // namespace corvanth

#pragma once

#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;

// A profession's entry: its head on a ribbon, and the turning ring with its swaying arrows while
// it is chosen.
class ProfessionItem : public BaseRender<int> {
 private:
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  Node* CreateSelectEffect() override;
};

// The four professions, with the chosen one on show.
class RoleChangeProfView : public XuiBaseView {
 public:
  RoleChangeProfView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushRequests&, int) override;

  void MakeShowcase();
  // The figure's feet stand at the placeholder's foot, moved by the profession's offset.
  void PlaceShowcase();
  void ConfirmChangeProf();

  int prof_index_ = 1;
  Handle<ListView<ProfessionItem>> items_;
  Handle<AnimateSprite> showcase_;
  Vec2 aura_home_;
};

}  // namespace corvanth

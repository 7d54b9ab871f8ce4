#include "features/arenas/kuafu_onevone/kuafu_match_dialog.h"

#include "engine/nodes/node.h"

namespace corvanth {

KuafuMatchDialog::KuafuMatchDialog() : Alert({.only_ok = true}) {
  EditSettings().name = "KuafuMatchDialog";
  SetIaAnyClickClose(false);
}

void KuafuMatchDialog::AfterShow(int index) {
  Alert::AfterShow(index);
  Node* close = GetCloseBtn();
  if (close == nullptr) return;
  close->SetOnClick([this] {
    if (close_ask_) close_ask_();
  });
}

}  // namespace corvanth

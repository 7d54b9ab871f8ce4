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
  // Without a give-up question (no opponent was found) the close button closes as any other.
  close->SetOnClick([this] {
    if (!close_ask_) return Close();
    close_ask_();
  });
}

}  // namespace corvanth

#pragma once

#include <memory>
#include <optional>

#include "base/singleton.h"
#include "features/social/marriage/fairy_tree/fairy_tree_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class FairyTreeTipView;
class FairyTreePages;

// The fairy tree: keeps its model current from the server and carries the pages' requests.
class FairyTreeCtrl : public BaseController, public Singleton<FairyTreeCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[FairyTreeCtrl] attempt to create singleton twice!";

  FairyTreeCtrl();
  ~FairyTreeCtrl() override;

  // FAIRY_TREE_REQ_TYPE.
  static void SendFairyTreeReq(int req_type, int param_1 = 0);

  // The marriage window at one of the tree's pages.
  static void Open(std::optional<int> tab = {});
  void OpenTipView();

  FairyTreeData& Data() { return data_; }
  FairyTreePages& Pages() { return *pages_; }
  FairyTreeTipView& TipView() { return *tip_view_; }

 private:
  void RegisterRoutes();

  FairyTreeData data_;
  std::unique_ptr<FairyTreePages> pages_;
  std::unique_ptr<FairyTreeTipView> tip_view_;
};

}  // namespace corvanth

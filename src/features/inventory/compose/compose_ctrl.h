#pragma once

#include <memory>

#include "features/inventory/compose/compose_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class ComposeView;

// Item synthesis: its window, its routes and red dots, and its button in item tips.
class ComposeCtrl : public BaseController, public Singleton<ComposeCtrl> {
 public:
  ComposeCtrl();
  ~ComposeCtrl() override;

  // On the recipe, if there is one; else on the tab.
  void Open(std::optional<int> tab = {}, const ComposeRow* recipe = nullptr);
  static void SendComposeReq(int product_seq, int64_t num, int compose_type = 0);

 private:
  void AddRoutes();
  void AddReminders();

  ComposeData data_;
  std::unique_ptr<ComposeView> view_;
  Token recheck_;
};

}  // namespace corvanth

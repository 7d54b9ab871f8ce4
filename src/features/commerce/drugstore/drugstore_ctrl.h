#pragma once

#include <memory>

#include "framework/base_controller.h"

namespace corvanth {

class DrugstoreView;

// The medicine counter, bought from anywhere by a VIP and at the apothecary by anyone.
class DrugstoreCtrl : public BaseController, public Singleton<DrugstoreCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[DrugstoreCtrl]:Attempt to create singleton twice!";

  DrugstoreCtrl();
  ~DrugstoreCtrl() override;

  // A role below VIP 1 that did not come from the apothecary is offered the way there instead.
  void Open(bool from_npc);

 private:
  std::unique_ptr<DrugstoreView> view_;
  Token question_;
};

}  // namespace corvanth

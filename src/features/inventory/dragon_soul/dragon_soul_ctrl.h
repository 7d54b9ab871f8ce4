#pragma once

#include <memory>

#include "base/geometry.h"
#include "features/inventory/dragon_soul/dragon_soul_data.h"
#include "framework/base_controller.h"

namespace corvanth {

// The dragon soul's messages, its tab of the bag window, its two tips and its red dot.
class DragonSoulCtrl : public BaseController, public Singleton<DragonSoulCtrl> {
 public:
  DragonSoulCtrl();
  ~DragonSoulCtrl() override;

  static void SendLongHunUplevel();
  // What a node of the current grade gives, from 1, beside that point of the screen.
  void OpenLongHunAttr(int node, Vec2 position);
  void OpenLongHunAttrView();

  Signal<> level_changed;

 private:
  struct Windows;

  void OnSCLongHunInfo(const SCLongHunInfo& info);

  DragonSoulData data_;
  std::unique_ptr<Windows> windows_;
  Token delayed_redraw_;
};

}  // namespace corvanth

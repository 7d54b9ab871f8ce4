#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "base/seam.h"
#include "base/token.h"
#include "framework/base_controller.h"
#include "player/unlock/route.h"

namespace corvanth {

class RoleEquipAttrView;
class RoleXiaoguiView;
class RoleView;

enum class EquipTotalsKind { kGems = 1, kStars = 2, kStrength = 3 };

// Owns the character window, and the red dot for better equipment in the bag.
class CharacterCtrl : public BaseController, public Singleton<CharacterCtrl> {
 public:
  CharacterCtrl();
  ~CharacterCtrl() override;

  // The parameters may name a side window instead, or a skill to select.
  void Open(std::optional<int> index = {}, const RouteParams& params = {});
  void Close();
  bool IsOpen() const;
  // Redraws that tab, if it is loaded.
  void FlushTab(int index);
  // Redraws the intro tab, if it is shown: for windows that change what it sums up.
  void FlushIntro();
  // For windows that belong to it, and go when it does.
  Signal<>& Closed();
  // Offers in the quick-use prompt each bag piece that would improve the worn gear of that
  // advancement kind (ADVANCEDDATATYPE), one for each slot that has one.
  void OpenAdvancedSuccessView(int view_type);
  // The plain rule also offers a skill-window opener that clicks the third tab, and a call that
  // selects the first bag cell holding an item. Nothing asks for either: the route
  // "role_view#role_zhudong_skill" opens the skill tab, and this window has no bag grid to select
  // in.

  // The intro tab offers the totals of the worn equipment while somebody can show them.
  Seam<void(EquipTotalsKind)> open_equip_totals{"open_equip_totals"};

 private:
  void RegisterEquipRemind();
  void AddEquipTotals();
  void AddImpRenewal();
  // Offers the renewal of each kind of imp of which only expired ones are held.
  void FlushXiaoGuiInvateTip();

  std::unique_ptr<RoleView> view_;
  std::unique_ptr<RoleEquipAttrView> equip_attr_desc_;
  std::unique_ptr<RoleXiaoguiView> role_xiaogui_view_;
  std::array<Token, 2> imp_tips_;  // One for each kind of imp.
};

}  // namespace corvanth

#pragma once

#include <array>
#include <memory>
#include <optional>

#include "base/geometry.h"
#include "features/growth/equip_zhuling/equip_zhuling_data.h"
#include "features/growth/equip_zhuling/equip_zhuling_view.h"
#include "framework/base_controller.h"

namespace corvanth {

// The four material cells of a synthesis; an empty cell holds nothing.
using ZhulingMaterials = std::array<std::optional<ZhulingSpirit>, 4>;

// What the spirit tip offers: a spirit of the bag goes on or is recycled, a worn one comes off.
enum class ZhulingTipOpenType { ITEM = 1, EQUIP = 2 };

// Spirit infusion: the one request with its six operations, the four messages, the red dot, the
// three tabs of the forging window and the five windows beside them.
class EquipZhulingCtrl : public BaseController, public Singleton<EquipZhulingCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[EquipZhulingCtrl]:Attempt to create singleton twice!";

  EquipZhulingCtrl();
  ~EquipZhulingCtrl() override;

  EquipZhulingData& GetData() { return data_; }
  EquipZhulingView& GetView() { return view_; }

  static void SendEquipZhuLingOperaReq(CSEquipZhuLingOperaReq request);
  // Sends when at least `need_num` cells hold a spirit of the recipe's type and level.
  static bool SendCompose(const ZhulingComposeRow& recipe, const ZhulingMaterials& cells);
  // One take-off for every filled slot of the part, in slot order.
  void SendTakeOffAll(int part) const;

  // ---- The windows ----

  // `slot` is the number of the slot that was touched.
  void OpenBag(int slot);
  void OpenTip(const ZhulingSpirit& spirit, ZhulingTipOpenType mode, std::optional<int> slot,
               float x);
  // For material cell `cell` (from 0) of that recipe.
  void OpenComposeList(int cell, const ZhulingComposeRow& recipe);
  void OpenAllAttr();
  void OpenSkillView(int type, Vec2 at);

  // The bag's spirits of that type and level that no material cell holds; none before the bag has
  // come or the synthesis tab is built.
  std::vector<ZhulingSpirit> GetComposeCandidates(int type, int level) const;

  int CheckZhuLingRemind(std::string_view remind_id) const;

 private:
  struct Windows;

  void RegisterMessages();
  void RegisterTour();
  void FlushBag(std::string_view key);

  EquipZhulingData data_;
  EquipZhulingView view_;
  std::unique_ptr<Windows> windows_;
  // Ends before the page object, whose pages it removes.
  Token pages_;
  Token tour_step_;
};

}  // namespace corvanth

#pragma once

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "features/social/marriage/couple_halo.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;

// A halo as the list shows it.
struct CoupleHaloEntry {
  int halo_type = 0;
  std::string halo_name;
  bool complete = false;
  int worn = 0;
};

// The couple's halos: each is lit icon by icon with shards, and once whole it can be worn, when
// the world draws it between the two partners.
class CoupleHaloPage : public TabPage {
 public:
  static constexpr float kRingRadius = 175;

  explicit CoupleHaloPage(CoupleHalo& halo) : halo_(halo) {}

  void SelectHalo(int halo_type);
  void OnClickActiveItemCallBack(int icon);
  void SendCoupleHaloOperaReq() const;
  int SelectedHalo() const { return halo_type_; }
  int SelectedIcon() const { return icon_; }

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void ReleaseCallBack() override;
  void CreateActiveItem();
  void FlushIconState();
  void FlushHaloActiveState();
  void FlushConsumeItemAndLabel();
  void OnClickToTotalAttr() const;

  CoupleHalo& halo_;
  int halo_type_ = 1;
  int icon_ = 1;
  Handle<ListView<CoupleHaloEntry>> list_;
  Handle<BaseCell> cell_;
  Handle<AnimateSprite> effect_;
};

}  // namespace corvanth

#pragma once

#include <array>
#include <string_view>

#include "base/handle.h"
#include "base/token.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BossData;
class LayoutPanel;

// A field ground on the painted world map: its button, the picture on it, and where it stands,
// in points from the map's bottom-left corner.
struct FieldMapPlace {
  int scene_id = 0;
  std::string_view button;
  std::string_view picture;
  float x = 0;
  float y = 0;
};

// The painted world map of the field grounds, two halves wide, with the number of bosses standing
// in each ground. The lobby has no tab for it, so it stands as a window of its own.
class BossFieldMapView : public XuiBaseView {
 public:
  static constexpr std::array<FieldMapPlace, 12> WORLDCFG = {{
      {101, "btn_caomiaocun", "btn_12", 127, 277},
      {102, "btn_lingxiaofeng", "btn_5", 242, 473},
      {103, "btn_lingyunpai", "btn_13", 377, 287},
      {104, "btn_kongsangling", "btn_6", 471, 85},
      {105, "btn_tianhushan", "btn_1", 632, 424},
      {130, "btn_silingyuan", "btn_7", 637, 247},
      {108, "btn_donghaigong", "btn_2", 865, 287},
      {109, "btn_nanjiang", "btn_4", 1047, 135},
      {110, "btn_siwangzhaoze", "btn_3", 1117, 326},
      {120, "btn_tiankongzhicheng", "btn_8", 1097, 495},
      {606, "btn_kunlunzhidian", "btn_9", 1560, 300},
      {607, "btn_fenghuozhidian", "btn_10", 1760, 470},
  }};

  explicit BossFieldMapView(BossData& data);

  // The count's markup of one ground, as it shows under its button.
  static std::string CountText(int count);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;

  void ScrollOver(float to);
  void FlushArrows();
  void FlushCounts();

  BossData& data_;
  std::array<Handle<LayoutPanel>, WORLDCFG.size()> places_;
  Token scrolling_;
};

}  // namespace corvanth

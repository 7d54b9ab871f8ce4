#include "features/arenas/kuafu_allday_map/kuafu_allday_map_finish.h"

#include "engine/nodes/sprite.h"
#include "features/arenas/kuafu_allday_map/kuafu_allday_map_data.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

// The painting stands in the left part of the finish plate.
constexpr float kPaintingAtWidth = 0.25F;

}  // namespace

KuafuAllDayMapFinish::KuafuAllDayMapFinish(const KuafuAllDayMapData& data)
    : XuiBaseView({.name = "KuafuAllDayMapFinish",
                   .config_tab = {{"kuafu_allday_map_ui_cfg", "layout_activity_finish"}},
                   .is_modal = true,
                   .is_any_click_close = true,
                   .is_async_load = false}),
      data_(data) {}

void KuafuAllDayMapFinish::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Node& plate = GetNode("layout_activity_finish");
  Sprite& painting = plate.Add<Sprite>();
  painting.SetName("img_role_painting");
  painting.SetScale(kPaintingScale);
  painting.SetPosition(
      {plate.ContentSize().width * kPaintingAtWidth, plate.ContentSize().height / 2});
  painting_ = painting;
  Flush();
}

void KuafuAllDayMapFinish::ShowIndexCallBack(int) {
  if (Sprite* painting = painting_.Get()) {
    painting->SetPicture(ResPath::GetPainting(RoleData::Vo().prof % 10));
  }
}

void KuafuAllDayMapFinish::OnFlush(const FlushRequests&, int) {
  const KuafuAllDayMapData::PlayerInfo info = data_.GetCrossBossPlayerInfo();
  if (info.score) Text("label_txt1_cont").Set(std::to_string(*info.score));
  if (info.honor) Text("label_txt3_cont").Set(std::to_string(*info.honor));
  if (info.elite_honor) Text("label_txt4_cont").Set(std::to_string(*info.elite_honor));
}

}  // namespace corvanth

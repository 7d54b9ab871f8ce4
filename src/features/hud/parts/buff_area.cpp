#include "features/hud/parts/buff_area.h"

#include <cmath>

#include "base/maths.h"
#include "base/status.h"
#include "base/timers.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/hud/mainui_data.h"
#include "features/social/rank/rank_api.h"
#include "framework/resources/res_path.h"
#include "framework/util/time_util.h"
#include "player/role/role_data.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"
#include "world/fight/fight_events.h"

namespace corvanth {
namespace {

constexpr float kRowPitch = 80;
constexpr float kTallestList = 300;  // Part of a fourth row shows that there are more.
constexpr float kPlateBelowList = 5;
// The counter's right part, beside the word on its picture.
constexpr Rect kCounterDigits{Vec2{56, 7}, Size{34, 20}};
constexpr double kClockInterval = 0.25;
constexpr double kTickTolerance = 1e-6;

std::vector<HudBuff> ShownBuffs() {
  std::vector<HudBuff> buffs;
  Hud::Instance().buffs.CallAll(buffs);
  return buffs;
}

}  // namespace

BuffCounter::BuffCounter()
    : HudPiece("layout_buff_counter"),
      number_(GetNode("btn_buffs")
                  .Add<NumberBar>(ResPath::GetMainuiRoot() + "num3_", NumberBarGravity::Center)) {
  number_.SetName("number_buffs");
  number_.SetFrame(kCounterDigits);
  number_.SetNumber(0);
}

void BuffCounter::OpenCallback() {
  GetScope() += GlobalEventSystem::Bind(ObjectEventType::FIGHT_EFFECT_CHANGE, [this](bool is_own) {
    if (is_own) Refresh();
  });
  GetScope() +=
      GlobalEventSystem::Bind(OtherEventType::WORLD_LEVEL_CHANGE, [this](int) { Refresh(); });
  GetScope() += RoleData::Instance().NotifyAttrChange(&RoleVo::vip_level, [this] { Refresh(); });
  GetScope() += RoleData::Instance().NotifyAttrChange(&RoleVo::level, [this] { Refresh(); });
}

void BuffCounter::Refresh() {
  SetVisible(MainuiData::CanShowPartsTopLeft());
  // A tap with nothing to list opens nothing.
  number_.SetNumber(static_cast<int64_t>(ShownBuffs().size()));
}

void MainuiBuffItem::OnFlush() {
  const HudBuff& buff = GetData().buff;
  const int type = buff.client_effect_type;
  Image("img_buff").SetPicture(type > 0 ? ResPath::GetBuff(type) : "");
  Rich("rich_desc").Set(buff.desc);
  UpdataNextTime();
  FlushScope() += GlobalTimerQuest::AddRunQuest([this] { UpdataNextTime(); }, kClockInterval);
}

// The time left steps once a whole second from the filling, and empties when the effect ends.
void MainuiBuffItem::UpdataNextTime() {
  const ListedBuff& row = GetData();
  const double since_filled = Status::NowTime() - row.filled_at;
  const double whole_seconds = std::floor(since_filled + kTickTolerance);
  const bool runs = row.buff.cd_time > 0 && since_filled + kTickTolerance < row.buff.cd_time;
  const int seconds = CeilToInt(row.buff.cd_time - whole_seconds);
  Text("lbl_time").Set(runs ? TimeUtil::FormatSecond(seconds) : "");
}

MainuiBuff::MainuiBuff()
    : HudPiece("layout_buffs"), list_(Place<ListView<MainuiBuffItem>>("ph_buff_list")) {
  SetVisible(false);
  // The rows stay as they are until the next opening fills them again.
  SetOnClick([this] { SetVisible(false); });
}

void MainuiBuff::BuffOpen() {
  std::vector<ListedBuff> rows;
  for (const HudBuff& buff : ShownBuffs()) rows.push_back({buff, Status::NowTime()});
  if (rows.empty()) return;
  list_.SetDataList(std::move(rows));
  SetVisible(true);
  OnResize();
}

// The plate and the list keep their top edge, and are as tall as the rows.
void MainuiBuff::OnResize() {
  HudPiece::OnResize();
  const float height = std::min(kTallestList, kRowPitch * static_cast<float>(list_.GetCount()));
  const auto shorten = [](Node& node, float to) {
    const Size room = node.Parent()->ContentSize();
    node.SetFrame({0, room.height - to, room.width, to});
  };
  shorten(list_, height);
  shorten(GetNode("img_buff_plate"), height + kPlateBelowList);
  GetNode("img_buff_plate").SetTouchEnabled(true);
}

}  // namespace corvanth

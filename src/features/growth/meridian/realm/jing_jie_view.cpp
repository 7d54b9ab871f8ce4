/*
 * Draws the current realm beside the next one and sends the promotion request. Each redraw reads
 * the level from the shared data and passes it through FlushCurrent, FlushNext and FlushEffect;
 * realm messages and bag changes both lead there. The click changes nothing locally: it repeats
 * the data's own check, sends the request, and the window moves on only when the server's realm
 * message arrives.
 */
#include "features/growth/meridian/realm/jing_jie_view.h"

#include <algorithm>
#include <cstdint>

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/growth/meridian/realm/jing_jie_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "JingJie";
constexpr double kEffectFrame = 0.15;
// The effect stands lower for the professions whose figures stand taller in it.
constexpr float kLowerFirstPair = 20;
constexpr float kLowerSecondPair = 140;

// Professions ending in 1 or 4 take the first effect, 2 or 3 the second.
bool IsFirstPair(int prof) {
  // Only the last digit counts: 14 gives 4 and the first pair, 32 gives 2 and the second.
  const int base = prof % 10;
  return base == 1 || base == 4;
}

std::string Plus(int64_t value) { return Format("+%d", value); }

}  // namespace

JingJieView::JingJieView(const JingJieData& data)
    : XuiBaseView({.view_name = std::string(GuideModuleName::JingJie),
                   .title = Lang(kModule, "Title"),
                   .config_tab = {{"jingjie_ui_cfg", "layout_jinjie"}},
                   .texture_path_list = {"res/xui/jingjie.png"}}),
      data_(data) {}

void JingJieView::LoadCallBack(int, int loaded_times) {
  // The cell, the click handler and the subscriptions are set up on the first load only; running
  // this again would place a second cell and subscribe twice.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetJingJie("img_title"));
  item_cell_ = Place<BaseCell>("ph_item");
  OnClick("btn_tisheng", [this] { OnClickTiSheng(); });
  UntilRelease() += data_.jingjie_info.Follow(*this);
  // The realm's rule redraws only on the realm message, which leaves the material count wrong
  // after a material is gained or spent with the window open; a change of the bag redraws too.
  UntilRelease() +=
      ItemData::Instance().NotifyDataChangeCallBack([this](const ItemChange&) { Flush(); });
}

void JingJieView::ReleaseCallBack() {
  // An empty effect_ is what makes FlushEffect create a new one, so both handles are cleared with
  // the nodes they point to.
  item_cell_ = {};
  effect_ = {};
}

void JingJieView::OnFlush(const FlushRequests&, int) {
  const int level = data_.GetJingJieLevel();
  FlushCurrent(level);
  FlushNext(data_.NextRow());
  FlushEffect(level);
}

// A realm that no row describes shows as none reached.
void JingJieView::FlushCurrent(int level) {
  // Level 0 means no realm yet, so it skips the look-up; the picture is then hidden and the three
  // bonuses read +0.
  const JingJieRow* row = level != 0 ? data_.SetJinJieInfoCfg(level) : nullptr;
  Show("img_jingjie1", row != nullptr);
  if (row)
    Image("img_jingjie1").SetPicture(ResPath::GetJingJie(Format("img_jingjielevel%d", level)));
  Text("lbl_zhanli").Set(Plus(row ? row->add_cap : 0));
  Text("lbl_gongji").Set(Plus(row ? row->gongji : 0));
  Text("lbl_hp").Set(Plus(row ? row->maxhp : 0));
}

void JingJieView::FlushNext(const JingJieRow* next) {
  Show("img_jingjie2", next != nullptr);
  // At the top realm there is no row to read, so the bonus labels say so and the function returns
  // before next is dereferenced.
  if (!next) {
    for (const std::string_view label : {"lbl_zhanli1", "lbl_gongji1", "lbl_hp1"}) {
      Text(label).Set(Lang("Common", "MaxLevel"));
    }
    return;
  }
  Image("img_jingjie2")
      .SetPicture(ResPath::GetJingJie(Format("img_jingjielevel%d", next->jingjie_level)));
  Text("lbl_zhanli1").Set(Plus(next->add_cap));
  Text("lbl_gongji1").Set(Plus(next->gongji));
  Text("lbl_hp1").Set(Plus(next->maxhp));
  const int64_t power = RoleData::Vo().capability;
  Label& power_line = Text("lbl_zhandouli");
  power_line.Set(Format("%s/%s", CommonDataManager::ConverMoney(power),
                        CommonDataManager::ConverMoney(next->cap_limit)));
  // The colour compares the raw numbers, not the converted texts. Power equal to the limit counts
  // as enough, as it does in CanPromote.
  power_line.SetColor(power < next->cap_limit ? COLOR3B::RED : COLOR3B::DARK_GREEN);
  item_cell_->SetData({.item_id = next->stuff_id, .num = 0, .is_bind = 0});
  const int64_t held = ItemData::Instance().GetItemNumInBagById(next->stuff_id);
  Label& stuff = Text("lbl_item_num");
  stuff.Set(Format("%d/%d", held, next->stuff_num));
  // Holding 5 of 5 is white and 4 of 5 is red, the same bound that CanPromote uses.
  stuff.SetColor(held < next->stuff_num ? COLOR3B::RED : COLOR3B::WHITE);
}

// Without a row for the realm shown, no effect plays.
void JingJieView::FlushEffect(int level) {
  // The effect belongs to the next realm, held at the top one: with 9 rows, level 0 plays row 1,
  // and levels 8 and 9 both play row 9. The sum is made in 64 bits so that it cannot overflow.
  const JingJieRow* row = data_.SetJinJieInfoCfg(
      static_cast<int>(std::min<int64_t>(int64_t{level} + 1, data_.SetMaxLevelup())));
  if (!row) {
    if (effect_) effect_->SetVisible(false);
    return;
  }
  const bool first_pair = IsFirstPair(RoleData::Vo().prof);
  if (!effect_) {
    Node& place = GetNode("ph_eff");
    // The effect is added to the placeholder's parent, so the placeholder's own position serves as
    // its coordinates. It is lowered by subtracting from y: at y 300 it stands at 280 for the
    // first pair and at 160 for the second.
    const Vec2 at = place.Position();
    const float lower = first_pair ? kLowerFirstPair : kLowerSecondPair;
    effect_ = RenderUnit::CreateEffect(std::nullopt, *place.Parent(),
                                       {.position = Vec2{at.x, at.y - lower}, .z_order = -1});
  }
  effect_->SetVisible(true);
  const AnimPath path = ResPath::GetEffectAnimPath(first_pair ? row->effect_1 : row->effect_2);
  // A redraw comes with every bag change, so an effect already playing the right animation is left
  // alone; otherwise it would start again each time.
  if (effect_->IsPlaying() && effect_->Path() == path) return;
  effect_->Play(path, {.frame_interval = kEffectFrame});
}

void JingJieView::OnClickTiSheng() {
  const JingJieRow* next = data_.NextRow();
  if (!next) return SysMsgCtrl::ErrorRemind(Lang("Marry", "BtnMaxLevel"));
  // One message covers too little material, too little power and role information that has not
  // come yet, since CanPromote returns false for all three.
  if (!data_.CanPromote()) return SysMsgCtrl::ErrorRemind(Lang("Common", "JingJieUpTip"));
  JingJieCtrl::SendJingJieUp(CS_ROLE_JINGJIE_OPERA::CS_ROLE_JINGJIE_OPERA_PROMOTE_LEVEL);
}

}  // namespace corvanth

/*
 * Draws the halo tab from the CoupleHalo model and turns taps into requests. The pair halo_type_
 * and icon_ is the shared state: the list sets the first through SelectHalo, the icons on the ring
 * set the second, and the flush methods draw the icons, the cost and the button from them. A tap
 * on the button changes nothing here; it sends a request, and the page draws whatever the model
 * then holds. Both selections count from 1 while the model counts icons from 0, hence the icon_ -
 * 1 where the model or the server is addressed.
 */
#include "features/social/marriage/couple_halo_page.h"

#include <cmath>
#include <numbers>

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/total_attr_tip_view.h"
#include "framework/constants/colors.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/item_data.h"
#include "ui/controls/desc_tip.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

namespace Req = QINGYUAN_COUPLE_HALO_REQ_TYPE;

constexpr std::string_view kModule = "CoupleHalo";
constexpr float kEffectScale = 0.5;
constexpr std::string_view kSelectedBg = "img9_123";
constexpr std::string_view kUnselectedBg = "img9_122";
constexpr double kFirstIconDegrees = 90;
constexpr double kIconStepDegrees = 45;

// The row has no selection effect of its own: its plate and the name's colour tell the chosen one.
void DrawHalo(RenderNode& row, const CoupleHaloEntry& entry) {
  const bool selected = row.IsSelect();
  row.Image("img_row_bg").SetPicture(ResPath::GetCommon(selected ? kSelectedBg : kUnselectedBg));
  row.Image("img_halo_head")
      .SetPicture(ResPath::GetMarryResPath(Format("halo_%d", entry.halo_type)));
  Label& name = row.Text("lbl_halo_name");
  name.Set(entry.halo_name);
  name.SetColor(selected ? COLOR3B::WHITE : COLOR3B::LIGHT_BROWN);
  row.Text("lbl_halo_state").Set(LangAt(kModule, "HaloState", entry.complete ? 1 : 0));
  // The stamp marks the halo worn, which need not be the one selected, so it is compared with
  // entry.worn and not with the row's selection.
  row.Show("img_select_stamp", entry.halo_type == entry.worn);
}

}  // namespace

void CoupleHaloPage::LoadCallBack() {
  // A page loaded again starts from the first halo and icon, not from the last ones chosen.
  halo_type_ = 1;
  icon_ = 1;
  list_ = Place<ListView<CoupleHaloEntry>>("ph_halo_list", DrawHalo);
  list_->SetSelectCallBack(
      [this](const CoupleHaloEntry& entry, int) { SelectHalo(entry.halo_type); });
  cell_ = Place<BaseCell>("ph_cell_item");
  // Created without an animation; SelectHalo supplies the one that belongs to the chosen halo.
  effect_ = RenderUnit::CreateEffect(std::nullopt, GetNode("ph_halo"), {.z_order = 200});
  effect_->SetScale(kEffectScale);
  CreateActiveItem();
  OnClick("btn_active", [this] { SendCoupleHaloOperaReq(); });
  OnClick("btn_tips",
          [] { DescTip::SetContent(Lang(kModule, "TipsText"), Lang(kModule, "TipsTitle")); });
  OnClick("btn_total_attr", [this] { OnClickToTotalAttr(); });
  UntilRelease() += halo_.info.Follow(*this);
  // The number of shards held can change without any news about halos, so a change in the bag
  // redraws the cost and the button by itself.
  UntilRelease() += ItemData::Instance().NotifyAnyChange([this] { FlushConsumeItemAndLabel(); });
}

void CoupleHaloPage::ReleaseCallBack() {
  list_ = {};
  cell_ = {};
  effect_ = {};
}

// Icon i stands at (90 + 45 i) degrees on the ring, so the first at 135 and each next one 45
// degrees further anticlockwise.
void CoupleHaloPage::CreateActiveItem() {
  const Size ring = GetNode("layout_halo_ring").ContentSize();
  for (int icon = 1; icon <= QINGYUAN_COUPLE_HALO_MAX_ACTIVE_LIMIT; ++icon) {
    // For icon 2 this is 90 + 45 * 2 = 180 degrees: the cosine is -1 and the sine 0, so it stands
    // 175 points left of the ring's centre, level with it.
    const double radians = (kFirstIconDegrees + kIconStepDegrees * icon) * std::numbers::pi / 180.0;
    GetNode(Format("layout_icon_%d", icon))
        .SetPosition({static_cast<float>(ring.width / 2 + kRingRadius * std::cos(radians)),
                      static_cast<float>(ring.height / 2 + kRingRadius * std::sin(radians))});
    Image(Format("img_icon_%d", icon)).SetGray(true);
    OnClick(Format("layout_icon_%d", icon), [this, icon] { OnClickActiveItemCallBack(icon); });
  }
}

void CoupleHaloPage::OnFlush(const FlushRequests&) {
  FlushIconState();
  FlushHaloActiveState();
  FlushConsumeItemAndLabel();
}

void CoupleHaloPage::SelectHalo(int halo_type) {
  halo_type_ = halo_type;
  // halo_type_ must be set before this call, because the callback redraws the cost for the halo
  // and icon together.
  OnClickActiveItemCallBack(1);
  FlushIconState();
  if (!effect_) return;
  // A halo without an effect of its own shows none, rather than the one chosen before it.
  const std::optional<int> effect = halo_.GetHaloEffectResID(halo_type);
  if (!effect) return effect_->Stop();
  effect_->Play(ResPath::GetEffectAnimPath(*effect), {.frame_interval = FrameTime::ModuleEffect});
}

void CoupleHaloPage::OnClickActiveItemCallBack(int icon) {
  // icon_ is the only record of which frame is lit, so the old frame is hidden before icon_ moves.
  // Tapping the selected icon again hides and shows the same frame.
  Show(Format("img_select_effec_%d", icon_), false);
  icon_ = icon;
  Show(Format("img_select_effec_%d", icon_), true);
  FlushConsumeItemAndLabel();
}

void CoupleHaloPage::FlushIconState() {
  // Until the flags are known the icons keep the look they have, at first the grey set by
  // CreateActiveItem.
  if (!halo_.GetActiveStatusListByIndex(halo_type_)) return;
  for (int icon = 1; icon <= QINGYUAN_COUPLE_HALO_MAX_ACTIVE_LIMIT; ++icon) {
    Image(Format("img_icon_%d", icon)).SetGray(!halo_.IsIconActive(halo_type_, icon - 1));
  }
}

void CoupleHaloPage::FlushHaloActiveState() {
  const int count = halo_.GetHaloMaxNum();
  if (count <= 0) return;
  std::vector<CoupleHaloEntry> entries;
  // The halo's name is read from the row of its icon 0. Each entry also carries the worn type,
  // because DrawHalo sees nothing but its entry.
  for (int type = 1; type <= count; ++type) {
    entries.push_back({.halo_type = type,
                       .halo_name = halo_.GetHaloConsumeItemCfg(type, 0).halo_name,
                       .complete = halo_.IsComplete(type),
                       .worn = halo_.GetEquipedHalo()});
  }
  // Read before the new data goes in. Only a list with no selection yet is sent to its first row,
  // so a later flush does not take the player away from the halo being viewed.
  const bool first = !list_->GetSelectIndex();
  list_->SetDataList(std::move(entries));
  if (first) list_->SelectIndex(1);
}

void CoupleHaloPage::FlushConsumeItemAndLabel() {
  const CoupleHaloRow& row = halo_.GetHaloConsumeItemCfg(halo_type_, icon_ - 1);
  // A halo_type of 0 is the empty record the model returns when the table has no such icon.
  if (row.halo_type == 0) return;
  const int64_t held = ItemData::Instance().GetItemNumInBagById(row.stuff_id);
  Label& count = Text("label_consume_item");
  count.Set(Format("%d/%d", held, row.stuff_count));
  count.SetColor(held >= row.stuff_count ? COLOR3B::DARK_GREEN : COLOR3B::DARK_RED);
  cell_->SetData({.item_id = row.stuff_id, .num = 1});
  Text("lbl_halo_one_cap").Set(row.per_zhanli > 0 ? Format("%d", row.per_zhanli) : "");
  // The cost above needs only the table and the bag; the button also needs the server's flags, so
  // it waits for them.
  if (!halo_.GetActiveStatusListByIndex(halo_type_) || halo_.GetHaloMaxNum() <= 0) return;
  PushButton& button = Button("btn_active");
  // With flags {1, 0, 1} the halo is not complete: icon 1 reads flag 0 of the list, which is 1,
  // and disables the button, while icon 2 reads a 0 and offers activation. Once no 0 is left, the
  // button serves the whole halo whichever icon is selected.
  const bool complete = halo_.IsComplete(halo_type_);
  Show("ph_cell_item", !complete);
  Show("label_consume_item", !complete);
  if (complete) {
    button.SetCaption(
        Lang(kModule, halo_type_ == halo_.GetEquipedHalo() ? "HasSelect" : "ImageSelect"));
    button.SetEnabled(true);
  } else if (halo_.IsIconActive(halo_type_, icon_ - 1)) {
    button.SetCaption(Lang("Role", "HadActive"));
    button.SetEnabled(false);
  } else {
    button.SetCaption(Lang("Common", "Activate"));
    button.SetEnabled(true);
  }
}

// A whole halo is worn, again if it is worn already; otherwise the selected icon is lit.
void CoupleHaloPage::SendCoupleHaloOperaReq() const {
  if (halo_.IsComplete(halo_type_)) {
    return CoupleHalo::SendQingyuanCoupleHaloOperaReq(
        {.req_type = Req::QINGYUAN_COUPLE_REQ_TYPE_EQUIP, .param_1 = halo_type_});
  }
  CoupleHalo::SendQingyuanCoupleHaloOperaReq(
      {.req_type = Req::QINGYUAN_COUPLE_REQ_TYPE_ACTIVITE_ICON,
       .param_1 = halo_type_,
       .param_2 = icon_ - 1});
}

void CoupleHaloPage::OnClickToTotalAttr() const {
  // The sum covers the lit icons of all halos in the table, not just the selected halo.
  MarryCtrl::Instance().OpenTotalTipView(
      {.attr = halo_.GetTotalAttr(), .title = Lang(kModule, "TotalAttr"), .model = true});
}

}  // namespace corvanth

/*
 * Shows the stamp's appearances as a list with a moving preview of the chosen one, and asks the
 * server to wear it. Choosing a row stores it in data_, plays its effect and flushes the page. The
 * button sends a request and changes nothing here; the answer comes back as a change of the main
 * role's record, which flushes the page again.
 */
#include "features/social/marriage/love_stamp_look_page.h"

#include <memory>

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/social/marriage/love_stamp_page.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "ui/controls/desc_tip.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Marry";

bool Worn(const LoveStampImgRow& row) { return row.img_id == RoleData::Vo().love_stamp_img_id; }

}  // namespace

void LoveStampLookItem::OnFlush() {
  const LoveStampImgRow& row = GetData();
  Image("img_pic").SetPicture(Format("res/xui/marry/choose_mark_%d.png", row.img_id));
  // Gray while the stamp's level is below the one that unlocks the row: a row for level 3 is gray
  // at level 2 and coloured from 3 on.
  Image("img_pic").SetGray(row.img_active_level > stamp_.Level());
  Show("img_stamp", Worn(row));
  Text("lbl_name").Set(row.img_name);
  Text("lbl_jie").Set(Lang("Common", "Jie", row.img_active_level));
  ShowChosen(IsSelect());
}

// Redraws just the plate and the name's colour; OnFlush applies the same state, so refilling the
// list keeps the mark.
void LoveStampLookItem::OnSelectChange(bool selected) { ShowChosen(selected); }

void LoveStampLookItem::ShowChosen(bool chosen) {
  Image("img9_item_bg").SetPicture(ResPath::GetCommon(chosen ? "img9_123" : "img9_122"));
  Text("lbl_name").SetColor(chosen ? COLOR3B::WHITE : COLOR3B::LIGHT_BROWN);
}

void LoveStampLookPage::LoadCallBack() {
  list_ = Place<ListView<LoveStampLookItem>>("ph_select_mark_list");
  list_->SetRowFactory([this] { return std::make_unique<LoveStampLookItem>(stamp_); });
  list_->SetSelectCallBack(
      [this](const LoveStampImgRow& row, int) { SelectPListItemCallBack(row); });
  list_->SetDataList(stamp_.GetImgAllInfo());
  list_->SelectIndex(1);
  OnClick("btn_select_mark_huanhua", [this] { OnClickBtnHuanhua(); });
  OnClick("btn_mark_tips",
          [] { DescTip::SetContent(Lang(kModule, "MarkAfterTips"), Lang(kModule, "MarkTips")); });
  UntilRelease() += stamp_.info.Follow(*this);
  UntilRelease() +=
      RoleData::Instance().NotifyAttrChange(&RoleVo::love_stamp_img_id, [this] { Flush(); });
}

void LoveStampLookPage::ReleaseCallBack() {
  list_ = {};
  // Without a stored row the flush and the button's handler both stop early.
  data_.reset();
  preview_ = {};
}

void LoveStampLookPage::SelectPListItemCallBack(const LoveStampImgRow& row) {
  // Holds a copy, so the choice does not depend on the list's data, which every flush sets anew.
  data_ = row;
  // The effect is made at the first choice and reused. Bob runs with its creation alone, since
  // running it per choice would add another endless movement each time.
  if (!preview_) {
    preview_ = RenderUnit::CreateEffect(std::nullopt, GetNode("ph_mark_preview"));
    LoveStampPage::Bob(*preview_);
  }
  preview_->Play(ResPath::GetEffectAnimPath(LoveStampPage::kEffectBase + row.img_id));
  Text("lbl_mark_name").Set(row.img_name);
  Flush();
}

void LoveStampLookPage::OnFlush(const FlushRequests&) {
  // Refilled even before a choice, because gray pictures and the worn mark depend on the level and
  // the role, not on the rows.
  if (list_) list_->SetDataList(stamp_.GetImgAllInfo());
  if (!data_) return;
  // Enabled for an appearance that is unlocked and not already worn.
  Button("btn_select_mark_huanhua")
      .SetEnabled(data_->img_active_level <= stamp_.Level() && !Worn(*data_));
}

void LoveStampLookPage::OnClickBtnHuanhua() const {
  if (!data_) return;
  LoveStamp::SendLoveStampUpStarReq(LoveStampOperaType::LOVE_STAMP_OPERA_TYPE_USE_IMG,
                                    data_->img_id);
}

}  // namespace corvanth

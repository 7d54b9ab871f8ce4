#include "features/social/marriage/love_stamp_look_page.h"

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/social/marriage/love_stamp_page.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "ui/controls/desc_tip.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Marry";

bool Worn(const LoveStampImgRow& row) { return row.img_id == RoleData::Vo().love_stamp_img_id; }

}  // namespace

void LoveStampLookPage::LoadCallBack() {
  list_ = Place<ListView<LoveStampImgRow>>(
      "ph_select_mark_list", [this](RenderNode& item, const LoveStampImgRow& row) {
        item.Image("img_pic").SetPicture(Format("res/xui/marry/choose_mark_%d.png", row.img_id));
        item.Image("img_pic").SetGray(row.img_active_level > stamp_.Level());
        item.Show("img_stamp", Worn(row));
        item.Text("lbl_name").Set(row.img_name);
        item.Text("lbl_jie").Set(Lang("Common", "Jie", row.img_active_level));
      });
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
  data_.reset();
  preview_ = {};
}

void LoveStampLookPage::SelectPListItemCallBack(const LoveStampImgRow& row) {
  data_ = row;
  if (!preview_) {
    preview_ = RenderUnit::CreateEffect(std::nullopt, GetNode("ph_mark_preview"));
    LoveStampPage::Bob(*preview_);
  }
  preview_->Play(ResPath::GetEffectAnimPath(LoveStampPage::kEffectBase + row.img_id));
  Text("lbl_mark_name").Set(row.img_name);
  Flush();
}

void LoveStampLookPage::OnFlush(const FlushRequests&) {
  if (list_) list_->SetDataList(stamp_.GetImgAllInfo());
  if (!data_) return;
  Button("btn_select_mark_huanhua")
      .SetEnabled(data_->img_active_level <= stamp_.Level() && !Worn(*data_));
}

void LoveStampLookPage::OnClickBtnHuanhua() const {
  if (!data_) return;
  LoveStamp::SendLoveStampUpStarReq(LoveStampOperaType::LOVE_STAMP_OPERA_TYPE_USE_IMG,
                                    data_->img_id);
}

}  // namespace corvanth

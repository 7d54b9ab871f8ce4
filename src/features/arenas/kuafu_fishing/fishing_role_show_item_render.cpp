#include "features/arenas/kuafu_fishing/fishing_role_show_item_render.h"

#include <algorithm>

#include "features/arenas/kuafu_fishing/fishing_ctrl.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

constexpr int kMirroredFromSlot = 3;
// The figure sits on its base, its name just above its head. Centred 76 up, as the plain places
// have it, only a figure of one height would stand on the base; ours are not all that height, so
// each stands with its foot there.
constexpr Vec2 kMirroredFigure{100, 40};
constexpr Vec2 kMirroredSteal{210, 115};
constexpr Vec2 kFigure{160, 40};
constexpr Vec2 kSteal{50, 115};
constexpr float kFloatBelowName = 20;
// These base professions fish as the boy.
constexpr int kBoyProfs[] = {1, 4};

}  // namespace

FishingRoleShowItemRender::FishingRoleShowItemRender() = default;

FishingRoleShowItemRender::~FishingRoleShowItemRender() = default;

void FishingRoleShowItemRender::CreateChild() {
  Show("img_role_show", false);
  Show("lbl_name", false);
  Show("layout_tou", false);
  OnClick("layout_tou", [this] { OnClickBtnTou(); });
}

void FishingRoleShowItemRender::SetImgScaleX(int slot) {
  const bool mirrored = slot >= kMirroredFromSlot;
  Image("img_role_show").SetFlipX(mirrored);
  Image("img_bottom_bg").SetFlipX(mirrored);
  Node& figure = Image("img_role_show");
  Node& steal = GetNode("layout_tou");
  figure.SetAnchor({0.5F, 0});
  steal.SetAnchor({0.5F, 0.5F});
  figure.SetPosition(mirrored ? kMirroredFigure : kFigure);
  steal.SetPosition(mirrored ? kMirroredSteal : kSteal);
}

void FishingRoleShowItemRender::OnFlush() {
  if (!HasData()) {
    Show("img_role_show", false);
    Show("lbl_name", false);
    Show("layout_tou", false);
    return;
  }
  const FishingRandUser& user = GetData();
  Show("img_role_show", true);
  Show("lbl_name", true);
  Show("layout_tou", !FishingData::Instance().StealsUsedUp());
  Text("lbl_name").Set(user.user_name);
  const int base = RoleData::GetRoleBaseProf(user.prof).base;
  const bool boy =
      std::find(std::begin(kBoyProfs), std::end(kBoyProfs), base) != std::end(kBoyProfs);
  Image("img_role_show").SetPicture(ResPath::GetFishing(boy ? "fisher_boy" : "fisher_girl"));
}

void FishingRoleShowItemRender::SetItemFloatingText(int fish_type) {
  const FishRow* row = FishingData::Instance().GetFishTypeCfg(fish_type);
  if (row == nullptr) return;
  Label& name = Text("lbl_name");
  const Size size = name.ContentSize();
  SysMsgCtrl::FloatingText(name, row->name + "1", Vec2{size.width / 2, -kFloatBelowName});
}

void FishingRoleShowItemRender::OnClickBtnTou() {
  if (!HasData()) return;
  if (!alert_) alert_ = std::make_unique<Alert>(AlertOptions{.text = Lang("Fishing", "StealTip1")});
  const int64_t uuid = GetData().uuid;
  alert_->SetOkFunc([uuid] { FishingCtrl::Instance().OnStealFishReqResult(uuid); });
  alert_->Open();
}

}  // namespace corvanth

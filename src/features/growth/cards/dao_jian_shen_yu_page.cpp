/*
 * Runs the card tab: it fills the group selectors and combination list, shows the buy glows and
 * answers taps. Loading places the lists, wires the buttons and connects Flush to the controller's
 * changed signal. The page holds no card state itself: a tap writes the current group into the
 * shared data, and the next flush reads it back from there. Release lets go of the handles that
 * loading filled.
 */
#include "features/growth/cards/dao_jian_shen_yu_page.h"

#include "base/maths.h"
#include "engine/nodes/animate_sprite.h"
#include "features/growth/cards/card_buy_views.h"
#include "features/growth/cards/dao_jian_shen_yu_ctrl.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "DaoJianShenYu";

}  // namespace

void DaoJianShenYuPage::InitDaoJianShenYu() {
  selectors_ = Place<ListView<CardSelectItemRender>>("ph_card_select_item");
  selectors_->SetRowFactory([this] { return std::make_unique<CardSelectItemRender>(data_); });
  selectors_->SetSelectCallBack([this](const CardzuState&, int index) { OnSelectGroup(index); });
  joins_ = Place<ListView<CardJoinItemRender>>("ph_card_right_list");
  joins_->SetRowFactory([this] { return std::make_unique<CardJoinItemRender>(data_); });
  OnClick("layout_card_make", [] { DaoJianShenYuCtrl::Instance().OpenCardGroupView(); });
  OnClick("layout_make_lingli", [] { DaoJianShenYuCtrl::Instance().OpenBuyView(); });
  OnClick("btn_tips", [] {
    DescTip::SetContent(Lang(kModule, "HowToPlayCardZu"), Lang(kModule, "HowToPlay"));
  });
  Node& spot = GetNode("img_glow_spot");
  // The glows share one position under the spot's parent, so what the player sees there depends on
  // the visibility FlushGlows gives each of them.
  for (Handle<AnimateSprite>& glow : glows_) {
    glow = RenderUnit::CreateEffect(kBuyGlow, *spot.Parent(),
                                    {.position = spot.Position(), .frame_interval = kBuyGlowFrame});
  }
  UntilRelease() += DaoJianShenYuCtrl::Instance().changed.Connect([this] { Flush(); });
}

void DaoJianShenYuPage::FlushDaoJianShenYu() {
  std::vector<CardzuState> states;
  // The map yields ids in ascending order, so with groups 0 to 3 present selector 1 stands for
  // group 0. OnSelectGroup relies on this mapping.
  for (const auto& [id, state] : data_.GetCardzuActiveState()) {
    if (id >= 0 && id < DaoJianShenYuData::kGroups) states.push_back(state);
  }
  selectors_->SetDataList(states);
  const int group = data_.GetCurGroupId();
  joins_->SetDataList(data_.GetXianJianCardJoinCfg(group));
  FlushGlows();
}

// Only groups 0 to 3 have a glow; a group the server leaves out keeps its glow as it was.
void DaoJianShenYuPage::FlushGlows() {
  for (const auto& [group, draws] : data_.GetBindGoldBuyCount()) {
    if (group < 0 || group >= DaoJianShenYuData::kGroups) continue;
    if (AnimateSprite* glow = glows_[static_cast<size_t>(group)].Get()) {
      glow->SetVisible(data_.CanGlow(group));
    }
  }
}

bool DaoJianShenYuPage::IsGlowShown(int group) const {
  const AnimateSprite* glow =
      At(glows_, group) ? glows_[static_cast<size_t>(group)].Get() : nullptr;
  return glow && glow->IsVisible();
}

void DaoJianShenYuPage::DeleteDaoJianShenYu() {
  selectors_ = nullptr;
  joins_ = nullptr;
  for (Handle<AnimateSprite>& glow : glows_) glow = nullptr;
}

void DaoJianShenYuPage::OnSelectGroup(int index) {
  // Selectors and the data's current index count from 1, group ids from 0: a tap on selector 3
  // asks for group 2.
  const int group = index - 1;
  if (!data_.IsGroupOpen(group)) {
    SysMsgCtrl::ErrorRemind(Lang(kModule, "FormerNoEnoughCondition"));
    // A refused tap leaves the current group unchanged and returns before the pop-ups are touched.
    selectors_->FlushAllItems();
    return;
  }
  if (index != data_.GetCurSecCardzuIndex()) {
    data_.SetCurSecCardzuIndex(index);
    Flush();
  } else {
    selectors_->FlushAllItems();
  }
  // Reached by a tap on the current group as well, so the pop-up texts are renewed even when the
  // group did not change.
  DaoJianShenYuCtrl& ctrl = DaoJianShenYuCtrl::Instance();
  ctrl.BuyView().SetDescribeString(Lang(kModule, "BuyDesc", LangAt(kModule, "CardZuName", index)));
  ctrl.FlushDisassembleView();
}

}  // namespace corvanth

/*
 * Registers the spirit, suit and synthesis tabs with the forging window and lets side windows ask
 * what is chosen on two of them. The state lives in the pages; the view holds only bare pointers
 * to them, so each getter tests its pointer first and answers nothing while no page is there.
 * Opening and redrawing go through EquipmentCtrl and are dropped when it has no instance.
 */
#include "features/growth/equip_zhuling/equip_zhuling_view.h"

#include "features/growth/equip_zhuling/zhuling_compose_page.h"
#include "features/growth/equip_zhuling/zhuling_spirit_page.h"
#include "features/growth/equip_zhuling/zhuling_suit_page.h"
#include "features/growth/equipment/equipment_ctrl.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/remind/remind_id.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

// The forging window numbers its tabs group * 10 + place.
constexpr int kTabsPerGroup = 10;

// Integer division finds the group: a tab numbered 31 gives 31 / 10 = 3, so its label is looked up
// under TabSub3 at 31 and its group name under TabGrop at 3.
TabSpec SpiritTab(int index, PageFactory page, std::string root, std::string_view remind_id = {}) {
  return {.index = index,
          .label = LangAt("Equip", Format("TabSub%d", index / kTabsPerGroup), index),
          .group = LangAt("Equip", "TabGrop", index / kTabsPerGroup),
          .page = std::move(page),
          .config_tab = {{"equipzhuling_ui_cfg", std::move(root)}},
          .remind_id = std::string(remind_id)};
}

}  // namespace

// Two page factories capture this and hand the view to their pages by reference, so the view must
// outlive the returned token and the pages built meanwhile.
Token EquipZhulingView::AddPages() {
  const std::string window(GuideModuleName::Equipment);
  auto tabs = std::make_shared<Scope>();
  *tabs += TabRegistry::AddPage(
      window, SpiritTab(
                  kSpiritTab, [this] { return std::make_shared<ZhulingSpiritPage>(*this); },
                  "layout_zhuling", RemindId::equipment_zhuling_zb));
  *tabs += TabRegistry::AddPage(
      window, SpiritTab(kSuitTab, PageOf<ZhulingSuitPage>(), "layout_zhuling_suit"));
  *tabs += TabRegistry::AddPage(
      window, SpiritTab(
                  kComposeTab, [this] { return std::make_shared<ZhulingComposePage>(*this); },
                  "layout_zhuling_compose"));
  // The lambda shares ownership of the scope and keeps it alive after this method returns; ending
  // the token unregisters the three tabs together.
  return Token::OnEnd([tabs] { tabs->Clear(); });
}

void EquipZhulingView::OpenTab(int tab) {
  if (EquipmentCtrl* forge = EquipmentCtrl::TryInstance()) forge->Open(tab);
}

void EquipZhulingView::Flush(int tab, std::string_view key) {
  if (EquipmentCtrl* forge = EquipmentCtrl::TryInstance()) forge->Flush({tab}, key);
}

std::optional<int> EquipZhulingView::GetZhuLiungSelectIndex() const {
  return spirit_page_ ? spirit_page_->SelectedPart() : std::nullopt;
}

std::optional<ZhulingComposeRow> EquipZhulingView::GetEquipZhuGetSelectItem() const {
  return compose_page_ ? compose_page_->SelectedRecipe() : std::nullopt;
}

// An empty list means that the page exists but holds no spirit, which differs from nullopt.
std::optional<std::vector<int>> EquipZhulingView::GetEquipZhuGetStuffCellList() const {
  if (!compose_page_) return std::nullopt;
  return compose_page_->PlacedGrids();
}

void EquipZhulingView::PutMaterial(int cell, const ZhulingSpirit& spirit) const {
  if (compose_page_) compose_page_->PutMaterial(cell, spirit);
}

}  // namespace corvanth

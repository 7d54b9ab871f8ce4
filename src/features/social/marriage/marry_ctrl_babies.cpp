// The couple's babies on the marriage controller: the baby tab, the two pages of the born babies
// that join the window without tabs, the baby reminder, and the look of the baby that follows a
// role in the world.

#include "features/social/marriage/baby_bless_page.h"
#include "features/social/marriage/baby_guard_sprite_page.h"
#include "features/social/marriage/baby_rename_view.h"
#include "features/social/marriage/marry_baby_page.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "world/objects/object_services.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Marry";
constexpr std::string_view kLayouts = "marry_baby_ui_cfg";
constexpr int kBlessTab = MARRY_EXTRA_TAB::BLESS_SPRITE;
constexpr int kGuardSpriteTab = MARRY_EXTRA_TAB::GUARD_SPRITE;
// Nothing in play opens the baby rename; the console's route does.
constexpr std::string_view kRenameRoute = "marry_baby_rename";

// Tabs count from 1 and the list from 0, so tab 1 reads names[0]. Tab 0 would turn into a huge
// unsigned place, which fails the size test just as a tab past the end does, and the label comes
// back empty.
std::string TabName(int tab) {
  const std::vector<std::string> names = LangList(kModule, "TabGrop");
  const size_t place = static_cast<size_t>(tab - 1);
  return place < names.size() ? names[place] : std::string();
}

}  // namespace

// The pages, the reminder and the world look all work on data_.babies by reference, not on copies,
// so what the two message handlers store is what they read next.
void MarryCtrl::RegisterBabies() {
  MarryBabyData& babies = data_.babies;
  RegisterProtocol<CSBabyOperaReq>();
  RegisterProtocol<CSBabyRenameReq>();
  RegisterProtocol(&MarryCtrl::OnBabyAllInfo);
  RegisterProtocol(&MarryCtrl::OnBabyInfo);
  RegisterMirror(babies.born);
  scope_ += TabRegistry::AddPage(std::string(GuideModuleName::Marry),
                                 {.index = MARRY_TAB_TYPE::BB,
                                  .label = TabName(MARRY_TAB_TYPE::BB),
                                  .page = PageOf<MarryBabyPage>(std::ref(babies)),
                                  .config_tab = {{std::string(kLayouts), "layout_baby"}},
                                  .remind_id = std::string(RemindId::marry_baby)});
  // The callback works the reminder out from the babies at the moment it runs, which is why the
  // handlers below store the new state before they call DoRemind.
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::marry_baby,
                                                 [&babies] { return babies.GetBabyRemind(); });
  // Turns the id of the baby in use into its image and name through the name table. An id without
  // a row gives nullopt, so whoever asks must be ready to get no look.
  scope_ += ObjectServices::Instance().baby_look.Provide(
      [&babies](int use_baby_id) -> std::optional<BabyLook> {
        const BabyNameRow* row = babies.GetBabyNameCfgByUseId(use_baby_id);
        if (!row) return std::nullopt;
        return BabyLook{.appe_image_id = row->appe_image_id, .baby_name = row->baby_name};
      });

  // Both pages take their layouts from the same config, so the lambda fixes kLayouts and leaves
  // the rest to AddExtraTab, which also adds the route and the tour stop.
  const auto add = [this](std::string_view route, int tab, std::string label, PageFactory page,
                          std::string_view layout) {
    AddExtraTab(route, tab, std::move(label), std::move(page), kLayouts, layout);
  };
  add(GuideModuleName::MarryBlessSprite, kBlessTab, Lang(kModule, "BabyBlessTitle"),
      PageOf<BabyBlessPage>(std::ref(babies)), "layout_baby_bless");
  add(GuideModuleName::MarryGuardSprite, kGuardSpriteTab, Lang(kModule, "GuardSpriteTitle"),
      PageOf<BabyGuardSpritePage>(std::ref(babies)), "layout_baby_guide_sprite");

  // Built before the tour stop below, which dereferences the pointer at once; the route's lambda
  // reaches it only when it runs.
  baby_rename_view_ = std::make_unique<BabyRenameView>(babies);
  scope_ += FunOpen::Instance().RegisterRoute(
      kRenameRoute, [this](std::optional<int>, const RouteParams&) { OpenRenameView(); });
  scope_ += Tour::Add(*baby_rename_view_, [this] { OpenRenameView(); });
}

void MarryCtrl::OpenRenameView() { baby_rename_view_->Open(); }

void MarryCtrl::SendBabyRenameReq(int index, const std::string& name) {
  Send(CSBabyRenameReq{.index = index, .name = name});
}

void MarryCtrl::SendBabyOperaReq(int opera_type, int param_1, int param_2) {
  Send(CSBabyOperaReq{.opera_type = opera_type, .param_1 = param_1, .param_2 = param_2});
}

// The page is looked up anew for each result, since it may not be built at that moment; the result
// is then dropped.
void MarryCtrl::OnBabyUpgradeResult(int result) {
  if (auto* page = view_->FindPage<MarryBabyPage>(MARRY_TAB_TYPE::BB)) {
    page->OnBabyUpgradeResult(result);
  }
}

// The first list also names the items whose count moves the baby reminder, and with it the ring
// material's reminder starts to follow the bag.
void MarryCtrl::OnBabyAllInfo(const SCBabyAllInfo& info) {
  // Stored first: the redraw, the item list for the reminder and the reminder itself all read the
  // babies afterwards.
  data_.babies.SetBabyTypeList(info);
  view_->Flush(MARRY_TAB_TYPE::BB);
  // Later lists find the token active and skip this, so both item reminders are registered once
  // and keep the items named at that time.
  if (!baby_item_remind_.Active()) {
    baby_item_remind_ = Remind::Instance().RegisterOneItemRemind(
        data_.babies.GetBabyItemListRemind(), RemindId::marry_baby);
    ring_item_remind_ = Remind::Instance().RegisterOneItemRemind(
        data_.ring_rules.GetHunJieItemList(), RemindId::marry_hunjie);
  }
  Remind::Instance().DoRemind(RemindId::marry_baby);
}

// Updates a single baby and refreshes the tab and the reminder. The item reminders are left alone
// here; they wait for a full list.
void MarryCtrl::OnBabyInfo(const SCBabyInfo& info) {
  data_.babies.SetOneBabyInfo(info);
  view_->Flush(MARRY_TAB_TYPE::BB);
  Remind::Instance().DoRemind(RemindId::marry_baby);
}

}  // namespace corvanth

#include "features/growth/meridian/meridian_view.h"

#include "engine/nodes/sprite.h"
#include "features/growth/meridian/meridian_ctrl.h"
#include "features/growth/meridian/meridian_gengu_page.h"
#include "features/growth/meridian/meridian_jiezhen_page.h"
#include "features/growth/meridian/meridian_tips_view.h"
#include "features/growth/meridian/meridian_train_page.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/remind/remind_id.h"
#include "player/shop/operate_results.h"
#include "ui/controls/common_bar.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Meridian";
constexpr std::string_view kLayouts = "meridian_ui_cfg";
// The window wears the HUD's meridian icon at the left end of its title plate.
constexpr std::string_view kTopIcon = "btn_meridian_top";
constexpr float kTopIconInset = 6;

// The window's own three tabs, the only ones on its bar. The transformation, crystal and mitama
// pages plug into the window off the bar: their routes and the tour open them.
std::vector<TabSpec> Tabs(MeridianData& data, MeridianPageState& state) {
  return {{.index = MeridianView::JM,
           .label = LangAt(kModule, "TabGrop", 1),
           .page = PageOf<MeridianTrainPage>(std::ref(data)),
           .config_tab = {{std::string(kLayouts), "layout_jingmai"}},
           .remind_id = std::string(RemindId::meridian_jingmai)},
          {.index = MeridianView::GG,
           .label = LangAt(kModule, "TabGrop", 2),
           .page = PageOf<MeridianGenguPage>(std::ref(data), std::ref(state)),
           .config_tab = {{std::string(kLayouts), "layout_gengu"}},
           .remind_id = std::string(RemindId::meridian_gengu)},
          {.index = MeridianView::JZ,
           .label = LangAt(kModule, "TabGrop", 3),
           .page = PageOf<MeridianJieZhenPage>(std::ref(data)),
           .config_tab = {{std::string(kLayouts), "layout_jiezhen"}},
           .remind_id = std::string(RemindId::meridian_jiezhen)}};
}

}  // namespace

MeridianView::MeridianView(MeridianData& data)
    : TabbedView({.view_name = std::string(GuideModuleName::Meridian),
                  .title = Lang(kModule, "Title"),
                  .texture_path_list = {"res/xui/meridian.png"},
                  .def_index = JM},
                 Tabs(data, state_)) {}

void MeridianView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetMeiridian("t_meridian"));
  if (Node* plate = GetRootNode()->FindByName("layout_commmon_panel3")) {
    Sprite& icon = RenderUnit::CreateImageInLayout({kTopIconInset, plate->ContentSize().height / 2},
                                                   ResPath::GetMainui(kTopIcon), *plate);
    icon.SetName("img_top_icon");
  }
  CommonBar::AddTo(*GetRootNode(), {"gold"});
  UntilRelease() += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::Meridian,
      [this](std::string_view ui_name, const GuideTargets::Params& params) {
        return GetGuideUiCallBack(ui_name, params);
      });
}

// Every tab shown starts its purchases afresh: nothing is bought unasked.
void MeridianView::ShowIndexCallBack(int) {
  QuickBuy::SetAutoBuyFlag(false);
  state_.auto_stuff = 0;
}

void MeridianView::OpenTrainingTitles() {
  MeridianCtrl::Instance().GetTipsView().OpenFor(MeridianTipsView::JINGMAI);
}

std::optional<GuideTarget> MeridianView::GetGuideUiCallBack(std::string_view ui_name,
                                                            const GuideTargets::Params& params) {
  if (ui_name == GuideUIName::Tab && GetTabbar() && !params.empty()) {
    return TabGuideTarget(*this, params);
  }
  if (ui_name == GuideUIName::UpJingmaitBtn) {
    // Only while the training page is in view: a loaded page behind another tab would have the
    // tutorial point at a button the player cannot see.
    auto* page = FindPage<MeridianTrainPage>(JM);
    if (!page || GetShowIndex() != JM) return std::nullopt;
    return GuideTarget{.node = page->TrainButton(), .action = [page] { page->OnClickUpJingmai(); }};
  }
  return std::nullopt;
}

}  // namespace corvanth

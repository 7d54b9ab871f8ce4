#include "features/dungeons/pata/pata_ctrl.h"

#include "base/log.h"
#include "features/common/dungeons/fb_welkin_pre_view.h"
#include "features/dungeons/pata/pa_ta_fu_ben_view.h"
#include "features/dungeons/pata/pata_welkin_page.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/tower/welkin_data.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr int kIconOrder = 64;
// The daily window's towers' tab is its second; its chooser's first card is sub-page 0 of it.
constexpr int kDailySkyTowerPage = 200;

}  // namespace

PataCtrl::PataCtrl()
    : view_(std::make_unique<PaTaFuBenView>(data_)),
      preview_(std::make_unique<FBWelkinPreView>(
          "FBWelkinPreView",
          std::make_unique<WelkinRanksOf<WelkinData>>([] { return WelkinData::TryInstance(); }))) {
  RegisterProtocol(&PataCtrl::OnPataFbAllInfo);
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::PaTaFb, [this](std::optional<int> tab, const RouteParams&) { Open(tab); });
  scope_ += FunOpen::Instance().RegisterRoute("FBWelkinPreView", [this] { OpenWelkinPreView(); });
  // The result of a finished floor in the tower scene lists the level's pass rewards.
  scope_ += dungeon::ResultSeams().pata_finish_reward.Provide(
      [this] { return data_.GetPataFbFinishReward(); });
  scope_ += Hud::AddIcon({.name = "btn_patafb",
                          .order = kIconOrder,
                          .route = GuideModuleName::PaTaFb,
                          .fun_name = GuideModuleName::PaTaFb});
  scope_ += Tour::Add(*view_, [this] { Open(PaTa_Tab::TTT); });
  // The daily window's tower chooser turns to the sky tower under its towers' tab.
  scope_ += TabRegistry::AddPage(std::string(GuideModuleName::Daily),
                                 {.index = kDailySkyTowerPage,
                                  .page = PageOf<PataWelkinPage>(),
                                  .config_tab = {{"patafb_ui_cfg", "layout_pata_welkin"}},
                                  .in_bar = false});
  scope_ += Tour::Add(*preview_, [this] { OpenWelkinPreView(); });
}

PataCtrl::~PataCtrl() = default;

void PataCtrl::Open(std::optional<int> tab_index) {
  view_->Open(tab_index.value_or(PaTa_Tab::TTT));
}

void PataCtrl::OpenWelkinPreView() { preview_->Open(); }

void PataCtrl::OnPataFbAllInfo(const SCPataFbAllInfo& info) {
  DebugLog("---------PataCtrl:OnPataFbAllInfo");
  data_.OnPataFbAllInfo(info);
  view_->Flush(PaTa_Tab::TTT);
}

REGISTER_CONTROLLER(PataCtrl);

}  // namespace corvanth

/*
 * Fills a window that compares the title of the passed floor with that of the next. Each flush
 * reads the rank source anew and writes the labels by name, so the window keeps no copy of the
 * figures. The two effects are made on the first flush and live until the window is released.
 */
#include "features/common/dungeons/fb_welkin_pre_view.h"

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"

namespace corvanth {
namespace {

constexpr int kPreviewEffect = 7025;
constexpr int kEffectDepth = 20;

// The title's five attributes, under the labels' names.
struct TitleLabel {
  std::string_view name;
  int64_t TianxiangeLevelRow::*value;
};
// Each name serves two labels: "gongji" fills label_gongji_cur from the current row and
// label_gongji_next from the next one, through the same member pointer.
constexpr TitleLabel kTitleLabels[] = {{"gongji", &TianxiangeLevelRow::gongji},
                                       {"fangyu", &TianxiangeLevelRow::fangyu},
                                       {"maxhp", &TianxiangeLevelRow::maxhp},
                                       {"mingzhong", &TianxiangeLevelRow::mingzhong},
                                       {"shanbi", &TianxiangeLevelRow::shanbi}};

}  // namespace

// The window owns ranks, which must not be null: OnFlush uses it unchecked.
FBWelkinPreView::FBWelkinPreView(std::string name, std::unique_ptr<WelkinRankSource> ranks)
    : XuiBaseView({.name = std::move(name),
                   .config_tab = {{"patafb_ui_cfg", "layout_welkin_preview"}},
                   .is_modal = true,
                   .is_any_click_close = true}),
      ranks_(std::move(ranks)) {}

void FBWelkinPreView::LoadCallBack(int, int loaded_times) {
  // The click handler is bound on the first load only.
  if (loaded_times > 1) return;
  OnClick("btn_preview_ok", [this] { Close(); });
}

void FBWelkinPreView::ShowEffects() {
  const auto make = [this](std::string_view placeholder) -> AnimateSprite& {
    AnimateSprite& effect =
        GetNode(placeholder)
            .Add<AnimateSprite>(ResPath::GetEffectAnimPath(kPreviewEffect),
                                AnimOptions{.frame_interval = FrameTime::Effect});
    effect.SetPosition(GetNode(placeholder).ContentSize().Center());
    effect.SetZOrder(kEffectDepth);
    return effect;
  };
  // Every flush comes through here, so the handles are what prevents a second effect on top of the
  // first.
  if (!eff_1_) eff_1_ = make("ph_eff_1");
  if (!eff_2_) eff_2_ = make("ph_eff_2");
}

void FBWelkinPreView::OnFlush(const FlushRequests&, int) {
  ShowEffects();
  const WelkinRankSource* tower = ranks_.get();
  const int pass = tower->GetPassLevel();
  if (pass == -1) return;
  Text("label_zhanli_total").Set(Format("%d", tower->GetTotalZhanliByLevel(pass)));
  Text("label_zhanli_add").Set(Format("%d", tower->GetNextZhanliByLevel(pass)));
  const TianxiangeLevelRow* current = tower->GetCfgByLevel(pass);
  // A pass level without a row still fills the left side, with stock words for the name and 0 for
  // the attributes.
  Text("label_name_cur").Set(current ? current->title_name : Lang("Pata", "ZanWuXianJie"));
  for (const TitleLabel& label : kTitleLabels) {
    Text(Format("label_%s_cur", label.name)).Set(Format("%d", current ? current->*label.value : 0));
  }
  // With a highest floor of 50, passing 49 still has a next title; passing 50 gives 51 > 50 and
  // hides the right side.
  const bool at_top = pass + 1 > tower->GetCfgMaxLevel();
  Show("lbl_reach_top", at_top);
  Show("layout_right_info", !at_top);
  Show("img_zhanli_add_icon", !at_top);
  Show("label_zhanli_add", !at_top);
  const TianxiangeLevelRow* next = tower->GetCfgByLevel(pass + 1);
  if (at_top || next == nullptr) return;
  Text("label_name_next").Set(next->title_name);
  for (const TitleLabel& label : kTitleLabels) {
    Text(Format("label_%s_next", label.name)).Set(Format("%d", next->*label.value));
  }
}

void FBWelkinPreView::ReleaseCallBack() {
  // Emptied handles let ShowEffects make new effects after the next load.
  eff_1_ = {};
  eff_2_ = {};
}

}  // namespace corvanth

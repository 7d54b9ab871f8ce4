/*
 * Draws the selected part's level with the attributes of this level and the next, and sends the
 * level-up request for it. Full flushes, equipment changes and bag changes all end in
 * FlushShengjiView, which reads the part and its two table rows afresh. The tap itself changes
 * nothing on the page: the success effect plays when a later redraw finds the same part at a
 * higher level than the one remembered.
 */
#include "features/growth/equip_shen/shen_level_page.h"

#include "engine/nodes/label.h"
#include "features/common/model_animate.h"
#include "features/growth/equip_shen/equipment_shen_ctrl.h"
#include "features/growth/equip_shen/equipment_shen_view.h"
#include "features/growth/equip_shen/shen_attr_text.h"
#include "features/growth/equip_shen/shen_equip_cell.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/controls/desc_tip.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr int kLevelUpEffect = 3006;
constexpr double kEffectFrameSeconds = 0.17;

}  // namespace

void ShenLevelPage::LoadCallBack() {
  cell_ = ShenPageParts::PlacePartCell(*this, "ph_sj_cell", true);
  stuff_cell_ = Place<BaseCell>("ph_sj_stuff");
  level_up_effect_ = Place<ModelAnimate>("ph_sj_effect", ResPath::GetEffectAnimPath);
  level_up_effect_->SetFrameInterval(kEffectFrameSeconds);
  // No part has been drawn yet, so the first redraw after loading only records its part and plays
  // no effect.
  old_index_ = -1;
  old_level_ = 0;
  // The index is read at the tap, so the request names the part selected then.
  OnClick("btn_sj_up", [this] { EquipmentShenCtrl::SendShenzhuangUpLevel(view_.SelectIndex()); });
  OnClick("btn_sj_help", [] {
    DescTip::SetContent(Lang("EquipShen", "ShengjiAfterTips"), Lang("EquipShen", "ShengjiTips"));
  });
  OnClick("btn_sj_suit", [] { EquipmentShenCtrl::Instance().OpenTipsView(); });
}

// The material count follows the bag while the tab shows.
void ShenLevelPage::ShowIndexCallBack() {
  UntilHidden() += ShenPageParts::WatchBag([this] { FlushShengjiView(); });
}

void ShenLevelPage::OnFlush(const FlushRequests& requests) {
  if (requests.All() || requests.Has(kFlushEquipChange)) FlushShengjiView();
}

void ShenLevelPage::PlayLevelUpIfRisen(const ShenZhuangPart& part) {
  // Both tests are needed. Part 2 going from level 3 to 4 plays the effect; switching from part 2
  // at level 3 to part 5 at level 9 does not.
  if (part.index == old_index_ && part.level > old_level_)
    level_up_effect_->Show(kLevelUpEffect, 1);
  old_index_ = part.index;
  old_level_ = part.level;
}

void ShenLevelPage::FlushShengjiView() {
  const std::optional<ShenZhuangPart> part = view_.SelectedPart();
  cell_->SetPart(part);
  const EquipmentShenData& data = view_.Data();
  // Null stands both for no selected part and for a level without a table row.
  const ShenUplevelRow* now = part ? data.GetShenzhuangCfg(part->index, part->level) : nullptr;
  const ShenUplevelRow* next =
      part ? data.GetShenzhuangCfg(part->index, ShenNextOf(part->level)) : nullptr;
  Rich("rich_sj_attr_now").Set(ShenPageAttrText(now, "ZWSX"));
  Rich("rich_sj_attr_next").Set(ShenPageAttrText(next, "DJYM"));
  const bool active = part && part->level > 0;
  // Level 0 counts as not yet activated, so the same button offers activation first and level-ups
  // from level 1 on.
  Button("btn_sj_up").SetCaption(Lang("Common", active ? "Up" : "Activate"));
  if (!part) return;
  PlayLevelUpIfRisen(*part);
  ShenPageParts::SetQualityName(Text("lbl_sj_name"), now ? now->name : "", part->level);
  Label& count = Text("lbl_sj_stuff_num");
  if (next) {
    ShenPageParts::ShowStuff(*stuff_cell_, count, next->stuff_id, next->stuff_num);
  } else {
    ShenPageParts::ClearStuff(*stuff_cell_, count);
  }
}

}  // namespace corvanth

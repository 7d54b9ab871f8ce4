#include "features/growth/runes/fu_wen_card_decompose_page.h"

#include "base/format.h"
#include "features/growth/runes/fu_wen_ctrl.h"
#include "features/growth/runes/fu_wen_decompose_choice.h"
#include "features/growth/runes/fu_wen_text.h"
#include "features/growth/runes/runes_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/controls/alert.h"
#include "ui/lists/base_render.h"
#include "ui/notices/system_hint.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

using fuwen_text::kModule;

// The water orb loops behind the page; each rune sent bursts once on its cell.
constexpr int kOrbEffect = 93;
constexpr double kOrbFrameSeconds = 0.17;
constexpr int kBurstEffect = 94;
constexpr double kBurstFrameSeconds = 0.32;
// Every row of the grid starts with a separator.
constexpr int kGridColumns = 4;

// Each hook holds a check box `btn_nohint_checkbox` and its tick `img_nohint_hook`; a layout names
// a node once, so the four hooks number theirs.
std::string Hook(int hook) { return Format("layout_hook_%d", hook); }
std::string Tick(int hook) { return Format("img_nohint_hook_%d", hook); }

}  // namespace

// One rune of the grid. It draws no frame of its own: its mark shows while it is chosen.
class HeShenLuoShuFenJieItemRender : public UnmarkedRender<FuWenBagEntry> {
 protected:
  void OnSelectChange(bool selected) override { Show("img_effect", selected); }
};

PageFactory runes::CardDecomposePage() {
  return
      [] { return std::make_shared<corvanth::CardDecomposePage>(FuWenCtrl::Instance().GetData()); };
}

CardDecomposePage::~CardDecomposePage() = default;

void CardDecomposePage::LoadCallBack() {
  fenjie_grid_ = Place<GridScroll<FuWenBagEntry>>(
      "ph_fenjie_grid",
      [this](RenderNode& row, const FuWenBagEntry& entry) { FlushRuneItem(row, entry); });
  fenjie_grid_->SetRowFactory([] { return std::make_unique<HeShenLuoShuFenJieItemRender>(); });
  fenjie_grid_->SetIsMultiSelect(true);
  fenjie_grid_->SetSelectCallBack(
      [this](const FuWenBagEntry&, int) { SelectFenJieItemCallBack(); });
  for (int hook = 1; hook <= kHooks; ++hook) {
    OnClick(Hook(hook), [this, hook] { ClickHookHandler(hook); });
  }
  OnClick("btn_fenjie", [this] { OnClinkFenJieHandler(); });
  RenderUnit::CreateEffect(kOrbEffect, GetNode("img_shuiqiu_bg"),
                           {.frame_interval = kOrbFrameSeconds});
  // The rune bag and the essence arrive from the rune system, whichever window asked.
  UntilRelease() += GlobalEventSystem::Bind(FuWenEvents::FUWEN_FENJIE_CHANGED, [this] {
    SetFenJieGrid();
    Flush();
  });
  SetFenJieGrid();
}

void CardDecomposePage::ReleaseCallBack() {
  alert_window_.Reset();
  fenjie_grid_ = {};
}

void CardDecomposePage::FlushRuneItem(RenderNode& row, const FuWenBagEntry& entry) const {
  row.Show("img_line", row.GetIndex() % kGridColumns == 1);
  row.Image("img_fenjie_icon").SetPicture(ResPath::GetItem(entry.rune_id));
  row.Text("lbl_fenjie_name")
      .Set(fuwen_text::NameLevel(entry.fu_name, entry.level), ITEM_COLOR[entry.color]);
  const RuneAttrRow* attr = data_.GetRuneAttrCfg(entry.type, entry.level, entry.quality);
  fuwen_text::SetAttrLineText(row.Rich("rich_fenjie_des"),
                              attr ? fuwen_text::AttrLine(attr->attr_type_0, attr->add_attributes_0,
                                                          "AttrDesc", "AttrDesc2", kPlainRateType)
                                   : "");
  fuwen_text::SetAttrLineText(
      row.Rich("rich_fenjie_des2"),
      attr ? fuwen_text::SecondAttrLine(*attr, "", "AttrDesc", "AttrDesc2", kPlainRateType) : "");
}

void CardDecomposePage::OnFlush(const FlushRequests&) {
  rune_jinghua_ = data_.Essence();
  SelectFenJieItemCallBack();
}

void CardDecomposePage::SetFenJieGrid() {
  if (!fenjie_grid_) return;
  fenjie_grid_->SetDataList(data_.GetFenJieListInfo());
  fenjie_grid_->JumpToIndex(1);
  ResetHooks(true);
}

bool CardDecomposePage::HookTicked(int hook) const { return GetNode(Tick(hook)).IsVisible(); }

// Colour 1, colour 2 from the floor that allows it, and every essence rune.
void CardDecomposePage::ResetHooks(bool auto_ticks) {
  if (!fenjie_grid_) return;
  fenjie_grid_->CancelSelect();
  for (int hook = 1; hook <= kHooks; ++hook) Show(Tick(hook), false);
  if (auto_ticks) {
    ClickHookHandler(1);
    if (data_.PassLayer().value_or(0) >= kSecondHookFloor) ClickHookHandler(2);
  }
  fuwen_decompose::ChooseEssence(*fenjie_grid_, data_.GetFuWenRuneJinghuaTypes());
  SelectFenJieItemCallBack();
}

// Ticking chooses every rune of that colour, unticking clears them; essence stays as it is.
void CardDecomposePage::ClickHookHandler(int hook) {
  if (!fenjie_grid_) return;
  const bool ticked = !HookTicked(hook);
  Show(Tick(hook), ticked);
  fuwen_decompose::ChooseColour(*fenjie_grid_, data_.GetFuWenRuneJinghuaTypes(), hook, ticked);
  SelectFenJieItemCallBack();
}

std::vector<FuWenBagEntry> CardDecomposePage::Selection() const {
  if (!fenjie_grid_) return {};
  return fuwen_decompose::Chosen(*fenjie_grid_);
}

// The essence the chosen runes yield.
int64_t CardDecomposePage::SetFuWenJingHua() const {
  int64_t essence = 0;
  for (const FuWenBagEntry& entry : Selection()) {
    if (const RuneAttrRow* row = data_.GetRuneAttrCfg(entry.type, entry.level, entry.quality)) {
      essence += row->dispose_fetch_jinghua;
    }
  }
  return essence;
}

void CardDecomposePage::SelectFenJieItemCallBack() {
  if (!fenjie_grid_) return;
  const int64_t gain = SetFuWenJingHua();
  Rich("rich_has_jinghua")
      .Set(gain > 0 ? Lang(kModule, "FuWenFenJieJingHua", rune_jinghua_, gain)
                    : Lang(kModule, "FuWenFenJieJingHua2", rune_jinghua_));
}

void CardDecomposePage::OnClinkFenJieHandler() {
  alert_window_ = FuWenCtrl::Instance().DecomposeChosen(Selection(), [this](const auto&) {
    PlayDecomposeEffects();
    // The runes are let go without a word to the essence line: it keeps the gain until the
    // server's bag and totals redraw the page.
    if (fenjie_grid_) fenjie_grid_->CancelSelect();
  });
}

void CardDecomposePage::FallingStarEffect() {
  fuwen_decompose::PlayFallingStars(GetNode("layout_fenjie"), GetNode("ph_fenjie_grid"),
                                    GetNode("img_shuiqiu_bg"));
}

void CardDecomposePage::PlayDecomposeEffects() {
  if (!fenjie_grid_) return;
  for (const int index : fenjie_grid_->GetSelectIndexes()) {
    auto* row = fenjie_grid_->GetItemAt(index);
    if (!row) continue;
    AnimateSprite& burst = RenderUnit::CreateEffect(
        kBurstEffect, *row, {.frame_interval = kBurstFrameSeconds, .loops = 1});
    RenderUnit::SetAnimateCallback(burst, [&burst] { burst.RemoveFromParent(); });
  }
}

}  // namespace corvanth

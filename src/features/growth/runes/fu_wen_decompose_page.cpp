#include "features/growth/runes/fu_wen_decompose_page.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "engine/actions/actions.h"
#include "features/growth/runes/fu_wen_ctrl.h"
#include "features/growth/runes/fu_wen_decompose_choice.h"
#include "features/growth/runes/fu_wen_text.h"
#include "features/growth/runes/fu_wen_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "protocol/game_enum.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

using fuwen_text::kModule;

constexpr int kOrbEffect = 93;
constexpr double kOrbFrame = 0.17;
constexpr int kBurstEffect = 94;
constexpr double kBurstFrame = 0.32;
constexpr int kOnTop = 100;
// Every row of the grid starts with a separator.
constexpr int kGridColumns = 4;
// Where the five stars start, about the middle of the grid: three abreast, one above, one below.

// Each hook holds a check box `btn_nohint_checkbox` and its tick `img_nohint_hook`; a layout names
// a node once, so the four hooks number theirs.
std::string Hook(int hook) { return Format("layout_hook_%d", hook); }
std::string Tick(int hook) { return Format("img_nohint_hook_%d", hook); }

}  // namespace

// One rune of the grid. It draws no frame of its own: its highlight shows while it is chosen.
class FenJieItemRender : public BaseRender<FuWenBagEntry> {
 protected:
  Node* CreateSelectEffect() override { return nullptr; }
  void OnSelectChange(bool selected) override { Show("img_effect", selected); }
};

FuWenDecomposePage::~FuWenDecomposePage() = default;

std::optional<GuideTarget> FuWenDecomposePage::GetGuideUi() {
  Node* button = FindNode("btn_fenjie");
  if (!button) return std::nullopt;
  return GuideTarget{.node = button, .action = [this] { OnClinkFenJieHandler(); }};
}

void FuWenDecomposePage::LoadCallBack() {
  fenjie_grid_ = Place<GridScroll<FuWenBagEntry>>(
      "ph_fenjie_list", [this](RenderNode& row, const FuWenBagEntry& entry) {
        row.Show("img_line", row.GetIndex() % kGridColumns == 1);
        row.Image("img_rune").SetPicture(ResPath::GetItem(entry.rune_id));
        row.Text("lbl_rune_name")
            .Set(fuwen_text::NameLevel(entry.fu_name, entry.level), ITEM_COLOR[entry.color]);
        const RuneAttrRow* attr = data_.GetRuneAttrCfg(entry.type, entry.level, entry.quality);
        fuwen_text::SetAttrLineText(
            row.Rich("rich_fenjie_des"),
            attr ? fuwen_text::AttrLine(attr->attr_type_0, attr->add_attributes_0) : "");
        fuwen_text::SetAttrLineText(row.Rich("rich_fenjie_des2"),
                                    attr ? fuwen_text::SecondAttrLine(*attr, "") : "");
      });
  fenjie_grid_->SetRowFactory([] { return std::make_unique<FenJieItemRender>(); });
  fenjie_grid_->SetIsMultiSelect(true);
  fenjie_grid_->SetSelectCallBack([this](const FuWenBagEntry&, int) { SetFuWenJingHua(); });
  for (int hook = 1; hook <= kHooks; ++hook) {
    OnClick(Hook(hook), [this, hook] { ClickHookHandler(hook); });
  }
  OnClick("btn_fenjie", [this] { OnClinkFenJieHandler(); });
  RenderUnit::CreateEffect(kOrbEffect, GetNode("img_shuiqiu_bg"),
                           {.z_order = kOnTop, .frame_interval = kOrbFrame});
  SetFenJieGrid();
}

void FuWenDecomposePage::OnFlush(const FlushRequests& requests) {
  if (requests.Has(FuWenView::kFenJieKey)) SetFenJieGrid();
  if (!requests.All()) return;
  const FuWenOtherRow& other = data_.GetFuWenOtherCfg();
  Show("layout_hunjing", data_.PassLayer().value_or(0) >= other.rune_compose_need_layer);
  rune_jinghua_ = data_.Essence();
  magic_crystal_ = data_.Crystal();
  SetFuWenJingHua();
}

void FuWenDecomposePage::SetFenJieGrid() {
  if (!fenjie_grid_) return;
  fenjie_grid_->SetDataList(data_.GetFenJieListInfo());
  fenjie_grid_->JumpToIndex(1);
  ResetHooks();
}

bool FuWenDecomposePage::HookTicked(int hook) const { return GetNode(Tick(hook)).IsVisible(); }

// Colour 1, colour 2 from the floor that allows it, and every essence rune.
void FuWenDecomposePage::ResetHooks() {
  if (!fenjie_grid_) return;
  fenjie_grid_->CancelSelect();
  for (int hook = 1; hook <= kHooks; ++hook) Show(Tick(hook), false);
  ClickHookHandler(1);
  if (data_.PassLayer().value_or(0) >= kSecondHookFloor) ClickHookHandler(2);
  fuwen_decompose::ChooseEssence(*fenjie_grid_, data_.GetFuWenRuneJinghuaTypes());
  SetFuWenJingHua();
}

// Ticking chooses every rune of that colour, unticking clears them; essence stays as it is.
void FuWenDecomposePage::ClickHookHandler(int hook) {
  if (!fenjie_grid_) return;
  const bool ticked = !HookTicked(hook);
  Show(Tick(hook), ticked);
  fuwen_decompose::ChooseColour(*fenjie_grid_, data_.GetFuWenRuneJinghuaTypes(), hook, ticked);
  SetFuWenJingHua();
}

std::vector<FuWenBagEntry> FuWenDecomposePage::Selection() const {
  if (!fenjie_grid_) return {};
  return fuwen_decompose::Chosen(*fenjie_grid_);
}

void FuWenDecomposePage::SetFuWenJingHua() {
  int64_t essence = 0;
  int64_t crystal = 0;
  for (const FuWenBagEntry& entry : Selection()) {
    if (const RuneAttrRow* row = data_.GetRuneAttrCfg(entry.type, entry.level, entry.quality)) {
      essence += row->dispose_fetch_jinghua;
      crystal += row->dispose_fetch_mojing;
    }
  }
  const auto text = [](int64_t owned, int64_t gain) {
    return gain > 0 ? Lang(kModule, "FuWenFenJieJingHua", owned, gain)
                    : Lang(kModule, "FuWenFenJieJingHua2", owned);
  };
  Rich("rich_has_jinghua").Set(text(rune_jinghua_, essence));
  Rich("rich_has_hunjing").Set(text(magic_crystal_, crystal));
}

void FuWenDecomposePage::OnClinkFenJieHandler() {
  alert_window_ = FuWenCtrl::Instance().DecomposeChosen(
      Selection(), [this](const std::vector<FuWenBagEntry>& sent) { ShowSent(sent); });
}

// Each sent rune bursts where it lies, then the stars fall into the orb.
void FuWenDecomposePage::ShowSent(const std::vector<FuWenBagEntry>& sent) {
  if (!fenjie_grid_) return;
  for (const int index : fenjie_grid_->GetSelectIndexes()) {
    const FuWenBagEntry* entry = fenjie_grid_->GetData(index);
    const bool went = entry && std::any_of(sent.begin(), sent.end(), [entry](const auto& one) {
                        return one.index == entry->index;
                      });
    if (!went) continue;
    if (RenderNode* row = fenjie_grid_->GetItemAt(index)) ShowFenJieEffect(*row);
  }
  // The amounts stay as they are until the server's answer redraws the tab.
  fenjie_grid_->CancelSelect();
  FallingStarEffect();
}

void FuWenDecomposePage::ShowFenJieEffect(RenderNode& row) {
  RenderUnit::CreateEffect(kBurstEffect, row,
                           {.z_order = kOnTop, .frame_interval = kBurstFrame, .loops = 1});
}

// Five stars rise from the middle of the grid, one after another, and fly into the orb.
void FuWenDecomposePage::FallingStarEffect() {
  fuwen_decompose::PlayFallingStars(Root(), GetNode("ph_fenjie_list"), GetNode("img_shuiqiu_bg"));
}

}  // namespace corvanth

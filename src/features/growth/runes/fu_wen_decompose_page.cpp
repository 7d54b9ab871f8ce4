#include "features/growth/runes/fu_wen_decompose_page.h"

#include <algorithm>

#include "base/format.h"
#include "features/growth/runes/fu_wen_ctrl.h"
#include "features/growth/runes/fu_wen_text.h"
#include "features/growth/runes/fu_wen_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "protocol/game_enum.h"
#include "ui/controls/alert.h"
#include "ui/notices/system_hint.h"

namespace corvanth {
namespace {

using fuwen_text::kModule;

std::string Hook(int hook) { return Format("layout_hook_%d", hook); }
std::string Tick(int hook) { return Format("img_nohint_hook_%d", hook); }

}  // namespace

FuWenDecomposePage::~FuWenDecomposePage() = default;

std::optional<GuideTarget> FuWenDecomposePage::GetGuideUi() {
  Node* button = FindNode("btn_fenjie");
  if (!button) return std::nullopt;
  return GuideTarget{.node = button, .action = [this] { OnClinkFenJieHandler(); }};
}

void FuWenDecomposePage::LoadCallBack() {
  fenjie_grid_ = Place<GridScroll<FuWenBagEntry>>(
      "ph_fenjie_list", [this](RenderNode& row, const FuWenBagEntry& entry) {
        row.Image("img_rune").SetPicture(ResPath::GetItem(entry.rune_id));
        row.Text("lbl_rune_name")
            .Set(fuwen_text::NameLevel(entry.fu_name, entry.level), ITEM_COLOR[entry.color]);
        const RuneAttrRow* attr = data_.GetRuneAttrCfg(entry.type, entry.level, entry.quality);
        row.Rich("rich_fenjie_des")
            .Set(attr ? fuwen_text::AttrLine(attr->attr_type_0, attr->add_attributes_0) : "");
        row.Rich("rich_fenjie_des2").Set(attr ? fuwen_text::SecondAttrLine(*attr, "") : "");
      });
  fenjie_grid_->SetIsMultiSelect(true);
  fenjie_grid_->SetSelectCallBack([this](const FuWenBagEntry&, int) { SetFuWenJingHua(); });
  for (int hook = 1; hook <= kHooks; ++hook) {
    OnClick(Hook(hook), [this, hook] { ClickHookHandler(hook); });
  }
  OnClick("btn_fenjie", [this] { OnClinkFenJieHandler(); });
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
  const int essence = data_.GetFuWenRuneJinghuaTypes();
  const std::vector<FuWenBagEntry> list = fenjie_grid_->GetDataList();
  for (size_t item = 0; item < list.size(); ++item) {
    if (list[item].type == essence) fenjie_grid_->SetSelected(static_cast<int>(item) + 1);
  }
  SetFuWenJingHua();
}

// Ticking chooses every rune of that colour, unticking clears them; essence stays as it is.
void FuWenDecomposePage::ClickHookHandler(int hook) {
  if (!fenjie_grid_) return;
  const bool ticked = !HookTicked(hook);
  Show(Tick(hook), ticked);
  const int essence = data_.GetFuWenRuneJinghuaTypes();
  const std::vector<FuWenBagEntry> list = fenjie_grid_->GetDataList();
  for (size_t item = 0; item < list.size(); ++item) {
    const int index = static_cast<int>(item) + 1;
    if (list[item].type != essence && list[item].color == hook)
      fenjie_grid_->SetSelected(index, ticked);
  }
  SetFuWenJingHua();
}

std::vector<FuWenBagEntry> FuWenDecomposePage::Selection() const {
  std::vector<FuWenBagEntry> chosen;
  if (!fenjie_grid_) return chosen;
  for (const int index : fenjie_grid_->GetSelectIndexes()) {
    if (const FuWenBagEntry* entry = fenjie_grid_->GetData(index)) chosen.push_back(*entry);
  }
  return chosen;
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
  const std::vector<FuWenBagEntry> chosen = Selection();
  if (chosen.empty()) return SystemHint::FloatingError(Lang(kModule, "FenJieTips"));
  const bool two =
      std::any_of(chosen.begin(), chosen.end(), [](const auto& e) { return e.has_two; });
  if (!two) return SendFenJieReq(chosen);
  alert_window_ = Alert::Ask({.text = Lang(kModule, "FuWenFenJieTip"), .on_ok = [this, chosen] {
                                // A new bag may have come meanwhile: only what still lies there.
                                std::vector<FuWenBagEntry> still;
                                for (const FuWenBagEntry& entry : chosen) {
                                  if (data_.StillInFenJie(entry)) still.push_back(entry);
                                }
                                if (!still.empty()) SendFenJieReq(still);
                              }});
}

void FuWenDecomposePage::SendFenJieReq(const std::vector<FuWenBagEntry>& chosen) {
  std::vector<int> indexes;
  for (const FuWenBagEntry& entry : chosen) indexes.push_back(entry.index);
  FuWenCtrl::SendFuwenDisposeAll(indexes);
  if (fenjie_grid_) fenjie_grid_->CancelSelect();
  SetFuWenJingHua();
}

}  // namespace corvanth

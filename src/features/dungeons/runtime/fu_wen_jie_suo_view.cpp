/*
 * Draws one card per unlocked rune in a modal panel and leads on from it to the panel that
 * follows. The callers set the runes and the record for the next panel first; showing the view
 * then lays out the cards and starts the count-down. The button and the count-down both end in
 * OnClose, which opens the next panel and then closes this one. Each card looks its rune up in the
 * tower's and the items' tables and still draws when a lookup finds nothing.
 */
#include "features/dungeons/runtime/fu_wen_jie_suo_view.h"

#include "base/count_down_manager.h"
#include "base/format.h"
#include "features/common/model_animate.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/tower/welkin_data.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/item_catalogue.h"
#include "ui/layout/xui.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr double kCloseSeconds = 30;
// Cards stand 250 apart on the panel's layer, the row centred on its middle.
constexpr float kCardCentre = 458;
constexpr float kCardHalfStep = 122;
constexpr float kCardStep = 250;
constexpr float kCardY = 150;
// From this quality a rune's icon glows, with the effect of its quality.
constexpr int kGlowQuality = 2;
constexpr int kGlowEffectBase = 22;
// Attribute types from this one on are shares in hundredths, but for the three listed.
constexpr int kFirstShareType = 4;

// Types 5, 15 and 17 lie past the threshold yet are plain amounts: 150 reads "+1.5%" for type 4
// but "+150" for type 5.
bool IsShare(int attr_type) {
  return attr_type >= kFirstShareType && attr_type != 5 && attr_type != 15 && attr_type != 17;
}

}  // namespace

// A rune that a floor unlocked: its icon, its name and what it gives at its first level.
class FuWenJieSuoItemRender : public LayoutPanel {
 public:
  FuWenJieSuoItemRender();
  void Show(const RuneFetchRow& row);
};

FuWenJieSuoItemRender::FuWenJieSuoItemRender() {
  Build(FindLayout("fuben_ui_cfg", "fuwen_jiesuo_item"));
  SetAnchor(kAnchorCenter);
}

std::string RuneAttrValueText(int attr_type, int64_t value) {
  if (!IsShare(attr_type)) return Format("+%d", value);
  return "+" + NumberText(static_cast<double>(value) / 100) + "%";
}

void FuWenJieSuoItemRender::Show(const RuneFetchRow& row) {
  WelkinSeams& seams = WelkinData::Instance().Seams();
  const std::optional<RuneItemInfo> rune = seams.rune_item(row.rune_id);
  // An unknown rune leaves this empty, so the first line is blank, the second is hidden and, with
  // quality 0, nothing glows.
  const std::optional<RuneAttrInfo> attrs =
      rune ? seams.rune_attr(rune->type, 1, rune->quality) : std::nullopt;
  const auto line = [](int type, int64_t value) {
    return LangAt("FuWen", "FuWenAttr", type) + RuneAttrValueText(type, value);
  };
  // The first attribute always shows, at 0 too; the second only when it gives something.
  Text("lbl_des_3").Set(attrs ? line(attrs->attr_type_0, attrs->add_attributes_0) : "");
  const bool second = attrs && attrs->add_attributes_1 > 0;
  LayoutNodes::Show("lbl_des_4", second);
  if (second) Text("lbl_des_4").Set(line(attrs->attr_type_1, attrs->add_attributes_1));
  const ItemConfig* item = ItemCatalogue::GetItemConfig(row.rune_id);
  const std::string name = item != nullptr ? item->name : std::string();
  // The name goes into rich text, so it is escaped to keep its characters from being read as
  // markup.
  Rich("rich_des_2").Set(Lang("FuWen", "FuwenType", EscapeMarkup(name)));
  Image("img_fuwen").SetPicture(ResPath::GetItem(row.rune_id));
  const int quality = rune ? rune->quality : 0;
  ModelAnimate& glow = Place<ModelAnimate>("ph_glow", ResPath::GetEffectAnimPath);
  glow.SetVisible(quality >= kGlowQuality);
  // Quality 2 plays effect 24, quality 3 effect 25.
  if (quality >= kGlowQuality) glow.Show(kGlowEffectBase + quality);
}

FuWenJieSuoView::FuWenJieSuoView()
    : XuiBaseView({.name = "FuWenJieSuoView",
                   .config_tab = {{"fuben_ui_cfg", "layout_fuwen_jiesuo"}},
                   .texture_path_list = {"res/xui/fuben.png", "res/xui/fuwen.png"},
                   .is_modal = true}) {}

void FuWenJieSuoView::LoadCallBack(int, int loaded_times) {
  // The button is bound on the first load only.
  if (loaded_times > 1) return;
  OnClick("btn_queding", [this] { OnClose(); });
}

void FuWenJieSuoView::ShowIndexCallBack(int) {
  if (!end_data_) return;
  PlaceCards();
  // Showing the view again while the count-down runs redraws the cards but leaves the time already
  // spent.
  if (CountDownManager::HasCountDown(kCountDownKey)) return;
  UntilClose() += CountDownManager::AddCountDown(
      kCountDownKey, {.total_time = kCloseSeconds, .on_complete = [this] {
                        CountDownManager::RemoveCountDown(kCountDownKey);
                        OnClose();
                      }});
}

void FuWenJieSuoView::PlaceCards() {
  // A handle whose card is already gone yields null and is passed over.
  for (Handle<FuWenJieSuoItemRender>& card : cards_) {
    if (FuWenJieSuoItemRender* node = card.Get()) node->RemoveFromParent();
  }
  cards_.clear();
  Node& layer = GetNode("layout_fuwenjs");
  const float count = static_cast<float>(end_data_->size());
  for (size_t i = 0; i < end_data_->size(); ++i) {
    auto& card = layer.Add<FuWenJieSuoItemRender>();
    card.SetName(Format("fuwen_card_%d", i + 1));
    // One card stands at 458; two stand at 336 and 586.
    const float x = kCardCentre - kCardHalfStep * (count - 1) + kCardStep * static_cast<float>(i);
    card.SetPosition({x, kCardY});
    card.Show((*end_data_)[i]);
    cards_.emplace_back(&card);
  }
}

void FuWenJieSuoView::OnClose() {
  // Only this path opens the next panel; CloseCallBack does not, so a close that skips OnClose
  // leads nowhere. Without a record the view just closes.
  if (next_view_data_) dungeon::OpenFuBenNextView(*next_view_data_);
  Close();
}

void FuWenJieSuoView::CloseCallBack(CloseReason) {
  // With the runes dropped, a later showing without new ones returns early, placing no cards and
  // starting no count-down.
  end_data_.reset();
  CountDownManager::RemoveCountDown(kCountDownKey);
}

void FuWenJieSuoView::ReleaseCallBack() {
  cards_.clear();
  next_view_data_.reset();
}

}  // namespace corvanth

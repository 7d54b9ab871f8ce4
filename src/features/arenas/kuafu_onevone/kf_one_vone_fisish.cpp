/*
 * Shows how a fight ended and takes the player out of its scene. The result must be handed over
 * before opening, because each showing picks its pictures and gains from it. A tap and the end of
 * the count-down share one handler, which closes the view and then asks to leave, while a close
 * from elsewhere only clears the view's state.
 */
#include "features/arenas/kuafu_onevone/kf_one_vone_fisish.h"

#include <utility>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/arenas/kuafu_onevone/kuafu_onevone_data.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_catalogue.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

constexpr int kHintOpacity = 200;
constexpr int kProfEffectBase = 20000;
constexpr float kProfEffectScale = 0.7F;
constexpr float kProfEffectBelow = 70;
constexpr float kGainFont = 26;

}  // namespace

KfOneVoneFisish::KfOneVoneFisish()
    : XuiBaseView({.name = "KfOneVoneFisish",
                   .config_tab = {{"kuafu_onevsone_ui_cfg", "layout_kf_finish"}},
                   .texture_path_list = {"res/xui/fuben.png"},
                   .is_modal = true,
                   .is_async_load = false}) {}

void KfOneVoneFisish::LoadCallBack(int, int loaded_times) {
  // The figure and the tap handler are set up on the first load only, so a repeated load adds no
  // second figure.
  if (loaded_times > 1) return;
  Node& hint = GetNode("lbl_close");
  hint.SetZOrder(hint.ZOrder() + 1);
  hint.SetOpacity(kHintOpacity);
  Node& beauty = GetNode("ph_win_beauty");
  // Only the last digit of the profession counts: 3 and 13 both give 20000 + 3 - 1 = 20002.
  AnimateSprite& figure = GetNode("layout_txt_end")
                              .Add<AnimateSprite>(ResPath::GetEffectAnimPath(
                                  kProfEffectBase + RoleData::Vo().prof % 10 - 1));
  figure.SetScale(kProfEffectScale);
  figure.SetPosition({beauty.Position().x, beauty.Position().y - kProfEffectBelow});
  figure.SetName("anim_prof");
  OnClick("layout_txt_end", [this] { CloseViewHandler(); });
}

void KfOneVoneFisish::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void KfOneVoneFisish::ShowIndexCallBack(int) {
  // Without a result nothing is filled in and no count-down starts; a tap still closes the view.
  if (!end_result_) return;
  const int result = *end_result_;
  Image("img_word_result")
      .SetPicture(ResPath::GetBigPainting(result == 0 ? "fuben_finish_bg_4" : "fuben_finish_bg_5"));
  // The painting is a sky, dawn or night; the word over it says which.
  Image("img_result_word").SetPicture(ResPath::GetKf1V1(result == 0 ? "word_lose" : "word_win"));
  const Cross1v1FinishGain gain = KuafuOnevoneData::GetFinishGetItem(result);
  const int64_t exp = KuafuOnevoneData::FinishExp(result, RoleData::Level());
  for (const auto& [name, text] :
       {std::pair{"lbl_result_score", Lang("Kuafu1V1", "ResultTip1", gain.get_jifen)},
        std::pair{"lbl_result_exp", Lang("Kuafu1V1", "ResultTip2", exp)}}) {
    Label& label = Text(name);
    label.Set(text);
    label.SetColor(COLOR3B::WHITE);
  }
  Label& item = Text("lbl_result_item");
  item.Set(Lang("Kuafu1V1", "ResultTip3", ItemCatalogue::GetItemName(gain.get_item.item_id),
                gain.get_item.num));
  const ItemConfig* config = ItemCatalogue::GetItemConfig(gain.get_item.item_id);
  // An item the catalogue lacks takes the colour of quality 0.
  item.SetColor(ITEM_COLOR[config ? config->color : 0]);
  for (const char* name : {"lbl_result_score", "lbl_result_exp", "lbl_result_item"}) {
    Label& label = Text(name);
    // The style is read, changed and set back, so that the size changes and the rest of the
    // label's style stays.
    TextStyle style = label.Style();
    style.size = kGainFont;
    label.SetStyle(style);
  }
  count_down_ = CountDownManager::AddCountDown(
      kCountDownKey, {.total_time = kCloseSeconds, .on_complete = [this] { CloseViewHandler(); }});
}

// Only a tap or the end of the count-down leaves the scene; closing from outside does not.
void KfOneVoneFisish::CloseViewHandler() {
  Close();
  dungeon::SendLeaveFB();
}

void KfOneVoneFisish::CloseCallBack(CloseReason) {
  // Forgetting the result keeps a later opening from showing the gains of this fight.
  end_result_.reset();
  count_down_ = {};
}

}  // namespace corvanth

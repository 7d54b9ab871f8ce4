#include "features/guidance/preview/notice_view.h"

#include "base/maths.h"
#include "base/text.h"
#include "features/common/model_animate.h"
#include "features/guidance/preview/feature_preview.h"
#include "framework/constants/colors.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/render_unit.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr int kIconFrameEffect = 3061;
constexpr int kModelFrameEffect = 3065;
constexpr double kEffectFrameSeconds = 0.17;
constexpr float kIconFrameScale = 1.1f;

// By a row's image_type. A transformed spirit vessel (7) is drawn from the shown vessels' sheets.
constexpr ModelAnimate::PathFunc NoticeViewTwoItemType[] = {
    ResPath::GetWuqiAnimPath,        ResPath::GetRoleAnimPath,    ResPath::GetEffectAnimPath,
    ResPath::GetEffectAnimPath,      ResPath::GetChibangAnimPath, ResPath::GetMountAnimPath,
    ResPath::GetLingChongAnimPath,   ResPath::GetLingQiAnimPath,  ResPath::GetLingYiAnimPath,
    ResPath::GetShowLingGongnimPath, ResPath::GetFaBaoAnimPath};
constexpr int kMountImageType = 5;
// By a row's is_image.
constexpr int kWordsCard = 0;
constexpr int kFigureCard = 1;

float AdjustField(const NoticeRow& row, int field, float fallback) {
  const std::vector<std::string> fields = Split(row.adjust, "|");
  const std::string* text = At(fields, field);
  return text ? static_cast<float>(ParseNumber(*text).value_or(fallback)) : fallback;
}

// The icon's glowing frame, a little larger than the icon and drawn behind it.
void PutFrameUnderIcon(Node& icon) {
  AnimateSprite& frame = RenderUnit::CreateEffect(kIconFrameEffect, *icon.Parent(),
                                                  {.position = icon.BoundsInParent().Center(),
                                                   .z_order = icon.ZOrder() - 1,
                                                   .frame_interval = kEffectFrameSeconds});
  frame.SetScale(kIconFrameScale);
}

std::string GetAgentContectGroup() {
  const std::string key = "ContactGroups." + GLOBAL_CONFIG().package_info.config.agent_id;
  return Language::Instance().Find("Notice", key).value_or("");
}

}  // namespace

NoticeView::NoticeView()
    : LayoutPanel("notice_ui_cfg", "layout_notice_card"),
      model_(Place<ModelAnimate>("ph_model", ResPath::GetEffectAnimPath)) {
  SetName("NoticeView");
  for (const char* name : {"img_name", "img_level"}) Image(name).SetAnchor({0.0, 0.5});
  model_.SetAnchor(kAnchorCenter);
  model_.SetPosition(GetNode("ph_model").ContentSize().Center());
  const EffectOptions frame{.frame_interval = kEffectFrameSeconds};
  PutFrameUnderIcon(GetNode("img_icon"));
  RenderUnit::CreateEffect(kModelFrameEffect, GetNode("ph_model"), frame);
  model_.SetFrameInterval(FrameTime::ModuleEffect);
  // A card with words opens its description from anywhere; a card with a figure, only from under
  // the figure.
  SetOnClick([] { OnClickOpenFunDesc(kWordsCard); });
  GetNode("ph_model").SetOnClick([] { OnClickOpenFunDesc(kFigureCard); });
  GetScope() += FeaturePreview::Instance().changed.Connect([this] { Flush(); });
  Flush();
}

void NoticeView::OnClickOpenFunDesc(int kind) {
  FeaturePreview& preview = FeaturePreview::Instance();
  const NoticeRow* row = preview.ShownRow();
  if (row && row->is_image == kind) preview.OpenDescription(*row);
}

void NoticeView::Flush() {
  const NoticeRow* row = FeaturePreview::Instance().ShownRow();
  SetVisible(row != nullptr);
  if (!row) return;
  const bool has_model = row->is_image == 1;
  Show("layout_icon_mode", !has_model);
  Show("layout_model_mode", has_model);
  Image("img_name").SetPicture(row->fun_name.empty() ? "" : ResPath::GetNotice(row->fun_name));
  has_model ? ShowModel(*row) : ShowIcon(*row);
}

// What a row leaves out keeps what the card showed before.
void NoticeView::ShowIcon(const NoticeRow& row) {
  if (const std::string icon = row.IconPath(); !icon.empty()) Image("img_icon").SetPicture(icon);
  if (!row.notice2.empty()) Text("lbl_desc").Set(row.notice2, COLOR3B::DEEP_BROWN);
  if (!row.notice1.empty()) Text("lbl_level").Set(row.notice1, COLOR3B::DEEP_BROWN);
}

void NoticeView::ShowModel(const NoticeRow& row) {
  Image("img_level").SetPicture(ResPath::GetNotice(Format("word_%d", row.id)));
  const ModelAnimate::PathFunc* paths = At(NoticeViewTwoItemType, row.image_type);
  if (!paths) return model_.Show(0);
  model_.SetPathFunc(*paths);
  model_.SetDirection(row.image_type == kMountImageType ? GameMath::DirLeft : GameMath::DirDown);
  model_.SetAnimPosition({AdjustField(row, 0, 0), AdjustField(row, 1, 0)});
  model_.SetScale(AdjustField(row, 2, 1));
  model_.Show(row.image_id);
}

// The line sits on the floor of the screen's left edge, under the joystick: there it covers no
// panel, however far a scene's follow panel reaches down.
ContactGroupLine::ContactGroupLine() : LayoutPanel("notice_ui_cfg", "layout_contact_group") {
  RichTextUtil::ParseRichText(Rich("rich_contact_group"), GetAgentContectGroup(), {},
                              COLOR3B::YELLOW);
}

}  // namespace corvanth

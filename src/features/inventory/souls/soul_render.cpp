/*
 * Draws a cell from the id and level it holds: the flush looks up the soul's row, and without a
 * row the picture is hidden and the level text is empty.
 */
#include "features/inventory/souls/soul_render.h"

#include "features/inventory/souls/soul_data.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"

namespace corvanth {
namespace {

constexpr double kFrameSeconds = 0.17;

}  // namespace

void SoulRender::ShowSoul(const SoulRow* soul) {
  soul ? SetData({.id = soul->hun_id, .level = soul->level}) : ClearData();
}

void SoulRender::CreateChild() {
  picture_ = Place<ModelAnimate>("ph_soul", ResPath::GetEffectAnimPath);
  picture_->SetFrameInterval(kFrameSeconds);
}

void SoulRender::OnFlush() {
  const SoulRow* soul = SoulData::Instance().RowOf(GetData());
  picture_->Show(soul ? soul->hun_effect : 0);
  picture_->SetVisible(soul != nullptr);
  Text("lbl_level").Set(soul ? Lang("JuHun", "Level", soul->level) : "");
}

void SoulListRender::OnFlush() {
  SoulRender::OnFlush();
  // A cell may hold data whose id is 0, so having data is not enough to show the socket.
  Show("img_itembg", HasData() && GetData().id != 0);
}

}  // namespace corvanth

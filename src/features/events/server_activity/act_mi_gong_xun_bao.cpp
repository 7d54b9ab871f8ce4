/*
 * Fills the maze page's title, description and button from the activity's client row and wires the
 * button to the maze.
 */
#include "features/events/server_activity/act_mi_gong_xun_bao.h"

#include <string>
#include <vector>

#include "base/text.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/constants/guide_module_name.h"
#include "player/unlock/fun_open.h"

namespace corvanth {

ActMiGongXunBao::ActMiGongXunBao(const OperatorPageArgs& args) : ActBaseDescView(args) {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  // Without a row the texts stay as they are and the button gets no click.
  if (!row) return;
  Text("label_title_name").Set(row->act_name);
  Rich("rich_text_one").Set(row->top_desc);
  // Only the title of "title#..." counts: the button always leads to the maze.
  const std::vector<std::string> fields = Split(row->top_btn, "#");
  PushButton& button = Button("btn_operation");
  // An empty title, as in "#module#tab", hides the button and leaves it without a handler.
  if (fields.empty() || fields.front().empty()) {
    button.SetVisible(false);
    return;
  }
  button.SetCaption(fields.front());
  OnClick("btn_operation", [this] { OnClickTopButton(); });
}

void ActMiGongXunBao::OnClickTopButton() const {
  view_.CloseHost();
  FunOpen::Instance().OpenViewByName(GuideModuleName::ActMaze);
}

}  // namespace corvanth

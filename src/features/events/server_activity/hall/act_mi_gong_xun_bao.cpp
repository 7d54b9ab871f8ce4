/*
 * Binds the shared link page to the maze window by passing its module name.
 */
#include "features/events/server_activity/hall/act_mi_gong_xun_bao.h"

#include "framework/constants/guide_module_name.h"

namespace corvanth {

ActMiGongXunBao::ActMiGongXunBao(const OperatorPageArgs& args)
    : ActWindowLinkView(args, GuideModuleName::ActMaze) {}

}  // namespace corvanth

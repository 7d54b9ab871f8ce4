#pragma once

namespace corvanth {

class ModelAnimate;
class Node;

// The role's painting of the pass and text panels: the effect of the role's base profession,
// looping, placed in a placeholder once and returned on later calls.
ModelAnimate& ShowRolePainting(Node& placeholder, float scale = 1);

}  // namespace corvanth

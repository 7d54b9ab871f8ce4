#pragma once

#include <functional>

#include "base/geometry.h"
#include "features/common/wheels/cornucopia_spin.h"

namespace corvanth {

class Node;

// What the cornucopia's wheels show of a spin: the pointer turned a cell at a time, and the rate
// won flying from its cell to the corner that keeps the gold.
namespace cornucopia_show {

// Moves the spin on a cell and turns the pointer there over the step's time, step after step;
// once the pointer stops on the winning cell, `landed` runs.
void Turn(Node& pointer, CornucopiaSpin& spin, std::function<void()> landed);
// The picture grows where it stands at `from`, then flies, shrinking, to `to`; `done` runs then.
void Fly(Node& picture, Vec2 from, Vec2 to, std::function<void()> done);
// However a spin ends: the pointer stops, the flying picture is put away, and a failed spin says
// so on the screen.
void Ended(Node& pointer, Node& picture, CornucopiaSpin::End end);

}  // namespace cornucopia_show
}  // namespace corvanth

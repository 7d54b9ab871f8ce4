#pragma once

namespace corvanth::practice {

// Serves in real time until the process is interrupted. Returns the exit status.
int RunStandAlone(int argc, char** argv);

}  // namespace corvanth::practice

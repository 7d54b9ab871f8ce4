// The practice server on its own, so that several clients can meet on it.

#include "practice/stand_alone.h"

int main(int argc, char** argv) { return corvanth::practice::RunStandAlone(argc, argv); }

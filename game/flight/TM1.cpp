// TM1 is the shared panner with its own axis and rate; see CameraPanner.cpp.
#include "game/flight/TM1.h"

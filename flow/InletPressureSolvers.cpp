#include "InletPressureSolvers.h"

#include "FlowEquations.h"

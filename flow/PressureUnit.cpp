#include "PressureUnit.h"

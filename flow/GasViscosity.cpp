#include "GasViscosity.h"

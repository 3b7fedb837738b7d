#include "CalculatorController.h"

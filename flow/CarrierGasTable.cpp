#include "CarrierGasTable.h"

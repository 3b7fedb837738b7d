#include "ColumnState.h"

#include "MessageMap.h"

#include "ResourceDocument.h"

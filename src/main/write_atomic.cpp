#include "main/write_atomic.h"

#pragma once

// libjpeg's headers, in the order they need: jpeglib.h wants stdio.h's FILE
// and size_t first, and jerror.h wants jpeglib.h. For C and C++ alike.
// clang-format off
#include <stdio.h>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

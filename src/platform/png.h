// PNG files of surfaces: frames written by tests and scripted runs, reference images read back.
#pragma once

#include "platform/surface.h"

namespace platform {

bool WritePng(const char* path, const Surface& surface);
bool ReadPng(const char* path, Surface& surface);

}  // namespace platform

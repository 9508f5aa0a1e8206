#pragma once
// Reads a picture the game wrote (pillar --screenshot) back for the picture checks. The image
// decoder lives with the tests: the game itself only writes pictures.
#include "render/RgbImage.h"

#include <string>

// The picture in a PNG (or other image) file; empty (logged) when it cannot be read.
RgbImage ReadPng(const std::string& path);

#pragma once

#include <functional>
#include <string>

#include "stage/Color.h"
#include "stage/services/Image.h"

namespace LUM::test {

/// `colorAt` is asked for each pixel, with y counted from the top. Its colours are taken as they are.
stage::Image paintImage(int width, int height, const std::function<stage::Color(int x, int y)>& colorAt);
stage::Image plainImage(int width, int height, stage::Color color);

/// The bytes of a PNG file of these pixels, which a decoder takes as not premultiplied.
std::string pngOf(const stage::Image& image);

}  // namespace LUM::test

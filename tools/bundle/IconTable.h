// The icons drawn each by a painter of its own, by picture name.
#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <string>

namespace Bundle::IconParts {

using IconPainter = std::function<void(cairo_t*, double w, double h)>;

const std::map<std::string, IconPainter>& Icons();

} // namespace Bundle::IconParts

// Failure messages show SFML points and rectangles as numbers instead of raw bytes.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <ostream>

namespace sf {

template <typename T>
void PrintTo(const Vector2<T>& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ")";
}

template <typename T>
void PrintTo(const Rect<T>& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ")";
}

}  // namespace sf

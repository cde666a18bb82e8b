// SFML values printed readably in failure messages; every test file is compiled with it.
#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <ostream>

namespace sf {
template <class T>
void PrintTo(const Vector2<T>& v, std::ostream* os) {
  *os << '(' << v.x << ", " << v.y << ')';
}
template <class T>
void PrintTo(const Rect<T>& r, std::ostream* os) {
  *os << '(' << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ')';
}
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ')';
}
}  // namespace sf

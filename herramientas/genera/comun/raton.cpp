// The mouse cursor: a classic arrow whose tip, the hot spot, is the top-left pixel. A dark
// outline around a light fill keeps it readable over the night sky and over white tiles.
#include "herramientas/genera/comun/comun.hpp"

namespace genera {

namespace {

lienzo dibuja_raton() {
  lienzo l(12, 19);
  l.dibujo(0, 0,
           {"X",
            "XX",
            "XoX",
            "XooX",
            "XoooX",
            "XooooX",
            "XoooooX",
            "XooooooX",
            "XoooooooX",
            "XooooooooX",
            "XoooooooooX",
            "XooooooXXXXX",
            "XoooXooX",
            "XooXXooX",
            "XoX  XooX",
            "XX   XooX",
            "X     XooX",
            "      XooX",
            "       XX"},
           {{'X', paleta::NEGRO}, {'o', paleta::BLANCO}});
  return l;
}

}  // namespace

std::vector<recurso> recursos_raton() { return {imagen("texturas/raton.png", dibuja_raton)}; }

}  // namespace genera

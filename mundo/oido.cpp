/*
 * Takes a snapshot of what can be heard in the world, from seated guards, switched-on machines,
 * flies and the rat, and registers itself as the ambience's source.
 */
#include "mundo/oido.hpp"

#include <algorithm>

#include "mundo/articulos.hpp"
#include "mundo/criaturas.hpp"
#include "mundo/jugadores.hpp"
#include "motor/sprite.hpp"

namespace oido {

namespace {

// A null picture counts as not seen.
bool se_ve(const sprite_plus* s) { return s != nullptr && s->visible; }

bool encendido(id_articulo id) {
  const articulo* a = articulos::busca(id);
  return a != nullptr && a->activado;
}

}  // namespace

ambiente::mundo_audible oigo() {
  ambiente::mundo_audible m;
  m.vater = se_ve(jugadores::soldado_water);
  m.jefe = se_ve(jugadores::boss_sentado);
  m.television = encendido(id_articulo::tv);
  m.arcade = encendido(id_articulo::arcade);
  m.moscas = std::ranges::any_of(moscas::array_moscas, [](const mosca* f) { return f != nullptr && f->visible; });
  // Without a rat, cuadro_rata keeps its default.
  if (ratas::rata_pasadizo != nullptr) m.cuadro_rata = ratas::rata_pasadizo->cuadro_al_correr();
  return m;
}

void registro() { ambiente::OYE_MUNDO = oigo; }

}  // namespace oido

/*
 * Builds the scenery from one table: creo turns each row of PIEZAS into a sprite, animated only if
 * the row has a frame period, and inserts it in the scene at the layer capa_de works out. The
 * sprites belong to creadas, through which a later call removes and deletes the earlier set.
 */
#include "mundo/decorado.hpp"

#include <cmath>
#include <vector>

#include "motor/escena.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"

namespace {

using decorado::capa_pieza;
using decorado::pieza;
constexpr int EN_BUCLE = 3;
constexpr int CAPA_FONDO = 1;
constexpr float HOLGURA_PILARES = 10.f;

const pieza PIEZAS[] = {
    {&texturas::pilares, {72, 656}, 0.f, false, capa_pieza::pie_mas_diez},
    {&texturas::barandilla_izda, {1997, 843}, 0.f, false, capa_pieza::pie},
    {&texturas::barandilla_izda, {1997, 619}, 0.f, false, capa_pieza::pie},
    {&texturas::barandilla_izda, {1997, 396}, 0.f, false, capa_pieza::pie},
    {&texturas::barandilla_izda, {1997, 173}, 0.f, false, capa_pieza::pie},
    {&texturas::barandilla_dcha, {2004, 731}, 0.f, false, capa_pieza::pie},
    {&texturas::barandilla_dcha, {2004, 508}, 0.f, false, capa_pieza::pie},
    {&texturas::barandilla_dcha, {2004, 285}, 0.f, false, capa_pieza::pie},
    {&texturas::barandilla_dcha, {2004, 62}, 0.f, false, capa_pieza::pie},
    {&texturas::calada_ventanilla, {208, 464}, .25f, false, capa_pieza::al_fondo},
    {&texturas::hedor_1, {1380, 899}, .5f, true, capa_pieza::pie},
    {&texturas::hedor_2, {1380, 899}, .5f, true, capa_pieza::pie},
    {&texturas::hedor_3, {1380, 899}, .5f, true, capa_pieza::pie},
    {&texturas::hedor_4, {1380, 899}, .5f, true, capa_pieza::pie},
    {&texturas::silla_frente, {1726, 526}, 0.f, false, capa_pieza::pie},
};

// Kept only in the scene; a second creation (the tests) starts over.
std::vector<sprite_plus*> creadas;

}  // namespace

std::span<const pieza> decorado::piezas() { return PIEZAS; }

// Standing pieces sort by the whole pixel of their foot: a pie_y of 700.4 gives layer 700, or 710
// with pie_mas_diez, while al_fondo ignores it.
int decorado::capa_de(capa_pieza c, float pie_y) {
  switch (c) {
    case capa_pieza::al_fondo: return CAPA_FONDO;
    case capa_pieza::pie_mas_diez: return int(std::floor(pie_y + HOLGURA_PILARES));
    case capa_pieza::pie: break;
  }
  return int(std::floor(pie_y));
}

void decorado::creo() {
  for (sprite_plus* s : creadas) {
    // Must precede the delete, or the scene would keep a pointer to a freed sprite.
    ESCENA.elimina(s);
    delete s;
  }
  creadas.clear();
  for (const pieza& p : PIEZAS) {
    auto* s = new sprite_plus(*p.textura);
    s->set_origen_0();
    s->set_posicion(p.posicion);
    if (p.periodo_frame > 0.f) {
      s->modo_animacion = EN_BUCLE;
      s->periodo_frame = p.periodo_frame;
      // The four stench pictures share one position and period; random starts keep their loops
      // from running in step.
      if (p.cuadro_aleatorio) s->set_frame_inicial_aleatorio();
    }
    creadas.push_back(s);
    // pie_y is read after the sprite has been placed, since the layer depends on where its foot
    // lies.
    ESCENA.inserta(s, capa_de(p.capa, s->pie_y()));
  }
}

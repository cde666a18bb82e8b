// Paying at the water machine and the bottle falling out of it, the remote at the television
// and the coin into the arcade, and a tool worked on a lock or a grating. Each poses the
// character's own sprite on its sheet and gives it back on every way out.
#include "secuencias/aparatos_accesos.hpp"

#include <SFML/Graphics/Sprite.hpp>
#include <algorithm>
#include <cmath>
#include <optional>

#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "secuencias/acciones.hpp"
#include "secuencias/animacion.hpp"
#include "secuencias/hoja_accion.hpp"
#include "secuencias/recogida.hpp"

namespace animacion {

namespace aparatos {

// Rounded to whole pixels. From x0 = 100 with the machine at 300 the slot is at 380: a share of
// .38 gives 206, 1 gives 380, and the closing .46 steps back to 229.
float x_pago(float x0, float x_maquina, float parte) {
  return std::round(x0 + (x_maquina + RANURA_PAGO - x0) * parte);
}

botella_recortada recorta_botella(sf::Vector2f pos, sf::IntRect cuadro, float escala_y, int dy) {
  const float y = pos.y + float(dy);
  // Counts the frame rows above the mouth, rounding up so that a row partly above it is hidden
  // too. With the top at 510 and a scale of .5, (516 - 510) / .5 = 12 rows go and the rest is
  // drawn from 510 + 6 = 516. The clamp covers a bottle wholly below or wholly above the mouth; a
  // scale of zero or less cuts nothing and avoids the division.
  const int oculto = escala_y > 0.f ? std::clamp(int(std::ceil((BOCA_DISPENSADOR - y) / escala_y)), 0, cuadro.height)
                                    : 0;
  return {{cuadro.left, cuadro.top + oculto, cuadro.width, cuadro.height - oculto},
          {pos.x, y + float(oculto) * escala_y}};
}

bool anima_aparato(id_jugador quien, bool disfrazado) { return quien == id_jugador::einstein && disfrazado; }

hoja_aparato hoja_de(id_articulo aparato) {
  // Whatever is not the television gets the coin sheet.
  return aparato == id_articulo::tv ? hoja_aparato::mando : hoja_aparato::moneda;
}

// TABLA_APARATO holds this frame once, which gives one click per use; repeating the frame in the
// table would repeat the sound.
bool suena_clic(id_articulo aparato, int frame) { return aparato == id_articulo::tv && frame == FRAME_PULSA; }

tipo_acceso tipo_de(id_puerta p) {
  switch (p) {
    case id_puerta::frente: return tipo_acceso::cerradura;
    case id_puerta::reja_dcha_tunel: return tipo_acceso::reja_pared;
    // A door without a case of its own is treated as a floor grating, crouch included.
    default: return tipo_acceso::reja_suelo;
  }
}

int fila_acceso(id_jugador quien, bool disfrazado, tipo_acceso tipo) {
  // The enum's values pick the block of rows, so their order must match the sheet: row 3 at a
  // floor grating is 3 + 4 * 2 = 11.
  return recogida::fila_personaje(quien, disfrazado) + FILAS_POR_TIPO * int(tipo);
}

std::span<const pose> tabla_acceso(tipo_acceso tipo, id_jugador quien, bool disfrazado) {
  // The spans refer to constant tables that last as long as the program, so they can be returned
  // freely.
  if (tipo != tipo_acceso::cerradura) return TABLA_REJA;
  // einstein in his own clothes turns the key and draws it back; anyone else only turns it.
  return recogida::fila_personaje(quien, disfrazado) == 0 ? std::span<const pose>(TABLA_CERRADURA_EINSTEIN)
                                                          : std::span<const pose>(TABLA_CERRADURA);
}

bool se_agacha(tipo_acceso tipo) { return tipo == tipo_acceso::reja_suelo; }

}  // namespace aparatos

using namespace aparatos;

bool pago_agua(jugador& j, const articulo& maquina) {
  mensajes::elimino_mensaje_flotante();
  pasos::fin_secuencia fin;
  sf::Sprite& s = j.sprite->sprite;
  // Read before the poses move the sprite: every x is worked out from this starting point, not
  // from the previous pose.
  const sf::Vector2f inicio = s.getPosition();
  pon_hoja(fin, s, texturas::einstein_paga_agua, ORIGEN_PAGO);
  // Drawn facing right: mirrored to face the machine on the left.
  s.setScale(-s.getScale().x, s.getScale().y);
  const float x_maquina = maquina.sprite->get_x();
  pasos::pasada p;
  p.dibuja_cada_pose = true;
  return pasos::recorre_poses(
      TABLA_PAGO,
      [&](std::size_t i, const tramo_pago& t) {
        // The table row doubles as the frame number, so TABLA_PAGO and the sheet's frames must
        // stay in step.
        s.setTextureRect(celda(CUADRO_PAGO, int(i)));
        s.setPosition(x_pago(inicio.x, x_maquina, t.parte), inicio.y);
      },
      p);
}

void cae_botella_del_dispensador(articulo& agua) {
  pasos::fin_secuencia fin;
  sf::Sprite& s = agua.sprite->sprite;
  fin.guarda(s);
  // The resting place and whole frame are taken once, before the loop overwrites both on the
  // sprite. Cropping from the current values would add each cut to the last.
  const sf::Vector2f reposo = s.getPosition();
  const sf::IntRect entero = s.getTextureRect();
  const float escala_y = s.getScale().y;
  pasos::recorre_poses(TABLA_BOTELLA, [&](std::size_t i, const tramo_botella& t) {
    const botella_recortada b = recorta_botella(reposo, entero, escala_y, t.dy);
    s.setTextureRect(b.cuadro);
    s.setPosition(b.posicion);
    // Compared by row, not by dy: the last row is also at rest but stays silent. The sound falls
    // on row 4, after 115 + 50 + 45 + 38 = 248 ms of poses.
    if (i == fila_golpe_botella()) audio::reproduzco_botella_dispensador();
  });
}

bool uso_aparato(jugador& j, id_articulo aparato) {
  // True tells the caller the use was completed, although nothing was shown; the floating message
  // is left alone as well.
  if (!anima_aparato(j.id, j.disfrazado)) return true;
  mensajes::elimino_mensaje_flotante();
  pasos::fin_secuencia fin;
  sf::Sprite& s = j.sprite->sprite;
  const sf::Texture& hoja = hoja_de(aparato) == hoja_aparato::mando ? texturas::personajes_pulsan_mando_tv
                                                                     : texturas::personajes_insertan_moneda;
  pon_hoja(fin, s, hoja, ORIGEN_APARATO);
  return pasos::recorre_poses(TABLA_APARATO, [&](std::size_t, const pose& f) {
    s.setTextureRect(celda(CUADRO_APARATO, f.frame));
    if (suena_clic(aparato, f.frame)) audio::reproduzco_clic_tv();
  });
}

bool uso_herramienta_en_acceso(jugador& j, const puerta& p) {
  const tipo_acceso tipo = tipo_de(p.id);
  const int fila = fila_acceso(j.id, j.disfrazado, tipo);
  mensajes::elimino_mensaje_flotante();
  pasos::fin_secuencia fin;
  sf::Sprite& s = j.sprite->sprite;
  pon_hoja(fin, s, texturas::personajes_abren_acceso, ORIGEN_ACCESO);
  s.setTextureRect(celda(CUADRO_ACCESO, 0, fila));
  const bool agacha = se_agacha(tipo);
  // A crouch cut short ends the sequence before the tool is used, and fin gives the sprite back.
  if (agacha && !flexion(j, s, true, false, nullptr, std::nullopt)) return false;
  const bool hecho = pasos::recorre_poses(tabla_acceso(tipo, j.id, j.disfrazado), [&](std::size_t, const pose& f) {
    s.setTextureRect(celda(CUADRO_ACCESO, f.frame, fila));
  });
  // Standing up is tried only after the tool's poses ran to their end, and a cut there also makes
  // the whole action false. The kinds worked standing depend on the poses alone.
  return hecho && (!agacha || flexion(j, s, false, false, nullptr, std::nullopt));
}

}  // namespace animacion

/*
 * Builds the record of a new game from the starting tables in `inicio` plus a few flags set by
 * hand, and works out the derived fields once the rest is in place.
 */
#include "guardado/inicio.hpp"

#include <algorithm>
#include <iterator>

#include "mundo/inicio.hpp"

estado_partida estado_de_salida() {
  estado_partida e;
  // Each place holds member pointers into the record and is matched to its prisoner by id, so the
  // order of the two tables does not matter.
  for (const sitio_en_partida& s : SITIOS_PRISIONEROS)
    for (const inicio::prisionero& p : inicio::PRISIONEROS)
      if (p.id == s.id) {
        e.*s.x = p.pie.x;
        e.*s.y = p.pie.y;
        e.*s.vista = p.vista;
      }
  e.jugador_activo = inicio::ACTIVO;
  e.moscas_vivas.fill(true);
  e.rata_x = inicio::RATA.x;
  e.rata_y = inicio::RATA.y;
  // The cupboard and the suit cabinet start shut, every broken pipe drips and the water runs.
  e.armario_comedor_cerrado = true;
  e.armario_comedor.assign(std::begin(inicio::ARMARIO_COMEDOR), std::end(inicio::ARMARIO_COMEDOR));
  e.contenedor_traje_cerrado = true;
  e.tuberias_gotean.fill(true);
  e.llave_tuberia_abierta = true;
  e.puertas_abiertas.assign(std::begin(inicio::PUERTAS_ABIERTAS), std::end(inicio::PUERTAS_ABIERTAS));
  // Same ascending order that formato::leo gives a loaded record.
  std::ranges::sort(e.puertas_abiertas);
  e.calculo_estados_derivados();
  return e;
}

// The doors and the plate as the game builds them, for the door suites with or without a
// window; what a test leaves behind goes with them.
#pragma once

#include "motor/escena.hpp"
#include "mundo/puertas.hpp"

inline void crea_puertas() {
  pulsadores::creo();
  puertas::creo();
}

// Other suites put doors of their own in the map: none of these may stay behind.
inline void olvida_puertas() {
  for (auto& [id, p] : puertas::map_puertas) {
    ESCENA.elimina(p);
    delete p;
  }
  puertas::map_puertas.clear();
  for (auto& [id, p] : pulsadores::map_pulsadores) {
    ESCENA.elimina(p);
    delete p;
  }
  pulsadores::map_pulsadores.clear();
}

inline puerta& la_puerta(int id) { return *puertas::map_puertas.at(id_puerta(id)); }
inline pulsador& el_pulsador() { return *pulsadores::map_pulsadores.at(id_pulsador::rejas); }

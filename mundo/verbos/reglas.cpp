#include "mundo/verbos/reglas.hpp"

#include <algorithm>
#include <iterator>

#include "motor/globales.hpp"
#include "mundo/articulos.hpp"
#include "mundo/mochilas.hpp"

namespace {

// The drop rules in the order a release tries them.
using regla_suelta = bool (mochila::*)();
constexpr regla_suelta REGLAS_AL_SOLTAR[] = {
    &mochila::check_meto_armario,     &mochila::check_uso_lata_sardinas, &mochila::check_doy_articulo,
    &mochila::check_saco_agua,        &mochila::check_combinacion,       &mochila::check_uso_pala,
    &mochila::check_uso_llave,        &mochila::check_uso_llave_inglesa, &mochila::check_uso_mando_tv,
    &mochila::check_uso_cordones,     &mochila::check_uso_espejo,        &mochila::check_uso_iman_cuerda,
    &mochila::check_uso_tubo,         &mochila::check_insert_coin,
};

}  // namespace

// stand-in: the pressure plate is not in the world yet, so nothing touches it.
bool reglas::toca_el_pulsador(const articulo&) { return false; }

bool mochila::aplico_reglas_al_soltar() {
  return std::any_of(std::begin(REGLAS_AL_SOLTAR), std::end(REGLAS_AL_SOLTAR),
                     [this](regla_suelta r) { return (this->*r)(); });
}

// stand-in: the hint table comes with the drop rules.
id_mensaje mochila::aviso_de_uso() { return id_mensaje::ninguno; }

// The drop rules (stand-in): none of them takes the item yet.
bool mochila::check_meto_armario() { return false; }       // stand-in
bool mochila::check_uso_lata_sardinas() { return false; }  // stand-in
bool mochila::check_saco_agua() { return false; }          // stand-in
bool mochila::check_combinacion() { return false; }        // stand-in
bool mochila::check_uso_pala() { return false; }           // stand-in
bool mochila::check_uso_llave() { return false; }          // stand-in
bool mochila::check_uso_llave_inglesa() { return false; }  // stand-in
bool mochila::check_uso_mando_tv() { return false; }       // stand-in
bool mochila::check_uso_cordones() { return false; }       // stand-in
bool mochila::check_uso_espejo() { return false; }         // stand-in
bool mochila::check_uso_iman_cuerda() { return false; }    // stand-in
bool mochila::check_uso_tubo() { return false; }           // stand-in
bool mochila::check_insert_coin() { return false; }        // stand-in


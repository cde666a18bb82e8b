// The hint a dragged item shows: what releasing it here would do.
#include "interfaz/mensajes.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/mochilas.hpp"
#include "mundo/verbos/reglas.hpp"

namespace {

using A = id_articulo;
using M = id_mensaje;
using blanco = mochila::blanco_aviso;
using requisito = mochila::requisito_aviso;

// Rows are tried from top to bottom and the first that fits wins, so order matters wherever two
// rows can hold at once. The third column is read only for blanco::articulo; the other targets are
// found by their own tests and leave it at ninguno. The two llave_inglesa rows share item and
// target but have opposite requirements, so at most one can apply.
constexpr mochila::aviso_al_arrastrar AVISOS[] = {
    {A::llave, blanco::puerta, A::ninguno, requisito::ninguno, M::abrir_con_llave},
    {A::destornillador, blanco::puerta, A::ninguno, requisito::ninguno, M::desatornillar_rejilla},
    {A::pala, blanco::articulo, A::tierra, requisito::cava, M::cavar},
    {A::llave_inglesa, blanco::articulo, A::llave_tuberia, requisito::agua_cortada_por_einstein, M::abrir_el_agua},
    {A::llave_inglesa, blanco::articulo, A::llave_tuberia, requisito::agua_abierta_por_einstein, M::cortar_el_agua},
    {A::lata_sardinas_abierta, blanco::pulsador, A::ninguno, requisito::ninguno, M::colocar_sardinas},
    {A::mando_tv, blanco::articulo, A::tv, requisito::ninguno, M::encender_tv},
    {A::cordones_1, blanco::otro_cordon, A::ninguno, requisito::ninguno, M::atar_cordones},
    {A::cordones_2, blanco::otro_cordon, A::ninguno, requisito::ninguno, M::atar_cordones},
    {A::cordones_3, blanco::otro_cordon, A::ninguno, requisito::ninguno, M::atar_cordones},
    {A::cordones_4, blanco::otro_cordon, A::ninguno, requisito::ninguno, M::atar_cordones},
    {A::iman_cuerda, blanco::articulo, A::ventana_izda, requisito::destornillador_fuera, M::bajar_iman},
    {A::espejo, blanco::articulo, A::ventana_izda, requisito::cava_y_destornillador_fuera, M::mirar_con_espejo},
    {A::tubo_1, blanco::articulo, A::tubo_1_roto, requisito::ninguno, M::reparar_tuberia},
    {A::tubo_2, blanco::articulo, A::tubo_2_roto, requisito::ninguno, M::reparar_tuberia},
    {A::tubo_3, blanco::articulo, A::tubo_3_roto, requisito::ninguno, M::reparar_tuberia},
    // Over both machines a coin pays for water: its rows come first.
    {A::moneda_1, blanco::articulo, A::pepsi, requisito::ninguno, M::sacar_agua},
    {A::moneda_2, blanco::articulo, A::pepsi, requisito::ninguno, M::sacar_agua},
    {A::moneda_1, blanco::articulo, A::arcade, requisito::ninguno, M::echar_moneda},
    {A::moneda_2, blanco::articulo, A::arcade, requisito::ninguno, M::echar_moneda},
};

// The pipe fixture's hecho flag means the water is cut. A fixture that is not found counts as
// water open.
bool agua_cortada() {
  const articulo* llave = articulos::busca(A::llave_tuberia);
  return llave != nullptr && llave->hecho;
}

// The owner is read from the backpack but the disguise from the active character, so the answer is
// meaningful when both are the same person.
bool einstein_disfrazado(const mochila& m) {
  const jugador* j = jugadores::jugador_activo();
  return m.propietario == id_jugador::einstein && j != nullptr && j->disfrazado;
}

bool cumple(requisito r, const mochila& m) {
  switch (r) {
    case requisito::ninguno: return true;
    case requisito::cava: return reglas::puede_cavar(m.propietario);
    // With einstein disguised and hecho set on llave_tuberia, this row holds and the hint is
    // abrir_el_agua; with hecho clear, the next requirement holds instead and the hint is
    // cortar_el_agua.
    case requisito::agua_cortada_por_einstein: return einstein_disfrazado(m) && agua_cortada();
    case requisito::agua_abierta_por_einstein: return einstein_disfrazado(m) && !agua_cortada();
    case requisito::destornillador_fuera: return articulos::ventana_tiene_destornillador();
    case requisito::cava_y_destornillador_fuera:
      return reglas::puede_cavar(m.propietario) && articulos::ventana_tiene_destornillador();
  }
  return false;
}

// The backpack is passed as non-const only because the lace test takes it that way; the other
// targets look at the dragged item alone.
bool sobre_su_blanco(const mochila::aviso_al_arrastrar& f, mochila& m, const articulo& a) {
  switch (f.blanco) {
    case blanco::articulo: return reglas::toca(a, f.sobre);
    case blanco::pulsador: return reglas::toca_el_pulsador(a);
    case blanco::otro_cordon: return reglas::encuentra_otro_cordon(m, a);
    case blanco::puerta: return reglas::puerta_para(a) != nullptr;
  }
  return false;
}

}  // namespace

// The span only views AVISOS, which has static storage, so the view stays valid and a new row is
// picked up without touching any count.
const std::span<const mochila::aviso_al_arrastrar> mochila::avisos{AVISOS};

id_mensaje mochila::aviso_de_uso() {
  const articulo* a = articulos::busca(articulo_en_uso);
  if (a == nullptr) return M::ninguno;
  // Combinations inside the backpack are asked first. None of their seven dragged items has a row
  // in AVISOS, so when the partner is not touched the loop below finds nothing and the result is
  // ninguno.
  if (const combinacion* c = combinacion_del_objeto_en_uso::de(a->id);
      c != nullptr && uso_obj_con_obj_de_mochila(c->en_uso, c->otro))
    return c->aviso;
  // The cheap comparison of ids goes first, so requirements and overlaps are worked out only for
  // rows of the dragged item.
  for (const aviso_al_arrastrar& f : avisos)
    if (f.arrastrado == a->id && cumple(f.requisito, *this) && sobre_su_blanco(f, *this, *a)) return f.aviso;
  return M::ninguno;
}

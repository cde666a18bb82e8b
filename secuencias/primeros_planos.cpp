// The full-window close-ups of the combinations, drawn straight into the window on white with
// nothing of the rooms, and the magnifier going over the baby bottle.
#include "secuencias/primeros_planos.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <algorithm>
#include <cmath>

#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "motor/escena.hpp"
#include "motor/espera.hpp"
#include "motor/pasos.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"
#include "secuencias/acciones.hpp"

namespace animacion {

namespace primeros_planos {

std::function<void()> MIRA_PRUEBA;

int columnas(unsigned ancho_hoja) { return std::max(1, int(ancho_hoja) / ANCHO); }

sf::IntRect cuadro(int k, int fila, int alto, int columnas) {
  return {ANCHO * (k % std::max(1, columnas)), fila * alto, ANCHO, alto};
}

int fila_nudo(id_articulo resultado) { return resultado == id_articulo::iman_cuerda ? 1 : 0; }
int fila_pilas(id_articulo resultado) { return resultado == id_articulo::mando_tv ? 1 : 0; }

sf::IntRect cuadro_chorro(int h) { return {int(POSICION_CHORRO.x), int(POSICION_CHORRO.y), 20, h}; }

sf::Vector2f centro_lente(sf::Vector2f desde, sf::Vector2f hasta, float p) {
  const sf::Vector2f c = desde + (hasta - desde) * suave(p);
  return {std::round(c.x), std::round(c.y)};
}

abanico_lente abanico(sf::Vector2f z) {
  abanico_lente v;
  v[0] = sf::Vertex(z, sf::Color::White, z);
  for (std::size_t k = 0; k + 1 < v.size(); ++k) {
    const sf::Vector2f q = BORDE_LENTE[k % BORDE_LENTE.size()] * ENSANCHE;
    v[k + 1] = sf::Vertex(z + q, sf::Color::White, z + q / AUMENTO);
  }
  return v;
}

}  // namespace primeros_planos

namespace {

using namespace primeros_planos;

// One picture of a close-up: the interface view, white, what it shows, then on screen.
void muestra(const std::function<void()>& dibuja) {
  WINDOW.setView(VISTA_INTERFAZ);
  WINDOW.clear(sf::Color::White);
  dibuja();
  if (MIRA_PRUEBA) MIRA_PRUEBA();
  WINDOW.display();
}

// The passes of a close-up draw it instead of the scene, each frame at least once.
pasos::pasada en_blanco(std::function<void()> dibuja) {
  pasos::pasada p;
  p.dibuja = [dibuja = std::move(dibuja)] { muestra(dibuja); };
  p.dibuja_cada_pose = true;
  return p;
}

// The bottle over its picture, and the lens that magnifies what lies under it.
class examen : public dibujable {
 public:
  examen() : biberon(texturas::biberon_examen), lupa(texturas::lupa_examen) {
    interfaz = true;
    lupa.setOrigin(ORIGEN_LUPA);
    coloca(INICIO_LUPA);
  }
  void coloca(sf::Vector2f z) {
    lupa.setPosition(z);
    lente = abanico(z);
  }
  void dibuja() override {
    WINDOW.draw(biberon);
    WINDOW.draw(lente.data(), lente.size(), sf::TriangleFan, sf::RenderStates(&texturas::biberon_examen));
    WINDOW.draw(lupa);
  }
  void run() override {}

 private:
  sf::Sprite biberon;
  sf::Sprite lupa;
  abanico_lente lente;
};

}  // namespace

bool reproduzco_primer_plano(const sf::Texture& hoja, int fila, std::span<const int> ms, int alto) {
  const pasos::fin_secuencia fin;
  sf::Sprite s(hoja);
  const int n = columnas(hoja.getSize().x);
  return pasos::recorre(
      ms.size(), [&](std::size_t i) { return ms[i]; },
      [&](std::size_t i) { s.setTextureRect(cuadro(int(i), fila, alto, n)); }, en_blanco([&] { WINDOW.draw(s); }),
      false);
}

bool coloco_pilas(id_articulo resultado) {
  return reproduzco_primer_plano(texturas::coloco_pilas, fila_pilas(resultado), MS_PILAS, ALTO_PILAS);
}

bool abro_lata_sardinas() {
  return reproduzco_primer_plano(texturas::apertura_sardinas, 0, MS_SARDINAS, ALTO_SARDINAS);
}

bool hago_nudo(id_articulo resultado) {
  return reproduzco_primer_plano(texturas::nudos_cuerda, fila_nudo(resultado), MS_NUDOS, ALTO_NUDOS);
}

bool preparo_queso() {
  const pasos::fin_secuencia fin;
  // The bottle and the stream are cut out of the poisoned picture, without what lies around them.
  sf::Image piezas = texturas::msj_queso_envenenado.frente.copyToImage();
  piezas.createMaskFromColor(FONDO_PIEZAS_QUESO);
  sf::Texture recortable;
  if (piezas.getSize().x == 0 || !recortable.loadFromImage(piezas)) return sigue_abierta();

  const sf::Sprite fondo(texturas::msj_queso_recogida.frente, CUADRO_QUESO);
  sf::Sprite botella(recortable, CUADRO_BOTELLA);
  botella.setOrigin(ORIGEN_BOTELLA);
  sf::Sprite chorro(recortable);
  chorro.setPosition(POSICION_CHORRO);
  const bool todo = pasos::recorre_poses(
      FOTOGRAMAS_QUESO,
      [&](std::size_t, const fotograma_queso& f) {
        botella.setPosition(f.botella);
        botella.setRotation(f.giro);
        chorro.setTextureRect(cuadro_chorro(f.chorro));
      },
      en_blanco([&] {
        WINDOW.draw(fondo);
        WINDOW.draw(botella);
        WINDOW.draw(chorro);
      }));
  // The poisoned cheese stays on screen until the game draws again.
  if (todo) muestra([] { WINDOW.draw(sf::Sprite(texturas::msj_queso_envenenado.frente, CUADRO_QUESO)); });
  return todo;
}

void examino_biberon() {
  examen lente;
  pasos::fin_secuencia fin;
  // Put back in this order on the way out: the picture taken away, the clock as it was, the
  // character standing.
  fin.al_salir([] {
    if (jugador* j = jugadores::jugador_activo()) j->sprite->actualizo_a_parado();
  });
  cronometro& reloj = crono_juego::crono;
  const bool estaba_en_pausa = reloj.esta_en_pausa();
  reloj.pauso();
  fin.al_salir([&reloj, estaba_en_pausa] {
    if (!estaba_en_pausa) reloj.continuo();
  });
  mensajes::elimino_mensaje_flotante();
  fin.inserta(lente, CAPA_EXAMEN);

  sf::Vector2f desde = INICIO_LUPA;
  for (const tramo& t : CAMINO_LUPA) {
    if (!pasos::progreso(t.ms, [&](float p) { lente.coloca(centro_lente(desde, t.hasta, p)); })) return;
    desde = t.hasta;
  }
  audio::reproduzco_efecto(audio::sound_logro);
  espera_tecla_o_clic(sf::milliseconds(ESPERA_MINIMA_MS));
}

}  // namespace animacion

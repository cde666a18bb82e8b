// The world's own rules, checked on the walkable mask exactly as the game will read it: a
// broken rule stops the generator with one Spanish line.
#include <algorithm>
#include <queue>
#include <string>
#include <vector>

#include "herramientas/genera/comun/recurso.hpp"
#include "herramientas/genera/mundo/datos.hpp"

namespace genera::mundo {

namespace {

// A character's picture is 54 pixels tall, its feet at the bottom; in the stairwell the
// making of room on entering wants 22 pixels aside, elsewhere 26.
constexpr int ALTO_PERSONAJE = 54;
constexpr int SITIO_ESCALERA = 22, SITIO = 26;
// The earth heap of the tunnel, and the climbing column of the well.
constexpr caja MONTON = caja::de(516, 677, 118, 61);
constexpr int VISTA_POZO = 12, POZO_X = 1120, POZO_ARRIBA = 90, POZO_ABAJO = 966;
constexpr int ALTO_DISCO_PARADA = 17;
constexpr float PENDIENTE_MINIMA = 0.2f, PENDIENTE_MAXIMA = 1.5f;

std::string texto(punto p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }
std::string vista_n(int v) { return "la vista " + std::to_string(v); }

struct requerido {
  int vista;
  punto donde;
  std::string que;
};

std::vector<requerido> puntos_requeridos() {
  std::vector<requerido> r;
  for (const punto_de_pie& p : puntos_de_pie()) r.push_back({p.vista, p.donde, p.que});
  for (const hueco& h : huecos()) r.push_back({h.vista, h.acceso, "la puerta " + std::to_string(h.puerta)});
  for (const tramo& t : tramos()) {
    r.push_back({22, t.abajo, "el pie de un tramo"});
    r.push_back({22, t.arriba, "lo alto de un tramo"});
  }
  return r;
}

class mascara {
 public:
  explicit mascara(const lienzo& camino) : camino_(camino) {}
  bool pisable(punto p) const { return camino_.lee(p.x, p.y).a > 0; }

  // Which walkable patch of its view a point lies in (flood fill, four neighbours); -1 off the mask.
  int parcela(int vista, punto p) {
    auto& etiquetas = etiquetas_de(vista);
    const caja& a = sala_de(vista).area;
    if (!a.contiene(p.x, p.y)) return -1;
    return etiquetas[static_cast<std::size_t>((p.y - a.y0) * a.ancho() + (p.x - a.x0))];
  }

 private:
  std::vector<int>& etiquetas_de(int vista) {
    if (vista_etiquetada_ == vista) return etiquetas_;
    const caja& a = sala_de(vista).area;
    etiquetas_.assign(static_cast<std::size_t>(a.ancho() * a.alto()), -1);
    const auto indice = [&](int x, int y) { return static_cast<std::size_t>((y - a.y0) * a.ancho() + (x - a.x0)); };
    int siguiente = 0;
    for (int y = a.y0; y < a.y1; ++y)
      for (int x = a.x0; x < a.x1; ++x) {
        if (etiquetas_[indice(x, y)] >= 0 || !pisable({x, y})) continue;
        std::queue<punto> cola;
        cola.push({x, y});
        etiquetas_[indice(x, y)] = siguiente;
        while (!cola.empty()) {
          const punto q = cola.front();
          cola.pop();
          for (const punto d : {punto{1, 0}, punto{-1, 0}, punto{0, 1}, punto{0, -1}}) {
            const punto n{q.x + d.x, q.y + d.y};
            if (!a.contiene(n.x, n.y) || etiquetas_[indice(n.x, n.y)] >= 0 || !pisable(n)) continue;
            etiquetas_[indice(n.x, n.y)] = siguiente;
            cola.push(n);
          }
        }
        ++siguiente;
      }
    vista_etiquetada_ = vista;
    return etiquetas_;
  }

  const lienzo& camino_;
  int vista_etiquetada_ = 0;
  std::vector<int> etiquetas_;
};

// Points that must share walkable floor: each side of the observation grate, each landing
// of the stairwell; elsewhere the whole room.
int grupo(int vista, punto p) {
  if (vista == 14) return p.x < REJA_OBSERVACION_X ? 0 : 1;
  if (vista != 22) return 0;
  int i = 0;
  for (const zona_pisable& z : zonas_pisables()) {
    if (z.vista == 22 && z.zona.contiene(p.x, p.y)) return i;
    ++i;
  }
  return -1;
}

void comprueba_salas() {
  for (const sala& s : salas()) {
    if (s.tipo != forma::habitacion) continue;
    const caja_de_sala c = caja_de_sala_de(s);
    for (const float p : {c.pendiente_izq, c.pendiente_der})
      if (p < PENDIENTE_MINIMA || p > PENDIENTE_MAXIMA)
        throw fallo("Una pared lateral de " + vista_n(s.vista) + " queda demasiado inclinada");
  }
  for (const hueco& h : huecos()) {
    if (!en_pared_lateral(h.tipo)) continue;
    const sala& s = sala_de(h.vista);
    if (s.tipo != forma::habitacion) continue;
    const caja c = caja_de(h);
    if (c.x1 > s.area.x0 + s.lado_izq && c.x0 < s.area.x1 - s.lado_der)
      throw fallo("La puerta " + std::to_string(h.puerta) + " no cabe en una pared lateral de " + vista_n(h.vista));
  }
}

void comprueba_zonas() {
  for (const zona_pisable& z : zonas_pisables()) {
    const caja holgura = sala_de(z.vista).area.encoge(1);
    if (z.zona.x0 < holgura.x0 || z.zona.y0 < holgura.y0 || z.zona.x1 > holgura.x1 || z.zona.y1 > holgura.y1)
      throw fallo("Una zona pisable se sale de " + vista_n(z.vista));
    for (const sala& otra : salas())
      if (otra.vista != z.vista && !interseccion(z.zona, otra.area).vacia())
        throw fallo("Una zona pisable de " + vista_n(z.vista) + " pisa " + vista_n(otra.vista));
  }
}

void comprueba_puntos(mascara& m, std::vector<requerido> puntos) {
  for (const requerido& r : puntos)
    if (!m.pisable(r.donde) || !sala_de(r.vista).area.contiene(r.donde.x, r.donde.y))
      throw fallo("El punto " + texto(r.donde) + " de " + vista_n(r.vista) + " (" + r.que + ") no se puede pisar");
  // One flood fill per view: the points go view by view.
  std::stable_sort(puntos.begin(), puntos.end(), [](const requerido& a, const requerido& b) { return a.vista < b.vista; });
  std::vector<int> parcelas;
  for (const requerido& r : puntos) parcelas.push_back(m.parcela(r.vista, r.donde));
  for (std::size_t i = 0; i < puntos.size(); ++i)
    for (std::size_t j = i + 1; j < puntos.size() && puntos[j].vista == puntos[i].vista; ++j) {
      const requerido &a = puntos[i], &b = puntos[j];
      const bool juntos = parcelas[i] == parcelas[j], mismo_grupo = grupo(a.vista, a.donde) == grupo(b.vista, b.donde);
      if (mismo_grupo && !juntos) throw fallo("En " + vista_n(a.vista) + " no se puede ir de " + a.que + " a " + b.que);
      if (!mismo_grupo && juntos)
        throw fallo("En " + vista_n(a.vista) + " se pasa de " + a.que + " a " + b.que + " sin puerta");
    }
}

// A character arriving where another stands steps aside, first towards the middle of the view.
// The well takes one prisoner at a time, so nobody is ever in the way there.
void comprueba_sitio_al_llegar(const mascara& m) {
  for (const hueco& h : huecos()) {
    if (h.vista == VISTA_POZO) continue;
    const caja& a = sala_de(h.vista).area;
    const int paso = h.acceso.x < (a.x0 + a.x1) / 2 ? 1 : -1;
    const int sitio = h.vista == 22 ? SITIO_ESCALERA : SITIO;
    for (int i = 1; i <= sitio; ++i)
      if (!m.pisable({h.acceso.x + paso * i, h.acceso.y}))
        throw fallo("La puerta " + std::to_string(h.puerta) + " no deja sitio para apartarse al llegar");
  }
}

// Nobody is drawn cut by the camera, and nobody stands on the flying-saucer stop's round sign
// (the top 17 rows of its picture).
void comprueba_bordes_y_parada(const mascara& m) {
  for (const sala& s : salas())
    for (int y = s.area.y0; y < s.area.y1; ++y)
      for (int i = 0; i < MEDIO_ANCHO_PERSONAJE; ++i)
        for (const int x : {s.area.x0 + i, s.area.x1 - 1 - i})
          if (m.pisable({x, y}))
            throw fallo("En " + vista_n(s.vista) + " un personaje en " + texto({x, y}) + " se sale de la cámara");
  for (const detalle& d : detalles()) {
    if (d.tipo != detalle_tipo::parada) continue;
    for (int y = d.donde.y0; y < d.donde.y0 + ALTO_DISCO_PARADA; ++y)
      for (int x = d.donde.x0; x < d.donde.x1; ++x)
        if (m.pisable({x, y})) throw fallo("Se puede pisar el disco de la parada en " + texto({x, y}));
  }
}

void comprueba_tunel_y_pozo(const mascara& m) {
  const caja& tunel = sala_de(9).area;
  for (int y = tunel.y0; y < tunel.y1; ++y)
    for (int x = MONTON.x0; x < MONTON.x1; ++x)
      if (m.pisable({x, y}) && (y <= MONTON.y0 || y - ALTO_PERSONAJE >= MONTON.y1))
        throw fallo("El túnel deja pasar junto al montón de tierra en y " + std::to_string(y));
  for (int y = POZO_ARRIBA; y <= POZO_ABAJO; ++y)
    for (const int x : {POZO_X - 1, POZO_X, POZO_X + 1})
      if (!m.pisable({x, y})) throw fallo("El pozo no se puede trepar en y " + std::to_string(y));
}

}  // namespace

void comprueba() {
  comprueba_salas();
  comprueba_zonas();
  const lienzo camino = dibuja_camino();
  mascara m(camino);
  comprueba_puntos(m, puntos_requeridos());
  comprueba_sitio_al_llegar(m);
  comprueba_tunel_y_pozo(m);
  comprueba_bordes_y_parada(m);
}

}  // namespace genera::mundo

// The furniture sequences' decisions: the door's frames both ways and where it rests, which
// contents show through the gap and which columns of them, the shelf put's frames, hands and
// standing point, the lid's coins and the sardine can's way down; every table's time.
#include "secuencias/muebles.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/impresion.hpp"

namespace animacion::muebles {
// Must live in the namespace of columnas for GoogleTest to find it. The brackets show the range as
// half open: desde is included, hasta is not.
inline void PrintTo(const columnas& c, std::ostream* os) { *os << "columns [" << c.desde << ", " << c.hasta << ')'; }
}  // namespace animacion::muebles

namespace {

using namespace animacion::muebles;
using animacion::pose;
using animacion::pasos::total_ms;

TEST(Muebles, La_puerta_pasa_por_sus_cuatro_angulos_en_cada_sentido) {
  const struct {
    const char* sentido;
    bool abre;
    std::vector<int> cuadros, ms;
  } casos[] = {
      {"abriendo", true, {2, 3, 4, 5}, {70, 75, 85, 90}},
      {"cerrando", false, {5, 4, 3, 2}, {90, 85, 75, 70}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.sentido);
    std::vector<int> cuadros, ms;
    // Closing plays the same angles backwards, each keeping its own time: frame 5 lasts 90 ms both
    // ways.
    for (const pose& p : tabla_giro(c.abre)) {
      cuadros.push_back(p.frame);
      ms.push_back(p.ms);
      // The angle is counted from 0 at the first turning frame, whatever the direction of play.
      EXPECT_EQ(angulo_de_cuadro(p.frame), p.frame - PRIMER_CUADRO_GIRO) << "the opening of its own angle";
    }
    EXPECT_EQ(cuadros, c.cuadros);
    EXPECT_EQ(ms, c.ms);
    // Added up here independently of total_ms: 70 + 75 + 85 + 90 is 320 ms.
    int suma = 0;
    for (const int t : MS_ANGULO) suma += t;
    EXPECT_EQ(total_ms(tabla_giro(c.abre)), suma) << "both ways last the same";
  }
}

TEST(Muebles, La_puerta_vuelve_a_su_cuadro_de_antes_y_los_de_dentro_se_ven_segun_el_sentido) {
  const struct {
    const char* caso;
    bool abre, visible;
    // The frame the door had before the turn, not the one it is heading for: opening rests on the
    // closed frame and closing on the open one.
    unsigned reposo;
    bool se_ve;
  } casos[] = {
      {"abre con todo oculto", true, false, CUADRO_CERRADO, true},
      {"abre con algo a la vista", true, true, CUADRO_CERRADO, true},
      {"cierra sobre lo que se ve", false, true, CUADRO_ABIERTO, true},
      {"cierra sobre lo oculto", false, false, CUADRO_ABIERTO, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(cuadro_de_reposo(c.abre), c.reposo);
    // Opening shows the contents even if they were hidden until now; closing shows them only if
    // they were already visible, so hidden things do not flash up.
    EXPECT_EQ(se_ve_al_girar(c.abre, c.visible), c.se_ve);
  }
}

TEST(Muebles, El_hueco_recorta_las_columnas_que_caen_dentro) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* caso;
    // borde is the drawing's left edge on screen and k the width of one of its columns there. A
    // gap edge becomes a column by subtracting borde and dividing by k, rounding inwards so that
    // no partly covered column shows. With k 0.5, 101.2 gives 2.4 and rounds up to 3, and 104.9
    // gives 9.8 and rounds down to 9.
    float borde, k;
    int ancho;
    float izquierda, derecha;
    std::optional<columnas> esperado;
  } casos[] = {
      {"todo dentro", 100, 1, 20, 90, 130, columnas{0, 20}},
      {"el hueco empieza dentro", 100, 1, 20, 105, 130, columnas{5, 20}},
      {"el hueco acaba dentro", 100, 1, 20, 90, 109.5f, columnas{0, 9}},
      {"a media escala, redondeando hacia dentro", 100, .5f, 20, 101.2f, 104.9f, columnas{3, 9}},
      {"hueco vacio", 100, 1, 20, 110, 110, std::nullopt},
      {"hueco al reves", 100, 1, 20, 115, 105, std::nullopt},
      {"hueco a la derecha del dibujo", 100, 1, 20, 130, 140, std::nullopt},
      {"hueco a la izquierda del dibujo", 100, 1, 20, 60, 95, std::nullopt},
      {"escala cero", 100, 0, 20, 90, 130, std::nullopt},
      {"escala negativa", 100, -1, 20, 90, 130, std::nullopt},
      {"escala infinita", 100, inf, 20, 90, 130, std::nullopt},
      {"escala no numerica", 100, nan, 20, 90, 130, std::nullopt},
      {"borde no numerico", nan, 1, 20, 90, 130, std::nullopt},
      {"escala diminuta", 100, 1e-30f, 20, 90, 130, columnas{0, 20}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // With the tiny scale the quotients reach about 1e31, far outside an int, so they have to be
    // limited to 0 and ancho before any conversion. Zero, negative, infinite and NaN inputs give
    // no columns at all.
    EXPECT_EQ(recorte(c.borde, c.k, c.ancho, c.izquierda, c.derecha), c.esperado);
  }
}

TEST(Muebles, El_estante_elige_columna_mano_y_sitio_de_pie) {
  const struct {
    unsigned long estante;
    int fila;  // the shelf used
    // Shelf numbers past the last one use the last row, so 7 becomes 3.
    int columnas[4];
    sf::Vector2f mano_honda;
  } casos[] = {
      {0, 0, {0, 1, 2, 3}, {-27, -65}}, {1, 1, {0, 4, 5, 6}, {-27, -50}},   {2, 2, {0, 7, 8, 9}, {-27, -37}},
      {3, 3, {0, 10, 11, 12}, {-27, -25}}, {7, 3, {0, 10, 11, 12}, {-27, -25}},
  };
  const sf::Vector2f c(860, 900);
  for (const auto& k : casos) {
    SCOPED_TRACE(testing::Message() << "shelf " << k.estante);
    const int e = estante(k.estante);
    EXPECT_EQ(e, k.fila);
    for (int f = 0; f < 4; ++f) {
      // Frame 0, standing, is column 0 for every shelf. The others take three columns per shelf,
      // so shelf 2 at frame 3 is 3 * 2 + 3 = 9.
      EXPECT_EQ(columna_estante(e, f), k.columnas[f]) << "reach frame " << f;
      // Cells are 53 by 74 with the disguised figure in the upper row: shelf 1 at frame 2 is
      // column 5, so its left edge is 265.
      for (const bool disfrazado : {true, false})
        EXPECT_EQ(cuadro_estante(fila_estante(disfrazado), e, f),
                  sf::IntRect(53 * k.columnas[f], disfrazado ? 0 : 74, 53, 74))
            << "reach frame " << f << (disfrazado ? ", disguised" : ", in his stripes");
    }
    // The standing point comes from this offset: the item's centre minus the hand at its deepest
    // reach. For shelf 0, (860, 900) minus (-27, -65) is (887, 965). Changing the hand without the
    // standing point would leave the item beside its place.
    EXPECT_EQ(mano_estante(e, 3), k.mano_honda);
    EXPECT_EQ(mano_estante(e, 0), sf::Vector2f(-12, -26)) << "standing, the hand at the waist";
    // Standing there, the deepest reach puts the item's centre where it will stand.
    EXPECT_EQ(punto_ante_estante(c, e) + mano_estante(e, 3), c);
  }
}

TEST(Muebles, El_gesto_del_estante_deja_el_objeto_en_su_sitio_a_mitad_de_tabla) {
  int hasta_dejarlo = 0, en_total = 0, filas_en_estante = 0;
  bool dejado = false;
  for (const alcance& f : TABLA_ESTANTE) {
    // The item may go onto the shelf once and not come back to the hand in a later row.
    EXPECT_TRUE(f.en_estante || !dejado) << "once on the shelf it stays";
    dejado = f.en_estante;
    if (!dejado) hasta_dejarlo += f.ms;
    filas_en_estante += f.en_estante;
    en_total += f.ms;
  }
  EXPECT_EQ(total_ms(TABLA_ESTANTE), en_total);
  // The time that passes with the item still in the hand, 250 ms.
  EXPECT_EQ(hasta_dejarlo, 85 + 80 + 85);
  EXPECT_EQ(filas_en_estante, 4);
  EXPECT_EQ(TABLA_ESTANTE[3].frame, 3) << "set down at the deepest reach";
  // The step's walking frames alternate twice.
  const struct {
    // Each quarter of the way has one frame and a limit belongs to the quarter it opens, so .24 is
    // still 0 and .25 is 1. The end and values outside 0 to 1 give the standing frame.
    float p;
    int cuadro;
  } pasos[] = {{0.f, 0}, {.24f, 0}, {.25f, 1}, {.49f, 1}, {.5f, 0}, {.75f, 1}, {1.f, 0}, {-1.f, 0}, {2.f, 0}};
  for (const auto& p : pasos) EXPECT_EQ(cuadro_andando(p.p), p.cuadro) << "progress " << p.p;
}

TEST(Muebles, Las_monedas_se_ven_cuando_la_tapa_deja_libre_la_boca) {
  const struct {
    // The coins show once the lid's left edge is at least 22 to the right of the jar's position:
    // with the jar at 100, 121.9 hides them and 122 shows them.
    float borde, bote;
    bool se_ven;
  } casos[] = {{121.9f, 100, false}, {122, 100, true}, {140, 100, true}, {104.5f, 100, false}};
  for (const auto& c : casos) EXPECT_EQ(monedas_a_la_vista(c.borde, c.bote), c.se_ven) << c.borde;

  // Along the flight they first show at the third or fourth row.
  int primera = -1;
  // Stops at the first row that shows the coins. If none does, primera stays -1 and the check
  // after the loop fails.
  for (std::size_t i = 0; i < TABLA_TAPA.size() && primera < 0; ++i) {
    const vuelo_tapa& f = TABLA_TAPA[i];
    const float a = float(M_PI) * f.grados / 180.f;
    // Half the width of the lid once rotated: its squeezed half width counts by the cosine and its
    // half height by the sine. Subtracted from the lid's centre, it gives the left edge, with the
    // jar placed at 0.
    const float medio_ancho = CENTRO_TAPA.x * f.escala_x * std::cos(a) + CENTRO_TAPA.y * std::abs(std::sin(a));
    if (monedas_a_la_vista(float(f.dx) - medio_ancho, 0.f)) primera = int(i);
  }
  EXPECT_TRUE(primera == 2 || primera == 3) << primera;
  int suma = 0;
  for (const vuelo_tapa& f : TABLA_TAPA) suma += f.ms;
  EXPECT_EQ(total_ms(TABLA_TAPA), suma);
}

TEST(Muebles, La_lata_baja_de_la_mano_a_su_sitio) {
  const sf::Vector2f pie(500, 700), sitio(470, 702);
  const struct {
    // Rows 3 and 4 go back to frames 1 and 0 while the character straightens up, but the can stays
    // at sitio. Its position therefore depends on the row and not on the frame: (479, 685), (479,
    // 691), then (470, 702) to the end.
    int frame;
    sf::Vector2f lata;
  } esperado[] = {{0, pie + sf::Vector2f(-21, -15)}, {1, pie + sf::Vector2f(-21, -9)}, {2, sitio}, {1, sitio}, {0, sitio}};
  // Checked first because the loop indexes both tables with the same counter.
  ASSERT_EQ(TABLA_LATA.size(), std::size(esperado));
  int suma = 0;
  for (std::size_t i = 0; i < TABLA_LATA.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(TABLA_LATA[i].frame, esperado[i].frame);
    EXPECT_EQ(posicion_lata(TABLA_LATA[i], pie, sitio), esperado[i].lata);
    suma += TABLA_LATA[i].ms;
  }
  EXPECT_EQ(total_ms(TABLA_LATA), suma);
  EXPECT_EQ(suma, 95 + 95 + 135 + 85 + 85);
}

}  // namespace

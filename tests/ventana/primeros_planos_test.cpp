// The close-ups on a real window, on a clock the test moves on by one step per picture shown:
// each sheet's frames in order for their times, the white outside the picture at every scale,
// a sheet narrower than one frame, the cheese poured, the magnifier over the bottle with the
// game clock left as it was, and every sequence cut in the middle or with an exit pending.
// Every frame goes to the artefacts folder to be looked at.
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "motor/pasos.hpp"
#include "motor/texturas.hpp"
#include "mundo/articulos.hpp"
#include "secuencias/acciones.hpp"
#include "secuencias/primeros_planos.hpp"
#include "tests/con_paquete.hpp"
#include "ventana_comun.hpp"

namespace {

using namespace animacion::primeros_planos;
using A = id_articulo;

const std::filesystem::path CARPETA = std::filesystem::path(DIR_ARTEFACTOS) / "primeros_planos";
constexpr int PASO_MS = 20;  // the time that goes by with each picture shown

// How many pictures a frame of that many milliseconds gets: at least one.
int veces_de(int ms) { return std::max(1, (ms + PASO_MS - 1) / PASO_MS); }

// A window capture in picture pixels, whatever the scale.
sf::Image en_pixeles(const sf::Image& ventana) {
  // The window has to be a whole multiple of 320 wide. Each picture pixel is read at the middle of
  // its block, away from the edges: at scale 3, column 10 covers window columns 30 to 32 and is
  // read at 31.
  const unsigned escala = ventana.getSize().x / 320;
  sf::Image img;
  img.create(320, 200);
  for (unsigned y = 0; y < 200; ++y)
    for (unsigned x = 0; x < 320; ++x)
      img.setPixel(x, y, ventana.getPixel(x * escala + escala / 2, y * escala + escala / 2));
  return img;
}

// Blends over opaque white in integers; the 127 rounds to the nearest value instead of down. Alpha
// 0 gives 255 whatever the colour, alpha 255 gives the colour itself, and a 0 with alpha 128 gives
// (32385 + 127) / 255 = 127.
sf::Color sobre_blanco(sf::Color c) {
  const auto mezcla = [&](sf::Uint8 v) { return sf::Uint8((v * c.a + 255 * (255 - c.a) + 127) / 255); };
  return {mezcla(c.r), mezcla(c.g), mezcla(c.b)};
}

// What a close-up shows: the rectangle of the sheet at the top left, white everywhere else.
sf::Image esperado(const sf::Image& hoja, const sf::IntRect& r) {
  sf::Image img;
  img.create(320, 200, sf::Color::White);
  // A rectangle larger than the picture is cut at 320 x 200, and a smaller one leaves the white
  // that the image was created with.
  for (int y = 0; y < r.height && y < 200; ++y)
    for (int x = 0; x < r.width && x < 320; ++x)
      img.setPixel(unsigned(x), unsigned(y), sobre_blanco(hoja.getPixel(unsigned(r.left + x), unsigned(r.top + y))));
  return img;
}

// Two steps of slack per channel absorb the rounding of the blend on the graphics side, which need
// not match sobre_blanco. Alpha is not compared.
bool parecidos(sf::Color a, sf::Color b) {
  return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// The picture pixels inside the zone where the two differ, and the first of them.
struct diferencias {
  int cuantas = 0;
  sf::Vector2i primera{-1, -1};
};
diferencias compara(const sf::Image& visto, const sf::Image& esperado, const sf::IntRect& zona = {0, 0, 320, 200}) {
  diferencias d;
  // The counter is reached only for a pixel that differs, so its old value is 0 just once, at the
  // first difference in row order. With no difference, primera stays at -1, -1.
  for (int y = zona.top; y < zona.top + zona.height; ++y)
    for (int x = zona.left; x < zona.left + zona.width; ++x)
      if (!parecidos(visto.getPixel(unsigned(x), unsigned(y)), esperado.getPixel(unsigned(x), unsigned(y))) &&
          d.cuantas++ == 0)
        d.primera = {x, y};
  return d;
}

// Exact, unlike parecidos: it decides whether two captures are the same picture. The sizes are
// compared first because the second buffer is read for as many bytes as the first one has, four
// per pixel.
bool iguales(const sf::Image& a, const sf::Image& b) {
  return a.getSize() == b.getSize() &&
         std::equal(a.getPixelsPtr(), a.getPixelsPtr() + a.getSize().x * a.getSize().y * 4, b.getPixelsPtr());
}

void guarda(const sf::Image& img, const std::string& nombre) {
  std::filesystem::create_directories(CARPETA);
  img.saveToFile((CARPETA / (nombre + ".png")).string());
}

// Drawn last on every pass of the scene: what the scene shows, and the step of time.
struct testigo : dibujable {
  std::function<void()> al_dibujar;
  // Stays at 0 through a close-up that draws nothing of the scene, which is what the tests check
  // it for.
  int veces = 0;
  testigo() { interfaz = true; }
  void dibuja() override {
    ++veces;
    if (al_dibujar) al_dibujar();
  }
  void run() override {}
};

// One picture shown for several passes in a row.
struct tramo_visto {
  sf::Image imagen;
  int veces = 0;
};

// Runs the sequences on a clock that moves only when something is shown. A close-up's picture
// arrives through MIRA_PRUEBA and a scene pass through mira; both end in paso_del_tiempo, which
// adds PASO_MS to ahora, the value RELOJ_PASOS hands back. The number of pictures per frame is
// therefore exact and does not depend on the machine. Events come from pasada, and the sounds
// played are noted in oidos.
class PrimerosPlanos : public con_sonidos {
 protected:
  void SetUp() override {
    prepara_ventana();
    LOGROS_SIN_GUARDAR = true;  // a close stays pending and the window open
    ESCENA.inserta(&mira, 30000);
    animacion::pasos::RELOJ_PASOS = [this] { return ahora; };
    MIRA_PRUEBA = [this] { mira_primer_plano(); };
    mira.al_dibujar = [this] { paso_del_tiempo(); };
    eventos::FUENTE_PRUEBA = [this](sf::Event& e) { return pasada(e); };
    audio::EFECTO_PRUEBA = [this](const sf::Sound& s) { oidos.push_back(&s); };
  }
  void TearDown() override {
    // These hooks capture the fixture, so they must not outlive it. The clock gets back the
    // function that reloj_de_siempre copied when the fixture was built, before SetUp replaced it.
    animacion::pasos::RELOJ_PASOS = reloj_de_siempre;
    MIRA_PRUEBA = nullptr;
    audio::EFECTO_PRUEBA = nullptr;
    recoge_mundo();
  }

  void mira_primer_plano() {
    if (solo_la_ultima) {
      // Keeps the window at its own size, since en_pixeles reads one pixel per block and would
      // miss a stray one between them.
      ultima_ventana = captura();
    } else {
      // Equal captures in a row become one entry with its count, so vistos has one entry per
      // change of picture. A picture that comes back after a different one gets a new entry.
      const sf::Image img = en_pixeles(captura());
      if (!vistos.empty() && iguales(vistos.back().imagen, img))
        ++vistos.back().veces;
      else
        vistos.push_back({img, 1});
    }
    paso_del_tiempo();
  }
  void paso_del_tiempo() {
    ahora += sf::milliseconds(PASO_MS);
    // Equality makes the close fire once, and -1 never matches because dibujos only counts up from
    // 0. The event itself goes out on the next read in pasada, so the picture being shown still
    // counts.
    if (++dibujos == cierra_en_dibujo) cerrar = true;
  }
  // The continuation test of every pass reads its events here.
  bool pasada(sf::Event& e) {
    e = sf::Event{};
    // The close goes ahead of any key and is handed out once. Returning false is what tells the
    // reader that nothing is waiting, so a source that kept returning true would never let a drain
    // end.
    if (cerrar) {
      cerrar = false;
      e.type = sf::Event::Closed;
      return true;
    }
    if (teclas) return teclas(e);
    return false;
  }
  bool sono(const sf::Sound& s) const { return std::count(oidos.begin(), oidos.end(), &s) != 0; }
  // Layers are left out: two snapshots are equal when the same objects are in the scene, wherever
  // they stand.
  std::set<dibujable*> en_escena() const {
    std::set<dibujable*> s;
    for (const auto& [capa, d] : ESCENA.capas) s.insert(d);
    return s;
  }

  std::function<sf::Time()> reloj_de_siempre = animacion::pasos::RELOJ_PASOS;
  sf::Time ahora;
  testigo mira;
  std::vector<tramo_visto> vistos;
  bool solo_la_ultima = false;
  sf::Image ultima_ventana;
  int dibujos = 0;
  int cierra_en_dibujo = -1;
  bool cerrar = false;
  std::function<bool(sf::Event&)> teclas;
  std::vector<const sf::Sound*> oidos;
};

// The close-ups played from a sheet.
struct de_hoja {
  const char* que;
  bool (*juega)();
  // Only the address is taken when the table is built; the pixels are read once a test runs.
  const sf::Texture* hoja;
  int fila;
  std::span<const int> ms;
  int alto;
};
// The order matters: the white margin test picks its batteries and knots as HOJAS[0] and HOJAS[3].
// Entries that share a sheet share its times and height too and differ in the row.
const de_hoja HOJAS[] = {
    {"pilas_linterna", [] { return animacion::coloco_pilas(A::linterna_off); }, &texturas::coloco_pilas, 0, MS_PILAS,
     ALTO_PILAS},
    {"pilas_mando", [] { return animacion::coloco_pilas(A::mando_tv); }, &texturas::coloco_pilas, 1, MS_PILAS,
     ALTO_PILAS},
    {"lata_sardinas", animacion::abro_lata_sardinas, &texturas::apertura_sardinas, 0, MS_SARDINAS, ALTO_SARDINAS},
    {"nudo_cuerda", [] { return animacion::hago_nudo(A::cuerda); }, &texturas::nudos_cuerda, 0, MS_NUDOS, ALTO_NUDOS},
    {"nudo_iman", [] { return animacion::hago_nudo(A::iman_cuerda); }, &texturas::nudos_cuerda, 1, MS_NUDOS,
     ALTO_NUDOS},
};

TEST_F(PrimerosPlanos, Cada_primer_plano_muestra_sus_cuadros_en_orden_cada_uno_su_tiempo_sobre_blanco) {
  for (const de_hoja& c : HOJAS) {
    SCOPED_TRACE(c.que);
    vistos.clear();
    dibujos = mira.veces = 0;
    // Any value but 0 will do: the sequence has to leave DELTA_TIME at 0, so that the time it took
    // does not reach the world as one long frame.
    DELTA_TIME = 0.5f;
    const sf::Image hoja = c.hoja->copyToImage();
    const int columnas_hoja = columnas(hoja.getSize().x);
    EXPECT_TRUE(c.juega());

    ASSERT_EQ(vistos.size(), c.ms.size()) << "one picture per frame time, each unlike the one before";
    int total = 0;
    for (std::size_t k = 0; k < c.ms.size(); ++k) {
      SCOPED_TRACE("frame " + std::to_string(k));
      // The rectangle is checked against the sheet before esperado reads it, because getPixel does
      // not check its coordinates.
      const sf::IntRect r = cuadro(int(k), c.fila, c.alto, columnas_hoja);
      ASSERT_LE(r.left + r.width, int(hoja.getSize().x));
      ASSERT_LE(r.top + r.height, int(hoja.getSize().y));
      const diferencias d = compara(vistos[k].imagen, esperado(hoja, r));
      EXPECT_EQ(d.cuantas, 0) << "the sheet's rectangle " << r.left << ", " << r.top << " on white; first at "
                              << d.primera.x << ", " << d.primera.y;
      // Each frame is rounded up by itself, with nothing carried to the next: 50 ms would be seen
      // at 0, 20 and 40 and give way at 60, which makes 3 pictures.
      EXPECT_EQ(vistos[k].veces, veces_de(c.ms[k])) << c.ms[k] << " ms";
      total += veces_de(c.ms[k]);
      guarda(vistos[k].imagen, std::string(c.que) + "_" + std::to_string(k));
    }
    EXPECT_EQ(dibujos, total);
    EXPECT_EQ(mira.veces, 0) << "nothing of the scene is drawn";
    EXPECT_EQ(DELTA_TIME, 0.f);
  }
}

TEST_F(PrimerosPlanos, Fuera_del_dibujo_la_ventana_queda_blanca_a_cada_escala) {
  const struct {
    const char* que;
    bool (*juega)();
    int alto;
  } casos[] = {
      {"batteries", HOJAS[0].juega, ALTO_PILAS},
      {"knots", HOJAS[3].juega, ALTO_NUDOS},
      {"cheese", animacion::preparo_queso, CUADRO_QUESO.height},
  };
  solo_la_ultima = true;
  for (const unsigned escala : {1u, 2u, 3u}) {
    video::cambia_escala(escala);
    WINDOW.display();
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(c.que) + " at scale " + std::to_string(escala));
      EXPECT_TRUE(c.juega());
      const sf::Image& v = ultima_ventana;
      ASSERT_EQ(v.getSize(), WINDOW.getSize());
      // borde is the first window row below the picture, so borde - 1 is the picture's last one.
      const unsigned w = v.getSize().x, h = v.getSize().y, borde = unsigned(c.alto) * escala;
      int no_blancos = 0;
      for (unsigned y = borde; y < h; ++y)
        for (unsigned x = 0; x < w; ++x) no_blancos += v.getPixel(x, y) != sf::Color::White;
      EXPECT_EQ(no_blancos, 0) << "every window pixel below the picture is white";
      // The corners and the edges right under the picture.
      for (const sf::Vector2u p : {sf::Vector2u(0, h - 1), sf::Vector2u(w - 1, h - 1), sf::Vector2u(w / 2, h - 1),
                                   sf::Vector2u(0, borde), sf::Vector2u(w - 1, borde)})
        EXPECT_EQ(v.getPixel(p.x, p.y), sf::Color::White) << p.x << ", " << p.y;
      EXPECT_NE(v.getPixel(w / 2, borde - 1), sf::Color::Black) << "the picture reaches its last row";
    }
  }
  video::cambia_escala(3);
  WINDOW.display();
}

TEST_F(PrimerosPlanos, Una_hoja_mas_estrecha_que_un_cuadro_muestra_su_unica_columna) {
  sf::Image roja;
  // Narrower than the 320 of a frame, and two rows high because the sequence is asked for row 1.
  // Each of the three 30 ms frames falls on the same column, so their 2 pictures each merge into
  // one entry of 6.
  roja.create(200, 2 * ALTO_PILAS, sf::Color::Red);
  sf::Texture hoja;
  ASSERT_TRUE(hoja.loadFromImage(roja));
  constexpr int MS[] = {30, 30, 30};
  EXPECT_TRUE(animacion::reproduzco_primer_plano(hoja, 1, MS, ALTO_PILAS));
  ASSERT_EQ(vistos.size(), 1u) << "the same column every time";
  int total = 0;
  for (const int ms : MS) total += veces_de(ms);
  EXPECT_EQ(vistos[0].veces, total);
  EXPECT_EQ(vistos[0].imagen.getPixel(0, 0), sf::Color::Red);
  EXPECT_EQ(vistos[0].imagen.getPixel(199, ALTO_PILAS - 1), sf::Color::Red);
  EXPECT_EQ(vistos[0].imagen.getPixel(160, ALTO_PILAS), sf::Color::White);
}

TEST_F(PrimerosPlanos, El_veneno_cae_sobre_el_queso_y_queda_el_queso_envenenado) {
  DELTA_TIME = 0.5f;
  EXPECT_TRUE(animacion::preparo_queso());
  ASSERT_EQ(vistos.size(), FOTOGRAMAS_QUESO.size() + 1) << "each keyframe, then the poisoned cheese";
  const sf::Image antes = texturas::msj_queso_recogida.frente.copyToImage();
  const sf::Image despues = texturas::msj_queso_envenenado.frente.copyToImage();
  // Starts at 1 for the closing picture of the poisoned cheese, which is not among the keyframes.
  int total = 1;
  for (std::size_t k = 0; k < FOTOGRAMAS_QUESO.size(); ++k) {
    SCOPED_TRACE("keyframe " + std::to_string(k));
    EXPECT_EQ(vistos[k].veces, veces_de(FOTOGRAMAS_QUESO[k].ms));
    total += veces_de(FOTOGRAMAS_QUESO[k].ms);
    // Right of the bottle the cheese is still the plain one.
    const diferencias d = compara(vistos[k].imagen, esperado(antes, CUADRO_QUESO), {200, 0, 120, 200});
    EXPECT_EQ(d.cuantas, 0) << "first at " << d.primera.x << ", " << d.primera.y;
    guarda(vistos[k].imagen, "queso_" + std::to_string(k));
  }
  // On the last keyframe the bottle and the full stream stand where the poisoned picture has them.
  const sf::Image& vertido = vistos[FOTOGRAMAS_QUESO.size() - 1].imagen;
  int piezas = 0;
  for (const sf::IntRect& zona : {CUADRO_BOTELLA, cuadro_chorro(FOTOGRAMAS_QUESO.back().chorro)})
    for (int y = zona.top; y < zona.top + zona.height; ++y)
      for (int x = zona.left; x < zona.left + zona.width; ++x) {
        const sf::Color c = despues.getPixel(unsigned(x), unsigned(y));
        // The background colour marks what is neither bottle nor stream, and those pixels are not
        // compared. The count of the others makes sure that the loop has compared something.
        if (c == FONDO_PIEZAS_QUESO) continue;
        ++piezas;
        EXPECT_TRUE(parecidos(vertido.getPixel(unsigned(x), unsigned(y)), c)) << x << ", " << y;
      }
  EXPECT_GT(piezas, 500) << "the bottle and the stream are there to cut out";
  const tramo_visto& final = vistos.back();
  EXPECT_EQ(final.veces, 1) << "shown once, and left on screen";
  const diferencias d = compara(final.imagen, esperado(despues, CUADRO_QUESO));
  EXPECT_EQ(d.cuantas, 0) << "first at " << d.primera.x << ", " << d.primera.y;
  guarda(final.imagen, "queso_final");
  EXPECT_EQ(dibujos, total);
  EXPECT_EQ(mira.veces, 0) << "nothing of the scene is drawn";
  EXPECT_EQ(DELTA_TIME, 0.f);
}

// --- The magnifier ---------------------------------------------------------------------------

class Lupa : public PrimerosPlanos {
 protected:
  void SetUp() override {
    // Goes first because it sets mira.al_dibujar, which is replaced below by observa; observa ends
    // in paso_del_tiempo too, so the clock keeps moving.
    PrimerosPlanos::SetUp();
    INICIALIZA_CAMINO();
    vistas::creo();
    jugadores::creo();
    einstein = &controla(id_jugador::einstein, id_vista::exterior, {606.f, 1172.f});
    // The game clock reads the same ahora as the sequences, so an examination that let it run
    // would show in its time.
    crono_juego::crono.pon_fuente_tiempo([this] { return ahora; });
    mira.al_dibujar = [this] { observa(); };
    // Keys pressed while the lens moves; once the success sound has played, a key pressed and
    // released, one event every other read so that each drain of the events comes to an end.
    teclas = [this](sf::Event& e) {
      const bool tras_el_sonido = sono(audio::sound_logro);
      // Before the sound one read in five brings an event, afterwards one in two. Presses and
      // releases alternate across both stretches, and only releases after the sound are counted.
      if (++lecturas % (tras_el_sonido ? 2 : 5) != 0) return false;
      pulsando = !pulsando;
      teclas_tras_sonido += tras_el_sonido && !pulsando;
      e.type = pulsando ? sf::Event::KeyPressed : sf::Event::KeyReleased;
      e.key.code = sf::Keyboard::A;
      return true;
    };
  }
  void TearDown() override {
    // The clock's source captures the fixture, so it is let go here; the clock is then left paused
    // and at zero for whatever runs next.
    crono_juego::crono.pon_fuente_tiempo({});
    crono_juego::crono.pauso();
    crono_juego::crono.reset();
    PrimerosPlanos::TearDown();
  }
  void observa() {
    const auto en_su_capa = ESCENA.capas.find(CAPA_EXAMEN);
    if (en_su_capa != ESCENA.capas.end() && en_su_capa->second->interfaz) ++con_lupa;
    // One pass with the clock running turns this false for the rest of the examination.
    reloj_en_pausa = reloj_en_pausa && crono_juego::crono.esta_en_pausa();
    // Taken only on the first pass after the sound, when the lens has reached the end of its path.
    if (sono(audio::sound_logro) && !al_final) al_final = en_pixeles(captura());
    paso_del_tiempo();
  }

  jugador* einstein = nullptr;
  int con_lupa = 0;  // passes drawn with the magnifier in the interface
  bool reloj_en_pausa = true;
  std::optional<sf::Image> al_final;  // what the wait after the path shows
  int lecturas = 0;
  bool pulsando = false;
  int teclas_tras_sonido = 0;
};

TEST_F(Lupa, La_lupa_recorre_el_biberon_aumenta_el_numero_y_el_reloj_queda_como_estaba) {
  for (const bool en_pausa : {false, true}) {
    SCOPED_TRACE(en_pausa ? "the clock was paused" : "the clock was running");
    oidos.clear();
    dibujos = con_lupa = teclas_tras_sonido = 0;
    reloj_en_pausa = true;
    al_final.reset();
    crono_juego::crono.reset();
    crono_juego::crono.inicio();
    // Three seconds of play make the time to be kept different from zero, so a clock that was
    // reset would be noticed.
    ahora += sf::seconds(3.f);
    if (en_pausa) crono_juego::crono.pauso();
    const sf::Time de_juego = crono_juego::crono.tiempo_transcurrido();
    einstein->sprite->direccion = int(direccion_sprite::derecha);
    const auto antes = en_escena();
    DELTA_TIME = 0.5f;

    animacion::examino_biberon();

    EXPECT_TRUE(reloj_en_pausa) << "the game clock stands still all through";
    EXPECT_EQ(crono_juego::crono.esta_en_pausa(), en_pausa);
    EXPECT_EQ(crono_juego::crono.tiempo_transcurrido(), de_juego) << "the examination took no game time";
    // One second more tells the two states apart: the running clock goes from 3 s to 4 s and the
    // paused one stays at 3 s.
    ahora += sf::seconds(1.f);
    EXPECT_EQ(crono_juego::crono.tiempo_transcurrido(), de_juego + (en_pausa ? sf::Time::Zero : sf::seconds(1.f)));
    EXPECT_EQ(std::count(oidos.begin(), oidos.end(), &audio::sound_logro), 1);
    EXPECT_GE(teclas_tras_sonido, 1) << "the keys pressed while the lens moved did not end it";
    EXPECT_GT(con_lupa, 0);
    EXPECT_EQ(en_escena(), antes) << "the magnifier is gone";
    EXPECT_EQ(einstein->sprite->direccion, int(direccion_sprite::parado));
    EXPECT_EQ(DELTA_TIME, 0.f);
  }
  // The lens stopped over the number: what lies under it shows magnified, around it as it is.
  ASSERT_TRUE(al_final);
  guarda(*al_final, "lupa_final");
  const sf::Image biberon = texturas::biberon_examen.copyToImage();
  const sf::Vector2f z = CAMINO_LUPA.back().hasta;
  const sf::Vector2i en_la_lente[] = {{0, 0}, {14, 0}, {28, 0}, {-14, 0}, {0, 14}, {0, 28}, {0, -14}, {14, 14}, {-20, 20}};
  for (const sf::Vector2i d : en_la_lente) {
    // The lens enlarges around its centre z, so a pixel d away shows the bottle at z + (d + 0.5) /
    // AUMENTO, the half being the pixel's middle. With a factor of 2 and z at 100, offset 14 would
    // read column 107.
    const auto x = unsigned(std::floor(z.x + (float(d.x) + 0.5f) / AUMENTO));
    const auto y = unsigned(std::floor(z.y + (float(d.y) + 0.5f) / AUMENTO));
    EXPECT_TRUE(parecidos(al_final->getPixel(unsigned(int(z.x) + d.x), unsigned(int(z.y) + d.y)), biberon.getPixel(x, y)))
        << "offset " << d.x << ", " << d.y << " shows the bottle's " << x << ", " << y;
  }
  for (const sf::Vector2u p : {sf::Vector2u(20, 20), sf::Vector2u(300, 30), sf::Vector2u(60, 120)})
    EXPECT_EQ(al_final->getPixel(p.x, p.y), biberon.getPixel(p.x, p.y)) << "away from the lens: " << p.x << ", " << p.y;
}

// --- Cut short --------------------------------------------------------------------------------

struct secuencia {
  const char* que;
  std::function<bool()> juega;
};
std::vector<secuencia> todas() {
  std::vector<secuencia> v;
  for (const de_hoja& c : HOJAS) v.push_back({c.que, c.juega});
  v.push_back({"queso", animacion::preparo_queso});
  // Fits the cut sequences alone, where false is the result expected.
  v.push_back({"lupa", [] {
                 animacion::examino_biberon();
                 return false;  // no result: what it leaves behind tells
               }});
  return v;
}

TEST_F(Lupa, Cortado_a_medias_o_con_una_salida_pendiente_todo_queda_como_estaba) {
  for (const bool pendiente : {false, true})
    for (const secuencia& s : todas()) {
      SCOPED_TRACE(std::string(s.que) + (pendiente ? ", an exit already pending" : ", closed in the middle"));
      // The sequence before ended with SALIDA_SOLICITADA set, which would stop this one before its
      // first picture.
      limpia_banderas();
      LOGROS_SIN_GUARDAR = true;
      oidos.clear();
      vistos.clear();
      // dibujos must restart at 0, since the close is compared for equality and would not fire
      // again with the count already past 8.
      dibujos = con_lupa = 0;
      cierra_en_dibujo = pendiente ? -1 : 8;
      SALIDA_SOLICITADA = pendiente;
      // The clock has to be running beforehand for the check below to tell whether the magnifier,
      // which pauses it, set it going again when cut.
      crono_juego::crono.inicio();
      const auto antes = en_escena();
      DELTA_TIME = 0.5f;
      EXPECT_FALSE(s.juega());
      EXPECT_TRUE(SALIDA_SOLICITADA);
      EXPECT_TRUE(WINDOW.isOpen());
      EXPECT_EQ(dibujos, pendiente ? 0 : 8) << "it stops at the next continuation test";
      EXPECT_EQ(en_escena(), antes);
      EXPECT_FALSE(crono_juego::crono.esta_en_pausa()) << "the clock runs again";
      EXPECT_FALSE(sono(audio::sound_logro));
      EXPECT_EQ(DELTA_TIME, 0.f);
    }
}

}  // namespace

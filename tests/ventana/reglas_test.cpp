// The drop rules on a real window, items dragged out of the bar onto the world's pictures: the
// order in which they are tried, what each one does, a pending exit, and the full cupboard.
#include <SFML/Graphics/Rect.hpp>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "secuencias/vistas_ventana.hpp"
#include "soltar_comun.hpp"

namespace {

using A = id_articulo;
using M = id_mensaje;
using J = id_jugador;

// Fixture for the drop rules. A test takes a character with a backpack through toma(), picks an
// item up with arrastra(), moves it with lleva_a() and releases it with suelta(), then reads the
// world through the small helpers here.
class Reglas : public SoltarVentana {
 protected:
  // The looks out of the window end on a key, and their camera moves on a fixed step.
  void SetUp() override {
    SoltarVentana::SetUp();
    pulsa_teclas = true;
    // A fixed step of 0.05 makes the camera's path the same on a fast and a slow machine.
    animacion::vistas_ventana::PASO_DE_TIEMPO = [] { return 0.05f; };
  }
  void TearDown() override {
    // The hook is a namespace variable and outlives the fixture, so it is cleared here; left set,
    // later tests would run on the fixed step too. The undoing goes in the reverse order of
    // SetUp().
    animacion::vistas_ventana::PASO_DE_TIEMPO = nullptr;
    pulsa_teclas = false;
    SoltarVentana::TearDown();
  }
  // The cupboard open at its place, and where one stands to use it.
  static armario& abierto() {
    armario& c = el_armario();
    c.abre();
    return c;
  }
  // The x is taken from the cupboard's right edge plus 15, the y is fixed: a box with left 600 and
  // width 80 gives (695, 956).
  static sf::Vector2f frente(const armario& c) {
    const sf::FloatRect b = c.sprite->sprite.getGlobalBounds();
    return {b.left + b.width + 15.f, 956.f};
  }
  static const sf::Sprite& dibujo(A id) { return el(id).sprite->sprite; }
  // Goes by the item's own record of where it is stored. The cupboard's list is separate state,
  // which the swap test compares on its own.
  static bool en_el_armario(A id) { return el(id).armario_actual == id_armario::comedor; }
  // Checks the backpack's list and the item's own flags together, since a return must update both.
  // The empty test has to come first: back() on an empty vector is undefined.
  static bool de_vuelta_al_final(const mochila& m, A id) {
    return !m.get_items().empty() && m.get_items().back() == id && el(id).en_mochila && el(id).sprite->visible &&
           !el(id).arrastrado;
  }
};

// --- The order of the rules ---------------------------------------------------------------------------

// What lies under a drop, all at one point: the open cupboard (when asked) and these items.
struct caso_orden {
  const char* que;
  sf::Vector2f donde;  // einstein stands there; the open cupboard's front when empty
  A arrastrado;
  // Chooses two things at once: where the character stands, and whether the drop point is taken
  // from the cupboard's picture or from the first item in debajo.
  bool sobre_el_armario;
  // Must not be empty when the cupboard is not used, because front() then supplies the drop point.
  // Entries after the first are moved under that same point.
  std::vector<A> debajo;
  // Empty means that the hint is not checked, not that none is expected. The hint may also differ
  // from the rule that wins: the coin over the open cupboard announces sacar_agua and is then
  // stored.
  std::optional<M> aviso;  // the hint before the release
  std::function<bool()> gano;  // the first rule that applies did its work, and nothing else happened
};

// Several targets are stacked under one opaque point, so more than one rule could take the drop.
// Each gano checks the winner's effect and, where another target lies there too, that this one was
// left untouched.
TEST_F(Reglas, Gana_la_primera_regla_que_se_aplica) {
  // The losing side of the coin cases: the machine can still be used and no water has come out.
  const auto agua_sin_sacar = [] { return el(A::pepsi).interactivo && !ESCENA.contiene(&el(A::agua)); };
  const caso_orden casos[] = {
      {"a coin over the water machine and the arcade pays for water",
       {374.f, 545.f},
       A::moneda_1,
       false,
       {A::pepsi, A::arcade},
       M::sacar_agua,
       [] {
         // The water must come out at its fixed place and the machine stop being interactive,
         // while the arcade, which the same coin touches, stays interactive and not activated.
         const articulo& agua = el(A::agua);
         return !el(A::pepsi).interactivo && ESCENA.contiene(&agua) && agua.sprite->visible &&
                agua.sprite->get_posicion() == sf::Vector2f(316.f, 517.f) && el(A::arcade).interactivo &&
                !el(A::arcade).activado;
       }},
      {"a coin over the open cupboard and the water machine is stored", {}, A::moneda_2, true, {A::pepsi},
       M::sacar_agua, [&] { return en_el_armario(A::moneda_2) && agua_sin_sacar(); }},
      {"the wrench over the open cupboard and the valve is stored", {}, A::llave_inglesa, true,
       {A::llave_tuberia}, std::nullopt, [] { return en_el_armario(A::llave_inglesa) && !el(A::llave_tuberia).hecho; }},
      {"a coin over the arcade alone plays", {1654.f, 1143.f}, A::moneda_1, false, {A::arcade}, M::echar_moneda,
       [] {
         // Playing changes more than the machine: it switches to animation 3, taquilla becomes
         // activated, and the guard's own sprite is hidden while soldado_arcade is in the scene.
         const articulo& r = el(A::arcade);
         return r.activado && !r.interactivo && r.sprite->modo_animacion == 3 && el(A::taquilla).activado &&
                ESCENA.contiene(jugadores::soldado_arcade) && !quien(J::vigilante_taquilla).sprite->visible;
       }},
  };
  for (const caso_orden& c : casos) {
    SCOPED_TRACE(c.que);
    // A case uses up items, moves targets and changes flags, so the next one needs a fresh world.
    mundo_nuevo();
    // From here to the end of the loop body the name armario means this variable and hides the
    // type.
    armario& armario = el_armario();
    if (c.sobre_el_armario) abierto();
    // The bench guard waits near the arcade, so his walk there is short, but clear of the coin.
    quien(J::vigilante_taquilla).sprite->set_posicion(1725.f, 1136.f);
    // The second item, matamoscas, is a bystander. It keeps the backpack from being empty and
    // shows afterwards that nothing but the dragged item was taken.
    mochila& m = toma(J::einstein, c.sobre_el_armario ? frente(armario) : c.donde, {c.arrastrado, A::matamoscas});
    articulo& a = arrastra(m, c.arrastrado);
    const sf::Vector2f punto = punto_opaco(c.sobre_el_armario ? armario.sprite->sprite : dibujo(c.debajo.front()));
    for (A d : c.debajo) pon_bajo(el(d), punto);
    // Subtracting the item's own opaque point, measured within its sprite, brings that pixel onto
    // punto. With punto (400, 500) and a local point (12, 8) the item goes to (388, 492).
    lleva_a(a, punto - punto_opaco_local(a.sprite->sprite));
    // Without this a case could pass merely because the competing target was out of reach.
    for (A d : c.debajo) ASSERT_TRUE(a.sprite->choca(el(d).sprite)) << "the drop touches item " << int(d);
    if (c.aviso) {
      // Asked before the release, while the item is still being dragged.
      EXPECT_EQ(m.aviso_de_uso(), *c.aviso);
    }
    suelta(m);
    EXPECT_TRUE(c.gano());
    EXPECT_EQ(m.get_items(), std::vector{A::matamoscas}) << "the dragged item was used";
    EXPECT_TRUE(vistos.empty());
    EXPECT_TRUE(LOGROS_SIN_GUARDAR);
  }
}

// --- What each rule does -----------------------------------------------------------------------------

struct caso_regla {
  const char* que;
  J quien;
  sf::Vector2f donde;
  // Runs on the new world before the character takes the items, so it can set the flags that the
  // rule will look at.
  std::function<void()> prepara;
  A arrastrado;
  A blanco;
  std::vector<M> vistos;
  // Also gives the expected progress flag and, together with vistos, the expected number of error
  // sounds.
  bool lo_deja;  // the dragged item ends in the backpack
  std::function<bool()> efecto;
  // Null means that no sound is checked for this case.
  const sf::Sound* sonido = nullptr;  // a sound the rule plays
};

TEST_F(Reglas, Cada_regla_hace_lo_suyo_o_rechaza) {
  const auto disfrazado = [] { quien(J::einstein).disfrazado = true; };
  // Clears two of the three refusals for the pipes. The cases climb them one at a time: melonia is
  // refused for who she is, einstein for lacking the disguise, then for the running water, and
  // with both flags set the repair goes through.
  const auto sin_agua = [] {
    quien(J::einstein).disfrazado = true;
    el(A::llave_tuberia).hecho = true;
  };
  const auto con_pilas = [] { el(A::mando_tv).activado = true; };
  // For a case that leaves no mark on the world; its message and the item's return say everything.
  const auto igual = [] { return true; };
  const caso_regla casos[] = {
      {"melonia digs the heap away", J::melonia, {475.f, 736.f}, [] {}, A::pala, A::tierra, {}, false,
       [] { return el(A::tierra).hecho && !el(A::tierra).sprite->visible && !ESCENA.contiene(&el(A::pala)); },
       &audio::sound_logro},
      {"einstein does not dig", J::einstein, {475.f, 736.f}, [] {}, A::pala, A::tierra, {}, true,
       [] { return !el(A::tierra).hecho; }},
      {"the wrench goes back and the valve refuses an undisguised einstein", J::einstein, {1165.f, 1138.f}, [] {},
       A::llave_inglesa, A::llave_tuberia, {M::acceso_restringido}, true, [] { return !el(A::llave_tuberia).hecho; }},
      {"the remote without batteries", J::einstein, {1672.f, 556.f}, [] {}, A::mando_tv, A::tv, {M::mando_muerto},
       true, [] { return !el(A::tv).activado; }},
      {"the remote switches the television on", J::einstein, {1672.f, 556.f}, con_pilas, A::mando_tv, A::tv, {},
       false,
       [] {
         // Besides the set itself, the guard's sprite gives way to soldado_en_tv and the stairs of
         // the room become usable.
         const articulo& tv = el(A::tv);
         return tv.activado && !tv.interactivo && tv.sprite->modo_animacion == 3 &&
                !ESCENA.contiene(&el(A::mando_tv)) && ESCENA.contiene(jugadores::soldado_en_tv) &&
                !quien(J::vigilante_tv).sprite->visible &&
                escaleras::map_escaleras.at(id_escalera::sala_tv)->usable;
       },
       &audio::sound_logro},
      {"einstein cannot look out with the mirror", J::einstein, {1376.f, 940.f}, [] {}, A::espejo, A::ventana_izda,
       {M::eso_no_funciona}, true, igual},
      {"melonia looks out with the mirror", J::melonia, {1376.f, 940.f}, [] {}, A::espejo, A::ventana_izda, {}, true,
       [] { return !de(J::melonia).contiene(A::destornillador); }},
      {"the magnet on the rope fishes the screwdriver up", J::einstein, {1376.f, 940.f}, [] {}, A::iman_cuerda,
       A::ventana_izda, {}, false,
       [] {
         // Hidden outside once caught, it shows in the bar.
         const articulo& d = el(A::destornillador);
         return de(J::einstein).contiene(A::destornillador) && d.en_mochila && d.sprite->visible &&
                !ESCENA.contiene(&el(A::iman_cuerda));
       },
       &audio::sound_logro},
      {"only einstein repairs the pipes", J::melonia, {872.f, 1150.f}, [] {}, A::tubo_1, A::tubo_1_roto,
       {M::solo_einstein_llave_agua}, true, [] { return el(A::tubo_1_roto).interactivo; }},
      {"not without the disguise", J::einstein, {872.f, 1150.f}, [] {}, A::tubo_1, A::tubo_1_roto,
       {M::falta_disfraz_llave_agua}, true, [] { return el(A::tubo_1_roto).interactivo; }},
      {"not with the water running", J::einstein, {872.f, 1150.f}, disfrazado, A::tubo_1, A::tubo_1_roto,
       {M::agua_no_cortado}, true, [] { return el(A::tubo_1_roto).interactivo; }},
      {"one section repaired", J::einstein, {800.f, 1152.f}, sin_agua, A::tubo_2, A::tubo_2_roto,
       {M::tramo_reparado}, false,
       [] {
         // The drops are filed under the new pipe's id, not the broken one's. Repairing section 2
         // stops its own leak and must leave section 1 dripping.
         return !el(A::tubo_2_roto).interactivo && !gotas::map_gotas.at(A::tubo_2)->goteando &&
                gotas::map_gotas.at(A::tubo_1)->goteando && !ESCENA.contiene(&el(A::tubo_2));
       }},
      {"the last section repaired", J::einstein, {800.f, 1152.f},
       [sin_agua] {
         // With sections 1 and 2 already dry, fitting the third is what completes the pipes, so
         // the message is tuberias_reparadas instead of tramo_reparado.
         sin_agua();
         gotas::map_gotas.at(A::tubo_1)->goteando = gotas::map_gotas.at(A::tubo_2)->goteando = false;
       },
       A::tubo_3, A::tubo_3_roto, {M::tuberias_reparadas}, false, [] { return gotas::tuberias_reparadas(); }},
  };
  for (const caso_regla& c : casos) {
    SCOPED_TRACE(c.que);
    mundo_nuevo();
    c.prepara();
    mochila& m = toma(c.quien, c.donde, {c.arrastrado, A::matamoscas});
    articulo& a = arrastra(m, c.arrastrado);
    lleva_a(a, sobre(a, dibujo(c.blanco)));
    ASSERT_TRUE(a.sprite->choca(el(c.blanco).sprite));
    // Cleared right before the release, so that the flag read afterwards can be put down to this
    // drop alone.
    LOGROS_SIN_GUARDAR = false;
    suelta(m);
    EXPECT_EQ(vistos, c.vistos);
    // An error counts only when the item stays and a message was shown. The remote without
    // batteries gives 1; einstein with the shovel stays silent and gives 0; a repaired section
    // shows a message but uses the pipe, so 0.
    EXPECT_EQ(errores, c.lo_deja && !c.vistos.empty() ? 1 : 0);
    EXPECT_EQ(de_vuelta_al_final(m, c.arrastrado), c.lo_deja);
    EXPECT_EQ(LOGROS_SIN_GUARDAR, !c.lo_deja) << "progress exactly when the item was used";
    EXPECT_TRUE(c.efecto());
    if (c.sonido != nullptr) {
      EXPECT_TRUE(sono(*c.sonido));
    }
  }
}

// --- A pending exit ------------------------------------------------------------------------------------

struct caso_salida {
  const char* que;
  J quien;
  sf::Vector2f donde;  // a few steps from where the rule walks to
  A arrastrado;
  A blanco;
  // True while the target is as it was before the drop.
  std::function<bool()> sin_tocar;
};

// The character starts a few steps short, so the rule has to walk first, and the close arrives
// during that walk. The rule must then give up before its effect, and the dragged item must not be
// lost.
TEST_F(Reglas, Una_salida_pedida_mientras_una_regla_anda_corta_el_soltar_y_devuelve_el_articulo) {
  const caso_salida casos[] = {
      {"digging", J::melonia, {455.f, 736.f}, A::pala, A::tierra, [] { return !el(A::tierra).hecho; }},
      {"the television", J::einstein, {1650.f, 556.f}, A::mando_tv, A::tv, [] { return !el(A::tv).activado; }},
      {"the mirror", J::melonia, {1400.f, 940.f}, A::espejo, A::ventana_izda, [] { return true; }},
      {"the magnet", J::einstein, {1400.f, 940.f}, A::iman_cuerda, A::ventana_izda,
       [] { return !de(J::einstein).contiene(A::destornillador); }},
      {"the water machine", J::einstein, {395.f, 545.f}, A::moneda_1, A::pepsi, [] { return el(A::pepsi).interactivo; }},
      {"the arcade", J::einstein, {1630.f, 1143.f}, A::moneda_2, A::arcade, [] { return !el(A::arcade).activado; }},
  };
  for (const caso_salida& c : casos) {
    SCOPED_TRACE(c.que);
    mundo_nuevo();
    LOGROS_SIN_GUARDAR = true;  // the close stays pending and the window open
    // Matters to the television case: without batteries the rule refuses with a message instead of
    // walking. The other cases do not depend on it.
    el(A::mando_tv).activado = true;
    mochila& m = toma(c.quien, c.donde, {c.arrastrado, A::matamoscas});
    articulo& a = arrastra(m, c.arrastrado);
    lleva_a(a, sobre(a, dibujo(c.blanco)));
    ASSERT_TRUE(a.sprite->choca(el(c.blanco).sprite));
    // Set last, after the item is in place, so that the close falls within the drop and not in the
    // preparation.
    cierra_si = [] { return true; };  // closed on the walk's first pass
    suelta(m);
    EXPECT_TRUE(SALIDA_SOLICITADA);
    // The item started first and ends last: {pala, matamoscas} becomes {matamoscas, pala}.
    EXPECT_EQ(m.get_items(), (std::vector{A::matamoscas, c.arrastrado})) << "back, at the end";
    EXPECT_TRUE(de_vuelta_al_final(m, c.arrastrado));
    EXPECT_TRUE(ESCENA.contiene(&a));
    EXPECT_TRUE(c.sin_tocar());
    EXPECT_TRUE(vistos.empty());
    // Cutting the rule short must still end the drag completely, in the backpack as well as in the
    // two global flags.
    EXPECT_FALSE(m.arrastrando || ARRASTRANDO_SPRITE || SUELTO_BOTON_IZDO);
  }
}

// Here the exit is already pending when the button is released, unlike the test above, where it
// arrives during a rule.
TEST_F(Reglas, Con_una_salida_pendiente_no_se_prueba_ninguna_regla) {
  mochila& m = toma(J::einstein, {160.f, 150.f}, {A::cordones_1, A::cordones_2});
  articulo& a = arrastra(m, A::cordones_2);
  lleva_a_la_barra(a, 0);
  // Shows that a rule is waiting for this drop; otherwise the silence after the release would
  // prove nothing.
  ASSERT_EQ(m.aviso_de_uso(), M::atar_cordones);
  LOGROS_SIN_GUARDAR = true;
  solicita_salida();
  suelta(m);
  EXPECT_EQ(errores, 0) << "the laces would have refused with 41";
  EXPECT_TRUE(vistos.empty());
  EXPECT_EQ(m.get_items(), (std::vector{A::cordones_1, A::cordones_2}));
}

// --- The full cupboard ---------------------------------------------------------------------------------

constexpr A GUARDADOS[] = {A::dvd,         A::pila,  A::llave,     A::destornillador, A::linterna_off,
                           A::pala,        A::lupa,  A::abrelatas, A::veneno,         A::matamoscas};
// Counts from zero, so the target is linterna_off, the fifth of the ten.
constexpr unsigned HUECO_OBJETIVO = 4;  // the stored item dropped on

// Starts with the cupboard open and holding the ten items of GUARDADOS, in that order, which the
// tests use as slot numbers.
class ArmarioLleno : public Reglas {
 protected:
  void SetUp() override {
    Reglas::SetUp();
    armario& c = abierto();
    ASSERT_TRUE(c.meto_articulos({std::begin(GUARDADOS), std::end(GUARDADOS)}));
    // Ten items must fill it, or the tests would meet the ordinary storing rule. A fatal failure
    // in SetUp() keeps the test body from running.
    ASSERT_TRUE(c.lleno());
  }
};

TEST_F(ArmarioLleno, Con_dos_huecos_libres_dice_80_y_con_uno_cambia_por_lo_que_hay_bajo_el_raton) {
  const std::vector<A> lleva = {A::iman, A::biberon, A::queso, A::lata_sardinas};
  const A objetivo = GUARDADOS[HUECO_OBJETIVO];
  for (const bool llena : {false, true}) {
    SCOPED_TRACE(llena ? "one free slot: a swap" : "two free slots: refused");
    // Nothing below refills the cupboard, so the new world has to come with it open and full, as
    // SetUp() leaves it.
    mundo_nuevo();
    armario& c = el_armario();
    // The refused run leaves out the last item, so biberon has index 1 both times. The parentheses
    // matter: with braces, std::vector would deduce a list of two iterators.
    mochila& m = toma(J::einstein, frente(c), llena ? lleva : std::vector(lleva.begin(), lleva.end() - 1));
    // Copied before the drag begins, so it shows biberon in its place whatever dragging does to
    // the list.
    const std::vector<A> antes = m.get_items();
    articulo& a = arrastra(m, A::biberon);
    const sf::FloatRect sobre_el = el(objetivo).sprite->sprite.getGlobalBounds();
    // The swap goes by the stored item under the pointer, so the drop aims at the middle of the
    // target's box.
    lleva_a(a, {sobre_el.left + sobre_el.width / 2.f, sobre_el.top + sobre_el.height / 2.f});
    ASSERT_TRUE(a.sprite->choca(c.sprite)) << "the picture touches the cupboard";
    LOGROS_SIN_GUARDAR = false;
    suelta(m);
    std::vector<A> guardados(std::begin(GUARDADOS), std::end(GUARDADOS));
    if (llena) {
      // The two items trade places exactly: {iman, biberon, queso, lata_sardinas} becomes {iman,
      // linterna_off, queso, lata_sardinas}, and biberon takes index 4 in the cupboard.
      std::vector<A> ahora = antes;
      ahora[1] = objetivo;  // into the dragged item's old slot
      guardados[HUECO_OBJETIVO] = A::biberon;
      EXPECT_EQ(m.get_items(), ahora);
      EXPECT_EQ(c.articulos, guardados);
      EXPECT_TRUE(en_el_armario(A::biberon) && el(A::biberon).sprite->visible);
      EXPECT_EQ(el(A::biberon).sprite->get_posicion(), c.posicion_hueco(HUECO_OBJETIVO));
      // Stored items are shown at half size. The value 0.5 is exact in floating point, so plain
      // equality works.
      EXPECT_EQ(el(A::biberon).sprite->sprite.getScale(), sf::Vector2f(.5f, .5f));
      EXPECT_FALSE(en_el_armario(objetivo));
      EXPECT_TRUE(el(objetivo).en_mochila);
      EXPECT_EQ(el(objetivo).sprite->get_posicion(), hueco(1));
      EXPECT_TRUE(vistos.empty());
      EXPECT_TRUE(sono(audio::sound_coger));
      EXPECT_TRUE(LOGROS_SIN_GUARDAR);
    } else {
      // This refusal restores the original order, unlike the refusals in
      // Cada_regla_hace_lo_suyo_o_rechaza, which put the item at the end.
      EXPECT_EQ(m.get_items(), antes) << "back into its old slot";
      EXPECT_EQ(c.articulos, guardados);
      EXPECT_EQ(vistos, std::vector{M::armario_lleno});
      EXPECT_EQ(errores, 1);
      EXPECT_FALSE(LOGROS_SIN_GUARDAR);
    }
    EXPECT_FALSE(el(A::biberon).arrastrado);
  }
}

// The backpack holds four items, as in the swap above, so a swap would follow if the cupboard
// claimed this drop.
TEST_F(ArmarioLleno, Soltar_sobre_quien_esta_ante_el_no_se_toma_por_un_cambio) {
  armario& c = el_armario();
  jugador& melonia = quien(J::melonia);
  melonia.vista = id_vista::comedor;
  melonia.sprite->set_posicion(frente(c));
  mochila& m = toma(J::einstein, {700.f, 956.f}, {A::iman, A::biberon, A::queso, A::lata_sardinas});
  articulo& a = arrastra(m, A::iman);
  // A drop whose box reaches over the cupboard's edge while the picture itself is on her.
  const sf::FloatRect b = c.sprite->sprite.getGlobalBounds();
  // Read after she has been moved, because the search below starts from the top of her box.
  const sf::FloatRect ella = melonia.sprite->sprite.getGlobalBounds();
  std::optional<sf::Vector2f> donde;
  // Tries positions pixel by pixel, with the item's left edge running from one item width before
  // the cupboard's right edge up to that edge: for an edge at 700 and a width of 40, x goes from
  // 660 to 699. Both loops stop at the first hit, so the item stays where it was found.
  for (float y = ella.top; y < b.top + b.height && !donde; ++y)
    for (float x = b.left + b.width - a.sprite->sprite.getGlobalBounds().width; x < b.left + b.width && !donde; ++x) {
      lleva_a(a, {x, y});
      const sf::FloatRect r = a.sprite->sprite.getGlobalBounds();
      // Boxes overlap but pictures do not, while the item's picture touches hers: this is where a
      // test by boxes and a test by pixels give different answers.
      if (r.intersects(b) && !a.sprite->choca(c.sprite) && a.sprite->choca(melonia.sprite)) donde = raton::coordenadas();
    }
  ASSERT_TRUE(donde) << "no drop on her that only the cupboard's box reaches";
  suelta(m);
  // Looks for this one message, since the drop may rightly lead to others.
  EXPECT_EQ(std::ranges::count(vistos, M::armario_lleno), 0) << "no refusal 80";
  EXPECT_EQ(c.articulos, std::vector(std::begin(GUARDADOS), std::end(GUARDADOS))) << "no swap";
  EXPECT_FALSE(en_el_armario(A::iman));
  // Whether she accepts the item is not the point here; it just must not end up in the cupboard.
  EXPECT_TRUE(de(J::einstein).contiene(A::iman) || de(J::melonia).contiene(A::iman)) << "kept or given";
}

}  // namespace

// --- Tools on doors, the sardines on the plate ---------------------------------------------------------

namespace {

struct caso_herramienta {
  const char* que;
  A herramienta;
  // One side of the door; the other is found through its salida.
  id_puerta puerta;
  sf::Vector2f desde;    // where the character stands when the tool is dropped
  sf::Vector2f llega;    // where it uses the tool
  bool suena_la_puerta;  // the key turns in the lock; the screws make no sound
};

// Shared by two tests. The second takes entry 0, so the front door has to stay first.
const caso_herramienta HERRAMIENTAS[] = {
    {"the key on the front door", A::llave, id_puerta::frente, {400.f, 1150.f}, {323.f, 1126.f}, true},
    {"the screwdriver on the floor grating", A::destornillador, id_puerta::reja_abajo, {900.f, 550.f},
     {832.f, 558.f}, false},
    {"the screwdriver on the tunnel's grating", A::destornillador, id_puerta::reja_dcha_tunel, {850.f, 736.f},
     {933.f, 736.f}, false},
};

}  // namespace

TEST_F(Reglas, La_llave_y_el_destornillador_abren_su_puerta_y_la_de_enfrente_y_vuelven_a_la_mochila) {
  for (const caso_herramienta& c : HERRAMIENTAS) {
    SCOPED_TRACE(c.que);
    mundo_nuevo();
    puerta& p = *puertas::busca(c.puerta);
    puerta& otra = *puertas::busca(p.salida);
    // Set beforehand so that the check after the release can show that using the tool clears it.
    p.cruzando = true;
    mochila& m = toma(J::einstein, c.desde, {c.herramienta, A::matamoscas});
    articulo& a = arrastra(m, c.herramienta);
    lleva_a(a, sobre(a, p.sprite->sprite));
    // The hint depends on the tool: the key announces opening, the screwdriver unscrewing.
    EXPECT_EQ(m.aviso_de_uso(), c.herramienta == A::llave ? M::abrir_con_llave : M::desatornillar_rejilla);
    LOGROS_SIN_GUARDAR = false;
    suelta(m);
    EXPECT_FALSE(p.cerrada || otra.cerrada) << "both sides open";
    EXPECT_FALSE(p.cruzando) << "using the tool is not crossing";
    // Compared exactly: the walk must finish on the very point, not near it.
    EXPECT_EQ(quien(J::einstein).sprite->get_posicion(), c.llega);
    EXPECT_EQ(m.get_items(), (std::vector{A::matamoscas, c.herramienta})) << "the tool goes back, at the end";
    EXPECT_TRUE(el(c.herramienta).sprite->visible);
    EXPECT_TRUE(LOGROS_SIN_GUARDAR);
    EXPECT_TRUE(sono(audio::sound_logro));
    // Counts the plays, so a door that sounded once for each side would fail.
    EXPECT_EQ(veces(audio::sonido_puerta), c.suena_la_puerta ? 1 : 0);
    EXPECT_TRUE(vistos.empty());
  }
}

TEST_F(Reglas, Cortada_la_caminata_la_puerta_sigue_cerrada_y_la_herramienta_vuelve) {
  const caso_herramienta& c = HERRAMIENTAS[0];
  LOGROS_SIN_GUARDAR = true;  // the close stays pending and the window open
  puerta& p = *puertas::busca(c.puerta);
  mochila& m = toma(J::einstein, c.desde, {c.herramienta, A::matamoscas});
  articulo& a = arrastra(m, c.herramienta);
  lleva_a(a, sobre(a, p.sprite->sprite));
  cierra_si = [] { return true; };
  suelta(m);
  // Both sides are checked, as a cut between the two would leave a door open from one side.
  EXPECT_TRUE(p.cerrada && puertas::busca(p.salida)->cerrada);
  EXPECT_EQ(m.get_items(), (std::vector{A::matamoscas, c.herramienta}));
  EXPECT_TRUE(el(c.herramienta).sprite->visible);
  // The flag is global, so the exit is withdrawn before the fixture is taken down.
  SALIDA_SOLICITADA = false;
}

TEST_F(Reglas, La_lata_abierta_en_el_pulsador_es_para_el_gato_que_lo_mantiene_pulsado) {
  pulsador& plato = *pulsadores::map_pulsadores.at(id_pulsador::rejas);
  mochila& m = toma(J::pistacho, {1700.f, 742.f}, {A::lata_sardinas_abierta, A::matamoscas});
  articulo& lata = arrastra(m, A::lata_sardinas_abierta);
  lleva_a(lata, sobre(lata, plato.sprite->sprite));
  EXPECT_EQ(m.aviso_de_uso(), M::colocar_sardinas);
  suelta(m);
  // The can is used up: it is marked done, hidden and out of the scene, and does not return to the
  // backpack.
  EXPECT_TRUE(lata.hecho && !lata.visible && !ESCENA.contiene(&lata)) << "the can is the cat's now";
  EXPECT_EQ(m.get_items(), std::vector{A::matamoscas});
  EXPECT_TRUE(sono(audio::sound_logro));
  // The test drives the plate by hand, in this order: first who is pressing it, then what that
  // does to the gates.
  plato.check_pulsaciones();
  plato.check_apertura_puerta(false);
  EXPECT_TRUE(plato.pulsado) << "the eating cat stands on the plate";
  for (id_puerta g : {id_puerta::izda_reja_celda_pistacho, id_puerta::dcha_reja_celda_pistacho,
                      id_puerta::dcha_reja_sala_moscas, id_puerta::izda_reja_sala_observacion})
    EXPECT_FALSE(puertas::busca(g)->cerrada) << "gate " << int(g);
}

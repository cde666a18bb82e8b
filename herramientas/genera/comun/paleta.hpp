// The game's one palette: the sixteen classic colours of the old PC cards, which the night sky,
// the beam and the title also use, plus twenty softer tones for walls, floors, wood and skin.
// Every picture the generator draws takes its colours from here.
#pragma once

#include <SFML/Graphics/Color.hpp>

#include <array>
#include <cstdint>

namespace paleta {

// A palette entry; constexpr so that data tables can hold colours without start-up order worries.
struct tono {
  std::uint8_t r, g, b;
  operator sf::Color() const { return sf::Color(r, g, b); }
  constexpr bool operator==(const tono&) const = default;
};

// The sixteen classic colours.
inline constexpr tono NEGRO{0, 0, 0};
inline constexpr tono AZUL{0, 0, 170};
inline constexpr tono VERDE{0, 170, 0};
inline constexpr tono CIAN{0, 170, 170};
inline constexpr tono ROJO{170, 0, 0};
inline constexpr tono MAGENTA{170, 0, 170};
inline constexpr tono MARRON{170, 85, 0};
inline constexpr tono GRIS_CLARO{170, 170, 170};
inline constexpr tono GRIS_OSCURO{85, 85, 85};
inline constexpr tono AZUL_CLARO{85, 85, 255};
inline constexpr tono VERDE_CLARO{85, 255, 85};
inline constexpr tono CIAN_CLARO{85, 255, 255};
inline constexpr tono ROJO_CLARO{255, 85, 85};
inline constexpr tono MAGENTA_CLARO{255, 85, 255};
inline constexpr tono AMARILLO{255, 255, 85};
inline constexpr tono BLANCO{255, 255, 255};

// The softer tones.
inline constexpr tono CARBON{30, 28, 36};
inline constexpr tono PIZARRA{58, 58, 72};
inline constexpr tono GRIS_MEDIO{124, 124, 132};
inline constexpr tono NIEBLA{212, 208, 196};
inline constexpr tono NOCHE{14, 18, 44};
inline constexpr tono NOCHE_CLARA{34, 42, 88};
inline constexpr tono MARINO{64, 84, 140};
inline constexpr tono CELESTE{130, 160, 210};
inline constexpr tono TIERRA_OSCURA{58, 38, 26};
inline constexpr tono TIERRA{102, 70, 44};
inline constexpr tono MADERA{144, 100, 60};
inline constexpr tono ARENA{200, 162, 108};
inline constexpr tono CREMA{232, 216, 168};
inline constexpr tono TEJA{148, 62, 44};
inline constexpr tono PIEL{236, 180, 140};
inline constexpr tono MUSGO{72, 100, 52};
inline constexpr tono VERDE_OSCURO{30, 60, 40};
inline constexpr tono VERDE_AGUA{64, 128, 116};
inline constexpr tono OCRE{200, 150, 48};
inline constexpr tono VINO{96, 30, 40};

inline constexpr std::array TODOS{
    NEGRO,   AZUL,     VERDE,        CIAN,       ROJO,        MAGENTA,       MARRON,     GRIS_CLARO,
    GRIS_OSCURO, AZUL_CLARO, VERDE_CLARO, CIAN_CLARO, ROJO_CLARO, MAGENTA_CLARO, AMARILLO, BLANCO,
    CARBON,  PIZARRA,  GRIS_MEDIO,   NIEBLA,     NOCHE,       NOCHE_CLARA,   MARINO,     CELESTE,
    TIERRA_OSCURA, TIERRA, MADERA,   ARENA,      CREMA,       TEJA,          PIEL,       MUSGO,
    VERDE_OSCURO, VERDE_AGUA, OCRE,  VINO};

inline bool es_de_la_paleta(sf::Color c) {
  for (const tono& t : TODOS)
    if (t.r == c.r && t.g == c.g && t.b == c.b) return true;
  return false;
}

// The palette colour that looks like c in shadow (or in stronger light): the nearest entry
// to c scaled down (up). A colour outside the palette is returned unchanged.
sf::Color mas_oscuro(sf::Color c);
sf::Color mas_claro(sf::Color c);

// Ramps from dark to light, for shading and dithered gradients.
inline constexpr std::array RAMPA_GRIS{NEGRO, CARBON, PIZARRA, GRIS_OSCURO, GRIS_MEDIO, GRIS_CLARO, NIEBLA, BLANCO};
inline constexpr std::array RAMPA_NOCHE{NEGRO, NOCHE, NOCHE_CLARA, MARINO, CELESTE};
inline constexpr std::array RAMPA_TIERRA{NEGRO, TIERRA_OSCURA, TIERRA, MADERA, ARENA, CREMA};
inline constexpr std::array RAMPA_VERDE{NEGRO, VERDE_OSCURO, MUSGO, VERDE, VERDE_CLARO};

}  // namespace paleta

// Pixel-exact hit tests on the alpha of sprites' pictures.
#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Collision {

// Which pixels of a picture are opaque (alpha above 0), one bit each, row by row: every hit
// test of the game asks only that, and a byte per pixel would cost a quarter of the texture.
class mascara {
 public:
  mascara() = default;
  explicit mascara(const sf::Image& imagen);
  sf::Vector2u tam() const { return tam_; }
  // False outside the picture.
  bool opaco(unsigned x, unsigned y) const;

 private:
  sf::Vector2u tam_;
  std::vector<std::uint64_t> bits;
};

// One mask per texture. Each remembers the texture size it was built for: a texture that was
// recreated at another size (or a new one at a reused address) gets a fresh mask.
class BitmaskRegistry {
 public:
  // The texture's mask; built from the graphics card's copy on first use.
  const mascara& get(const sf::Texture& textura);
  // Builds the mask from the image the texture was made of, replacing any old one.
  const mascara& create(const sf::Texture& textura, const sf::Image& imagen);
  // The mask of a picture that is only hit-tested, never drawn, kept for a texture that
  // stays empty: the picture itself is not kept anywhere.
  const mascara& create_mask_only(const sf::Texture& vacia, const sf::Image& imagen);

 private:
  struct entrada {
    sf::Vector2u tam_textura;
    mascara m;
  };
  const mascara& guarda(const sf::Texture& textura, sf::Vector2u tam_textura, const sf::Image& imagen);
  std::map<const sf::Texture*, entrada> mascaras;
};

BitmaskRegistry& bitmasks();

// Opaque means alpha strictly above the limit. A limit of 0, the game's, is answered by the
// mask; a higher one reads the texture back from the graphics card once per test (slow, and
// a mask-only picture has nothing to read: it is never opaque there). The point test never
// counts a frame's first column or row; the sprite test does.
bool singlePixelTest(const sf::Sprite& sprite, sf::Vector2f punto, sf::Uint8 limite);
bool pixelPerfectTest(const sf::Sprite& a, const sf::Sprite& b, sf::Uint8 limite);

// Decodes the pack picture into the texture and registers its mask; prints why on failure.
bool createTextureAndBitmask(sf::Texture& textura, const std::string& nombre);
// The same for a pack picture already decoded (null: it could not be), so that one picture
// can fill several textures with a single decoding.
bool createTextureAndBitmask(sf::Texture& textura, const std::string& nombre, const sf::Image* decodificada);
bool createTextureAndBitmask(sf::Texture& textura, const sf::Image& imagen);
// Decodes the pack picture into a mask alone, registered for the empty texture; a sprite
// then hit-tests it once its texture rectangle is the mask's size. Prints why on failure.
bool createBitmaskOnly(const sf::Texture& vacia, const std::string& nombre);
// dcha from the image, izda from it with every frame mirrored in its own cell.
bool createMirroredTexturesAndBitmasks(sf::Texture& dcha, sf::Texture& izda, const sf::Image& imagen,
                                       unsigned ancho_cuadro);

// The sheet with every ancho_cuadro-wide frame mirrored in place, frame order kept; empty
// when the width does not divide the sheet.
sf::Image refleja_cuadros(const sf::Image& imagen, unsigned ancho_cuadro);

}  // namespace Collision

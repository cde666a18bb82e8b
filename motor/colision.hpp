// Pixel-exact hit tests on the alpha of sprites' pictures.
#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <map>
#include <string>
#include <vector>

namespace Collision {

using mascara = std::vector<sf::Uint8>;  // one alpha byte per pixel, row by row

// One mask per texture. Each remembers the size it was built for: a texture that was
// recreated at another size (or a new one at a reused address) gets a fresh mask.
class BitmaskRegistry {
 public:
  // The texture's mask; built from the graphics card's copy on first use.
  const mascara& get(const sf::Texture& textura);
  // Builds the mask from the image the texture was made of, replacing any old one.
  const mascara& create(const sf::Texture& textura, const sf::Image& imagen);

 private:
  struct entrada {
    sf::Vector2u tam;
    mascara alfa;
  };
  std::map<const sf::Texture*, entrada> mascaras;
};

BitmaskRegistry& bitmasks();

// The alpha at (x, y) of the texture's mask; 0 outside the texture.
sf::Uint8 getPixel(const mascara& m, const sf::Texture& textura, unsigned x, unsigned y);

// Opaque means alpha strictly above the limit. The point test never counts a frame's first
// column or row; the sprite test does.
bool singlePixelTest(const sf::Sprite& sprite, sf::Vector2f punto, sf::Uint8 limite);
bool pixelPerfectTest(const sf::Sprite& a, const sf::Sprite& b, sf::Uint8 limite);

// Decodes the pack picture into the texture and registers its mask; prints why on failure.
bool createTextureAndBitmask(sf::Texture& textura, const std::string& nombre);
// The same for a pack picture already decoded (null: it could not be), so that one picture
// can fill several textures with a single decoding.
bool createTextureAndBitmask(sf::Texture& textura, const std::string& nombre, const sf::Image* decodificada);
bool createTextureAndBitmask(sf::Texture& textura, const sf::Image& imagen);
// dcha from the image, izda from it with every frame mirrored in its own cell.
bool createMirroredTexturesAndBitmasks(sf::Texture& dcha, sf::Texture& izda, const sf::Image& imagen,
                                       unsigned ancho_cuadro);

// The sheet with every ancho_cuadro-wide frame mirrored in place, frame order kept; empty
// when the width does not divide the sheet.
sf::Image refleja_cuadros(const sf::Image& imagen, unsigned ancho_cuadro);

}  // namespace Collision

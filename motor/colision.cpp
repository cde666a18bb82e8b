/*
 * Tests sprites for contact by their opaque pixels. A single registry keeps a mask of one bit per
 * pixel for each texture, found by the texture's address and made when the texture is loaded here
 * or when a test first asks for it. Both tests compare global bounds first, then take points into
 * a sprite's local space through its inverse transform and read the mask there. The loaders at the
 * end fill a texture and its mask together, also for sheets mirrored frame by frame.
 */
#include "motor/colision.hpp"

#include <cstring>
#include <iostream>
#include <optional>

#include "motor/recursos.hpp"

namespace Collision {

namespace {

constexpr unsigned BITS = 64;

// Reads whether a sprite is opaque at points of its local space. The mask (or, for a limit
// above 0, the texture's pixels) is looked up once, on the first read, instead of once per
// pixel.
class lector_alfa {
 public:
  lector_alfa(const sf::Sprite& s, sf::Uint8 limite)
      : textura(s.getTexture()), marco(s.getTextureRect()), limite(limite) {}

  // Inside the frame: above minimo on the left and top, below its width and height.
  bool dentro(sf::Vector2f local, float minimo) const {
    return local.x > minimo && local.y > minimo && local.x < float(marco.width) &&
           local.y < float(marco.height);
  }
  // Truncated toward zero, so (-1, 0) reads column or row 0; the frame's corner is added.
  bool opaco(sf::Vector2f local) {
    if (textura == nullptr) return false;
    // A negative sum wraps to a huge unsigned number, which the size checks of both paths below
    // reject as transparent.
    const unsigned x = unsigned(int(local.x) + marco.left), y = unsigned(int(local.y) + marco.top);
    if (limite == 0) {
      if (m == nullptr) m = &bitmasks().get(*textura);
      return m->opaco(x, y);
    }
    // The mask records just whether alpha is above 0, so a higher limit has to read the real alpha
    // values from a copy of the texture.
    if (!pixeles) pixeles = textura->copyToImage();
    const sf::Vector2u tam = pixeles->getSize();
    return x < tam.x && y < tam.y && pixeles->getPixel(x, y).a > limite;
  }

 private:
  const sf::Texture* textura;
  sf::IntRect marco;
  sf::Uint8 limite;
  const mascara* m = nullptr;  // map entries stay put when others are added
  std::optional<sf::Image> pixeles;
};

}  // namespace

mascara::mascara(const sf::Image& imagen) : tam_(imagen.getSize()) {
  const std::size_t n = std::size_t(tam_.x) * tam_.y;
  // Rounded up to whole words: a 10 by 7 image has 70 pixels, and (70 + 63) / 64 gives 2.
  bits.assign((n + BITS - 1) / BITS, 0);
  const sf::Uint8* px = imagen.getPixelsPtr();
  // The fourth byte of each RGBA pixel is its alpha. In a 10 by 7 image, pixel (9, 6) has i = 69
  // and so bit 5 of word 1.
  for (std::size_t i = 0; i < n; ++i)
    if (px[4 * i + 3] > 0) bits[i / BITS] |= std::uint64_t(1) << (i % BITS);
}

bool mascara::opaco(unsigned x, unsigned y) const {
  // Without the check on x, a point past the right edge would read a bit of the next row.
  if (x >= tam_.x || y >= tam_.y) return false;
  const std::size_t i = std::size_t(y) * tam_.x + x;
  return (bits[i / BITS] >> (i % BITS)) & 1u;
}

const mascara& BitmaskRegistry::get(const sf::Texture& textura) {
  const auto it = mascaras.find(&textura);
  // The key is an address, so the size is compared too: a texture that has changed size since its
  // mask was made gets a new one.
  if (it != mascaras.end() && it->second.tam_textura == textura.getSize()) return it->second.m;
  return create(textura, textura.copyToImage());
}

const mascara& BitmaskRegistry::create(const sf::Texture& textura, const sf::Image& imagen) {
  return guarda(textura, imagen.getSize(), imagen);
}

const mascara& BitmaskRegistry::create_mask_only(const sf::Texture& vacia, const sf::Image& imagen) {
  // Stored with the texture's size, not the image's, because get compares against the texture;
  // otherwise a difference between them would make get replace this mask with one from the
  // texture's own pixels.
  return guarda(vacia, vacia.getSize(), imagen);
}

const mascara& BitmaskRegistry::guarda(const sf::Texture& textura, sf::Vector2u tam_textura,
                                       const sf::Image& imagen) {
  entrada& e = mascaras[&textura];
  e.tam_textura = tam_textura;
  e.m = mascara(imagen);
  return e.m;
}

BitmaskRegistry& bitmasks() {
  static BitmaskRegistry registro;
  return registro;
}

bool singlePixelTest(const sf::Sprite& sprite, sf::Vector2f punto, sf::Uint8 limite) {
  if (!sprite.getGlobalBounds().contains(punto)) return false;
  lector_alfa lector(sprite, limite);
  const sf::Vector2f local = sprite.getInverseTransform().transformPoint(punto);
  return lector.dentro(local, 0.f) && lector.opaco(local);
}

bool pixelPerfectTest(const sf::Sprite& a, const sf::Sprite& b, sf::Uint8 limite) {
  sf::FloatRect r;
  if (!a.getGlobalBounds().intersects(b.getGlobalBounds(), r)) return false;
  const sf::Transform& ia = a.getInverseTransform();
  const sf::Transform& ib = b.getInverseTransform();
  lector_alfa la(a, limite), lb(b, limite);
  // Steps through the overlap in whole world units from its truncated corner: left 10.6 and width
  // 3 visit 10, 11, 12 and 13.
  for (int i = int(r.left); float(i) < r.left + r.width; ++i) {
    for (int j = int(r.top); float(j) < r.top + r.height; ++j) {
      const sf::Vector2f pa = ia.transformPoint(float(i), float(j));
      const sf::Vector2f pb = ib.transformPoint(float(i), float(j));
      // The minimum of -1 allows for that truncated start: an unscaled sprite at 10.6 sees column
      // 10 as -0.6, which opaco reads as column 0.
      if (!la.dentro(pa, -1.f) || !lb.dentro(pb, -1.f)) continue;
      if (la.opaco(pa) && lb.opaco(pb)) return true;
    }
  }
  return false;
}

bool createTextureAndBitmask(sf::Texture& textura, const std::string& nombre) {
  return createTextureAndBitmask(textura, nombre, recursos::imagen(nombre).get());
}

bool createTextureAndBitmask(sf::Texture& textura, const std::string& nombre, const sf::Image* decodificada) {
  if (decodificada == nullptr) {
    std::cout << "ERROR al cargar archivo: \"" << nombre << "\"\n";
    return false;
  }
  if (!createTextureAndBitmask(textura, *decodificada)) {
    std::cout << "ERROR al crear textura: \"" << nombre << "\"\n";
    return false;
  }
  return true;
}

bool createTextureAndBitmask(sf::Texture& textura, const sf::Image& imagen) {
  if (!textura.loadFromImage(imagen)) return false;
  // Replaces the mask of the texture's earlier contents, which get would go on using if the size
  // had stayed the same.
  bitmasks().create(textura, imagen);
  return true;
}

bool createBitmaskOnly(const sf::Texture& vacia, const std::string& nombre) {
  const auto imagen = recursos::imagen(nombre);
  if (!imagen) {
    std::cout << "ERROR al cargar archivo: \"" << nombre << "\"\n";
    return false;
  }
  bitmasks().create_mask_only(vacia, *imagen);
  return true;
}

sf::Image refleja_cuadros(const sf::Image& imagen, unsigned ancho_cuadro) {
  const sf::Vector2u tam = imagen.getSize();
  sf::Image espejo;
  // The empty image returned here is how the caller learns of a failure. Testing for zero first
  // also keeps the remainder from dividing by zero.
  if (ancho_cuadro == 0 || tam.x == 0 || tam.y == 0 || tam.x % ancho_cuadro != 0) return espejo;
  std::vector<sf::Uint8> px(std::size_t(4) * tam.x * tam.y);
  const sf::Uint8* fuente = imagen.getPixelsPtr();
  // Each frame is reversed in its own place, so the frame order stays. With frames 4 wide, column
  // 5 (x0 = 4, k = 1) takes column 4 + 4 - 1 - 1 = 6.
  for (std::size_t y = 0; y < tam.y; ++y)
    for (std::size_t x0 = 0; x0 < tam.x; x0 += ancho_cuadro)
      for (std::size_t k = 0; k < ancho_cuadro; ++k)
        std::memcpy(&px[4 * (y * tam.x + x0 + k)], &fuente[4 * (y * tam.x + x0 + ancho_cuadro - k - 1)], 4);
  espejo.create(tam.x, tam.y, px.data());
  return espejo;
}

bool createMirroredTexturesAndBitmasks(sf::Texture& dcha, sf::Texture& izda, const sf::Image& imagen,
                                       unsigned ancho_cuadro) {
  // Made before either texture is loaded, so a frame width that does not fit leaves both as they
  // were.
  const sf::Image espejo = refleja_cuadros(imagen, ancho_cuadro);
  if (espejo.getSize().x == 0) return false;
  return createTextureAndBitmask(dcha, imagen) && createTextureAndBitmask(izda, espejo);
}

}  // namespace Collision

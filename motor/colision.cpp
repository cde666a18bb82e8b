#include "motor/colision.hpp"

#include <cstring>
#include <iostream>

#include "motor/recursos.hpp"

namespace Collision {

namespace {

mascara alfas(const sf::Image& imagen) {
  const sf::Vector2u tam = imagen.getSize();
  mascara m(std::size_t(tam.x) * tam.y);
  const sf::Uint8* px = imagen.getPixelsPtr();
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = px[4 * i + 3];
  return m;
}

// Reads a sprite's alpha at points of its local space. The mask is looked up once, on the
// first read, instead of once per pixel.
class lector_alfa {
 public:
  explicit lector_alfa(const sf::Sprite& s) : textura(s.getTexture()), marco(s.getTextureRect()) {}

  // Inside the frame: above minimo on the left and top, below its width and height.
  bool dentro(sf::Vector2f local, float minimo) const {
    return local.x > minimo && local.y > minimo && local.x < float(marco.width) &&
           local.y < float(marco.height);
  }
  // Truncated toward zero, so (-1, 0) reads column or row 0; the frame's corner is added.
  sf::Uint8 alfa(sf::Vector2f local) {
    if (textura == nullptr) return 0;
    if (m == nullptr) m = &bitmasks().get(*textura);
    return getPixel(*m, *textura, unsigned(int(local.x) + marco.left), unsigned(int(local.y) + marco.top));
  }

 private:
  const sf::Texture* textura;
  sf::IntRect marco;
  const mascara* m = nullptr;  // map entries stay put when others are added
};

}  // namespace

const mascara& BitmaskRegistry::get(const sf::Texture& textura) {
  const auto it = mascaras.find(&textura);
  if (it != mascaras.end() && it->second.tam == textura.getSize()) return it->second.alfa;
  return create(textura, textura.copyToImage());
}

const mascara& BitmaskRegistry::create(const sf::Texture& textura, const sf::Image& imagen) {
  entrada& e = mascaras[&textura];
  e.tam = imagen.getSize();
  e.alfa = alfas(imagen);
  return e.alfa;
}

BitmaskRegistry& bitmasks() {
  static BitmaskRegistry registro;
  return registro;
}

sf::Uint8 getPixel(const mascara& m, const sf::Texture& textura, unsigned x, unsigned y) {
  const sf::Vector2u tam = textura.getSize();
  const std::size_t i = std::size_t(y) * tam.x + x;
  if (x >= tam.x || y >= tam.y || i >= m.size()) return 0;
  return m[i];
}

bool singlePixelTest(const sf::Sprite& sprite, sf::Vector2f punto, sf::Uint8 limite) {
  if (!sprite.getGlobalBounds().contains(punto)) return false;
  lector_alfa lector(sprite);
  const sf::Vector2f local = sprite.getInverseTransform().transformPoint(punto);
  return lector.dentro(local, 0.f) && lector.alfa(local) > limite;
}

bool pixelPerfectTest(const sf::Sprite& a, const sf::Sprite& b, sf::Uint8 limite) {
  sf::FloatRect r;
  if (!a.getGlobalBounds().intersects(b.getGlobalBounds(), r)) return false;
  const sf::Transform& ia = a.getInverseTransform();
  const sf::Transform& ib = b.getInverseTransform();
  lector_alfa la(a), lb(b);
  for (int i = int(r.left); float(i) < r.left + r.width; ++i) {
    for (int j = int(r.top); float(j) < r.top + r.height; ++j) {
      const sf::Vector2f pa = ia.transformPoint(float(i), float(j));
      const sf::Vector2f pb = ib.transformPoint(float(i), float(j));
      if (!la.dentro(pa, -1.f) || !lb.dentro(pb, -1.f)) continue;
      if (la.alfa(pa) > limite && lb.alfa(pb) > limite) return true;
    }
  }
  return false;
}

bool createTextureAndBitmask(sf::Texture& textura, const std::string& nombre) {
  sf::Image imagen;
  const bool leida = recursos::carga(imagen, nombre);
  return createTextureAndBitmask(textura, nombre, leida ? &imagen : nullptr);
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
  bitmasks().create(textura, imagen);
  return true;
}

sf::Image refleja_cuadros(const sf::Image& imagen, unsigned ancho_cuadro) {
  const sf::Vector2u tam = imagen.getSize();
  sf::Image espejo;
  if (ancho_cuadro == 0 || tam.x == 0 || tam.y == 0 || tam.x % ancho_cuadro != 0) return espejo;
  std::vector<sf::Uint8> px(std::size_t(4) * tam.x * tam.y);
  const sf::Uint8* fuente = imagen.getPixelsPtr();
  for (std::size_t y = 0; y < tam.y; ++y)
    for (std::size_t x0 = 0; x0 < tam.x; x0 += ancho_cuadro)
      for (std::size_t k = 0; k < ancho_cuadro; ++k)
        std::memcpy(&px[4 * (y * tam.x + x0 + k)], &fuente[4 * (y * tam.x + x0 + ancho_cuadro - k - 1)], 4);
  espejo.create(tam.x, tam.y, px.data());
  return espejo;
}

bool createMirroredTexturesAndBitmasks(sf::Texture& dcha, sf::Texture& izda, const sf::Image& imagen,
                                       unsigned ancho_cuadro) {
  const sf::Image espejo = refleja_cuadros(imagen, ancho_cuadro);
  if (espejo.getSize().x == 0) return false;
  return createTextureAndBitmask(dcha, imagen) && createTextureAndBitmask(izda, espejo);
}

}  // namespace Collision

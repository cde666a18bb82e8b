// Work made ahead on worker threads: each named piece is what its maker makes, handed out
// once, whether a worker made it or the caller did.
#include "motor/en_paralelo.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <string>
#include <vector>

namespace {

std::vector<std::string> nombres(int n) {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i) v.push_back("pieza_" + std::to_string(i));
  return v;
}

TEST(EnParalelo, CadaPiezaEsLaDeSuNombreYSeDaUnaVez) {
  std::atomic<int> hechas = 0;
  en_paralelo<std::string> trabajo(nombres(200), [&](const std::string& n) {
    ++hechas;
    return n + " hecha";
  });
  for (const std::string& n : nombres(200)) {
    EXPECT_EQ(trabajo.toma(n), n + " hecha") << n;
    EXPECT_EQ(trabajo.toma(n), std::nullopt) << n << " se dio dos veces";
  }
  EXPECT_EQ(hechas, 200) << "cada pieza se hace una sola vez";
  EXPECT_EQ(trabajo.toma("otra"), std::nullopt);
}

// With every worker held on its first piece, the last one is made by the caller at once.
TEST(EnParalelo, LaQueNadieEmpezoLaHaceQuienLaPide) {
  const std::vector<std::string> todas = nombres(40);
  std::latch suelta(1);
  std::atomic<bool> hecha_aqui = false;
  const std::thread::id aqui = std::this_thread::get_id();
  en_paralelo<int> trabajo(todas, [&](const std::string& n) {
    if (n == todas.back()) {
      hecha_aqui = std::this_thread::get_id() == aqui;
      return 1;
    }
    suelta.wait();
    return 0;
  });
  EXPECT_EQ(trabajo.toma(todas.back()), 1);
  EXPECT_TRUE(hecha_aqui);
  suelta.count_down();
  EXPECT_EQ(trabajo.toma(todas.front()), 0);
}

// Dropped with pieces still to make, or not: it returns once the workers have stopped, and
// no piece was made twice.
TEST(EnParalelo, SeDeshaceConPiezasPendientes) {
  std::atomic<int> hechas = 0;
  { en_paralelo<int> trabajo(nombres(10000), [&](const std::string&) { return ++hechas; }); }
  const int al_deshacer = hechas;
  EXPECT_LE(al_deshacer, 10000);
  std::this_thread::yield();
  EXPECT_EQ(hechas, al_deshacer) << "un hilo siguió trabajando tras deshacerse";
}

}  // namespace

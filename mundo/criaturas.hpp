// Flies, bats and the rat.
#pragma once

class rata {
 public:
  void patrulla();  // stand-in: stands still
};

namespace murcielagos {
void creo();  // stand-in: builds nothing yet
}

namespace ratas {
void creo();  // stand-in: builds nothing yet
}

namespace moscas {
void creo();  // stand-in: builds nothing yet
}

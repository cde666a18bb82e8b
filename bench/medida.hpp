// Timing helpers shared by the timing programs.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

// Runs a callable once between two readings of a monotonic clock; callers reduce their repeated
// timings to the median.
template <class Trabajo>
double milisegundos(Trabajo&& trabajo) {
  const auto inicio = std::chrono::steady_clock::now();
  trabajo();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
}

// Reorders its own copy and needs at least one value.
inline double mediana(std::vector<double> tiempos) {
  const auto medio = tiempos.begin() + static_cast<std::ptrdiff_t>(tiempos.size() / 2);
  std::nth_element(tiempos.begin(), medio, tiempos.end());
  return *medio;
}

# Build settings shared by the game and its tools, written into one generated header.

set(CLAVE_RECURSOS "" CACHE STRING
  "Clave del paquete de recursos: 128 cifras hexadecimales (AES-256 y luego HMAC-SHA256); vacía, se sortea una por árbol de compilación")
set(CORREO_DESARROLLADOR "brol587@example.org" CACHE STRING
  "Dirección de contacto del enlace de correo de los créditos")
# The numbers the player types: the keypad master code and the three telephone numbers. The
# keypad returns a number, so a leading zero would be lost: four digits, 1000 to 9999.
set(CODIGO_MAESTRO 9470 CACHE STRING "Código maestro del teclado, que abre toda puerta con código")
set(TELEFONO_OVNI 7906 CACHE STRING "Número de teléfono que hace pasar el ovni por el rellano")
set(TELEFONO_TRUCOS 9215 CACHE STRING "Número de teléfono que activa los atajos ocultos")
set(TELEFONO_SALIDA 8671 CACHE STRING "Número de teléfono que reúne a los tres en la salida")
foreach(_numero CODIGO_MAESTRO TELEFONO_OVNI TELEFONO_TRUCOS TELEFONO_SALIDA)
  if(NOT ${_numero} MATCHES "^[1-9][0-9][0-9][0-9]$")
    message(FATAL_ERROR "${_numero} debe tener cuatro cifras, de 1000 a 9999: \"${${_numero}}\"")
  endif()
endforeach()

if(CLAVE_RECURSOS STREQUAL "")
  if(NOT CLAVE_RECURSOS_SORTEADA)
    file(READ /dev/urandom _azar LIMIT 64 HEX)
    string(LENGTH "${_azar}" _largo)
    if(NOT _largo EQUAL 128)
      message(FATAL_ERROR "No se pudo sortear la clave de los recursos")
    endif()
    set(CLAVE_RECURSOS_SORTEADA "${_azar}" CACHE INTERNAL "Clave sorteada para este árbol")
  endif()
  set(_clave "${CLAVE_RECURSOS_SORTEADA}")
else()
  set(_clave "${CLAVE_RECURSOS}")
endif()

string(TOLOWER "${_clave}" _clave)
if(NOT _clave MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "CLAVE_RECURSOS debe tener solo cifras hexadecimales")
endif()
string(LENGTH "${_clave}" _largo)
if(NOT _largo EQUAL 128)
  message(FATAL_ERROR "CLAVE_RECURSOS debe tener 128 cifras hexadecimales, tiene ${_largo}")
endif()
if(CORREO_DESARROLLADOR MATCHES "[\"\\\\?&]" OR CORREO_DESARROLLADOR MATCHES "[ \t\r\n]")
  message(FATAL_ERROR "CORREO_DESARROLLADOR no puede llevar espacios, comillas, barras, ? ni &")
endif()

set(DIR_GENERADO ${CMAKE_BINARY_DIR}/generado)
set(CLAVE_RECURSOS_HEX "${_clave}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/ajustes.hpp.in ${DIR_GENERADO}/ajustes.hpp @ONLY)

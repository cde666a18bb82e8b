/*
 * Holds the game world as compile-time tables and hands each one out as a read-only span, so
 * callers never depend on a table's length or storage. The rows of different tables are joined by
 * view number: a room's zones, doors, details and standing points repeat its number, and the stair
 * flights, which carry none, belong to view 22. Coordinates are absolute, so moving one thing
 * usually means editing rows in several tables. Each array deduces its size from its rows, so
 * adding one needs no count changed. The data is constant from the start, so the accessors can be
 * called in any order, even during static initialisation.
 */
#include <array>

#include "herramientas/genera/mundo/datos.hpp"

namespace genera::mundo {

namespace {

using enum forma;
using enum pared;
using enum suelo;
using enum hueco_tipo;
using enum detalle_tipo;

// view, rectangle, kind, wall, floor, ceiling end, wall foot, dark, side walls. The shaped
// rooms use the rows their own way (the tunnel's ceiling and floor, the well's bottom, the
// outside's ground line); the sky and the panels use neither wall nor floor.
constexpr std::array SALAS{
    sala{1, {0, 0, 320, 200}, habitacion, azulejo_blanco, ajedrez, 14, 132, false, 24, 24},
    sala{2, {320, 0, 640, 200}, habitacion, piedra, losas, 16, 134, true, 48, 48},
    sala{3, {640, 0, 960, 200}, habitacion, piedra, losas, 16, 134, true, 48, 48},
    sala{4, {320, 200, 640, 400}, habitacion, piedra, losas, 216, 334, true, 48, 48},
    sala{5, {640, 200, 960, 400}, habitacion, piedra, losas, 216, 334, true, 24, 48},
    sala{6, {0, 200, 320, 400}, habitacion, madera, tablas, 214, 334, false, 24, 24},
    sala{7, {0, 400, 640, 600}, habitacion, pintura_azul, terracota, 414, 528, false, 48, 48},
    sala{8, {640, 400, 960, 600}, habitacion, hormigon, losas, 412, 530, false, 24, 24},
    sala{9, {0, 600, 960, 800}, tunel, piedra, tierra, 660, 726, false},
    sala{10, {0, 800, 320, 1000}, habitacion, pintura_crema, moqueta, 814, 936, false, 96, 24},
    sala{11, {320, 800, 960, 1000}, habitacion, pintura_verde, terracota, 814, 936, false, 48, 24},
    sala{12, {960, 0, 1280, 1000}, pozo, piedra, losas, 30, 958, false},
    sala{13, {1280, 0, 1600, 400}, fachada, ladrillo, tierra, 0, 350, false},
    sala{14, {1280, 400, 1600, 600}, habitacion, hormigon, cemento, 414, 536, false, 52, 48},
    sala{15, {1600, 400, 1920, 600}, habitacion, madera, terracota, 414, 534, false, 24, 48},
    sala{16, {1280, 600, 1600, 800}, habitacion, azulejo_verde, cemento, 618, 738, false, 12, 52},
    sala{17, {1600, 600, 1920, 800}, habitacion, ladrillo, cemento, 614, 736, false, 52, 52},
    sala{18, {1280, 800, 1600, 1000}, habitacion, ladrillo, cemento, 814, 924, false, 96, 96},
    sala{19, {1280, 1000, 1600, 1200}, habitacion, azulejo_blanco, ajedrez, 1014, 1130, false, 96, 24},
    sala{20, {1600, 800, 1920, 1000}, habitacion, pintura_verde, tablas, 814, 930, false, 24, 48},
    sala{21, {1600, 1000, 1920, 1200}, habitacion, azulejo_verde, cemento, 1014, 1130, false, 48, 48},
    sala{22, {1920, 0, 2240, 1000}, escalera, hormigon, terracota, 0, 1000, false},
    sala{23, {640, 1000, 960, 1200}, habitacion, ladrillo, cemento, 1010, 1134, false, 48, 16},
    sala{24, {960, 1000, 1280, 1200}, habitacion, hormigon, losas, 1014, 1132, false, 48, 48},
    sala{25, {0, 960, 640, 1200}, exterior, ladrillo, tierra, 0, 1125, false},
    sala{26, {1600, 0, 1920, 200}, cielo, hormigon, cemento, 0, 200, false},
    sala{27, {1600, 200, 1920, 400}, panel, hormigon, cemento, 0, 400, false},
    sala{28, {1920, 1000, 2240, 1200}, panel, hormigon, cemento, 0, 1200, false},
};

// Rectangles of floor where feet may stand; each is cut to its room's painted floor. They keep
// 10 pixels clear of their view's left and right edges, so that a character (feet centred
// under a picture up to 20 pixels wide) is always drawn whole inside the camera.
constexpr std::array ZONAS{
    zona_pisable{1, {10, 134, 310, 169}},
    zona_pisable{2, {330, 136, 630, 161}},
    zona_pisable{3, {650, 136, 950, 161}},
    zona_pisable{4, {330, 336, 630, 361}},
    zona_pisable{5, {650, 336, 950, 361}},
    zona_pisable{6, {10, 336, 310, 373}},
    zona_pisable{7, {10, 530, 630, 561}},
    zona_pisable{8, {650, 532, 950, 567}},
    // Narrow, so that the earth heap blocks the whole tunnel.
    zona_pisable{9, {10, 730, 950, 743}},
    // Rooms 10 and 11 end above row 960: the rows below belong to the outside too.
    zona_pisable{10, {10, 938, 310, 957}},
    // Clear of the serving counter's front.
    zona_pisable{11, {330, 941, 950, 959}},
    // The well: the climbing column, then the floor at the bottom.
    zona_pisable{12, {1117, 86, 1124, 962}},
    zona_pisable{12, {1046, 962, 1194, 976}},
    zona_pisable{14, {1290, 538, REJA_OBSERVACION_X - 4, 561}},
    zona_pisable{14, {REJA_OBSERVACION_X + 5, 538, 1590, 561}},
    zona_pisable{15, {1610, 536, 1910, 567}},
    zona_pisable{16, {1290, 740, 1590, 771}},
    zona_pisable{17, {1610, 738, 1910, 777}},
    zona_pisable{18, {1290, 926, 1590, 973}},
    zona_pisable{19, {1290, 1132, 1590, 1169}},
    zona_pisable{20, {1610, 932, 1910, 971}},
    zona_pisable{21, {1610, 1132, 1910, 1171}},
    // The stairwell's nine landings, floor 0 at the bottom; even floors on the right.
    zona_pisable{22, {2136, 954, 2230, 977}},
    zona_pisable{22, {1930, 852, 2014, 876}},
    zona_pisable{22, {2136, 740, 2230, 764}},
    zona_pisable{22, {1930, 628, 2014, 652}},
    zona_pisable{22, {2136, 516, 2230, 541}},
    zona_pisable{22, {1930, 404, 2014, 429}},
    zona_pisable{22, {2136, 292, 2230, 318}},
    zona_pisable{22, {1930, 180, 2014, 206}},
    zona_pisable{22, {2136, 68, 2230, 95}},
    zona_pisable{23, {650, 1136, 950, 1171}},
    zona_pisable{24, {970, 1134, 1270, 1171}},
    // Stops short of the flying-saucer stop's pole and sign.
    zona_pisable{25, {10, 1126, 621, 1177}},
};

// door, view, kind, picture corner, access point
constexpr std::array HUECOS{
    hueco{1, 1, trampilla_suelo, {159, 164}, {183, 162}},
    hueco{2, 2, puerta_lateral, {332, 63}, {355, 144}},
    hueco{3, 2, puerta_lateral, {600, 63}, {600, 142}},
    hueco{4, 3, puerta_lateral, {652, 63}, {675, 144}},
    hueco{5, 3, puerta_lateral, {920, 63}, {920, 142}},
    hueco{6, 6, trampilla_suelo, {158, 365}, {181, 364}},
    hueco{7, 4, puerta_lateral, {332, 263}, {355, 344}},
    hueco{8, 4, puerta_lateral, {600, 263}, {600, 342}},
    hueco{9, 5, puerta_lateral, {920, 263}, {920, 342}},
    hueco{10, 7, puerta_lateral, {14, 463}, {39, 545}},
    hueco{11, 7, puerta_lateral, {600, 463}, {600, 545}},
    hueco{12, 7, puerta_frente, {139, 459}, {160, 534}},
    hueco{13, 8, trampilla_techo, {650, 399}, {670, 551}},
    hueco{14, 8, rejilla_suelo, {769, 553}, {792, 552}},
    hueco{15, 9, rejilla_techo, {12, 658}, {36, 736}},
    hueco{16, 9, rejilla_pared, {951, 696}, {933, 736}},
    hueco{17, 10, rejilla_pared, {80, 908}, {102, 948}},
    hueco{18, 12, rejilla_pared, {1157, 926}, {1146, 969}},
    hueco{19, 12, rejilla_pared, {1074, 926}, {1096, 974}},
    hueco{20, 12, trampilla_techo, {1096, 22}, {1120, 90}},
    hueco{21, 25, puerta_frente, {304, 1056}, {323, 1141}},
    hueco{22, 11, puerta_lateral, {332, 864}, {352, 956}},
    hueco{23, 23, puerta_lateral, {654, 1063}, {677, 1149}},
    hueco{24, 24, puerta_lateral, {972, 1064}, {994, 1143}},
    hueco{25, 24, trampilla_suelo, {1095, 1147}, {1118, 1145}},
    hueco{26, 16, trampilla_techo, {1417, 606}, {1442, 750}},
    hueco{27, 16, porton, {1554, 659}, {1545, 746}},
    hueco{28, 16, trampilla_suelo, {1293, 742}, {1328, 764}},
    hueco{29, 17, porton, {1606, 659}, {1642, 746}},
    hueco{30, 17, porton, {1874, 659}, {1874, 746}},
    hueco{31, 18, trampilla_suelo, {1417, 944}, {1441, 943}},
    hueco{32, 22, puerta_lateral, {2209, 887}, {2209, 969}},
    hueco{33, 22, puerta_lateral, {1926, 785}, {1951, 867}},
    hueco{34, 22, puerta_lateral, {2209, 673}, {2209, 755}},
    hueco{35, 22, puerta_lateral, {1926, 561}, {1951, 643}},
    hueco{36, 22, puerta_lateral, {2209, 450}, {2209, 532}},
    hueco{37, 22, puerta_lateral, {1926, 338}, {1951, 420}},
    hueco{38, 22, puerta_lateral, {2209, 227}, {2209, 309}},
    hueco{39, 22, puerta_lateral, {1926, 115}, {1951, 197}},
    hueco{40, 22, puerta_lateral, {2209, 4}, {2209, 86}},
    hueco{41, 20, trampilla_techo, {1757, 802}, {1781, 947}},
    hueco{42, 20, puerta_lateral, {1883, 864}, {1883, 948}},
    hueco{43, 19, puerta_lateral, {1345, 1064}, {1369, 1143}},
    hueco{44, 21, puerta_lateral, {1612, 1064}, {1636, 1143}},
    hueco{45, 14, puerta_lateral, {1560, 463}, {1560, 545}},
    hueco{46, 14, porton, {1286, 460}, {1322, 547}},
    hueco{47, 15, puerta_lateral, {1883, 464}, {1883, 543}},
    hueco{48, 15, trampilla_techo, {1757, 402}, {1781, 547}},
};

// Each flight's top is the next one's bottom, alternating right and left.
constexpr std::array TRAMOS{
    tramo{{2165, 970}, {1989, 860}}, tramo{{1989, 860}, {2168, 748}}, tramo{{2168, 748}, {1989, 636}},
    tramo{{1989, 636}, {2168, 524}}, tramo{{2168, 524}, {1989, 412}}, tramo{{1989, 412}, {2168, 300}},
    tramo{{2168, 300}, {1989, 188}}, tramo{{1989, 188}, {2168, 76}},
};

// What is painted in each room, back to front: a later entry covers an earlier one. Most
// lie exactly under the clickable spot that talks about them.
constexpr std::array DETALLES{
    // 1, the kitchen
    detalle{1, manchas, caja::de(176, 47, 40, 33)},
    detalle{1, cocina, caja::de(164, 92, 56, 40)},
    detalle{1, estante, caja::de(58, 58, 92, 8)},
    detalle{1, brazo, caja::de(8, 60, 16, 41)},
    detalle{1, pierna, caja::de(26, 62, 20, 35)},
    // 2 to 5, the dark cellars: an ossuary, a workshop, a junk room and a store
    detalle{2, telarana, caja::de(368, 16, 30, 24)},
    detalle{2, craneos, caja::de(508, 82, 52, 52)},
    detalle{2, barril, caja::de(466, 102, 22, 32)},
    detalle{2, esqueleto, caja::de(372, 52, 24, 62)},
    detalle{3, estante, caja::de(700, 56, 70, 8)},
    detalle{3, banco_trabajo, caja::de(744, 100, 88, 34)},
    detalle{3, barril, caja::de(860, 102, 22, 32)},
    detalle{3, barril, caja::de(884, 106, 20, 28)},
    detalle{3, telarana, caja::de(880, 16, 30, 24)},
    detalle{4, telarana, caja::de(370, 216, 30, 24)},
    detalle{4, cajas, caja::de(540, 290, 44, 44)},
    detalle{4, mesa, caja::de(420, 322, 110, 12)},
    detalle{4, baul, caja::de(380, 312, 34, 22)},
    detalle{5, estante, caja::de(716, 302, 126, 6)},
    detalle{5, cajas, caja::de(672, 296, 40, 38)},
    detalle{5, barril, caja::de(890, 302, 22, 32)},
    detalle{5, telarana, caja::de(664, 216, 30, 24)},
    // 6, the storeroom: one set of shelves full of clutter
    detalle{6, estanteria, caja::de(82, 262, 156, 72)},
    detalle{6, ropa, caja::de(91, 271, 22, 14)},
    detalle{6, ropa, caja::de(149, 270, 16, 15)},
    detalle{6, botellas, caja::de(198, 273, 35, 12)},
    detalle{6, bidon, caja::de(104, 289, 11, 13)},
    detalle{6, libros, caja::de(141, 291, 40, 10)},
    detalle{6, secador, caja::de(208, 291, 13, 9)},
    detalle{6, medalla, caja::de(158, 301, 8, 9)},
    detalle{6, papel_higienico, caja::de(87, 305, 42, 13)},
    detalle{6, movil, caja::de(199, 307, 10, 10)},
    detalle{6, cartuchos, caja::de(164, 308, 18, 9)},
    detalle{6, caja_herramientas, caja::de(214, 306, 18, 11)},
    detalle{6, cubo_rubik, caja::de(144, 322, 10, 8)},
    detalle{6, consola, caja::de(161, 324, 16, 6)},
    detalle{6, disquetes, caja::de(117, 323, 12, 7)},
    detalle{6, bate, caja::de(196, 323, 36, 7)},
    // 7, the visiting room
    detalle{7, chiste, caja::de(92, 445, 32, 40)},
    detalle{7, chiste, caja::de(390, 445, 32, 40)},
    detalle{7, chiste, caja::de(504, 445, 32, 40)},
    detalle{7, aviso, caja::de(407, 487, 20, 23)},
    detalle{7, ventanilla, caja::de(191, 445, 80, 61)},
    detalle{7, planta, caja::de(65, 486, 32, 49)},
    detalle{7, planta, caja::de(551, 486, 32, 49)},
    detalle{7, rejilla_altavoz, caja::de(274, 408, 16, 9)},
    detalle{7, rejilla_altavoz, caja::de(496, 408, 16, 9)},
    // 8, the skeletons
    detalle{8, cartel_sesos, caja::de(752, 446, 40, 56)},
    detalle{8, chiste, caja::de(710, 445, 32, 40)},
    detalle{8, esqueleto, caja::de(802, 457, 26, 65)},
    detalle{8, esqueleto, caja::de(842, 453, 27, 72)},
    detalle{8, esqueleto, caja::de(880, 459, 28, 65)},
    // 10, the room of the glow: the painting and the word written on the carpet below it
    detalle{10, cuadro_resplandor, caja::de(215, 847, 53, 35)},
    detalle{10, redrum, caja::de(200, 943, 68, 22)},
    detalle{10, planta, caja::de(276, 886, 30, 50)},
    // 11, the dining room
    detalle{11, dispensador, caja::de(378, 847, 24, 87)},
    detalle{11, cuadro, caja::de(560, 830, 80, 49)},
    detalle{11, aviso, caja::de(787, 863, 21, 14)},
    detalle{11, papelera, caja::de(788, 904, 20, 31)},
    detalle{11, mostrador, caja::de(446, 926, 266, 12)},
    detalle{11, olla, caja::de(454, 899, 42, 29)},
    detalle{11, verduras, caja::de(516, 913, 50, 15)},
    detalle{11, carne, caja::de(586, 913, 50, 15)},
    detalle{11, carne, caja::de(655, 913, 51, 15)},
    // 14, the observation room
    detalle{14, diploma, caja::de(1335, 446, 28, 19)},
    detalle{14, diploma, caja::de(1365, 446, 28, 19)},
    detalle{14, diploma, caja::de(1335, 467, 28, 19)},
    detalle{14, foto, caja::de(1375, 475, 5, 6)},
    detalle{14, foto, caja::de(1382, 481, 5, 6)},
    detalle{14, foto, caja::de(1371, 484, 5, 6)},
    detalle{14, pantalla, caja::de(1451, 437, 93, 52)},
    detalle{14, mesa, caja::de(1498, 519, 50, 19)},
    detalle{14, maquina_escribir, caja::de(1515, 503, 16, 16)},
    detalle{14, reja, {REJA_OBSERVACION_X - 4, 414, REJA_OBSERVACION_X + 5, 600}},
    // 15, the television room
    detalle{15, calendario, caja::de(1734, 464, 24, 40)},
    detalle{15, estante, caja::de(1662, 505, 34, 5)},
    detalle{15, cafetera, caja::de(1674, 493, 12, 12)},
    detalle{15, mesa, caja::de(1793, 512, 66, 22)},
    detalle{15, radio, caja::de(1799, 472, 55, 40)},
    // 16, the room of the flies
    detalle{16, chiste, caja::de(1345, 648, 32, 40)},
    detalle{16, chiste, caja::de(1385, 648, 32, 40)},
    detalle{16, chiste, caja::de(1467, 648, 32, 40)},
    detalle{16, chiste, caja::de(1511, 648, 32, 40)},
    detalle{16, garrafa, caja::de(1361, 702, 24, 40)},
    detalle{16, garrafa, caja::de(1394, 699, 24, 40)},
    detalle{16, garrafa, caja::de(1379, 708, 23, 39)},
    // 17, Pistacho's cell
    detalle{17, altavoz, caja::de(1670, 652, 55, 85)},
    detalle{17, altavoz, caja::de(1807, 652, 51, 85)},
    detalle{17, hueco_pulsador, caja::de(1748, 745, 38, 11)},
    // 18, Melonia's cell
    detalle{18, ventana_lateral, caja::de(1347, 860, 24, 30)},
    detalle{18, cuadro_retrete, caja::de(1426, 844, 32, 49)},
    detalle{18, cama, caja::de(1438, 896, 62, 32)},
    detalle{18, lavabo, caja::de(1508, 904, 30, 20)},
    // 19, the toilet
    detalle{19, pintada, caja::de(1380, 1032, 47, 75)},
    detalle{19, vater, caja::de(1424, 1074, 34, 64)},
    // 20, the boss's office
    detalle{20, nota, caja::de(1619, 894, 9, 10)},
    detalle{20, reloj_pared, caja::de(1736, 855, 27, 27)},
    detalle{20, tablon, caja::de(1798, 872, 46, 28)},
    detalle{20, nota, caja::de(1828, 877, 10, 8)},
    detalle{20, nota, caja::de(1829, 889, 10, 7)},
    detalle{20, nota, caja::de(1810, 879, 14, 7)},
    detalle{20, foto, caja::de(1802, 890, 5, 6)},
    detalle{20, estante, caja::de(1846, 906, 30, 4)},
    detalle{20, cactus, caja::de(1855, 888, 14, 18)},
    detalle{20, escritorio, caja::de(1648, 918, 96, 26)},
    detalle{20, impresora, caja::de(1662, 909, 30, 11)},
    detalle{20, ordenador, caja::de(1694, 898, 32, 22)},
    detalle{20, alfombra_oso, caja::de(1678, 934, 75, 26)},
    // 21, the lockers
    detalle{21, diagrama, caja::de(1736, 1035, 49, 37)},
    detalle{21, diploma, caja::de(1884, 1048, 28, 27)},
    detalle{21, taquillas, caja::de(1733, 1081, 110, 53)},
    detalle{21, banco, caja::de(1786, 1126, 62, 28)},
    // 22, the stairwell
    detalle{22, cartel_cumple, caja::de(1960, 588, 22, 25)},
    detalle{22, telefono, caja::de(2177, 906, 18, 27)},
    // 23, the pipes
    detalle{23, tuberia, caja::de(688, 1017, 176, 6)},
    detalle{23, tuberia, caja::de(888, 1017, 72, 6)},
    detalle{23, tuberia, caja::de(696, 1030, 122, 5)},
    detalle{23, tuberia, caja::de(848, 1030, 36, 5)},
    detalle{23, tuberia, caja::de(880, 1030, 5, 22)},
    detalle{23, tuberia, caja::de(943, 1038, 17, 5)},
    detalle{23, tuberia, caja::de(896, 1023, 5, 15)},
    detalle{23, tuberia, caja::de(896, 1038, 17, 5)},
    detalle{23, botonera, caja::de(700, 1070, 50, 64)},
    detalle{23, maquina_grande, caja::de(832, 1050, 73, 84)},
    detalle{23, agujero, caja::de(918, 1073, 14, 14)},
    // 24, the valve
    detalle{24, cuadro_beicon, caja::de(1101, 1044, 25, 41)},
    detalle{24, maquinaria, caja::de(1010, 1076, 60, 58)},
    detalle{24, tuberia, caja::de(1189, 1014, 6, 74)},
    detalle{24, tuberia, caja::de(1195, 1090, 85, 6)},
    // 25, outside
    detalle{25, cartel_vigilante, caja::de(273, 1062, 23, 32)},
    detalle{25, valla, caja::de(462, 1106, 78, 20)},
    detalle{25, piedras, caja::de(79, 1131, 38, 17)},
    detalle{25, piedras, caja::de(125, 1135, 25, 11)},
    detalle{25, parada, caja::de(621, 1120, 18, 48)},
};

// Every point where the game puts or sends a character's feet, besides the doors' access
// points and the stair flights' ends, which come from their own tables.
constexpr std::array PUNTOS{
    // where everyone starts
    punto_de_pie{25, {606, 1172}, "einstein al empezar"},
    punto_de_pie{18, {1491, 940}, "melonia al empezar"},
    punto_de_pie{17, {1740, 742}, "pistacho al empezar"},
    punto_de_pie{20, {1816, 945}, "el jefe"},
    punto_de_pie{15, {1712, 549}, "el vigilante de la tele"},
    punto_de_pie{21, {1813, 1156}, "el vigilante del banco"},
    punto_de_pie{7, {52, 552}, "el vigilante sediento"},
    punto_de_pie{17, {1625, 775}, "el gato en reposo"},
    // the guards: where one talks to them or hands them something, and where they go
    punto_de_pie{20, {1840, 945}, "hablar con el jefe"},
    punto_de_pie{15, {1688, 549}, "hablar con el vigilante de la tele"},
    punto_de_pie{21, {1789, 1156}, "hablar con el vigilante del banco"},
    punto_de_pie{7, {76, 552}, "hablar con el vigilante sediento"},
    punto_de_pie{20, {1722, 945}, "el jefe camino de la silla"},
    punto_de_pie{15, {1733, 549}, "el vigilante camino de la silla"},
    punto_de_pie{21, {1682, 1136}, "el vigilante camino de la recreativa"},
    punto_de_pie{7, {158, 530}, "el vigilante camino del váter"},
    // fixtures and things to pick up
    punto_de_pie{25, {104, 1168}, "la piedra"},
    punto_de_pie{1, {205, 140}, "la nevera"},
    punto_de_pie{1, {96, 151}, "el bote de las monedas"},
    punto_de_pie{19, {1460, 1144}, "el botiquín"},
    punto_de_pie{21, {1763, 1143}, "la taquilla"},
    punto_de_pie{18, {1493, 945}, "el espejo"},
    punto_de_pie{15, {1660, 556}, "la jaula"},
    punto_de_pie{21, {1654, 1143}, "la recreativa"},
    punto_de_pie{15, {1672, 556}, "la tele"},
    punto_de_pie{7, {374, 545}, "la máquina de agua"},
    punto_de_pie{18, {1376, 940}, "la ventana"},
    punto_de_pie{24, {1165, 1138}, "la llave de paso"},
    punto_de_pie{6, {109, 342}, "la linterna"},
    punto_de_pie{5, {884, 342}, "la pala"},
    punto_de_pie{6, {77, 341}, "el veneno"},
    punto_de_pie{3, {804, 140}, "la llave inglesa"},
    punto_de_pie{4, {456, 342}, "el matamoscas"},
    punto_de_pie{5, {829, 341}, "la lupa"},
    punto_de_pie{6, {217, 341}, "el abrelatas"},
    punto_de_pie{6, {164, 342}, "el imán"},
    punto_de_pie{2, {432, 140}, "el tubo 40"},
    punto_de_pie{4, {509, 342}, "el tubo 41"},
    punto_de_pie{5, {752, 341}, "el tubo 42"},
    punto_de_pie{18, {1422, 953}, "la zapatilla 36"},
    punto_de_pie{18, {1425, 944}, "la zapatilla 37"},
    punto_de_pie{18, {1372, 946}, "la zapatilla 38"},
    punto_de_pie{18, {1362, 952}, "la zapatilla 39"},
    punto_de_pie{10, {209, 944}, "el contenedor del traje"},
    punto_de_pie{11, {915, 956}, "el armario"},
    // clickable spots that walk first
    punto_de_pie{20, {1849, 940}, "el cactus"},
    punto_de_pie{22, {2165, 960}, "el teléfono"},
    punto_de_pie{23, {908, 1140}, "el agujero del desarrollador"},
    punto_de_pie{7, {254, 542}, "el cartel de visitas"},
    // tools on doors, digging and mending pipes
    punto_de_pie{8, {832, 558}, "destornillar la rejilla 14"},
    punto_de_pie{9, {933, 736}, "destornillar la rejilla 16"},
    punto_de_pie{25, {323, 1126}, "abrir la puerta con la llave"},
    punto_de_pie{9, {495, 736}, "cavar por la izquierda"},
    punto_de_pie{9, {647, 736}, "cavar por la derecha"},
    punto_de_pie{23, {928, 1152}, "coger la escalera de reparación"},
    punto_de_pie{23, {872, 1140}, "reparar el tubo 43"},
    punto_de_pie{23, {913, 1140}, "reparar el tubo 44"},
    punto_de_pie{23, {835, 1140}, "reparar el tubo 45"},
    punto_de_pie{23, {800, 1152}, "tras reparar un tubo"},
    punto_de_pie{23, {940, 1152}, "la escalera de reparación"},
    // the grate of the observation room and the plate of Pistacho's cell
    punto_de_pie{14, {1412, 546}, "la reja, por la izquierda"},
    punto_de_pie{14, {1458, 546}, "la reja, por la derecha"},
    punto_de_pie{17, {1767, 750}, "el pulsador"},
    punto_de_pie{17, {1794, 751}, "dejar las sardinas"},
    punto_de_pie{17, {1726, 751}, "apartarse del pulsador"},
    punto_de_pie{17, {1690, 751}, "apartarse del pulsador"},
    // ladders: the feet, and the top of the well's
    punto_de_pie{8, {669, 539}, "el pie de la escalera 1"},
    punto_de_pie{12, {1120, 966}, "el pie de la escalera 2"},
    punto_de_pie{12, {1120, 888}, "lo alto de la escalera 2"},
    punto_de_pie{20, {1781, 946}, "el pie de la escalera 11"},
    punto_de_pie{16, {1442, 747}, "el pie de la escalera 12"},
    punto_de_pie{15, {1781, 544}, "el pie de la escalera 13"},
    punto_de_pie{12, {1120, 90}, "lo alto del pozo"},
    punto_de_pie{12, {1120, 500}, "la columna del pozo"},
    // after a death or a fall, and the developer's shortcuts
    punto_de_pie{16, {1442, 750}, "la vuelta tras las moscas"},
    punto_de_pie{9, {36, 736}, "la vuelta tras la rata"},
    punto_de_pie{12, {1120, 971}, "el fondo del pozo"},
    punto_de_pie{22, {2209, 969}, "el atajo a la salida"},
    punto_de_pie{19, {1369, 1143}, "el atajo al váter"},
    punto_de_pie{14, {1322, 547}, "el atajo al intercambio"},
    // the gathering at the exit and the walk to the flying saucer
    punto_de_pie{25, {323, 1141}, "la reunión en la salida"},
    punto_de_pie{25, {355, 1141}, "la reunión en la salida"},
    punto_de_pie{25, {387, 1141}, "la reunión en la salida"},
    punto_de_pie{25, {619, 1172}, "el embarque"},
    punto_de_pie{25, {598, 1172}, "el embarque"},
    punto_de_pie{25, {577, 1172}, "el embarque"},
};

}  // namespace

// The span points at static storage, so it and references to its rows stay valid for the whole
// run. Rows run from view 1 to 28 without gaps; keep the numbers unique, since the other tables
// refer to rooms by them. The ceiling and wall-foot rows are world rows, not offsets: room 4
// starts at y 200, so its 216 and 334 are the same 16 and 134 that room 2 has at y 0. Areas may
// overlap: view 25 starts at row 960 while rooms 10 and 11 run to 1000, so a point alone does not
// tell its view.
std::span<const sala> salas() { return SALAS; }
// A view may have no zone (13, 26, 27 and 28), one, or several (12, 14 and 22), so gather all the
// rows of a view instead of stopping at the first. In view 12 the climbing column ends at row 962,
// exactly where the bottom floor begins; a gap there would cut the top of the well off from the
// bottom. In view 14 the split is wanted: the left zone ends at 1438 - 4 = 1434 and the right one
// starts at 1438 + 5 = 1443, the same edges as the painted grate, so both follow
// REJA_OBSERVACION_X.
std::span<const zona_pisable> zonas_pisables() { return ZONAS; }
// Rows are in door order, 1 to 48, but not grouped by view: door 21 is in view 25, between doors
// of views 12 and 11. A side door also shapes its room. Door 2, 25 by 85 with its corner at (332,
// 63), has its outer bottom corner at (332, 148); room 2's left wall meets the back wall at x 320
// + 48 = 368, row 134, so its foot drops 14 rows in 36 columns. At x 355 the foot is near row 139,
// and the access point at row 144 stays on the floor. Moving a door therefore means checking the
// slope and the access point again.
std::span<const hueco> huecos() { return HUECOS; }
// Eight flights, listed from the bottom up, join the nine landings of view 22; y shrinks as they
// climb. The landing zones do not touch and no zone covers the steps, so plain walkable floor
// never leads from one landing to the next. Each end must fall inside a landing zone: the first
// flight goes from (2165, 970), in the zone of rows 954 to 977, up to (1989, 860), in the zone of
// rows 852 to 876. An inner end is written twice, as one flight's top and the next one's bottom,
// so change both together with the landing.
std::span<const tramo> tramos() { return TRAMOS; }
// Order is part of the data, so do not sort these rows: in view 11 the counter starts at row 926
// and the pot ends at 899 + 29 = 928, and the pot shows whole only because it comes later.
// caja::de takes a corner and a size, while a plain braced box, as the grate uses, takes its two
// corners. Some boxes are tied to walkable zones: the counter's front ends at 926 + 12 = 938 and
// zone 11 starts at 941, and the stop in view 25 starts at x 621, where that view's zone ends.
// Move such pairs together.
std::span<const detalle> detalles() { return DETALLES; }
// The text only describes a point and is no key: several rows share one, such as the three for
// boarding. Some points sit on the very edge of their zone, so shrinking a zone can strand them:
// (323, 1126) is on the first row of view 25's zone and (158, 530) on the first of view 7's.
// Others copy a door's access point, as (2209, 969) does for door 32 and (1322, 547) for door 46;
// nothing links the two values, so a change to the door's row does not reach the copy here.
std::span<const punto_de_pie> puntos_de_pie() { return PUNTOS; }

}  // namespace genera::mundo

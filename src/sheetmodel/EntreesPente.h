#pragma once

// Indexes in the slope field's list (ComboMAG(54)), which the position defaults choose by index:
// "Montante 90°" to "Montante 45°" by fives, "Montante 30°" to "Montante 5°", "Horizontale", then
// "Descendante 5°" to "Descendante 90°".
namespace EntreePente {
inline constexpr int Montante90 = 0;
inline constexpr int Montante45 = 9;
inline constexpr int Horizontale = 16;
inline constexpr int Descendante10 = 18;
inline constexpr int Descendante45 = 25;
inline constexpr int Descendante90 = 34;
} // namespace EntreePente

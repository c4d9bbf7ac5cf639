#pragma once

// The Windows virtual-key codes the windows' key rules compare, and the characters Enter and
// Backspace type. Plain numbers, so the core's rules name them too.
namespace CodeTouche {

inline constexpr int RetourArriere = 8;
inline constexpr int Tabulation = 9;
inline constexpr int Entree = 13;
inline constexpr int Majuscule = 16;
inline constexpr int Controle = 17;
inline constexpr int Alt = 18;
inline constexpr int Echap = 27;
inline constexpr int Espace = 32;
inline constexpr int PagePrecedente = 33;
inline constexpr int PageSuivante = 34;
inline constexpr int Fin = 35;
inline constexpr int Debut = 36;
inline constexpr int Gauche = 37;
inline constexpr int Haut = 38;
inline constexpr int Droite = 39;
inline constexpr int Bas = 40;
inline constexpr int Inser = 45;
inline constexpr int Suppr = 46;
inline constexpr int F1 = 112;
// A key that has no code of its own among those the rules name.
inline constexpr int Autre = 255;

} // namespace CodeTouche

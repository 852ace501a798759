#pragma once

#include <array>
#include <string_view>

// The messages of the sum check, UTF-8. "VOCE" in the total warning has no accent; "º" is the masculine ordinal
// sign U+00BA.

inline constexpr std::string_view TotalWarningMessage = "VOCE ESTÁ USANDO NÚMEROS INCORRETOS OU REPETIDOS.";

// The digit 5 warning of field 1 to 8, at index field - 1.
inline constexpr std::array<std::string_view, 8> FiveWarningMessages {
    "NÃO UTILIZE O NÚMERO 5 (1º CAMPO).",
    "NÃO UTILIZE O NÚMERO 5 (2º CAMPO).",
    "NÃO UTILIZE O NÚMERO 5 (3º CAMPO).",
    "NÃO UTILIZE O NÚMERO 5 (4º CAMPO).",
    "NÃO UTILIZE O NÚMERO 5 (5º CAMPO).",
    "NÃO UTILIZE O NÚMERO 5 (6º CAMPO).",
    "NÃO UTILIZE O NÚMERO 5 (7º CAMPO).",
    "NÃO UTILIZE O NÚMERO 5 (8º CAMPO).",
};

inline constexpr std::string_view WinMessage = "PARABÉNS VOCÊ ACABA DE GANHAR.";
inline constexpr std::string_view LossMessage = "NÃO FOI DESTA VEZ. TENTE NOVAMENTE.";

// The text written into a field that held 5.
inline constexpr std::string_view FiveReplacementText = "0";

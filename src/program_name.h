#pragma once

#include <array>
#include <cstddef>

// The program's name: what it is installed and started as, the title of a
// box that has none, and the name of the claim that keeps one copy a user.
inline constexpr char ProgramName[] = "cfg-editor";

// Two texts as one, made when the program is built: for the texts and paths
// that hold the program's name. Each part is a literal or a part joined
// before, and ends in its zero.
template<std::size_t First, std::size_t Second>
constexpr std::array<char, First + Second - 1> Joined(const std::array<char, First> &first,
                                                      const char (&second)[Second])
{
    std::array<char, First + Second - 1> joined {};
    for (std::size_t i = 0; i + 1 < First; ++i)
        joined[i] = first[i];
    for (std::size_t i = 0; i < Second; ++i)
        joined[First - 1 + i] = second[i];
    return joined;
}

template<std::size_t First, std::size_t Second>
constexpr std::array<char, First + Second - 1> Joined(const char (&first)[First],
                                                      const char (&second)[Second])
{
    std::array<char, First> copy {};
    for (std::size_t i = 0; i < First; ++i)
        copy[i] = first[i];
    return Joined(copy, second);
}

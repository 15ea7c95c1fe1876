#pragma once

// The framework's standard messages for fields that fail validation when a
// dialog saves its data. printf formats where they take values.
namespace FrameworkStrings {

inline constexpr char kEnterInteger[] = "Please enter an integer.";
inline constexpr char kEnterIntegerBetween[] = "Please enter an integer between %d and %d.";
inline constexpr char kEnterNumber[] = "Please enter a number.";
// The limits are formatted as text first ("%g"-like, shortest form).
inline constexpr char kEnterNumberBetween[] = "Please enter a number between %s and %s.";
inline constexpr char kEnterNoMoreChars[] = "Please enter no more than %d characters.";

}  // namespace FrameworkStrings

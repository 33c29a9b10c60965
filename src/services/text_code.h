// TextCode: marks a text code written in C++ code, TextCode("isChoosing"), so that a check can
// find every code the program asks for and make sure data/Texts.csv has it in all languages.
#pragma once

constexpr const char* TextCode(const char* code) { return code; }

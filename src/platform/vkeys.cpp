/*
 * Converts between virtual-key codes and their names, in both directions. VirtualKeyName answers
 * digits and letters by their ASCII codes, the numpad keys and F1 to F12 by their offset from the
 * first code of each range, and any other key from a fixed table. VirtualKeyFromName accepts "0x"
 * hex or searches every code's name without regard to case.
 */
#include "platform/vkeys.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct NamedKey {
    int code;
    const char* name;
};

// These keys have scattered codes, so they are searched one by one after the range checks fail.
const NamedKey namedKeys[] = {
    {VK_LBUTTON, "VK_LBUTTON"},     {VK_RBUTTON, "VK_RBUTTON"},       {VK_MBUTTON, "VK_MBUTTON"},
    {VK_BACK, "VK_BACK"},           {VK_TAB, "VK_TAB"},               {VK_RETURN, "VK_RETURN"},
    {VK_SHIFT, "VK_SHIFT"},         {VK_CONTROL, "VK_CONTROL"},       {VK_MENU, "VK_MENU"},
    {VK_PAUSE, "VK_PAUSE"},         {VK_ESCAPE, "VK_ESCAPE"},         {VK_SPACE, "VK_SPACE"},
    {VK_PRIOR, "VK_PRIOR"},         {VK_NEXT, "VK_NEXT"},             {VK_END, "VK_END"},
    {VK_HOME, "VK_HOME"},           {VK_LEFT, "VK_LEFT"},             {VK_UP, "VK_UP"},
    {VK_RIGHT, "VK_RIGHT"},         {VK_DOWN, "VK_DOWN"},             {VK_INSERT, "VK_INSERT"},
    {VK_DELETE, "VK_DELETE"},       {VK_MULTIPLY, "VK_MULTIPLY"},     {VK_ADD, "VK_ADD"},
    {VK_SUBTRACT, "VK_SUBTRACT"},   {VK_DECIMAL, "VK_DECIMAL"},       {VK_DIVIDE, "VK_DIVIDE"},
    {VK_OEM_1, "VK_OEM_1"},         {VK_OEM_PLUS, "VK_OEM_PLUS"},     {VK_OEM_COMMA, "VK_OEM_COMMA"},
    {VK_OEM_MINUS, "VK_OEM_MINUS"}, {VK_OEM_PERIOD, "VK_OEM_PERIOD"}, {VK_OEM_2, "VK_OEM_2"},
    {VK_OEM_3, "VK_OEM_3"},         {VK_OEM_4, "VK_OEM_4"},           {VK_OEM_5, "VK_OEM_5"},
    {VK_OEM_6, "VK_OEM_6"},         {VK_OEM_7, "VK_OEM_7"},           {VK_OEM_102, "VK_OEM_102"},
};

const char* const numpadNames[10] = {"VK_NUMPAD0", "VK_NUMPAD1", "VK_NUMPAD2", "VK_NUMPAD3", "VK_NUMPAD4",
                                     "VK_NUMPAD5", "VK_NUMPAD6", "VK_NUMPAD7", "VK_NUMPAD8", "VK_NUMPAD9"};
const char* const functionNames[12] = {"VK_F1", "VK_F2", "VK_F3", "VK_F4",  "VK_F5",  "VK_F6",
                                       "VK_F7", "VK_F8", "VK_F9", "VK_F10", "VK_F11", "VK_F12"};
const char* const letterDigitNames[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                        "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                        "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};

}  // namespace

const char* VirtualKeyName(int code) {
    // '7' (0x37) gives "7". Lower-case 'a' (0x61) is not a letter here: it falls in the numpad
    // range and names VK_NUMPAD1.
    if (code >= '0' && code <= '9') return letterDigitNames[code - '0'];
    if (code >= 'A' && code <= 'Z') return letterDigitNames[10 + code - 'A'];
    if (code >= VK_NUMPAD0 && code <= VK_NUMPAD9) return numpadNames[code - VK_NUMPAD0];
    if (code >= VK_F1 && code <= VK_F12) return functionNames[code - VK_F1];
    for (const NamedKey& k : namedKeys)
        if (k.code == code) return k.name;
    return nullptr;
}

int VirtualKeyFromName(const char* name) {
    if (!name || !name[0]) return -1;
    // At least one digit must follow the prefix. "0x41" gives 65; "0x1G" stops at G and gives -1;
    // "0x" alone goes on to the name search and gives -1.
    if (name[0] == '0' && (name[1] == 'x' || name[1] == 'X') && name[2]) {
        char* end = nullptr;
        long value = std::strtol(name + 2, &end, 16);
        if (*end || value < 0 || value > 255) return -1;
        return int(value);
    }
    // Scans all 256 codes and takes the first match, so "a" and "vk_return" match "A" and
    // "VK_RETURN".
    for (int code = 0; code < 256; code++) {
        const char* known = VirtualKeyName(code);
        if (known && strcasecmp(known, name) == 0) return code;
    }
    return -1;
}

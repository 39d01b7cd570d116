// torvane-config: writes, shows and changes config.dat by name.
//   torvane-config [--file PATH] init [--force]
//   torvane-config [--file PATH] show
//   torvane-config [--file PATH] set NAME=VALUE ...
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/config.h"

namespace {

// Names of the 75 key-table entries, in table order.
const char* const keyNames[KeyCodeTableSize] = {
    "UP", "DOWN", "LEFT", "RIGHT",
    "NUMPAD0", "NUMPAD1", "NUMPAD2", "NUMPAD3", "NUMPAD4", "NUMPAD5", "NUMPAD6", "NUMPAD7", "NUMPAD8", "NUMPAD9",
    "BACKSPACE", "RETURN", "TAB", "SPACE", "LBUTTON", "RBUTTON", "SHIFT", "CONTROL",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "SLASH", "SEMICOLON", "EQUALS", "MINUS", "GRAVE", "LBRACKET", "RBRACKET", "LESSGREATER", "BACKSLASH",
    "COMMA", "PERIOD", "APOSTROPHE",
    "MULTIPLY", "DIVIDE", "ADD", "SUBTRACT", "DECIMAL",
};
// Stored in a binding byte to mean no key; FindKey returns it for "NONE", and KeyName shows NONE
// for it or for any byte at or above KeyCodeTableSize.
constexpr uint8_t Unbound = 255;

// Binding i is stored in byte i of the config. The 18 names here fill bytes 0 to 17, which is why
// the option offsets start at 18.
const char* const bindingNames[KeyBindingCount] = {
    "lookup", "lookdown", "turnleft", "turnright", "forward", "backward", "stepleft", "stepright", "walk",
    "jump", "reload", "drop", "aim", "firemode", "change", "weapon1", "weapon2", "fire",
};

enum OptionKind { Number, Switch };

// Maps a setting name to one config byte. A Number takes any value from 0 to 255, and a Switch
// stores 1 or 0 and is shown as on or off.
struct Option {
    const char* name;
    int offset;  // byte offset in config.dat
    OptionKind kind;
};

const Option options[] = {
    {"mouse", 18, Number},     {"fullscreen", 19, Switch}, {"sound", 20, Switch},   {"blood", 21, Switch},
    {"brightness", 22, Number}, {"invert", 23, Switch},    {"frameskip", 24, Switch}, {"crosshair", 25, Number},
};

// Case-insensitive lookup that returns the table index, so "w" gives 54. "none" gives Unbound, and
// any other name gives -1, which callers treat as an unknown key.
int FindKey(const char* name) {
    for (int i = 0; i < KeyCodeTableSize; i++)
        if (strcasecmp(keyNames[i], name) == 0) return i;
    if (strcasecmp(name, "NONE") == 0) return Unbound;
    return -1;
}

const char* KeyName(uint8_t binding) { return binding < KeyCodeTableSize ? keyNames[binding] : "NONE"; }

// Raw byte view of the struct. Bindings and options are written through it by offset, and
// ReadConfig and WriteConfig move these same bytes to and from the file.
uint8_t* Bytes(GameConfig& c) { return reinterpret_cast<uint8_t*>(&c); }

// Every byte not set here stays zero, so the blood, sound and other switches left out read as off.
// Each default name is in keyNames, so FindKey never returns -1 in this loop.
GameConfig DefaultConfig() {
    GameConfig c{};
    const char* defaults[KeyBindingCount] = {"UP", "DOWN", "LEFT", "RIGHT", "W", "S", "A", "D", "SHIFT",
                                             "SPACE", "R", "G", "RBUTTON", "X", "Q", "1", "2", "LBUTTON"};
    for (int i = 0; i < KeyBindingCount; i++) Bytes(c)[i] = uint8_t(FindKey(defaults[i]));
    c.mouseSpeed = 30;  // 0.3 degrees of turn per pixel of mouse movement
    c.soundOn = 1;
    c.bloodEffects = 1;
    return c;
}

// A missing or unreadable file returns 0 and leaves *c as it was. Any file that opens counts as
// read, even an empty one.
int ReadConfig(const char* path, GameConfig* c) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return 0;
    *c = GameConfig{};
    size_t got = std::fread(c, 1, sizeof *c, f);
    (void)got;  // a short file reads as zeros past its end, as the game leaves them
    std::fclose(f);
    return 1;
}

int WriteConfig(const char* path, const GameConfig& c) {
    // The temporary file sits beside the target as PATH.tmp and is then renamed over it.
    std::string temp = std::string(path) + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return 0;
    int ok = std::fwrite(&c, 1, sizeof c, f) == sizeof c;
    // fclose is called before ok is tested, so it always runs even after a short write, and a
    // flush that fails at close also counts as a failure.
    ok = std::fclose(f) == 0 && ok;
    // Replace in one step so a failed write never leaves a broken config.dat.
    if (!ok || std::rename(temp.c_str(), path) != 0) {
        std::remove(temp.c_str());
        return 0;
    }
    return 1;
}

void ListValidNames() {
    std::fprintf(stderr, "settings:");
    for (const char* n : bindingNames) std::fprintf(stderr, " %s", n);
    for (const Option& o : options) std::fprintf(stderr, " %s", o.name);
    std::fprintf(stderr, "\nkeys:");
    for (const char* n : keyNames) std::fprintf(stderr, " %s", n);
    std::fprintf(stderr, " NONE\nswitches: on off\nnumbers: 0 to 255\n");
}

// "ON", "on" and "1" give 1; "off" and "0" give 0. Anything else gives -1, so "yes" is rejected.
int ParseSwitch(const char* value) {
    if (!strcasecmp(value, "on") || !strcmp(value, "1")) return 1;
    if (!strcasecmp(value, "off") || !strcmp(value, "0")) return 0;
    return -1;
}

int ParseByte(const char* value) {
    char* end = nullptr;
    long n = std::strtol(value, &end, 10);
    // Rejects an empty value, trailing text ("12x") and anything outside 0 to 255 ("300" or "-1").
    if (!value[0] || *end || n < 0 || n > 255) return -1;
    return int(n);
}

// Applies NAME=VALUE to c; 0 with a message when the name or value is unknown.
int ApplySetting(GameConfig& c, const char* setting) {
    // Splits at the first '=', so the value may itself contain '='. "fire=" leaves an empty value,
    // which FindKey rejects.
    const char* equals = std::strchr(setting, '=');
    if (!equals) return std::fprintf(stderr, "torvane-config: '%s' is not NAME=VALUE\n", setting), 0;
    std::string name(setting, equals);
    const char* value = equals + 1;
    // Binding names are searched before options. Both searches ignore case, so "JUMP=space" sets
    // byte 9 to the index of SPACE.
    for (int i = 0; i < KeyBindingCount; i++) {
        if (strcasecmp(bindingNames[i], name.c_str())) continue;
        int key = FindKey(value);
        if (key < 0) return std::fprintf(stderr, "torvane-config: unknown key '%s' for %s\n", value, bindingNames[i]), 0;
        Bytes(c)[i] = uint8_t(key);
        return 1;
    }
    for (const Option& o : options) {
        if (strcasecmp(o.name, name.c_str())) continue;
        int v = o.kind == Switch ? ParseSwitch(value) : ParseByte(value);
        if (v < 0)
            return std::fprintf(stderr, "torvane-config: bad value '%s' for %s (%s)\n", value, o.name,
                                o.kind == Switch ? "on or off" : "0 to 255"), 0;
        Bytes(c)[o.offset] = uint8_t(v);
        return 1;
    }
    return std::fprintf(stderr, "torvane-config: unknown setting '%s'\n", name.c_str()), 0;
}

void Show(const GameConfig& c) {
    const uint8_t* b = reinterpret_cast<const uint8_t*>(&c);
    for (int i = 0; i < KeyBindingCount; i++) std::printf("%-10s %s\n", bindingNames[i], KeyName(b[i]));
    for (const Option& o : options) {
        if (o.kind == Switch) std::printf("%-10s %s\n", o.name, b[o.offset] ? "on" : "off");
        else std::printf("%-10s %d\n", o.name, b[o.offset]);
    }
}

int Usage() {
    std::fprintf(stderr,
                 "usage: torvane-config [--file PATH] init [--force]\n"
                 "       torvane-config [--file PATH] show\n"
                 "       torvane-config [--file PATH] set NAME=VALUE ...\n");
    return 2;
}

// Any file that ReadConfig can open, even an empty one, blocks init unless --force is given. The
// contents read into existing are not used.
int Init(const char* path, int force) {
    GameConfig existing;
    if (!force && ReadConfig(path, &existing)) {
        std::fprintf(stderr, "torvane-config: %s exists (use init --force to replace it)\n", path);
        return 1;
    }
    if (!WriteConfig(path, DefaultConfig())) return std::fprintf(stderr, "torvane-config: cannot write %s\n", path), 1;
    return 0;
}

// Every setting is applied in memory first, so one bad setting leaves the file untouched. Settings
// apply in order, so for "jump=A jump=B" the last one wins.
int Set(const char* path, int count, char** settings) {
    GameConfig c;
    if (!ReadConfig(path, &c)) return std::fprintf(stderr, "torvane-config: cannot read %s (try init)\n", path), 1;
    for (int i = 0; i < count; i++) {
        if (!ApplySetting(c, settings[i])) {
            ListValidNames();
            return 1;  // nothing written
        }
    }
    if (!WriteConfig(path, c)) return std::fprintf(stderr, "torvane-config: cannot write %s\n", path), 1;
    return 0;
}

}  // namespace

// Exits with 0 on success, 1 on a read, write or setting failure, and 2 for usage errors. --file
// is recognised only as the first argument, and only when a path follows it.
int main(int argc, char** argv) {
    const char* path = "config.dat";
    int i = 1;
    if (i + 1 < argc && !std::strcmp(argv[i], "--file")) {
        path = argv[i + 1];
        i += 2;
    }
    if (i >= argc) return Usage();
    const char* command = argv[i++];
    if (!std::strcmp(command, "init")) {
        int force = i < argc && !std::strcmp(argv[i], "--force");
        // force is 0 or 1, so this catches extra arguments. "init --force x" gives i = 2 and force
        // = 1, and 3 does not equal argc 4, so usage is printed.
        if (i + force != argc) return Usage();
        return Init(path, force);
    }
    if (!std::strcmp(command, "show")) {
        GameConfig c;
        if (i != argc) return Usage();
        if (!ReadConfig(path, &c)) return std::fprintf(stderr, "torvane-config: cannot read %s\n", path), 1;
        Show(c);
        return 0;
    }
    if (!std::strcmp(command, "set")) {
        if (i >= argc) return Usage();
        return Set(path, argc - i, argv + i);
    }
    return Usage();
}

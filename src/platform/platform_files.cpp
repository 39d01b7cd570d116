// Files for data made on a platform with "\" separators and case-blind names,
// the add-on folder scan, and the sound library opened from the program's folder.
#include "platform/platform.h"
#include "platform/platform_internal.h"

#include <dirent.h>
#include <dlfcn.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

// Longest resolved path handled here; longer input fails resolution.
constexpr int PathMax = 4096;
constexpr int ScanNameMax = 256;

// Results of the latest ScanDirectory, read through ScannedName; each scan overwrites them.
char scannedNames[DirectoryScanMax][ScanNameMax];
int scannedCount;
// Filled by the first ProgramFolder call; empty means not computed yet.
char programFolder[PathMax];

int PathExists(const char* path) {
    struct stat st;
    return stat(path, &st) == 0;
}

// Finds name in folder ignoring case; writes the real name. 1 when found.
int FindNameIgnoringCase(const char* folder, const char* name, char* realName, size_t size) {
    // An empty folder name means the current directory.
    DIR* dir = opendir(folder[0] ? folder : ".");
    if (!dir) return 0;
    int found = 0;
    while (struct dirent* entry = readdir(dir)) {
        // Matching names too long for realName are passed over.
        if (strcasecmp(entry->d_name, name) == 0 && std::strlen(entry->d_name) < size) {
            // Prefer the lowest name in byte order so the choice never depends on readdir order.
            if (!found || std::strcmp(entry->d_name, realName) < 0) std::strcpy(realName, entry->d_name);
            found = 1;
        }
    }
    closedir(dir);
    return found;
}

// Rebuilds path component by component, matching each one ignoring case.
int ResolveIgnoringCase(const char* path, char* out, size_t outSize) {
    char built[PathMax] = "";
    size_t builtLength = 0;
    const char* p = path;
    // An absolute path keeps one leading slash, and repeated slashes after it are skipped.
    if (*p == '/') {
        built[0] = '/';
        built[1] = 0;
        builtLength = 1;
        while (*p == '/') p++;
    }
    while (*p) {
        const char* end = std::strchr(p, '/');
        size_t length = end ? size_t(end - p) : std::strlen(p);
        char component[ScanNameMax];
        // A component of 256 characters or more cannot be resolved.
        if (length >= sizeof component) return 0;
        std::memcpy(component, p, length);
        component[length] = 0;
        char realName[ScanNameMax];
        // "." and ".." are taken as written, without a directory lookup.
        if (std::strcmp(component, ".") == 0 || std::strcmp(component, "..") == 0) {
            std::strcpy(realName, component);
        } else {
            char folder[PathMax];
            // Each component is looked up in the path built so far, or in the current folder for
            // the first component of a relative path.
            std::snprintf(folder, sizeof folder, "%s", builtLength ? built : ".");
            if (!FindNameIgnoringCase(folder, component, realName, sizeof realName)) return 0;
        }
        // The slash is added only when another component follows; written is checked against the
        // space left in built.
        int written = std::snprintf(built + builtLength, sizeof built - builtLength, "%s%s", realName,
                                    end ? "/" : "");
        if (written < 0 || size_t(written) >= sizeof built - builtLength) return 0;
        builtLength += size_t(written);
        if (!end) break;
        p = end;
        while (*p == '/') p++;
    }
    // out must hold the resolved path and its terminator.
    if (builtLength + 1 > outSize) return 0;
    std::memcpy(out, built, builtLength + 1);
    return 1;
}

}  // namespace

int ResolveGamePath(const char* path, char* out, size_t outSize) {
    if (!path || !out || outSize == 0) return 0;
    size_t length = std::strlen(path);
    // A path too long for out or for PathMax leaves out empty and fails.
    if (length + 1 > outSize || length >= PathMax) {
        out[0] = 0;
        return 0;
    }
    // The copy includes the terminator, so out holds the slash form even when resolution later
    // fails.
    for (size_t i = 0; i <= length; i++) out[i] = path[i] == '\\' ? '/' : path[i];
    if (length == 0) return 0;
    // The exact spelling is tried first; the case-blind walk runs only when it is missing.
    if (PathExists(out)) return 1;
    char plain[PathMax];
    // A separate copy, because ResolveIgnoringCase writes out while it reads the path.
    std::memcpy(plain, out, length + 1);
    return ResolveIgnoringCase(plain, out, outSize);
}

FILE* OpenGameFile(const char* path, const char* mode) {
    char resolved[PathMax];
    if (!ResolveGamePath(path, resolved, sizeof resolved)) {
        // Writing creates the file under the path as given.
        if (mode[0] != 'w' || !resolved[0]) return nullptr;
    }
    struct stat st;
    // A folder of that name gives nullptr rather than a FILE on a directory.
    if (stat(resolved, &st) == 0 && S_ISDIR(st.st_mode)) return nullptr;
    return std::fopen(resolved, mode);
}

int SameGameFile(const char* a, const char* b) {
    char resolvedA[PathMax], resolvedB[PathMax];
    if (!ResolveGamePath(a, resolvedA, sizeof resolvedA) || !ResolveGamePath(b, resolvedB, sizeof resolvedB)) return 0;
    struct stat statA, statB;
    if (stat(resolvedA, &statA) != 0 || stat(resolvedB, &statB) != 0) return 0;
    // Comparing device and inode makes two spellings, or two hard links, of one file match.
    return statA.st_dev == statB.st_dev && statA.st_ino == statB.st_ino;
}

int ScanDirectory(const char* folder, const char* suffix) {
    scannedCount = 0;
    char resolved[PathMax];
    if (!ResolveGamePath(folder, resolved, sizeof resolved)) return 0;
    DIR* dir = opendir(resolved);
    if (!dir) return 0;
    size_t suffixLength = std::strlen(suffix);
    while (struct dirent* entry = readdir(dir)) {
        size_t length = std::strlen(entry->d_name);
        // Names shorter than the suffix, or too long for a 256-byte slot, are skipped.
        if (length < suffixLength || length >= ScanNameMax) continue;
        if (strcasecmp(entry->d_name + length - suffixLength, suffix) != 0) continue;
        // At most DirectoryScanMax names are kept; the rest of the folder is not read.
        if (scannedCount >= DirectoryScanMax) break;
        std::strcpy(scannedNames[scannedCount++], entry->d_name);
    }
    closedir(dir);
    // Byte order, so the scan never depends on the file system's order.
    std::qsort(scannedNames, size_t(scannedCount), ScanNameMax,
               [](const void* a, const void* b) { return std::strcmp((const char*)a, (const char*)b); });
    return scannedCount;
}

const char* ScannedName(int index) {
    // An index outside the last scan gives an empty name instead of failing.
    if (index < 0 || index >= scannedCount) return "";
    return scannedNames[index];
}

const char* ProgramFolder() {
    if (!programFolder[0]) {
        char exe[PathMax];
        // The running binary's path comes from /proc/self/exe; if that read fails, the folder is
        // "./".
        ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (length <= 0) {
            std::strcpy(programFolder, "./");
            return programFolder;
        }
        exe[length] = 0;
        char* slash = std::strrchr(exe, '/');
        // Cutting after the last slash keeps the trailing "/" that ProgramFolder promises.
        if (slash) slash[1] = 0;
        std::snprintf(programFolder, sizeof programFolder, "%s", exe);
    }
    return programFolder;
}

void* OpenProgramLibrary(const char* fileName) {
    // Never a bare name: dlopen would search the library path and the current folder.
    if (std::strchr(fileName, '/')) return nullptr;
    char path[PathMax];
    int written = std::snprintf(path, sizeof path, "%s%s", ProgramFolder(), fileName);
    if (written < 0 || size_t(written) >= sizeof path) return nullptr;
    // Kept mapped after closing: leak reports and stack traces can then still name it.
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    // The dlerror text is stored so PlatformErrorText can report why loading failed.
    if (!library) SetPlatformError("%s could not be loaded: %s", path, dlerror());
    return library;
}

void* FindLibrarySymbol(void* library, const char* name) {
    // A null library gives nullptr without calling dlsym.
    if (!library) return nullptr;
    return dlsym(library, name);
}

void CloseProgramLibrary(void* library) {
    if (library) dlclose(library);
}

// Reading the running executable's own version record.
#include "version_text.h"

#ifdef _WIN32

#include <windows.h>

namespace tessarin {

std::string VersionText()
{
    char path[MAX_PATH + 1] = {};
    if (GetModuleFileNameA(nullptr, path, MAX_PATH) == 0)
        return {};
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &handle);
    if (size == 0)
        return {};
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, size);
    if (block == nullptr)
        return {};
    std::string result;
    if (GetFileVersionInfoA(path, 0, size, block)) {
        result = VersionTextFrom([block](const std::string& valuePath) -> std::optional<std::string> {
            void* value = nullptr;
            UINT length = 0;
            if (!VerQueryValueA(block, valuePath.c_str(), &value, &length) || value == nullptr)
                return std::nullopt;
            // String values report their length in characters including the
            // terminating zero; the choice rule cuts at the zero anyway.
            return std::string(static_cast<const char*>(value), length);
        });
    }
    GlobalFree(block);
    return result;
}

} // namespace tessarin

#else

#include <map>

#include "version_record_data.h"

namespace tessarin {

// Elsewhere the record is compiled in from the project version, in the same
// shape as the Windows resource: one translation entry and its string table.
std::string VersionText()
{
    using namespace tessarin::resources;
    const std::string translation{
        static_cast<char>(kTranslationLanguage & 0xFF), static_cast<char>(kTranslationLanguage >> 8),
        static_cast<char>(kTranslationCodePage & 0xFF), static_cast<char>(kTranslationCodePage >> 8)};
    const std::string table = std::string("\\StringFileInfo\\") + kStringTableKey + "\\";
    const std::map<std::string, std::string> record{
        {"\\VarFileInfo\\Translation", translation},
        {table + "ProductName", kProductName},
        {table + "FileVersion", kFileVersion},
        {table + "ProductVersion", kProductVersion},
    };
    return VersionTextFrom([&record](const std::string& path) -> std::optional<std::string> {
        const auto found = record.find(path);
        if (found == record.end())
            return std::nullopt;
        return found->second;
    });
}

} // namespace tessarin

#endif

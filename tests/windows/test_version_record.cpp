// VersionText of this very executable, read through the Win32 version
// functions from the version resource that the build linked into it. One
// executable per record; TESSARIN_EXPECTED_TEXT is what each must read.
// The executable with the application's own .rc also checks that its
// manifest and icon are there.

#include <windows.h>

#include <cstdio>
#include <string>

#include "version_text.h"

namespace {

int failures = 0;

void Check(bool ok, const std::string& what)
{
    if (!ok) {
        ++failures;
        std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    }
}

#ifdef TESSARIN_APPLICATION_RESOURCES

// The bytes of one resource of this executable; empty when it has none.
std::string Resource(LPCSTR name, LPCSTR type)
{
    HRSRC found = FindResourceA(nullptr, name, type);
    if (found == nullptr)
        return {};
    HGLOBAL loaded = LoadResource(nullptr, found);
    const void* bytes = loaded == nullptr ? nullptr : LockResource(loaded);
    if (bytes == nullptr)
        return {};
    return std::string(static_cast<const char*>(bytes), SizeofResource(nullptr, found));
}

unsigned Word(const std::string& bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

void CheckManifestAndIcon()
{
    const std::string manifest = Resource(MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24)); // RT_MANIFEST
    Check(manifest.find(R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")") != std::string::npos,
          "the manifest asks for common controls 6:\n" + manifest);
    Check(manifest.find(R"(level="asInvoker")") != std::string::npos,
          "the manifest asks for no elevation:\n" + manifest);

    // MAINICON is an icon group: a 6-byte header whose third word counts
    // the images, then 14 bytes per image ending with the image's id.
    const std::string group = Resource("MAINICON", MAKEINTRESOURCEA(14)); // RT_GROUP_ICON
    Check(group.size() >= 6, "MAINICON is an icon group");
    if (group.size() < 6)
        return;
    const unsigned images = Word(group, 4);
    Check(images == TESSARIN_ICON_IMAGES && group.size() == 6 + 14 * images,
          "MAINICON holds every image of tessarin.ico; it holds " + std::to_string(images));
    for (unsigned i = 0; i < images && 6 + 14 * (i + 1) <= group.size(); ++i) {
        const unsigned id = Word(group, 6 + 14 * i + 12);
        Check(!Resource(MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(3)).empty(), // RT_ICON
              "icon image " + std::to_string(id) + " of MAINICON is there");
    }
}

#endif

} // namespace

int main()
{
    const std::string text = tessarin::VersionText();
    Check(text == TESSARIN_EXPECTED_TEXT, "VersionText is \"" + text + "\", expected \"" TESSARIN_EXPECTED_TEXT "\"");
    // Each call reads the record afresh.
    Check(tessarin::VersionText() == text, "a second VersionText gives the same text");
#ifdef TESSARIN_APPLICATION_RESOURCES
    CheckManifestAndIcon();
#endif
    std::printf("VersionText: \"%s\"\n", text.c_str());
    return failures == 0 ? 0 : 1;
}

#include "ui/win32/TemplateFace.h"

#include "behaviour/LanguageFaces.h"
#include "unicode/WideText.h"

namespace zel::win32 {

namespace {

//: The font faces the Windows window is drawn in, best first, separated by
//: commas, as Windows names them: a proportional UI face of the language's
//: script, then one that Wine finds on Linux. Leave it as it stands for the
//: faces of the window's templates.
constexpr Text kFaces{"TemplateFace", QT_TRANSLATE_NOOP("TemplateFace", "TEMPLATE_FONT_FACES")};

int CALLBACK NoteFound(const LOGFONTW* /*font*/, const TEXTMETRICW* /*metrics*/, DWORD /*type*/, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool Installed(const std::wstring& face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, face.c_str(), LF_FACESIZE);
    bool found = false;
    const HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

} // namespace

std::vector<std::wstring> LanguageTemplateFaces(const Catalog& catalog)
{
    const auto translate = [&catalog](const Text& text) { return Narrow(catalog.Translate(text.context, text.source)); };
    std::vector<std::wstring> faces;
    for (const std::string& face : LanguageFaces(kFaces, translate))
        faces.push_back(Widen(face));
    return faces;
}

std::wstring TemplateFace(const DialogTemplate& dialog, const Catalog& catalog)
{
    for (const std::wstring& face : LanguageTemplateFaces(catalog)) {
        if (Installed(face))
            return face;
    }
    return Widen(dialog.fontFamily);
}

} // namespace zel::win32

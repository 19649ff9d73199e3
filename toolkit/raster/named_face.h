#pragma once
// The faces the programs name by file rather than leave to the machine: the form's "MS Sans Serif"
// is Wine's free redrawing of the classic dialog face (Debian's fonts-wine), a Windows bitmap font
// whose strikes (13, 16 and 20 pixels) are the sizes it was drawn for.
// With it every machine draws the same pixels, whatever fonts it has and whatever fontconfig
// would choose. Internal to the raster and the tools that read the same face.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

// The folder the build was told the faces are in (VORLENTA_NAMED_FACE_FOLDER: where fonts-wine
// installs them).
extern const char kNamedFaceFolder[];

// The bitmap font (.fon) of `family` in `folder`, or nothing for a family left to fontconfig.
std::optional<std::string> FileOfNamedFace(std::string_view family, const std::string& folder);

// The index of the face of the bitmap font `file` (FreeType sees one face per strike) whose strike
// is nearest `height`, the smaller on a tie: a negative height is the character height (the cell
// less its internal leading), a positive one the cell height, as a Windows font request has them.
// Throws when FreeType cannot read the file, with its reason.
long FindStrike(FT_Library library, const std::string& file, int height);

// Opens face `index` of `file`, throwing with the reason (the system's, where the file cannot be
// read) when FreeType cannot.
FT_Face OpenFace(FT_Library library, const std::string& file, long index);

// Makes a strike's character map the one FreeType answers from: a Windows bitmap font's map has no
// encoding tag, so FreeType selects none and every character would come out as another one.
void SelectStrikeCharmap(FT_Face face);

// The code `face` gives `code_point`: a strike is indexed by its code page (Windows-1252 for the
// Western faces, which puts typographic quotes, dashes and the euro sign in 0x80–0x9F), any other
// face by Unicode. 0 (the missing glyph) where the face has no code for it.
FT_ULong CharCode(FT_Face face, char32_t code_point);

}  // namespace toolkit

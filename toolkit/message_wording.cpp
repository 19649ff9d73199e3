/*
 * Looks up a wording's message texts in a constant table.
 */
#include "toolkit/message_wording.h"

namespace toolkit {

namespace {

// Rows must keep MessageWording's order, as its value is the index: Brief is 1, the second row.
constexpr WordingTexts kTexts[] = {
    /* MessageWording::Detailed */
    {"Impossible d'ouvrir le fichier \"%s\". %s", true, "Image de bitmap non valide",
     "Mémoire insuffisante"},
    /* MessageWording::Brief */
    {"Impossible d'ouvrir le fichier %s", false, "Image bitmap incorrecte", "Mémoire insuffisante"},
};

}  // namespace

const WordingTexts& TextsOf(MessageWording wording) { return kTexts[static_cast<int>(wording)]; }

}  // namespace toolkit

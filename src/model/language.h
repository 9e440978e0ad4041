#pragma once
// The language the student chose on the cover.  Another language is one more
// value here, its translation file and its flag on the cover.

enum class Language { Basque, Spanish };

// Its two-letter code, which names its translation file.
constexpr const char *code(Language language) {
    switch (language) {
    case Language::Basque:
        return "eu";
    case Language::Spanish:
        return "es";
    }
    return "";
}

#pragma once
// The language the student chose on the cover.  Another language is one more
// value here and its translation file.

enum class Language { Basque, Spanish };

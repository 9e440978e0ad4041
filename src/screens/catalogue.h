#pragma once
// The screens' texts in the chosen language: that language's translation,
// installed in the application while the language is in force.  The screens
// are written in Basque, which needs none.  Like the application's
// translations, the language in force is the application's: the last choice
// holds.

#include "model/language.h"

namespace catalogue {

void use(Language language);

} // namespace catalogue

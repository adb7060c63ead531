#pragma once
// Composite elements taken apart: the plain elements a text, dimension, part or fill is
// drawn with. The pieces carry no numbers.
#include "PwTypes.h"

#include <vector>

namespace pw {

std::vector<Elm> components(const Elm& e);
// The strings a text is written with, one per line.
std::vector<Elm> textLines(const Elm& e);

} // namespace pw

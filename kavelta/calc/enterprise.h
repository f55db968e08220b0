#pragma once
// The two kinds of employer, which differ in a few counting rules (the study rule shows a
// row's preferential length as its calendar one under power structures) and in wording.

namespace kavelta {

enum class Enterprise { Civil, Power };

} // namespace kavelta

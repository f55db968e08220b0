#pragma once
// The two interface languages: they choose the grid's texts and the window's captions alike.

namespace kavelta {

enum class Language { Russian, Ukrainian };

} // namespace kavelta

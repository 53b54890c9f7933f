// Where the Help menu's links lead: constants of the build.
#pragma once

namespace ruzoror::game {

inline constexpr const char* SupportAddress = "support@ruzoror.example.org";
inline constexpr const char* WebSiteAddress = "https://ruzoror.example.org/";
// The news page, given without a scheme.
inline constexpr const char* NewsAddress = "ruzoror.example.org/news.htm";

}  // namespace ruzoror::game

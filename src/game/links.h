// Where the Help menu's links lead: constants of the build.
#pragma once

namespace ruzoror::game {

inline constexpr const char* SupportAddress = "support@ruzoror.example.org";
inline constexpr const char* WebSiteAddress = "https://ruzoror.example.org/";
// The news window's page, set when building (RUZOROR_NEWS_ADDRESS): a web address with its
// scheme, or a page of the program folder, by default the one shipped in it, which shows what is
// new with no network.
inline constexpr const char* NewsAddress = RUZOROR_NEWS_ADDRESS;

}  // namespace ruzoror::game

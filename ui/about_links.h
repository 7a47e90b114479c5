#pragma once

namespace pellamy::about {

// The author's addresses shown in the About box. The caption is the home
// page's host name, shown on both link rows; the mail link opens a message
// to kEmail.
inline constexpr char kHomePage[] = "https://example.org/pellamy/";
inline constexpr char kLinkCaption[] = "example.org";
inline constexpr char kEmail[] = "pellamy@example.org";

}  // namespace pellamy::about

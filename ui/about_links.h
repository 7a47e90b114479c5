#pragma once

namespace pellamy::about {

// The author's addresses shown in the About box. The caption is the home
// page's host name, shown on both link rows; the mail link opens a message
// to kEmail.
inline constexpr char kHomePage[] = "https://pellamy.example.org/";
inline constexpr char kLinkCaption[] = "pellamy.example.org";
inline constexpr char kEmail[] = "author@example.org";

}  // namespace pellamy::about

#pragma once

// The program's one skin: a style sheet compiled in and attached to the whole application, so
// every window shares it.
namespace skin {

void apply();

} // namespace skin

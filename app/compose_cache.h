#pragma once
// The X library parses its compose table for the locale (half a megabyte of text for the UTF-8
// locales) each time the window opens, a sixth of the time to the first frame, unless it finds a
// compiled copy in a cache folder. It keeps one where XCOMPOSECACHE points, or in ~/.compose-cache
// when that folder exists; neither by default, and never for root.
namespace vg {

// Points XCOMPOSECACHE at the app's cache folder, made if need be, unless the user has a cache of
// their own. Call before the window opens.
void UseComposeCache();

}  // namespace vg

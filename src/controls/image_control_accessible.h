#pragma once

namespace velmora::controls {

// Tells Qt's accessibility how to present the image controls, so that a screen
// reader says "Answer, button" and "Ichimoku, toggle, on": an image button is
// a button, an image toggle a checkable button with its state, and both can
// be pressed by assistive tools. Their names and descriptions are the
// widgets' accessibleName and accessibleDescription. Call once, after the
// application object exists.
void InstallImageControlAccessibility();

}  // namespace velmora::controls

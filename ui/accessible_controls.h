#pragma once
// What screen readers are told about the controls whose Qt defaults say the
// wrong thing: a drop-down list is named by its label, not by its current
// item (which is its value), and the site link is a link with a press action.

namespace tessarin {

// Installs the accessibility factory for these controls; calling it again
// does nothing more.
void InstallAccessibleControls();

} // namespace tessarin

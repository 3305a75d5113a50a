#pragma once

// Registers the pictures of artwork.qrc (":/artwork/..."); resources linked from a static library are not
// registered by themselves. Repeated calls do no harm.
void InitArtwork();

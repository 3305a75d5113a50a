/*
 * Forces registration of the artwork resources; Q_INIT_RESOURCE must be used outside any
 * namespace.
 */
#include "ui/Artwork.h"

#include <QtGlobal>

void InitArtwork() {
    Q_INIT_RESOURCE(artwork);
}

// Artwork is compiled in as Qt resources; this unit anchors the library.

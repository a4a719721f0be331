import liunian

// A picture by its resource path; see app/PictureItem.h.
PictureItem {}

/*
 * Loads a picture and sets it up to be placed by its top-left corner.
 */
#include "stage/Scenery.hpp"

#include "lib/Image.hpp"

void LoadCornered(Image& image, const char* key, const char* file, int width, int height, bool mip) {
    image.Load(key, file, mip);
    image.SetRect(0, 0, width, height);
    image.SetCenter(0, 0);
}

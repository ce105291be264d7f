/*
 * Holds the shared scroll speed and moves clouds by it, a tenth of a pixel per frame at speed 1.
 */
#include "stage/SceneryScroll.hpp"

#include "object/ViewObject.hpp"

float sceneryScroll = 1.0f;

bool DriftCloud(ViewObject& cloud, float drift, float scale) {
    cloud.x = cloud.x - sceneryScroll * 0.1f + drift;
    return cloud.x <= -256.0f * scale;
}

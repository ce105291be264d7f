#pragma once
// The scroll speed of the water and cloud scenery of stages 3 to 5: stage 3 ramps it up for its
// boss, stages 4 and 5 hold it at 1.
class ViewObject;

extern float sceneryScroll;

// One frame of a drifting cloud (stage 3's mirrored clouds and stage 4's sky share it): the cloud
// falls behind with the scroll and drifts by its own speed. True once it has left the field on the
// left, `scale` times its 256-pixel width beyond the edge: the cloud should then kill itself.
bool DriftCloud(ViewObject& cloud, float drift, float scale);
